#include "platform/physics/internal/simulation/Dynamics.h"

#include "platform/physics/internal/simulation/contacts.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

constexpr int looseIterations = 10;
constexpr int jointedIterations = 30;

/// An island falls asleep when all its bodies have been slower than this for this long.
constexpr double restingSpeed = 0.07;
constexpr double restingSpin = 0.14;
constexpr double timeToSleep = 0.6;

/// A ragdoll wedged against its own limits never stops trembling, so it counts as resting at this many times those
/// speeds.
constexpr double limpAllowance = 2.5;

bool isResting(const Body& body)
{
    const double allowance = body.limp ? limpAllowance : 1;
    return body.velocity().length() < restingSpeed * allowance &&
           body.angularVelocity().length() < restingSpin * allowance;
}

bool isDynamic(const Body* body)
{
    return body && body->dynamic;
}

bool isAwakeDynamic(const Body* body)
{
    return isDynamic(body) && body->awake;
}

Body& islandOf(Body& body)
{
    while (body.island != body.island->island) body.island = body.island->island;
    return *body.island;
}

void joinIslands(Body* first, Body* second)
{
    if (!isDynamic(first) || !isDynamic(second)) return;

    Body& kept = islandOf(*first);
    Body& joining = islandOf(*second);
    joining.island = &kept;
    kept.islandRestTime = std::min(kept.islandRestTime, joining.islandRestTime);
    kept.islandJointed = kept.islandJointed || joining.islandJointed;
}

bool areJointed(const Pair& pair)
{
    const Proxy& dynamic = pair.first->isDynamic() ? *pair.first : *pair.second;
    const std::vector<const Body*>& partners = dynamic.body->jointPartners;
    return std::find(partners.begin(), partners.end(), pair.other(dynamic).body) != partners.end();
}

bool hasTouchingPoint(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (isTouching(manifold.getContactPoint(i))) return true;
    }
    return false;
}

}

void Dynamics::simulate(const Movers& movers, double step)
{
    goneOutOfRange_.clear();
    accelerate(movers, step);
    broadphase_.findNewPairs();
    examinePairs(step);
    formIslands(movers);
    solve(movers, step);
    advance(movers, step);
    findTouchingSolids();
    broadphase_.finishStep();
}

void Dynamics::accelerate(const Movers& movers, double step)
{
    for (Body* body : movers.dynamicBodies) {
        if (body->awake) body->accelerate(gravity, step);
    }
    solveWheels(movers.wheels, step);

    constraints_.clear();
    for (const Link* link : movers.links) {
        constraints_.emplace_back(*link, solverBodyOf(link->body), solverBodyOf(link->connected), step);
        if (isAwakeDynamic(link->body) || isAwakeDynamic(link->connected)) constraints_.back().applySprings();
    }

    for (Body* body : movers.dynamicBodies) {
        if (!body->awake || !body->settings.sweeps) continue;
        for (Proxy* proxy : body->proxies) {
            if (!proxy->trigger) broadphase_.expectMove(*proxy, body->velocity() * step);
        }
    }
}

void Dynamics::examinePairs(double step)
{
    broadphase_.examinePairs([&](Pair& pair) {
        pair.wasTouching = pair.touching;
        if (!broadphase_.isCurrent(pair)) {
            if (pair.touching) goneOutOfRange_.push_back(touchOf(pair, TouchPhase::exit));
            broadphase_.drop(pair);
        } else if (pair.contact) {
            examineContact(pair, step);
        } else {
            examineTrigger(pair);
        }
        pair.fresh = false;
    });
}

void Dynamics::examineTrigger(Pair& pair)
{
    const Proxy& first = *pair.first;
    const Proxy& second = *pair.second;
    if (!pair.fresh && !broadphase_.movedForThisStep(first) && !broadphase_.movedForThisStep(second)) return;

    if (!first.bounds.overlaps(second.bounds)) {
        pair.touching = false;
        return;
    }
    // Most triggers are spheres, and so are many of the colliders they meet.
    if (first.sphereRadius > 0 && second.sphereRadius > 0) {
        const double reach = first.sphereRadius + second.sphereRadius;
        pair.touching = first.centerPoint().distance2(second.centerPoint()) <= reach * reach;
        return;
    }
    // A trigger is always convex; what it meets may be a surface. A sphere over a capsule, most often a character's
    // view over another's body and limbs, is answered without placing both as solids.
    const Proxy& trigger = first.trigger ? first : second;
    const Geometry::Shape& other = pair.other(trigger).shape;
    const btCapsuleShape* capsule = trigger.sphereRadius > 0 ? other.capsule() : nullptr;
    pair.touching =
        capsule ? Geometry::sphereOverlapsCapsule(trigger.centerPoint(), trigger.sphereRadius, *capsule, other.pose)
                : other.overlaps(trigger.shape.convex());
}

void Dynamics::examineContact(Pair& pair, double step)
{
    Contact& contact = *pair.contact;
    const auto wasShoved = [&](const Proxy& proxy) {
        return !proxy.isDynamic() && (proxy.isMoving() || broadphase_.movedForThisStep(proxy));
    };
    const bool disturbed = pair.fresh || wasShoved(*pair.first) || wasShoved(*pair.second);

    pair.examined = disturbed || pair.first->isMoving() || pair.second->isMoving();
    if (!pair.examined) return;

    if (areJointed(pair)) {
        contact.candidates.clear();
        contact.manifold.clearManifold();
        contact.sweptPoint = -1;
        return;
    }
    findContacts(pair, step);

    const bool near = pair.touching || !contact.candidates.empty() || contact.manifold.getNumContacts() > 0;
    if (!disturbed || !near) return;
    for (Proxy* proxy : {pair.first, pair.second}) {
        if (proxy->isDynamic()) proxy->body->wake();
    }
}

void Dynamics::formIslands(const Movers& movers)
{
    for (Body* body : movers.dynamicBodies) {
        body->island = body;
        body->islandRestTime = body->restTime;
        body->islandJointed = body->jointed;
    }
    for (const Pair* pair : broadphase_.solidPairs()) {
        const bool near = !pair->contact->candidates.empty() || pair->contact->manifold.getNumContacts() > 0;
        if (near) joinIslands(pair->first->body, pair->second->body);
    }
    for (const Link* link : movers.links) joinIslands(link->body, link->connected);

    for (Body* body : movers.dynamicBodies) {
        const bool awake = islandOf(*body).islandRestTime < timeToSleep;
        if (body->awake && !awake) body->halt();
        body->awake = awake;
    }
}

btRigidBody& Dynamics::solverBodyOf(Body* body)
{
    return body && (body->dynamic || body->driven) ? body->solverBody() : ground_;
}

Dynamics::Batch& Dynamics::batchOf(Body* first, Body* second)
{
    return islandOf(isDynamic(first) ? *first : *second).islandJointed ? jointedBodies_ : looseBodies_;
}

void Dynamics::solve(const Movers& movers, double step)
{
    for (Body* body : movers.dynamicBodies) {
        if (body->awake) batchOf(body, nullptr).bodies.push_back(&body->solverBody());
    }
    // The solver tells kinematic bodies apart by this number.
    int number = 0;
    for (Body* body : movers.drivenBodies) body->solverBody().setWorldArrayIndex(number++);

    for (Pair* pair : broadphase_.solidPairs()) {
        if (pair->examined) prepareContacts(*pair, step);

        Body* first = pair->first->body;
        Body* second = pair->second->body;
        btPersistentManifold& manifold = pair->contact->manifold;
        if (manifold.getNumContacts() == 0 || (!isAwakeDynamic(first) && !isAwakeDynamic(second))) continue;
        manifold.setBodies(&solverBodyOf(first), &solverBodyOf(second));
        batchOf(first, second).manifolds.push_back(&manifold);
    }
    for (LinkConstraint& constraint : constraints_) {
        const Link& link = constraint.link();
        if (isAwakeDynamic(link.body) || isAwakeDynamic(link.connected)) {
            jointedBodies_.constraints.push_back(&constraint);
        }
    }

    solve(solver_, looseBodies_, looseIterations, step);
    solve(jointedSolver_, jointedBodies_, jointedIterations, step);
}

void Dynamics::solve(btSequentialImpulseConstraintSolver& solver, Batch& batch, int iterations, double step)
{
    btContactSolverInfo settings;
    settings.m_timeStep = step;
    settings.m_numIterations = iterations;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_leastSquaresResidualThreshold = 1e-12;
    // Overlaps are mended by moving the bodies, never by speeding them up.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.5;
    settings.m_linearSlop = 0.001;

    if (!batch.manifolds.empty() || !batch.constraints.empty()) {
        solver.solveGroup(batch.bodies.data(), static_cast<int>(batch.bodies.size()), batch.manifolds.data(),
                          static_cast<int>(batch.manifolds.size()), batch.constraints.data(),
                          static_cast<int>(batch.constraints.size()), settings, nullptr, nullptr);
    }
    batch.bodies.clear();
    batch.manifolds.clear();
    batch.constraints.clear();
}

void Dynamics::advance(const Movers& movers, double step)
{
    for (Body* body : movers.drivenBodies) body->advance(step);
    for (Body* body : movers.dynamicBodies) {
        if (!body->awake) continue;
        body->advance(step);
        body->restTime = isResting(*body) ? body->restTime + step : 0;
    }
    for (LinkConstraint& constraint : constraints_) constraint.project();
}

void Dynamics::findTouchingSolids()
{
    for (Pair* pair : broadphase_.solidPairs()) {
        if (pair->examined) pair->touching = hasTouchingPoint(pair->contact->manifold);
    }
}

}
