#pragma once
#include "weapons/firearms/firing/weaponObjectInfo.h"

namespace Torvane {

class armorSurfaceSystem;
class dualWieldMeleeWeaponObjectSystem;
class durabilityInfo;
class grabPhysicalObjectSystem;
class hitCombat;
class meleeWeaponAttackInfo;
class objectStatsSystem;
class remoteEventSystem;

/// Turns a carriable object into a melee weapon. It sits beside the object's `grabPhysicalObjectSystem` and its hit
/// trigger, and is passive: it holds the weapon's name, its attacks, their pacing, its block values, its throw and
/// return settings, its cutting points, its damage-type buffs and extra actions, and the character's armed-combat
/// component (`grabbedObjectMeleeAttackSystem`) reads them while the weapon is held.
class grabPhysicalObjectMeleeAttackSystem : public weaponObjectInfo {
public:
    /// One timed switch of a hit trigger during an attack.
    struct damageTriggerActiveInfo {
        /// Seconds after the attack's start; with `useAnimationPercentageDuration` a share of the attack's length
        /// (0 to 1, or 0 to 100 with `useAnimationPercentageOver100`).
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;  ///< Switches the trigger on; off when false.
        /// Whether the entry fired in the last attack that used it. The lists may be shared between weapons through
        /// a template, so each fighter's routine keeps its own flags and only reports here.
        bool delayTriggered = false;
        bool setNewTriggerScale = false;
        Vec3 newTriggerScale;
        Vec3 newTriggerOffset;  ///< Applied only when not zero.
        bool setOriginalScale = true;  ///< With `setNewTriggerScale`, restores the box stored when taken.
        bool checkSurfacesWithCapsuleRaycast = false;
        float checkSurfaceCapsuleRaycastRadius = 0;  ///< Metres.
        bool changeDamageTriggerToLimb = false;
        HumanBone limbToPlaceTrigger = HumanBone::hips;
        bool placeTriggerInFrontOfCharacter = false;
        bool useEventOnAttack = false;
        Event<> eventOnAtatck;
        float calculatedPercentageAttackDuration = 0;  ///< Seconds; as last computed.
        bool useRangeAttackID = false;
        int rangeAttackID = 0;
        bool disableRangeAttackID = false;
        int rangeAttackIDToDisable = 0;

        damageTriggerActiveInfo() = default;
        /// Copies every setting, but not the run-time values or the event.
        damageTriggerActiveInfo(const damageTriggerActiveInfo& newState, int);
    };

    /// One attack of the weapon.
    struct attackInfo {
        std::string Name;
        float attackDamage = 0;  ///< Times the character's `generalAttackDamageMultiplier`.
        std::string attackType;
        float minDelayBeforeNextAttack = 0;  ///< Seconds after this attack's start.
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool playerOnGroundToActivateAttack = true;
        bool pauseSoundIfAttackOnAir = false;
        List<Shared<damageTriggerActiveInfo>> damageTriggerActiveInfoList;
        List<Shared<damageTriggerActiveInfo>> dualWieldDamageTriggerActiveInfoList;
        List<Shared<damageTriggerActiveInfo>> attackOnAirDamageTriggerActiveInfoList;
        bool useSingleSlashDamageInfo = false;
        float delayToActivateSingleSlashDamageTrigger = 0;
        float delayToDeactivateSingleSlashDamageTrigger = 0;
        bool ignoreDetectedObjectsOnList = false;  ///< A trigger switched on may strike again whom it struck.
        bool useCustomAction = false;
        std::string customActionName;  ///< The character action that animates the attack.
        float attackDuration = 0;  ///< Seconds at speed 1.
        float attackAnimationSpeed = 1;
        float attackDurationOnAir = 0;  ///< Seconds of the attack in the air, before its speed.
        float attackAnimationSpeedOnAir = 1;
        float staminaUsedOnAttack = 0;  ///< Stamina points, times the general multiplier.
        float customRefillStaminaDelayAfterUse = 0;  ///< Seconds.
        bool useEventOnCancelAttack = false;
        Event<> eventOnCancelAtatck;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Sent on the character at the attack's start.
        bool useCutModeOnAttack = false;
        bool pushCharactersOnDamage = false;
        std::string messageNameToSend = "pushCharacter";
        float pushForceAmount =
            4;  ///< Length of the push sent to a struck object by `messageNameToSend`, along the blow.
        bool useProbabilityToPushCharacters = false;
        float probability = 1;  ///< 0 to 1.
        bool useExtraPushDirection = false;
        Vec3 extraPushDirection;  ///< In the character's right, up and forward axes.
        float extraPushForce = 0;
        bool ignoreMeleeWeaponAttackDirection = false;  ///< Push along the character's forward.
        bool useIgnoreTagsToPush = false;
        List<std::string> tagsToIgnorePush;
        bool useMatchPositionSystem = true;
        float matchPositionOffset = 1.6f;  ///< Metres.
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
    };

    /// A damage type that a consumable gives the weapon for a while.
    struct damageTypeAndReactionInfo {
        std::string Name;
        std::string buffObjectName;  ///< The consumable that selects it.
        bool effectCurrentlyActive = false;
        int damageTypeID = -1;
        bool useDamageTypeDuration = false;
        float damageTypeDuration = 0;  ///< Seconds.
        bool useEventToActivateDamageType = false;
        Event<> eventToActivateDamageType;
        bool useEventToDeactivateDamageType = false;
        Event<> eventToDeactivateDamageType;
    };

    struct remoteEventOnSurfaceDetectedInfo {
        std::string remoteEventName;
        bool remoteEventActive = false;
    };

    /// An extra action that the weapon's owner may select and activate.
    struct extraActionMeleeWeaponInfo {
        std::string Name;
        bool actionEnabled = true;
        bool isCurrentAction = false;
        bool useActionIcon = false;
        Ref<Texture> actionIcon;
        bool useRemoteEventToEnableAction = false;
        std::string remoteEventToEnableAction;
        bool useRemoteEventToDisableAction = false;
        std::string remoteEventToDisableAction;
        bool checkIfCarryingMeleeWeaponToActivateAction = false;  ///< Needs the weapon in hand.
        std::string remoteEventToActivateAction;
        bool useEventOnActivateAction = false;
        Event<> eventOnActivateAction;
    };

    // ---- Identity and attack pacing ----
    std::string weaponName;  ///< The weapon's key in the character's roster.
    bool useRandomAttackIndex = false;
    bool onlyAttackIfNoPreviousAttackInProcess = false;
    float minDelayBetweenAttacks = 0.5f;  ///< Seconds between two attack starts.
    bool resetIndexIfNotAttackAfterDelay = false;
    float delayToResetIndexAfterAttack = 0;  ///< Seconds.
    std::string weaponInfoName;  ///< The weapon-type record the character applies while holding it.
    bool objectUsesStaminaOnAttacks = true;
    bool hideWeaponMeshWhenNotUsed = false;
    bool disableMeleeObjectCollider = true;

    // ---- Block ----
    bool canUseBlock = false;
    std::string blockActionName;
    float blockDamageProtectionAmount = 1;  ///< Share of a blocked hit's damage taken away.
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 360;  ///< Degrees.
    int blockID = 0;  ///< Hit reaction `blockID` that a block with this weapon gives.
    /// Share of a blocked hit's damage taken away while the block is weakened.
    float reducedBlockDamageProtectionAmount = 0.1f;
    bool canUseShieldBlock = false;
    std::string shieldBlockActionName;
    int shieldBlockID = 0;

    // ---- Position matching ----
    bool useMatchPositionSystemOnAllAttacks = false;
    float matchPositionOffsetOnAllAttacks = 1.6f;  ///< Metres.

    // ---- Throw and return ----
    bool holdToThrowObjectEnabled = false;
    bool locateObjectstToTrackOnHoldEnabled = false;
    LayerMask layerToLocateObjectsToTrack;
    /// Metres within which a held throw looks for objects to aim at.
    float maxRaycastDistanceToLocateObjectToTrack = 0;
    bool canThrowObject = false;
    bool canReturnObject = false;
    bool canReUseObjectIfNotReturnActive = true;
    /// Times the weapon's mass, the throw's push in `throwObjectsForceMode`: with an impulse, the m/s it leaves at.
    float throwSpeed = 0;
    float returnSpeed = 0;  ///< m/s on the way back in a straight line.
    bool useDownForceOnWeaponTravel = false;
    float downForceOnWeaponTravel = 0;
    float returnSplineSpeed = 0;
    float resetObjectRotationSpeed = 0;  ///< m/s for the last stretch of the way back, as the weapon turns to the hand.
    float delayToThrowObject = 0;  ///< Seconds between the throw's start and the weapon's leaving the hand.
    float delayToReturnObject = 0;
    float maxTimeOnAirIfNoSurfaceFound = 0;  ///< Seconds a thrown weapon flies when it meets nothing.
    bool ignoreRigidbodiesOnThrowWeapon = false;
    bool ignoreAttachToLocatedObjectOnThrow = false;
    /// m/s at which a thrown weapon chases the object it was aimed at.
    float followObjectOnThrowMeleeWeaponSpeed = 45;
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend = "pushCharacter";
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend = "pushCharacter";
    bool throwObjectWithRotation = true;
    float throwObjectRotationSpeed = 500;  ///< Degrees a second that a thrown weapon spins.
    bool returnObjectWithRotation = true;
    float returnObjectRotationSpeed = 500;  ///< Degrees a second that it spins on the way back.
    bool rotateObjectToThrowDirection = false;
    bool useSplineForReturn = true;
    bool canReturnWeaponIfNoSurfaceFound = false;
    bool ignoreIfSurfaceFoundToReturnWeapon = false;
    bool rotateWeaponToSurfaceLocatedWhenCloseEnough = false;
    float attachToSurfaceAdjustSpeed = 5;
    bool useCutOnThrowObject = false;
    bool useCutOnReturnObject = false;
    bool returnWeaponIfObjectDetected = false;
    bool useThrowActionName = false;
    std::string throwActionName;
    bool useStartReturnActionName = false;
    std::string startReturnActionName;
    bool useEndReturnActionName = false;
    std::string endReturnActionName;
    float forceToApplyToSurfaceFound = 0;
    float forceExtraToApplyOnVehiclesFound = 0;
    float capsuleCastRadius = 1;  ///< Metres; also the attack's capsule check.
    float capsuleCastDistance = 2;  ///< Metres along the ray transform's forward that the capsule cast reaches.
    /// Health points taken from what the thrown weapon lands in, times the thrower's multiplier.
    float damageOnSurfaceDetectedOnThrow = 0;
    bool applyDamageOnSurfaceDetectedOnReturn = false;
    float damageOnSurfaceDetectedOnReturn = 0;
    bool applyDamageOnObjectReturnPath = true;
    float damageOnObjectReturnPath = 20;  ///< Health points taken from what the weapon passes through on the way back.
    bool useRemoteEventOnThrow = false;
    List<std::string> remoteEventOnThrowNameList;
    bool useRemoteEventOnReturn = false;
    List<std::string> remoteEventOnReturnNameList;
    bool teleportPlayerOnThrowEnabled = true;
    bool throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
    float extraSpeedOnThrowWeaponQuicklyAndTeleport = 6;

    // ---- Throw and return events and trail ----
    bool useEventsOnThrowReturn = false;
    Event<> eventOnThrowStart;
    Event<> eventOnThrowEnd;
    Event<> eventOnReturnStart;
    Event<> eventOnReturnEnd;
    float trailSpeed = 10;  ///< Seconds for the fade's step to reach 1; a larger value fades slower.
    bool useTrailOnThrowReturn = false;

    // ---- Draw and sheathe events ----
    bool useEventsOnKeepOrDrawMeleeWeapon = false;
    Event<> eventsOnKeepMeleeWeapon;
    Event<> eventsOnDrawMeleeWeapon;

    // ---- Cutting ----
    bool canActivateCuttingMode = false;
    Vec3 cutOverlapBoxSize;  ///< Metres: the box in which a cut finds what it slices.
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // ---- Attacks ----
    bool attacksEnabled = true;
    bool useAnimationPercentageDuration = false;
    bool useAnimationPercentageOver100 = false;
    bool useGeneralDamageTypeID = false;
    int generalDamageTypeID = -1;
    List<Shared<attackInfo>> attackInfoList;  ///< May share its entries with an attack template.
    bool isDualWieldWeapon = false;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    bool useMeleeWeaponAttackInfoTemplate = false;
    Ref<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfoTemplate;
    List<Ref<Transform>> raycastCheckTransfromList;  ///< Origins of the rays that confirm a struck surface.
    List<Shared<damageTypeAndReactionInfo>> damageTypeAndReactionInfoList;

    // ---- Meshes ----
    Ref<SceneObject> weaponMesh;
    bool useCustomWeaponMeshToInstantiate = false;
    Ref<SceneObject> customWeaponMeshToInstantiate;  ///< A template for the sheathed copy on the body.

    // ---- Projectile deflection ----
    bool deflectProjectilesEnabled = false;
    Ref<armorSurfaceSystem> mainArmoreSurfaceSystem;
    bool deflectProjectilesOnBlockEnabled = false;
    bool useDurationToDeflectProjectilesOnBlock = false;
    float durationToDeflecltProjectilesOnBlock = 0;  ///< Seconds.
    bool adjustTriggerScaleValuesEnabled = false;
    Vec3 deflectProjectilesTriggerCenter;
    Vec3 deflectProjectilesTriggerSize;
    Vec3 deflectProjectilesOnBlockTriggerCenter;
    Vec3 deflectProjectilesOnBlockTriggerSize;

    // ---- Draw and sheathe animation ----
    bool useDrawKeepWeaponAnimation = false;
    std::string drawWeaponActionName;
    std::string keepWeaponActionName;

    // ---- Remote events that struck surfaces may receive ----
    bool useRemoteEventOnSurfacesDetected = false;
    List<Shared<remoteEventOnSurfaceDetectedInfo>> remoteEventNameListOnSurfaceDetected;

    // ---- Ability groups ----
    bool useAbilitiesListToEnableOnWeapon = false;
    List<std::string> abilitiesListToEnableOnWeapon;
    bool useAbilitiesListToDisableOnWeapon = false;
    List<std::string> abilitiesListToDisableOnWeapon;

    // ---- Extra actions ----
    bool useExtraActions = false;
    int currentExtraActionIndex = 0;
    List<Shared<extraActionMeleeWeaponInfo>> extraActionMeleeWeaponInfoList;

    // ---- Durability ----
    bool useObjectDurabilityOnAttack = false;
    float durabilityUsedOnAttack = 1;
    bool useObjectDurabilityOnBlock = false;
    float durabilityUsedOnBlock = 1;
    Ref<durabilityInfo> mainDurabilityInfo;

    // ---- Stats ----
    bool useObjectStatsSystemEnabled = false;
    Ref<objectStatsSystem> mainObjectStatsSystem;

    // ---- Parts of the object ----
    Ref<hitCombat> mainHitCombat;
    Ref<Collider> mainObjectCollider;
    Ref<Transform> objectRotationPoint;  ///< The pivot that carries the hit trigger.
    Ref<Transform> raycastCheckTransfrom;  ///< Origin of the attack's capsule check; its forward points along it.
    Ref<Transform> objectRotationPointParent;
    Ref<Transform> raycastCheckTransformParent;  ///< Parent of the ray origins; moves with the hit trigger.
    Ref<TrailRenderer> mainTraileRenderer;
    Ref<Transform> attachToCharactersReferenceTransform;
    Ref<Transform> mainDamagePositionTransform;  ///< The point from which a hit is measured and pushed.
    Ref<Transform> referencePositionToKeepObjectMesh;
    Ref<grabPhysicalObjectSystem> mainGrabPhysicalObjectSystem;

    // ---- State ----
    bool keepGrabbedObjectState = false;  ///< Held but sheathed.
    bool objectThrown = false;
    bool previousStrafeMode = false;
    bool secondaryAbilityActive = false;
    Ref<SceneObject> currentCharacter;  ///< None while the weapon lies free.
    bool useCustomReferencePositionToKeepObjectMesh = false;
    Ref<Transform> customReferencePositionToKeepObjectMesh;
    float lastTimeWeaponDropped = 0;  ///< Game time.

    // ---- weaponObjectInfo ----
    std::string getWeaponName() override { return weaponName; }
    bool isMeleeWeapon() override { return true; }

    // ---- Queries and setters ----
    int getAttackListCount() const { return attackInfoList.size(); }
    Ref<hitCombat> getMainHitCombat() const { return mainHitCombat; }
    Ref<grabPhysicalObjectSystem> getGrabPhysicalObjectMeleeAttackSystem() const
    {
        return mainGrabPhysicalObjectSystem;
    }
    void setKeepOrCarryGrabbebObjectState(bool state) { keepGrabbedObjectState = state; }
    bool iskeepGrabbedObjectStateActive() const { return keepGrabbedObjectState; }
    void setObjectThrownState(bool state) { objectThrown = state; }
    bool isObjectThrown() const { return objectThrown; }
    void setPreviousStrafeModeState(bool state) { previousStrafeMode = state; }
    bool wasStrafeModeActivePreviously() const { return previousStrafeMode; }
    void setSecondaryAbilityActiveState(bool state) { secondaryAbilityActive = state; }
    bool isSecondaryAbilityActive() const { return secondaryAbilityActive; }
    void setNewGeneralDamageTypeID(int newValue) { generalDamageTypeID = newValue; }
    void setCurrentCharacter(Ref<SceneObject> newCharacter) { currentCharacter = newCharacter; }
    Ref<SceneObject> getCurrentCharacter() const { return currentCharacter; }
    bool isWeaponCarriedByCharacter() const { return static_cast<bool>(currentCharacter); }
    void setLastTimeWeaponDropped();
    float getLastTimeWeaponDropped() const { return lastTimeWeaponDropped; }
    void setMainObjectColliderEnabledState(bool state);
    void enableOrDisableWeaponMeshActiveState(bool state);
    void setUseCustomReferencePositionToKeepObjectMesh(bool state, Ref<Transform> newReference);

    // ---- Events and trail ----
    /// True when the weapon is sheathed, false when drawn.
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state);
    void checkEventOnThrow(bool state);
    void checkEventOnReturn(bool state);
    void checkDisableTrail();
    void setTrailActiveState(bool state);
    void stopDisableTrailCoroutine();

    // ---- Remote events on struck surfaces ----
    void enableOrDisableRemoteEventsOnSurfacesDetected(bool state) { useRemoteEventOnSurfacesDetected = state; }
    void enableOrDisableRemoteEventsOnSurfacesDetectedElement(bool state, std::string remoteEventName);
    void enableRemoteEventsOnSurfacesDetectedElement(std::string remoteEventName);
    void disableRemoteEventsOnSurfacesDetectedElement(std::string remoteEventName);
    bool isRemoteEventIncluded(std::string_view remoteEventName) const;
    void enableOrDisableRemoteEventsOnAttackList(bool state);

    // ---- Damage-type buffs ----
    bool setDamageTypeAndReactionInfo(std::string buffName);
    void stopDamageTypeDurationCoroutine();

    // ---- Extra actions ----
    void setNextExtraActionOnMeleeWeapon(Ref<remoteEventSystem> characterRemoteEventSystem);
    void setNewExtraActionByIndex(int newIndex, Ref<remoteEventSystem> characterRemoteEventSystem);
    void activateCurrentExtraActionOnMeleeWeapon(Ref<remoteEventSystem> characterRemoteEventSystem);
    Ref<Texture> getActionIconTexture() const;
    bool checkIfCarryingMeleeWeaponToActivateAction() const;
    void enableOrDisableExtraActionByName(std::string actionName, bool state);
    void enableExtraActionByName(std::string actionName) { enableOrDisableExtraActionByName(actionName, true); }
    void disableExtraActionByName(std::string actionName) { enableOrDisableExtraActionByName(actionName, false); }

    // ---- Durability ----
    /// Wears the weapon by one attack; true when its durability is used up.
    bool checkDurabilityOnAttack(float extraMultiplier);
    bool checkDurabilityOnBlock(float extraMultiplier);
    void updateDurabilityAmountState();
    float getDurabilityAmount();  ///< -1 without durability.
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int currentObjectIndex);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void setUseObjectDurabilityOnAttackValue(bool state) { useObjectDurabilityOnAttack = state; }
    void setDurabilityUsedOnAttackValue(float newValue) { durabilityUsedOnAttack = newValue; }
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float newValue) { durabilityUsedOnBlock = newValue; }

    // ---- Stats ----
    void addObjectStatsToMainManager();

    // ---- Projectile deflection ----
    void activateReturnProjectilesOnContact();
    void sendReturnProjectilesOnContactInfo(Ref<Transform> playerTransform, Ref<Transform> cameraTransform);
    void setRegularDeflectProjectilesTriggerScaleValues();
    void setBlockDeflectProjectilesTriggerScaleValues();

    // ---- Attack templates ----
    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
    void setNewMeleeWeaponAttackInfoTemplate(Ref<meleeWeaponAttackInfo> newTemplate, bool settingInfoOnEditorTime);

    // ---- Design-time tools ----
    void updateComponent();
    void setObjectNameFromEditor(std::string newName);
    void setDurabilityAmountFromEditor(float newValue);
    void setMaxDurabilityAmountFromEditor(float newValue);
    void setUseObjectDurabilityOnAttackValueFromEditor(bool state);
    void setDurabilityUsedOnAttackValueFromEditor(float newValue);
    void setUseObjectDurabilityOnBlockValueFromEditor(bool state);
    void setDurabilityUsedOnBlockValueFromEditor(float newValue);

private:
    Routine disableTrailCoroutine();
    Routine damageTypeDurationCoroutine(Shared<damageTypeAndReactionInfo> buff);
    bool durabilityUsed() const { return useObjectDurabilityOnAttack || useObjectDurabilityOnBlock; }

    RoutineHandle trailCoroutine;
    RoutineHandle damageTypeCoroutine;
};

}
