#include "platform/physics/internal/geometry/Convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Torvane::Geometry {
namespace {

constexpr int maxIterations = 32;
constexpr double relativeTolerance = 1e-10;
constexpr double touchingDistanceSquared = 1e-14;

Gap deepGap(const Convex& first, const Convex& second)
{
    btVector3 guess = first.pose.getOrigin() - second.pose.getOrigin();
    if (guess.fuzzyZero()) guess = {0, 1, 0};

    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Penetration(first.shape, first.pose, second.shape, second.pose, guess, result)) {
        const btVector3 wayOut = result.witnesses[1] - result.witnesses[0];
        if (!wayOut.fuzzyZero()) return {-wayOut.length(), result.witnesses[1], wayOut.normalized()};
    }

    // The surfaces only just touch, which leaves no direction to be found.
    const btVector3 normal = guess.normalized();
    return {0, first.support(-normal) - normal * first.radius(), normal};
}

/// The core of a sphere (a point) or of a capsule (a segment), in the world.
struct Core {
    btVector3 start;
    btVector3 end;
};

/// Metres, far beyond the rounding of distances between points of a scene, and far below what anyone could see.
constexpr double clearOfRounding = 1e-6;

Core coreOf(const btCapsuleShape& capsule, const btTransform& pose)
{
    const btVector3 reach = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    return {pose.getOrigin() - reach, pose.getOrigin() + reach};
}

Core coreOf(const Convex& rounded)
{
    if (!rounded.isCapsule()) return {rounded.pose.getOrigin(), rounded.pose.getOrigin()};
    return coreOf(static_cast<const btCapsuleShape&>(*rounded.shape), rounded.pose);
}

/// The squared distance between two segments, either of which may be a point.
double distanceSquared(const Core& first, const Core& second)
{
    const btVector3 firstAxis = first.end - first.start;
    const btVector3 secondAxis = second.end - second.start;
    const btVector3 between = first.start - second.start;
    const double firstLength = firstAxis.length2();
    const double secondLength = secondAxis.length2();
    const double along = secondAxis.dot(between);

    double s = 0;
    double t = 0;
    if (firstLength <= SIMD_EPSILON && secondLength <= SIMD_EPSILON) {
        // Two points.
    } else if (firstLength <= SIMD_EPSILON) {
        t = btClamped(along / secondLength, 0.0, 1.0);
    } else {
        const double across = firstAxis.dot(between);
        if (secondLength <= SIMD_EPSILON) {
            s = btClamped(-across / firstLength, 0.0, 1.0);
        } else {
            const double both = firstAxis.dot(secondAxis);
            const double denominator = firstLength * secondLength - both * both;
            s = denominator > 0 ? btClamped((both * along - across * secondLength) / denominator, 0.0, 1.0) : 0;
            t = (both * s + along) / secondLength;
            if (t < 0) {
                t = 0;
                s = btClamped(-across / firstLength, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = btClamped((both - across) / firstLength, 0.0, 1.0);
            }
        }
    }
    return ((first.start + firstAxis * s) - (second.start + secondAxis * t)).length2();
}

/// The squared distance from a point to a box, 0 inside it.
double distanceSquared(const btVector3& point, const Convex& box)
{
    const btVector3 local = box.pose.invXform(point);
    const btVector3& half = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithoutMargin();
    btVector3 outside(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (local[axis] > half[axis]) outside[axis] = local[axis] - half[axis];
        if (local[axis] < -half[axis]) outside[axis] = local[axis] + half[axis];
    }
    return outside.length2();
}

/// Whether two solids overlap, answered without the distance algorithm where the shapes allow it.
std::optional<bool> overlapExactly(const Convex& first, const Convex& second)
{
    if (first.isSphere() && second.isSphere()) {
        const double reach = first.radius() + second.radius();
        return first.pose.getOrigin().distance2(second.pose.getOrigin()) <= reach * reach;
    }
    if (first.isRounded() && second.isRounded()) {
        const double reach = first.radius() + second.radius();
        return distanceSquared(coreOf(first), coreOf(second)) <= reach * reach;
    }
    for (const auto& [sphere, box] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        if (sphere->isSphere() && box->isBox() && box->radius() == 0) {
            return distanceSquared(sphere->pose.getOrigin(), *box) <= sphere->radius() * sphere->radius();
        }
    }
    return std::nullopt;
}

}

// Bullet's own pair detector perturbs its answer near contact. Running the distance algorithm on the bare cores keeps
// the normal of a flat face exact.
std::optional<Gap> shallowGap(const Convex& first, const Convex& second)
{
    btVoronoiSimplexSolver simplex;
    simplex.reset();

    btVector3 separation = first.pose.getOrigin() - second.pose.getOrigin();
    if (separation.fuzzyZero()) separation = {0, 1, 0};
    btVector3 onSecond(0, 0, 0);
    double distanceSquared = BT_LARGE_FLOAT;
    bool provenApart = false;

    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const btVector3 firstSupport = first.support(-separation);
        const btVector3 secondSupport = second.support(separation);
        const btVector3 vertex = firstSupport - secondSupport;
        const double reach = separation.dot(vertex);
        provenApart = provenApart || reach > touchingDistanceSquared;
        if (distanceSquared - reach <= distanceSquared * relativeTolerance || simplex.inSimplex(vertex)) break;

        simplex.addVertex(vertex, firstSupport, secondSupport);
        btVector3 closer;
        if (!simplex.closest(closer) || closer.length2() >= distanceSquared) break;
        if (closer.length2() < touchingDistanceSquared || simplex.fullSimplex()) {
            if (provenApart && iteration > 0) break;
            return std::nullopt;
        }

        separation = closer;
        distanceSquared = closer.length2();
        btVector3 onFirst;
        simplex.compute_points(onFirst, onSecond);
    }

    const double coreDistance = btSqrt(distanceSquared);
    const btVector3 normal = separation / coreDistance;
    return Gap{coreDistance - first.radius() - second.radius(), onSecond + normal * second.radius(), normal};
}

Gap gapBetween(const Convex& first, const Convex& second)
{
    if (const auto gap = shallowGap(first, second)) return *gap;
    return deepGap(first, second);
}

bool sphereOverlapsCapsule(const btVector3& center, double radius, const btCapsuleShape& capsule,
                           const btTransform& pose)
{
    const double reach = radius + capsule.getMargin();
    // Every point of the core lies within its half length of the pose's origin, its middle: a centre well within reach
    // of the middle overlaps, and one well beyond the reach and the half length does not. Most of a view's overlaps are
    // one or the other. Near either bound the core's nearest point decides, as it always did.
    const double fromMiddle = center.distance2(pose.getOrigin());
    const double surelyIn = reach - clearOfRounding;
    if (surelyIn > 0 && fromMiddle < surelyIn * surelyIn) return true;
    const double surelyOut = reach + capsule.getHalfHeight() + clearOfRounding;
    if (fromMiddle > surelyOut * surelyOut) return false;

    // The distance of two cores, the sphere's a segment of no length, less the sums with that length, 0: they change
    // no bit of the result but the sign of a zero that is then squared.
    const Core core = coreOf(capsule, pose);
    const btVector3 axis = core.end - core.start;
    const double length = axis.length2();
    const double along = !(length <= SIMD_EPSILON) ? btClamped(axis.dot(center - core.start) / length, 0.0, 1.0) : 0;
    return (center - (core.start + axis * along)).length2() <= reach * reach;
}

bool overlap(const Convex& first, const Convex& second)
{
    if (const std::optional<bool> exact = overlapExactly(first, second)) return *exact;
    const auto gap = shallowGap(first, second);
    return !gap || gap->distance <= 0;
}

}
