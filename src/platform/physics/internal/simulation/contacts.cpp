#include "platform/physics/internal/simulation/contacts.h"

#include "platform/physics/internal/geometry/casts.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include <algorithm>

namespace Torvane::Simulation {
namespace {

using Geometry::Convex;
using Geometry::Gap;
using Geometry::Path;

constexpr double touchingDistance = 0.01;
/// Polyhedra rest this far apart, where their distance is cheap to find.
constexpr double polyhedronSkin = 0.004;
/// A ridge lower than this is part of the floor.
constexpr double seamHeight = 0.002;
constexpr double sameNormalCosine = 0.999999;
constexpr double samePlaceSquared = 1e-4;
/// Slower impacts, in metres a second, do not bounce.
constexpr double slowestBounce = 1;
/// Below this sliding speed, static friction holds.
constexpr double slowestSlide = 0.1;

bool isRounded(const Proxy& proxy)
{
    return proxy.shape.isConvex() && proxy.shape.convex().isRounded();
}

/// The first of a pair is convex; if it can be, rounded; and then dynamic.
void putInOrder(Pair& pair)
{
    const auto rank = [](const Proxy& proxy) {
        return 4 * proxy.shape.isConvex() + 2 * isRounded(proxy) + proxy.isDynamic();
    };
    if (rank(*pair.second) <= rank(*pair.first)) return;

    pair.swapSides();
    pair.contact->manifold.clearManifold();
    pair.contact->sweptPoint = -1;
}

/// How the first collider will move in this step, as the second sees it. Empty when it need not be swept.
Path pathOf(const Pair& pair, double step, double shortest)
{
    const auto sweeps = [](const Proxy& proxy) { return proxy.isDynamic() && proxy.body->settings.sweeps; };
    if (!sweeps(*pair.first) && !sweeps(*pair.second)) return {};

    const btVector3& center = pair.first->shape.pose.getOrigin();
    const btVector3 move = (velocityAt(pair.first->body, center) - velocityAt(pair.second->body, center)) * step;
    const double length = move.length();
    return length > shortest ? Path{move / length, length} : Path();
}

template <class Visit> void forEachPieceInReach(const Pair& pair, const Path& path, Visit visit)
{
    const Geometry::Aabb reach = pair.first->bounds.swept(path.move()).grown(contactMargin);
    if (reach.overlaps(pair.second->bounds)) pair.second->shape.forEachPieceNear(reach, visit);
}

btManifoldPoint toPoint(const Pair& pair, const Gap& gap)
{
    const btVector3 onFirst = gap.point + gap.normal * gap.distance;
    btManifoldPoint point(pair.first->shape.pose.invXform(onFirst), pair.second->shape.pose.invXform(gap.point),
                          gap.normal, gap.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = gap.point;
    return point;
}

/// A hit further along the path, as a contact that lets the point `onFirst` come just up to the surface.
Gap gapBeforeHit(const Gap& hit, const Path& path, const btVector3& onFirst)
{
    const double clearance = -hit.normal.dot(path.direction) * hit.distance;
    return {clearance, onFirst - hit.normal * clearance, hit.normal};
}

// Spheres and capsules get exact contacts afresh in every step.

void addCandidate(Contact& contact, const Gap& gap, double radius)
{
    const btVector3 center = gap.point + gap.normal * (gap.distance + radius);
    contact.candidates.push_back({gap, gap.point, center, gap.distance});
}

/// A capsule on its side needs a contact under each end.
void addCapsuleEnds(Contact& contact, const Convex& capsule, const Convex& piece, const Gap& nearest)
{
    const btSphereShape ball(capsule.radius());
    const btVector3 axis = capsule.pose.getBasis().getColumn(1);
    for (const btVector3& end : {capsule.support(axis), capsule.support(-axis)}) {
        const btVector3 offset = end - nearest.point;
        const bool outOfReach = offset.dot(nearest.normal) - capsule.radius() > contactMargin;
        const bool isNearest = offset.cross(nearest.normal).length2() < samePlaceSquared;
        if (outOfReach || isNearest) continue;

        const auto gap = Geometry::shallowGap({&ball, btTransform(btQuaternion::getIdentity(), end)}, piece);
        if (gap && gap->distance < contactMargin) addCandidate(contact, *gap, capsule.radius());
    }
}

void findRoundedContacts(Pair& pair, double step)
{
    Contact& contact = *pair.contact;
    const Convex solid = pair.first->shape.convex();
    const Path path = pathOf(pair, step, contactMargin);

    forEachPieceInReach(pair, path, [&](const Convex& piece) {
        const Gap gap = Geometry::gapBetween(solid, piece);
        if (gap.distance < contactMargin) {
            addCandidate(contact, gap, solid.radius());
            if (solid.isCapsule()) addCapsuleEnds(contact, solid, piece, gap);
        } else if (gap.distance < -gap.normal.dot(path.move())) {
            const auto hit = Geometry::castSolid(solid, path, piece);
            if (!hit) return;
            const btVector3 onFirst = hit->point - path.direction * hit->distance;
            const btVector3 center = onFirst + hit->normal * solid.radius();
            contact.candidates.push_back({gapBeforeHit(*hit, path, onFirst), hit->point, center, hit->distance});
        }
    });
}

/// A ball held above one plane cannot reach anything that lies in or under that plane. This is what keeps a capsule
/// from tripping on the edge of the next floor tile or triangle.
bool isShielded(const Candidate& candidate, const Candidate& shield)
{
    return shield.urgency < candidate.urgency && shield.center.distance2(candidate.center) < samePlaceSquared &&
           shield.gap.normal.dot(candidate.gap.normal) < sameNormalCosine &&
           shield.gap.normal.dot(candidate.surfacePoint - shield.surfacePoint) < seamHeight;
}

bool isShielded(const Candidate& candidate, const Proxy& rounded)
{
    // Only solid pairs shield, and they come first.
    for (std::uint32_t slot = 0; slot < rounded.solidPairCount; ++slot) {
        const Pair* pair = rounded.pairs[slot].pair;
        // Something that can be pushed aside shields nothing.
        if (pair->first != &rounded || pair->second->isDynamic()) continue;
        for (const Candidate& shield : pair->contact->candidates) {
            if (isShielded(candidate, shield)) return true;
        }
    }
    return false;
}

bool holdsAlready(const btPersistentManifold& manifold, const Gap& gap)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const bool samePlace = point.m_positionWorldOnB.distance2(gap.point) < samePlaceSquared;
        if (samePlace && point.m_normalWorldOnB.dot(gap.normal) > sameNormalCosine) return true;
    }
    return false;
}

void adoptCandidates(Pair& pair)
{
    btPersistentManifold& manifold = pair.contact->manifold;
    const int previousCount = manifold.getNumContacts();
    double previousImpulses[MANIFOLD_CACHE_SIZE] = {};
    for (int i = 0; i < previousCount; ++i) previousImpulses[i] = manifold.getContactPoint(i).m_appliedImpulse;

    manifold.clearManifold();
    for (const Candidate& candidate : pair.contact->candidates) {
        if (isShielded(candidate, *pair.first) || holdsAlready(manifold, candidate.gap)) continue;
        manifold.addManifoldPoint(toPoint(pair, candidate.gap), true);
    }

    // The solver starts from its last answer while the contact looks the same.
    if (manifold.getNumContacts() != previousCount) return;
    for (int i = 0; i < previousCount; ++i) manifold.getContactPoint(i).m_appliedImpulse = previousImpulses[i];
}

// Polyhedra gather their contact points over several steps.

void keepPoint(Pair& pair, const Gap& gap)
{
    btPersistentManifold& manifold = pair.contact->manifold;
    const btManifoldPoint point = toPoint(pair, gap);
    const int known = manifold.getCacheEntry(point);
    if (known >= 0) {
        manifold.replaceContactPoint(point, known);
    } else {
        manifold.addManifoldPoint(point);
    }
}

void findBoxContacts(Pair& pair, const Convex& first, const Convex& second)
{
    struct Collector : btDiscreteCollisionDetectorInterface::Result {
        explicit Collector(Pair& target) : pair(target) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override
        {
            keepPoint(pair, {distance, point, normal});
        }

        Pair& pair;
    } collector(pair);

    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = first.pose;
    poses.m_transformB = second.pose;
    btBoxBoxDetector(static_cast<const btBoxShape*>(first.shape), static_cast<const btBoxShape*>(second.shape))
        .getClosestPoints(poses, collector, nullptr);
}

/// The longest move toward a surface that a polyhedron's ordinary contacts can be trusted to stop.
double safeMove(const Pair& pair)
{
    const auto halfThickness = [](const Proxy& proxy) {
        const btVector3 halfSize = proxy.shape.localBounds().halfSize();
        return proxy.isDynamic() ? halfSize[halfSize.minAxis()] : BT_LARGE_FLOAT;
    };
    return std::min(halfThickness(*pair.first), halfThickness(*pair.second)) / 2;
}

/// What a fast polyhedron is about to run into. One that already touches is stopped only by what it rushes at, so
/// that it can still slide.
std::optional<Gap> findObstacle(const Pair& pair, Path path)
{
    const Convex solid = pair.first->shape.convex();
    const bool touches = pair.contact->manifold.getNumContacts() > 0;
    const btVector3 move = path.move();

    std::optional<Gap> obstacle;
    forEachPieceInReach(pair, path, [&](const Convex& piece) {
        const Gap gap = Geometry::gapBetween(solid, piece);
        if (gap.distance < contactMargin) {
            if (-gap.normal.dot(move) > safeMove(pair)) obstacle = Gap{0, gap.point, gap.normal};
        } else if (const auto hit = touches ? std::nullopt : Geometry::castSolid(solid, path, piece)) {
            obstacle = hit;
        }
        if (obstacle) path.length = obstacle->distance;
    });
    return obstacle;
}

void findPolyhedronContacts(Pair& pair, double step)
{
    Contact& contact = *pair.contact;
    if (contact.sweptPoint >= 0) contact.manifold.removeContactPoint(contact.sweptPoint);
    contact.sweptPoint = -1;
    contact.manifold.refreshContactPoints(pair.first->shape.pose, pair.second->shape.pose);

    const Convex solid = pair.first->shape.convex();
    forEachPieceInReach(pair, Path(), [&](const Convex& piece) {
        if (solid.isBox() && piece.isBox()) {
            findBoxContacts(pair, solid, piece);
        } else if (Gap gap = Geometry::gapBetween(solid, piece); gap.distance < contactMargin) {
            gap.distance -= polyhedronSkin;
            keepPoint(pair, gap);
        }
    });

    const Path path = pathOf(pair, step, safeMove(pair));
    const auto obstacle = path.length > 0 ? findObstacle(pair, path) : std::nullopt;
    if (!obstacle) return;

    // Stopping the mover at its middle keeps it from spinning through the surface about one corner.
    const Proxy& mover = pair.first->isDynamic() ? *pair.first : *pair.second;
    const btManifoldPoint point = toPoint(pair, gapBeforeHit(*obstacle, path, mover.bounds.center()));
    contact.sweptPoint = contact.manifold.addManifoldPoint(point, true);
}

void applyMaterials(Pair& pair, double step)
{
    const SurfaceResponse response = PhysicMaterial::combine(pair.first->material, pair.second->material);
    btPersistentManifold& manifold = pair.contact->manifold;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 velocity = velocityAt(pair.first->body, point.m_positionWorldOnA) -
                                   velocityAt(pair.second->body, point.m_positionWorldOnB);
        const double approach = -velocity.dot(point.m_normalWorldOnB);
        const bool slides = (velocity + point.m_normalWorldOnB * approach).length() > slowestSlide;
        const bool bounces = response.bounciness > 0 && approach > std::max(slowestBounce, point.m_distance1 / step);

        point.m_combinedFriction = slides ? response.dynamicFriction : response.staticFriction;
        point.m_combinedRestitution = bounces ? response.bounciness : 0;
        // The solver would take the remaining gap out of the rebound.
        if (bounces) point.m_distance1 = std::min(point.m_distance1, 0.0);
    }
}

}

void findContacts(Pair& pair, double step)
{
    putInOrder(pair);
    pair.contact->candidates.clear();
    if (isRounded(*pair.first)) {
        findRoundedContacts(pair, step);
    } else if (pair.first->shape.isConvex()) {
        findPolyhedronContacts(pair, step);
    }
}

void prepareContacts(Pair& pair, double step)
{
    if (isRounded(*pair.first)) adoptCandidates(pair);
    pair.hasPoints = pair.contact->manifold.getNumContacts() > 0;
    pair.near = pair.hasPoints || !pair.contact->candidates.empty();
    if (!pair.hasPoints) return;

    applyMaterials(pair, step);
    const auto velocityOf = [](const Proxy& proxy) { return proxy.body ? proxy.body->velocity() : btVector3(0, 0, 0); };
    pair.contact->relativeVelocity = velocityOf(*pair.second) - velocityOf(*pair.first);
}

bool isTouching(const btManifoldPoint& point)
{
    return isTouchingAtAnyImpulse(point) || point.m_appliedImpulse > 0;
}

bool isTouchingAtAnyImpulse(const btManifoldPoint& point)
{
    return point.m_distance1 < touchingDistance;
}

}
