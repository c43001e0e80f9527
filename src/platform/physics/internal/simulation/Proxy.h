#pragma once
#include "platform/base/BlockPool.h"
#include "platform/physics/colliders/PhysicMaterial.h"
#include "platform/physics/internal/geometry/Shape.h"
#include "platform/physics/internal/simulation/Body.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Torvane {
class Collider;
}

namespace Torvane::Simulation {

struct Pair;
struct Proxy;

/// The pool for the room of a proxy's pairs, by its size in bytes; null for the heap.
BlockPool* pairRoomBlocks(std::size_t bytes, std::size_t alignment);

/// One of a proxy's pairs, with the other side at hand.
struct PairEntry {
    Pair* pair = nullptr;
    Proxy* partner = nullptr;
};

/// What the simulation knows of a Collider, laid out by use. Each step reads a few fields of both sides of every
/// pair, a hundred thousand pairs in a crowd, so those fields come first and fill the first three cache lines: a pair
/// costs no more reads of memory than that, and the search for new pairs reads only the third of each collider it
/// meets. The next line holds what the report of touches reads, and the start of the shape's pose, which catching up
/// with a moved collider reads and writes, so that for the colliders that moved the report finds that line read
/// already. (A pose that starts a line of its own, in two lines rather than three, cost more reads of memory than it
/// saved.)
struct alignas(64) Proxy {
    // Kept by the broadphase
    btDbvtVolume box;  ///< The leaf's, at hand: each step compares those of every pair.

    // Worked out from the shape as it is placed.
    Geometry::Aabb bounds;
    /// The origin of the shape's pose, without the fourth number of a `btVector3`, which makes room in this line for
    /// the mark that the search for pairs reads of every collider it meets.
    std::array<btScalar, 3> center{};
    double sphereRadius = 0;  ///< 0 unless the shape is a sphere.

    std::uint64_t movedForStep = 0;  ///< The step that first sees its latest pose and size.
    Body* body = nullptr;  ///< Null for a static collider.
    std::uint64_t partnerMark = 0;  ///< Equals the broadphase's mark while it looks for the pairs of a partner.
    int layer = 0;
    bool trigger = false;

private:
    bool ignoresAny_ = false;  ///< Whether `ignored_` has any, without reading it.

public:
    bool inStaticTree = false;
    bool seeksPairs = false;

    Collider* collider = nullptr;
    /// Rises in the order of arrival, and breaks ties between results. Kept by the broadphase.
    std::uint64_t serial = 0;

    // Kept by the reporter of touches
    bool staysHeard = false;  ///< Whether a trigger stay about the collider reaches anyone.
    bool collisionStaysHeard = false;  ///< Whether a collision stay about the collider reaches anyone.
    std::uint64_t staysHeardCheck = 0;  ///< The audience version for which `staysHeard` holds; 0 before the first.
    std::uint64_t collisionStaysHeardCheck = 0;  ///< The same for `collisionStaysHeard`.
    /// The audience slots of the two objects that hear of it, its own and its body's, as of the later of those checks.
    std::uint32_t heardObjectSlot = 0;
    std::uint32_t heardBodyObjectSlot = 0;

    Geometry::Shape shape;
    Ref<PhysicMaterial> material;

    // Kept by the broadphase
    btDbvtNode* leaf = nullptr;
    btDbvtNode* queryLeaf = nullptr;  ///< The same box again, among the colliders of its layer alone.
    int queryTree = -1;
    /// How many of `pairs`, from the first, are solid: those come before the pairs with triggers, so that what looks
    /// for the collider's contacts reads them alone.
    std::uint32_t solidPairCount = 0;
    std::vector<PairEntry, PooledRoom<PairEntry, pairRoomBlocks>> pairs;

    /// Room for the pairs of a collider of its kind, so that touching something new allocates nothing. A trigger is
    /// often a wide volume round a character, near many colliders at once; a moving body may come to rest in a heap of
    /// its like, such as spent cases at a firing line, each near all the rest. A character that stands on a still
    /// collider, a ramp or a floor, brings its body and nine or so triggers of its feet, hands and eyes at once.
    static constexpr size_t pairRoomFor(bool trigger, bool dynamic) { return trigger ? 64 : dynamic ? 32 : 16; }

    explicit Proxy(size_t pairRoom = pairRoomFor(false, false)) { pairs.reserve(pairRoom); }
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy();

    // Blocks: a proxy and the room for its pairs come from pools of their own, so that a collider that first joins
    // the world in play, as a dropped magazine's does, takes blocks given back or made ready rather than the heap's.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

    btVector3 centerPoint() const { return {center[0], center[1], center[2]}; }
    bool isDynamic() const { return body && body->dynamic; }
    bool isMoving() const { return body && body->isMoving(); }

    bool ignores(const Proxy& other) const { return ignoresAny_ && isIgnored(other); }
    /// Holds for both sides, until it is undone or either is destroyed.
    void setIgnored(Proxy& other, bool ignored);
    void makeRoomToIgnore(size_t count) { ignored_.reserve(count); }

private:
    bool isIgnored(const Proxy& other) const;
    void setListed(Proxy* other, bool listed);

    std::vector<Proxy*> ignored_;  ///< Sorted.
};

}
