#include "platform/base/BlockPool.h"

#include <algorithm>
#include <array>
#include <thread>
#include <type_traits>
#include <utility>

namespace Torvane {
namespace {

/// Every pool of the program that has cut a chunk; there are some forty.
constinit std::array<BlockPool*, 64> listedPools{};
constinit std::atomic<std::size_t> listedCount = 0;

}

// A pool outlives everything: objects that go while the program ends may still give their blocks back to it.
static_assert(std::is_trivially_destructible_v<BlockPool>);

bool BlockPool::serves(std::size_t size) const
{
#if __has_feature(address_sanitizer)
    return false;
#else
    return size == blockSize_;
#endif
}

void* BlockPool::allocate(std::size_t size)
{
    return serves(size) ? take() : ::operator new(size);
}

void* BlockPool::allocate(std::size_t size, std::align_val_t alignment)
{
    return serves(size) ? take() : ::operator new(size, alignment);
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (serves(size)) return give(block);
    ::operator delete(block);
}

void BlockPool::deallocate(void* block, std::size_t size, std::align_val_t alignment) noexcept
{
    if (!block) return;
    if (serves(size)) return give(block);
    ::operator delete(block, alignment);
}

void* BlockPool::take()
{
    lock();
    void* block = nullptr;
    if (free_) {
        block = free_;
        free_ = free_->next;
        --freeCount_;
    } else {
        if (unused_ == end_) {
            try {
                cutChunk();
            } catch (...) {
                unlock();
                throw;
            }
        }
        block = unused_;
        unused_ += blockSize_;
    }
    unlock();
    return block;
}

void BlockPool::cutChunk()
{
    // Taken from the counted heap, with the lock held: a chunk is rare, and a throw leaves the pool as it was.
    auto* chunk = static_cast<char*>(::operator new(blockSize_* blocksPerChunk_, std::align_val_t(alignment_)));
    unused_ = chunk;
    end_ = chunk + blockSize_ * blocksPerChunk_;
    if (reachedFromEach_ && !std::exchange(listed_, true)) {
        const std::size_t slot = listedCount.fetch_add(1);
        if (slot < listedPools.size()) listedPools[slot] = this;
    }
}

void BlockPool::makeRoom(std::size_t blocks)
{
#if !__has_feature(address_sanitizer)
    lock();
    while (freeCount_ + static_cast<std::size_t>(end_ - unused_) / blockSize_ < blocks) {
        // From the last, so that they come back first to last.
        while (end_ != unused_) {
            end_ -= blockSize_;
            free_ = ::new (end_) FreeBlock{free_};
            ++freeCount_;
        }
        try {
            cutChunk();
        } catch (...) {
            unlock();
            throw;
        }
    }
    unlock();
#endif
}

void BlockPool::makeRoomInEach(std::size_t blocks)
{
    const std::size_t count = std::min(listedCount.load(), listedPools.size());
    for (std::size_t index = 0; index < count; ++index) listedPools[index]->makeRoom(blocks);
}

void BlockPool::give(void* block) noexcept
{
    lock();
    free_ = ::new (block) FreeBlock{free_};
    ++freeCount_;
    unlock();
}

void BlockPool::lock() noexcept
{
    while (busy_.exchange(true, std::memory_order_acquire))
        while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
}

}
