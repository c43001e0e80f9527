#include "platform/animation/Animator.h"
#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane {

using namespace Animation;

void Animator::applyBuiltinRootMotion()
{
    if (deltaPosition_.equalsExactly(Vec3::zero) && deltaRotation_.equalsExactly(Quat::identity)) return;

    Transform& root = *transform();
    // To the rotation rather than by it, as a controller may have turned its body already.
    root.setPose(root.position() + deltaPosition_, rootRotation_);
}

void Animator::matchTarget(const TargetMatch& match)
{
    if (layerAt(match.layer) && match.position.isFinite()) runtime_->matcher.begin(match, *layerAt(match.layer));
}

bool Animator::isMatchingTarget() const
{
    return runtime_ && runtime_->matcher.isMatching();
}

void Animator::interruptMatchTarget()
{
    if (runtime_) runtime_->matcher.interrupt();
}

void Animator::recordRootMotion(AnimatorRuntime& running, float deltaTime)
{
    // The animator's own, found without a handle: a pass runs only for one that is alive.
    const Transform& root = ownTransform();
    const RigidPose move = running.rootMotion();
    deltaPosition_ = root.rotation() * Vec3::scale(move.position, root.worldScale());
    deltaRotation_ = move.rotation;

    if (running.matcher.isMatching()) {
        RigidPose arrival{root.position() + deltaPosition_, root.rotation() * deltaRotation_};
        running.matcher.correct(arrival, running, rig(), root);
        deltaPosition_ = arrival.position - root.position();
        deltaRotation_ = root.rotation().inverse() * arrival.rotation;
    }

    rootPosition_ = root.position() + deltaPosition_;
    rootRotation_ = (root.rotation() * deltaRotation_).normalized();
    velocity_ = deltaTime > 0 ? deltaPosition_ / deltaTime : Vec3::zero;
}

void Animator::deliverRootMotion()
{
    // A controller that is switched off keeps the say over its body: the animator does not start moving it.
    if (owner_->handles(Callback::onRootMotion)) {
        owner_->send(rootMotionReceivers_, Callback::onRootMotion, Disabled::skip, &Component::onRootMotion);
    } else if (applyRootMotion_) {
        applyBuiltinRootMotion();
    }
}

}
