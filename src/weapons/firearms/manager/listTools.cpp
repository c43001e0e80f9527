/*
 * Builds and edits the weapon list, the list of weapon names and the pockets that hold weapon
 * objects. The weapon list is filled from the IKWeaponSystem components found under the character,
 * and the names and start indices are then derived from it, so code that changes the list has to
 * rebuild or refresh those afterwards. Pockets hold their own references to the same objects and
 * must be cleaned separately when a weapon goes. Edits by index check their indices first and log
 * a warning instead of changing anything when one is out of range.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponTransformInfoSystem.h"

namespace Torvane {

// These build the character's lists while it is being set up; bake calls and the builders run them.

void playerWeaponsManager::setWeaponList()
{
    weaponsList.clear();
    Log::info("\n\n");
    Log::info("SETTING WEAPONS INFO");
    Log::info("\n\n");
    const bool showDebugInfo = true;
    const bool addingOnRunTime = false;
    const bool weaponEnabledState = false;
    // Inactive objects are skipped, so a weapon whose object is switched off drops out of the list
    // on a rebuild.
    for (const Ref<IKWeaponSystem>& weapon : getComponentsInChildren<IKWeaponSystem>(Inactive::skip))
        addWeaponToListInRunTime(weapon->object(), showDebugInfo, addingOnRunTime, weaponEnabledState);
    // The count and names are taken only after the list is full, and pocket entries that no longer
    // point to an object are dropped at the end.
    updateWeaponListCount();
    getAvailableWeaponListString();
    removeAllNullWeaponsFromPocketList();
    updateComponent();
}

// Lists the names of enabled weapons if there are any. Otherwise the templates' names are used
// when templates are on, and the list is emptied when they are off. If templates are on but there
// are none, the previous names stay.
void playerWeaponsManager::getAvailableWeaponListString()
{
    const int owned = getNumberOfWeaponsAvailable();
    if (owned > 0) {
        avaliableWeaponList.clear();
        for (const Ref<IKWeaponSystem>& weapon : weaponsList)
            if (weapon->weaponEnabled) avaliableWeaponList.add(weapon->getWeaponSystemName());
    } else if (useUsableWeaponTemplateInfoList) {
        if (!usableWeaponTemplateInfoList.empty()) {
            avaliableWeaponList.clear();
            for (const Shared<usableWeaponTemplateInfo>& info : usableWeaponTemplateInfoList)
                avaliableWeaponList.add(info->Name);
        }
    } else {
        avaliableWeaponList.clear();
    }
    Log::info(toText(owned) + " weapons available to use");
    // The names have just been rebuilt, so an old index could point to another weapon or past the
    // end.
    weaponToStartIndex = 0;
    updateComponent();
}

// Unlike getAvailableWeaponListString, this takes every weapon in the list, enabled or not, and
// also resets the start indices of the right and left weapons.
void playerWeaponsManager::getWeaponListString()
{
    avaliableWeaponList.clear();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) avaliableWeaponList.add(weapon->getWeaponSystemName());
    weaponToStartIndex = 0;
    rightWeaponToStartIndex = 0;
    leftWeaponToStartIndex = 0;
    updateComponent();
}

void playerWeaponsManager::instantiateUsableWeaponTemplateInfoListFromEditor()
{
    // Runs only while the weapon list is empty, so templates aren't added on top of weapons
    // already there.
    if (!useUsableWeaponTemplateInfoList || !weaponsList.empty()) return;
    for (const Shared<usableWeaponTemplateInfo>& info : usableWeaponTemplateInfoList) {
        if (!info->usableWeaponTemplate) continue;
        const Ref<SceneObject> weaponObject =
            instantiate(info->usableWeaponTemplate, transform()->position(), transform()->rotation(), weaponsParent);
        // The instance is created at the manager's world pose, then moved to its parent's origin
        // with no rotation of its own.
        weaponObject->transform()->setLocalPosition(Vec3::zero);
        weaponObject->transform()->setLocalRotation(Quat::identity);
        weaponObject->setName(info->usableWeaponTemplate->name());
    }
    setWeaponList();
    // Turned off once the instances exist, so another run does nothing and names come from real
    // weapons instead of templates.
    useUsableWeaponTemplateInfoList = false;
    updateComponent();
}

void playerWeaponsManager::removeWeaponFromList(int weaponIndex)
{
    if (!weaponsList.hasIndex(weaponIndex)) {
        Log::warning("WARNING: there is no weapon at index " + toText(weaponIndex) + " of the weapon list");
        return;
    }
    // The reference is copied before removeAt, because the object is still needed for the pockets
    // and the log message. The object itself is not destroyed.
    const Ref<IKWeaponSystem> weapon = weaponsList[weaponIndex];
    const Ref<SceneObject> weaponObject = weapon ? weapon->object() : Ref<SceneObject>();
    weaponsList.removeAt(weaponIndex);
    if (weaponObject) {
        for (const Shared<weaponPocket>& pocket : weaponPocketList) {
            bool found = false;
            for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList)
                found = subPocket->weaponList.remove(weaponObject) || found;
            if (found) break;
        }
    }
    updateWeaponListCount();
    Log::info("Weapon " + (weaponObject ? weaponObject->name() : std::string()) + " removed from weapon list");
    updateComponent();
}

void playerWeaponsManager::clearWeaponList()
{
    removeAllWeaponsFromPocketList();
    weaponsList.clear();
    // Called after the list is emptied, so it leaves no names and sets the start indices to 0.
    getWeaponListString();
    updateWeaponListCount();
    updateComponent();
}

void playerWeaponsManager::enableOrDisableWeaponObjectList(bool state)
{
    if (weaponsParent)
        for (int i = 0; i < weaponsParent->childCount(); i++) weaponsParent->child(i)->object()->setActive(state);
    // The rebuild skips inactive objects, so it has to follow the switch for the list to reflect
    // the new state.
    setWeaponList();
}

void playerWeaponsManager::removeWeaponsFromPlayerBody()
{
    // Pockets are emptied before the weapon objects are destroyed, so none keeps an entry for a
    // destroyed object.
    removeAllWeaponsFromPocketList();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) destroyNow(weapon->object());
    weaponsList.clear();
    clearWeaponList();
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool state)
{
    // Expects a list without null entries. The names are rebuilt afterwards because they depend on
    // which weapons are enabled.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) weapon->setWeaponEnabledState(state);
    getAvailableWeaponListString();
    updateComponent();
}

void playerWeaponsManager::addPocket()
{
    const Shared<weaponPocket> pocket = makeShared<weaponPocket>();
    pocket->Name = "New Pocket";
    weaponPocketList.add(pocket);
    updateComponent();
}

void playerWeaponsManager::addSubPocket(int pocketIndex)
{
    if (!weaponPocketList.hasIndex(pocketIndex)) {
        Log::warning("WARNING: there is no pocket at index " + toText(pocketIndex));
        return;
    }
    const Shared<weaponListOnPocket> subPocket = makeShared<weaponListOnPocket>();
    subPocket->Name = "New Subpocket";
    weaponPocketList[pocketIndex]->weaponOnPocketList.add(subPocket);
    updateComponent();
}

void playerWeaponsManager::removePocket(int pocketIndex)
{
    if (!weaponPocketList.hasIndex(pocketIndex)) {
        Log::warning("WARNING: there is no pocket at index " + toText(pocketIndex));
        return;
    }
    weaponPocketList.removeAt(pocketIndex);
    updateComponent();
}

void playerWeaponsManager::removeSubPocket(int pocketIndex, int subPocketIndex)
{
    // The order of the tests matters: the pocket index must be valid before its sub-pocket list
    // can be read.
    if (!weaponPocketList.hasIndex(pocketIndex) ||
        !weaponPocketList[pocketIndex]->weaponOnPocketList.hasIndex(subPocketIndex)) {
        Log::warning("WARNING: there is no sub-pocket " + toText(subPocketIndex) + " in pocket " + toText(pocketIndex));
        return;
    }
    weaponPocketList[pocketIndex]->weaponOnPocketList.removeAt(subPocketIndex);
    updateComponent();
}

// Takes the weapon out of one sub-pocket only; its object and its place in the weapon list are
// unchanged.
void playerWeaponsManager::removeWeaponFromSubPocket(int pocketIndex, int subPocketIndex, int weaponIndex)
{
    if (!weaponPocketList.hasIndex(pocketIndex) ||
        !weaponPocketList[pocketIndex]->weaponOnPocketList.hasIndex(subPocketIndex) ||
        !weaponPocketList[pocketIndex]->weaponOnPocketList[subPocketIndex]->weaponList.hasIndex(weaponIndex)) {
        Log::warning("WARNING: there is no weapon " + toText(weaponIndex) + " in sub-pocket " + toText(subPocketIndex) +
                     " of pocket " + toText(pocketIndex));
        return;
    }
    weaponPocketList[pocketIndex]->weaponOnPocketList[subPocketIndex]->weaponList.removeAt(weaponIndex);
    updateComponent();
}

// Empties the sub-pockets but keeps the pockets and sub-pockets themselves.
void playerWeaponsManager::removeAllWeaponsFromPocketList()
{
    for (const Shared<weaponPocket>& pocket : weaponPocketList)
        for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList) subPocket->weaponList.clear();
    updateComponent();
}

void playerWeaponsManager::removeAllNullWeaponsFromPocketList()
{
    for (const Shared<weaponPocket>& pocket : weaponPocketList)
        for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList)
            for (int i = subPocket->weaponList.size() - 1; i >= 0; i--)
                if (!subPocket->weaponList[i]) subPocket->weaponList.removeAt(i);
    updateComponent();
}

void playerWeaponsManager::saveCurrentWeaponListToFile()
{
    if (pauseManager) pauseManager->saveGameInfoFromEditor("Player Weapons");
}

void playerWeaponsManager::setCustomIgnoreTagsForCharacterFromEditor()
{
    if (!playerManager) return;
    useCustomIgnoreTags = true;
    // The old tags are replaced, not extended: the list ends up holding just the character's own
    // tag.
    customTagsToIgnoreList.clear();
    customTagsToIgnoreList.add(Tag{playerManager->object()->tag()});
    updateComponent();
}

void playerWeaponsManager::setCurrentOffsetParentOnThirdPersonOnAllWeapons()
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (const Ref<weaponTransformInfoSystem> transformInfo = weapon->getComponent<weaponTransformInfoSystem>())
            transformInfo->setCurrentOffsetParentOnThirdPersonWithOffsetValue(currentOffsetParentThirdPerson);
    updateComponent();
}

void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool isFirstPerson)
{
    getComponents();
    // If weapons are already available, the one with the lowest key is chosen; otherwise
    // checkAndSetWeaponsAvailable decides whether there is one. The current weapon is read only
    // after this choice.
    if (checkIfWeaponsAvailable()) {
        anyWeaponAvailable = true;
        setFirstWeaponWithLowerKeyNumber();
    } else {
        anyWeaponAvailable = checkAndSetWeaponsAvailable();
    }
    if (anyWeaponAvailable) {
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }
    // getMainCamera also fills mainCamera, so the call must come before the field is read.
    if (getMainCamera()) originalFov = mainCamera->fieldOfView;
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (weaponsCamera) originalWeaponsCameraFov = weaponsCamera->fieldOfView;
    updateComponent();
}

}
