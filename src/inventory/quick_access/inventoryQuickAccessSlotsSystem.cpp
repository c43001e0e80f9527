#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"

namespace Torvane {

void inventoryQuickAccessSlotsSystem::initializeQuickAccessSlots() {}

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                                                Shared<quickAccessSlotInfo> slotToUnEquip,
                                                                Ref<playerWeaponSystem> secondaryWeaponToEquip)
{}

void inventoryQuickAccessSlotsSystem::setOnQuickSlotsCurrentObjectDirectly(Shared<inventoryInfo> currentInventoryInfo,
                                                                           int quickAccessSlotIndex)
{}

void inventoryQuickAccessSlotsSystem::updateInventoryOpenedState() {}

void inventoryQuickAccessSlotsSystem::checkDroppedSlot() {}

void inventoryQuickAccessSlotsSystem::checkSlotInfoToRemove() {}

void inventoryQuickAccessSlotsSystem::swapInventoryObjectsPositionOnGrid() {}

void inventoryQuickAccessSlotsSystem::resetDragAndDropSlotState() {}

void inventoryQuickAccessSlotsSystem::updateQuickAccesSlotAmount(int slotIndex) {}

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotAmountByName(std::string_view objectName) {}

void inventoryQuickAccessSlotsSystem::updateAllQuickAccessSlotsAmount() {}

void inventoryQuickAccessSlotsSystem::setInventoryQuickAccessSlotsActiveState(bool state) {}

void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsOutOfInventory() {}

void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsToInventory() {}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue) {}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsParentOutOfInventoryActiveState(bool state) {}

void inventoryQuickAccessSlotsSystem::enableOrDisableHUD(bool state) {}

void inventoryQuickAccessSlotsSystem::enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state) {}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state) {}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(
    bool state)
{}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(
    bool state)
{}

void inventoryQuickAccessSlotsSystem::setOpenOrCloseInventoryMenuState(bool state) {}

void inventoryQuickAccessSlotsSystem::setCustomizingCharacterActiveState(bool state) {}

void inventoryQuickAccessSlotsSystem::setCurrentCategoryListToUseActive(Shared<List<std::string>> newList) {}

void inventoryQuickAccessSlotsSystem::updateQuickAccessInputKeysState(bool inventoryMenuOpened) {}

void inventoryQuickAccessSlotsSystem::inputSetSlotByIndex(int currentNumberInput) {}

bool inventoryQuickAccessSlotsSystem::canUseInput() const
{
    return false;
}

bool inventoryQuickAccessSlotsSystem::canSelectSlot() const
{
    return false;
}

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelect(int quickAccessSlotIndex) {}

void inventoryQuickAccessSlotsSystem::selectFirstMeleeWeaponAvailable() {}

void inventoryQuickAccessSlotsSystem::selectFirstFireWeaponAvailable() {}

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelectByName(std::string_view objectOnSlotName) {}

void inventoryQuickAccessSlotsSystem::selectQuickAccessSlotByPressingSlot(Ref<SceneObject> buttonToCheck) {}

void inventoryQuickAccessSlotsSystem::inputSelectNextOrPreviousQuickAccessSlot(bool state) {}

void inventoryQuickAccessSlotsSystem::inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state) {}

void inventoryQuickAccessSlotsSystem::changeFromMeleeToFireWeapons(std::string weaponName, int quickAccessSlotIndex) {}

void inventoryQuickAccessSlotsSystem::changeFromFireToMeleeWeapons(std::string weaponName, int quickAccessSlotIndex) {}

void inventoryQuickAccessSlotsSystem::changeToMeleeWeapons(std::string meleeWeaponName) {}

void inventoryQuickAccessSlotsSystem::stopChangeOfWeaponsCoroutine() {}

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelected(int slotIndex) {}

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedByName(std::string_view objectName) {}

void inventoryQuickAccessSlotsSystem::stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine() {}

void inventoryQuickAccessSlotsSystem::updateCurrentlySelectedSlotIcon(int slotIndex, bool activeCurrentQuickAccessSlot)
{}

void inventoryQuickAccessSlotsSystem::checkModeToUpdateWeaponCurrentlySelectedIcon() {}

void inventoryQuickAccessSlotsSystem::disableCurrentlySelectedIcon() {}

void inventoryQuickAccessSlotsSystem::updateDualWeaponSlotInfo(std::string currentRighWeaponName,
                                                               std::string currentLeftWeaponName)
{}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfo(std::string currentRighWeaponName,
                                                                 std::string currentLeftWeaponName)
{}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    std::string currentRighWeaponName)
{}

bool inventoryQuickAccessSlotsSystem::checkIfWeaponSharesPocketInWeaponSlots(std::string_view weaponName) const
{
    return false;
}

std::string inventoryQuickAccessSlotsSystem::getFirstSingleWeaponSlot(std::string_view weaponNameToAvoid) const
{
    return {};
}

void inventoryQuickAccessSlotsSystem::setShowQuickAccessSlotsAlwaysStateFromEditor(bool state) {}

Routine inventoryQuickAccessSlotsSystem::changeOfWeaponsCoroutine(weaponChangeDirection direction,
                                                                  std::string weaponName, int quickAccessSlotIndex)
{
    co_return;
}

Routine inventoryQuickAccessSlotsSystem::changeToMeleeWeaponsCoroutine(std::string weaponName, int quickAccessSlotIndex)
{
    co_return;
}

Routine inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedCoroutine(int slotIndex)
{
    co_return;
}

bool inventoryQuickAccessSlotsSystem::canPlaceOnQuickAccessSlots(const inventoryInfo& object)
{
    return false;
}

int inventoryQuickAccessSlotsSystem::getQuickAccessSlotIndex(const Shared<quickAccessSlotInfo>& slot) const
{
    return 0;
}

int inventoryQuickAccessSlotsSystem::getFirstFreeSlotIndex() const
{
    return 0;
}

int inventoryQuickAccessSlotsSystem::countFreeSlots() const
{
    return 0;
}

Shared<inventoryQuickAccessSlotsSystem::quickAccessSlotInfo>
inventoryQuickAccessSlotsSystem::getSlotByWidget(Ref<SceneObject> widget, bool activeOnly) const
{
    return {};
}

Shared<inventoryInfo> inventoryQuickAccessSlotsSystem::getFireWeaponInventoryInfo(std::string_view weaponName) const
{
    return {};
}

std::string inventoryQuickAccessSlotsSystem::getSlotWeaponName(const quickAccessSlotInfo& slot) const
{
    return {};
}

void inventoryQuickAccessSlotsSystem::refreshCurrentListCount() {}

void inventoryQuickAccessSlotsSystem::placeDraggedIconTexture() {}

void inventoryQuickAccessSlotsSystem::formDualWeaponPair(const Shared<quickAccessSlotInfo>& targetSlot, int targetIndex)
{}

void inventoryQuickAccessSlotsSystem::splitDualWeaponPair() {}

void inventoryQuickAccessSlotsSystem::setDualWeaponNames(std::string rightName, std::string leftName) {}

void inventoryQuickAccessSlotsSystem::setActivatingDualWeaponSlot(bool state) {}

void inventoryQuickAccessSlotsSystem::print(std::string_view message) const {}

}
