/*
 * Takes trigger, melee, reload and shot-feedback calls and leaves the manager as it was. There are
 * separate methods for a single weapon and for the right and left hand, but none forwards to
 * another, so they share no firing state that has to be kept in step. The two bool queries return
 * constants.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool holdingButton) {}
void playerWeaponsManager::inputHoldShootWeapon() {}
void playerWeaponsManager::setHoldShootWeaponState(bool state) {}
void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool holdingButton) {}
void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool holdingButton) {}
void playerWeaponsManager::inputHoldShootRightWeapon() {}
void playerWeaponsManager::inputHoldShootLeftWeapon() {}
void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon) {}
void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool isRightWeapon) {}
void playerWeaponsManager::setHoldRightShootWeaponState(bool state) {}
void playerWeaponsManager::setHoldLeftShootWeaponState(bool state) {}
void playerWeaponsManager::stopUpdateHoldRightShootWeaponRoutine() {}
void playerWeaponsManager::stopUpdateHoldLeftShootWeaponRoutine() {}
void playerWeaponsManager::shootWeapon(bool state) {}
// Three flags give eight combinations, and all of them end the same way: nothing is fired and no
// flag is kept.
void playerWeaponsManager::shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons) {}
void playerWeaponsManager::checkAutoShootOnTag() {}
void playerWeaponsManager::checkAvoidShootOnTag() {}
void playerWeaponsManager::checkIfCanMarkTargets() {}
void playerWeaponsManager::resetAutoShootValues() {}
void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() {}
void playerWeaponsManager::disableFreeFireModeAfterStopFiring() {}
void playerWeaponsManager::enableFreeFireModeState() {}
void playerWeaponsManager::disableFreeFireModeState() {}
void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {}
void playerWeaponsManager::setLastTimeFired() {}
void playerWeaponsManager::setGamePausedState(bool state) {}
void playerWeaponsManager::setUsingDeviceState(bool state) {}
void playerWeaponsManager::setShootingState(bool state) {}
bool playerWeaponsManager::isCharacterShooting() const
{
    return false;
}
// Both settings objects are taken by const reference and are not copied, so they need to live only
// for the length of the call.
void playerWeaponsManager::addElementToPlayerList(Ref<SceneObject> obj,
                                                  const screenObjectivesSystem::markerSettings& settings,
                                                  const playerScreenObjectivesSystem::sharingSettings& sharing)
{}
void playerWeaponsManager::removeLocatedEnemiesIcons(Ref<SceneObject> obj) {}
void playerWeaponsManager::inputReloadWeapon() {}
void playerWeaponsManager::inputWeaponMeleeAttack() {}
void playerWeaponsManager::useMeleeAttack() {}
void playerWeaponsManager::checkMeleeAttackExternally() {}
// The public field reloadingWithAnimationActive is not written here; it keeps its value until
// other code assigns it.
void playerWeaponsManager::setReloadingWithAnimationActiveState(bool state) {}
// The name is a negation, so false reads as a reload being under way. The answer is fixed and does
// not come from reloadingWithAnimationActive.
bool playerWeaponsManager::reloadingActionNotActive()
{
    return false;
}
void playerWeaponsManager::checkWeaponCameraShake(bool usingRightHandDualWeapon) {}
void playerWeaponsManager::setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shot) {}

}
