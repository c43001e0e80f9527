#include "ai/combat/AIFireWeaponsSystemBrain.h"

namespace Torvane {

void AIFireWeaponsSystemBrain::updateAI() {}

void AIFireWeaponsSystemBrain::updateMainFireWeaponsBehavior() {}

void AIFireWeaponsSystemBrain::updateInsideMinDistance(bool state) {}

void AIFireWeaponsSystemBrain::setDrawOrHolsterWeaponState(bool state) {}

void AIFireWeaponsSystemBrain::setAimWeaponState(bool state) {}

void AIFireWeaponsSystemBrain::setShootWeaponState(bool state) {}

void AIFireWeaponsSystemBrain::dropWeapon() {}

void AIFireWeaponsSystemBrain::resetBehaviorStates() {}

void AIFireWeaponsSystemBrain::updateWeaponsAvailableState() {}

void AIFireWeaponsSystemBrain::updateIfCarryingWeapon() {}

void AIFireWeaponsSystemBrain::setWeaponsSystemActiveState(bool state) {}

void AIFireWeaponsSystemBrain::setWaitToActivateAttackActiveState(bool state) {}

void AIFireWeaponsSystemBrain::checkNoFireWeaponsAvailableState() {}

void AIFireWeaponsSystemBrain::inputWeaponMeleeAttack() {}

void AIFireWeaponsSystemBrain::shootTarget() {}

void AIFireWeaponsSystemBrain::pauseAttackDuringXTime(float newDuration) {}

void AIFireWeaponsSystemBrain::setUseRandomWalkEnabledState(bool state) {}

void AIFireWeaponsSystemBrain::setOriginalUseRandomWalkEnabledState() {}

void AIFireWeaponsSystemBrain::resetRollState() {}

void AIFireWeaponsSystemBrain::resetStates() {}

void AIFireWeaponsSystemBrain::checkIfResetStatsOnRandomWalk() {}

void AIFireWeaponsSystemBrain::resetAttackState() {}

void AIFireWeaponsSystemBrain::stopAim() {}

void AIFireWeaponsSystemBrain::setBehaviorStatesPausedState(bool state) {}

void AIFireWeaponsSystemBrain::checkIfDrawWeaponsWhenResumingAI() {}

void AIFireWeaponsSystemBrain::setNewWeaponByName(std::string weaponName) {}

void AIFireWeaponsSystemBrain::updateLookAtTargetIfBehaviorPaused() {}

void AIFireWeaponsSystemBrain::checkAttackState() {}

void AIFireWeaponsSystemBrain::setNextWeapon() {}

bool AIFireWeaponsSystemBrain::checkIfStealWeaponFromCurrentTarget()
{
    return false;
}

void AIFireWeaponsSystemBrain::checkWalkState() {}

void AIFireWeaponsSystemBrain::resetRandomWalkState() {}

void AIFireWeaponsSystemBrain::checkRollState() {}

void AIFireWeaponsSystemBrain::checkJumpState() {}

void AIFireWeaponsSystemBrain::onStart() {}

bool AIFireWeaponsSystemBrain::fireConditionsHold()
{
    return false;
}

bool AIFireWeaponsSystemBrain::weaponChangeInProgress() const
{
    return false;
}

bool AIFireWeaponsSystemBrain::waitingAfterWeaponChange()
{
    return false;
}

void AIFireWeaponsSystemBrain::startRandomWalk() {}

void AIFireWeaponsSystemBrain::lookAtPlaceToShoot() {}

void AIFireWeaponsSystemBrain::checkWaitingTurnWalk() {}

bool AIFireWeaponsSystemBrain::attackPausedForTime()
{
    return false;
}

void AIFireWeaponsSystemBrain::print(const std::string& text) const {}

}
