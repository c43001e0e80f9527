#include "platform/physics/internal/geometry/Convex.h"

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

bool overlap(const Convex& first, const Convex& second)
{
    const auto gap = shallowGap(first, second);
    return !gap || gap->distance <= 0;
}

}
