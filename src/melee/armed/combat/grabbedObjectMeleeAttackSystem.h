#pragma once
#include "core/audio/AudioElement.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

class findObjectivesSystem;
class grabObjects;
class grabPhysicalObjectSystem;
class healthManagement;
class matchPlayerToTargetSystem;
class meleeCombatThrowReturnWeaponSystem;
class meleeWeaponAttackInfo;
class meleeWeaponsGrabbedManager;
class playerController;
class playerInputManager;
class remoteEventSystem;
class sliceSystem;
class staminaSystem;

/// Fights with the melee weapon that a character carries. The grab system hands the weapon over when it takes it into
/// the hands, and takes it back when it lets go; in between an attack request chooses one of the weapon's attacks,
/// spends stamina, arms the weapon's hit trigger and runs two timed routines: one for the attack's length, which plays
/// its character action, and one that opens and closes the trigger at the attack's times. The trigger reports what it
/// struck by name; the surface struck is confirmed by rays and answered with its sound, particles and bounce, which
/// unarmed combat shares. The character also blocks with the weapon or a carried shield, and health, which decides
/// whether a hit is blocked, calls back the heal and wear of a blocked hit.
///
/// setup.cpp holds taking and removing the weapon and its type; attacks.cpp the attack request and routine;
/// triggers.cpp the damage-trigger timing; hits.cpp what a hit does and the surfaces; block.cpp the block and the
/// shield; management.cpp drawing and sheathing, templates, relays, wear, cutting mode and extra actions.
class grabbedObjectMeleeAttackSystem : public Component {
public:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using damageTriggerActiveInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    /// Sounds, particles and bounce of the surfaces that blows meet, by surface name; unarmed combat keeps the same.
    struct surfaceInfoOnMeleeAttack {
        std::string surfaceName;
        bool useSoundsListOnOrder = false;
        int currentSoundIndex = 0;
        List<Ref<AudioClip>> soundsList;
        List<Shared<AudioElement>> soundsAudioElements;  ///< Made from the clips before the first frame.
        bool useParticlesOnSurface = false;
        Ref<SceneObject> particlesOnSurface;  ///< A template, created at the struck point.
        bool surfaceActivatesBounceOnCharacter = false;
        Event<> eventOnBounceCharacter;
        bool stopAttackOnBounce = false;  ///< Unarmed combat only.
    };

    /// What a damaging hit with one attack id does besides the damage.
    struct eventOnDamageInfo {
        int damageInfoID = 0;
        Event<> eventOnDamageDetected;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Sent on the struck object.
    };

    /// The events that start and stop one ranged attack of the weapon.
    struct rangeAttackInfo {
        int rangeAttackID = 0;
        Event<> eventOnRangeAttack;
        Event<> eventOnDisableRangeAttack;
    };

    /// One weapon type: what holding a weapon of it does to the character. A weapon names its type.
    struct grabbedWeaponInfo {
        std::string Name;
        bool setNewIdleID = false;
        int idleIDUsed = 0;
        bool useStrafeMode = false;
        int strafeIDUsed = 0;
        bool setPreviousStrafeModeOnDropObject = false;
        bool previousStrafeMode = false;
        bool activateStrafeModeOnLockOnTargetActive = false;
        bool deactivateStrafeModeOnLockOnTargetDeactivate = false;
        bool toggleStrafeModeIfRunningActive = false;
        bool setSprintEnabledStateWithWeapon = false;
        bool sprintEnabledStateWithWeapon = false;
        bool setNewCrouchID = false;
        int crouchIDUsed = 0;
        bool setNewMovementID = false;
        int movementIDUsed = 0;
        bool weaponCanUseShield = false;
        int shieldID = 0;
        std::string regularMovementBlockShieldActionName;
        int strafeMovementBlockShieldID = 0;
        /// Hit reaction `blockID` that a shield block gives while the character walks freely.
        int shieldIDFreeMovement = 0;
        int shieldIDStrafeMovement = 0;  ///< Hit reaction `blockID` that a shield block gives while he strafes.
        bool isEmptyWeaponToUseOnlyShield = false;  ///< Stands in when only a shield is carried.
        bool useEventsOnGrabDropObject = false;
        Event<> eventOnGrabObject;
        Event<> eventOnDropObject;
        bool useEventsOnKeepOrDrawMeleeWeapon = false;
        Event<> eventsOnKeepMeleeWeapon;
        Event<> eventsOnDrawMeleeWeapon;
        bool useRemoteEventsOnGrabObject = false;
        List<std::string> remoteEventOnGrabObject;  ///< Sent on the weapon.
        bool useRemoteEventsOnDropObject = false;
        List<std::string> remoteEventOnDropObject;
        bool attacksCantBeBlocked = false;
        List<int> attackIDCantBeBlockedList;  ///< Empty: every attack can still be blocked.
        bool useEventsOnDamageDetected = false;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        List<Shared<eventOnDamageInfo>> eventOnDamageInfoList;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
        bool getHealthFromBlocks = false;
        float healthAmountFromBlocks = 1;
        bool getHealthFromPerfectBlocks = false;
        float healthAmountFromPerfectBlocks = 1;
        bool useRangeAttackID = false;
        List<Shared<rangeAttackInfo>> rangeAttackInfoList;
        bool useEventsOnPressDownState = false;
        Event<> eventOnPressDownState;
        bool useEventsOnPressUpState = false;
        Event<> eventOnPressUpState;
        bool useEventsOnDeflectProjectile = false;
        Event<> eventsOnDeflectProjectile;
        bool ignoreParryOnPerfectBlock = false;
        bool useCustomGrabbedWeaponReferencePosition = false;
        Ref<Transform> customGrabbedWeaponReferencePosition;  ///< The weapon's pose in the hand.
        bool useCustomReferencePositionToKeepObjectMesh = false;
        Ref<Transform> customReferencePositionToKeepObjectMesh;
        bool useCustomReferencePositionToKeepObject = false;
        Ref<Transform> customReferencePositionToKeepObject;
        bool useMeleeWeaponAttackInfoList = false;
        bool setInitialWeaponAttackInfoList = false;
        int initialWeaponAttackInfoListIndex = 0;
        List<Ref<meleeWeaponAttackInfo>> meleeWeaponAttackInfoList;
        bool useEventOnEmptyDurability = false;
        Event<> eventOnEmptyDurability;
    };

    // ---- General settings ----
    bool grabbedObjectMeleeAttackEnabled = true;
    bool canGrabMeleeObjectsEnabled = true;  ///< Melee weapon objects may be picked up.
    List<std::string> meleeAttackTypes;  ///< Counted per weapon into `meleeAttackTypesAmount`.
    bool disableGrabObjectsInputWhenCarryingMeleeWeapon = false;
    bool useThrowReturnMeleeWeaponSystemEnabled = false;
    bool useCustomLayerToDetectSurfaces = false;
    LayerMask customLayerToDetectSurfaces;
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;
    List<Shared<grabbedWeaponInfo>> grabbedWeaponInfoList;
    bool showDebugPrint = false;

    // ---- Attacks ----
    bool useAttackTypes = false;  ///< Requests name an attack type.
    float generalAttackDamageMultiplier = 1;  ///< Times every attack's `attackDamage`; 1 as set.
    bool playerOnGroundToActivateAttack = true;  ///< When off, attacks started in the air are air attacks.
    bool useStaminaOnAttackEnabled = true;
    std::string attackStaminaStateName = "Melee Attack With Grabbed Object";
    float generalStaminaUseMultiplier = 1;  ///< 0 or less lets attacks through while stamina is spent.
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;

    // ---- Surfaces ----
    bool checkSurfacesWithCapsuleRaycastEnabled = true;
    bool ignoreGetHealthFromDamagingObjects = true;
    bool ignoreGetHealthFromDamagingObjectsOnWeaponInfo = true;
    bool ignoreCutModeOnMeleeWeaponAttack = true;
    bool checkSurfaceInfoEnabled = true;
    std::string surfaceInfoOnMeleeAttackNameForNotFound = "Regular";  ///< A struck character with no marker.
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";  ///< Nothing struck.
    List<Shared<surfaceInfoOnMeleeAttack>> surfaceInfoOnMeleeAttackList;
    Ref<AudioSource> mainAudioSource;
    bool showDebugDraw = false;  ///< Only an editor's scene view would draw the rays.

    // ---- Block and shield ----
    bool blockModeEnabled = true;
    float generalBlockProtectionMultiplier = 1;
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";  ///< Animator bool, pulsed.
    bool shieldCanBeUsedWithoutMeleeWeapon = false;
    Ref<Transform> rightHandMountPoint;  ///< Where a carried weapon hangs in each hand.
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> shieldLeftHandMountPoint;
    Ref<Transform> shieldBackMountPoint;
    Event<> eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon;
    bool checkDurabilityOnBlockEnabled = false;
    float generalBlockDurabilityMultiplier = 1;
    bool useEventOnDurabilityEmptyOnBlock = false;
    Event<> eventOnDurabilityEmptyOnBlock;
    std::string mainMeleeCombatAxesInputName = "Grab Objects";  ///< The block key's action group.
    std::string mainMeleeCombatBlockInputName = "Block Attack";
    bool useEventsOnBlockDamage = false;
    Event<> eventOnBlockActivate;
    Event<> eventOnBlockDeactivate;
    bool useEventToActivateParryStateIfAttackInProcess = false;
    Event<> eventToActivateParryStateIfAttackInProcess;

    // ---- Weapon management ----
    bool cuttingModeEnabled = true;
    Event<> eventOnCuttingModeStart;
    Event<> eventOnCuttingModeEnd;
    bool checkDurabilityOnAttackEnabled = false;
    float generalAttackDurabilityMultiplier = 1;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    Event<> eventOnDurabilityEmptyOnMeleeWeapon;
    bool weaponsCanBeStolenFromCharacter = true;
    bool ignoreUseDrawKeepWeaponAnimation = false;
    bool showExtraActionIconTexture = false;
    Ref<SceneObject> extraActionIconGameObject;
    Ref<RawImage> extraActionRawImage;

    // ---- Events ----
    bool useEventsOnAttack = false;
    Event<> eventOnAttackStart;
    Event<> eventOnAttackEnd;
    bool useEventsOnAttackCantBeBlocked = false;
    Event<> eventOnAttackCantBeBlocked;
    bool useEventsOnGrabDropObject = false;
    Event<> eventOnGrabObject;
    Event<> eventOnDropObject;
    bool hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon = false;
    Event<> eventOnHideInventoryQuickAccessSlots;
    Event<> eventOnShowInventoryQuickAccessSlots;

    // ---- Links ----
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<SceneObject> playerControllerGameObject;
    Ref<playerController> mainPlayerController;
    Ref<grabObjects> mainGrabObjects;
    Ref<healthManagement> mainHealth;
    Ref<Transform> mainCameraTransform;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Transform> handPositionReference;
    Ref<sliceSystem> mainSliceSystem;
    Ref<Animator> mainAnimator;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;  ///< Set on AI characters.
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerInputManager> playerInput;
    Ref<Transform> parentToPlaceTriggerInFrontOfCharacter;
    Ref<meleeCombatThrowReturnWeaponSystem> mainMeleeCombatThrowReturnWeaponSystem;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;

    // ---- State: the weapon ----
    bool grabbedObjectMeleeAttackActive = false;  ///< A weapon is held.
    bool carryingObject = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<Transform> currentGrabbedObjectTransform;
    Ref<Rigidbody> currentObjectRigidbody;
    Ref<Transform> objectRotationPoint;
    Ref<Transform> raycastCheckTransfrom;
    Shared<grabbedWeaponInfo> currentGrabbedWeaponInfo;
    Ref<hitCombat> currentHitCombat;
    Ref<hitCombat> dualWieldHitCombat;
    bool isDualWieldWeapon = false;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    List<int> meleeAttackTypesAmount;
    int attackListCount = 0;
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    Ref<BoxCollider> currentHitCombatBoxCollider;
    Vec3 originalHitCombatColliderSize;
    Vec3 originalHitCombatColliderCenter;
    Vec3 originalHitCombatLocalPosition;
    bool hitCombatParentChanged = false;
    bool previousStrafeMode = false;
    bool removeWeaponsFromManager = true;
    bool objectThrown = false;
    float lastTimeDrawMeleeWeapon = -1;  ///< Game time; -1 with no weapon.
    bool ignoreParryOnPerfectBlock = false;  ///< The held type's, taken as it was drawn; health skips the parry.

    // ---- State: attacks ----
    bool attackInProcess = false;
    Shared<attackInfo> currentAttackInfo;
    int currentAttackIndex = 0;
    int currentAttackByIndex = 0;
    bool attackActivatedOnAir = false;
    float currentWaitTimeToNextAttack = 0;
    float lastTimeAttackActive = 0;
    float lastTimeAttackComplete = 0;
    bool currentAttackCanBeBlocked = false;
    bool meleeAttackInputPaused = false;
    bool attackInputPausedForStamina = false;
    bool cancellingBlockStateToAttackInProcess = false;
    int currentAttackInfoTemplateIndex = 0;

    // ---- State: damage triggers and surfaces ----
    bool damageTriggerInProcess = false;
    float lastTimeDamageTriggerActivated = 0;
    List<Ref<SceneObject>> detectedObjectsOnReturn;  ///< Fed to the trigger by the capsule check.
    bool checkingDamageDetectionOnDualWieldTriggerActive = false;
    bool checkingNoDamageDetectionOnDualWieldTriggerActive = false;
    LayerMask currentLayerMaskToCheck;
    Vec3 currentRayOriginPosition;
    Vec3 currentRayTargetPosition;
    float currentRaycastDistance = 0;
    Vec3 currentRaycastDirection;
    Vec3 currentPoint1;
    Vec3 currentPoint2;
    List<RaycastHit> hits;  ///< Of the last capsule check.
    float lastTimeSurfaceAudioPlayed = 0;
    int lastSurfaceDetecetedIndex = -1;
    bool meleeAttackSoundPaused = false;

    // ---- State: block and shield ----
    bool blockActive = false;
    bool blockActivePreviously = false;  ///< A block held back by an attack or a pause.
    bool reducedBlockDamageProtectionActive = false;
    bool canCancelBlockToStartAttackActive = false;
    bool blockInputPaused = false;
    bool shieldActive = false;  ///< The shield is in the hand.
    bool carryingShield = false;
    std::string currentShieldName;
    Ref<SceneObject> currentShieldGameObject;
    Ref<Transform> currentShieldHandMountPointTransformReference;
    Ref<Transform> currentShieldBackMountPointTransformReference;
    float shieldBlockDamageProtectionAmount = 0;  ///< Share of a blocked hit's damage taken away with the shield.
    float shieldReducedBlockDamageProtectionAmount = 0;  ///< The same while the block is weakened.
    bool shieldUseMaxBlockRangeAngle = false;
    float shieldMaxBlockRangeAngle = 0;  ///< Degrees.
    bool getHealthFromPerfectBlocksActive = false;
    float healthAmountFromPerfectBlocksValue = 1;

    // ---- State: weapon management ----
    bool checkDrawKeepWeaponAnimationPauseState = false;
    bool originalIgnoreUseDrawKeepWeaponAnimation = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> lastMeleeWeaponSystemUsed;
    std::string lastKeepWeaponActionName;
    Ref<Transform> lastWeaponParent;
    Vec3 lastWeaponLocalPosition;
    Vec3 lastWeaponLocalEuler;
    bool throwWeaponActionPaused = false;
    bool cuttingModeActive = false;
    bool deflectProjectilesEnabled = false;
    bool deflectProjectilesOnBlockEnabled = false;

    // ---- Taking and removing the weapon (setup.cpp) ----

    /// Set-up when the grab system takes a weapon into the hands; removal with none.
    void setNewGrabPhysicalObjectMeleeAttackSystem(
        Ref<grabPhysicalObjectMeleeAttackSystem> newGrabPhysicalObjectMeleeAttackSystem);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem);
    /// Applies the weapon type of that name; with the check, a thrown weapon leaves the character's state alone.
    void checkGrabbedWeaponInfoStateAtStart(std::string weaponInfoName, bool checkIfWeaponThrown);
    /// Ends every attack, removal and interruption.
    void resumeState();
    void setRemoveWeaponsFromManagerState(bool state) { removeWeaponsFromManager = state; }
    bool isCarryingObject() const { return carryingObject; }
    Ref<grabPhysicalObjectMeleeAttackSystem> getCurrentGrabPhysicalObjectMeleeAttackSystem() const
    {
        return currentMeleeWeapon;
    }
    Ref<Transform> getCurrentGrabbedObjectTransform() const { return currentGrabbedObjectTransform; }
    const List<int>& getMeleeAttackTypesAmount() const { return meleeAttackTypesAmount; }
    float getLastTimeDrawMeleeWeapon() const { return lastTimeDrawMeleeWeapon; }
    bool isGrabbedObjectMeleeAttackEnabled() const { return grabbedObjectMeleeAttackEnabled; }
    bool isCanGrabMeleeObjectsEnabled() const { return canGrabMeleeObjectsEnabled; }
    bool isActionActive() const;
    void checkEventsIfObjectGrabbed();
    std::string getCurrentMeleeWeaponName() const;
    std::string getCurrentMeleeWeaponTypeName() const;
    bool isSecondaryAbilityActiveOnCurrentWeapon() const;
    Ref<Transform> getCharacterHumanBone(HumanBone boneToFind) const;

    // ---- Attacks (attacks.cpp) ----

    void activateGrabbedObjectMeleeAttack(std::string attackType);
    void activateGrabbedObjectMeleeAttackByIndex();
    void resetCurrentAttackByIndex() { currentAttackByIndex = 0; }
    bool canActivateAttack() const;
    bool canUseWeaponsInput() const;
    bool playerIsBusy() const;
    void disableCurrentAttackInProcess();
    void inputSetPressDownState();
    void inputSetPressUpState();
    void setMeleeAttackInputPausedState(bool state) { meleeAttackInputPaused = state; }
    void disableMeleeAttackInputPausedStateWithDuration(float pauseDuration);
    void setAttackInputPausedForStaminaState(bool state) { attackInputPausedForStamina = state; }
    void setGeneralAttackDamageMultiplierValue(float newValue) { generalAttackDamageMultiplier = newValue; }
    void setUseStaminaOnAttackEnabledState(bool state) { useStaminaOnAttackEnabled = state; }
    void setGeneralStaminaUseMultiplierValue(float newValue) { generalStaminaUseMultiplier = newValue; }
    float getGeneralStaminaUseMultiplier() const { return generalStaminaUseMultiplier; }
    bool isAttackInProcess() const { return attackInProcess; }
    void stopAttackCoroutine();
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();

    // ---- Damage triggers (triggers.cpp) ----

    /// Starts the trigger timing of the current attack, for the main trigger or the second weapon's.
    void activateDamageTrigger(bool mainTrigger);
    void stopActivateDamageTriggerCoroutine();
    void stopActivateDualWieldDamageTriggerCoroutine();
    void resetActivateDamageTriggerCoroutine();
    void checkSurfacesDetectedRaycast(float raycastRadius, bool mainTrigger);
    void setHitCombatScale(Vec3 newScale);
    void setHitCombatOffset(Vec3 newCenter);
    void setOriginalHitCombatScale();
    void setOriginalHitCombatOffset();
    void addEventOnDamageInfoList(std::string weaponInfoName);

    // ---- Hits and surfaces (hits.cpp) ----

    /// Called by name by the weapon's hit trigger after it damaged something.
    void setDamageDetectedOnTriggerById(int attackID);
    /// Called by name by the weapon's hit trigger after it touched something that took no damage.
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected);
    void setDamageDetectedOnDualWieldTriggerById(int attackID);
    void setNoDamageDetectedOnDualWieldTriggerById(Ref<SceneObject> objectDetected);
    void checkSurfaceFoundOnAttack(bool surfaceLocated);
    /// The sound, bounce and particles of the surface of that name.
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated, Vec3 attackPosition,
                                            Vec3 attackNormal, bool ignoreBounceEvent, bool ignoreSoundOnSurface);
    void checkObjectsDetectedOnCuttingMode();
    void setMeleeAttackSoundPausedState(bool state) { meleeAttackSoundPaused = state; }

    // ---- Block and shield (block.cpp) ----

    void inputActivateBlock();
    void inputDeactivateBlock();
    void disableBlockActiveState() { inputDeactivateBlock(); }
    void setBlockActiveState(bool state);
    void disableBlockState();
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    void checkDurabilityOnBlock();
    void checkIfActivateParryStateIfAttackInProcess();
    void checkIfBlockInputIsCurrentlyInUse();
    void disableBlockStateInProcess();
    void checkIfBlockActive();
    void updateRegularBlockDamageProtectionValue() { setBlockDamageProtectionValue(false); }
    void updateReducedBlockDamageProtectionValue() { setBlockDamageProtectionValue(true); }
    void setBlockDamageProtectionValue(bool reduced);
    void checkDisableHasExitTimeAnimator();
    void disableBlockInputPausedStateWithDuration(float pauseDuration);
    void setBlockInputPausedState(bool state) { blockInputPaused = state; }
    void setCanCancelBlockToStartAttackActiveState(bool state) { canCancelBlockToStartAttackActive = state; }
    void setGetHealthFromPerfectBlocksActiveState(bool state) { getHealthFromPerfectBlocksActive = state; }
    void setHealthAmountFromPerfectBlocksValue(float newValue) { healthAmountFromPerfectBlocksValue = newValue; }
    void setBlockModeEnabledState(bool state) { blockModeEnabled = state; }
    void setGeneralBlockProtectionMultiplierValue(float newValue) { generalBlockProtectionMultiplier = newValue; }
    void updateBlockShieldState();
    bool isBlockActive() const { return blockActive; }
    Ref<Transform> getRightHandMountPoint() const { return rightHandMountPoint; }
    Ref<Transform> getLeftHandMountPoint() const { return leftHandMountPoint; }

    // The shield, set by the roster
    void setShieldInfo(std::string shieldName, Ref<SceneObject> shieldGameObject,
                       Ref<Transform> handMountPointTransformReference, Ref<Transform> backMountPointTransformReference,
                       bool state);
    void setShieldActiveState(bool state);
    void setShieldProtectionValues(float blockDamageProtectionAmount, float reducedBlockDamageProtectionAmount,
                                   bool useMaxBlockRangeAngle, float maxBlockRangeAngle);
    void drawOrSheatheShield(bool state);
    void setShieldParentState(bool state);
    void setShieldActiveFieldValueDirectly(bool state);
    std::string getEmptyWeaponToUseOnlyShield() const;
    void checkIfCarryingShieldActive() { setShieldActiveState(carryingShield); }

    // ---- Weapon management (management.cpp) ----

    // Draw and sheathe
    void activateStartDrawAnimation();
    void activateEndDrawAnimation();
    void activateStartKeepAnimation();
    void placeLastWeaponOnCharacterHand();
    void activateEndKeepAnimation();
    void removeDrawKeepWeaponAnimationInfo();
    /// True when sheathing.
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state);
    void checkKeepMeleeWeaponLocalPositionRotationValues();
    void checkGrabbedMeleeWeaponLocalPositionRotationValues();
    Ref<Transform> getCustomGrabbedWeaponReferencePosition() const;
    Ref<Transform> getCustomReferencePositionToKeepObject() const;

    // Relays to the roster
    void drawOrKeepMeleeWeapon();
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    void checkToKeepWeapon();
    void checkToKeepWeaponWithoutCheckingInputActive();
    void repairObjectFully(std::string weaponName);
    int getCurrentNumberOfWeaponsAvailable() const;
    void drawNextWeaponAvailable();
    bool checkIfCanUseMeleeWeaponPrefabByName(std::string weaponName) const;
    void drawRandomWeaponFromPrefabList(std::string previousWeaponName);

    // Relays to the grab system and the throw system
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void inputThrowOrReturnObject();
    void inputPressDownThrowObject();
    void inputPressUpThrowObject();
    void inputActivateTeleport();
    void setThrowObjectEnabledState(bool state);
    void setReturnObjectEnabledState(bool state);
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state);
    void setApplyDamageOnObjectReturnPathEnabledState(bool state);
    void setGeneralDamageMultiplierOnObjectReturnValue(float newValue);
    void setGeneralDamageMultiplierOnReturnPathValue(float newValue);
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float newValue);
    void setThrowObjectInputPausedForStaminaState(bool state);
    bool isObjectThrownTravellingToTarget() const;
    float getLastTimeObjectReturn() const;
    float getLastTimeObjectThrown() const;
    /// Gives the held weapon the damage type of that consumable; false without a weapon.
    bool setDamageTypeAndReactionInfo(std::string consumableName);
    void enableOrDisableWeaponMeshActiveState(bool state);
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    void setThrowWeaponActionPausedState(bool state);
    void setObjectThrownState(bool state) { objectThrown = state; }
    bool isCurrentWeaponThrown() const { return objectThrown; }

    // Dropping and stealing
    bool canWeaponsBeStolenFromCharacter() const { return weaponsCanBeStolenFromCharacter; }
    void setCanWeaponsBeStolenFromCharacter(bool state) { weaponsCanBeStolenFromCharacter = state; }
    bool dropMeleeWeaponsExternally();
    void dropMeleeWeaponsExternallyWithoutResult() { dropMeleeWeaponsExternally(); }
    void dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();

    // Attack templates
    void setAttackInfoTemplateByIndex(int templateIndex);
    void setNewMeleeWeaponAttackInfoTemplate(std::string templateName);
    void setNextMeleeWeaponAttackInfoTemplate();
    void inputSetNextMeleeWeaponAttackInfoTemplate() { setNextMeleeWeaponAttackInfoTemplate(); }

    // Strafing
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();
    void setStrafeModeOnAISystemState(bool state);
    void setStrafeModeState(bool state, int strafeID);
    void setCurrentCrouchIDValue(int crouchID);
    bool isStrafeModeActive() const;
    int getCurrentStrafeID() const;
    int getCurrentCrouchID() const;

    // Wear
    void checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability, float extraMultiplier);
    void setCheckDurabilityOnAttackEnabledState(bool state) { checkDurabilityOnAttackEnabled = state; }
    void setCheckDurabilityOnBlockEnabledState(bool state) { checkDurabilityOnBlockEnabled = state; }
    void setGeneralAttackDurabilityMultiplier(float newValue) { generalAttackDurabilityMultiplier = newValue; }
    void setGeneralBlockDurabilityMultiplier(float newValue) { generalBlockDurabilityMultiplier = newValue; }

    // Cutting mode
    void enableOrDisableCuttingMode(bool state);
    void inputEnableOrDisableCuttingMode();
    void setCuttingModeEnabledState(bool state) { cuttingModeEnabled = state; }
    void setIgnoreCutModeOnMeleeWeaponAttackState(bool state) { ignoreCutModeOnMeleeWeaponAttack = state; }

    // Draw animations
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state) { ignoreUseDrawKeepWeaponAnimation = state; }
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState()
    {
        ignoreUseDrawKeepWeaponAnimation = originalIgnoreUseDrawKeepWeaponAnimation;
    }
    void setCheckDrawKeepWeaponAnimationPauseState(bool state) { checkDrawKeepWeaponAnimationPauseState = state; }

    // Extra actions
    void inputSetNextExtraActionOnMeleeWeapon();
    void inputActivateCurrentExtraActionOnMeleeWeapon();
    void enableOrDisableExtraActionByName(std::string actionName, bool state);
    void enableExtraActionByName(std::string actionName) { enableOrDisableExtraActionByName(actionName, true); }
    void disableExtraActionByName(std::string actionName) { enableOrDisableExtraActionByName(actionName, false); }
    void setCurrentExtraActionTexture(Ref<Texture> newTexture);
    void disableCurrentExtraActionTexture();

    // Projectile deflection
    void checkSetArmorActiveState(bool state);
    void checkSetArmorActiveOnBlockState(bool state);
    void activateReturnProjectilesOnContact();

    // Remote events on the weapon
    void setRemoteEventOnCurrentMeleeWeapon(std::string eventName);
    void setRemoteEventsOnCurrentMeleeWeapon(const List<std::string>& eventNames, Ref<SceneObject> weaponObject);

    // Design-time tools
    void updateComponent() {}  ///< Only refreshes an editor's view.
    void setCheckDurabilityOnAttackEnabledStateFromEditor(bool state) { checkDurabilityOnAttackEnabled = state; }
    void setCheckDurabilityOnBlockEnabledStateFromEditor(bool state) { checkDurabilityOnBlockEnabled = state; }
    void setGeneralAttackDurabilityMultiplierFromEditor(float newValue)
    {
        generalAttackDurabilityMultiplier = newValue;
    }
    void setGeneralBlockDurabilityMultiplierFromEditor(float newValue) { generalBlockDurabilityMultiplier = newValue; }
    void setUseMatchTargetSystemOnAttackStateFromEditor(bool state) { useMatchTargetSystemOnAttack = state; }
    void setIgnoreCutModeOnMeleeWeaponAttackStateFromEditor(bool state) { ignoreCutModeOnMeleeWeaponAttack = state; }
    void setCustomIgnoreTagsForCharacterFromEditor();

protected:
    void onStart() override;
    void onDisable() override;

private:
    /// What one damage-trigger routine decides by. The attack lists may be shared between fighters through an attack
    /// template, so which entries fired is kept here, per fighter and per trigger, and not on the entries.
    struct damageTriggerRun {
        List<bool> fired;
        List<float> delays;  ///< Seconds after the start, computed at the start.
    };

    Routine attackCoroutine();
    Routine damageTriggerCoroutine(bool mainTrigger);
    Routine attackInputPauseCoroutine(float pauseDuration);
    Routine blockInputPauseCoroutine(float pauseDuration);
    Routine disableHasExitTimeCoroutine();

    // The steps of taking a weapon up, in their order.
    void takeDualWieldPart(const grabPhysicalObjectMeleeAttackSystem& weapon);
    void prepareHitTrigger(const grabPhysicalObjectMeleeAttackSystem& weapon);
    void reportDamageFromTrigger(bool typeFound);
    void placeTakenWeapon(const grabPhysicalObjectMeleeAttackSystem& weapon, bool typeFound, bool throwSystemUsed);
    void countAttackTypes(const grabPhysicalObjectMeleeAttackSystem& weapon);
    void setInitialAttackTemplate(bool typeFound);

    int nextAttackIndex(const grabPhysicalObjectMeleeAttackSystem& weapon) const;
    void armTriggersForAttack(const attackInfo& attack, int attackID);
    void interruptAttackInProcess();
    /// Seconds; a speed of 0 or less plays the duration as it is.
    static float attackLength(float duration, float speed);
    void fireDamageTriggerEntry(bool mainTrigger, const attackInfo& attack, const damageTriggerActiveInfo& entry);
    bool switchSingleSlashTrigger(bool mainTrigger, Ref<hitCombat> trigger, const attackInfo& attack, bool switchingOn,
                                  int& firedCount);
    const List<Shared<damageTriggerActiveInfo>>& damageTriggerEntries(const attackInfo& attack, bool mainTrigger) const;
    void prepareDamageTriggerRun(damageTriggerRun& run, const List<Shared<damageTriggerActiveInfo>>& entries,
                                 const grabPhysicalObjectMeleeAttackSystem& weapon, float duration);
    void passCapsuleHitsToTrigger(const damageTriggerActiveInfo& entry, bool mainTrigger, Ref<hitCombat> trigger);
    void setTriggerAndArmorState(bool mainTrigger, bool state);
    void setTriggerBoxToOriginal(bool mainTrigger);
    void returnTriggerToWeaponPivot();
    bool hitCombatAvailable(bool mainTrigger) const;
    Ref<hitCombat> routineTrigger(bool mainTrigger) const;
    void refreshCurrentShieldActive();
    float currentBlockProtectionAmount() const;
    void applyBlockValuesToHealth();
    void takeOffWeaponType();
    bool findBlowPoint(Ref<SceneObject> struck, const dualWieldMeleeWeaponObjectSystem* second,
                       RaycastHit& confirmedHit, Vec3& attackPosition, Vec3& attackNormal);
    void cutStruckObject(const dualWieldMeleeWeaponObjectSystem* second);
    void pushStruckObject(Ref<SceneObject> struckObject);
    void healFromHit();

    damageTriggerRun mainDamageTriggerRun;
    damageTriggerRun dualWieldDamageTriggerRun;
    RoutineHandle attackRoutine;
    RoutineHandle mainDamageTriggerRoutine;
    RoutineHandle dualWieldDamageTriggerRoutine;
    RoutineHandle attackInputPauseRoutine;
    RoutineHandle blockInputPauseRoutine;
    RoutineHandle hasExitTimeRoutine;
};

}
