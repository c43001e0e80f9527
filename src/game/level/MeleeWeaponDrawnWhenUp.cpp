/*
 * Carries one flag from the death to the revival and looks up the attack system when it is first
 * needed.
 */
#include "game/level/MeleeWeaponDrawnWhenUp.h"

#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

bool MeleeWeaponDrawnWhenUp::findHands()
{
    if (!hands) hands = getComponent<grabbedObjectMeleeAttackSystem>();
    return static_cast<bool>(hands);
}

void MeleeWeaponDrawnWhenUp::noteDeath()
{
    // A thrown weapon does not count as held.
    heldAtDeath = findHands() && hands->isCarryingObject() && !hands->isCurrentWeaponThrown();
}

void MeleeWeaponDrawnWhenUp::drawAgain()
{
    const bool held = heldAtDeath;
    // Cleared before any early return, so one noted death leads to one draw at most.
    heldAtDeath = false;
    if (!held || !findHands() || hands->isCarryingObject()) return;
    hands->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

}
