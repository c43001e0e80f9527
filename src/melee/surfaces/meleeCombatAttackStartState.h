#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;

/// Lets an event at the start of an attack's animation restart the attack's damage-trigger timing.
class meleeCombatAttackStartState : public Component {
public:
    bool attackResetEnabled = true;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    void resetActivateDamageTriggerCoroutine();
};

}
