#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes a computer-controlled character fight with its powers.
class AIPowersSystemBrain : public Component {
public:
    bool systemEnabled = true;
    bool systemActive = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool aimingPower = false;

    // TODO(ai): the frame update of the powers brain
    void updateAI() {}
    // TODO(ai): the powers combat step
    void updateBehavior() {}
    // TODO(ai): enter or leave the attack distance
    void updateInsideMinDistance(bool state) {}
    // TODO(ai): reset the walk and aim state
    void resetBehaviorStates() {}
    // TODO(ai): aim a power or stop aiming
    void setAimState(bool state) {}
    void disableOnSpottedState() {}
    // TODO(ai): fire the combat events
    void checkEventsOnCombatStateChange(bool state) {}
    // TODO(ai): wait for a turn to attack
    void setWaitToActivateAttackActiveState(bool state) {}
};

}
