/*
 * Hands out memory for `Shared` boxes and for the room of small lists from two tables of block
 * pools, one pool to a size. Boxes are rounded up to a pool's size, and larger ones go to the
 * heap; list room must fit a pool exactly, or the caller gets null. Both tables are
 * constant-initialised, so statics constructed in other files can already allocate from them.
 */
#include "platform/base/List.h"

namespace Torvane {
namespace {

constexpr std::size_t boxAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

/// Boxes by their size, rounded up to the alignment: 16 bytes, 32 and so on to 256.
constinit BlockPool boxBlocks[] = {
    BlockPool(16, boxAlignment, BlockPool::Reach::fromEach),  BlockPool(32, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(48, boxAlignment, BlockPool::Reach::fromEach),  BlockPool(64, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(80, boxAlignment, BlockPool::Reach::fromEach),  BlockPool(96, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(112, boxAlignment, BlockPool::Reach::fromEach), BlockPool(128, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(144, boxAlignment, BlockPool::Reach::fromEach), BlockPool(160, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(176, boxAlignment, BlockPool::Reach::fromEach), BlockPool(192, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(208, boxAlignment, BlockPool::Reach::fromEach), BlockPool(224, boxAlignment, BlockPool::Reach::fromEach),
    BlockPool(240, boxAlignment, BlockPool::Reach::fromEach), BlockPool(256, boxAlignment, BlockPool::Reach::fromEach),
};

BlockPool* boxPoolFor(std::size_t size)
{
    // Rounds up: with an alignment of 16, 40 bytes give index 2, the 48-byte pool; 256 give 15,
    // the last; 257 give 16, which is past the end.
    const std::size_t index = (size + boxAlignment - 1) / boxAlignment - 1;
    return index < std::size(boxBlocks) ? &boxBlocks[index] : nullptr;
}

constexpr std::size_t entryAlignment = alignof(void*);

/// A list's room by its size: 8 bytes, 16 and so on to 64, which holds eight handles.
constinit BlockPool listRooms[] = {
    BlockPool(8, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(16, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(24, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(32, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(40, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(48, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(56, entryAlignment, BlockPool::Reach::fromEach),
    BlockPool(64, entryAlignment, BlockPool::Reach::fromEach),
};

}

void* SharedBase::Box::operator new(std::size_t size)
{
    BlockPool* pool = boxPoolFor(size);
    return pool ? pool->allocate(pool->blockSize()) : ::operator new(size);
}

void SharedBase::Box::operator delete(void* block, std::size_t size) noexcept
{
    // The virtual destructor makes `size` that of the whole derived box, as it was at allocation,
    // so the same pool is found again.
    if (BlockPool* pool = boxPoolFor(size)) return pool->deallocate(block, pool->blockSize());
    ::operator delete(block);
}

BlockPool* listRoomBlocks(std::size_t bytes, std::size_t alignment)
{
    // The division below rounds down, so 20 bytes would otherwise land in the 16-byte pool.
    if (alignment > entryAlignment || bytes % entryAlignment != 0) return nullptr;
    // 24 bytes give index 2. Zero bytes wrap round to the largest index, which the range check
    // turns into null.
    const std::size_t index = bytes / entryAlignment - 1;
    return index < std::size(listRooms) ? &listRooms[index] : nullptr;
}

}
