/*
 * Blends a transform between its poses before and after a step, then puts the later pose back.
 * beginStep() records the earlier pose, show() reads the later one and writes the blend, and
 * restore() must undo that before beginStep() runs again, or the blend would be taken for a
 * simulated pose.
 */
#include "platform/physics/internal/PoseSmoother.h"

namespace Torvane {

PoseSmoother::PoseSmoother(Ref<Transform> transform) : transform_(transform)
{
    beginStep();
}

bool PoseSmoother::showsPosition() const
{
    return showing_ && transform_->parent() == parent_ && transform_->localPosition().equalsExactly(shown_.position);
}

bool PoseSmoother::showsRotation() const
{
    return showing_ && transform_->parent() == parent_ && transform_->localRotation().equalsExactly(shown_.rotation);
}

void PoseSmoother::restore()
{
    const Pose present = localPose();
    // A part that no longer matches what was shown was written from outside, so it is adopted as
    // both poses. The checks need the old parent_ and showing_, which change only afterwards.
    if (!showsPosition()) earlier_.position = simulated_.position = present.position;
    if (!showsRotation()) earlier_.rotation = simulated_.rotation = present.rotation;
    parent_ = transform_->parent();
    showing_ = false;

    if (!simulated_.position.equalsExactly(present.position)) transform_->setLocalPosition(simulated_.position);
    if (!simulated_.rotation.equalsExactly(present.rotation)) transform_->setLocalRotation(simulated_.rotation);
}

void PoseSmoother::beginStep()
{
    earlier_ = localPose();
    parent_ = transform_->parent();
}

void PoseSmoother::show(float fraction, float longestMove)
{
    simulated_ = localPose();
    const Vec3 localMove = simulated_.position - earlier_.position;
    const Vec3 move = parent_ ? parent_->transformVector(localMove) : localMove;
    // Starting over makes the earlier pose equal the present one, so neither position nor rotation
    // is blended.
    if (transform_->parent() != parent_ || move.length() > longestMove) beginStep();

    if (!earlier_.position.equalsExactly(simulated_.position)) {
        transform_->setLocalPosition(Vec3::lerp(earlier_.position, simulated_.position, fraction));
    }
    if (!earlier_.rotation.equalsExactly(simulated_.rotation)) {
        transform_->setLocalRotation(Quat::lerp(earlier_.rotation, simulated_.rotation, fraction));
    }
    // Read back, since the checks for outside writes compare exactly with what the transform
    // returns.
    shown_ = localPose();
    showing_ = true;
}

bool PoseSmoother::moveTo(Vec3 position)
{
    if (!showsPosition()) return false;

    const Vec3 target = parent_ ? parent_->inverseTransformPoint(position) : position;
    // With no parent, earlier 0, simulated 10 and shown 4, a move to 12 gives an offset of 2,
    // hence 2, 12 and 6.
    const Vec3 offset = target - simulated_.position;
    earlier_.position += offset;
    simulated_.position = target;
    transform_->setLocalPosition(shown_.position + offset);
    shown_.position = transform_->localPosition();
    return true;
}

bool PoseSmoother::turnTo(Quat rotation)
{
    if (!showsRotation()) return false;

    const Quat target = (parent_ ? parent_->rotation().inverse() * rotation : rotation).normalized();
    // Applied from the left, this takes the simulated rotation to the target, and the same turn
    // carries the other two.
    const Quat turn = target * simulated_.rotation.inverse();
    earlier_.rotation = (turn * earlier_.rotation).normalized();
    simulated_.rotation = target;
    transform_->setLocalRotation(turn * shown_.rotation);
    shown_.rotation = transform_->localRotation();
    return true;
}

Vec3 PoseSmoother::simulatedPosition() const
{
    if (!showsPosition()) return transform_->position();
    return parent_ ? parent_->transformPoint(simulated_.position) : simulated_.position;
}

Quat PoseSmoother::simulatedRotation() const
{
    if (!showsRotation()) return transform_->rotation();
    return parent_ ? parent_->rotation() * simulated_.rotation : simulated_.rotation;
}

}
