#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace Torvane {

/// Blocks of one size, for a class whose objects are made by the thousand and walked one after another: a man's
/// transforms, say, which each pass over him reads in the order in which he was made. The blocks lie side by side in
/// chunks of their own, taken from the heap as they are needed, so that nothing else shares their cache lines; a
/// chunk's blocks are handed out in the order of their addresses, and a freed block is the next one handed out. The
/// chunks go back to the heap only when the program ends.
///
/// It serves only blocks of its own size, so that a subclass's, which is bigger, comes from the heap as before. Under
/// the address sanitizer every block comes from the heap, so that a use of a freed object is still caught. Safe to use
/// from any thread, though objects are made on the main thread.
class BlockPool {
public:
    /// The size is the class's, a multiple of its alignment. A chunk holds as many blocks as fit in `chunkBytes`, and
    /// one at least.
    constexpr BlockPool(std::size_t blockSize, std::size_t alignment, std::size_t chunkBytes = 64 * 1024)
        : blockSize_(blockSize), alignment_(alignment),
          blocksPerChunk_(chunkBytes >= blockSize ? chunkBytes / blockSize : 1)
    {}

    /// Whether `makeRoomInEach` reaches the pool: only one that lasts as long as the program may say so.
    enum class Reach { alone, fromEach };
    constexpr BlockPool(std::size_t blockSize, std::size_t alignment, Reach reach) : BlockPool(blockSize, alignment)
    {
        reachedFromEach_ = reach == Reach::fromEach;
    }

    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// A block of `size` bytes: one of the pool's if that is its size, else one from the heap.
    void* allocate(std::size_t size);
    void* allocate(std::size_t size, std::align_val_t alignment);

    /// Gives back what `allocate` gave for the same size.
    void deallocate(void* block, std::size_t size) noexcept;
    void deallocate(void* block, std::size_t size, std::align_val_t alignment) noexcept;

    std::size_t blockSize() const { return blockSize_; }

    /// Makes sure that the next `blocks` blocks come without cutting a chunk, so that a scene about to play can make
    /// what it makes and keeps without reaching for the heap at a chunk's end. The rest of the chunk being handed out
    /// joins the freed blocks, in the order of their addresses.
    void makeRoom(std::size_t blocks);
    /// The same for every pool made to be reached from each that has cut a chunk.
    static void makeRoomInEach(std::size_t blocks);

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    bool serves(std::size_t size) const;
    void* take();
    void give(void* block) noexcept;
    void cutChunk();
    void lock() noexcept;
    void unlock() noexcept { busy_.store(false, std::memory_order_release); }

    const std::size_t blockSize_;
    const std::size_t alignment_;
    const std::size_t blocksPerChunk_;

    FreeBlock* free_ = nullptr;  ///< The blocks given back, the latest first.
    std::size_t freeCount_ = 0;
    char* unused_ = nullptr;  ///< The newest chunk's blocks that were never handed out, from here to `end_`.
    char* end_ = nullptr;
    std::atomic<bool> busy_ = false;
    bool reachedFromEach_ = false;
    bool listed_ = false;  ///< Among those that `makeRoomInEach` reaches, as it is once it has cut a chunk.
};

/// Makes a class that derives from it, `class Transform : public Component, public BlocksOf<Transform>`, in blocks of
/// a pool of its own, so that one made in play takes the block of one destroyed before rather than the heap's, and
/// those made together lie side by side in the order in which they were made. A subclass's bigger block comes from
/// the heap; a subclass with a pool of its own derives from `BlocksOf` of itself too and names its operators
/// (`using BlocksOf<RectTransform>::operator new;`, the same for delete).
template <class T> class BlocksOf {
public:
    static void* operator new(std::size_t size) { return blocks().allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment)
    {
        return blocks().allocate(size, alignment);
    }
    static void operator delete(void* block, std::size_t size) noexcept { blocks().deallocate(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept
    {
        blocks().deallocate(block, size, alignment);
    }

protected:
    BlocksOf() = default;

private:
    static BlockPool& blocks()
    {
        static constinit BlockPool pool(sizeof(T), alignof(T), BlockPool::Reach::fromEach);
        return pool;
    }
};

/// For a vector whose room comes in a few sizes: `poolFor` gives the pool of blocks of that many bytes and that
/// alignment, or null for the heap. So the room of one made in play is the block of one gone before, or one made
/// ready, and only a list that outgrows the pools' sizes allocates.
template <class T, BlockPool* (*poolFor)(std::size_t bytes, std::size_t alignment)> class PooledRoom {
public:
    using value_type = T;
    template <class Other> struct rebind {
        using other = PooledRoom<Other, poolFor>;
    };

    PooledRoom() = default;
    template <class Other> PooledRoom(const PooledRoom<Other, poolFor>&) noexcept {}

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        BlockPool* pool = poolFor(bytes, alignof(T));
        return static_cast<T*>(pool ? pool->allocate(bytes) : ::operator new(bytes, std::align_val_t(alignof(T))));
    }
    void deallocate(T* block, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (BlockPool* pool = poolFor(bytes, alignof(T))) return pool->deallocate(block, bytes);
        ::operator delete(block, std::align_val_t(alignof(T)));
    }

    template <class Other> bool operator==(const PooledRoom<Other, poolFor>&) const noexcept { return true; }
};

}
