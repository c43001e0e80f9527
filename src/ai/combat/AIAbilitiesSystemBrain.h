#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AINavMesh;
class findObjectivesSystem;
class playerAbilitiesSystem;
class playerController;

/// Makes a computer-controlled character use its abilities (dash, shield, teleport...) in a fight, beside whichever
/// way of fighting is current. While an ability plays, the current combat step is held. The brain drives it through
/// `abilitiesAIBehavior` every frame while its `useAbilitiesBehavior` is set.
class AIAbilitiesSystemBrain : public Component {
public:
    /// One ability of the character's ability system.
    struct AIAbilityInfo {
        std::string Name;
        bool useAbilityEnabled = true;  ///< The change timer may choose it.
        bool isCurrentAbility = false;
        bool sendSignalToActivateAbilityEnabled = true;  ///< Press the ability's input.
        bool useCustomAbilityDistance = false;
        float customAbilityDistance = 0;  ///< Metres of path: used only this close.
        bool abilityInputHoldType = false;
        bool abilityInputToggleType = false;
        float timeToHoldAndReleaseAbilityInput = 0;  ///< Seconds the input is held, or on, before the release.
        float abilityDuration = 0;  ///< Seconds the combat step is held.
        bool useCustomRandomAttackRangeRate = false;
        Vec2 customRandomAttackRangeRate;  ///< Seconds before the next use, both ends included.
        bool useEventsOnAbility = false;
        Event<> eventOnAbilityStart;
        Event<> eventOnAbilityEnd;
    };

    /// The distance within which abilities are used.
    struct AIAbilityStatesInfo {
        std::string Name;
        float minDistanceToAttack = 7;  ///< Metres of path.
        bool isCurrentState = false;
    };

    // Settings
    bool systemEnabled = true;
    bool attackEnabled = false;
    float currentMinDistanceToAttack = 7;  ///< Metres of path.
    Vec2 randomAttackRangeRate;  ///< Seconds between uses, both ends included.
    bool changeAbilityAfterTimeEnabled = false;
    bool changeAbilityRandomly = false;
    Vec2 randomChangeAbilityRate;  ///< Seconds before the ability changes.
    int currentAbilityIndex = 0;
    List<Shared<AIAbilityInfo>> AIAbilityInfoList;
    int currentAbilityStateIndex = 0;
    List<Shared<AIAbilityStatesInfo>> AIAbilityStatesInfoList;
    bool changeWaitToActivateAttackEnabled = true;
    bool showDebugPrint = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive;
    Event<> eventOnCombatDeactivate;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerController> mainPlayerController;

    // State
    bool systemActive = false;  ///< Set in the scene, it starts active.
    bool AIPaused = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool waitToActivateAttackActive = false;
    bool waitingForAttackActive = false;
    float currentAttackRate = 0;
    float lastTimeAttackActivated = 0;
    bool abilityInProcess = false;
    bool onSpotted = false;
    bool checkingToChangeAbilityActive = false;
    float lastTimeChangeAbility = 0;
    float timeToChangeAbility = 0;
    float currentPathDistanceToTarget = 0;
    Shared<AIAbilityInfo> currentAIAbilityInfo;
    Shared<AIAbilityStatesInfo> currentAIAbilityStatesInfo;
    bool attackStatePaused = false;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;

    // Called through the behaviour adapter
    void updateBehavior();
    void setSystemActiveState(bool state);
    /// Copies the brain's pause.
    void updateAI();
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void setWaitToActivateAttackActiveState(bool state);

    // Designer-wired
    void setAndActivateAbilityByName(std::string abilityName);
    void setNewAbilityByName(std::string abilityName);
    void setNewAbilityStateByName(std::string stateName);
    void setNewMinDistanceToAttack(float newDistance) { currentMinDistanceToAttack = newDistance; }
    void setChangeAbilityAfterTimeEnabledState(bool state) { changeAbilityAfterTimeEnabled = state; }
    void setSystemEnabledState(bool state);
    void pauseAttackDuringXTime(float newDuration);
    void stopAbilityInputHoldRoutine();
    void resetBehaviorStates();
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void resetStates() {}
    void resetAttackState() {}
    void disableOnSpottedState() {}

    // Steps
    void setNextAbility();
    void attackTarget();

protected:
    void onStart() override;

private:
    void drawAttackRate();
    bool checkChangeAbility(float now);
    bool readyToUseAbility(float now) const;
    Routine pauseBehaviorDuringAbility();
    Routine holdAbilityInput();
    void stopPauseRoutine();
    void print(const std::string& text) const;

    RoutineHandle pauseRoutine;
    RoutineHandle inputRoutine;
};

}
