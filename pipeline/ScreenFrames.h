#pragma once

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>

// Frames for the screen, in the format it paints without converting (RGB32: B, G, R, 255 in
// memory), written straight into buffers that are used again once the last copy of an image is
// gone. In the steady state no frame-sized memory is allocated: the images shown, waiting to be
// shown, queued for the recorder or saved as a photo keep their buffers; every other buffer waits
// here for the next frame.
//
// take() is for one thread (the processing thread); the images may be copied and released on
// any thread, and may outlive the pool.
class ScreenFramePool
{
public:
    ScreenFramePool();
    ~ScreenFramePool();
    ScreenFramePool(const ScreenFramePool&) = delete;
    ScreenFramePool& operator=(const ScreenFramePool&) = delete;

    // An RGB32 image of this size that nobody else holds; its pixels are undefined.
    QImage take(int width, int height);
    // A job that makes sure `count` buffers of the current frame size wait here, each written
    // once so its memory is mapped. Run on another thread ahead of a burst of held frames (a
    // recording's queue): the first write of a new buffer is costly, and take() then finds
    // them ready. Does nothing once the frame size has changed; safe after the pool is gone.
    std::function<void()> spareMaker(int count) const;
    // Frame-sized buffers allocated so far (the benchmark's allocation count).
    std::size_t buffersAllocated() const;

    struct Shared; // what the images' buffers go back to; defined with the pool

private:
    std::shared_ptr<Shared> shared;
};
