#pragma once

#include "FrameProbe.h"
#include "pipeline/ImageBuffer.h"
#include "pipeline/ProcessingThread.h"

#include <QImage>

#include <opencv2/core.hpp>

// A running processing thread that the test feeds through its buffer, one frame at a time.
struct ProcessingRig
{
    ImageBuffer buffer{5};
    ProcessingThread thread;
    FrameProbe probe{&thread};

    ProcessingRig(int width, int height) : thread(&buffer, width, height) { thread.start(); }
    ~ProcessingRig()
    {
        thread.stopProcessingThread();
        buffer.setProducerFinished();
        thread.wait();
    }

    // Feeds one frame and returns the picture the thread delivered for it (null on time-out).
    QImage process(const cv::Mat& frame)
    {
        const int before = probe.frameCount();
        buffer.addFrame(frame);
        return probe.waitForFrames(before + 1) ? probe.lastImage() : QImage();
    }
};
