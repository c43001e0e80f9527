#pragma once
#include "platform/base/Prefetch.h"
#include "platform/physics/internal/simulation/Proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Torvane::Simulation {

/// Solids nearer than this, in metres, get contact points.
inline constexpr double contactMargin = 0.02;

/// A place where a sphere or capsule touches something, or will within the step.
struct Candidate {
    Geometry::Gap gap;
    btVector3 surfacePoint;  ///< Where the other shape is met.
    btVector3 center;  ///< The point of the rounded shape's axis that the contact belongs to.
    double urgency = 0;  ///< Lower for contacts that come into play sooner.
};

/// What is known of where two solid colliders touch. Normals point from the second toward the first.
struct Contact {
    btPersistentManifold manifold;  ///< Its local points are in the spaces of the two shapes.
    std::vector<Candidate> candidates;
    btVector3 relativeVelocity{0, 0, 0};  ///< Of the second as the first sees it, before they pushed each other.
    int sweptPoint = -1;  ///< The manifold point that was found by looking ahead, good for one step only.
};

/// Two colliders that are near each other and can meet. The broadphase keeps them side by side in the order they were
/// found; a dropped pair keeps its colliders and its place until the broadphase lets it go, so that the touches of the
/// step can still be told from it.
struct Pair {
    static constexpr int slotBits = 24;

    enum class State : std::uint8_t {
        live,
        dropped,
        gone,  ///< Dropped before the step examined the pairs: a gap in the list, which nothing reads.
    };

    Proxy* first = nullptr;
    Proxy* second = nullptr;
    std::unique_ptr<Contact> contact;  ///< Null when either collider is a trigger.
    // The rest is packed into eight bytes, so that a pair fills half a cache line: each step walks all the pairs twice.
    // A slot counts up to 2^24 pairs of one collider, which has one pair at most with each other collider; as many
    // colliders would take over 10 GB.
    std::uint32_t firstSlot : slotBits = 0;  ///< Where it is listed among the pairs of the first.
    /// Examined ahead of the step's walk of the pairs in order, which then has only the wakes of its bodies left to do.
    /// (It and the next two share the first slot's word.)
    bool examinedAhead : 1 = false;
    /// Examined ahead, it touched before, and a stay about it reaches nobody on either side as far as was known when
    /// the step began (`Dynamics::StayAudience`), so that the report may pass over it without reading its colliders.
    bool quietStay : 1 = false;
    /// Its contact has candidates or points, as the examination or the readying for the solver last left them, so
    /// that it joins its bodies' islands. Kept here so that the islands are formed without reading the contacts.
    bool near : 1 = false;
    std::uint32_t secondSlot : slotBits = 0;
    State state : 2 = State::live;
    bool fresh : 1 = true;  ///< Not examined yet.
    bool touching : 1 = false;
    bool wasTouching : 1 = false;
    bool examined : 1 = false;  ///< Its contact was looked at in this step; a sleeping pair keeps what it had.
    /// What either side may meet changed since the pair was last examined, so that the examination must ask again
    /// whether they still may. Until then they may, as they could when they were paired.
    bool meetingChanged : 1 = false;
    /// Its contact had points once they were prepared for this step's solver; the solver changes only their impulses.
    bool hasPoints : 1 = false;

    /// What the examination of a pair reads of each side: the first three cache lines of its proxy.
    static constexpr size_t examinedBytes = 192;

    bool isLive() const { return state == State::live; }
    /// Asks for the first bytes of both sides' proxies, to be read soon.
    void prefetchSides(size_t bytes) const
    {
        prefetchLines(first, bytes);
        prefetchLines(second, bytes);
    }
    Proxy& other(const Proxy& proxy) const { return first == &proxy ? *second : *first; }
    std::uint32_t slotIn(const Proxy& proxy) const { return first == &proxy ? firstSlot : secondSlot; }
    void setSlotIn(const Proxy& proxy, std::uint32_t slot)
    {
        if (first == &proxy) {
            firstSlot = slot;
        } else {
            secondSlot = slot;
        }
    }
    void swapSides()
    {
        std::swap(first, second);
        const std::uint32_t slot = firstSlot;
        firstSlot = secondSlot;
        secondSlot = slot;
    }
};

static_assert(sizeof(Pair) == 32);

/// Whether a joint keeps two solids, one of them dynamic, from colliding in this step, as the dynamic one's partners
/// say.
inline bool keptApartByJoint(const Proxy& first, const Proxy& second)
{
    const Proxy& moving = first.isDynamic() ? first : second;
    const Body* other = &moving == &first ? second.body : first.body;
    const std::vector<const Body*>& partners = moving.body->jointPartners;
    return std::find(partners.begin(), partners.end(), other) != partners.end();
}

}
