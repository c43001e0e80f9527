/*
 * Defines inventoryManager members whose bodies keep no state and call nothing. The void members
 * return at once, and those with a result return a value-initialised one: 0, false, an empty
 * string or an empty reference. Arguments are not read, so null references, unknown names and
 * out-of-range indices give the same outcome as valid ones. No order of calls is needed between
 * these bodies, though the examine code relies on the order in which it calls several of them.
 */
#include "inventory/manager/inventoryManager.h"
namespace Torvane {
void inventoryManager::InitializeAudioElements() {}
void inventoryManager::initializeInventoryValues() {}
// The list comes in by const reference, so the caller's list cannot be changed through it.
void inventoryManager::setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList) {}
void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects() {}
void inventoryManager::checkEventOnSystemDisabled() {}
void inventoryManager::setInventoryFromInventoryListManager() {}
void inventoryManager::setInventory(bool creatingInventoryIcons) {}
void inventoryManager::checkMainInventoryManager() {}
void inventoryManager::instantiateMainInventoryManagerPrefab() {}
void inventoryManager::getMainInventoryManager() {}
// The empty braces value-initialise the int, so the result is 0 for every argument, a null object
// included.
int inventoryManager::tryToPickUpObject(Shared<inventoryInfo> inventoryObjectToPickup)
{
    return {};
}
// Unlike the overload with an amount, this one reports nothing, so a caller that needs a number
// back has to pass an amount. A string_view does not own its text: it holds for the duration of
// the call, and a body that stores the name must copy it.
void inventoryManager::tryToPickUpObjectByName(std::string_view objectName) {}
int inventoryManager::tryToPickUpObjectByName(std::string_view objectName, int amount)
{
    return {};
}
void inventoryManager::addObjectAmountToInventoryByName(std::string_view objectName, int amount) {}
void inventoryManager::addObjectToInventory(Shared<inventoryInfo> objectToMove, int amountToTake, int index) {}
void inventoryManager::addAmountToInventorySlot(Shared<inventoryInfo> objectInfo, int currentSlotAmount,
                                                int extraAmount)
{}
int inventoryManager::freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) const
{
    return {};
}
void inventoryManager::addNewInventorySlot() {}
void inventoryManager::addInventoryExtraSpace(int amount) {}
void inventoryManager::checkInventoryAmountPerSpace() {}
int inventoryManager::reOrderInventoryList(Shared<inventoryInfo> objectToMove, int extraAmount, int index)
{
    return {};
}
void inventoryManager::checkRemainigEmptyInventorySlots() {}
void inventoryManager::checkEmptySlots() {}
void inventoryManager::setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList) {}
void inventoryManager::removeObjectAmountFromInventory(int objectToMoveIndex, int amountToMove) {}
void inventoryManager::removeObjectAmountFromInventoryByName(std::string_view objectName, int amountToMove) {}
void inventoryManager::useAmmoFromInventory(std::string_view weaponName, int amountToUse) {}
void inventoryManager::moveObjectToBank(int index, int amount) {}
void inventoryManager::sellObjectOnVendorSystem(int index, int amount) {}
// Gives 0 for every name, so the result does not separate an unknown name from an object with no
// units.
int inventoryManager::getInventoryObjectAmountByName(std::string_view objectName) const
{
    return {};
}
// The braces turn into false here, which reads as "not in the inventory" whatever the name.
bool inventoryManager::existInPlayerInventoryFromName(std::string_view objectName) const
{
    return {};
}
bool inventoryManager::inventoryContainsObject(Ref<SceneObject> inventoryObjectMesh) const
{
    return {};
}
bool inventoryManager::checkIfInventoryObjectEquipped(std::string_view objectName) const
{
    return {};
}
bool inventoryManager::isAnyInventoryWeaponEquipped() const
{
    return {};
}
bool inventoryManager::isInventoryEmpty() const
{
    return {};
}
bool inventoryManager::isInventoryFull() const
{
    return {};
}
int inventoryManager::getNumberOfFreeSlots() const
{
    return {};
}
int inventoryManager::getRealAmountOfFreeSlots() const
{
    return {};
}
int inventoryManager::getAmountPerSlotFromInventoryObject(Ref<SceneObject> inventoryObjectMesh) const
{
    return {};
}
bool inventoryManager::checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) const
{
    return {};
}
// The result is 0, not a negative marker, so testing for a value below zero does not detect an
// absent object.
int inventoryManager::getInventoryObjectIndexByName(std::string_view objectName) const
{
    return {};
}
int inventoryManager::getInventoryObjectIndexByInventoryInfo(Shared<inventoryInfo> objectToSearch) const
{
    return {};
}
// The result is an empty Shared for every index, so callers have to test it before dereferencing.
Shared<inventoryInfo> inventoryManager::getInventoryInfoByIndex(int index) const
{
    return {};
}
int inventoryManager::getMaximumAmountPerSlot(const inventoryInfo& item) const
{
    return {};
}
bool inventoryManager::existInventoryInfoFromName(std::string_view objectName) const
{
    return {};
}
Shared<inventoryInfo> inventoryManager::getInventoryInfoByName(std::string_view objectName) const
{
    return {};
}
// Like the other lookups that return a Ref, this yields an empty reference, to be tested before
// use.
Ref<SceneObject> inventoryManager::getInventoryPrefab(Ref<SceneObject> inventoryObjectMesh) const
{
    return {};
}
Ref<SceneObject> inventoryManager::getInventoryPrefabByName(std::string_view objectName) const
{
    return {};
}
Ref<SceneObject> inventoryManager::getInventoryMeshByName(std::string_view objectName) const
{
    return {};
}
Ref<Texture> inventoryManager::getInventoryObjectIconByName(std::string_view objectName) const
{
    return {};
}
int inventoryManager::getInventoryObjectAmountPerUnitByName(std::string_view objectName) const
{
    return {};
}
Ref<inventoryObject>
inventoryManager::getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryObjectMesh) const
{
    return {};
}
// Yields an empty string, so a comparison with a non-empty category name fails.
std::string inventoryManager::getArmorClothPieceCategoryByName(std::string_view objectName) const
{
    return {};
}
void inventoryManager::checkIfWeaponUseAmmoFromInventory() {}
// Gates examineCurrentObject(true): on false that method returns before it touches a panel or the
// flag, and on true it dereferences currentInventoryObject. True must therefore mean that the
// pointer is set.
bool inventoryManager::isCurrentObjectNotNull() const
{
    return {};
}
void inventoryManager::setCurrenObjectByPrefab(Ref<SceneObject> inventoryObjectMesh, std::string_view objectName) {}
void inventoryManager::useCurrentObject() {}
void inventoryManager::useInventoryObjectByName(std::string_view objectName, int amountToUse) {}
void inventoryManager::useInventoryObjectByNameExternally(std::string_view objectName) {}
void inventoryManager::searchForObjectNeed(Ref<SceneObject> device) {}
void inventoryManager::setCurrentUseInventoryGameObject(Ref<SceneObject> device) {}
void inventoryManager::checkCurrentUseInventoryObject() {}
void inventoryManager::setUseObjectWithNewBehaviorResult(int amountPicked) {}
void inventoryManager::setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(std::string message, bool state) {}
void inventoryManager::setCustomObjectNotFoundMessage(bool state, std::string message) {}
void inventoryManager::useEquippedObjectAction(std::string_view objectName, Shared<inventoryInfo> objectInfo) {}
bool inventoryManager::playerIsBusy() const
{
    return {};
}
bool inventoryManager::canUseInput() const
{
    return {};
}
bool inventoryManager::isUsingGenericModelActive() const
{
    return {};
}
void inventoryManager::playSound(const AudioElement& soundToPlay) {}
void inventoryManager::equipCurrentObject() {}
void inventoryManager::unEquipCurrentObject() {}
void inventoryManager::equipObjectByName(std::string_view objectName) {}
void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(std::string_view objectName) {}
void inventoryManager::unEquipObjectByName(std::string_view objectName) {}
// Not const, unlike most of the queries here, so it cannot be called through a const manager. The
// same holds for getNumberOfWeaponsEquipped.
bool inventoryManager::checkLimitOnEquipWeapon()
{
    return {};
}
int inventoryManager::getNumberOfWeaponsEquipped()
{
    return {};
}
void inventoryManager::checkDuplicatedObjectsNotEquipped(std::string_view objectName, int indexToIgnore) {}
void inventoryManager::checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied() {}
void inventoryManager::inputOpenOrCloseInventory() {}
void inventoryManager::openOrCLoseInventoryFromTouch() {}
// The pickup path calls this with true before it sets the object, and stopExamining calls it with
// false while currentPickupObject and currentInventoryObject are still set. Work added here has to
// cope with both moments.
void inventoryManager::openOrCloseInventory(bool state) {}
void inventoryManager::openOrClosePlayerMenuFromUseInventoryObject(bool state) {}
void inventoryManager::setOpenOrCloseInventoryMenuState() {}
void inventoryManager::enableOrDisableInventoryMenu(bool state) {}
bool inventoryManager::isGamePaused() const
{
    return {};
}
void inventoryManager::setInventoryPanelByName(std::string panelName) {}
void inventoryManager::createInventoryIcons() {}
void inventoryManager::createInventoryIcon(Shared<inventoryInfo> currentInventoryInfo, int index) {}
void inventoryManager::updateFullInventorySlots() {}
void inventoryManager::updateAmount(Shared<inventoryInfo> objectInfo, int amount) {}
void inventoryManager::updateAmountsInventoryPanel() {}
void inventoryManager::removeButton(Shared<inventoryInfo> currentObj) {}
void inventoryManager::checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo> objectInfo,
                                                           Ref<inventoryMenuIconElement> icon)
{}
void inventoryManager::resetInventorySlotsRectTransform() {}
void inventoryManager::resetScroll(Ref<Scrollbar> scrollBarToReset) {}
void inventoryManager::getPressedButton(Ref<Button> buttonObj) {}
// examineCurrentPickupObject calls this just before examineCurrentObject(true), which reads
// currentInventoryObject. The two calls cannot be swapped.
void inventoryManager::setObjectInfo(Shared<inventoryInfo> currentInventoryInfo) {}
void inventoryManager::disableCurrentObjectInfo() {}
void inventoryManager::setEquipButtonState(bool state) {}
// examineCurrentObject ends with a false call here, both when it opens the view and when it closes
// it.
void inventoryManager::checkInventoryOptionsOnSlot(bool state) {}
void inventoryManager::setInventoryOptionsOnSlotPanelActiveState(bool state) {}
void inventoryManager::setMenuIconElementPressedState(bool state) {}
// Called for pickups after examineCurrentObject has written the camera's field of view, so an
// adjustment made here would not be overwritten by that starting value.
void inventoryManager::adjustCameraFovToSeeInventoryObject() {}
void inventoryManager::checkResetCameraFov(float targetValue) {}
void inventoryManager::destroyObjectInCamera() {}
void inventoryManager::useCurrentObjectByButton(Ref<RectTransform> menuPosition) {}
void inventoryManager::dropCurrentObject(Ref<RectTransform> menuPosition) {}
void inventoryManager::enableNumberOfObjectsToUseMenu(Ref<RectTransform> menuPosition) {}
void inventoryManager::disableNumberOfObjectsToUseMenu() {}
void inventoryManager::resetAndDisableNumberOfObjectsToUseMenu() {}
void inventoryManager::addObjectToUse() {}
void inventoryManager::removeObjectToUse() {}
void inventoryManager::startToAddObjectToUse() {}
void inventoryManager::stopToAddObjectToUse() {}
void inventoryManager::startToRemoveObjectToUse() {}
void inventoryManager::stopToRemoveObjectToUse() {}
void inventoryManager::setAllAmountObjectToUse() {}
void inventoryManager::setNumberOfObjectsToUseText(int amount) {}
// The overload below differs only in having no panel argument, so the number of arguments picks
// between them.
void inventoryManager::showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel) {}
void inventoryManager::showObjectMessage(std::string message, float messageDuration) {}
void inventoryManager::showInventoryFullMessage() {}
void inventoryManager::setCurrentInventoryBankSystem(Ref<SceneObject> bankSystem) {}
void inventoryManager::openOrCloseInventoryBankMenu(bool state) {}
void inventoryManager::setCurrentVendorSystem(Ref<SceneObject> vendorSystem) {}
void inventoryManager::setCurrentInventoryBankObject(Ref<SceneObject> bankObject) {}
void inventoryManager::setCurrentVendorObject(Ref<SceneObject> vendorObject) {}
void inventoryManager::setAnimatorState(bool state) {}
bool inventoryManager::isFirstPersonActive() const
{
    return {};
}
void inventoryManager::setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state) {}
float inventoryManager::getTimeTime() const
{
    return {};
}
// Scales the slide, the spin and the zoom of the examine view. At 0 a slide with a positive speed
// moves by 0, a spin with a positive duration has progress 0 and a zoom step adds 0, so each of
// them holds its place until the value is positive.
float inventoryManager::getDeltaTime() const
{
    return {};
}
void inventoryManager::updateQuickAccessSlotInfo(
    int slotIndex, Shared<inventoryInfo> currentSlotToMove,
    Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo> slotToUnEquip,
    Ref<playerWeaponSystem> secondaryWeaponToEquip)
{}
void inventoryManager::updateQuickAccesSlotAmount(int slotIndex) {}
void inventoryManager::updateAllQuickAccessSlotsAmount() {}
void inventoryManager::updateAllWeaponSlotAmmo() {}
void inventoryManager::showWeaponSlotsParentWhenWeaponSelectedByName(std::string_view objectName) {}
void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int slotIndex) {}
void inventoryManager::stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine() {}
void inventoryManager::checkQuickAccessSlotToSelectByName(std::string_view objectName) {}
void inventoryManager::moveWeaponSlotsToInventory() {}
void inventoryManager::moveWeaponSlotsOutOfInventory() {}
void inventoryManager::updateWeaponCurrentlySelectedIcon(int slotIndex, bool activeCurrentWeaponSlot) {}
void inventoryManager::resetDragAndDropWeaponSlotState() {}
void inventoryManager::updateSingleWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName) {}
void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(std::string rightWeaponName) {}
void inventoryManager::updateDualWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName) {}
// Returns by value, so the caller owns the string, which is empty here whatever name is to be
// avoided.
std::string inventoryManager::getFirstSingleWeaponSlot(std::string weaponNameToAvoid)
{
    return {};
}
void inventoryManager::disableCurrentlySelectedIcon() {}
void inventoryManager::setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue) {}
void inventoryManager::changeToMeleeWeapons(std::string meleeWeaponName) {}
void inventoryManager::enableOrDisableHUD(bool state) {}
void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {}
void inventoryManager::checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state) {}
void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state) {}
void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state) {}
bool inventoryManager::isShowWeaponSlotsAlwaysActive() const
{
    return {};
}
void inventoryManager::setShowWeaponSlotsPausedState(bool state) {}
void inventoryManager::setOnQuickSlotsCurrentObjectDirectly() {}
void inventoryManager::selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck) {}
void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(std::string_view objectName, int objectIndex,
                                                                 float newAmount, bool setAmountAsCurrentValue)
{}
// The float result is 0, as is that of getMaxDurabilityValueOnObjectByName, so a caller that
// divides one by the other has to check for zero first.
float inventoryManager::getDurabilityValueOnObjectByName(std::string_view objectName) const
{
    return {};
}
float inventoryManager::getMaxDurabilityValueOnObjectByName(std::string_view objectName) const
{
    return {};
}
bool inventoryManager::repairDurabilityObjectByIndex(int objectIndex)
{
    return {};
}
// Both this and isObjectDurabilityComplete answer false, so "not broken" must not be read as
// "fully repaired".
bool inventoryManager::isObjectBroken(int objectIndex) const
{
    return {};
}
bool inventoryManager::isObjectDurabilityComplete(int objectIndex) const
{
    return {};
}
void inventoryManager::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state) {}
// Shares its name with the overload that takes a Ref<RectTransform>. A raw pointer argument would
// pick this one, because its built-in conversion to bool ranks above a conversion through a class
// constructor, so pass a real Ref to reach the other.
void inventoryManager::dropCurrentObject(bool instantiateInventoryObjectPrefab) {}
void inventoryManager::dropObject(Ref<SceneObject> objectToDrop, Vec3 position, int amount) {}
void inventoryManager::dropAllUnitsObjectAtOnce() {}
void inventoryManager::discardCurrentObject() {}
void inventoryManager::dropEquipByName(std::string_view objectName, int amount, bool instantiateInventoryObjectPrefab,
                                       bool dropOnlyObjectMesh)
{}
void inventoryManager::dropEquipByIndex(int objectIndex, int amount, bool instantiateInventoryObjectPrefab,
                                        bool dropOnlyObjectMesh)
{}
void inventoryManager::dropAllInventory() {}
void inventoryManager::removeAllInventoryWithoutDrops() {}
void inventoryManager::carryPhysicalObjectFromInventory() {}
void inventoryManager::checkObjectDroppedEvent(Ref<SceneObject> objectDropped) {}
void inventoryManager::setCombiningObjectsState(bool state) {}
void inventoryManager::setCombineIcontPressedState(bool state, Shared<inventoryInfo> objectInfo) {}
void inventoryManager::disableObjectsToCombineIcon() {}
void inventoryManager::combineCurrentObject() {}
void inventoryManager::setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully) {}
void inventoryManager::examineCurrentObject(bool state) {}
void inventoryManager::examineCurrentPickupObject(Shared<inventoryInfo> objectToExamine) {}
void inventoryManager::confirmToPickCurrentObjectInExaminingPanel() {}
void inventoryManager::inputConfirmToPickCurrentObjectInExaminingPanel() {}
void inventoryManager::placeObjectInCameraPosition() {}
void inventoryManager::placeObjectInCameraRotation() {}
void inventoryManager::stopObjectInCameraPositionMovevement() {}
void inventoryManager::stopObjectInCameraRotationMovevement() {}
void inventoryManager::enableObjectRotation() {}
void inventoryManager::inputSetZoomInState(bool state) {}
void inventoryManager::inputSetZoomOutState(bool state) {}
void inventoryManager::addNewInventoryObjectToInventoryListManagerList() {}
void inventoryManager::addNewInventoryObject(int categoryIndex, int objectIndex) {}
void inventoryManager::getInventoryListManagerList() {}
void inventoryManager::setInventoryObjectListNames() {}
void inventoryManager::saveCurrentInventoryListToFileFromEditor() {}
void inventoryManager::setAddAllObjectEnabledState(bool state) {}
void inventoryManager::setEquipAllObjectEnabledState(bool state) {}
void inventoryManager::removeAllWeaponsFromInitialInventoryList() {}
void inventoryManager::setAddObjectEnabledState(int elementIndex) {}
void inventoryManager::setEquippedObjectState(int elementIndex) {}
void inventoryManager::onStart() {}
void inventoryManager::onUpdate() {}
void inventoryManager::refreshSlotsAfterChange() {}
// The const covers the manager only. The slot arrives by non-const reference, so this signature
// still allows the slot itself to be changed.
void inventoryManager::setWeaponLink(inventoryInfo& slot) const {}
// The item is read-only here while the icon may be changed; in lowerAmount it is the item that may
// be changed.
void inventoryManager::showAmount(const inventoryInfo& item, inventoryMenuIconElement& icon, int amount) const {}
void inventoryManager::lowerAmount(inventoryInfo& item, int amount) const {}
void inventoryManager::clearBarSlotOf(const inventoryInfo& item, std::string_view categoryName) {}
// A bare bool is all the caller gets back. The method is not const, so the signature leaves room
// to keep what was found in the manager.
bool inventoryManager::findArmorClothTemplateAndCategory(const inventoryInfo& item)
{
    return {};
}
void inventoryManager::selectFirstEntryHolding(Ref<SceneObject> inventoryObjectMesh) {}
void inventoryManager::showCombineMessage(std::string message) {}
void inventoryManager::updateExamineAndZoom() {}
void inventoryManager::updateNumberOfObjectsToUse() {}
void inventoryManager::stopExamining() {}
// The result is 0 for every index, with no check that the index lies within the list.
int inventoryManager::topUpFromOtherStack(int index)
{
    return {};
}
}
