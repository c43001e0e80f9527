#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/animation/internal/AnimationSystem.h"
#include "platform/animation/internal/animator/AnimatorRuntime.h"
#include "platform/animation/internal/humanoid/HumanRig.h"
#include "platform/animation/internal/humanoid/InverseKinematics.h"

namespace Torvane {

using namespace Animation;

void Animator::setController(Ref<AnimatorController> controller)
{
    if (controller == controller_) return;

    controller_ = controller;
    rebind();
}

void Animator::setAvatar(Ref<Avatar> avatar)
{
    avatar_ = avatar;
    rootNode_ = nullptr;
    rig_.reset();
    // Only the bones change: whatever was set on the controller just before still holds.
    if (runtime_) runtime_->bind(findSkeleton(), *restValues_);
}

void Animator::rebind()
{
    runtime_.reset();
    rig_.reset();
}

void Animator::setSpeed(float speed)
{
    if (Math::isFinite(speed)) speed_ = std::max(speed, 0.0f);
}

void Animator::onEnable()
{
    World::current().system<AnimationSystem>().add(*this);
}

void Animator::onDisable()
{
    if (object() && !object()->activeInHierarchy()) runtime_.reset();
}

AnimatorRuntime* Animator::runtime() const
{
    if (!runtime_ && controller_) {
        if (!restValues_) restValues_ = std::make_shared<RestValues>();
        runtime_ = std::make_shared<AnimatorRuntime>(controller_->graph());
        runtime_->bind(findSkeleton(), *restValues_);
    }
    return runtime_.get();
}

Skeleton Animator::findSkeleton() const
{
    Skeleton skeleton(transform(), avatar_);
    if (const Ref<Transform> found = skeleton.find(rootNodeName)) {
        rootNode_ = found;
    } else if (rootNode_) {
        skeleton.addTree(rootNode_);
    }
    return skeleton;
}

void Animator::advance(float deltaTime)
{
    if (!runtime() || !Math::isFinite(deltaTime)) return;

    // One of the pass's own callbacks may ask for the pose, but cannot start another pass.
    if (inPass_) {
        runtime_->writePose();
        return;
    }

    inPass_ = true;
    guarded(*this, [&] { runPass(std::max(deltaTime, 0.0f)); });
    inPass_ = false;
}

void Animator::runPass(float deltaTime)
{
    // Held, and checked after each callback: gameplay may rebind, disable or destroy the animator in any of them.
    const std::shared_ptr<AnimatorRuntime> running = runtime_;
    const bool wasEnabled = enabled();
    const auto goesOn = [&] { return isAlive() && runtime_ == running && enabled() == wasEnabled; };

    // What the inverse kinematics reads first, the rig's bones and the goals, lies apart from what the pose reads:
    // asked for now, it comes while the pose is mixed and written.
    if (rig_) rig_->prefetchBones();
    prefetchObject(ikRequests_.get());

    running->advanceStates(deltaTime * speed_);
    recordRootMotion(*running, deltaTime);
    running->writePose();
    deliverNotifications(*running);
    if (goesOn()) deliverRootMotion();
    if (goesOn()) runInverseKinematics();
}

void Animator::deliverNotifications(const AnimatorRuntime& running)
{
    for (const Notification& notification : running.notifications) {
        if (!isAlive()) return;

        if (notification.kind == Notification::Kind::event) {
            guarded(*this, [&] { notification.event->send(*object()); });
            continue;
        }
        const auto callback = notification.kind == Notification::Kind::enter ? &StateBehaviour::onStateEnter
                                                                             : &StateBehaviour::onStateExit;
        for (const std::shared_ptr<StateBehaviour>& behaviour : notification.state->behaviours) {
            guarded(*this, [&] { (*behaviour.*callback)(this, notification.info, notification.layer); });
        }
    }
}

}
