#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes a computer-controlled character use its abilities beside its way of fighting.
class AIAbilitiesSystemBrain : public Component {
public:
    bool systemActive = false;
    bool AIPaused = false;
    bool canUseAttackActive = false;
    bool changeWaitToActivateAttackEnabled = true;
    bool waitToActivateAttackActive = false;

    // TODO(ai): the abilities step
    void updateBehavior() {}
    // TODO(ai): switch the abilities brain on or off
    void setSystemActiveState(bool state) {}
};

}
