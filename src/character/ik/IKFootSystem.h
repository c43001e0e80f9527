#pragma once
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

class playerController;

/// Plants a character's feet on uneven ground: it lowers the hips until the lower foot reaches, and lifts and tilts a
/// foot that would sink in. Heights are measured from the character's root, along its up axis.
class IKFootSystem : public OnAnimatorIKComponent {
public:
    static constexpr float noSurface = Math::maxFloat;

    struct legInfo {
        std::string Name;
        LimbGoal IKGoal = LimbGoal::leftFoot;
        Ref<Transform> lowerLeg;
        Ref<Transform> foot;
        Ref<Transform> toes;

        // State
        float IKWeight = 0;
        float offset = 0;  ///< The ankle's height at the start.
        float maxLegLength = 0;  ///< The knee's height at the start.
        float raycastDistance = 0;  ///< How far above the foot or toes the accepted ray began.
        float surfaceDistance = 0;  ///< How far it went, or `noSurface`.
        Vec3 surfacePoint;
        Vec3 surfaceNormal;
    };

    // Settings
    bool IKFootSystemEnabled = true;
    LayerMask layerMask;
    float IKWeightEnabledSpeed = 10;
    /// A physics second, the share of the way that a foot's weight fades while it is clear of the ground.
    float IKWeightDisabledSpeed = 2;
    float extraFootOffset = 0.005f;  ///< The gap between sole and ground.
    float hipsMovementSpeed = 1.2f;  ///< A physics second, the share of the way that the hips go to their new height.
    float hipsPositionUpClampAmount = 0.2f;  ///< The most that the hips are lowered by, standing.
    float hipsPositionDownClampAmount = -0.2f;
    float hipsPositionUpMovingClampAmount = 0.2f;  ///< The most that the hips are lowered by while moving, metres.
    float hipsPositionDownMovingClampAmount = -0.2f;
    List<Shared<legInfo>> legInfoList;  ///< The first two are used.
    Ref<playerController> playerControllerManager;
    Ref<Animator> mainAnimator;
    Ref<Transform> playerTransform;
    Ref<Transform> hips;

    // State
    bool canUseIkFoot = false;
    bool IKFootPaused = false;
    bool removeIKValue = false;  ///< The foot of the leg in hand is handed back to the animation.
    bool usingIKFootPreviously = false;
    bool initialPositionAssigned = false;  ///< The hips have been held once: from now on, changes are smoothed.
    bool playerOnGround = false;
    bool playerIsMoving = false;
    float newHipsOffset = 0;  ///< Metres that the lowest foot asks the hips down, within the bounds.
    float currentHipsOffset = 0;  ///< Metres by which the hips are lowered.
    float newOffset = 0;  ///< The share of the last leg that found ground.
    float newRaycastDistance = 0;  ///< Length of the last ray.
    float currentRaycastDistance = 0;  ///< Height of the last ray's start above its bone.
    float targetWeight = 0;  ///< Of the leg in hand.
    float minIKValue = 0.001f;  ///< Below this weight a foot is left to the animation.
    Vec3 hipsPosition;  ///< Worked out in the animation pass, and applied in the late update.
    Vec3 newRaycastPosition;  ///< Start of the last ray.
    Vec3 newFootPosition;  ///< Goal of the leg in hand.
    Vec3 localFootPosition;  ///< The same, in the root's space, while it is set onto the ground.
    Vec3 currentTransfrormUp;  ///< The root's up, read once a pass.
    Vec3 currentGravityNormal;
    Vec3 rightFootHitPoint;
    Vec3 leftFootHitPoint;
    Quat newFootRotation;
    LimbGoal currentIKGoal = LimbGoal::leftFoot;  ///< Of the leg in hand.

    void updateOnAnimatorIKState() override;

    /// The target's position at the knee's height, and in `newDistance` how far up that is.
    Vec3 getNewRaycastPosition(Vec3 targetTransformPosition, Vec3 lowerLegPosition, float& newDistance) const;

    /// While paused, hips and feet fade back to the animation.
    void setIKFootPausedState(bool state) { IKFootPaused = state; }
    void setIKFootSystemEnabledState(bool state) { IKFootSystemEnabled = state; }
    void setIKFootSystemEnabledStateFromEditor(bool state) { IKFootSystemEnabled = state; }
    void setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                     Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                     Ref<Transform> leftToes);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    float localHeight(Vec3 position) const;
    bool feetCanBePlaced() const;
    /// Casts from above the bone at `localBone`, raised to `kneeHeight`; in `startHeight`, how far up that is.
    bool castDown(const legInfo& leg, Vec3 localBone, float kneeHeight, RaycastHit& hit);
    Vec3 raycastPosition(Vec3 localTarget, float kneeHeight, float& newDistance) const;

    /// Returns how far the hips must come down for this foot to reach.
    float probeGround(legInfo& leg);
    void lowerHips();
    void placeFoot(legInfo& leg);
    /// Of the ground under both feet, as this pass found it: needs `feetHeightDifference` worked out for the pass.
    bool standsLevel(const legInfo& leg) const;

    float feetHeightDifference = 0;  ///< Local height of the left foot's ground less the right's, each as a distance.
};

}
