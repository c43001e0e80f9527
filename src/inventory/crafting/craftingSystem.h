#pragma once
#include "inventory/items/inventoryInfo.h"
#include "save/records/craftObjectInTimeSimpleInfo.h"
#include "save/stats/objectStatsInfo.h"

namespace Torvane {

class craftingPlacementSystem;
class craftingUISystem;
class craftingWorkbenchSystem;
class inventoryManager;
class menuPause;
class objectsStatsSystem;
class playerController;
class playerStatsSystem;

/// A character's crafting: the blueprints it knows, the categories it may craft anywhere, whether its crafting menu
/// is open and whether at a workbench. Workbenches, zones, placement, the save side and the framework's helpers reach
/// crafting only through it; it finds the crafting menu in the pause menu and hands the menu's questions on to the
/// character's inventory and stats.
class craftingSystem : public Component {
public:
    // Settings
    bool craftingSystemEnabled = false;  ///< Off: the crafting menu cannot be opened.
    bool mainCraftingUISystemAssigned = false;
    std::string craftingSystemMenuName = "Crafting System Menu";
    bool useOnlyBlueprintsUnlocked = false;
    List<std::string> blueprintsUnlockedList;
    bool useEventOnUnlockBlueprint = false;
    std::string extraMessageOnUnlockBlueprint;
    Event<std::string> eventOnUnlockBlueprint;
    bool allowAllObjectCategoriesToCraftAtAnyMomentEnabled = true;
    List<std::string> objectCategoriesToCraftAvailableAtAnyMoment;
    bool useAnimationOnCraftObjectAnywhere = false;
    std::string animationNameOnCraftAnywhere = "Craft Simple Object";
    bool useAnimationOnCraftObjectOnWorkbench = false;
    std::string animationNameOnCraftOnWorkbench = "Craft On Workbench";
    bool setPlacementActiveStateExternallyEnabled = true;
    Event<> eventOnSetPlacementActiveStateExternallyNotEnabled;
    Event<> eventOnNoObjectFoundToUsePlacementExternally;
    bool showDebugPrint = false;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;
    Event<> eventOnOpenWorkbench;
    Event<> eventOnCloseWorkbench;
    Event<> eventToStopUsingWorkbenchOnDamageReceived;

    // The character's parts
    Ref<craftingUISystem> mainCraftingUISystem;
    Ref<inventoryManager> mainInventorymanager;
    Ref<menuPause> pauseManager;
    Ref<SceneObject> playerGameObject;
    Ref<Transform> positionToSpawnObjectsIfNotSpaceOnInventory;
    Ref<playerController> mainPlayerController;
    Ref<craftingPlacementSystem> mainCraftingPlacementSystem;
    Ref<objectsStatsSystem> mainObjectsStatsSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;

    // State
    bool menuOpened = false;
    bool menuOpenedFromWorkbench = false;
    int currentInventoryObjectSelectedIndex = -1;  ///< The slot chosen for placement.
    bool placementActiveStatExternallyActive = false;

    // Blueprint queries, answered by the menu
    Ref<SceneObject> getCurrentObjectToPlace() const;
    Ref<SceneObject> getCurrentObjectToPlaceByName(std::string_view objectName) const;
    LayerMask getCurrentObjectLayerMaskToAttachObjectByName(std::string_view objectName) const;
    Vec3 getCurrentObjectToPlacePositionOffsetByName(std::string_view objectName) const;
    bool checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(std::string_view objectName) const;
    LayerMask getCurrentObjectCustomLayerMaskToPlaceObjectByName(std::string_view objectName) const;
    void getCurrentObjectCanBeRotatedValuesByName(std::string_view objectName, bool& objectCanBeRotatedOnYAxis,
                                                  bool& objectCanBeRotatedOnXAxis) const;

    // The selection shared with the menu
    std::string getCurrentObjectSelectedName() const;
    void updateObjectSelectedName(std::string newCurrentObjectCategorySelectedName,
                                  std::string newCurrentObjectSelectedName);
    void setCurrentInventoryObjectSelectedIndex(int newValue);

    // The menu and workbenches
    void openOrCloseCraftingMenu(bool state);
    void checkEventOnStateChange(bool state);
    void checkStateOnCraftObject();
    void setOpenFromWorkbenchState(bool state,
                                   const List<std::string>& newObjectCategoriesToCraftAvailableOnCurrentBench);
    void setCurrentcurrentCraftingWorkbenchSystem(Ref<craftingWorkbenchSystem> newCraftingWorkbenchSystem);
    void stopUsingWorkbenchOnDamageReceived();
    void checkAssignCraftingUISystem();

    // Blueprints unlocked
    void setUseOnlyBlueprintsUnlockedState(bool state);
    bool isUseOnlyBlueprintsUnlockedActive() const { return useOnlyBlueprintsUnlocked; }
    void setBlueprintsUnlockedListValue(const List<std::string>& newBlueprintsUnlockedList);
    List<std::string>& getBlueprintsUnlockedListValue() { return blueprintsUnlockedList; }
    void addNewBlueprintsUnlockedElement(std::string newBlueprintsUnlockedElement);

    // Categories crafted anywhere
    void setObjectCategoriesToCraftAvailableAtAnyMomentValue(const List<std::string>& newList)
    {
        objectCategoriesToCraftAvailableAtAnyMoment = newList;
    }
    List<std::string>& getObjectCategoriesToCraftAvailableAtAnyMomentValue()
    {
        return objectCategoriesToCraftAvailableAtAnyMoment;
    }
    void addObjectCategoriesToCraftAvailableAtAnyMomentElement(std::string newElement);

    // Timed crafts, for the save side
    List<Shared<craftObjectInTimeSimpleInfo>> getCraftObjectInTimeInfoList() const;
    bool anyObjectToCraftInTimeActive() const;
    void
    setCraftObjectInTimeInfoList(const List<Shared<craftObjectInTimeSimpleInfo>>& newCraftObjectInTimeSimpleInfoList);

    // Placement
    void setPlacementActiveState(bool state);
    void setPlacementActiveStateExternally(bool state);
    bool selectNextOrPreviousObjectForPlacement(bool state);
    void setPlacementActivePausedState(bool state);
    void setOriginalPlacementActivePausedState();

    // Repair from the inventory menu
    void repairCurrentObjectSelectedOnInventoryMenu();
    void updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state);

    // The character's inventory and stats
    int getCurrentInventoryObjectIndex() const;
    int getInventoryObjectAmountByName(std::string_view inventoryObjectName) const;
    Ref<Texture> getInventoryObjectIconByName(std::string_view inventoryObjectName) const;
    Ref<SceneObject> getInventoryMeshByName(std::string_view objectName) const;
    List<Shared<inventoryInfo>> getInventoryList() const;
    Shared<inventoryInfo> getInventoryInfoByName(std::string_view objectName) const;
    Shared<inventoryInfo> getInventoryInfoByIndex(int objectIndex) const;
    bool removeObjectAmountFromInventoryByName(std::string_view objectName, int amountToMove);
    void removeObjectAmountFromInventoryByIndex(int objectIndex, int amountToMove);
    bool repairDurabilityObjectByIndex(int objectIndex);
    bool isObjectBroken(int objectIndex) const;
    bool isObjectDurabilityComplete(int objectIndex) const;
    List<Shared<objectStatInfo>> getStatsFromObjectByName(std::string_view objectName) const;
    bool objectCanBeUpgraded(std::string_view objectName) const;
    bool checkIfStatValueAvailable(std::string_view statName, int statAmount) const;
    void addOrRemovePlayerStatAmount(std::string_view statName, int statAmount);
    /// Stores the units in the inventory, or puts them down as a pickup where they do not fit.
    void giveInventoryObjectToCharacter(std::string objectName, int objectAmount);

    // Design time
    void setCraftingSystemEnabledStateFromEditor(bool state) { craftingSystemEnabled = state; }
    void updateComponent() {}

protected:
    void onStart() override;
};

}
