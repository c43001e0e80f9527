#pragma once
#include "weapons/firearms/firing/weaponObjectInfo.h"
#include "weapons/firearms/presentation/IKWeaponInfo.h"
#include "weapons/firearms/presentation/weaponSwayInfo.h"

namespace Torvane {

class BezierSpline;
class playerWeaponSystem;
class playerWeaponsManager;
class weaponAnimatorSystem;
class weaponAttachmentSystem;

/// How one firearm is held, moved and shown. It sits on the weapon's object, beside the firing component on a child:
/// it keeps the weapon on the body or in the hands, glides it between its poses (drawn, aimed, run with, crouched with,
/// jumped with, against a wall, swung as a club, edited), tells the character's inverse kinematics where the hands and
/// elbows go, sways and recoils the weapon, and describes it to the inventory and the vendor.
///
/// The poses are transforms of `thirdPersonWeaponInfo` and `firstPersonWeaponInfo`; a weapon that is one of a pair
/// takes them from the hand record of its side instead. At most one pose move runs at a time, and each new one stops
/// the last.
class IKWeaponSystem : public weaponObjectInfo {
public:
    /// The camera's kick on a shot or a blow.
    struct weaponShotShakeInfo {
        float shotForce = 0;
        float shakeSmooth = 0;
        float shakeDuration = 0;  ///< Seconds.
        Vec3 shakePosition;
        Vec3 shakeRotation;  ///< Degrees.
    };

    Ref<SceneObject> weaponGameObject;  ///< The weapon's physical object, when it has one.

    // ---- Views, and with them what every physics step reads of a weapon in hand: a crowd's guards read it anew ----

    Shared<IKWeaponInfo> thirdPersonWeaponInfo = makeShared<IKWeaponInfo>();
    Shared<IKWeaponInfo> firstPersonWeaponInfo = makeShared<IKWeaponInfo>();
    Ref<playerWeaponSystem> weaponSystemManager;
    Ref<playerWeaponsManager> weaponsManager;
    bool currentWeapon = false;  ///< The selected weapon.
    bool aiming = false;
    bool carrying = false;  ///< Asked for: drawn.
    bool moving = false;  ///< A draw, keep or aim move runs.
    bool surfaceDetected = false;
    bool weaponInRunPosition = false;
    bool playerRunning = false;
    bool meleeAtacking = false;
    bool jumpingOnProcess = false;
    bool aimingWeaponInProcess = false;
    bool actionActive = false;  ///< An action's animation has the arms.
    bool disablingDualWeapon = false;  ///< The pair is being taken apart.
    bool fullBodyAwarenessActive = false;
    bool IKPausedOnHandsActive = false;
    bool startInitialized = false;
    bool weaponUpdateActive = false;
    float lastTimeWeaponActive = 0;  ///< When it stopped being the selected one.
    float timeToCheckSurfaceCollision = 0.4f;  ///< Seconds after a shot.
    float timeToCheckRunPosition = 0.4f;
    bool useRunPositionThirdPerson = false;
    bool useRunPositionFirstPerson = false;
    bool useNewFovOnRunFirstPerson = false;

    // ---- Sway (sway.cpp) ----

    Shared<weaponSwayInfo> firstPersonSwayInfo = makeShared<weaponSwayInfo>();
    Shared<weaponSwayInfo> runFirstPersonSwayInfo = makeShared<weaponSwayInfo>();
    Shared<weaponSwayInfo> thirdPersonSwayInfo = makeShared<weaponSwayInfo>();
    Shared<weaponSwayInfo> runThirdPersonSwayInfo = makeShared<weaponSwayInfo>();
    Shared<weaponSwayInfo> currentSwayInfo;  ///< One of the four.
    bool currentlyUsingSway = false;

    // ---- Shot and melee shakes (recoil.cpp) ----

    bool useShotShakeInFirstPerson = false;
    bool useShotShakeInThirdPerson = false;
    bool sameValueBothViews = false;
    Shared<weaponShotShakeInfo> thirdPersonshotShakeInfo = makeShared<weaponShotShakeInfo>();
    Shared<weaponShotShakeInfo> firstPersonshotShakeInfo = makeShared<weaponShotShakeInfo>();
    Shared<weaponShotShakeInfo> thirdPersonMeleeAttackShakeInfo = makeShared<weaponShotShakeInfo>();
    Shared<weaponShotShakeInfo> firstPersonMeleeAttackShakeInfo = makeShared<weaponShotShakeInfo>();
    bool useShotCameraNoise = false;
    Vec2 verticalShotCameraNoiseAmount;  ///< Least and most.
    Vec2 horizontalShotCameraNoiseAmount;  ///< Least and most.

    // ---- Objects of the weapon ----

    Ref<SceneObject> weaponObject;
    Ref<Transform> weaponTransform;  ///< Set at start-up.
    Ref<Transform> mainWeaponMeshTransform;  ///< The firing component's mesh; set at start-up.
    Ref<SceneObject> weaponTemplateModel;  ///< Templates, for the inventory's tools.
    Ref<SceneObject> inventoryWeaponTemplateObject;
    Ref<SceneObject> emtpyWeaponTemplate;
    Ref<SceneObject> weaponAmmoMesh;
    Ref<Texture> weaponAmmoIconTexture;
    Ref<Texture> weaponIconTexture;
    std::string relativePathWeaponsPickups;
    std::string relativePathWeaponsMesh;
    std::string relativePathWeaponsAmmoMesh;

    // ---- First-person arms (arms.cpp) ----

    Ref<SceneObject> firstPersonArms;
    bool disableOnlyFirstPersonArmsMesh = false;  ///< Switch the renderers instead of the object.
    Ref<SkinnedMeshRenderer> firstPersonArmsMesh;
    List<Ref<SkinnedMeshRenderer>> extraFirstPersonArmsMeshes;
    bool useWeaponAnimatorFirstPerson = false;
    Ref<weaponAnimatorSystem> mainWeaponAnimatorSystem;

    // ---- Head look ----

    bool headLookWhenAiming = false;
    float headLookSpeed = 0;  ///< Head-look weight a second, 0 to 1, towards the aim and back.
    Ref<Transform> headLookTarget;
    Ref<Transform> currentHeadLookTarget;  ///< Chosen at start-up.

    // ---- Aiming in first person ----

    bool canAimInFirstPerson = false;
    float aimFovValue = 0;  ///< Field of view in degrees while aiming in first person.
    float aimFovSpeed = 0;  ///< How fast the weapons camera's view narrows as it aims.
    float extraRotation = 0;
    bool useLowerRotationSpeedAimed = false;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInFirstPerson =
        4;  ///< These four are the camera's degrees for each unit of look input while aiming.
    float horizontalRotationSpeedAimedInFirstPerson = 4;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;

    // ---- Idle motion (sway.cpp) ----

    bool useWeaponIdle = false;
    float timeToActiveWeaponIdle = 3;  ///< Seconds without movement.
    bool playerMoving = false;
    float lastTimePlayerMoving = 0;
    float horizontalABS = 0;
    float verticalABS = 0;
    float mouseXABS = 0;
    float mouseYABS = 0;
    Vec3 idlePositionAmount;  ///< Metres the idle weapon drifts on each axis, at `idleSpeed`.
    Vec3 idleRotationAmount;  ///< Degrees.
    Vec3 idleSpeed;  ///< Radians a second.
    bool idleActive = false;
    bool showIdleSettings = false;

    // ---- Links ----

    Ref<SceneObject> player;
    bool weaponsManagerLocated = false;

    // ---- Surface rays ----

    LayerMask layer;  ///< Also the melee blow's, unless a view sets its own.
    RaycastHit hit;
    float currentCollisionRayDistance = 0;

    // ---- State ----

    bool carryingWeapon = false;  ///< Reached: drawn and in the hands.
    bool weaponEnabled = false;  ///< The character owns the weapon.
    bool cursorHidden = false;
    bool weaponInJumpStart = false;
    bool weaponInJumpEnd = false;
    bool playerOnJumpStart = false;
    bool playerOnJumpEnd = false;
    bool crouchingActive = false;
    bool reloadingWeapon = false;
    bool editingAttachments = false;
    bool weaponOnRecoil = false;
    bool weaponUsesAttachment = false;
    bool usingDualWeapon = false;  ///< One of a pair, also while wielded in one hand.
    bool usingRightHandDualWeapon = false;
    bool usingWeaponAsOneHandWield = false;
    bool movementNotActive = false;
    bool cameraRotationNotActive = false;
    bool shootAnimatorActive = false;
    bool idleAnimatorActive = false;
    bool reloadAnimatorActive = false;
    bool usingWeaponRotationPoint = false;

    // ---- Life (setup.cpp) ----

    bool weaponObjectActive = true;
    bool componentsInitialized = false;
    bool weaponRotationPointHolderInitialized = false;
    RoutineHandle updateWeaponRoutine;

    // ---- Moves (poses.cpp) ----

    RoutineHandle weaponMovement;
    Vec3 weaponPositionTarget;
    Quat weaponRotationTarget;
    List<Ref<Transform>> inverseKeepPath;
    List<Ref<Transform>> currentKeepPath;
    Ref<Transform> currentAimPositionTransform;
    Ref<Transform> currentDrawPositionTransform;
    Ref<Transform> currentCollisionPositionTransform;
    Ref<Transform> currentCollisionRayPositionTransform;
    Ref<Transform> currentWalkOrRunPositionTransform;
    Ref<Transform> currentJumpPositionTransform;
    Ref<Transform> currentCrouchPositionTransform;
    Ref<Transform> currentMeleeAttackPositionTransform;
    Ref<Transform> currentEditAttachmentPositionTransform;
    Ref<Transform> currentReloadPosition;
    Ref<Transform> currentAimRecoilPositionTransform;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0;
    float lookDirectionSpeed = 0;
    Shared<IKWeaponsPosition> currentIKWeaponsPosition;
    Shared<IKWeaponsPosition> currentGizmoIKWeaponPosition;
    float lastTimeMoved = 0;

    // ---- Parents (quickDraw.cpp) ----

    Ref<Transform> newWeaponParent;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> previousParentBeforeActivateAction;
    bool parentWeaponOutsidePlayerBodyWhenNotActive = true;
    RoutineHandle setParentRoutine;
    RoutineHandle actionRoutine;
    RoutineHandle handAttachmentRoutine;
    bool hideWeaponIfKeptInThirdPerson = false;

    // ---- Sway while running (sway.cpp) ----

    Ref<Transform> weaponSwayTransform;
    Vec3 swayPosition;
    Vec3 swayExtraPosition;
    Vec3 mainSwayTargetPosition;
    Vec3 currentSwayPosition;
    Vec3 swayRotation;
    Vec3 swayTilt;
    Quat swayTargetRotation;
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    float currentSwayRotationSmooth = 0;
    float currentSwayPositionSmooth = 0;
    bool usingPositionSway = false;
    bool usingRotationSway = false;
    bool resetingWeaponSwayValue = false;
    bool weaponSwayPaused = false;
    RoutineHandle swayValueRoutine;  ///< Shared by the sway's reset and the mesh's glide.

    // ---- Recoil (recoil.cpp) ----

    float currentRecoilSpeed = 0;
    Vec3 recoilExtraPosition;
    Vec3 recoilRandomPosition;
    Vec3 recoilExtraRotatation;
    Vec3 recoilRandomRotation;

    // ---- Attachments (attachments.cpp) ----

    Ref<weaponAttachmentSystem> mainWeaponAttachmentSystem;

    // ---- Running and the field of view; copied from the views at start-up ----

    bool useNewFovOnRunThirdPerson = false;

    // ---- The character's movement; copied from the view when drawn or aimed ----

    bool canRunWhileCarrying = false;
    bool canRunWhileAiming = false;
    bool useNewCarrySpeed = false;
    bool useNewAimSpeed = false;
    float newCarrySpeed = 0;
    float newAimSpeed = 0;

    // ---- Pairs (dual.cpp) ----

    bool weaponConfiguredAsDualWeapon = false;
    bool weaponConfiguredAsDualWeaponPreviously = false;
    std::string linkedDualWeaponName;

    // ---- Full-body awareness (fullBody.cpp) ----

    Vec3 extraColliderCenterOnFireWeaponOnFBA;
    Vec3 extraColliderScaleOnFireWeaponOnFBA;  ///< Zero leaves the hub's extra collider off.
    Vec3 currentFBAWalkPositionOffset;
    Vec3 currentFBAWalkRotationOffset;
    Vec3 currentFBAWalkRecoilPositionOffset;
    Vec3 currentFBAWalkRecoilRotationOffset;
    Vec3 currentFBAAimPositionOffset;
    Vec3 currentFBAAimRotationOffset;
    Vec3 currentFBAAimRecoilPositionOffset;
    Vec3 currentFBAAimRecoilRotationOffset;
    Vec3 currentFBACrouchPositionOffset;
    Vec3 currentFBACrouchRotationOffset;
    Vec3 currentFBACrouchRecoilPositionOffset;
    Vec3 currentFBACrouchRecoilRotationOffset;
    Vec3 currentFBAJumpStartPositionOffset;
    Vec3 currentFBAJumpStartRotationOffset;
    Vec3 currentFBAJumpEndPositionOffset;
    Vec3 currentFBAJumpEndRotationOffset;
    bool overrideFBAValuesForOffset = false;  ///< That of the last offsets loaded.

    // ---- Inventory and vendor ----

    std::string inventoryAmmoCategoryName = "Ammo";
    int ammoAmountPerPickup = 10;
    std::string inventoryWeaponCategoryName = "Weapons";
    std::string weaponName = "New Weapon Name";
    std::string customAmmoDescription;
    std::string weaponDescription;
    float objectWeight = 0;
    bool canBeSold = true;
    float vendorPrice = 1000;
    float sellPrice = 500;
    bool canBeDropped = true;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;

    // ---- The character, while drawn in third person ----

    bool setNewAnimatorWeaponID = false;
    int newAnimatorWeaponID = 0;
    bool setNewAnimatorDualWeaponID = true;
    int newAnimatorDualWeaponID = 0;
    bool setNewAnimatorCrouchID = false;
    int newAnimatorCrouchID = 0;
    bool useNewMaxAngleDifference = false;
    float horizontalMaxAngleDifference = 90;  ///< Degrees.
    float verticalMaxAngleDifference = 90;
    bool ignoreCrouchWhileWeaponActive = true;
    bool pivotPointRotationActive = true;

    // ---- Upper-body bending ----

    bool setUpperBodyBendingMultiplier = false;
    /// Stands in for the upper body's own, with `setUpperBodyBendingMultiplier`: the share of the rest that is bent.
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;  ///< The same for the vertical bend.
    bool followFullRotationPointDirection = false;
    Vec2 followFullRotationClampX{80, 80};
    Vec2 followFullRotationClampY{40, 1};
    Vec2 followFullRotationClampZ{80, 80};

    // ---- Cursor ----

    bool canUnlockCursor = false;
    bool canUnlockCursorOnThirdPerson = false;
    bool disableHUDWhenCursorUnlocked = false;

    // ---- Authoring ----

    bool showThirdPersonGizmo = false;
    bool showFirstPersonGizmo = false;
    bool showFBAGizmo = false;
    bool showFBAWalkGizmo = false;
    bool showFBAAimGizmo = false;
    bool showFBACrouchGizmo = false;
    bool showFBAJumpGizmo = false;
    bool showHandsWaypointGizmo = true;
    bool showWeaponWaypointGizmo = true;
    bool showPositionGizmo = true;
    bool showThirdPersonSettings = false;
    bool showFirstPersonSettings = false;
    bool showShotShakeSettings = false;
    bool showSettings = false;
    bool showElementSettings = false;
    bool showSwaySettings = false;
    bool showWalkSwaySettings = false;
    bool showRunSwaySettings = false;
    bool showFullBodyAwarernessSettings = false;
    bool showTemplateSettings = false;
    Color gizmoLabelColor;

    // ---- Start-up and the update (setup.cpp) ----

    void initializeComponents();
    void checkWeaponRotationPointHolderInitialized();

    /// True: the walk record; false: the run record.
    void setCurrentSwayInfo(bool state);
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate();
    bool isWeaponUpdateActive() const { return weaponUpdateActive; }
    void updateWeaponState();

    /// Hides the mesh of a weapon that is not owned, or kept hidden.
    void setInitialWeaponState();
    void setWeaponSystemManager();
    void checkWeaponBuilder();
    void updateComponent() {}

    // ---- Queries (queries.cpp) ----

    bool isUsingDualWeapon() const { return usingDualWeapon || disablingDualWeapon; }
    bool isPlayerCrouching() const;
    bool isPlayerCameraFirstPersonActive() const;
    bool isWeaponMoving() const { return moving; }
    bool isAimingWeaponInProcess() const { return aimingWeaponInProcess; }
    bool weaponCanFire() const;
    bool isWeaponSurfaceDetected() const { return surfaceDetected; }
    Ref<playerWeaponSystem> getWeaponSystemManager() const { return weaponSystemManager; }
    Ref<playerWeaponsManager> getPlayerWeaponsManager() const { return weaponsManager; }
    bool isWeaponEnabled() const { return weaponEnabled; }
    void setWeaponEnabledState(bool state);
    bool isDeactivateIKIfNotAimingActive() const;
    bool checkIfDeactivateIKIfNotAimingActive() const;
    bool isWeaponInRunPosition() const { return weaponInRunPosition; }
    bool isPlayerRunning() const { return playerRunning; }
    void setPlayerRunningState(bool state) { playerRunning = state; }
    bool useRunPositionOnFirstPerson() const { return useRunPositionFirstPerson; }
    bool useRunPositionOnThirdPerson() const { return useRunPositionThirdPerson; }
    bool useNewFovOnRunOnThirdPerson() const { return useNewFovOnRunThirdPerson; }
    bool useNewFovOnRunOnFirstPerson() const { return useNewFovOnRunFirstPerson; }
    bool isWeaponItJumpStart() const { return weaponInJumpStart; }
    bool isWeaponItJumpEnd() const { return weaponInJumpEnd; }
    bool isjumpingOnProcess() const { return jumpingOnProcess; }
    void setPlayerOnJumpStartState(bool state) { playerOnJumpStart = state; }
    void setPlayerOnJumpEndState(bool state) { playerOnJumpEnd = state; }
    bool weaponUseJumpPositions() const;
    bool isCursorHidden() const { return cursorHidden; }
    void setCursorHiddenState(bool state) { cursorHidden = state; }
    bool isUseReticleOnAimingEnabled() const;
    bool isUseReticleEnabled() const;
    void setLastTimeMoved();
    void setUseShotShakeState(bool state);
    void setWeaponTransformParent(Ref<Transform> parent);
    void activateCustomAction(std::string actionName);

    // Forwarded to the firing component
    int getWeaponSystemKeyNumber() const;
    bool isUseRemainAmmoFromInventoryActive() const;

    /// The key by which the inventory, the save game and pickups find weapons.
    std::string getWeaponSystemName() const;
    std::string getWeaponSystemAmmoName() const;
    void setRemainAmmoAmount(int amount);
    void setInitialProjectilesInMagazine(int amount);
    int getProjectilesInMagazine() const;
    bool isCurrentMagazineEmpty() const;
    bool isRemainAmmoEmpty() const;
    void checkWeaponCameraShake();
    void checkMeleeAttackShakeInfo();
    void enableOrDisableWeaponMesh(bool state);

    // ---- Full-body awareness (fullBody.cpp) ----

    void checkIfAddFBAWalkPositionOffset();
    void checkIfAddFBAWalkRecoilPositionOffset();
    void checkIfAddFBAAimPositionOffset();
    void checkIfAddFBAAimRecoilPositionOffset();
    void checkIfAddFBACrouchPositionOffset();
    void checkIfAddFBACrouchRecoilPositionOffset();
    void checkIfAddFBAJumpStartPositionOffset();
    void checkIfAddFBAJumpEndPositionOffset();
    void updateWeaponWalkPositionToFullBodyAwarenessState(bool state);

    /// Design time: the presets for a rifle or a pistol.
    void updateFBAValues(bool useRifleValues);
    void resetFBAValues();
    void setNewExtraColliderOnFireWeaponOnFBAValues(Vec3 newScaleValues, Vec3 newCenterValues);

    // ---- Walk, run, crouch, jump and surface poses (poses.cpp) ----

    /// True: a surface is in front of the weapon.
    void walkOrSurfaceCollision(bool state);
    void walkOrRunWeaponPosition(bool state);
    void setCrouchStatetWeaponPosition(bool state);
    void setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd);
    void stopWeaponMovement();
    void activateMoveWeaponToPositionRoutine(float movementSpeed);
    void setWeaponRegularCursorState(bool firstPersonActive);
    void checkCursorState(bool firstPersonActive);

    // ---- Third-person draw and keep (drawThirdPerson.cpp) ----

    void drawOrKeepWeaponThirdPerson(bool state);
    void checkIfSetNewAnimatorWeaponID();
    void setPlayerControllerMovementValues();
    void resetOtherWeaponsStates();
    void disableOtherWeaponsStates();
    bool isUseDrawKeepWeaponAnimationActive() const;
    void checkWeaponSidePosition();

    /// True: under the hub's weapons parent; false: out of the body.
    void setWeaponParent(bool state);
    void setHandDeactivateIKStateToDisable();
    void setHandTargetValue(Shared<IKWeaponsPosition> hand, float value) { hand->targetValue = value; }
    void setElbowTargetValue(Shared<IKWeaponsPosition> hand, float value) { hand->elbowInfo.targetValue = value; }

    // ---- Placing the weapon in the drawing hand (drawThirdPerson.cpp) ----

    void placeWeaponDirectlyOnDrawHand(bool state);

    // ---- Aiming in third person (aimThirdPerson.cpp) ----

    void aimOrDrawWeaponThirdPerson(bool state);
    void resetSwayValue();

    // ---- Melee blow (melee.cpp) ----

    void walkOrMeleeAttackWeaponPosition();
    void checkMeleeAttackDamage();
    void checkMeleeAttackExternally();

    // ---- Hands and elbows (hands.cpp) ----

    void setHandsIKTargetValue(float leftValue, float rightValue);
    void setElbowsIKTargetValue(float leftValue, float rightValue);

    /// At once, without a fade.
    void setIKWeight(float leftValue, float rightValue);
    void resetElbowIKPositions();
    void checkDeactivateIKIfNotAiming();
    void adjustWeaponPositionToDeactivateIKOnHands();
    bool isWeaponHandsOnPositionToAim() const;
    bool isRightWeaponHandOnPositionToAim() const;
    bool isLeftWeaponHandOnPositionToAim() const;

    /// False: the hands let go for an action; true: they come back.
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void stopEnableOrDisableIKOnWeaponsDuringActionRoutine();
    void enableOrDisableIKOnHands(bool state);
    void setIKPausedOnHandsActiveState(bool state) { IKPausedOnHandsActive = state; }
    void setActionActiveState(bool state);
    void setReloadingWithAnimationActiveState(bool state);
    void setDeactivateIKIfNotAimingState(bool state);
    void placeMagazineInPlayerHand(Ref<Transform> magazineTransform, Ref<Transform> magazineInHandTransform);
    void setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand, Ref<Transform> newRightHandMountPoint,
                          Ref<Transform> newLeftHandMountPoint);

    // ---- Quick draw and keep (quickDraw.cpp) ----

    void quickDrawWeaponThirdPerson();
    void quickDrawWeaponThirdPersonAction() { quickDrawWeaponThirdPerson(); }
    void quickKeepWeaponThirdPerson();
    void quickKeepWeaponThirdPersonAction();
    void quickKeepWeaponFirstPerson();
    void stopSetWeaponParentRoutine();

    // ---- First person (firstPerson.cpp) ----

    void aimOrDrawWeaponFirstPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void resetWeaponPositionInFirstPerson();
    void reloadWeaponFirstPerson();
    bool isReloadingWeapon() const;
    void checkReloadAnimatorState(bool state);
    void reloadAnimatorStateComplete();

    // ---- Recoil and camera noise (recoil.cpp) ----

    void startRecoil(bool isThirdPersonView);
    void startRecoilFromExternalFunction();
    void endRecoil(bool isThirdPersonView);
    void setWeaponHasRecoilState(bool state);
    void checkShootAnimatorState(bool state);
    void shootAnimatorStateComplete();
    bool isWeaponOnRecoil() const { return weaponOnRecoil; }
    void setShotCameraNoise();

    // ---- Sway, bob and idle motion (sway.cpp) ----

    void setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running, bool shooting,
                       bool onGround, bool externalShakingActive, bool usingDevice, bool isThirdPersonView,
                       bool canMove, bool isFullBodyAwarenessActive);

    /// A sine on each axis of game time, also kept in `currentSwayPosition`.
    Vec3 getSwayPosition(float speedX, float speedY, float speedZ, float amountX, float amountY, float amountZ,
                         float multiplier);
    void stopResetSwayValue();
    void checkIfResetWeaponSway();
    void setWeaponSwayPausedState(bool state) { weaponSwayPaused = state; }

    // ---- The mesh's pose and the first-person arms (arms.cpp) ----

    void setWeaponMeshPositionRotation(Ref<Transform> referenceTransform);
    void stopSetWeaponMeshPositionRotation();
    void enableOrDisableFirstPersonArms(bool state);
    void enableOrDisableFirstPersonArmsDualWeapons(bool state);
    void setNewFirstPersonArms(Ref<SceneObject> newArms) { firstPersonArms = newArms; }
    void enableOrDisableFirstPersonArmsFromEditor(bool state) { enableOrDisableFirstPersonArms(state); }
    void resetWeaponMeshTransform();

    // ---- Attachments (attachments.cpp) ----

    void enableOrDisableEditAttachment(bool state);
    void quickEnableOrDisableEditAttachment(bool state);
    void stopEditAttachment();
    bool checkIfIKHandsIsActive() const;
    void moveHandForAttachment();
    Ref<Transform> getThirdPersonAttachmentCameraPosition() const;
    void setUsingSecondPositionHandState(bool state);
    void setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform);
    void setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform);
    void checkHandsPosition();
    bool pickupAttachment(std::string attachmentName);
    bool isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const;
    void setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem);
    void removeAttachmentSystem() { setWeaponAttachmentSystem(nullptr); }
    Ref<weaponAttachmentSystem> getWeaponAttachmentSystem() const { return mainWeaponAttachmentSystem; }
    bool checkAttachmentsHUD();
    void enableAllAttachments();
    void checkSniperSightUsedOnWeapon(bool state);

    /// Design time: finds the attachment system among the weapon's children.
    void checkIfWeaponAttachmentAssigned();

    // ---- Pairs and one-handed wield (dual.cpp) ----

    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState() { disablingDualWeapon = true; }
    void setDisablingDualWeaponState(bool state) { disablingDualWeapon = state; }
    void setUsingRightHandDualWeaponState(bool state);
    bool isQuickDrawKeepDualWeaponActive() const;
    void setWeaponConfiguredAsDualWeaponState(bool state, std::string newWeaponName);
    void disableWeaponConfiguredAsDualWeaponPreviously() { weaponConfiguredAsDualWeaponPreviously = false; }
    bool isWeaponConfiguredAsDualWeapon() const { return weaponConfiguredAsDualWeapon; }
    std::string getLinkedDualWeaponName() const { return linkedDualWeaponName; }
    bool getUsingWeaponAsOneHandWieldState() const { return usingWeaponAsOneHandWield; }
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();

    // ---- State, animator hooks, durability and answers (queries.cpp) ----

    void setCurrentWeaponState(bool state);
    bool isCurrentWeapon() const { return currentWeapon; }
    bool isAimingWeapon() const { return aiming; }
    bool isPlayerCarringWeapon() const { return carryingWeapon; }
    bool isMeleeAtacking() const { return meleeAtacking; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setFullBodyAwarenessActiveState(bool state);
    void setWeaponMovingState(bool state) { moving = state; }
    void setPlayer(Ref<SceneObject> newPlayer) { player = newPlayer; }
    Ref<SceneObject> getPlayer() const { return player; }
    void setPlayerControllerMovementOriginalValues();
    void setPlayerControllerCurrentIdleIDValue(int newValue);
    void setCameraPositionMouseWheelEnabledState(bool state);

    void checkIdleAnimatorState(bool state);
    void checkWalkAnimatorState(bool state);
    void checkRunAnimatorState(bool state);
    void setNewReloadTimeFirstPerson(float newValue);
    void reloadSingleProjectile();
    void pauseOrResumePlaySoundOnWeapon(bool state);

    void updateDurabilityAmountState();
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int currentObjectIndex);

    /// -1 without durability.
    float getDurabilityAmount() const;
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void checkEventOnEmptyDurability();

    bool canWeaponMarkTargets() const;
    bool canWeaponAutoShootOnTag() const;
    bool canWeaponAvoidShootAtTag() const;

    std::string getWeaponName() override { return getWeaponSystemName(); }
    bool isFireWeapon() override { return true; }
    std::string getAmmoText() override;
    int getProjectilesInWeaponMagazine() override { return getProjectilesInMagazine(); }
    std::string getWeaponAmmoName() override { return getWeaponSystemAmmoName(); }
    void setWeaponRemainAmmoAmount(int newRemainAmmoAmount) override { setRemainAmmoAmount(newRemainAmmoAmount); }
    bool isWeaponUseRemainAmmoFromInventoryActive() override { return isUseRemainAmmoFromInventoryActive(); }

    // Design time: the weapon and its ammunition in the inventory's catalogue
    void createInventoryWeapon();
    void createInventoryWeaponExternally() { createInventoryWeapon(); }
    void createInventoryWeaponAmmo();
    void createInventoryWeaponAmmoExternally() { createInventoryWeaponAmmo(); }

    // Design time: the pose buffer shared through the hub
    void copyTransformValuesToBuffer(Ref<Transform> source);
    void pasteTransformValuesToBuffer(Ref<Transform> destination);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// The view in use: first person when the hub says so.
    IKWeaponInfo& activeView() const;

    /// That view's record for this weapon's side, while it is one of a pair; otherwise the view itself.
    Ref<Transform> poseOf(const IKWeaponInfo& view, Ref<Transform> dualWeaponInfo::*dual,
                          Ref<Transform> IKWeaponInfo::*single) const;
    dualWeaponInfo& handRecord(const IKWeaponInfo& view) const;
    Shared<IKWeaponsPosition> handRecordHand() const;
    bool firstPersonNow() const;
    bool hubCrouching() const;

    // Targets and offsets
    void setPoseTarget(Ref<Transform> target);
    void applyFBAOffsets(Vec3 position, Vec3 rotation);
    void offsetPose(Vec3& position, Quat& rotation, Vec3 offsetPosition, Vec3 offsetRotation) const;
    void applyFBAOffsetsToTransform(Vec3 position, Vec3 rotation);
    void applyWalkOrCrouchFBAOffsets();
    void loadFBAOffsets(Vec3 IKWeaponInfo::*position, Vec3 IKWeaponInfo::*rotation, Vec3& currentPosition,
                        Vec3& currentRotation, bool asWalkInPair, bool keepJumpPlace);

    // Hands
    Ref<Transform> mountPointOf(const IKWeaponsPosition& hand, bool rightHand) const;
    void parentWeaponToDrawingHand();
    void parentWeaponToHand(Shared<IKWeaponsPosition> hand, bool rightHand);
    void resetDrawOrKeepStates();
    float drawDurationTo(Ref<Transform> target) const;
    void checkCrouchPose();
    bool animatorInFirstPerson() const;
    void putAwayAtOnce(Ref<Transform> parent, Ref<Transform> keepPose);
    void finishQuickKeep();
    void strikeObject(const IKWeaponInfo& view, Ref<SceneObject> struckObject, Vec3 direction);
    Ref<Transform> recoilPoseFirstPerson(bool recoil) const;
    Ref<Transform> editPoseTarget(bool opening, bool firstPerson);
    void setElbowsOnWeaponAndCharacter(float value);
    float meshGlideDuration() const;
    void checkJumpPoses();
    void surfaceRay(const IKWeaponInfo& view, bool& found, bool& skipped);

    // Sway, a step each
    /// The frame's input as the sway reads it: the view's mouse clamped to [-1, 1], the movement, and how much of
    /// it there is (at most 1).
    struct SwayInput {
        float mouseX = 0;
        float mouseY = 0;
        float vertical = 0;
        float horizontal = 0;
        float inputFactor = 0;
    };
    void updateSwayIdleState(bool onGround, bool externalShakingActive, bool usingDevice, bool canMove);
    void setSwayRates(const weaponSwayInfo& profile, bool running);
    void applyPositionSway(const weaponSwayInfo& profile, const SwayInput& input, bool onGround);
    void applyRotationSway(const weaponSwayInfo& profile, const SwayInput& input, bool shooting);
    void setFirstPersonMovementAnimation(bool onGround, bool running);

    // Drawing and keeping in third person, a step each
    void setDrawOrKeepPathWithoutIK(const IKWeaponInfo& view, bool drawing, bool dualState);
    void setElbowsBeforeDrawOrKeep(const IKWeaponInfo& view, bool drawing, bool dualState);
    void readDrawCurve(const IKWeaponInfo& view, bool dualState);
    void raiseElbowsAfterDraw(const IKWeaponInfo& view, bool dualState);
    void releaseHandsAfterKeep(const IKWeaponInfo& view, bool dualOrFormerly);
    void takeWeaponAfterDrawOrKeepAction(bool drawing, bool handsOffWhileNotAimed);
    void finishDrawOrKeepThirdPerson(const IKWeaponInfo& view, bool dualState, bool useAnimation);
    void quickDrawWithHandsOff();
    void prepareQuickDrawIntoHands(const IKWeaponInfo& view, bool dualState);
    bool handsLetGo(const IKWeaponInfo& view) const;

    // Routines
    Routine updateWeaponStateRoutine();
    Routine moveWeaponToPositionRoutine(float movementSpeed, bool arriveWithoutSpeed = false);
    Routine weaponEndJumpRoutine(float movementSpeed, float delayAtJumpEnd);
    Routine glideTo(Vec3 position, Quat rotation, float duration, float patience);
    Routine drawOrKeepWeaponThirdPersonRoutine();
    Routine followDrawCurve(bool drawing, bool dualOrFormerly);
    Routine playDrawOrKeepAction(bool drawing, bool handsOffWhileNotAimed);
    Routine placeWeaponDirectlyOnDrawHandRoutine();
    Routine aimOrDrawWeaponThirdPersonRoutine();
    Routine weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack);
    Routine enableOrDisableIKOnWeaponsDuringActionRoutine(bool state);
    Routine setWeaponParentRoutine(bool state);
    Routine aimOrDrawWeaponFirstPersonRoutine();
    Routine drawOrKeepWeaponFirstPersonRoutine();
    Routine reloadWeaponFirstPersonRoutine();
    Routine recoilMovementBack(bool isThirdPersonView);
    Routine recoilMovementForward();
    Routine recoilBlend();
    Routine resetSwayValueRoutine();
    Routine setWeaponMeshPositionRotationRoutine(Ref<Transform> referenceTransform);
    Routine enableOrDisableEditAttachmentRoutine(bool state);
    Routine moveHandForAttachnmentRoutine();
    Routine setCurrentWeaponAsOneHandWieldRoutine(bool rightSide);
    Routine setCurrentWeaponAsTwoHandWieldRoutine();
};

}
