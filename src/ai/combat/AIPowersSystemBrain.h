#pragma once
#include "ai/combat/combatSideActions.h"

namespace Torvane {

class AINavMesh;
class otherPowers;

/// Makes a computer-controlled character fight with its powers: the shots from its hands and the like. It presses the
/// same inputs of the character's powers hub that a player's buttons press (aim, and hold, keep and release fire) and
/// moves only through its brain and navigation. Its side actions are those of the fire-weapons brain: a random walk
/// around the target, a roll, a jump towards a distant target, a timed attack pause and a walk while waiting for a
/// turn to attack.
class AIPowersSystemBrain : public combatSideActions {
public:
    // Settings
    bool systemEnabled = true;
    bool attackEnabled = false;
    float attackRate = 0.17f;  ///< Seconds between fire presses.

    float minWaitTimeAfterRollActive = 1.3f;  ///< Seconds after a roll before the next attack.

    bool showDebugPrint = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive;
    Event<> eventOnCombatDeactivate;

    Ref<otherPowers> mainOtherPowers;
    Ref<AINavMesh> mainAINavmeshManager;

    // Activity
    bool systemActive = false;
    bool AIPaused = false;
    bool aimingPower = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool waitingForAttackActive = false;
    bool cancelCheckAttackState = false;
    float lastTimeAttackAtDistance = 0;

    // Distances, copied from the brain in each combat step
    float currentPathDistanceToTarget = 0;
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;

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
