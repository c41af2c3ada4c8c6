#include "pipeline/ScreenFrames.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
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

struct Free
{
    void operator()(uchar* data) const { std::free(data); }
};

// A new buffer is written whole by its first frame. With 4 KB pages that first write takes one
// page fault per 4 KB: at 8 MP a new buffer stalled the live picture by 100 ms and more on a
// virtual machine. Large buffers ask for huge pages, which cut the faults by 512.
std::unique_ptr<uchar[], Free> allocateFrame(std::size_t bytes)
{
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    const bool large = bytes >= 2 * hugePage;
    const std::size_t alignment = large ? hugePage : 64;
    void* data = nullptr;
    if (posix_memalign(&data, alignment, bytes) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (large)
        madvise(data, bytes, MADV_HUGEPAGE); // advice only: without it, plain pages
#endif
    return std::unique_ptr<uchar[], Free>(static_cast<uchar*>(data));
}

// One frame buffer. While an image holds it, the lease is with the image; its cleanup brings
// the lease back to the pool, or frees it when the pool is gone or the size has changed.
struct Lease
{
    std::weak_ptr<ScreenFramePool::Shared> pool;
    std::unique_ptr<uchar[], Free> data;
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

namespace {

Lease* newLease(const std::shared_ptr<ScreenFramePool::Shared>& shared, std::size_t bytes)
{
    auto* lease = new Lease;
    lease->pool = shared;
    lease->data = screen_frames::allocateFrame(bytes);
    lease->bytes = bytes;
    std::lock_guard<std::mutex> lock(shared->mutex);
    ++shared->allocated;
    return lease;
}

} // namespace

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
    if (!lease)
        lease = newLease(shared, bytes);
    return QImage(lease->data.get(), width, height, stride, QImage::Format_RGB32, screen_frames::giveBack, lease);
}

std::function<void()> ScreenFramePool::spareMaker(int count) const
{
    return [shared = shared, count] {
        for (;;) {
            std::size_t bytes = 0;
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->bytes == 0 || shared->idle.size() >= std::size_t(std::max(count, 0)))
                    return;
                bytes = shared->bytes;
            }
            std::unique_ptr<Lease> lease(newLease(shared, bytes));
            std::memset(lease->data.get(), 0, bytes);
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->bytes != bytes)
                return; // the size changed meanwhile
            shared->idle.push_back(lease.release());
        }
    };
}

std::size_t ScreenFramePool::buffersAllocated() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->allocated;
}
