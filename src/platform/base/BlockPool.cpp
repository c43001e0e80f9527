#include "platform/base/BlockPool.h"

#include <thread>
#include <type_traits>

namespace Torvane {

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
    } else {
        if (unused_ == end_) {
            // Taken from the counted heap, with the lock held: a chunk is rare, and a throw leaves the pool as it was.
            char* chunk = nullptr;
            try {
                chunk = static_cast<char*>(::operator new(blockSize_* blocksPerChunk_, std::align_val_t(alignment_)));
            } catch (...) {
                unlock();
                throw;
            }
            unused_ = chunk;
            end_ = chunk + blockSize_ * blocksPerChunk_;
        }
        block = unused_;
        unused_ += blockSize_;
    }
    unlock();
    return block;
}

void BlockPool::give(void* block) noexcept
{
    lock();
    free_ = ::new (block) FreeBlock{free_};
    unlock();
}

void BlockPool::lock() noexcept
{
    while (busy_.exchange(true, std::memory_order_acquire))
        while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
}

}
