#include "platform/physics/internal/simulation/Dynamics.h"

#include "platform/base/Workers.h"
#include "platform/physics/internal/simulation/contacts.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

constexpr int looseIterations = 10;
constexpr int jointedIterations = 30;

/// Sharing a loop out costs the step's thread some 60 microseconds, and more when the threads have slept through the
/// rest of the step, so a loop is shared out only when it is long: with fewer pairs than these (a level's few hundred,
/// the 50's fight's 8,000 and its 2,000 solid ones) it ran slower shared out than on the step's own thread.
constexpr int pairsExaminedAlone = 16384;
constexpr int solidPairsAlone = 4096;
/// Pairs to a range of their examination ahead of the walk in order, or of the readying of contacts: a trigger's test
/// or a solid pair's contacts take some 0.1 to 1 microseconds.
constexpr int pairsTogether = 1024;

/// The grain that keeps a loop of this length on the step's own thread, or cuts it into ranges to share out.
int grainFor(size_t count, int alone)
{
    return count <= static_cast<size_t>(alone) ? alone : pairsTogether;
}

/// Bodies and links that a step's walk over them holds at least before it is shared out among the worker threads, and
/// those to a range: a body's forces or movement, or a link's rows, take some tens of nanoseconds, so the fallen of a
/// crowd of 200, two thousand bodies and links and more, are worth waking the threads for, and a level's few dozen
/// are not, nor the 50's, which ran slower shared out on a busy host.
constexpr int itemsAlone = 1024;
constexpr int itemsTogether = 128;

/// Calls `visit(index)` for each of `count` bodies or links, shared out among the worker threads when they are many.
template <class Visit> void forEachItem(size_t count, const Visit& visit)
{
    Workers::shared().forRanges(static_cast<int>(count), count <= itemsAlone ? itemsAlone : itemsTogether,
                                [&](int begin, int end) {
                                    for (int index = begin; index < end; ++index) visit(index);
                                });
}

/// How far ahead of its turn a link, and then its bodies, are asked for as the springs pull; and a body, and then its
/// colliders, as the sweeps make room for their moves.
constexpr size_t linksAhead = 8;
constexpr size_t linkBodiesAhead = 4;
constexpr size_t bodiesAhead = 8;
constexpr size_t proxiesAhead = 4;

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

bool hasTouchingPoint(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (isTouching(manifold.getContactPoint(i))) return true;
    }
    return false;
}

bool hasPointTouchingAtAnyImpulse(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (isTouchingAtAnyImpulse(manifold.getContactPoint(i))) return true;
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
    // A body's forces change only its own velocities, from its own queued pushes, settings and pose. A link's rows are
    // worked out from its own link and its two bodies' poses and centres of mass, which neither the forces nor the
    // wheels change. So each range writes only its own bodies' velocities and its own links' constraints, and reads
    // nothing that another writes. The wheels and the springs push the bodies, several of them one body, so they
    // come after, in order.
    const size_t bodies = movers.dynamicBodies.size();
    // Room for twice as many as before when the links outgrow it: the list would otherwise grow to exactly the new
    // count, a fresh block of the heap at each new high of a fight whose fallen come and go.
    if (movers.links.size() > constraints_.capacity()) {
        constraints_.clear();
        constraints_.reserve(std::max(movers.links.size(), 2 * constraints_.capacity()));
    }
    // The last step's constraints stay in their slots until each range makes its own links' in their place, so that
    // the step's thread does not walk them all to clear them.
    constraints_.resize(movers.links.size());
    forEachItem(bodies + movers.links.size(), [&](int index) {
        if (static_cast<size_t>(index) < bodies) {
            Body& body = *movers.dynamicBodies[index];
            if (body.awake) body.accelerate(gravity, step);
            return;
        }
        const Link& link = *movers.links[index - bodies];
        constraints_[index - bodies].emplace(link, solverBodyOf(link.body), solverBodyOf(link.connected), step);
    });
    solveWheels(movers.wheels, step);
    // The links, their bodies and the bodies' colliders lie anywhere in memory, so each walk asks for them some turns
    // ahead: a link, then its bodies, found through it; a body, then its colliders (their boxes and kinds, the lines
    // that a pair's examination reads too), found through it. A link's own constraint is read only when it pulls.
    const std::vector<const Link*>& links = movers.links;
    for (size_t index = 0, count = links.size(); index < count; ++index) {
        if (index + linksAhead < count) prefetchLines(links[index + linksAhead], 2 * sizeof(Body*));
        if (index + linkBodiesAhead < count) {
            const Link& ahead = *links[index + linkBodiesAhead];
            for (const Body* body : {ahead.body, ahead.connected}) {
                if (body) body->prefetchFlags();
            }
        }
        const Link& link = *links[index];
        if (isAwakeDynamic(link.body) || isAwakeDynamic(link.connected)) constraints_[index]->applySprings();
    }

    const std::vector<Body*>& dynamicBodies = movers.dynamicBodies;
    for (size_t index = 0, count = dynamicBodies.size(); index < count; ++index) {
        if (index + bodiesAhead < count) dynamicBodies[index + bodiesAhead]->prefetchFlags();
        if (index + proxiesAhead < count) {
            const Body& ahead = *dynamicBodies[index + proxiesAhead];
            if (ahead.awake && ahead.settings.sweeps) {
                for (const Proxy* proxy : ahead.proxies) prefetchLines(proxy, Pair::examinedBytes);
            }
        }
        Body* body = dynamicBodies[index];
        if (!body->awake || !body->settings.sweeps) continue;
        for (Proxy* proxy : body->proxies) {
            if (!proxy->trigger) broadphase_.expectMove(*proxy, body->velocity() * step);
        }
    }
}

void Dynamics::examinePairs(double step)
{
    // First, over the worker threads, whatever the walk in order is sure to do. Whether a pair is still current and
    // what a trigger touches depend on nothing that the examination of another pair changes. A solid pair is examined
    // when it was disturbed, which no other pair's examination changes either, or when either body moves, which the
    // pairs before it can only make true by waking a body: so one examined now would be examined in the walk, with the
    // same colliders, bodies and velocities, and one that is not is left to the walk. Each call writes its own pair and
    // contact alone, and reads only the colliders and bodies, which nothing writes before the walk; what it finds of a
    // pair's contacts is its own, whereas the exits, the drops and the wakes, whose order counts, are left to the walk.
    // Whether a stay of the pair reaches anyone is read from what the report of touches keeps in the colliders and from
    // the scene's counts of changes to who hears, which nothing writes while the step runs.
    // A pair with no bodies to wake is finished here, and the walk passes over it.
    broadphase_.examineAhead(grainFor(broadphase_.pairs().size(), pairsExaminedAlone), [&](Pair& pair) {
        if (!broadphase_.isCurrent(pair)) return false;
        bool wakes = false;
        if (pair.contact) {
            const bool disturbed = isDisturbed(pair);
            if (!disturbed && !pair.first->isMoving() && !pair.second->isMoving()) return false;
            pair.wasTouching = pair.touching;
            pair.examined = true;
            wakes = lookForContacts(pair, disturbed, step);
        } else {
            pair.wasTouching = pair.touching;
            examineTrigger(pair);
        }
        // A solid pair's touching is told after the solver, so its stay is looked at whenever it touched before.
        pair.quietStay = pair.wasTouching && (pair.contact || pair.touching) && isQuietStay(pair);
        if (wakes) {
            pair.examinedAhead = true;
            return false;
        }
        pair.fresh = false;
        return true;
    });

    broadphase_.examinePairs([&](Pair& pair) {
        if (pair.examinedAhead) {
            // Its bodies are woken in the order of the pairs.
            pair.examinedAhead = false;
            wakeBodies(pair);
        } else {
            pair.quietStay = false;
            pair.wasTouching = pair.touching;
            if (!broadphase_.isCurrent(pair)) {
                if (pair.touching) goneOutOfRange_.push_back(touchOf(pair, TouchPhase::exit));
                broadphase_.drop(pair);
            } else if (pair.contact) {
                examineContact(pair, step);
            } else {
                examineTrigger(pair);
            }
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

bool Dynamics::isQuietStay(const Pair& pair) const
{
    const StayAudience& audience = stayAudience_;
    const bool solid = pair.contact != nullptr;
    return audience.isKnownUnheard && audience.isKnownUnheard(*pair.first, solid, audience.context) &&
           audience.isKnownUnheard(*pair.second, solid, audience.context);
}

bool Dynamics::isDisturbed(const Pair& pair) const
{
    const auto wasShoved = [&](const Proxy& proxy) {
        return !proxy.isDynamic() && (proxy.isMoving() || broadphase_.movedForThisStep(proxy));
    };
    return pair.fresh || wasShoved(*pair.first) || wasShoved(*pair.second);
}

void Dynamics::examineContact(Pair& pair, double step)
{
    const bool disturbed = isDisturbed(pair);
    pair.examined = disturbed || pair.first->isMoving() || pair.second->isMoving();
    if (pair.examined && lookForContacts(pair, disturbed, step)) wakeBodies(pair);
}

bool Dynamics::lookForContacts(Pair& pair, bool disturbed, double step)
{
    Contact& contact = *pair.contact;
    // Paired before a joint came to keep them apart.
    if (keptApartByJoint(*pair.first, *pair.second)) {
        contact.candidates.clear();
        contact.manifold.clearManifold();
        contact.sweptPoint = -1;
        pair.near = false;
        return false;
    }
    findContacts(pair, step);

    pair.near = !contact.candidates.empty() || contact.manifold.getNumContacts() > 0;
    return disturbed && (pair.touching || pair.near);
}

void Dynamics::wakeBodies(const Pair& pair)
{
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
        if (pair->near) joinIslands(pair->first->body, pair->second->body);
    }
    for (const Link* link : movers.links) joinIslands(link->body, link->connected);

    // The same walk puts each awake body in its batch, in the bodies' order, as the solver takes them.
    for (Body* body : movers.dynamicBodies) {
        const Body& island = islandOf(*body);
        const bool awake = island.islandRestTime < timeToSleep;
        if (body->awake && !awake) body->halt();
        body->awake = awake;
        if (awake) (island.islandJointed ? jointedBodies_ : looseBodies_).bodies.push_back(&body->solverBody());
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
    // The awake bodies are in their batches already, put there as the islands were formed.
    // The solver tells kinematic bodies apart by this number.
    int number = 0;
    for (Body* body : movers.drivenBodies) body->solverBody().setWorldArrayIndex(number++);

    // Each pair readies its own manifold; what it reads of the others, the candidates that `findContacts` left with
    // the pairs of its first collider, none of them writes. With its points at hand, each also finds out whether it
    // touches, unless that waits on the solver's impulses (`findTouchingSolids`): nothing reads a solid pair's
    // touching between here and there, and the solver changes nothing else of the points.
    const std::vector<Pair*>& solidPairs = broadphase_.solidPairs();
    const int grain = grainFor(solidPairs.size(), solidPairsAlone);
    // The lists have room for as many pairs as the broadphase has room for, so that they grow only with it.
    const size_t room = solidPairs.capacity();
    if (impulsesToWeigh_.size() < (room + grain - 1) / grain) impulsesToWeigh_.resize((room + grain - 1) / grain);
    rangesToWeigh_ = (solidPairs.size() + grain - 1) / grain;
    Workers::shared().forRanges(static_cast<int>(solidPairs.size()), grain, [&](int begin, int end) {
        std::vector<Pair*>& toWeigh = impulsesToWeigh_[begin / grain];
        toWeigh.clear();
        toWeigh.reserve(std::min(static_cast<size_t>(grain), room - begin));
        for (int index = begin; index < end; ++index) {
            Pair& pair = *solidPairs[index];
            if (!pair.examined) continue;
            prepareContacts(pair, step);
            if (!pair.hasPoints) {
                pair.touching = false;
            } else if (hasPointTouchingAtAnyImpulse(pair.contact->manifold)) {
                pair.touching = true;
            } else {
                toWeigh.push_back(&pair);
            }
        }
    });
    for (Pair* pair : solidPairs) {
        Body* first = pair->first->body;
        Body* second = pair->second->body;
        // Whether it has points, as it was last readied, spares a read of its contact when it has none.
        if (!pair->hasPoints || (!isAwakeDynamic(first) && !isAwakeDynamic(second))) continue;
        btPersistentManifold& manifold = pair->contact->manifold;
        manifold.setBodies(&solverBodyOf(first), &solverBodyOf(second));
        batchOf(first, second).manifolds.push_back(&manifold);
    }
    for (std::optional<LinkConstraint>& constraint : constraints_) {
        const Link& link = constraint->link();
        if (isAwakeDynamic(link.body) || isAwakeDynamic(link.connected)) {
            jointedBodies_.constraints.push_back(&*constraint);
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
    // A body moves by its own velocities and counts its own time at rest; nothing else is read or written until all
    // have moved.
    const size_t driven = movers.drivenBodies.size();
    forEachItem(driven + movers.dynamicBodies.size(), [&](int index) {
        if (static_cast<size_t>(index) < driven) {
            movers.drivenBodies[index]->advance(step);
            return;
        }
        Body& body = *movers.dynamicBodies[index - driven];
        if (!body.awake) return;
        body.advance(step);
        body.restTime = isResting(body) ? body.restTime + step : 0;
    });
    for (std::optional<LinkConstraint>& constraint : constraints_) constraint->project();
}

void Dynamics::findTouchingSolids()
{
    // The readying of the contacts found whether each examined pair touches, but for those whose points all lie apart
    // and may touch only by the solver's push: those alone are looked at again. (A walk of every solid pair here, on
    // the step's own thread, took some 60 microseconds a step in the fight of the 200.)
    for (size_t range = 0; range < rangesToWeigh_; ++range) {
        for (Pair* pair : impulsesToWeigh_[range]) pair->touching = hasTouchingPoint(pair->contact->manifold);
    }
    rangesToWeigh_ = 0;
}

}
