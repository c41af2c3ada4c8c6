#include "pipeline/ScreenFrames.h"

#include <mutex>
#include <vector>

// Named, not anonymous: ScreenFramePool::Shared holds pointers to it.
namespace screen_frames {
struct Lease;
}
using screen_frames::Lease;

struct ScreenFramePool::Shared
{
    std::mutex mutex;
    std::vector<Lease*> idle; // guarded by mutex
    std::size_t bytes = 0; // size of the buffers in `idle`
    std::size_t allocated = 0;
    ~Shared();
};

namespace screen_frames {

// One frame buffer. While an image holds it, the lease is with the image; its cleanup brings
// the lease back to the pool, or frees it when the pool is gone or the size has changed.
struct Lease
{
    std::weak_ptr<ScreenFramePool::Shared> pool;
    std::unique_ptr<uchar[]> data;
    std::size_t bytes = 0;
};

void giveBack(void* info)
{
    std::unique_ptr<Lease> lease(static_cast<Lease*>(info));
    if (const std::shared_ptr<ScreenFramePool::Shared> pool = lease->pool.lock()) {
        std::lock_guard<std::mutex> lock(pool->mutex);
        if (lease->bytes == pool->bytes) {
            pool->idle.push_back(lease.release());
            return;
        }
    }
}

} // namespace screen_frames

ScreenFramePool::Shared::~Shared()
{
    for (Lease* lease : idle)
        delete lease;
}

ScreenFramePool::ScreenFramePool() : shared(std::make_shared<Shared>()) {}

ScreenFramePool::~ScreenFramePool() = default;

QImage ScreenFramePool::take(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const int stride = width * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    Lease* lease = nullptr;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (bytes != shared->bytes) {
            for (Lease* old : shared->idle)
                delete old;
            shared->idle.clear();
            shared->bytes = bytes;
        }
        if (!shared->idle.empty()) {
            lease = shared->idle.back();
            shared->idle.pop_back();
        }
    }
    if (!lease) {
        lease = new Lease;
        lease->pool = shared;
        lease->data.reset(new uchar[bytes]);
        lease->bytes = bytes;
        std::lock_guard<std::mutex> lock(shared->mutex);
        ++shared->allocated;
    }
    return QImage(lease->data.get(), width, height, stride, QImage::Format_RGB32, screen_frames::giveBack, lease);
}

std::size_t ScreenFramePool::buffersAllocated() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->allocated;
}
