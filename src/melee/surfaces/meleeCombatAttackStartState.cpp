#include "melee/surfaces/meleeCombatAttackStartState.h"

#include "melee/armed/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

void meleeCombatAttackStartState::resetActivateDamageTriggerCoroutine()
{
    if (attackResetEnabled && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->resetActivateDamageTriggerCoroutine();
}

}
