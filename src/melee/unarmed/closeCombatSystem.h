#pragma once
#include "core/events/eventParameters.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

class headTrack;
class healthManagement;
class hitCombat;
class matchPlayerToTargetSystem;
class playerController;
class playerInputManager;
class staminaSystem;

/// Fighting with bare hands and feet, for the player or an AI character. Attacks are played on the animator as
/// combos: each combo is a named list of attacks, and an attack input carries the combo's name. Presses walk through
/// the combo, each counted only inside its attack's timing window; an early press waits for the current attack to
/// end. The attack animations report when each attack really starts and ends: at the start the hit triggers of the
/// chosen limbs are armed, stamina is spent and the character may be pulled to its target; at the end the next
/// waiting attack starts or the combo closes. Close combat is one of the character's modes, and attacks and the
/// block work only while it is on, but for the single attack of `activateAttackWithoutCombatActive`.
///
/// combat.cpp holds the mode, the gates and the chaining of attacks; limbs.cpp the limb triggers and their timing;
/// hits.cpp what a hit does; block.cpp the block and the input pauses; tools.cpp the bake operations.
class closeCombatSystem : public Component {
public:
    /// Which limbs an attack strikes with. `both` selects every limb; `in_front`, the last limb of the list.
    enum class colliderPlace {
        leg,
        arm,
        both,
        right_leg,
        left_leg,
        right_arm,
        left_arm,
        both_legs,
        both_arms,
        in_front
    };

    /// One hit trigger on a hand or a foot; its index in `combatLimbList` is its trigger id.
    struct combatLimbInfo {
        std::string name;
        float hitDamage = 0;
        Ref<SceneObject> limb;
        colliderPlace limbType = colliderPlace::leg;
        Ref<hitCombat> hitCombatManager;
        Ref<Collider> trigger;
        float originalTriggerRadius = 0.15f;
        Ref<Transform> originalParent;
        Vec3 originalLocalPosition;
    };

    /// A timed switch of the attack's limb triggers.
    struct damageTriggerActiveInfo {
        /// A share of the attack's length with `useAnimationPercentageDuration` (0 to 1, or 0 to 100 with
        /// `useAnimationPercentageOver100`), else seconds.
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;
        bool delayTriggered = false;
        float calculatedPercentageAttackDuration = 0;  ///< Seconds.
        bool setNewTriggerRadius = false;
        float newTriggerRadius = 0;
        bool setOriginalRadius = true;
        float originalRadius = 0.07f;
        bool useCastAllDamageDetection = false;  ///< When on, also strike what is already inside.
    };

    /// A timed event of an attack.
    struct eventInfo {
        float delayToActivate = 0;  ///< Seconds after the attack's start, or after the previous event.
        Event<> eventToUse;
        bool eventTriggered = false;
        bool sendCurrentPlayerOnEvent = false;
        eventParameters::eventToCallWithGameObject eventToSendCurrentPlayer;
    };

    struct combatAttackInfo {
        std::string Name;  ///< Also the animator state that plays it, unless an attack id is used.
        bool useAttackID = false;
        int attackID = 0;
        colliderPlace limbForAttack = colliderPlace::leg;
        float attackDuration = 0;  ///< Seconds at animation speed 1.
        float animationSpeed = 1;
        float minTimeToPlayNextAttack = 0;  ///< After the start, before a press may chain the next attack.
        bool resetComboIfIncorrectMinTime = false;
        bool playingNextAttack = false;
        bool useExtraDamageMultiplier = false;
        float extraDamageMultiplier = 0;  ///< Times the attack's damage, with `useExtraDamageMultiplier`.

        // What the attack does to the character's movement
        bool canMoveWhileAttackActive = false;
        bool useRootMotionOnAttack = false;
        bool pauseHeadTrackOnAttack = false;
        bool pauseHeadTrackLookInOppositeDirection = false;
        bool keepCameraRotationToHeadOnFullBodyAwareness = false;
        bool disableGravityOnAttacks = false;

        // Events
        bool useEventOnAttackStart = false;
        Event<> eventOnAttackStart;
        bool useEventOnAttackEnd = false;
        Event<> eventOnAttackEnd;
        bool useDelayOnEventOnAttackStart = false;
        float delayOnEventOnAttackStart = 0;
        bool useDelayOnEventOnAttackEnd = false;
        float delayOnEventOnAttackEnd = 0;
        bool useEventOnDamage = false;
        Event<> eventOnDamage;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Sent to what the attack damages.
        RoutineHandle delayEventCoroutine;

        // When the limbs strike
        bool useDamageTriggerActiveInfo = false;
        List<Shared<damageTriggerActiveInfo>> damageTriggerActiveInfoList;
        bool useEventInfoList = false;
        bool useAccumulativeDelay = false;
        RoutineHandle eventInfoListCoroutine;
        List<Shared<eventInfo>> eventInfoList;

        // The hits
        bool ignoreActivateReactionSystem = false;
        int damageReactionID = -1;
        bool useMatchPositionSystem = true;
        float matchPositionOffset = 1.6f;
        bool attackCantBeBlocked = false;
        bool ignoreStoreDetectedObjectOnList = false;
        bool ignoreForcesToApplyOnAttack = false;
        bool useStaminaOnAttack = false;
        float staminaUsedOnAttack = 0;
        float customRefillStaminaDelayAfterUse = 0;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
    };

    /// A combo: the attacks that repeated presses of one input walk through.
    struct combatTypeInfo {
        std::string Name;  ///< What the attack input carries.
        std::string combatTypeDescription;
        int combatTypeID = 0;  ///< The set that the combo belongs to.
        bool attacksUsedOnAir = false;  ///< Only in the air; others only on the ground.
        List<Shared<combatAttackInfo>> combatAttackInfoList;
        bool attackActive = false;
        bool useDelayToStartAttackAfterFullCombo = false;
        float delayToStartAttackAfterFullCombo = 0;
        bool useDelayToStartSameAttack = false;
        bool useMinTimeToChangeCombo = false;
        bool canChangeOfComboWhenPreviousNotComplete = true;
        bool increaseAttackIndexOnlyOnAttackPerformedCorrectly = false;
        float lastTimeFullCombo = 0;
        bool waitingToStartAttackActive = false;
        int currentAttackIndex = 0;  ///< Presses counted in this run of the combo.
        int comboCounter = 0;  ///< The attack that plays.
        bool resetingCombo = false;
    };

    // ---- Settings ----

    bool combatSystemEnabled = false;
    bool activateCloseCombatSystemAtStart = false;

    // Combos
    List<Shared<combatTypeInfo>> combatTypeInfoList;
    int combatTypeID = 0;  ///< Only combos of this set are used.
    bool playerOnGroundToActivateAttack = true;  ///< When off, presses in the air use the air combos.

    // Animator
    std::string attackIDAnimatorName = "Attack ID";
    bool setCombatIdleID = false;
    int combatIdleID = 1;

    // Strafing
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool setPreviousStrafeModeOnDisableMode = false;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;

    // Pulling to the target
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;
    bool useMainMatchPositionOffset = false;
    float mainMatchPositionOffset = 0;

    // Stamina
    bool useStaminaOnAttackEnabled = false;
    std::string attackStaminaStateName = "Close Combat";
    float generalStaminaUseMultiplier = 1;  ///< 0 or less lets attacks through while stamina is spent.

    // A single attack outside the mode
    bool canUseAttacksWithoutCombatActiveEnabled = false;
    bool hideMeleeWeaponsOnExternalCombat = true;
    bool hideFireWeaponsOnExternalCombat = false;

    // Movement modes in which combat is allowed
    bool checkExternalControllerBehaviorActiveList = false;
    List<std::string> externalControllerBehaviorNameListToUseCloseCombat;

    bool ignoreParryOnPerfectBlock = false;

    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;

    // The limb triggers
    List<Shared<combatLimbInfo>> combatLimbList;
    bool useAnimationPercentageDuration = true;
    bool useAnimationPercentageOver100 = false;
    bool setCanActivateReactionSystemTemporallyState = false;
    bool canActivateReactionSystemTemporally = false;

    // What the bake tools give the limb triggers
    LayerMask layerMaskToDamage;  ///< Also the layers of the ray that finds the struck point.
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;
    float addForceMultiplier = 0;
    float defaultArmHitDamage = 10;  ///< Health points given to each arm's limb trigger when the triggers are built.
    float defaultLegHitDamage = 15;  ///< Health points given to each leg's limb trigger when the triggers are built.
    Ref<SceneObject> hitCombatPrefab;  ///< The template of one limb trigger.

    // Surfaces
    bool checkSurfaceInfoEnabled = true;
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    List<Shared<grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack>> surfaceInfoOnMeleeAttackList;
    Ref<AudioSource> mainAudioSource;

    bool ignoreGetHealthFromDamagingObjects = true;

    // Block
    bool blockEnabled = false;
    std::string blockActionName = "Block Close Combat";
    std::string mainMeleeCombatBlockInputName = "Block Attack";  ///< The input's group and action.
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";
    int blockID = 0;
    float generalBlockProtectionMultiplier = 1;
    float blockDamageProtectionAmount = 0;  ///< Share of a blocked hit's damage taken away, 0 to 1.
    float reducedBlockDamageProtectionAmount = 0;
    bool useMaxBlockRangeAngle = false;
    /// Degrees, centred ahead, within which a hit can be blocked, with `useMaxBlockRangeAngle`.
    float maxBlockRangeAngle = 0;
    bool canCancelBlockToStartAttackActive = false;
    bool getHealthFromBlocks = false;
    float healthAmountFromBlocks = 1;
    bool getHealthFromPerfectBlocks = false;
    float healthAmountFromPerfectBlocks = 1;

    bool useEventsOnBlockDamage = false;
    Event<> eventOnBlockActivate;
    Event<> eventOnBlockDeactivate;
    bool useEventsOnAttackCantBeBlocked = false;
    Event<> eventOnAttackCantBeBlocked;

    bool showDebugPrint = false;
    bool showGizmo = false;
    Color gizmoColor;
    float gizmoRadius = 0;
    bool showAllSettings = false;
    bool showComponents = false;

    // Links
    Ref<playerController> playerControllerManager;
    Ref<Animator> animator;
    Ref<headTrack> mainHeadTrack;
    Ref<healthManagement> mainHealth;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    Ref<playerInputManager> playerInput;

    // ---- State ----

    bool currentPlayerMode = false;
    bool combatModeActivatedTemporally = false;
    bool carryingWeaponsPreviously = false;
    float timerCombat = 0;  ///< Seconds of attack still to run.
    bool checkIfActivateCloseCombatSystemAtStart = false;  ///< Read with `timerCombat` every frame.
    bool combatPlaying = false;
    float lastTimeComboAttack = 0;
    float currentWaitTimeToNextAttack = 0;
    std::string currentComboInProcessName;
    std::string previousComboInProcessName;
    bool usingAttacksOnAir = false;
    int attackIDAnimatorID = 0;
    bool canMoveStatePaused = false;
    bool rootMotionStateChanged = false;
    bool headTrackStateChanged = false;
    bool headTrackLookInOppositeDirectionStateChanged = false;
    bool keepCameraRotationToHeadOnFullBodyAwarenessStateChanged = false;
    bool gravityChangedActive = false;
    bool previousStrafeMode = false;
    int previousStrafeID = -1;  ///< -1: nothing saved.
    bool staminaSystemLocated = false;
    bool attackInputPausedForStamina = false;
    bool attackInputPaused = false;

    List<int> limbIndexListOnCurrentAttack;
    Shared<damageTriggerActiveInfo> currentTriggerInfo;
    bool currentAttackCanBeBlocked = false;
    bool blockActive = false;
    bool blockActivePreviously = false;  ///< A block to resume after the attack.
    bool blockInputPaused = false;
    bool reducedBlockDamageProtectionActive = false;
    float lastTimeSurfaceAudioPlayed = 0;
    int lastSurfaceDetecetedIndex = -1;
    Ref<Transform> newDamageTriggerParent;

    // ---- The mode and the attacks (combat.cpp) ----

    void setCurrentPlayerMode(bool state);
    void inputAttack(std::string attackName);
    void useAttack(std::string attackName);
    bool canActivateAttack() const;
    Shared<combatTypeInfo> getCombatTypeInfoByName(std::string_view comboName) const;
    bool canUseCombat() const;
    bool canUseInput() const;
    void activateAttackWithoutCombatActive(std::string attackName);
    void disableCombatModeActivatedTemporallyValues();
    void setAttackStartState(std::string attackName);
    void setAttackEndState(std::string attackName);
    void stopAllAttacks();
    void disableCurrentAttackInProcess() { stopAllAttacks(); }
    void disableCombat();
    void resetAttacksIndex(int combatTypeIndexToIgnore);
    bool isAttackInProcess() const { return combatPlaying; }
    void setCombatTypeID(int newValue) { combatTypeID = newValue; }
    int getCombatTypeID() const { return combatTypeID; }
    void setGeneralStaminaUseMultiplierValue(float newValue) { generalStaminaUseMultiplier = newValue; }
    void setAttackInputPausedForStaminaState(bool state) { attackInputPausedForStamina = state; }
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();
    void setMoveInputPausedState(bool state);
    void setRootMotionState(bool state);
    void setHeadTrackState(bool state);
    void setHeadTrackLookInOppositeDirection(bool state);
    void checkKeepCameraRotationToHeadOnFullBodyAwareness(bool state);
    void disablePlayerGravityDuringAttack(bool state);
    void resetAttackIDAnimatorID();
    void resetAttackIdOnAnimator();
    void stopResetAttackIdOnAnimator();
    void callEventWithDelay(const Shared<combatAttackInfo>& attack, bool playAtStart);
    void checkEventsOnStateChange(bool state);

    // ---- The limb triggers (limbs.cpp) ----

    void changeCollidersState(bool state, colliderPlace place, int combatTypeIndex, int attackIndex);
    void enableOrDisableCloseCombatTriggers(bool state);

    /// The ragdoll switches them off when the body falls and on when it gets up.
    void enableOrDisableTriggers(bool value);
    void setCollidersExtraDamageValue(float extraDamageValue);
    void checkEventInfoList(const Shared<combatAttackInfo>& attack);
    void stopCheckEventInfoList();
    void stopActivateDamageTriggerCoroutine();
    void setNewParentForDamageTriggers(Ref<Transform> newParent);
    void setOriginalParentForDamageTriggers();

    // ---- Hits and surfaces (hits.cpp) ----

    /// Called by name by a limb trigger after it damaged something.
    void setDamageDetectedOnTriggerById(int triggerId);

    /// Called by name by a limb trigger after it touched something that took no damage.
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected);
    void checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected, int combatLimbID);
    void checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected, int combatLimbID);
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated, Vec3 attackPosition,
                                            Vec3 attackNormal, bool ignoreBounceEvent);

    // ---- Block and input pauses (block.cpp) ----

    void inputSetBlockState(bool state);
    void setBlockStateWithoutInputCheck(bool state);
    void setBlockActiveState(bool state);
    void disableBlockState();
    void disableBlockStateInProcess();
    void checkIfBlockActive();
    void checkIfBlockInputIsCurrentlyInUse();
    void setBlockDamageProtectionValue(bool reduced);
    void updateRegularBlockDamageProtectionValue() { setBlockDamageProtectionValue(false); }
    void updateReducedBlockDamageProtectionValue() { setBlockDamageProtectionValue(true); }
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    void checkEventsOnBlockDamage(bool state);
    void setCanCancelBlockToStartAttackActiveState(bool state) { canCancelBlockToStartAttackActive = state; }
    void setMeleeAttackInputPausedState(bool state) { attackInputPaused = state; }
    void disableMeleeAttackInputPausedStateWithDuration(float pauseDuration);
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    void disableBlockInputPausedStateWithDuration(float pauseDuration);
    void stopDisableBlockInputPausedStateWithDurationCoroutine();

    // ---- Bake tools (tools.cpp) ----

    void setHitCombatPrefab(Ref<SceneObject> newPrefab) { hitCombatPrefab = newPrefab; }
    void assignBasicCombatTriggers();
    void addCombatPlace(std::string limbName, float hitDamage, Ref<SceneObject> limb, colliderPlace limbType);
    void udpateHitCombatInfo();
    void removeLimbParts();
    void setCustomIgnoreTagsForCharacterFromEditor();
    void setUseMatchTargetSystemOnAttackStateFromEditor(bool state) { useMatchTargetSystemOnAttack = state; }
    void updateComponent() {}  ///< Only refreshes an editor's view.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// The first combo of the current set that has this name and is of this kind (air or ground); -1 without one.
    int findCombo(std::string_view comboName, bool onAir) const;

    /// The first attack of this name among the combos of the current set, and where it lies.
    struct attackPlace {
        int combatTypeIndex = -1;
        int attackIndex = -1;
    };
    attackPlace findAttack(std::string_view attackName) const;
    bool comboChangeCancelled(std::string_view comboName);
    void startAttack(const Shared<combatAttackInfo>& attack);
    void undoAttackMovementSettings();

    Routine resetAttackIdRoutine();
    Routine delayedAttackEvent(Shared<combatAttackInfo> attack, bool playAtStart);
    Routine activateDamageTriggerCoroutine(int combatTypeIndex, int attackIndex);
    Routine eventInfoListCoroutine(Shared<combatAttackInfo> attack);
    Routine attackInputPauseRoutine(float pauseDuration);
    Routine blockInputPauseRoutine(float pauseDuration);
    /// Starts the block that an attack interrupted or held back, a moment after it.
    Routine resumeBlockRoutine();
    void switchLimbTrigger(const combatAttackInfo& attack, const damageTriggerActiveInfo& entry, int limbIndex);
    void setLimbReactionPermission(const combatAttackInfo& attack, hitCombat& trigger) const;

    RoutineHandle resetAttackIdCoroutine;
    RoutineHandle damageTriggerCoroutine;
    RoutineHandle eventInfoCoroutine;
    RoutineHandle attackInputPauseCoroutine;
    RoutineHandle blockInputPauseCoroutine;
    RoutineHandle blockResumeCoroutine;
};

}
