#pragma once
#include "ai/combat/combatSideActions.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

/// Makes a computer-controlled character fight unarmed: it starts combos of the character's close-combat component
/// by name, blocks and stops blocking, and shares the side actions of the fire-weapons brain (random walk, roll,
/// jump, timed pause, waiting for a turn).
class AICloseCombatSystemBrain : public combatSideActions {
public:
    // Combos and attack intervals
    bool makeFullCombos = false;  ///< Plays one combo to its end before choosing another.
    bool useWaitTimeBetweenFullCombos = false;
    float minRandomTimeBetweenFullCombos = 0;
    float maxRandomTimeBetweenFullCombos = 0;
    bool useRandomTimeBetweenAttacks = false;
    float minRandomTimeBetweenAttacks = 0;  ///< Seconds; the wait after an attack is drawn from here to the greatest.
    float maxRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float minTimeBetweenAttacks = 0;  ///< Seconds after an attack, without `useRandomTimeBetweenAttacks`.
    bool useRandomAttack = false;
    bool useAlwaysSameAttackType = false;
    std::string sameAttackTypeName;
    bool alternateAttackTypes = false;
    float maxTimeToResetAttacksState = 0;  ///< Seconds without an attack after which the combo state is cleared.

    // Block cycle
    bool blockEnabled = false;
    Vec2 randomBlockWaitTime;  ///< Seconds between blocks, least and most.
    Vec2 randomBlockDuration;  ///< Seconds, least and most.

    bool checkIfAttackInProcessBeforeCallingNextAttack = true;

    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool showDebugPrint = false;

    Ref<closeCombatSystem> mainCloseCombatSystem;

    // State
    bool closeCombatSystemActive = false;
    bool AIPaused = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool waitingForAttackActive = false;
    float currentRandomTimeToAttack = 0;
    bool canActivateAttack = false;
    float lastTimeAttack = 0;
    bool waitingForFullComboComplete = false;
    Shared<closeCombatSystem::combatTypeInfo> currentComboInProcess;
    Shared<closeCombatSystem::combatTypeInfo> temporalComboToCheck;
    std::string currentComboNameSelected;
    bool checkComboCompleteState = false;
    float currentMinWaitTimeToNextAttack = 0;
    float currentRandomTimeToFullCombo = 0;
    int currentAttackTypeToAlternateIndex = 0;
    float originalMinRandomTimeBetweenAttacks = 0;
    float originalMaxRandomTimeBetweenAttacks = 0;
    bool debugPauseAttackActivation = false;  ///< Chooses and logs attacks without playing them.

    // Block state
    bool blockActive = false;
    bool waitingBlockActive = false;
    float lastTimeBlockActive = 0;
    float currentBlockWaitTime = 0;
    float currentBlockDuration = 0;
    float lastTimeBlockWaitActive = 0;

    // Called through the behaviour adapter
    void updateAI();
    void updateMainCloseCombatBehavior();
    void resetBehaviorStates();
    void setCloseCombatSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    bool isAIBehaviorAttackInProcess() const;

    // Called by the character-shape manager
    void setBlockEnabledState(bool state);
    void setOriginalMinRandomTimeBetweenAttacks() { minRandomTimeBetweenAttacks = originalMinRandomTimeBetweenAttacks; }
    void setOriginalMaxRandomTimeBetweenAttacks() { maxRandomTimeBetweenAttacks = originalMaxRandomTimeBetweenAttacks; }

    // Designer-wired
    void setMinRandomTimeBetweenAttacks(float newValue) { minRandomTimeBetweenAttacks = newValue; }
    void setMaxRandomTimeBetweenAttacks(float newValue) { maxRandomTimeBetweenAttacks = newValue; }
    void setRollEnabledState(bool state);
    void pauseAttackDuringXTime(float newDuration);
    void setUseRandomWalkEnabledState(bool state);
    void updateMainCloseCombatAttack(bool newCanUseAttackActiveState)
    {
        canUseAttackActive = newCanUseAttackActiveState;
    }
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void checkBlockState();
    void resetRollState();
    void checkIfResetStatsOnRandomWalk();
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    void resetAttackState() {}

    // Steps
    void AICloseCombatAttack();
    void activateAttack(std::string attackName);
    void updateBlockState();
    void resetBlockState();
    void resetStates();
    void checkWalkState();
    void resetRandomWalkState();
    void checkRollState();
    void checkJumpState();

protected:
    void onStart() override;

private:
    bool comboQualifies(const Shared<closeCombatSystem::combatTypeInfo>& combo) const;
    // The steps of an attack (AICloseCombatAttack)
    void updateTimeToNextAttack(float now);
    Shared<closeCombatSystem::combatTypeInfo> randomQualifyingCombo() const;
    bool chooseFullCombo();
    void finishCompletedCombo();
    bool playNextAttack();
    bool attackPlaying() const;
    void print(const std::string& text) const;
};

}
