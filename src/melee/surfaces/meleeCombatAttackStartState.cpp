/*
 * Forwards the restart request to the linked weapon attack system, and does nothing while resets
 * are off or no system is linked.
 */
#include "melee/surfaces/meleeCombatAttackStartState.h"

#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

void meleeCombatAttackStartState::resetActivateDamageTriggerCoroutine()
{
    if (attackResetEnabled && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->resetActivateDamageTriggerCoroutine();
}

}
