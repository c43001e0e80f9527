#include "inventory/crafting/craftingSystem.h"

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/crafting/placement/craftingPlacementSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "save/stats/objectsStatsSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// How crafted objects that are given to the character travel when they do not fit.
constexpr float spawnRadius = 2;

}

void craftingSystem::onStart()
{
    if (!craftingSystemEnabled) {
        if (pauseManager) pauseManager->setDisabledMenuCanBeUsedState(craftingSystemMenuName);
        return;
    }
    if (!mainCraftingUISystemAssigned) checkAssignCraftingUISystem();
}

void craftingSystem::checkAssignCraftingUISystem()
{
    if (mainCraftingUISystemAssigned || !pauseManager) return;

    Ref<ingameMenuPanel> panel = pauseManager->getIngameMenuPanelByName(craftingSystemMenuName);
    if (!panel) {
        pauseManager->checkcreateIngameMenuPanel(craftingSystemMenuName);
        panel = pauseManager->getIngameMenuPanelByName(craftingSystemMenuName);
    }
    if (!panel) return;
    mainCraftingUISystem = panel.as<craftingUISystem>();
    if (!mainCraftingUISystem) return;
    mainCraftingUISystemAssigned = true;

    mainCraftingUISystem->setUseOnlyBlueprintsUnlockedState(useOnlyBlueprintsUnlocked);
    if (useOnlyBlueprintsUnlocked) mainCraftingUISystem->setBlueprintsUnlockedListValue(blueprintsUnlockedList);

    TVN_Utils::updateCanvasValuesByPlayer(nullptr, pauseManager->object(), mainCraftingUISystem->object());
}

// Blueprint queries

Ref<SceneObject> craftingSystem::getCurrentObjectToPlace() const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCurrentObjectToPlace() : nullptr;
}

Ref<SceneObject> craftingSystem::getCurrentObjectToPlaceByName(std::string_view objectName) const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCurrentObjectToPlaceByName(objectName) : nullptr;
}

LayerMask craftingSystem::getCurrentObjectLayerMaskToAttachObjectByName(std::string_view objectName) const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCurrentObjectLayerMaskToAttachObjectByName(objectName)
                                : LayerMask{};
}

Vec3 craftingSystem::getCurrentObjectToPlacePositionOffsetByName(std::string_view objectName) const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCurrentObjectToPlacePositionOffsetByName(objectName)
                                : Vec3::zero;
}

bool craftingSystem::checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(std::string_view objectName) const
{
    return mainCraftingUISystem &&
           mainCraftingUISystem->checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(objectName);
}

LayerMask craftingSystem::getCurrentObjectCustomLayerMaskToPlaceObjectByName(std::string_view objectName) const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCurrentObjectCustomLayerMaskToPlaceObjectByName(objectName)
                                : LayerMask{};
}

void craftingSystem::getCurrentObjectCanBeRotatedValuesByName(std::string_view objectName,
                                                              bool& objectCanBeRotatedOnYAxis,
                                                              bool& objectCanBeRotatedOnXAxis) const
{
    objectCanBeRotatedOnYAxis = false;
    objectCanBeRotatedOnXAxis = false;
    if (mainCraftingUISystem)
        mainCraftingUISystem->getCurrentObjectCanBeRotatedValuesByName(objectName, objectCanBeRotatedOnYAxis,
                                                                       objectCanBeRotatedOnXAxis);
}

// The selection

std::string craftingSystem::getCurrentObjectSelectedName() const
{
    return mainCraftingUISystem ? mainCraftingUISystem->currentObjectSelectedName : std::string();
}

void craftingSystem::updateObjectSelectedName(std::string newCurrentObjectCategorySelectedName,
                                              std::string newCurrentObjectSelectedName)
{
    if (mainCraftingUISystem)
        mainCraftingUISystem->updateObjectSelectedName(std::move(newCurrentObjectCategorySelectedName),
                                                       std::move(newCurrentObjectSelectedName));
}

void craftingSystem::setCurrentInventoryObjectSelectedIndex(int newValue)
{
    currentInventoryObjectSelectedIndex = newValue;
    if (showDebugPrint) Log::info("Inventory object selected for placement {}", newValue);
}

// The menu and workbenches

void craftingSystem::openOrCloseCraftingMenu(bool state)
{
    if (state == menuOpened) return;
    menuOpened = state;
    if (menuOpened && !mainCraftingUISystemAssigned) checkAssignCraftingUISystem();
    checkEventOnStateChange(state);
}

void craftingSystem::checkEventOnStateChange(bool state)
{
    if (state)
        eventOnOpenMenu();
    else
        eventOnCloseMenu();
    if (!menuOpenedFromWorkbench) return;
    if (state)
        eventOnOpenWorkbench();
    else
        eventOnCloseWorkbench();
}

void craftingSystem::checkStateOnCraftObject()
{
    if (!mainPlayerController) return;
    if (menuOpenedFromWorkbench) {
        if (useAnimationOnCraftObjectOnWorkbench)
            mainPlayerController->playerCrossFadeInFixedTime(animationNameOnCraftOnWorkbench);
    } else if (useAnimationOnCraftObjectAnywhere) {
        mainPlayerController->playerCrossFadeInFixedTime(animationNameOnCraftAnywhere);
    }
}

void craftingSystem::setOpenFromWorkbenchState(
    bool state, const List<std::string>& newObjectCategoriesToCraftAvailableOnCurrentBench)
{
    if (!mainCraftingUISystem) return;
    mainCraftingUISystem->setOpenFromWorkbenchState(state, newObjectCategoriesToCraftAvailableOnCurrentBench);
    menuOpenedFromWorkbench = state;
}

void craftingSystem::setCurrentcurrentCraftingWorkbenchSystem(Ref<craftingWorkbenchSystem> newCraftingWorkbenchSystem)
{
    if (mainCraftingUISystem)
        mainCraftingUISystem->setCurrentcurrentCraftingWorkbenchSystem(newCraftingWorkbenchSystem);
}

void craftingSystem::stopUsingWorkbenchOnDamageReceived()
{
    if (!menuOpened || !menuOpenedFromWorkbench) return;
    eventToStopUsingWorkbenchOnDamageReceived();
    if (mainCraftingUISystem) mainCraftingUISystem->checkEventToStopUsingWorkbenchOnDamageReceived();
}

// Blueprints unlocked

void craftingSystem::setUseOnlyBlueprintsUnlockedState(bool state)
{
    useOnlyBlueprintsUnlocked = state;
    if (mainCraftingUISystem) mainCraftingUISystem->setUseOnlyBlueprintsUnlockedState(state);
}

void craftingSystem::setBlueprintsUnlockedListValue(const List<std::string>& newBlueprintsUnlockedList)
{
    blueprintsUnlockedList = newBlueprintsUnlockedList;
    if (mainCraftingUISystem) mainCraftingUISystem->setBlueprintsUnlockedListValue(newBlueprintsUnlockedList);
}

void craftingSystem::addNewBlueprintsUnlockedElement(std::string newBlueprintsUnlockedElement)
{
    if (!blueprintsUnlockedList.contains(newBlueprintsUnlockedElement)) {
        blueprintsUnlockedList.add(newBlueprintsUnlockedElement);
        if (useEventOnUnlockBlueprint)
            eventOnUnlockBlueprint(newBlueprintsUnlockedElement + " " + extraMessageOnUnlockBlueprint);
    }
    if (mainCraftingUISystem) mainCraftingUISystem->addNewBlueprintsUnlockedElement(newBlueprintsUnlockedElement);
}

void craftingSystem::addObjectCategoriesToCraftAvailableAtAnyMomentElement(std::string newElement)
{
    if (!objectCategoriesToCraftAvailableAtAnyMoment.contains(newElement))
        objectCategoriesToCraftAvailableAtAnyMoment.add(std::move(newElement));
}

// Timed crafts

List<Shared<craftObjectInTimeSimpleInfo>> craftingSystem::getCraftObjectInTimeInfoList() const
{
    return mainCraftingUISystem ? mainCraftingUISystem->getCraftObjectInTimeInfoList()
                                : List<Shared<craftObjectInTimeSimpleInfo>>{};
}

bool craftingSystem::anyObjectToCraftInTimeActive() const
{
    return mainCraftingUISystemAssigned && mainCraftingUISystem && mainCraftingUISystem->anyObjectToCraftInTimeActive();
}

void craftingSystem::setCraftObjectInTimeInfoList(
    const List<Shared<craftObjectInTimeSimpleInfo>>& newCraftObjectInTimeSimpleInfoList)
{
    // Crafts handed over by the save side before the menu was found would be lost: find it now.
    if (!mainCraftingUISystemAssigned) checkAssignCraftingUISystem();
    if (!mainCraftingUISystem) {
        Log::warning("WARNING: No crafting menu found, so the crafts in progress cannot go on");
        return;
    }
    mainCraftingUISystem->setCraftObjectInTimeInfoList(newCraftObjectInTimeSimpleInfoList);
}

// Placement

void craftingSystem::setPlacementActiveState(bool state)
{
    if (!mainCraftingPlacementSystem || mainCraftingPlacementSystem->placementActivePaused) return;

    if (state && mainCraftingUISystem && mainCraftingUISystem->currentObjectCanBePlaced) {
        const Ref<SceneObject> mesh = getInventoryMeshByName(mainCraftingUISystem->currentObjectSelectedName);
        if (showDebugPrint)
            Log::info("Mesh for placement of {} found: {}", mainCraftingUISystem->currentObjectSelectedName,
                      mesh != nullptr);
        if (!mesh) return;
        mainCraftingPlacementSystem->setCurrentObjectToPlaceMesh(mesh);
    }
    if (state && menuOpened && mainCraftingUISystem) mainCraftingUISystem->openOrCloseMenuFromTouch();
    mainCraftingPlacementSystem->setPlacementActiveState(state);
}

void craftingSystem::setPlacementActiveStateExternally(bool state)
{
    if (!mainCraftingPlacementSystem || mainCraftingPlacementSystem->placementActivePaused) return;
    if (!setPlacementActiveStateExternallyEnabled) {
        eventOnSetPlacementActiveStateExternallyNotEnabled();
        if (showDebugPrint) Log::info("Placement cannot be switched from outside the menu");
        return;
    }

    placementActiveStatExternallyActive = state;
    if (!state) {
        setPlacementActiveState(false);
        return;
    }

    currentInventoryObjectSelectedIndex = -1;
    if (selectNextOrPreviousObjectForPlacement(true)) {
        if (mainCraftingUISystem) mainCraftingUISystem->currentObjectCanBePlaced = true;
        setPlacementActiveState(true);
        return;
    }
    eventOnNoObjectFoundToUsePlacementExternally();
    if (mainCraftingPlacementSystem->placementActive) setPlacementActiveState(false);
    if (showDebugPrint) Log::info("No object to place in the inventory");
}

bool craftingSystem::selectNextOrPreviousObjectForPlacement(bool state)
{
    if (!mainCraftingUISystem) return false;
    const List<Shared<inventoryInfo>> slots = getInventoryList();
    const int count = slots.size();
    if (count == 0) return false;

    const auto placeable = [&](int index) {
        return mainCraftingUISystem->canObjectBePlaced(slots[index]->categoryName, slots[index]->Name);
    };

    int index = currentInventoryObjectSelectedIndex;
    if (index == -1) {
        index = 0;
    } else if (state) {
        index = index + 1 > count - 1 ? 0 : index + 1;
    } else {
        index = index - 1 < 0 ? count - 1 : index - 1;
    }
    index = std::clamp(index, 0, count - 1);

    int chosen = -1;
    if (state) {
        for (int i = index; i < count && chosen < 0; i++)
            if (placeable(i)) chosen = i;
        for (int i = 0; i < count && chosen < 0; i++)
            if (placeable(i)) chosen = i;
    } else {
        for (int i = index; i >= 0 && chosen < 0; i--)
            if (placeable(i)) chosen = i;
        for (int i = count - 1; i >= 0 && chosen < 0; i--)
            if (placeable(i)) chosen = i;
    }
    if (chosen < 0) return false;

    currentInventoryObjectSelectedIndex = chosen;
    if (showDebugPrint) Log::info("Object selected for placement {}", slots[chosen]->Name);
    mainCraftingUISystem->currentObjectSelectedName = slots[chosen]->Name;
    mainCraftingUISystem->currentObjectCategorySelectedName = slots[chosen]->categoryName;
    return true;
}

void craftingSystem::setPlacementActivePausedState(bool state)
{
    if (mainCraftingPlacementSystem) mainCraftingPlacementSystem->setPlacementActivePausedState(state);
}

void craftingSystem::setOriginalPlacementActivePausedState()
{
    if (mainCraftingPlacementSystem)
        mainCraftingPlacementSystem->setPlacementActivePausedState(
            mainCraftingPlacementSystem->originalPlacementActivePausedState);
}

// Repair from the inventory menu

void craftingSystem::repairCurrentObjectSelectedOnInventoryMenu()
{
    if (!mainInventorymanager || !mainInventorymanager->checkDurabilityOnObjectEnabled || !mainCraftingUISystem) return;
    mainCraftingUISystem->repairCurrentObjectSelectedOnInventoryMenu();
}

void craftingSystem::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state)
{
    if (mainInventorymanager) mainInventorymanager->updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(state);
}

// The character's inventory and stats

int craftingSystem::getCurrentInventoryObjectIndex() const
{
    return mainInventorymanager ? mainInventorymanager->getCurrentInventoryObjectIndex() : -1;
}

int craftingSystem::getInventoryObjectAmountByName(std::string_view inventoryObjectName) const
{
    return mainInventorymanager ? mainInventorymanager->getInventoryObjectAmountByName(inventoryObjectName) : -1;
}

Ref<Texture> craftingSystem::getInventoryObjectIconByName(std::string_view inventoryObjectName) const
{
    return mainInventorymanager ? mainInventorymanager->getInventoryObjectIconByName(inventoryObjectName) : nullptr;
}

Ref<SceneObject> craftingSystem::getInventoryMeshByName(std::string_view objectName) const
{
    return mainInventorymanager ? mainInventorymanager->getInventoryMeshByName(objectName) : nullptr;
}

List<Shared<inventoryInfo>> craftingSystem::getInventoryList() const
{
    return mainInventorymanager ? mainInventorymanager->inventoryList : List<Shared<inventoryInfo>>{};
}

Shared<inventoryInfo> craftingSystem::getInventoryInfoByName(std::string_view objectName) const
{
    if (!mainInventorymanager || !mainInventorymanager->existInventoryInfoFromName(objectName)) return nullptr;
    return mainInventorymanager->getInventoryInfoByName(objectName);
}

Shared<inventoryInfo> craftingSystem::getInventoryInfoByIndex(int objectIndex) const
{
    return mainInventorymanager ? mainInventorymanager->getInventoryInfoByIndex(objectIndex) : nullptr;
}

bool craftingSystem::removeObjectAmountFromInventoryByName(std::string_view objectName, int amountToMove)
{
    return mainInventorymanager &&
           mainInventorymanager->removeObjectAmountFromInventoryByName(objectName, amountToMove);
}

void craftingSystem::removeObjectAmountFromInventoryByIndex(int objectIndex, int amountToMove)
{
    if (mainInventorymanager) mainInventorymanager->removeObjectAmountFromInventory(objectIndex, amountToMove);
}

bool craftingSystem::repairDurabilityObjectByIndex(int objectIndex)
{
    if (!mainInventorymanager || !mainInventorymanager->repairDurabilityObjectByIndex(objectIndex)) return false;
    // Only a held object's holder reports its durability back; an object that nothing holds, such as a lantern, is
    // mended in its slot.
    const Shared<inventoryInfo> slot = mainInventorymanager->getInventoryInfoByIndex(objectIndex);
    if (slot && slot->durabilityAmount < slot->maxDurabilityAmount)
        mainInventorymanager->addOrRemoveDurabilityAmountToObjectByName(slot->Name, objectIndex,
                                                                        slot->maxDurabilityAmount, true);
    return true;
}

bool craftingSystem::isObjectBroken(int objectIndex) const
{
    return mainInventorymanager && mainInventorymanager->isObjectBroken(objectIndex);
}

bool craftingSystem::isObjectDurabilityComplete(int objectIndex) const
{
    return mainInventorymanager && mainInventorymanager->isObjectDurabilityComplete(objectIndex);
}

List<Shared<objectStatInfo>> craftingSystem::getStatsFromObjectByName(std::string_view objectName) const
{
    return mainObjectsStatsSystem ? mainObjectsStatsSystem->getStatsFromObjectByName(objectName)
                                  : List<Shared<objectStatInfo>>{};
}

bool craftingSystem::objectCanBeUpgraded(std::string_view objectName) const
{
    return mainObjectsStatsSystem && mainObjectsStatsSystem->objectCanBeUpgraded(objectName);
}

bool craftingSystem::checkIfStatValueAvailable(std::string_view statName, int statAmount) const
{
    return mainPlayerStatsSystem && mainPlayerStatsSystem->checkIfStatValueAvailable(statName, statAmount);
}

void craftingSystem::addOrRemovePlayerStatAmount(std::string_view statName, int statAmount)
{
    if (mainPlayerStatsSystem)
        mainPlayerStatsSystem->addOrRemovePlayerStatAmount(statName, static_cast<float>(statAmount));
}

void craftingSystem::giveInventoryObjectToCharacter(std::string objectName, int objectAmount)
{
    if (objectAmount <= 0) return;
    inventoryGift gift;
    gift.inventoryObjectName = objectName;
    gift.inventoryObjectAmount = objectAmount;
    gift.positionToInstantiateInventoryObjectPickup = positionToSpawnObjectsIfNotSpaceOnInventory;
    gift.maxRadiusToInstantiate = spawnRadius;
    gift.inventoryObjectForceMode = ForceMode::force;
    const bool full = mainInventorymanager && mainInventorymanager->isInventoryFull();
    if (applyDamage::giveInventoryObjectToCharacter(playerGameObject, gift) || !full) return;

    // A full inventory makes the hub give nothing at all; what was crafted, taken apart or taken back must not be
    // lost, so it is put down beside the character.
    const Ref<inventoryListManager> catalogue =
        mainInventorymanager ? mainInventorymanager->mainInventoryListManager : nullptr;
    const Ref<Transform> place = positionToSpawnObjectsIfNotSpaceOnInventory
                                     ? positionToSpawnObjectsIfNotSpaceOnInventory
                                     : (playerGameObject ? playerGameObject->transform() : transform());
    if (!catalogue ||
        !catalogue->spawnInventoryObjectByName(
            objectName, objectAmount, place->position() + Random::insideUnitSphere() * spawnRadius, place->rotation()))
        Log::warning("WARNING: {} x {} could not be stored nor put down", objectName, objectAmount);
}

}
