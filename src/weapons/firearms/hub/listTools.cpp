/*
 * Covers list and pocket upkeep, the create, start, update and physics hooks, the firing gates,
 * weapon lookup and the manager's coroutines. The gates return false, the lookups return
 * default-constructed Refs, and the coroutine bodies finish without awaiting anything. weaponsList
 * is neither read nor written, so no result here depends on what it holds.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::setWeaponList() {}
void playerWeaponsManager::getAvailableWeaponListString() {}
void playerWeaponsManager::getWeaponListString() {}
void playerWeaponsManager::instantiateUsableWeaponTemplateInfoListFromEditor() {}
void playerWeaponsManager::removeWeaponFromList(int weaponIndex) {}
void playerWeaponsManager::clearWeaponList() {}
void playerWeaponsManager::enableOrDisableWeaponObjectList(bool state) {}
void playerWeaponsManager::removeWeaponsFromPlayerBody() {}
void playerWeaponsManager::enableOrDisableWeaponsList(bool state) {}
void playerWeaponsManager::addPocket() {}
void playerWeaponsManager::addSubPocket(int pocketIndex) {}
void playerWeaponsManager::removePocket(int pocketIndex) {}
// The indexes are not used to reach into a container, so -1 or the index of a pocket that was
// already removed causes no out-of-bounds access.
void playerWeaponsManager::removeSubPocket(int pocketIndex, int subPocketIndex) {}
void playerWeaponsManager::removeWeaponFromSubPocket(int pocketIndex, int subPocketIndex, int weaponIndex) {}
void playerWeaponsManager::removeAllWeaponsFromPocketList() {}
void playerWeaponsManager::removeAllNullWeaponsFromPocketList() {}
void playerWeaponsManager::saveCurrentWeaponListToFile() {}
void playerWeaponsManager::setCustomIgnoreTagsForCharacterFromEditor() {}
void playerWeaponsManager::setCurrentOffsetParentOnThirdPersonOnAllWeapons() {}
void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool isFirstPerson) {}
void playerWeaponsManager::onCreate() {}
void playerWeaponsManager::onStart() {}
void playerWeaponsManager::onUpdate() {}
void playerWeaponsManager::onPhysicsStep() {}
bool playerWeaponsManager::checkNumberKeysToChangeWeapon()
{
    return false;
}
void playerWeaponsManager::checkTouchSwipe() {}
void playerWeaponsManager::serveAIRequests() {}
void playerWeaponsManager::updateWeaponChange() {}
void playerWeaponsManager::updateExtraColliderOnFullBodyAwareness() {}
void playerWeaponsManager::updatePivotPointRotation() {}
bool playerWeaponsManager::weaponChangeIsPossible()
{
    return false;
}
bool playerWeaponsManager::fireButtonGatePasses()
{
    return false;
}
// firstPersonView is a non-const reference, so the caller has to pass a variable. It comes back
// with the value it had, for either value of drawAtOnce.
bool playerWeaponsManager::raiseWeaponForFreeFire(bool& firstPersonView, bool drawAtOnce)
{
    return false;
}
bool playerWeaponsManager::shotIsAllowed(bool firstPersonView, int side)
{
    return false;
}
// shootingFlag stays as the caller set it: true remains true and false remains false. Neither Ref
// is dereferenced, so an empty one does no harm.
void playerWeaponsManager::pullTrigger(Ref<IKWeaponSystem> weapon, Ref<playerWeaponSystem> weaponSystem,
                                       bool& shootingFlag, bool refreshInventory)
{}
void playerWeaponsManager::releaseTrigger(Ref<playerWeaponSystem> weaponSystem, bool& shootingFlag) {}
// The view is not kept, so it may point into a temporary string. A name that is in weaponsList
// gets the same default-constructed Ref as one that is not.
Ref<IKWeaponSystem> playerWeaponsManager::enabledWeaponByName(std::string_view weaponName)
{
    return {};
}
Ref<IKWeaponSystem> playerWeaponsManager::weaponByName(std::string_view weaponName)
{
    return {};
}
// The callback is not invoked, so an empty std::function does not throw std::bad_function_call
// here.
void playerWeaponsManager::forDrawnWeapons(const std::function<void(IKWeaponSystem&)>& action) {}
void playerWeaponsManager::forDrawnFiringComponents(const std::function<void(playerWeaponSystem&)>& action) {}
bool playerWeaponsManager::dropFromWeaponInput()
{
    return false;
}
void playerWeaponsManager::setWeaponsLayer(Ref<SceneObject> objectToCheck, const std::string& layerName) {}
Routine playerWeaponsManager::updateHoldShootWeaponRoutine()
{
    // This statement is what makes the function a coroutine. Without it, control would flow off
    // the end of an ordinary function that has to return a Routine, which is undefined behaviour.
    // The same holds for the other Routine methods below.
    co_return;
}
Routine playerWeaponsManager::updateHoldShootRightWeaponRoutine()
{
    co_return;
}
Routine playerWeaponsManager::updateHoldShootLeftWeaponRoutine()
{
    co_return;
}
Routine playerWeaponsManager::changeWeaponsCameraFovRoutine(bool increaseFov, float targetFov, float speed)
{
    co_return;
}
Routine playerWeaponsManager::setExtraRotation(bool state)
{
    co_return;
}
Routine playerWeaponsManager::drawOrKeepWeaponThirdPersonRoutine()
{
    co_return;
}
Routine playerWeaponsManager::disableWeaponsHUDAfterDelayRoutine()
{
    co_return;
}
// Taking info by value places a copy in the coroutine frame, so the text does not depend on the
// caller's string staying alive. A reference could dangle if the body came to suspend.
Routine playerWeaponsManager::showObjectMessageRoutine(std::string info, float messageDuration,
                                                       Ref<SceneObject> messagePanel)
{
    co_return;
}

}
