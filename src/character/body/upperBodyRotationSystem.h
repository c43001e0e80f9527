#pragma once
#include "platform/gameplay.h"
#include "weapons/firearms/presentation/weaponRotationPointInfo.h"

namespace Torvane {

class playerController;

/// Bends the spine and chest, half each and on top of the animation, so that the upper body points at an aim target
/// while the legs go their own way. It also pitches the objects that carry held weapons. Angles are degrees.
class upperBodyRotationSystem : public Component {
public:
    // ---- Bending ----

    Ref<Transform> spineTransform;  ///< Its parent gives the frame that the angles are measured in.
    Ref<Transform> chestTransform;
    Ref<Transform> objectToFollow;
    Ref<playerController> playerControllerManager;
    Vec3 headLookVector{0, 0, 1};  ///< These two are the body's axes, in the character's frame.
    Vec3 headUpVector{0, 1, 0};
    float horizontalThresholdAngleDifference = 5;  ///< A target this near the middle bends nothing.
    float verticalThresholdAngleDifference = 5;  ///< Degrees; the same for the vertical bend.
    float horizontalBendingMultiplier = 1;  ///< The share of the rest that is bent; negative bends away.
    float verticalBendingMultiplier = 1;
    float horizontalMaxAngleDifference = 90;  ///< Whatever lies beyond this is bent in full.
    float verticalMaxAngleDifference = 90;
    float maxBendingAngle = 90;  ///< Fades to 0 and back as bending is switched.
    float rotationSpeed = 5;  ///< That fade lasts one over this, in seconds.
    float horizontalResponsiveness = 10;  ///< A second, the share of the way that the sideways bend follows its target.
    float verticalResponsiveness = 10;  ///< The same for the vertical bend.
    float upperBodyRotationSpeed = 5;  ///< Smooths the result once more; 0 does not.
    bool chestRotationEnabled = true;
    bool spineRotationEnabled = true;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;

    bool IKUpperBodyActive = false;
    bool isPlayerDead = false;
    bool usingTemporalObjectToFollow = false;
    Ref<Transform> temporalObjectToFollow;
    Vec3 referenceLookDir;  ///< The rest directions, in the frame of the spine's parent.
    Vec3 referenceUpDir;
    Vec3 dirUp;
    float currentTime = 0;  ///< The smoothed frame time of the last step that bent the body.
    Quat parentRot;  ///< The spine's parent's rotation, and its inverse.
    Quat parentRotInv;
    float hAngle = 0;  ///< The bends that the target asks for, before smoothing.
    float vAngle = 0;
    float hAngleThr = 0;  ///< Past the threshold, signed.
    float vAngleThr = 0;
    float hAngleABS = 0;  ///< The target's offsets, unsigned.
    float vAngleABS = 0;
    float hAngleSign = 1;
    float vAngleSign = 1;
    float angleH = 0;  ///< The smoothed bends.
    float angleV = 0;
    Vec3 lookDirWorld;  ///< From the chest to the target.
    Vec3 lookDirGoal;  ///< The same in the spine parent's frame, and then the bent direction that it gives.
    Vec3 rightOfTarget;  ///< The axis of the vertical offset.
    Vec3 lookDirGoalinHPlane;  ///< The target's direction, levelled.
    Vec3 referenceRightDir;
    Vec3 upDirGoal;
    Vec3 lookDir;  ///< The bent direction, square to `dirUp`.
    Quat lookRot;  ///< The whole bend, before smoothing.
    Quat finalLookRotation;
    Quat dividedRotation;  ///< Half the bend: what each of the two bones is given.
    Quat chestRotation;
    Quat spineRotation;
    float originalAngleDifference = 0;  ///< The designer's `maxBendingAngle`.
    float originalHorizontalBendingMultiplier = 0;
    float originalVerticalBendingMultiplier = 0;
    float originalHorizontalMaxAngleDifference = 0;
    float originalVerticalMaxAngleDifference = 0;

    void enableOrDisableIKUpperBody(bool value);
    bool isIKUpperBodyActive() const { return IKUpperBodyActive; }
    /// Aims at this instead; none goes back to `objectToFollow`.
    void setTemporalObjectToFollow(Ref<Transform> target);
    void setHorizontalBendingMultiplierValue(float value) { horizontalBendingMultiplier = value; }
    void setVerticalBendingMultiplierValue(float value) { verticalBendingMultiplier = value; }
    void setHorizontalMaxAngleDifference(float value) { horizontalMaxAngleDifference = value; }
    void setVerticalMaxAngleDifference(float value) { verticalMaxAngleDifference = value; }
    void setOriginalHorizontalBendingMultiplier() { horizontalBendingMultiplier = originalHorizontalBendingMultiplier; }
    void setOriginalVerticalBendingMultiplier() { verticalBendingMultiplier = originalVerticalBendingMultiplier; }
    void setOriginalHorizontalMaxAngleDifference()
    {
        horizontalMaxAngleDifference = originalHorizontalMaxAngleDifference;
    }
    void setOriginalVerticalMaxAngleDifference() { verticalMaxAngleDifference = originalVerticalMaxAngleDifference; }

    /// The signed angle between two directions, seen along the axis.
    static float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

    // ---- The chest's extra twist: a weapon's stance, and its recoil ----

    bool extraHorizontalRotationEnabled = true;
    Vec3 chestUpVector{0, 0, 1};  ///< The chest's own axis that it twists about.
    bool shakeUpperBodyEnabled = true;

    float currentExtraRotation = 0;
    float auxCurrentExtraRotation = 0;  ///< What it returns to after a recoil.
    Vec3 extraRotation;  ///< The last twist added to the chest's local angles.

    void setCurrentBodyRotation(float bodyRotation);
    /// Twists out by the angle and back, each in one over the speed seconds.
    void checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue);
    void stopShakeUpperBodyRotation() { stopRoutine(shakeRoutine); }
    void setExtraHorizontalRotationEnabledState(bool state) { extraHorizontalRotationEnabled = state; }
    void setNewChestUpVectorValue(Vec3 value) { chestUpVector = value; }
    void updateComponent() {}  // Marks the scene as changed for the editor only.

    // ---- Weapon rotation points ----

    Ref<Transform> weaponRotationPointToFollow;  ///< The points follow its local pitch...
    bool followFullRotationPointDirection = false;  ///< ...or its whole orientation, as set below.
    Vec3 followFullRotationPointMultipliers{1, 1, 1};  ///< Divisors, used with the limits.
    bool useFollowFullRotationClamp = false;
    Vec2 followFullRotationClampX;  ///< x limits the negative side, and y the positive.
    Vec2 followFullRotationClampY;
    Vec2 followFullRotationClampZ;
    bool useSmoothRotationPointValue = true;
    float smoothRotationPointValue = 0.1f;  ///< The share of the way covered in each physics step.

    bool weaponRotationPointToFollowLocated = false;
    bool usingWeaponRotationPoint = false;  ///< Clears itself once the points are back at rest.
    bool usingDualWeapon = false;
    Ref<Transform> currentWeaponRotationPoint;
    Shared<weaponRotationPointInfo> rotationPointInfo;
    int currentRotationDirection = 1;
    Ref<Transform> currentRightWeaponRotationPoint;
    Shared<weaponRotationPointInfo> rightRotationPointInfo;
    int currentRightRotationDirection = 1;
    Ref<Transform> currentLeftWeaponRotationPoint;
    Shared<weaponRotationPointInfo> leftRotationPointInfo;
    int currentLeftRotationDirection = 1;
    float currentRotation = 0;  ///< The reference's local pitch, 0..360, when the points last followed it.
    float rotationXValue = 0;  ///< The last pitch aimed for.
    float currentDeltatime = 0;  ///< The smoothed frame time of the last step that moved the points.

    // The direction is 1 or -1.
    void setCurrentWeaponRotationPoint(Ref<Transform> point, Shared<weaponRotationPointInfo> info, int direction);
    void setCurrentRightWeaponRotationPoint(Ref<Transform> point, Shared<weaponRotationPointInfo> info, int direction);
    void setCurrentLeftWeaponRotationPoint(Ref<Transform> point, Shared<weaponRotationPointInfo> info, int direction);
    void setUsingWeaponRotationPointState(bool state) { usingWeaponRotationPoint = state; }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    void setFollowFullRotationPointDirectionState(bool state) { followFullRotationPointDirection = state; }
    void setUseFollowFullRotationClampState(bool state) { useFollowFullRotationClamp = state; }
    void setNewFollowFullRotationClampX(Vec2 limits) { followFullRotationClampX = limits; }
    void setNewFollowFullRotationClampY(Vec2 limits) { followFullRotationClampY = limits; }
    void setNewFollowFullRotationClampZ(Vec2 limits) { followFullRotationClampZ = limits; }

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;

private:
    float bendFor(float angle, float threshold, float multiplier, float maxDifference, float& angleThr, float& angleABS,
                  float& angleSign) const;
    void updateBendAngles();
    void updateBoneRotations();
    Routine setExtraRotation(bool state);
    Routine shakeUpperBodyRotation(float extraAngleValue, float speedValue);

    void updateWeaponRotationPoints();
    void aimPoint(Ref<Transform> point, const Shared<weaponRotationPointInfo>& info, int direction);
    Quat fullRotationFor(const Transform& point) const;

    RoutineHandle fadeRoutine;
    RoutineHandle shakeRoutine;
};

}
