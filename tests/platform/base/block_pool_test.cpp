#include "platform/app/AllocationCounter.h"
#include "platform/base/BlockPool.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/text/Text.h"
#include "support/testing.h"

#include <algorithm>
#include <cstdint>

namespace Torvane {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool blocksFromTheHeap = true;
#else
constexpr bool blocksFromTheHeap = false;
#endif

std::uintptr_t address(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

constexpr std::size_t blockSize = 192;
constexpr std::align_val_t alignment{64};

TEST(BlockPool, HandsOutAChunksBlocksInAddressOrderAndTheLatestFreedFirst)
{
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";

    BlockPool pool(blockSize, 64, 4 * blockSize);
    std::vector<void*> blocks;
    blocks.reserve(4);
    const AllocationCounter allocations;
    for (int index = 0; index < 4; ++index) blocks.push_back(pool.allocate(blockSize, alignment));
    const std::int64_t forFour = allocations.count();
    EXPECT_EQ(forFour, 1) << "one chunk for four blocks";
    for (size_t index = 0; index < blocks.size(); ++index) {
        EXPECT_EQ(address(blocks[index]) % 64, 0u);
        if (index > 0) EXPECT_EQ(address(blocks[index]), address(blocks[index - 1]) + blockSize);
    }

    // Freed blocks come back the latest first, before anything new is cut; the plain forms share the blocks.
    const AllocationCounter reuse;
    pool.deallocate(blocks[1], blockSize, alignment);
    pool.deallocate(blocks[2], blockSize);
    void* const firstBack = pool.allocate(blockSize);
    void* const secondBack = pool.allocate(blockSize, alignment);
    const std::int64_t forReuse = reuse.count();
    EXPECT_EQ(firstBack, blocks[2]);
    EXPECT_EQ(secondBack, blocks[1]);
    EXPECT_EQ(forReuse, 0) << "a reused block is no allocation";

    // The fifth needs a second chunk, whose blocks are in order too.
    const AllocationCounter growth;
    void* fifth = pool.allocate(blockSize, alignment);
    void* sixth = pool.allocate(blockSize, alignment);
    const std::int64_t forGrowth = growth.count();
    EXPECT_EQ(forGrowth, 1);
    EXPECT_EQ(address(sixth), address(fifth) + blockSize);
    EXPECT_EQ(address(fifth) % 64, 0u);
    for (void* block : {blocks[0], blocks[1], blocks[2], blocks[3], fifth, sixth}) pool.deallocate(block, blockSize);
}

TEST(BlockPool, RoomMadeAheadServesTheNextBlocksWithoutAChunkAndInTheOrderOfTheirAddresses)
{
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";

    BlockPool pool(blockSize, 64, 4 * blockSize);
    std::vector<void*> blocks;
    blocks.reserve(8);
    for (int index = 0; index < 3; ++index) blocks.push_back(pool.allocate(blockSize));
    pool.deallocate(blocks[0], blockSize);

    // One freed and one never handed out are not room for five: a chunk is cut now, and not as the blocks are taken.
    const AllocationCounter ahead;
    pool.makeRoom(5);
    const std::int64_t forRoom = ahead.count();
    EXPECT_EQ(forRoom, 1);
    std::vector<void*> taken;
    taken.reserve(5);
    const AllocationCounter taking;
    for (int index = 0; index < 5; ++index) taken.push_back(pool.allocate(blockSize));
    const std::int64_t forTaking = taking.count();
    EXPECT_EQ(forTaking, 0);
    // The rest of the first chunk first, then the freed one, then the new chunk's.
    EXPECT_EQ(address(taken[0]), address(blocks[2]) + blockSize);
    EXPECT_EQ(taken[1], blocks[0]);
    EXPECT_EQ(address(taken[3]), address(taken[2]) + blockSize);

    // Room that is there already costs nothing.
    const AllocationCounter again;
    pool.makeRoom(1);
    EXPECT_EQ(again.count(), 0);
    for (void* block : taken) pool.deallocate(block, blockSize);
    for (void* block : {blocks[1], blocks[2]}) pool.deallocate(block, blockSize);
}

TEST(BlockPool, ABlockOfAnotherSizeComesFromTheHeapEachTime)
{
    BlockPool pool(blockSize, 64, 4 * blockSize);
    const AllocationCounter allocations;
    for (int round = 0; round < 3; ++round) {
        void* bigger = pool.allocate(blockSize + 64, alignment);
        EXPECT_EQ(address(bigger) % 64, 0u);
        pool.deallocate(bigger, blockSize + 64, alignment);
        void* plain = pool.allocate(24);
        pool.deallocate(plain, 24);
    }
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 6);
}

static_assert(sizeof(RectTransform) != sizeof(Transform));

// What a `new Transform` and a `new RectTransform` ask of the transform's own `operator new`, and so on.
TEST(BlockPool, TransformsObjectsAndCollidersReuseTheirBlocksWhileOtherSizesGoToTheHeap)
{
    const auto reuse = [](auto allocate, auto deallocate, std::size_t size, std::align_val_t align) {
        void* first = allocate(size, align);
        deallocate(first, size, align);
        const AllocationCounter allocations;
        void* again = allocate(size, align);
        const std::int64_t counted = allocations.count();
        deallocate(again, size, align);
        return std::pair(again == first, counted);
    };
    const auto transformNew = [](std::size_t size, std::align_val_t align) {
        return Transform::operator new(size, align);
    };
    const auto transformDelete = [](void* block, std::size_t size, std::align_val_t align) {
        Transform::operator delete(block, size, align);
    };
    const auto objectNew = [](std::size_t size, std::align_val_t align) {
        return SceneObject::operator new(size, align);
    };
    const auto objectDelete = [](void* block, std::size_t size, std::align_val_t align) {
        SceneObject::operator delete(block, size, align);
    };

    const auto colliderNew = [](std::size_t size, std::align_val_t) { return Collider::operator new(size); };
    const auto colliderDelete = [](void* block, std::size_t size, std::align_val_t) {
        Collider::operator delete(block, size);
    };
    const std::align_val_t plain{alignof(std::max_align_t)};

    const auto [rectReused, rectCounted] =
        reuse(transformNew, transformDelete, sizeof(RectTransform), std::align_val_t(alignof(RectTransform)));
    EXPECT_EQ(rectCounted, 1);
    // A collider of a size that no pool serves, as a subclass with more fields would be.
    const std::size_t unpooled =
        std::max({sizeof(SphereCollider), sizeof(CapsuleCollider), sizeof(BoxCollider)}) + alignof(Collider);
    EXPECT_EQ(reuse(colliderNew, colliderDelete, unpooled, plain).second, 1);
    if (blocksFromTheHeap) return;

    for (const std::size_t size : {sizeof(SphereCollider), sizeof(CapsuleCollider), sizeof(BoxCollider)})
        EXPECT_EQ(reuse(colliderNew, colliderDelete, size, plain), std::pair(true, std::int64_t{0})) << size;

    EXPECT_EQ(reuse(transformNew, transformDelete, sizeof(Transform), std::align_val_t(alignof(Transform))),
              std::pair(true, std::int64_t{0}));
    EXPECT_EQ(reuse(objectNew, objectDelete, sizeof(SceneObject), std::align_val_t(alignof(SceneObject))),
              std::pair(true, std::int64_t{0}));
}

/// Reuses a block of the class's own size through its own `operator new`: whether the block came back, and what the
/// second taking allocated.
template <class T> std::pair<bool, std::int64_t> reusesItsBlock()
{
    void* first = T::operator new(sizeof(T));
    T::operator delete(first, sizeof(T));
    const AllocationCounter allocations;
    void* again = T::operator new(sizeof(T));
    const std::int64_t counted = allocations.count();
    T::operator delete(again, sizeof(T));
    return {again == first, counted};
}

TEST(BlockPool, WhatACopyOfAMagazineOrADamageNumberIsMadeOfReusesItsBlocks)
{
    // A rigid body and a mesh renderer for a magazine, a rect transform and a text with its layout for a number; a
    // bigger subclass, such as a skinned mesh renderer, comes from the heap.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    const std::pair reused(true, std::int64_t{0});
    EXPECT_EQ(reusesItsBlock<Rigidbody>(), reused);
    EXPECT_EQ(reusesItsBlock<MeshRenderer>(), reused);
    EXPECT_EQ(reusesItsBlock<RectTransform>(), reused);
    EXPECT_EQ(reusesItsBlock<Text>(), reused);
    EXPECT_EQ(reusesItsBlock<TextLayout>(), reused);

    static_assert(sizeof(SkinnedMeshRenderer) != sizeof(MeshRenderer));
    const AllocationCounter allocations;
    void* skinned = SkinnedMeshRenderer::operator new(sizeof(SkinnedMeshRenderer));
    SkinnedMeshRenderer::operator delete(skinned, sizeof(SkinnedMeshRenderer));
    EXPECT_EQ(allocations.count(), 1);
}

}
}
