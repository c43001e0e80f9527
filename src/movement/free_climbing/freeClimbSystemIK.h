#pragma once
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

class freeClimbSystem;

/// Puts a free climber's hands and feet on the wall while he holds still, through the animator's inverse kinematics.
/// While he moves, every limb fades back to the clip. The character's `IKSystem` runs it as its temporary component.
class freeClimbSystemIK : public OnAnimatorIKComponent {
public:
    /// One limb.
    struct bodyPartIKInfo {
        std::string Name;
        LimbGoal IKGoal = LimbGoal::leftFoot;
        HumanBone mainBone = HumanBone::hips;  ///< Its transform starts the ray when `IKGoalTransform` is missing.
        Ref<Transform> IKGoalTransform;  ///< Where the limb's ray starts.
        float IKWeight = 0;  ///< 0 to 1.
        float targetWeight = 0;
        Vec3 newBodyPartPosition;  ///< On the wall.
        float bodyPartOffset = 0.1f;  ///< Metres kept between the limb and the wall.
    };

    // Settings
    bool climbSystemIKActive = false;  ///< As last passed to `setActiveState`.
    LayerMask layerMask;  ///< What the limbs' rays hit.
    float IKWeightEnabledSpeed = 10;  ///< Per second: how fast a limb's weight rises to 1.
    float IKWeightDisabledSpeed = 2;  ///< How fast it falls to 0.
    float raycastDistance = 1.3f;  ///< Metres, from one metre behind the limb.
    List<Shared<bodyPartIKInfo>> bodyPartIKInfoList;
    Ref<freeClimbSystem> mainFreeClimbSystem;
    Ref<Animator> mainAnimator;
    Ref<Transform> playerTransform;

    // State
    RaycastHit hit;
    Vec3 currentTransformForward;
    float minIKValue = 0.001f;  ///< Weights below this are not sent.
    float currentAdjustmentSpeed = 0;
    Shared<bodyPartIKInfo> currentBodyPartIKInfo;
    int bodyPartIKInfoListCount = 0;  ///< Taken when the placement is switched on.

    void updateOnAnimatorIKState() override;
    void setActiveState(bool state) override;
};

}
