/*
 * Runs the shop menu: it takes a stock list from a counter, builds category and object slots from
 * it, and keeps the selection, the number and the prices on show. setCurrentInventoryBankSystem
 * has to fill vendorInventoryList before the menu opens, because opening leads to
 * resetVendorUIState, which builds the slots and chooses the first category and, through it, an
 * object. vendorInventoryList and vendorObjectSlotPanelInfoList run in parallel, so one index
 * means the same object in both. Buy mode lists the shop's own records, sell mode copies of the
 * player's.
 */
#include "inventory/trade/vendorUISystem.h"

#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/internal/menuPreview.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "inventory/trade/vendorSystem.h"
#include "save/experience/playerExperienceSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using namespace menuPreview;

namespace {

/// The name under which the pause menu knows this menu.
constexpr std::string_view menuName = "Vendor System";

/// The most of an unlimited object that one purchase takes.
constexpr int maxUnlimitedPurchase = 99;

/// The shortest real-time wait of the menu's frame routine.
constexpr float frameWait = 0.00001f;

void showPressed(const Ref<SceneObject>& mark, bool state)
{
    setShown(mark, state);
}

Ref<SceneObject> slotObjectOf(const Ref<Button>& button)
{
    return button ? button->object() : nullptr;
}

}

// Set-up

void vendorUISystem::onStart()
{
    // Kept so that resetVendorUIState can undo the field of view that selectObject sets for a
    // single model.
    if (inventoryCamera) originalFov = inventoryCamera->fieldOfView;
    setShown(vendorMenu, false);
    setShown(categorySlotPrefab, false);
    setShown(objectSlotPrefab, false);
}

void vendorUISystem::onDestroy()
{
    if (previewTexture) destroy(previewTexture);
}

// The search is repeated on later calls for as long as it finds nothing, unlike
// getMainInventoryManager, which tries once.
bool vendorUISystem::findMainVendorSystem()
{
    if (!mainVendorSystem)
        mainVendorSystem = TVN_Utils::findOrCreateMainManager<vendorSystem>(mainInventoryManagerName);
    return mainVendorSystem != nullptr;
}

// Looks the catalogue up once. The flag is set even when nothing was found, so a failed search is
// not repeated and callers have to test mainInventoryManager for null.
void vendorUISystem::getMainInventoryManager()
{
    if (mainInventoryManagerLocated || mainInventoryManager) return;
    mainInventoryManager = TVN_Utils::findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    mainInventoryManagerLocated = true;
}

// The counter and its stock

void vendorUISystem::setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject)
{
    currentInventoryBankGameObject = inventoryBankGameObject;
    currentInventoryBankSystem =
        inventoryBankGameObject ? inventoryBankGameObject->getComponent<inventoryBankSystem>() : nullptr;
    // Without a counter the method ends here, and the spawn position and vendorInventoryList keep
    // what they held.
    if (!currentInventoryBankSystem) return;
    positionToSpawnObjects = currentInventoryBankSystem->getPositionToSpawnObjects();
    // A counter without a place for objects that are not stored puts them down at itself.
    if (!positionToSpawnObjects) positionToSpawnObjects = currentInventoryBankSystem->transform();

    // Both flags are needed: a counter used as a shop but without a stock of its own sells from
    // the shared vendorSystem.
    useInventoryBankAsVendorSystem =
        currentInventoryBankSystem->useAsVendorSystem && currentInventoryBankSystem->useInventoryFromThisBank;
    if (useInventoryBankAsVendorSystem) {
        // A new list around the same records: taking an entry out of the menu's list leaves the
        // counter's list whole, while a change to a record's amount is seen by both.
        vendorInventoryList = List<Shared<inventoryInfo>>(*currentInventoryBankSystem->getBankInventoryList());
    } else if (findMainVendorSystem()) {
        vendorInventoryList = List<Shared<inventoryInfo>>(mainVendorSystem->getVendorInventoryList());
    } else {
        Log::warning("WARNING: There is no Vendor System in the scene. Make sure to add the Main Inventory Manager "
                     "object to the scene");
    }
}

// Joining records and adding sold objects change the menu's list alone, so the result is written
// back here. That applies to the shared stock; with no counter set, or one that sells its own
// stock, nothing is written.
void vendorUISystem::updateInventoryListOnVendorSystem()
{
    if (!currentInventoryBankSystem || useInventoryBankAsVendorSystem) return;
    if (findMainVendorSystem()) mainVendorSystem->setVendorInventoryList(vendorInventoryList);
}

// Opening and closing

void vendorUISystem::openOrCloseVendorMenu(bool state)
{
    // Has to be set first, since resetVendorUIState reads it to choose between building the slots
    // and taking them down.
    menuOpened = state;
    stopUpdateCoroutine();

    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(menuOpened, vendorMenu ? vendorMenu->transform() : nullptr, useBlurUIPanel);
    setShown(vendorMenu, menuOpened);
    if (pauseManager) pauseManager->setIngameMenuOpenedState(std::string(menuName), menuOpened, true);

    // The list must already hold the counter's stock at this point: the last closing emptied it,
    // and opening does not fetch it again.
    resetVendorUIState();

    if (pauseManager) {
        const bool pausePlayerMovement = true, ignoreActionActiveCheck = false;
        pauseManager->enableOrDisablePlayerMenu(menuOpened, pausePlayerMovement, ignoreActionActiveCheck);
    }
    if (inventoryCamera) inventoryCamera->setEnabled(menuOpened);

    // Set on closing as well, so the next opening is already in buy mode when it reaches
    // resetVendorUIState above.
    buyingObjects = true;
    sellingObjects = false;
    eventOnSetBuyMode();

    if (!menuOpened) {
        if (playerInventoryManager) playerInventoryManager->updateAllWeaponSlotAmmo();
    } else {
        showCameraPicture(inventoryCamera, inventoryMenuRenderTexture, previewTexture);
        restart(menuCoroutine, updateMenu());
    }
}

// Works through the device system where there is one. A counter already in the device list gets a
// plain useDevice call; any other is named to useCurrentDevice and taken off the list again
// afterwards.
void vendorUISystem::openOrCloseVendorMenuByButton()
{
    bool removeDeviceAfterUse = false;
    if (usingDevicesManager) {
        if (currentInventoryBankObject && usingDevicesManager->existInDeviceList(currentInventoryBankObject)) {
            usingDevicesManager->useDevice();
        } else if (currentInventoryBankObject) {
            usingDevicesManager->useCurrentDevice(currentInventoryBankObject);
            removeDeviceAfterUse = true;
        }
    }
    if (removeDeviceAfterUse && usingDevicesManager) {
        usingDevicesManager->removeDeviceFromList(currentInventoryBankObject);
        usingDevicesManager->updateClosestDeviceList();
    }
    // Reads menuOpened after the device calls, so the counter is given the state as they left it.
    if (currentInventoryBankSystem) currentInventoryBankSystem->setUsingInventoryBankState(menuOpened);
}

void vendorUISystem::stopUpdateCoroutine()
{
    stopRoutine(menuCoroutine);
}

// Clears the selection, then builds or takes down the menu according to menuOpened. A change of
// mode ends up here too, which is why setBuyMode and setSellMode set their flags and fill the list
// before the call.
void vendorUISystem::resetVendorUIState()
{
    if (currentVendorCategorySlotPanelInfo) showPressed(currentVendorCategorySlotPanelInfo->pressedIcon, false);
    if (currentVendorObjectSlotPanelInfo) showPressed(currentVendorObjectSlotPanelInfo->pressedIcon, false);
    currentVendorCategorySlotPanelInfo = nullptr;
    currentVendorObjectSlotPanelInfo = nullptr;
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    // The chosen object is already null here, so the number falls back to 1 and the price texts
    // are left alone.
    resetNumberOfObjectsToUse();
    if (inventoryCamera) inventoryCamera->fieldOfView = originalFov;
    destroyObjectInCamera();

    if (menuOpened) {
        // In sell mode the list holds the player's objects, so sold ones wait in soldObjectList
        // until buy mode returns or the menu closes.
        if (buyingObjects) {
            if (addSoldObjectsToShop) {
                for (const Shared<inventoryInfo>& sold : soldObjectList) vendorInventoryList.add(sold);
                // Emptied once its records have moved, or the next reset would add them a second
                // time.
                soldObjectList.clear();
            }
            joinSameInventoryObjectsAmount();
            updateInventoryListOnVendorSystem();
        }
        // Slots are built when there are none, so whoever replaces the stock has to call
        // destroyAndClearAllList first; otherwise the old slots would stay beside the new records.
        if (vendorCategorySlotPanelInfoList.empty()) createCategorySlots();
        if (vendorObjectSlotPanelInfoList.empty()) createObjectSlots();
        resetScrollPositions();
        // Choosing a category also chooses an object in it, so this one call fills the whole
        // selection.
        if (!vendorCategorySlotPanelInfoList.empty())
            getCategoryPressedButton(vendorCategorySlotPanelInfoList.first()->button);
        showMoneyAmount();
        return;
    }

    if (addSoldObjectsToShop && !soldObjectList.empty() && mainVendorSystem) {
        // After selling, the menu's list holds copies of the player's objects. The shared stock is
        // fetched anew so that the sold objects join the shop's records and not those copies.
        vendorInventoryList = List<Shared<inventoryInfo>>(mainVendorSystem->getVendorInventoryList());
        for (const Shared<inventoryInfo>& sold : soldObjectList) vendorInventoryList.add(sold);
        soldObjectList.clear();
        joinSameInventoryObjectsAmount();
        mainVendorSystem->setVendorInventoryList(vendorInventoryList);
    }
    destroyAndClearAllList();
}

void vendorUISystem::joinSameInventoryObjectsAmount()
{
    bool joined = true;
    while (joined) {
        joined = false;
        for (int i = 0; i < vendorInventoryList.size() && !joined; ++i) {
            for (int j = 0; j < vendorInventoryList.size() && !joined; ++j) {
                if (i == j) continue;
                inventoryInfo& first = *vendorInventoryList[i];
                const inventoryInfo& second = *vendorInventoryList[j];
                if (first.Name != second.Name || first.amount == second.amount) continue;
                first.amount += second.amount;
                // A removal shifts the entries behind it, so both loops end here and the search
                // starts again from the first pair. The outer loop stops after a pass that joins
                // nothing.
                vendorInventoryList.removeAt(j);
                joined = true;
            }
        }
    }
}

// Stock records live on in the shop after the menu has gone, so their links to the slots are
// cleared along with the slots; a kept link would point at a destroyed button.
void vendorUISystem::destroyAndClearAllList()
{
    for (const Shared<inventoryInfo>& item : vendorInventoryList) {
        if (item->button) destroy(item->button->object());
        item->button = nullptr;
        item->currentVendorObjectSlotPanelInfo = nullptr;
    }
    for (const Shared<vendorCategorySlotPanelInfo>& category : vendorCategorySlotPanelInfoList)
        if (const auto slot = slotObjectOf(category->button)) destroy(slot);
    // Slots whose record left the list with a sale.
    for (const Shared<vendorObjectSlotPanelInfo>& slot : vendorObjectSlotPanelInfoList)
        if (const auto object = slotObjectOf(slot->button)) destroy(object);
    vendorInventoryList.clear();
    vendorObjectSlotPanelInfoList.clear();
    vendorCategorySlotPanelInfoList.clear();
}

// The slots

void vendorUISystem::createCategorySlots()
{
    getMainInventoryManager();
    if (!mainInventoryManager || !categorySlotPrefab || !categorySlotsParent) return;
    const auto& categories = mainInventoryManager->inventoryCategoryInfoList;
    for (int index = 0; index < categories.size(); ++index) {
        const inventoryCategoryInfo& category = *categories[index];
        // A category gets a slot when at least one record in the list belongs to it. The slots
        // follow the catalogue's order, not the stock's.
        if (!vendorInventoryList.any(
                [&](const Shared<inventoryInfo>& item) { return item->categoryName == category.Name; }))
            continue;
        const Ref<SceneObject> slot =
            instantiate(categorySlotPrefab, Vec3(), Quat::identity, categorySlotsParent->transform());
        // The template was hidden in onStart, so its copy has to be switched on.
        slot->setActive(true);
        slot->transform()->setLocalScale(Vec3(1, 1, 1));
        slot->transform()->setLocalPosition(Vec3());
        slot->setName(fmt::format("Vendor Category-{}", index + 1));
        const auto panel = slot->getComponent<vendorCategorySlotPanel>();
        if (!panel) continue;
        const Shared<vendorCategorySlotPanelInfo> info = panel->mainVendorCategorySlotPanelInfo;
        info->Name = category.Name;
        setText(info->categoryNameText, localized(category.Name));
        if (info->categoryIcon) info->categoryIcon->setTexture(category.cateogryTexture);
        setShown(info->pressedIcon, false);
        vendorCategorySlotPanelInfoList.add(info);
    }
}

void vendorUISystem::createObjectSlots()
{
    if (!objectSlotPrefab || !objectSlotsParent) return;
    // Slots are added in list order because a slot's index is later used to find its record. The
    // template therefore has to carry a vendorObjectSlotPanel: a slot without one adds no entry.
    for (int index = 0; index < vendorInventoryList.size(); ++index) {
        const Shared<inventoryInfo>& item = vendorInventoryList[index];
        const Ref<SceneObject> slot =
            instantiate(objectSlotPrefab, Vec3(), Quat::identity, objectSlotsParent->transform());
        slot->setActive(true);
        slot->transform()->setLocalScale(Vec3(1, 1, 1));
        slot->transform()->setLocalPosition(Vec3());
        slot->setName(fmt::format("Vendor Object-{}", index + 1));
        const auto panel = slot->getComponent<vendorObjectSlotPanel>();
        if (!panel) continue;
        const Shared<vendorObjectSlotPanelInfo> info = panel->mainVendorObjectSlotPanelInfo;
        info->Name = item->Name;
        info->categoryName = item->categoryName;
        setText(info->objectNameText, localized(item->Name));
        if (item->useMinLevelToBuy && info->objectLevelText) {
            info->objectLevelText->object()->setActive(true);
            info->objectLevelText->setText("Level: " + number(item->minLevelToBuy));
        }
        showStockText(*item, *info);
        setText(info->objectPriceText, number(getUnitPrice(*item)) + currentObjectSelectedPriceExtraText);
        setShown(info->pressedIcon, false);
        // These links let destroyAndClearAllList get from a record to its slot.
        item->button = info->button;
        item->currentVendorObjectSlotPanelInfo = info;
        vendorObjectSlotPanelInfoList.add(info);
    }
}

// Unlimited stock is tested first because its amount is no real count: a purchase rewrites it.
// Otherwise an amount of 0 shows outOfStockText, and 4 shows the prefix followed by 4.
void vendorUISystem::showStockText(const inventoryInfo& item, const vendorObjectSlotPanelInfo& slot) const
{
    if (item.infiniteVendorAmountAvailable)
        setText(slot.objectAmountAvailableText, priceExtraText + "Inf");
    else if (item.amount < 1)
        setText(slot.objectAmountAvailableText, outOfStockText);
    else
        setText(slot.objectAmountAvailableText, priceExtraText + std::to_string(item.amount));
}

// The mode picks the buy or the sell price. A broken object's price is scaled in both modes, 80 at
// a multiplier of 0.25 giving 20, while a multiplier of 0 or less is ignored.
float vendorUISystem::getUnitPrice(const inventoryInfo& item) const
{
    const float price = buyingObjects ? item.vendorPrice : item.sellPrice;
    return item.objectIsBroken && item.sellMultiplierIfObjectIsBroken > 0 ? price * item.sellMultiplierIfObjectIsBroken
                                                                          : price;
}

// Follows the same rules as getUnitPrice for a whole amount: 3 broken objects at 80 with a
// multiplier of 0.25 come to 60. The trades charge and pay by this figure.
float vendorUISystem::getTotalPrice(const inventoryInfo& item, int amount) const
{
    const float total = (buyingObjects ? item.vendorPrice : item.sellPrice) * static_cast<float>(amount);
    return item.objectIsBroken && item.sellMultiplierIfObjectIsBroken > 0 ? total * item.sellMultiplierIfObjectIsBroken
                                                                          : total;
}

// Without an experience system the level counts as 0, so a gate above 0 stays shut.
int vendorUISystem::getPlayerLevel() const
{
    return mainPlayerExperienceSystem ? mainPlayerExperienceSystem->getCurrentLevel() : 0;
}

// A level equal to the gate is enough: with a gate of 5, level 4 hides the object and level 5
// shows it. When higher objects are allowed on show, confirmBuyObject still refuses them.
bool vendorUISystem::isHiddenByLevel(const inventoryInfo& item) const
{
    return item.useMinLevelToBuy && !showObjectsWithHigherLevelThanPlayer &&
           static_cast<float>(getPlayerLevel()) < item.minLevelToBuy;
}

// Selecting

void vendorUISystem::getCategoryPressedButton(Ref<Button> buttonToCheck)
{
    if (currentVendorCategorySlotPanelInfo) showPressed(currentVendorCategorySlotPanelInfo->pressedIcon, false);
    currentVendorCategorySlotPanelInfo =
        vendorCategorySlotPanelInfoList.find([&](const Shared<vendorCategorySlotPanelInfo>& category) {
            return buttonToCheck && category->button == buttonToCheck;
        });
    const std::string categoryName = currentVendorCategorySlotPanelInfo ? currentVendorCategorySlotPanelInfo->Name : "";

    int firstShown = -1;
    for (int index = 0; index < vendorObjectSlotPanelInfoList.size(); ++index) {
        const vendorObjectSlotPanelInfo& slot = *vendorObjectSlotPanelInfoList[index];
        const Ref<SceneObject> slotObject = slotObjectOf(slot.button);
        if (!slotObject) continue;
        // The index check guards the read of the record below, which relies on slots and records
        // sharing their order.
        if (slot.categoryName != categoryName || !vendorInventoryList.hasIndex(index)) {
            slotObject->setActive(false);
            continue;
        }
        const inventoryInfo& item = *vendorInventoryList[index];
        if (isHiddenByLevel(item)) {
            slotObject->setActive(false);
            continue;
        }
        slotObject->setActive(true);
        if (firstShown < 0) firstShown = index;
        if (sellingObjects && item.amount == 0) slotObject->setActive(false);
    }

    // With no slot to show, the null button makes selectObject clear the details of the last
    // object.
    getObjectPressedButton(firstShown >= 0 ? vendorObjectSlotPanelInfoList[firstShown]->button : nullptr);
    if (currentVendorCategorySlotPanelInfo) showPressed(currentVendorCategorySlotPanelInfo->pressedIcon, true);
    setText(currentCategoryNameText, localized(categoryName));
    resetObjectScrollRectAndScrollBarPositions();
}

// Turns a button into a slot index. A null or unknown button gives -1, which selectObject treats
// as choosing nothing.
void vendorUISystem::getObjectPressedButton(Ref<Button> buttonToCheck)
{
    const int index = buttonToCheck
                          ? vendorObjectSlotPanelInfoList.findIndex([&](const Shared<vendorObjectSlotPanelInfo>& slot) {
                                return slot->button == buttonToCheck;
                            })
                          : -1;
    selectObject(index);
}

void vendorUISystem::selectObject(int index)
{
    if (currentVendorObjectSlotPanelInfo) showPressed(currentVendorObjectSlotPanelInfo->pressedIcon, false);

    // Clears object, slot and model together, so that the trade methods, which test
    // currentInventoryObject, do nothing while no object is chosen.
    if (index < 0 || !vendorInventoryList.hasIndex(index)) {
        currentInventoryObject = nullptr;
        currentVendorObjectSlotPanelInfo = nullptr;
        currentInventoryObjectManager = nullptr;
        if (inventoryMenuRenderTexture) inventoryMenuRenderTexture->setEnabled(false);
        destroyObjectInCamera();
        setText(currentObjectNameText, "");
        setText(currentObjectInformationText, "");
        setText(currentObjectSelectedPriceText, "0");
        setText(totalPriceText, "0");
        setText(numberOfObjectsToUseText, "0");
        resetNumberOfObjectsToUse();
        return;
    }

    // Record and slot are taken by the same index, which is why the two lists have to be changed
    // together.
    currentInventoryObject = vendorInventoryList[index];
    currentVendorObjectSlotPanelInfo = vendorObjectSlotPanelInfoList[index];
    showPressed(currentVendorObjectSlotPanelInfo->pressedIcon, true);

    getMainInventoryManager();
    currentInventoryObjectManager =
        modelComponent(mainInventoryManager ? &*mainInventoryManager : nullptr, *currentInventoryObject);
    if (inventoryMenuRenderTexture) inventoryMenuRenderTexture->setEnabled(true);
    // The old model has to go before the next line overwrites objectInCamera, the menu's one
    // handle to it.
    destroyObjectInCamera();
    objectInCamera = placeModel(*currentInventoryObject, currentInventoryObjectManager, lookObjectsPosition);
    if (objectInCamera && inventoryCamera)
        inventoryCamera->fieldOfView = initialFieldOfView(currentInventoryObjectManager, originalFov);

    setText(currentObjectNameText, localized(currentInventoryObject->Name));
    setText(currentObjectInformationText, localized(currentInventoryObject->objectInfo));
    // Comes last because the number and the prices are worked out from the object just chosen.
    resetNumberOfObjectsToUse();
}

void vendorUISystem::destroyObjectInCamera()
{
    removeModel(objectInCamera);
}

void vendorUISystem::checkResetCameraFov(float targetValue)
{
    if (inventoryCamera) inventoryCamera->fieldOfView = targetValue;
}

// The number

void vendorUISystem::resetNumberOfObjectsToUse()
{
    // With no object chosen the number is 1; a limited object with no stock gets 0, so nothing can
    // be counted up from it.
    const bool hasUnits = !currentInventoryObject || currentInventoryObject->infiniteVendorAmountAvailable ||
                          currentInventoryObject->amount > 0;
    numberOfObjectsToUse = hasUnits ? 1 : 0;
    showNumberOfObjectsToUse();
}

// Counts up to a limit: maxUnlimitedPurchase for unlimited stock, otherwise the amount in stock.
// With 3 in stock, a number of 3 stays 3.
void vendorUISystem::addObjectToUse()
{
    if (!currentInventoryObject) return;
    const inventoryInfo& item = *currentInventoryObject;
    if (item.infiniteVendorAmountAvailable)
        numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, maxUnlimitedPurchase);
    else
        numberOfObjectsToUse = item.amount > 0 ? std::min(numberOfObjectsToUse + 1, item.amount) : 0;
    showNumberOfObjectsToUse();
}

// Stops at 1 while there are units to trade, and falls to 0 when there are none.
void vendorUISystem::removeObjectToUse()
{
    if (!currentInventoryObject) return;
    const inventoryInfo& item = *currentInventoryObject;
    numberOfObjectsToUse =
        item.infiniteVendorAmountAvailable || item.amount > 0 ? std::max(numberOfObjectsToUse - 1, 1) : 0;
    showNumberOfObjectsToUse();
}

void vendorUISystem::showNumberOfObjectsToUse()
{
    setText(numberOfObjectsToUseText, std::to_string(numberOfObjectsToUse));
    // Without an object there is no price to work out, so the number is the one text updated.
    if (!currentInventoryObject) return;
    const float unitPrice = getUnitPrice(*currentInventoryObject);
    setText(currentObjectSelectedPriceText, number(unitPrice) + currentObjectSelectedPriceExtraText);
    std::string sign;
    // The mode setters keep the two flags opposite, so at most one sign is set. Selling 3 at 20
    // with the sign on shows + before 60.
    if (buyingObjects && showBuyObjectAmountSign) sign = "-";
    if (sellingObjects && showSellObjectAmountSign) sign = "+";
    setText(totalPriceText,
            sign + number(unitPrice * static_cast<float>(numberOfObjectsToUse)) + currentObjectSelectedPriceExtraText);
}

// The flag tells the two hold buttons apart, true for adding and false for removing; the matching
// stop method passes the same value.
void vendorUISystem::startToAddObjectToUse()
{
    startHold(*this, true);
}

void vendorUISystem::stopToAddObjectToUse()
{
    stopHold(*this, true);
}

void vendorUISystem::startToRemoveObjectToUse()
{
    startHold(*this, false);
}

void vendorUISystem::stopToRemoveObjectToUse()
{
    stopHold(*this, false);
}

void vendorUISystem::showMoneyAmount()
{
    if (mainCurrencySystem)
        setText(totalMoneyAmountAvailable,
                number(mainCurrencySystem->getCurrentMoneyAmount()) + currentObjectSelectedPriceExtraText);
}

// The frame

Routine vendorUISystem::updateMenu()
{
    // The loop has no end of its own: stopUpdateCoroutine ends it, and openOrCloseVendorMenu calls
    // that on opening and on closing. The wait counts real time instead of game time.
    while (true) {
        updatePreviewAndHolds(*this);
        co_await Wait::realSeconds(frameWait);
    }
}

// Modes

void vendorUISystem::setBuyMode()
{
    buyingObjects = true;
    sellingObjects = false;
    // The order matters from here: the sell list and its slots are cleared, the counter refills
    // the list, and the reset builds slots from it. Clearing after the refill would leave the shop
    // empty.
    destroyAndClearAllList();
    setCurrentInventoryBankSystem(currentInventoryBankGameObject);
    resetVendorUIState();
    eventOnSetBuyMode();
    resetScrollPositions();
}

void vendorUISystem::setSellMode()
{
    // With nothing to sell the menu stays in the mode it was in, its slots untouched.
    if (!playerInventoryManager || playerInventoryManager->isInventoryEmpty()) return;
    buyingObjects = false;
    sellingObjects = true;
    destroyAndClearAllList();

    // Copies, so that joining and converting amounts below cannot alter the player's slots; the
    // inventory itself changes when confirmSellObject asks it to.
    for (const Shared<inventoryInfo>& slot : playerInventoryManager->inventoryList)
        vendorInventoryList.add(inventoryInfo::copyOf(*slot));
    vendorInventoryList.removeIf(
        [](const Shared<inventoryInfo>& item) { return item->amount == 0 || !item->canBeSold; });
    // Joined before the units are converted, so that slots add up first: 5 and 7 units at 4 per
    // object make 12 / 4 = 3 objects, where each slot alone would give 1.
    joinSameInventoryObjectsAmount();

    getMainInventoryManager();
    for (const Shared<inventoryInfo>& item : vendorInventoryList) {
        if (!item->storeTotalAmountPerUnit) continue;
        const int perUnit =
            mainInventoryManager
                ? mainInventoryManager->getInventoryAmountPerUnitFromInventoryGameObject(item->inventoryGameObject)
                : 0;
        // Units become shop objects: 10 units at 4 per object are offered as 2, and the 2 left
        // over are not offered. An unknown size gives 0, and getCategoryPressedButton hides such a
        // slot in sell mode.
        item->amount = perUnit > 0 ? item->amount / perUnit : 0;
        item->amountPerUnit = perUnit;
    }

    resetVendorUIState();
    eventOnSetSellMode();
    resetScrollPositions();
}

void vendorUISystem::resetScrollPositions()
{
    if (categoryScrollRect) categoryScrollRect->setNormalizedPosition({0, 1});
    if (categorySlotsParent) Layout::rebuildNow(categorySlotsParent->transform());
    resetObjectScrollRectAndScrollBarPositions();
}

void vendorUISystem::resetObjectScrollRectAndScrollBarPositions()
{
    // Started through the stored handle, so that choosing categories quickly does not leave
    // several of these routines moving the scrollbar.
    restart(scrollCoroutine, resetObjectScrollRoutine());
}

Routine vendorUISystem::resetObjectScrollRoutine()
{
    // Going to 0 and, one wait later, to 1 makes the second step a real change even when the bar
    // already stood at 1.
    if (vendorObjectListScrollbar) vendorObjectListScrollbar->setValue(0);
    co_await Wait::realSeconds(frameWait);
    if (vendorObjectListScrollbar) vendorObjectListScrollbar->setValue(1);
}

// Language

void vendorUISystem::updateAllInventoryVendorUI()
{
    // The slots keep the untranslated names, so the texts can be translated again without
    // rebuilding the menu. Prices, amounts and the selection stay as they are.
    for (const Shared<vendorCategorySlotPanelInfo>& category : vendorCategorySlotPanelInfoList)
        setText(category->categoryNameText, localized(category->Name));
    for (const Shared<vendorObjectSlotPanelInfo>& slot : vendorObjectSlotPanelInfoList)
        setText(slot->objectNameText, localized(slot->Name));
    if (currentInventoryObject) {
        setText(currentObjectNameText, localized(currentInventoryObject->Name));
        setText(currentObjectInformationText, localized(currentInventoryObject->objectInfo));
    }
}

}
