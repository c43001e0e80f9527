#pragma once
#include "ai/combat/weaponCombatSideActions.h"

namespace Torvane {

class AINavMesh;
class grabbedObjectMeleeAttackSystem;

/// Makes a computer-controlled character fight with a carried melee weapon. It presses what a player's buttons
/// press on the character's armed-combat component (draw or sheathe, attack by type, block, drop) and moves only
/// through its brain and navigation. Beside the side actions that every combat brain shares (random walk, roll,
/// jump, timed pause, waiting for a turn) it keeps a block cycle that takes turns with the roll, blocks when the
/// target swings, plays whole combos or single attacks, attacks from afar with a thrown weapon, and looks for a
/// weapon in the level when it has none.
class AIMeleeCombatSystemBrain : public weaponCombatSideActions {
public:
    bool combatSystemEnabled = true;

    // Attacks
    bool attackEnabled = false;
    List<std::string> meleeAttackTypes;  ///< The attack types it may use, by name.
    List<int> meleeAttackTypesAmount;  ///< Attacks of a full combo, per type; taken from the weapon once drawn.
    bool makeFullCombos = false;
    bool useWaitTimeBetweenFullCombos = false;
    float minRandomTimeBetweenFullCombos = 0;
    float maxRandomTimeBetweenFullCombos = 0;
    bool useRandomAttack = false;
    bool useAlwaysSameAttackType = false;
    std::string sameAttackTypeName;
    bool alternateAttackTypes = false;
    bool useRandomTimeBetweenAttacks = false;
    float minRandomTimeBetweenAttacks = 0;  ///< Seconds; the wait after an attack is drawn from here to the greatest.
    float maxRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float minTimeBetweenAttacks = 0;  ///< Seconds, without a random interval.
    bool keepWeaponsIfNotTargetsToAttack = false;  ///< Sheathes on a reset.
    bool canDropWeaponExternallyEnabled = true;
    bool drawRandomWeaponOnWeaponDrop = false;

    // Block cycle
    bool blockEnabled = false;
    Vec2 randomBlockWaitTime;  ///< Seconds.
    Vec2 randomBlockDuration;  ///< Seconds, least and most.

    float minWaitTimeAfterRollActive = 1.3f;  ///< Seconds after a roll before the next attack.

    // Attacks from afar, with a weapon to throw
    float meleeAttackAtDistanceRate = 0;  ///< Seconds between throws.
    Event<> eventToStartAimMeleeWeapon;
    Event<> eventToStopAimMeleeWeapon;
    Event<> eventToMeleeAttackAtDistance;
    float minWaitTimeToAimMeleeWeaponAfterDraw = 2;

    bool checkIfAttackInProcessBeforeCallingNextAttack = true;

    // Blocking when the target swings
    bool checkCurrentTargetState = false;
    bool activateBlockIfTargetAttack = false;
    float probabilityToActiveBlockIfTargetAttack = 100;  ///< 0 to 100.
    float reactionTimeToActiveBlockIfTargetAttack = 0;  ///< Seconds from the target's swing to the guard.
    Vec2 randomBlockDurationIfTargetAttack;  ///< Shortest (x) and longest (y) seconds that such a block is held.
    Vec2 randomWaitTimeToActivateBlockIfTargetAttack;  ///< Seconds before it may block a swing again.
    bool useEventToCancelAttackToActivateAutoBlock = false;
    Event<> eventToCancelAttackToActivateBlock;

    bool showDebugPrint = false;
    bool showAttackDebugPrint = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive;
    Event<> eventOnCombatDeactivate;

    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // State
    bool combatSystemActive = false;
    bool weaponEquiped = false;
    bool weaponInfoStored = false;
    bool characterHasWeapons = false;
    bool canDoAttack = false;
    bool waitingForAttackActive = false;
    float currentRandomTimeToAttack = 0;
    bool waitingForFullComboComplete = false;
    float currentRandomTimeToFullCombo = 0;
    std::string currentComboNameSelected;
    int currentAttackTypeIndex = 0;
    int currentAttackIndex = 0;
    int currentAttackTypeToAlternateIndex = 0;
    float lastTimeAttack = 0;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;

    // Block state
    bool blockActive = false;
    bool waitingBlockActive = false;
    float lastTimeBlockActive = 0;
    float currentBlockWaitTime = 0;
    float currentBlockDuration = 0;
    float lastTimeBlockWaitActive = 0;
    int currentActionPriority = 1;  ///< 1 lets the block cycle start its wait, 2 the roll.

    // Attack from afar
    bool currentMeleeWeaponAtDistance = false;
    bool aimingMeleeWeapon = false;
    float lastTimeMeleeAttackAtDistance = 0;

    // The target's swings
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> previousTarget;
    bool currentTargetAssigned = false;
    Ref<grabbedObjectMeleeAttackSystem> targetGrabbedObjectMeleeAttackSystem;
    bool targetCurrentlyAttacking = false;
    bool targetPreviouslAttacking = false;
    bool waitingToActivateBlockFromAttack = false;
    float lastTimeWaitingToActivateBlockFromAttack = 0;
    float currentWaitTimeToActivateBlockIfTargetAttack = 0;
    float lastTimeBlockActiveFromAttack = 0;

    bool checkIfDrawMeleeWeaponActive = false;

    bool rollPaused = false;  ///< While set, the brain neither waits to roll nor rolls.

    // Called through the behaviour adapter
    void updateAI();
    void updateMainMeleeBehavior();
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void dropWeapon();
    void setCombatSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    bool isAIBehaviorAttackInProcess() const;
    void checkNoMeleeWeaponsAvailableState();
    void setDrawOrHolsterWeaponState(bool state);

    // Designer-wired
    void setCurrentMeleeWeaponAtDistanceState(bool state);
    void checkIfDrawMeleeWeaponAfterResumingAI();
    void setSameAttackTypeNameValue(std::string newValue) { sameAttackTypeName = std::move(newValue); }
    void setPauseRollState(bool state);
    void pauseAttackDuringXTime(float newDuration);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void updateMainMeleeAttack(bool newCanUseAttackActiveState) { canUseAttackActive = newCanUseAttackActiveState; }
    void resetRollState();
    void checkIfResetStatsOnRandomWalk();
    void checkBlockState();
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    bool isWeaponEquiped() const { return weaponEquiped; }
    void resetAttackState() {}
    void updateWeaponsAvailableState();

    // Steps
    void checkAttackState();
    void useAttack(std::string attackType);
    void setAimMeleeWeaponState(bool state);
    void updateBlockState();
    void resetBlockState();
    void resetStates();
    bool checkIfStealWeaponFromCurrentTarget();
    void checkWalkState();
    void resetRandomWalkState();
    void checkRollState();
    void checkJumpState();

protected:
    void onStart() override;

private:
    // The steps of a frame (updateAI)
    void storeWeaponInfo();
    void checkWeaponSearchProgress();
    void finishWeaponSearch();
    void watchCurrentTarget();
    void checkBlockIfTargetAttack();
    bool blockFromTargetAttackAllowed(float now);
    // The steps of an attack (checkAttackState)
    void checkAttackAtDistance(float now);
    void chooseFullCombo();
    void playFullComboAttack(float now);
    void playSingleAttack(float now);
    // The scene search for a weapon
    bool searchWeaponOnScene();
    bool tryToGetWeapon(Ref<SceneObject> weaponObject, std::string weaponName);
    bool ownAttackInProcess() const;
    bool carryingWeapon() const;
    /// Text for the log; a literal makes no string until a line is written.
    void print(std::string_view text) const;
    void printAttack(std::string_view text) const;
};

}
