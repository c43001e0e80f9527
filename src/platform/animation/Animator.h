#pragma once
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/HumanBone.h"
#include "platform/core.h"

namespace Torvane {

class AnimatorController;
class Avatar;

namespace Animation {
class AnimatorRuntime;
class HumanRig;
struct IKRequests;
class LayerPlayer;
class RestValues;
class Skeleton;
struct StateRequest;
}

/// A request to bring a part of the character onto a pose while a state plays.
struct TargetMatch {
    Vec3 position;
    Quat rotation;
    AvatarTarget part = AvatarTarget::root;
    Vec3 positionWeight = Vec3::one;  ///< Along the character's own axes.
    float rotationWeight = 0;
    float startTime = 0;  ///< Normalized time of the state at which the correction begins.
    float endTime = 1;  ///< Normalized time at which the part is on the target.
    int layer = 0;  ///< Whose current state the times refer to.
};

/// Poses the objects below it by running a controller.
///
/// Its pass comes after the frame's updates and before the late updates. States advance, bones are posed, state
/// behaviours and clip events are called, and then the components on the same object get `onRootMotion` and, on a
/// humanoid, `onInverseKinematics`. Disabling it freezes it and leaves the bones alone; deactivating its object also
/// sends it back to its default states and parameter values.
class Animator : public Component {
public:
    /// The id of a parameter or state name. Wherever an `AnimatorId` is taken, either will do.
    static constexpr int stringToHash(std::string_view name) { return AnimatorId::hashOf(name); }

    // Set-up

    Ref<AnimatorController> controller() const { return controller_; }
    /// Another controller starts from its defaults.
    void setController(Ref<AnimatorController> controller);
    /// Missing unless one was set: without one, bones are found by their own names.
    Ref<Avatar> avatar() const { return avatar_; }
    void setAvatar(Ref<Avatar> avatar);
    /// Looks for the bones again, and goes back to the default states, parameter values and layer weights.
    void rebind();

    // Time

    float speed() const { return speed_; }
    /// 0 freezes the states; the pass and its callbacks still run.
    void setSpeed(float speed);
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void setUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }
    /// Runs a whole pass now, even while disabled. `advance(0)` poses the bones.
    void advance(float deltaTime);

    // Parameters. One that the controller lacks reads as 0 and ignores writes, so that bodies can share gameplay.

    bool hasParameter(AnimatorId parameter) const;
    float getFloat(AnimatorId parameter) const;
    void setFloat(AnimatorId parameter, float value);
    /// Takes one step of `deltaTime` towards `value`; about two thirds of the way are covered in `dampTime`.
    void setFloat(AnimatorId parameter, float value, float dampTime, float deltaTime);
    int getInteger(AnimatorId parameter) const;
    void setInteger(AnimatorId parameter, int value);
    bool getBool(AnimatorId parameter) const;
    void setBool(AnimatorId parameter, bool value);
    /// It stays set until a transition uses it.
    void setTrigger(const std::string& parameter);
    void setTrigger(int parameter);
    void resetTrigger(AnimatorId parameter);

    // Layers. An index out of range is ignored.

    int layerCount() const;
    /// -1 for an unknown name.
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    /// The first layer always has weight 1.
    void setLayerWeight(int layer, float weight);

    // States, named "State" or "Layer.State". Layer -1 is the first that has the state. An order takes effect in the
    // next pass; an unknown state is warned about.

    bool hasState(AnimatorId state, int layer = -1) const;
    /// Goes to a state at once. Without a start time, a state that is already playing just goes on.
    void play(AnimatorId state, int layer = -1, std::optional<float> normalizedTime = {});
    /// `play` with a fade that lasts a fraction of the state being left.
    void crossFade(AnimatorId state, float normalizedDuration, int layer = -1,
                   std::optional<float> normalizedTime = {});
    /// Fades to a state over `seconds`, starting it afresh even when it is playing.
    void crossFadeInFixedTime(AnimatorId state, float seconds, int layer = -1, float startSeconds = 0);
    /// `play`, for event lists and calls by name.
    void playState(const std::string& state) { play(state); }

    bool isInTransition(int layer) const;
    /// During a transition, the state being left.
    AnimatorStateInfo currentStateInfo(int layer) const;
    /// The state being entered; all zeros outside a transition.
    AnimatorStateInfo nextStateInfo(int layer) const;

    // Root motion, of the latest pass and in world space. It is worked out whether or not it is applied.

    bool applyRootMotion() const { return applyRootMotion_; }
    /// The animator moves its own transform, unless a component beside it overrides `onRootMotion` to do that.
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    Vec3 deltaPosition() const { return deltaPosition_; }
    /// `rootRotation` is the transform's rotation times this.
    Quat deltaRotation() const { return deltaRotation_; }
    /// Where the pass's motion leads.
    Vec3 rootPosition() const { return rootPosition_; }
    Quat rootRotation() const { return rootRotation_; }
    Vec3 velocity() const { return velocity_; }
    /// Moves the transform by the pass's motion; for an `onRootMotion` that wants the usual behaviour.
    void applyBuiltinRootMotion();

    // Target matching

    /// Adds to the root motion so that the part arrives at the end time. Ignored during a transition and while
    /// another match is under way. It ends early when its state does.
    void matchTarget(const TargetMatch& match);
    bool isMatchingTarget() const;
    void interruptMatchTarget();

    // Humanoids

    bool isHuman() const;
    /// Missing when the skeleton has no such bone. Works without a controller, while inactive, and on templates.
    Ref<Transform> boneTransform(HumanBone bone) const;

    // Inverse kinematics, in world space. Call these from `onInverseKinematics`: everything is forgotten after each
    // pass.

    /// What was set in this pass, or else where the animation has the hand or foot.
    Vec3 ikPosition(LimbGoal goal) const;
    Quat ikRotation(LimbGoal goal) const;
    float ikPositionWeight(LimbGoal goal) const;
    float ikRotationWeight(LimbGoal goal) const;
    void setIKPosition(LimbGoal goal, Vec3 position);
    void setIKRotation(LimbGoal goal, Quat rotation);
    void setIKPositionWeight(LimbGoal goal, float weight);
    void setIKRotationWeight(LimbGoal goal, float weight);
    void setIKHintPosition(LimbHint hint, Vec3 position);
    void setIKHintPositionWeight(LimbHint hint, float weight);
    void setLookAtPosition(Vec3 position);
    /// `weight` scales the next three. `clampWeight` limits the turn: 0 not at all, 0.5 to 90 degrees, 1 to none.
    void setLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;

    /// Made on first use; null without a controller.
    Animation::AnimatorRuntime* runtime() const;
    Animation::Skeleton findSkeleton() const;
    const Animation::HumanRig& rig() const;
    /// Null without a controller, or for an index out of range.
    Animation::LayerPlayer* layerAt(int layer) const;
    int parameterIndex(AnimatorId parameter) const;
    double parameterValue(AnimatorId parameter) const;
    void setParameter(AnimatorId parameter, double value);
    Animation::IKRequests& ikRequests() const;
    void requestState(AnimatorId state, int layer, Animation::StateRequest request);
    void runPass(float deltaTime);
    void recordRootMotion(Animation::AnimatorRuntime& running, float deltaTime);
    void deliverNotifications(const Animation::AnimatorRuntime& running);
    void deliverRootMotion();
    void runInverseKinematics();

    STORED Ref<AnimatorController> controller_;
    STORED Ref<Avatar> avatar_;
    STORED float speed_ = 1;
    STORED bool useUnscaledTime_ = false;
    STORED bool applyRootMotion_ = false;

    Vec3 deltaPosition_;
    Quat deltaRotation_;
    Vec3 rootPosition_;
    Quat rootRotation_;
    Vec3 velocity_;
    bool inPass_ = false;

    mutable Ref<Transform> rootNode_;  ///< As last found, so that a body taken off as a ragdoll is not lost.
    mutable std::shared_ptr<Animation::AnimatorRuntime> runtime_;
    mutable std::shared_ptr<Animation::HumanRig> rig_;
    /// What `rig_` was found from, for as long as it is not playing.
    mutable Ref<Avatar> rigAvatar_;
    mutable uint64_t rigShapeVersion_ = 0;
    mutable std::shared_ptr<Animation::IKRequests> ikRequests_;
    mutable std::shared_ptr<Animation::RestValues> restValues_;
    /// Those of its object's components that the pass calls each frame, so that the pass does not look through all of
    /// them to find the same few.
    CallbackReceivers rootMotionReceivers_;
    CallbackReceivers inverseKinematicsReceivers_;
};

}
