/*
 * Turns the AI's general behaviour calls into calls and flag writes on a fire-weapons brain. The
 * attack pass sends three in a row: the behaviour update, the attack permission and the
 * inside-range state. Resets and pauses clear the brain's weapon flags, and the check on resuming
 * reads them to decide whether to draw again. The brain must be set before the first call, since
 * no method tests it.
 */
#include "ai/behavior/weaponsAIBehavior.h"

#include "ai/combat/AIFireWeaponsSystemBrain.h"

namespace Torvane {

// Gated operations do nothing while the behaviour is off; pausing, waiting, the walk switches, drawing and the
// no-weapons check always reach the brain.

void weaponsAIBehavior::updateAI()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->updateAI();
}

void weaponsAIBehavior::updateAIBehaviorState()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->updateMainFireWeaponsBehavior();
}

void weaponsAIBehavior::updateAIAttackState(bool state)
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->canUseAttackActive = state;
}

void weaponsAIBehavior::updateInsideRangeDistance(bool state)
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->updateInsideMinDistance(state);
}

void weaponsAIBehavior::setDrawOrHolsterWeaponState(bool state)
{
    mainAIFireWeaponsSystemBrain->setDrawOrHolsterWeaponState(state);
}

void weaponsAIBehavior::dropWeapon()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->dropWeapon();
}

// Draws only if the brain asks for it and counts no weapon as equipped. A resetAttackState call
// beforehand clears weaponEquiped, so with drawWeaponsWhenResumingAI set the weapon is then drawn
// anew.
void weaponsAIBehavior::checkIfDrawWeaponsWhenResumingAI()
{
    if (!behaviorEnabled) return;
    auto& brain = *mainAIFireWeaponsSystemBrain;
    if (brain.drawWeaponsWhenResumingAI && !brain.weaponEquiped) brain.setDrawOrHolsterWeaponState(true);
}

void weaponsAIBehavior::resetBehaviorStates()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->resetBehaviorStates();
}

void weaponsAIBehavior::resetAttackState()
{
    if (!behaviorEnabled) return;
    // Both flags are written directly, so neither the holster nor the aim call of the brain runs
    // here.
    mainAIFireWeaponsSystemBrain->weaponEquiped = false;
    mainAIFireWeaponsSystemBrain->aimingWeapon = false;
}

void weaponsAIBehavior::stopAim()
{
    // An aim is ended through the brain's own call, and only when one is running.
    if (behaviorEnabled && mainAIFireWeaponsSystemBrain->aimingWeapon)
        mainAIFireWeaponsSystemBrain->setAimWeaponState(false);
}

void weaponsAIBehavior::disableOnSpottedState()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->disableOnSpottedState();
}

void weaponsAIBehavior::updateWeaponsAvailableState()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->updateWeaponsAvailableState();
}

// Pausing also makes the brain count as unarmed and not aiming. Unpausing restores neither flag,
// so carryingWeapon answers false until something sets weaponEquiped again.
void weaponsAIBehavior::setBehaviorStatesPausedState(bool state)
{
    auto& brain = *mainAIFireWeaponsSystemBrain;
    brain.behaviorStatesPaused = state;
    if (state) {
        brain.weaponEquiped = false;
        brain.aimingWeapon = false;
    }
}

void weaponsAIBehavior::setSystemActiveState(bool state)
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->setWeaponsSystemActiveState(state);
}

// Answers false while the behaviour is off, whatever the brain has equipped.
bool weaponsAIBehavior::carryingWeapon()
{
    return behaviorEnabled && mainAIFireWeaponsSystemBrain->weaponEquiped;
}

void weaponsAIBehavior::updateIfCarryingWeapon()
{
    if (behaviorEnabled) mainAIFireWeaponsSystemBrain->updateIfCarryingWeapon();
}

void weaponsAIBehavior::setWaitToActivateAttackActiveState(bool state)
{
    mainAIFireWeaponsSystemBrain->setWaitToActivateAttackActiveState(state);
}

void weaponsAIBehavior::setUseRandomWalkEnabledState(bool state)
{
    mainAIFireWeaponsSystemBrain->randomWalkEnabled = state;
}

void weaponsAIBehavior::setOriginalUseRandomWalkEnabledState()
{
    mainAIFireWeaponsSystemBrain->randomWalkEnabled = mainAIFireWeaponsSystemBrain->originalRandomWalkEnabled;
}

void weaponsAIBehavior::checkNoWeaponsAvailableState()
{
    mainAIFireWeaponsSystemBrain->checkNoFireWeaponsAvailableState();
}

}
