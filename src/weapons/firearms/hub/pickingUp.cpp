/*
 * Answers requests to pick up, equip and unequip weapons, to share pockets and to look weapons up
 * by name. Nothing is added to or removed from weaponsList, and the results are constants: false,
 * 0 or a default-constructed Ref. Calling equipWeapon before or after pickWeapon therefore makes
 * no difference.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

bool playerWeaponsManager::pickWeapon(std::string weaponName)
{
    return false;
}
void playerWeaponsManager::addWeaponToListInRunTime(Ref<SceneObject> newWeaponObject, bool showDebugInfo,
                                                    bool addingOnRunTime, bool weaponEnabledState)
{}
void playerWeaponsManager::addWeaponToPocketByTemplate(std::string newWeaponName, Ref<SceneObject> newWeaponObject) {}
void playerWeaponsManager::addWeaponToSamePocket(std::string newWeaponName, std::string weaponToShareName) {}
// Two equal names also give false, so a weapon does not count as sharing a pocket with itself.
bool playerWeaponsManager::checkIfWeaponIsOnSamePocket(std::string firstWeaponName, std::string secondWeaponName)
{
    return false;
}
// The right and left names are not read, even when equippingDualWeapon is true. The returned Ref
// does not show whether the name was known.
Ref<IKWeaponSystem> playerWeaponsManager::equipWeapon(std::string weaponName, bool initializingInventory,
                                                      bool equippingDualWeapon, std::string rightWeaponName,
                                                      std::string leftWeaponName)
{
    return {};
}
void playerWeaponsManager::unequipWeapon(std::string weaponName, bool unequippingDualWeapon,
                                         bool equipSingleWeaponDirectlyIfUsed)
{}
void playerWeaponsManager::checkEquipSingleWeaponAfterRemovingDualWeapon() {}
void playerWeaponsManager::setCurrentRightIkWeaponByName(std::string weaponName) {}
void playerWeaponsManager::setCurrentLeftIKWeaponByName(std::string weaponName) {}
void playerWeaponsManager::changeToNextWeaponWithAmmo() {}
void playerWeaponsManager::showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel)
{}
void playerWeaponsManager::showCantPickAttacmentMessage(std::string attachmentName) {}
void playerWeaponsManager::stopShowObjectMessageRoutine() {}
Ref<playerWeaponSystem> playerWeaponsManager::getWeaponSystemByName(std::string_view weaponName)
{
    return {};
}
// 0 is also the first position in a zero-based list, so the result alone does not show that the
// name was found.
int playerWeaponsManager::getWeaponIndexByName(std::string_view weaponName)
{
    return 0;
}
Ref<IKWeaponSystem> playerWeaponsManager::getIKWeaponSystem(std::string_view weaponName)
{
    return {};
}
void playerWeaponsManager::getAnimatorElements() {}
void playerWeaponsManager::setWeaponPartLayerFromCameraView(Ref<SceneObject> objectToCheck, bool isFirstPerson) {}
void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject> objectToCheck) {}

}
