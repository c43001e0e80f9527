#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/firearms/presentation/dualWeaponInfo.h"
#include "weapons/firearms/presentation/weaponRotationPointInfo.h"

namespace Torvane {

/// How a firearm is held in one view: its poses, its way between the body and the hands, the hands' grips, its melee
/// blow and its full-body-awareness offsets. The pose targets are transforms under the weapon's parent.
struct IKWeaponInfo {
    Ref<SceneObject> weapon;  ///< Set at start-up.

    // Poses
    Ref<Transform> aimPosition;
    Ref<Transform> walkPosition;
    Ref<Transform> keepPosition;
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkRecoilPosition;

    // Surfaces in front of the muzzle
    bool checkSurfaceCollision = false;
    float collisionRayDistance = 0.54f;  ///< Metres.
    float collisionMovementSpeed = 10;
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition;  ///< The ray goes along its forward axis.
    bool hideCursorOnCollision = false;
    Ref<Transform> lowerWeaponPosition;  ///< First person, while weapons are carried lowered.

    // Running and jumping
    bool useSwayInfo = true;
    bool useRunPosition = false;
    float runMovementSpeed = 10;
    Ref<Transform> runPosition;
    bool hideCursorOnRun = false;
    bool useRunSwayInfo = false;
    bool useJumpPositions = false;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    float jumpStartMovementSpeed = 3;
    float jumpEndtMovementSpeed = 3;
    float resetJumpMovementSped = 3;
    float delayAtJumpEnd = 0.4f;  ///< Seconds held at the jump-end pose.

    // Reloading
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1;
    float reloadLookDirectionSpeed = 11;

    bool useNewFovOnRun = false;
    float changeFovSpeed = 0;
    float newFovOnRun = 0;

    // Melee blow
    bool useMeleeAttack = false;
    bool useCustomMeleeAttackLayer = false;
    LayerMask customMeleeAttackLayer;
    bool useCapsuleRaycast = false;
    Ref<Transform> meleeAttackPosition;  ///< First person.
    float meleeAttackStartMovementSpeed = 0;
    float meleeAttackEndMovementSpeed = 0;
    float meleeAttackEndDelay = 0;  ///< Seconds between the hit and the return.
    Ref<Transform> meleeAttackRaycastPosition;  ///< Third person.
    float meleeAttackRaycastDistance = 0;  ///< The ray's length; the capsule's radius.
    float meleeAttackCapsuleDistance = 1.5f;
    float meleeAttackRaycastRadius = 0;  ///< Of the sphere gathered around the hit.
    float meleeAttackDamageAmount = 0;
    bool meleeAttackIgnoreShield = false;
    bool useMeleeAttackShakeInfo = false;
    bool applyMeleeAtackForce = false;
    float meleeAttackForceAmount = 0;  ///< Per kilogram.
    ForceMode meleeAttackForceMode = ForceMode::force;
    bool meleeAttackApplyForceToVehicles = false;
    float meleAttackForceToVehicles = 0;  ///< Per kilogram, times 0.25.
    bool useMeleeAttackSound = false;
    Ref<AudioClip> meleeAttackSurfaceSound;
    Shared<AudioElement> meleeAttackSurfaceAudioElement = makeShared<AudioElement>();
    Ref<AudioClip> meleeAttackAirSound;
    Shared<AudioElement> meleeAttackAirAudioElement = makeShared<AudioElement>();
    bool useMeleeAttackParticles = false;
    Ref<SceneObject> meleeAttackParticles;  ///< A template.
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool useActionSystemForMeleeAttack = false;
    std::string meleeAttackActionName;
    bool ignoreDamageValueOnLayer = false;
    LayerMask layerToIgnoreDamage;
    bool checkObjectsToUseRemoteEventsOnDamage = false;
    LayerMask layerToUseRemoteEventsOnDamage;
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventToEnableParryInteraction = false;
    List<std::string> remoteEventToEnableParryInteractionNameList;
    bool showMeleeAttackGizmo = false;

    // Attachments
    bool hasAttachments = false;
    Ref<Transform> editAttachmentPosition;
    Ref<Transform> attachmentCameraPosition;
    Ref<SceneObject> leftHandMesh;
    Ref<SceneObject> extraLeftHandMesh;
    Ref<Transform> leftHandEditPosition;
    Ref<Transform> leftHandParent;
    Ref<Transform> extraLeftHandMeshParent;
    float editAttachmentMovementSpeed = 2;
    float editAttachmentHandSpeed = 6;
    bool usingSecondPositionForHand = false;
    Ref<Transform> secondPositionForHand;
    bool useSightPosition = false;
    Ref<Transform> sightPosition;
    Ref<Transform> sightRecoilPosition;

    // The character's movement
    bool canRunWhileCarrying = true;
    bool canRunWhileAiming = true;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;

    // Held by the drawing hand alone while not aimed
    bool deactivateIKIfNotAiming = false;
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;

    float drawWeaponMovementSpeed = 2;  ///< Metres a second along draw paths.
    float aimMovementSpeed = 0;  ///< Rate of the aim move: 1 over its seconds.

    // Recoil
    bool weaponHasRecoil = true;
    float recoilSpeed = 5;
    float endRecoilSpeed = 4;
    bool useExtraRandomRecoil = false;
    bool useExtraRandomRecoilPosition = true;
    Vec3 extraRandomRecoilPosition;
    bool useExtraRandomRecoilRotation = true;
    Vec3 extraRandomRecoilRotation;  ///< Degrees.

    // Drawing and keeping
    bool useQuickDrawKeepWeapon = false;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath;  ///< From the keep pose to the hands.
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< The left hand and the right hand.
    bool handsInPosition = false;

    // Pitching with the upper body
    bool useWeaponRotationPoint = false;
    Ref<Transform> weaponRotationPoint;
    Ref<Transform> weaponRotationPointHolder;
    Ref<Transform> weaponRotationPointHeadLookTarget;
    weaponRotationPointInfo rotationPointInfo;
    Ref<Transform> weaponPivotPoint;

    bool useCrouchPosition = false;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;
    float crouchMovementSpeed = 5;

    // Authoring
    bool useHandle = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool usePositionHandle = true;

    // Two weapons at once
    bool dualWeaponActive = false;
    bool usedOnRightHand = false;
    bool canBeUsedAsDualWeapon = false;
    Shared<dualWeaponInfo> rightHandDualWeaopnInfo = makeShared<dualWeaponInfo>();
    Shared<dualWeaponInfo> leftHandDualWeaponInfo = makeShared<dualWeaponInfo>();
    float changeOneOrTwoHandWieldSpeed = 5;
    bool usingWeaponAsOneHandWield = false;
    bool showSingleWeaponSettings = false;
    bool showDualWeaponSettings = false;

    // The character's animator
    bool useCustomThirdPersonAimActive = false;
    std::string customDefaultThirdPersonAimRightStateName;
    std::string customDefaultThirdPersonAimLeftStateName;
    bool useCustomThirdPersonAimCrouchActive = false;
    std::string customDefaultThirdPersonAimRightCrouchStateName;
    std::string customDefaultThirdPersonAimLeftCrouchStateName;
    bool useNewIdleID = false;
    int newIdleID = 0;
    bool useDrawKeepWeaponAnimation = false;
    std::string drawWeaponActionName;
    std::string keepWeaponActionName;
    float delayToPlaceWeaponOnHandOnDrawAnimation = 1;  ///< Seconds into the action.
    float delayToPlaceWeaponOnKeepAnimation = 1;

    // Full-body awareness: positions in the weapon parent's space, rotations in degrees
    Vec3 FBAWalkPositionOffset;
    Vec3 FBAWalkRotationOffset;
    Vec3 FBAWalkRecoilPositionOffset;
    Vec3 FBAWalkRecoilRotationOffset;
    Vec3 FBAAimPositionOffset;
    Vec3 FBAAimRotationOffset;
    Vec3 FBAAimRecoilPositionOffset;
    Vec3 FBAAimRecoilRotationOffset;
    Vec3 FBACrouchPositionOffset;
    Vec3 FBACrouchRotationOffset;
    Vec3 FBACrouchRecoilPositionOffset;
    Vec3 FBACrouchRecoilRotationOffset;
    Vec3 FBAJumpStartPositionOffset;
    Vec3 FBAJumpStartRotationOffset;
    Vec3 FBAJumpEndPositionOffset;
    Vec3 FBAJumpEndRotationOffset;
    float FBAMoveWalkPositionSpeed = 20;
    bool overrideFBAValuesForOffset = false;  ///< The offsets replace the pose instead of adding to it.

    /// The melee sounds' clips go into their audio elements.
    void InitializeAudioElements()
    {
        if (meleeAttackSurfaceSound) meleeAttackSurfaceAudioElement->clip = meleeAttackSurfaceSound;
        if (meleeAttackAirSound) meleeAttackAirAudioElement->clip = meleeAttackAirSound;
    }

    dualWeaponInfo& dualInfo(bool rightHand) const
    {
        return rightHand ? *rightHandDualWeaopnInfo : *leftHandDualWeaponInfo;
    }
};

}
