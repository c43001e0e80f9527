/*
 * Supplies the dropping calls of the weapons manager as methods that change nothing: the void ones
 * have empty bodies and the three bool ones return false. No method here calls another or reads a
 * field, so the order of calls has no effect.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::disableCurrentWeapon() {}
void playerWeaponsManager::disableCurrentDualWeapon() {}
void playerWeaponsManager::dropWeapon() {}
bool playerWeaponsManager::dropWeaponCheckingMinDelay()
{
    return false;
}
// False comes back whatever the flags say. With dropOnlyWeaponMesh true or false, weaponToDrop is
// not used and weaponsList keeps its entries.
bool playerWeaponsManager::dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                             bool checkChangeToNextWeapon, bool dropOnlyWeaponMesh,
                                             bool justKeepWeaponWithoutChangeToNext)
{
    return false;
}
bool playerWeaponsManager::dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                                 bool checkChangeToNextWeapon)
{
    return false;
}
void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop,
                                                               bool dropOnlyWeaponMesh, bool ignoreRagdollCollision)
{}
// The argument is not stored, so repeating a call with the same state or switching between true
// and false makes no difference.
void playerWeaponsManager::setDeadState(bool state) {}
void playerWeaponsManager::dropWeaponWhenPlayerDies() {}
void playerWeaponsManager::dropAllWeaponsExternally() {}
void playerWeaponsManager::dropCurrentWeaponExternally() {}
void playerWeaponsManager::dropCurrentWeaponExternallyWithoutResultAndDestroyIt() {}
void playerWeaponsManager::disableDualWeaponStateOnWeapons() {}
void playerWeaponsManager::resetCurrentWeaponRotation(Ref<IKWeaponSystem> weaponToReset) {}

}
