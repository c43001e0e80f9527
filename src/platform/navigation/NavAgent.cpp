/*
 * Steers an agent along the path that its PathFollower keeps. Questions about the path go through
 * `follower()`, which first tells it the present position and area mask; code that uses
 * `follower_` directly gets the state of the last such call. When the agent moves its own
 * transform, `onUpdate` takes the desired velocity, turns, steps towards the next corner and then
 * settles on the ground.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/internal/PathFollower.h"
#include "platform/scene/Time.h"

namespace Torvane {

namespace {

constexpr float brakingDistance = 0.8f;
constexpr float arrivalTolerance = 0.01f;
constexpr float onMeshTolerance = 1;

}

NavAgent::NavAgent() : follower_(std::make_unique<PathFollower>()) {}

// Defined here, where PathFollower is complete: `unique_ptr` cannot delete a type that is only
// declared.
NavAgent::~NavAgent() = default;

bool NavAgent::setDestination(Vec3 target)
{
    if (!isActiveAndEnabled() || !target.isFinite()) return false;
    follower_->setDestination(target);
    return true;
}

Vec3 NavAgent::destination() const
{
    return follower_->destination().value_or(transform()->position());
}

void NavAgent::resetPath()
{
    follower_->reset();
}

void NavAgent::warp(Vec3 position)
{
    transform()->setPosition(position);
    follower_->startOver();
}

Vec3 NavAgent::desiredVelocity()
{
    // `hasPath()` also brings the follower up to date, which the direct call to
    // `isOnLastStretch()` below relies on.
    if (stopped_ || !hasPath()) return Vec3::zero;

    const Vec3 toCorner = (steeringTarget() - transform()->position()).withY(0);
    if (!follower_->isOnLastStretch()) return toCorner.normalized() * speed;

    const float distance = toCorner.length();
    // The tolerance gives an agent with a stopping distance of 0 a small circle to arrive in, not
    // an exact point.
    if (distance <= Math::max(stoppingDistance, arrivalTolerance)) return Vec3::zero;
    // Speed falls in proportion over the braking distance: at 3.5 m/s, 0.4 m from the end leaves
    // 1.75 m/s.
    return toCorner.normalized() * speed * (autoBraking ? Math::min(distance / brakingDistance, 1) : 1);
}

Vec3 NavAgent::steeringTarget()
{
    return hasPath() ? follower_->nextCorner() : transform()->position();
}

float NavAgent::remainingDistance()
{
    // The order matters: `hasPath()` updates the follower before its distance is read.
    return hasPath() ? follower_->remainingDistance(areaMask) : 0;
}

bool NavAgent::hasPath()
{
    return pathStatus() != NavPathStatus::invalid;
}

NavPathStatus NavAgent::pathStatus()
{
    return follower().status();
}

bool NavAgent::isOnNavMesh() const
{
    NavHit hit;
    return NavMesh::samplePosition(transform()->position(), hit, onMeshTolerance, areaMask);
}

bool NavAgent::calculatePath(Vec3 target, NavPath& path)
{
    const std::optional<OffMeshLinkData>& link = follower_->link();
    return NavMesh::calculatePath(link ? link->endPosition : transform()->position(), target, path, areaMask);
}

bool NavAgent::isOnOffMeshLink()
{
    return follower().link().has_value();
}

OffMeshLinkData NavAgent::currentOffMeshLink()
{
    return follower().link().value_or(OffMeshLinkData{});
}

void NavAgent::completeOffMeshLink()
{
    const std::optional<OffMeshLinkData>& link = follower_->link();
    // The end position is passed by value, so it outlives the link that `warp` drops. An agent
    // moved from outside is warped to where it already stands, which only ends the link and
    // replans.
    if (link) warp(movesTransform ? link->endPosition : transform()->position());
}

void NavAgent::onUpdate()
{
    // `movesTransform` is tested first, so an agent that only plans does no path work here.
    if (!movesTransform || (isOnOffMeshLink() && !autoTraverseOffMeshLink)) return;

    const Vec3 velocity = desiredVelocity();
    if (velocity == Vec3::zero) return;
    turnTowards(velocity);

    // Between corners the ground may rise and fall, so the height comes from the mesh.
    const Vec3 position = transform()->position();
    const bool onLink = isOnOffMeshLink();
    // On a link the goal keeps its height, so the agent can climb or drop. On the mesh the step is
    // level, so that a slope does not use up part of it.
    const Vec3 goal = onLink ? steeringTarget() : steeringTarget().withY(position.y);
    transform()->setPosition(Vec3::moveTowards(position, goal, velocity.length() * Time::delta()));
    // Asked again because the step may have reached or left a link. The question also updates the
    // follower, so the ground height is for the new position.
    if (!isOnOffMeshLink()) transform()->setPosition(transform()->position().withY(follower_->groundHeight()));
}

void NavAgent::onDisable()
{
    resetPath();
}

PathFollower& NavAgent::follower()
{
    follower_->follow(transform()->position(), areaMask);
    return *follower_;
}

void NavAgent::turnTowards(Vec3 direction)
{
    const Quat facing = Quat::lookRotation(direction);
    transform()->setRotation(Quat::rotateTowards(transform()->rotation(), facing, angularSpeed * Time::delta()));
}

}
