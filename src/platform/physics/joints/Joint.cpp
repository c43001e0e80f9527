/*
 * Keeps a joint's rest pose and, in each step, turns it into a link between simulated bodies.
 * Setting the body, anchor or axis captures the rest pose anew, as a frame relative to the
 * connected body or to the world. In a step `readyStep` must come first, since it makes the link
 * that `placeLink` compares with and overwrites. The answer of `placeLink` then goes to
 * `finishStep`, which marks the bodies and wakes them if the link was disturbed.
 */
#include "platform/physics/joints/Joint.h"

#include "platform/base/Prefetch.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace Torvane {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::setConnectedBody(Ref<Rigidbody> body)
{
    // The old connected body has to be woken here, while `connectedBody_` still names it;
    // `captureRestPose` wakes the new one.
    wakeBodies();
    connectedBody_ = body;
    captureRestPose();
    if (isActiveAndEnabled()) PhysicsWorld::current().reviewJoints();
}

void Joint::afterFieldWritten()
{
    if (isActiveAndEnabled()) PhysicsWorld::current().reviewJoints();
}

void Joint::setAnchor(Vec3 anchor)
{
    anchor_ = anchor;
    captureRestPose();
}

void Joint::setAxis(Vec3 axis)
{
    axis_ = axis;
    captureRestPose();
}

void Joint::setConnectedAnchor(Vec3 anchor)
{
    connectedAnchor_ = anchor;
    wakeBodies();
}

void Joint::setAutoConfigureConnectedAnchor(bool automatic)
{
    autoConfigureConnectedAnchor_ = automatic;
    if (automatic) captureRestPose();
}

void Joint::onCreate()
{
    body_ = object()->getOrAddComponent<Rigidbody>();
    captureRestPose();
}

void Joint::onEnable()
{
    PhysicsWorld::current().add(*this);
    wakeBodies();
}

void Joint::onDisable()
{
    PhysicsWorld::current().remove(*this);
    wakeBodies();
}

void Joint::wakeBodies()
{
    if (body_) body_->wakeUp();
    if (connectedBody_) connectedBody_->wakeUp();
}

Quat Joint::localFrame() const
{
    // A zero axis has no direction to normalize, so right stands in for it. With x right (1, 0, 0)
    // and y up (0, 1, 0), the cross product below gives z as (0, 0, 1).
    Vec3 x = axis_ == Vec3::zero ? Vec3::right : axis_;
    Vec3 y = crossAxis();
    Vec3::orthoNormalize(x, y);
    return Quat::lookRotation(Vec3::cross(x, y), y);
}

void Joint::captureRestPose()
{
    Vec3 anchor = transform()->transformPoint(anchor_);
    connectedFrame_ = transform()->rotation() * localFrame();
    // Remembered apart from `connectedBody_`, which can also come up empty because the connected
    // body was destroyed: `readyStep` must then let go instead of tying the joint to the world.
    tiedToWorld_ = !connectedBody_;
    if (connectedBody_) {
        anchor = connectedBody_->transform()->inverseTransformPoint(anchor);
        connectedFrame_ = connectedBody_->transform()->rotation().inverse() * connectedFrame_;
    }
    // With a connected anchor set by hand, only the rotation is captured anew.
    if (autoConfigureConnectedAnchor_) connectedAnchor_ = anchor;
    wakeBodies();
}

void Joint::placeFrames(Simulation::Link& link) const
{
    // Reached directly rather than through their handles, like a stepped body's (`Rigidbody::readTransform`).
    const Transform& place = ownTransform();
    link.frame = toBullet(place.transformPoint(anchor_), place.rotation() * localFrame());
    if (connectedBody_) {
        const Transform& connected = connectedBody_->ownTransform();
        link.connectedFrame =
            toBullet(connected.transformPoint(connectedAnchor_), connected.rotation() * connectedFrame_);
    } else {
        link.connectedFrame = toBullet(connectedAnchor_, connectedFrame_);
    }
}

bool Joint::tiesMovingBody() const
{
    const Rigidbody* body = body_.get();
    const Rigidbody* connected = connectedBody_.get();
    // A kinematic body tied to the world or to another kinematic body gives false.
    const bool eitherMoves = body && (!body->isKinematic() || (connected && !connected->isKinematic()));
    return eitherMoves && body != connected;
}

bool Joint::readyStep()
{
    Rigidbody* body = body_.get();
    Rigidbody* connected = connectedBody_.get();
    const bool holds = body->isActiveAndEnabled() && (tiedToWorld_ || (connected && connected->isActiveAndEnabled()));
    if (!holds) {
        // Emptying the link makes the waking happen once: the next step finds it null already.
        if (std::exchange(link_, nullptr)) wakeBodies();
        return false;
    }

    // What `placeLink` reads is made here, if it is not yet: a world pose, once fresh, is only read.
    if (!link_) link_ = std::make_unique<Simulation::Link>();
    body->body();
    ownTransform().position();
    if (connected) {
        connected->body();
        connected->ownTransform().position();
    }
    return true;
}

bool Joint::placeLink()
{
    Rigidbody* connected = connectedBody_.get();
    Simulation::Link link{.body = &body_->body(), .connected = connected ? &connected->body() : nullptr};
    placeFrames(link);
    describe(link);
    // Has to come before the assignment, which overwrites the link of the step before.
    const bool disturbs = link.disturbs(*link_);
    *link_ = link;
    return disturbs;
}

void Joint::prefetchBodies() const
{
    // Their flags and the way to their simulated state lie in a body's first two lines.
    for (const Rigidbody* each : {body_.get(), connectedBody_.get()}) {
        if (each) prefetchLines(each, 2 * cacheLineBytes);
    }
}

void Joint::prefetchLink() const
{
    prefetchObject(link_.get());
}

void Joint::prefetchFinish() const
{
    // `readyStep` leaves no link on a joint that does not hold, so there is nothing to fetch.
    if (!link_) return;
    prefetchLines(link_.get(), sizeof(Simulation::Link::body) + sizeof(Simulation::Link::connected));
    prefetchLines(&link_->limp, sizeof(bool));
    for (const Rigidbody* each : {body_.get(), connectedBody_.get()}) {
        if (each && each->body_) each->body_->prefetchAttachments();
    }
}

const Simulation::Link* Joint::finishStep(bool disturbs)
{
    link_->markBodies(enableCollision);
    if (disturbs) wakeBodies();
    return link_.get();
}

}
