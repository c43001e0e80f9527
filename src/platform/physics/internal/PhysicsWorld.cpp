#include "platform/physics/internal/PhysicsWorld.h"

#include "platform/assets/Project.h"
#include "platform/base/Prefetch.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/internal/PoseSmoother.h"
#include "platform/physics/joints/Joint.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

/// A body that ends a step this many metres further on than its speed explains was teleported.
constexpr float teleportDistance = 1;

/// How far ahead of its turn a changed collider's slot in the table of living objects is asked for, then the collider,
/// found through it, then its object, found through that, and then its proxy and its transform, found through both. A
/// collider's catching up is short, so these lie a few turns ahead.
constexpr size_t slotsAhead = 16;
constexpr size_t collidersAhead = 11;
constexpr size_t objectsAhead = 7;
constexpr size_t proxiesAhead = 4;

/// How far ahead of its turn a moved body's transform and simulated pose are asked for, as the transforms are written.
constexpr size_t movedAhead = 4;

/// How far ahead of its turn a body is asked for as the bodies are gathered: the gathering reads its flags, targets
/// and known pose, from all over the `Rigidbody`.
constexpr size_t bodiesAhead = 4;
/// How far ahead of its turn a body's way to its simulated state is asked for, as their attachments are forgotten.
constexpr size_t bodyWaysAhead = 8;

}

PhysicsWorld::PhysicsWorld()
{
    for (const auto& [first, second] : Project::get().ignoredCollisions)
        broadphase_.setLayersMeet(first, second, false);
    for (const auto& [layer, as] : Project::get().queriedAs) broadphase_.setQueriedAs(layer, as);
}

bool PhysicsWorld::isSmoothed(const Rigidbody& body)
{
    return body.smoother_ || body.interpolation_ != RigidbodyInterpolation::none;
}

void PhysicsWorld::add(Rigidbody& body)
{
    bodies_.push_back(&body);
    settler_.makeRoom(bodies_.capacity());
    smoothedBodies_.reserve(bodies_.capacity());
    // Last in both lists, so that they keep one order.
    if (isSmoothed(body)) smoothedBodies_.push_back(&body);
}

void PhysicsWorld::setGravity(Vec3 gravity)
{
    if (gravity == this->gravity()) return;
    dynamics_.gravity = toBullet(gravity);
    for (Rigidbody* body : bodies_) body->wakeUp();
}

void PhysicsWorld::synchronizeLater(Collider& collider, int layer)
{
    // Queued with those of the layer that queries take it for, so that they catch up together, in the order they
    // changed, whenever a query asks for them.
    const int queried = broadphase_.queriedLayerOf(layer);
    changedColliders_[queried].push_back(&collider);
    changedLayers_ = changedLayers_ | LayerMask::only(queried);
}

void PhysicsWorld::synchronize(LayerMask layers)
{
    const LayerMask due = changedLayers_ & layers;
    if (due.empty()) return;

    changedLayers_ = changedLayers_ & ~due;
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (!due.contains(layer)) continue;
        const std::vector<Ref<Collider>>& changed = changedColliders_[layer];
        for (size_t index = 0, count = changed.size(); index < count; ++index) {
            if (index + slotsAhead < count) changed[index + slotsAhead].prefetchTarget();
            if (index + collidersAhead < count) prefetchObject(changed[index + collidersAhead].get());
            if (index + objectsAhead < count)
                if (const Collider* ahead = changed[index + objectsAhead].get()) prefetchLines(ahead->owner_, 1);
            if (index + proxiesAhead < count) prefetchCaughtUp(changed[index + proxiesAhead].get());
            if (const Ref<Collider> collider = changed[index]) collider->synchronize();
        }
        changedColliders_[layer].clear();
    }
}

void PhysicsWorld::prefetchCaughtUp(const Collider* collider)
{
    // What `Collider::synchronize` reads besides the collider: its proxy and its transform's world pose. A collider
    // that is not running reads neither.
    if (!collider || !collider->isActiveAndEnabled()) return;
    prefetchObject(collider->proxy_.get());
    prefetchObject(&collider->ownTransform());
}

void PhysicsWorld::beginFrame()
{
    // A body that is not smoothed has nothing to do here; one whose interpolation changed is found again. A body leaves
    // `bodies_` only through `remove`, which takes it out of both, as the step keeps every smoothed body.
    if (std::exchange(smoothedBodiesStale_, false)) {
        smoothedBodies_.clear();
        for (Rigidbody* body : bodies_) {
            if (isSmoothed(*body)) smoothedBodies_.push_back(body);
        }
    }

    size_t kept = 0;
    for (Rigidbody* body : smoothedBodies_) {
        if (body->smoother_) body->smoother_->restore();

        if (body->interpolation_ == RigidbodyInterpolation::none) {
            body->smoother_.reset();
        } else if (!body->smoother_) {
            body->smoother_.emplace(body->transform());
        }
        if (body->smoother_) smoothedBodies_[kept++] = body;
    }
    smoothedBodies_.resize(kept);
}

void PhysicsWorld::beforePhysicsStep()
{
    for (Rigidbody* body : smoothedBodies_) {
        if (body->smoother_) body->smoother_->beginStep();
    }
}

void PhysicsWorld::beforeUpdate()
{
    for (Rigidbody* body : smoothedBodies_) {
        if (!body->smoother_) continue;
        const float longestMove = body->velocity().length() * Time::physicsStep() + teleportDistance;
        body->smoother_->show(Time::physicsStepFraction(), longestMove);
    }
}

void PhysicsWorld::simulate(float step)
{
    synchronize();
    movers_.clear();
    forgetAttachments();
    gatherJoints();
    gatherBodies(step);
    gatherWheels();

    reporter_.prepareStep(dynamics_);
    dynamics_.simulate(movers_, step);
    writeTransforms();
    reporter_.reportTouches(dynamics_);
    const int load = runtime().scenes.loadCount();
    if (std::exchange(loadWithRoomMade_, load) != load) broadphase_.makeRoomForPlay();
}

void PhysicsWorld::forgetAttachments()
{
    // A short write to each body, found through its `Rigidbody`: both are asked for some turns ahead, the body once
    // the way to it has come in.
    for (size_t index = 0, count = bodies_.size(); index < count; ++index) {
        if (index + bodyWaysAhead < count) prefetchLines(&bodies_[index + bodyWaysAhead]->body_, sizeof(void*));
        if (index + bodiesAhead < count) {
            if (const Simulation::Body* ahead = bodies_[index + bodiesAhead]->body_.get()) ahead->prefetchAttachments();
        }
        bodies_[index]->body().forgetAttachments();
    }
}

void PhysicsWorld::gatherJoints()
{
    // A joint found with no body able to move leaves the list: it stays as it is, links and all, until one can.
    joints_.prepareStep(movers_.links);
}

void PhysicsWorld::gatherBodies(float step)
{
    // One walk both lets go of the bodies that no longer need stepping and gathers the rest, in their order: what the
    // gathering does to a body touches no other body's need of stepping.
    size_t kept = 0;
    size_t interpolated = 0;
    for (size_t index = 0, count = bodies_.size(); index < count; ++index) {
        if (index + bodiesAhead < count) prefetchObject(bodies_[index + bodiesAhead]);
        Rigidbody* body = bodies_[index];
        body->enlisted_ = body->needsStepping();
        if (!body->enlisted_) continue;
        bodies_[kept++] = body;
        interpolated += body->interpolation_ != RigidbodyInterpolation::none;

        Simulation::Body& simulated = body->body();
        // No pair is made of two bodies that a joint keeps apart, so one that a joint let go of seeks its pairs.
        if (simulated.lostJointPartner()) {
            for (Simulation::Proxy* proxy : simulated.proxies) broadphase_.seekPairs(*proxy);
        }
        body->readTransform();
        if (simulated.dynamic) {
            if (simulated.awake) settler_.add(*body);
            movers_.dynamicBodies.push_back(&simulated);
        } else {
            body->driveToTarget(step);
            if (simulated.driven) movers_.drivenBodies.push_back(&simulated);
        }
    }
    bodies_.resize(kept);
    // Once a frame has begun, the list holds every interpolated body and no other, unless an interpolation changed
    // unseen: then the next frame finds them again. (Only the setting is read, which lies beside the flags read above.)
    if (interpolated != smoothedBodies_.size()) smoothedBodiesStale_ = true;
    settler_.settle();
}

void PhysicsWorld::gatherWheels()
{
    for (WheelCollider* wheel : wheels_) wheel->findGround();
    for (WheelCollider* wheel : wheels_) {
        if (Simulation::Wheel* simulated = wheel->prepareStep()) movers_.wheels.push_back(simulated);
    }
}

// Parents go first, or they would carry their simulated children a second time.
void PhysicsWorld::writeTransforms()
{
    movedBodies_.clear();
    for (Rigidbody* body : bodies_) {
        if (!body->body().isMoving()) continue;
        const Transform& place = body->ownTransform();
        movedBodies_.push_back({place.depth(), body, &place});
    }
    std::sort(movedBodies_.begin(), movedBodies_.end(),
              [](const MovedBody& a, const MovedBody& b) { return a.depth < b.depth; });

    // Parents first leaves them in no order in memory, and the step wrote each body's pose on whichever thread solved
    // its island.
    for (size_t index = 0, count = movedBodies_.size(); index < count; ++index) {
        if (index + movedAhead < count) {
            const MovedBody& ahead = movedBodies_[index + movedAhead];
            prefetchObject(ahead.transform);
            prefetchLines(&ahead.body->body_->solverBody().getWorldTransform(), sizeof(btTransform));
        }
        const MovedBody& moved = movedBodies_[index];
        moved.body->writeTransform();
        moved.body->rememberTransform();
    }
}

}
