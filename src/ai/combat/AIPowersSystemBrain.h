#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AINavMesh;
class dashSystem;
class findObjectivesSystem;
class otherPowers;

/// Makes a computer-controlled character fight with its powers: the shots from its hands and the like. It presses the
/// same inputs of the character's powers hub that a player's buttons press (aim, and hold, keep and release fire) and
/// moves only through its brain and navigation. Its side actions are those of the fire-weapons brain: a random walk
/// around the target, a roll, a jump towards a distant target, a timed attack pause and a walk while waiting for a
/// turn to attack.
class AIPowersSystemBrain : public Component {
public:
    // Settings
    bool systemEnabled = true;
    bool attackEnabled = false;
    float attackRate = 0.17f;  ///< Seconds between fire presses.

    // Rolls
    bool rollEnabled = false;
    Vec2 randomRollWaitTime;
    float minWaitTimeAfterRollActive = 1.3f;
    List<Vec2> rollMovementDirectionList;

    // Random walk
    bool randomWalkEnabled = false;
    Vec2 randomWalkWaitTime;
    Vec2 randomWalkDuration;
    Vec2 randomWalkRadius;

    // Jump towards the target
    bool jumpToTargetOnRangeDistance = false;
    Vec2 rangeDistanceToJumpToTarget;
    bool avoidAttackOnAir = true;
    float minTimeToJumpAgain = 4;
    bool useJumpProbability = false;
    float jumpProbability = 0;  ///< 0 to 100.
    bool setNewJumpForce = false;
    float newJumpForce = 0;
    bool setNewJumpForceMinDistance = false;
    float newJumpForceMinDistance = 0;

    // Waiting for a turn
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;

    bool showDebugPrint = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive;
    Event<> eventOnCombatDeactivate;

    Ref<otherPowers> mainOtherPowers;
    Ref<dashSystem> mainDashSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // Activity
    bool systemActive = false;
    bool AIPaused = false;
    bool aimingPower = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool behaviorStatesPaused = false;
    bool waitingForAttackActive = false;
    bool cancelCheckAttackState = false;
    float lastTimeAttackAtDistance = 0;

    // Distances, copied from the brain in each combat step
    float currentPathDistanceToTarget = 0;
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;

    // Shared routines
    bool walkActive = false;
    bool waitingWalkActive = false;
    float lastTimeWaitWalkActive = 0;
    float currentWalkTime = 0;
    float lastTimeWalkActive = 0;
    float currentWalkDuration = 0;
    float currentWalkRadius = 0;
    bool originalRandomWalkEnabled = false;
    bool waitingRollActive = false;
    float lastTimeRollActive = 0;
    float lastTimeWaitRollActive = 0;
    float currentRollWaitTime = 0;
    float randomWaitTime = 0;
    bool rollCoolDownActive = false;
    float lastTimeJump = 0;
    bool attackStatePaused = false;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;
    bool waitToActivateAttackActive = false;

    // Called through the behaviour adapter
    void updateAI();
    void updateBehavior();
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void setAimState(bool state);
    void disableOnSpottedState() {}
    void checkEventsOnCombatStateChange(bool state);
    void setWaitToActivateAttackActiveState(bool state);

    // Designer-wired
    void setSystemActiveState(bool state);
    void pauseAttackDuringXTime(float newDuration);
    void shootTarget();
    void holdShootPower();
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void stopAim();
    void resetAttackState() { aimingPower = false; }
    void setBehaviorStatesPausedState(bool state);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void setOriginalUseRandomWalkEnabledState() { randomWalkEnabled = originalRandomWalkEnabled; }
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();

    // Steps
    void updateLookAtTargetIfBehaviorPaused();
    void checkAttackState();
    void checkWalkState();
    void resetRandomWalkState();
    void checkRollState();
    void checkJumpState();

protected:
    void onStart() override;

private:
    /// The combat events fire once for each change of the active state.
    bool combatEventsActive = false;

    bool canFireNow();
    void lookAtPlaceToShoot();
    void stopAimingAndLooking();
    void print(const std::string& text) const;
};

}
