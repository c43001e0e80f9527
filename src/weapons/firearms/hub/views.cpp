/*
 * Accepts requests to switch view, weapon parent, weapon camera and mesh visibility without acting
 * on them. Each method returns at once, so the state flags and the transform passed in are not
 * read. Calling one with true and then with false leaves the manager the same as not calling it.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::setCurrentWeaponsParent(bool isFirstPerson) {}
void playerWeaponsManager::setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime) {}
void playerWeaponsManager::enableOrDisableWeaponsCamera(bool state) {}
void playerWeaponsManager::setFullBodyAwarenessActiveState(bool state, bool settingInEditor,
                                                           Ref<Transform> pivotCameraTransform)
{}
void playerWeaponsManager::setFullBodyAwarenessWeaponsParentState(bool state, Ref<Transform> pivotCameraTransform) {}
void playerWeaponsManager::checkExtraColliderOnFireWeaponOnFBA(bool state) {}
void playerWeaponsManager::setOriginalCameraBodyWeightValue() {}
void playerWeaponsManager::setLastTimeMoved() {}
void playerWeaponsManager::enableOrDisableWeaponsMesh(bool state) {}
void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool state) {}
void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool state) {}
void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool state) {}

}
