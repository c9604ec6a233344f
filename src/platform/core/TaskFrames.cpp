// Keeps freed coroutine frames of frame tasks by size class (multiples of 64 bytes up to 2 KiB)
// in per-thread lists threaded through the freed blocks themselves, so reusing one costs no
// allocation at all. Larger frames, and frames beyond the cache's bound, go to the heap.
#include "platform/core/Task.h"

#include <new>

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32; // up to 2 KiB
constexpr int kKeptPerClass = 512;

struct FreeBlock {
    FreeBlock* next;
};

struct FrameCache {
    FreeBlock* heads[kClasses] = {};
    int counts[kClasses] = {};
    ~FrameCache() {
        for (FreeBlock*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};

thread_local FrameCache cache;

// 0 for frames too large to keep.
std::size_t ClassOf(std::size_t size) { return size == 0 || size > kGrain * kClasses ? 0 : (size + kGrain - 1) / kGrain; }

} // namespace

void* AllocateTaskFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == 0) return ::operator new(size);
    if (FreeBlock* block = cache.heads[c - 1]) {
        cache.heads[c - 1] = block->next;
        --cache.counts[c - 1];
        return block;
    }
    return ::operator new(c * kGrain);
}

void FreeTaskFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c == 0 || cache.counts[c - 1] >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = cache.heads[c - 1];
    cache.heads[c - 1] = block;
    ++cache.counts[c - 1];
}

} // namespace engine::detail
