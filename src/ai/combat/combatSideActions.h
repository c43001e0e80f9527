#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class dashSystem;
class findObjectivesSystem;

/// The settings and the state of the timed side actions that every combat brain shares: the random walk around the
/// target, the roll, the jump towards a distant target, the timed attack pause and the walk while waiting for a turn
/// to attack. The routines of `ai/combat/internal/combatRoutines.h` run them on any brain; each brain adds its own
/// settings beside these, and is the only kind of this that a scene holds.
class combatSideActions : public Component {
public:
    // Rolls
    bool rollEnabled = false;
    Vec2 randomRollWaitTime;  ///< Seconds between rolls, least and most.
    List<Vec2> rollMovementDirectionList;  ///< One is drawn for each roll and given to the dash as its direction.

    // Random walk
    bool randomWalkEnabled = false;
    Vec2 randomWalkWaitTime;  ///< Seconds before a walk, least and most.
    Vec2 randomWalkDuration;  ///< Seconds, least and most.
    Vec2 randomWalkRadius;  ///< Metres around the character, least and most.

    // Jump towards the target
    bool jumpToTargetOnRangeDistance = false;
    /// Metres: it jumps at a target further than the least and nearer than the most.
    Vec2 rangeDistanceToJumpToTarget;
    bool avoidAttackOnAir = true;
    float minTimeToJumpAgain = 4;  ///< Seconds.
    bool useJumpProbability = false;
    float jumpProbability = 0;  ///< 0 to 100.
    bool setNewJumpForce = false;
    float newJumpForce = 0;  ///< The navigation's jump power for a jump towards the target.
    bool setNewJumpForceMinDistance = false;
    float newJumpForceMinDistance = 0;  ///< Metres; nearer than this the jump keeps the original power.

    // Waiting for a turn
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;

    /// Takes the rolls, with a direction of its own.
    Ref<dashSystem> mainDashSystem;
    /// The brain that the side actions follow: its target, its walk and its distances.
    Ref<findObjectivesSystem> mainFindObjectivesSystem;

    // Run-time state of the side actions
    bool insideMinDistanceToAttack = false;  ///< Set by the brain; rolls and jumps go by it.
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

protected:
    combatSideActions() = default;
};

}
