// Buying from the shop and selling to it.
#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/internal/menuPreview.h"
#include "inventory/trade/vendorUISystem.h"

namespace Torvane {

using namespace menuPreview;

// Tests stock, level and money in that order; the first test that fails calls its own event and
// ends the purchase with nothing changed. Past those tests the record's amount serves for a while
// as the size of the delivery, so each later way out has to write a stock count back.
void vendorUISystem::confirmBuyObject()
{
    if (!currentInventoryObject) return;
    const Shared<inventoryInfo> item = currentInventoryObject;
    const int wanted = numberOfObjectsToUse;

    if (item->amount <= 0 && !item->infiniteVendorAmountAvailable) {
        eventOnObjectOutOfStock();
        return;
    }
    if (item->useMinLevelToBuy && item->minLevelToBuy > static_cast<float>(getPlayerLevel())) {
        eventOnNotEnoughLevel();
        return;
    }
    if (!mainCurrencySystem || !mainCurrencySystem->canSpendMoneyAmount(getTotalPrice(*item, wanted))) {
        eventOnNotEnoughMoney();
        return;
    }

    // The number chosen counts shop objects while the delivery counts units: 2 objects with
    // amountPerUnit 30 deliver 60 units, yet lower the stock by 2.
    const int unitsToDeliver = item->storeTotalAmountPerUnit ? wanted * item->amountPerUnit : wanted;
    const int amountBefore = item->amount;
    // An unlimited record starts from wanted + 1, so that 1 remains even when everything wanted is
    // taken: 3 wanted and 3 taken give 4 - 3 = 1.
    const int base = item->infiniteVendorAmountAvailable ? wanted + 1 : amountBefore;
    // The record itself is handed to the spawn or pick-up call below, so it has to carry the units
    // to deliver at that moment and not the stock.
    item->amount = unitsToDeliver;

    int objectsTaken = 0;
    if (item->spawnObject || item->cantBeStoredOnInventory) {
        getMainInventoryManager();
        const Ref<SceneObject> pickup = item->useCustomObjectToDrop ? item->customObjectToDrop
                                        : mainInventoryManager
                                            ? mainInventoryManager->getInventoryPrefab(item->inventoryGameObject)
                                            : nullptr;
        inventoryListManager::spawnInventoryObject(pickup, positionToSpawnObjects, unitsToDeliver, item);
        objectsTaken = wanted;
    } else {
        if (!playerInventoryManager || playerInventoryManager->isInventoryFull()) {
            if (playerInventoryManager) playerInventoryManager->showInventoryFullMessage();
            item->amount = amountBefore;
            return;
        }
        const int unitsTaken = playerInventoryManager->tryToPickUpObject(item);
        if (unitsTaken < 1) {
            playerInventoryManager->showInventoryFullMessage();
            item->amount = amountBefore;
            return;
        }
        // Turns units back into shop objects for the stock and the price: at 30 units per object,
        // 30 of 60 units taken count as 1 object.
        objectsTaken =
            item->storeTotalAmountPerUnit && item->amountPerUnit > 0 ? unitsTaken / item->amountPerUnit : unitsTaken;
    }
    item->amount = base - objectsTaken;

    // Only what was taken is paid for: an inventory that took part of the purchase charges for that part.
    mainCurrencySystem->useMoney(getTotalPrice(*item, objectsTaken));

    if (currentVendorObjectSlotPanelInfo) showStockText(*item, *currentVendorObjectSlotPanelInfo);
    eventOnPurchase();
    showMoneyAmount();
    // Has to follow the change of stock: a record emptied by this purchase resets the number to 0,
    // any other to 1.
    resetNumberOfObjectsToUse();
}

// Asks the inventory to give up the objects, measures the drop, and lets that figure drive the
// stock, the sold list and the payment. The player's slot is looked up by name because sell mode
// lists copies of the inventory's records.
void vendorUISystem::confirmSellObject()
{
    if (!currentInventoryObject || !playerInventoryManager) return;
    // This handle keeps the record usable to the end of the sale, since removeSoldOutSlot sets
    // currentInventoryObject to null.
    const Shared<inventoryInfo> item = currentInventoryObject;
    const int wanted = numberOfObjectsToUse;

    const int slotIndex = playerInventoryManager->getInventoryObjectIndexByName(item->Name);
    if (slotIndex < 0) {
        if (showDebugPrint) Log::info("{} is no longer in the inventory", item->Name);
        return;
    }

    getMainInventoryManager();
    const int perUnit =
        item->storeTotalAmountPerUnit && mainInventoryManager
            ? mainInventoryManager->getInventoryAmountPerUnitFromInventoryGameObject(item->inventoryGameObject)
            : 1;
    // Keeps the divisor below at 1 or more, even if the catalogue gives 0 units for the object.
    const int unitsPerObject = std::max(1, perUnit);

    // The sale counts what the inventory gave up: a removal that it refuses, as of more than the slot holds, sells
    // nothing and pays nothing.
    const int before = std::max(0, playerInventoryManager->getInventoryObjectAmountByName(item->Name));
    playerInventoryManager->sellObjectOnVendorSystem(slotIndex, wanted * unitsPerObject);
    // With 30 units per object, a drop from 90 to 30 is 60 units, so 2 objects are sold. A
    // negative count is read as 0.
    const int unitsRemoved = before - std::max(0, playerInventoryManager->getInventoryObjectAmountByName(item->Name));
    const int sold = unitsRemoved / unitsPerObject;
    if (sold < 1) return;

    item->amount -= sold;

    // Comes before removeSoldOutSlot, because selling the last object can switch to buy mode,
    // where resetVendorUIState moves soldObjectList into the shop's list.
    if (addSoldObjectsToShop) {
        const Shared<inventoryInfo> joined = soldObjectList.find([&](const Shared<inventoryInfo>& other) {
            return other->inventoryGameObject == item->inventoryGameObject;
        });
        if (joined) {
            joined->amount += sold;
        } else {
            // The sold list needs a record of its own: item goes on counting what the player has
            // left, while the copy counts what the shop gained.
            Shared<inventoryInfo> copy = inventoryInfo::copyOf(*item);
            copy->amount = sold;
            copy->isEquipped = false;
            copy->quickAccessSlotIndex = -1;
            if (copy->storeTotalAmountPerUnit) copy->amountPerUnit = unitsPerObject;
            soldObjectList.add(copy);
        }
    }

    if (item->amount < 1) {
        removeSoldOutSlot();
        resetScrollPositions();
    } else if (currentVendorObjectSlotPanelInfo) {
        showStockText(*item, *currentVendorObjectSlotPanelInfo);
    }

    if (mainCurrencySystem) mainCurrencySystem->increaseTotalMoneyAmount(getTotalPrice(*item, sold));
    eventOnSale();
    if (categorySlotsParent) Layout::rebuildNow(categorySlotsParent->transform());
    if (objectSlotsParent) Layout::rebuildNow(objectSlotsParent->transform());
    showMoneyAmount();
    resetNumberOfObjectsToUse();
}

// Removes the chosen slot and decides what is chosen next: another slot of the same category, else
// the first remaining category, else buy mode.
void vendorUISystem::removeSoldOutSlot()
{
    const int index = vendorObjectSlotPanelInfoList.indexOf(currentVendorObjectSlotPanelInfo);
    if (index < 0) return;
    if (const auto slot =
            currentVendorObjectSlotPanelInfo->button ? currentVendorObjectSlotPanelInfo->button->object() : nullptr)
        destroy(slot);
    vendorObjectSlotPanelInfoList.removeAt(index);
    // Both lists drop the same index, because selectObject uses one index to reach a slot and its
    // record.
    if (vendorInventoryList.hasIndex(index)) vendorInventoryList.removeAt(index);
    currentVendorObjectSlotPanelInfo = nullptr;
    currentInventoryObject = nullptr;

    const std::string categoryName = currentVendorCategorySlotPanelInfo ? currentVendorCategorySlotPanelInfo->Name : "";
    const Shared<vendorObjectSlotPanelInfo> next = vendorObjectSlotPanelInfoList.find(
        [&](const Shared<vendorObjectSlotPanelInfo>& slot) { return slot->categoryName == categoryName; });
    if (next) {
        getObjectPressedButton(next->button);
        return;
    }

    // Reached when the category has no slot left, so the category's own slot goes too.
    if (currentVendorCategorySlotPanelInfo) {
        if (const auto slot = currentVendorCategorySlotPanelInfo->button
                                  ? currentVendorCategorySlotPanelInfo->button->object()
                                  : nullptr)
            destroy(slot);
        vendorCategorySlotPanelInfoList.remove(currentVendorCategorySlotPanelInfo);
        currentVendorCategorySlotPanelInfo = nullptr;
    }
    if (vendorCategorySlotPanelInfoList.empty())
        setBuyMode();
    else
        getCategoryPressedButton(vendorCategorySlotPanelInfoList.first()->button);
}

}
