#pragma once
#include <optional>

#include "inventory/crafting/craftingBlueprintInfoTemplateData.h"
#include "inventory/crafting/menu/craftingObjectButtonInfo.h"
#include "save/records/craftObjectInTimeSimpleInfo.h"
#include "save/stats/objectStatsInfo.h"
#include "ui/menus/ingameMenuPanel.h"

namespace Torvane {

class craftingSystem;
class craftingWorkbenchSystem;

/// A character's crafting menu, one panel of its pause menu. It holds the blueprint catalogue and lists it by
/// category tabs, or lists the character's inventory instead, with a detail panel for the selected object; it
/// creates objects at once or over time, repairs them and takes them apart. Every list reuses a pool of rows made on
/// the first opening.
class craftingUISystem : public ingameMenuPanel {
public:
    /// One tab.
    struct panelInfo {
        std::string Name;  ///< The category it selects.
        bool panelButtonEnabled = true;
        bool showAllCategories = false;
        Ref<SceneObject> panelButton;
        bool useEventsOnSelectPanel = false;
        Event<> eventOnSelectPanel;
    };

    struct panelCategoryInfo {
        std::string Name;
        List<Shared<panelInfo>> panelInfoList;
    };

    /// A timed craft in progress.
    struct craftObjectInTimeInfo {
        std::string objectName;
        std::string objectCategoryName;
        int amount = 0;
        float timeToCraftObject = 0;  ///< Seconds for each unit, not the time left.
        bool objectCreatedOnWorkbench = false;
        int workbenchID = 0;
        Ref<craftingObjectButtonInfo> currentCraftingObjectButtonInfo;  ///< Its progress row; none without a free one.
        RoutineHandle craftCoroutine;
    };

    // Settings: the pools
    bool spawnObjectButtonsEnabled = true;
    /// These six are rows made once as the menu first opens, by list: blueprints,
    int amountOfObjectButtonsToSpawn = 50;
    int amountOfIngredientsButtonsToSpawn = 50;  ///< ingredients of the blueprint under the pointer,
    int amountOfInventoryButtonsToSpawn = 100;  ///< the inventory's objects,
    int amountOnRepareIngredientsButtonsToSpawn = 30;  ///< ingredients of a repair,
    int amountOfObjectStatsButtonToSpawn = 0;  ///< the object's stats,
    int amountOfObjectToCraftInTimeButtonToSpawn = 20;  ///< and objects being crafted over time.

    // Settings: workbenches
    bool craftingMenuOnlyUsableOnWorkbenchesEnabled = false;
    bool repairObjectsOnlyOnWorkbenchEnabled = false;
    bool disassembleObjectsOnlyOnWorkbenchEnabled = false;
    bool upgradeObjectsOnlyOnWorkbencheEnabled = false;

    // Settings: the catalogue and its tabs
    List<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
    List<Shared<panelCategoryInfo>> panelCategoryInfoList;

    // Settings: messages
    std::string messageOnObjectCreated;
    std::string messageOnUnableToCreateObject;
    std::string messageOnObjectRepaired;
    std::string messageOnUnableToRepairObject;
    std::string messageOnObjectDisassembled;
    std::string messageOnObjectInProcess = "-OBJECT- creation in process.";
    std::string messageOnUnableToCreateObjectFromStats;
    std::string messageToShowObjectStats;
    std::string objectNameField = "-OBJECT-";
    std::string objectAmountField = "-AMOUNT-";
    std::string objectStatsField = "-STATS-";

    // Settings: rules
    bool useOnlyBlueprintsUnlocked = false;
    List<std::string> blueprintsUnlockedList;
    bool repairObjectsOnlyIfFullyBroken = true;  ///< Off: anything below full durability can be repaired.
    bool useUpgradePanelEnabled = true;
    bool ignoreStatsOnCraftObjectsEnabled = false;
    bool showObjectStatsOnSelectObject = false;
    bool showDebugPrint = false;

    // Events
    Event<> eventOnShowInventoryList;
    Event<> eventOnShowBlueprintList;
    Event<> eventOnOpenUpgradeObjectPanel;
    Event<> eventOnCloseUpgradeObjectPanel;
    Event<std::string> eventOnObjectCreated;
    Event<std::string> eventOnObjectNotCreated;
    Event<std::string> eventOnObjectRepaired;
    Event<std::string> eventOnObjectDisassembled;
    Event<std::string> eventOnShowObjectStats;

    Ref<craftingSystem> mainCraftingSystem;

    // Widgets: each pool's row template and the parent its copies go under
    Ref<SceneObject> objectButtonPrefab;
    Ref<Transform> craftingButtonInfoPanelList;
    Ref<SceneObject> ingredientButtonPrefab;
    Ref<Transform> hoverBlueprintPanelList;
    Ref<SceneObject> inventoryButtonPrefab;
    Ref<Transform> inventoryPanelList;
    Ref<SceneObject> repairIngredientButtonPrefab;
    Ref<Transform> repairPanelList;
    Ref<SceneObject> objectStatButtonPrefab;
    Ref<Transform> objectStatsPanelList;
    Ref<SceneObject> craftObjectInTimeButtonPrefab;
    Ref<Transform> craftObjectsInTimePanelList;

    // Widgets: the detail panel
    Ref<Text> currentObjectNameText;
    Ref<Text> currentObjectDescriptionText;
    Ref<Text> currentAmountOfObjectsSelectedText;
    Ref<Text> currentObjectCategoryNameText;
    Ref<RawImage> currentObjectSelectedImage;
    Ref<TextInput> searcherInputField;
    Ref<SceneObject> disassembleButton;
    Ref<SceneObject> repairButton;
    Ref<SceneObject> repairIngredientsPanel;
    Ref<SceneObject> placeObjectButton;
    Ref<SceneObject> upgradeButton;
    Ref<SceneObject> upgradePanel;
    Ref<SceneObject> hoverBlueprintPanel;

    // State
    bool showingInventoryList = false;
    bool showAllCategoriesActive = true;
    bool mainCraftingSystemAssigned = false;
    bool componentsAssigned = false;
    bool menuOpened = false;
    int currentAmountToCreate = 1;
    std::string currentObjectSelectedName;
    std::string currentObjectCategorySelectedName;
    int currentObjectSelectedIndex = -1;  ///< In the inventory list, the slot's index.
    bool objectFilterActive = false;
    bool currentObjectIsBroken = false;
    bool currentObjectCanbeDisassembled = false;
    bool currentObjectCanBePlaced = false;
    bool upgradePanelActive = false;
    bool menuOpenedFromWorkbench = false;
    Shared<List<std::string>> objectCategoriesToCraftAvailableOnCurrentBench = makeShared<List<std::string>>();
    Ref<craftingWorkbenchSystem> currentCraftingWorkbenchSystem;
    List<Ref<craftingObjectButtonInfo>> craftingObjectButtonInfoList;
    List<Ref<craftingObjectButtonInfo>> currentObjectIngredientsInfoList;
    List<Ref<craftingObjectButtonInfo>> currentInventoryInfoList;
    List<Ref<craftingObjectButtonInfo>> currentRepairIngredientsInfoList;
    List<Ref<craftingObjectButtonInfo>> currentCraftObjectInTimeInfoList;
    List<Ref<objectStatButtonInfo>> objectStatButtonInfoList;
    List<Shared<craftObjectInTimeInfo>> craftObjectInTimeInfoList;
    Ref<SceneObject> currentButtonObjectPressed;
    bool UIElementSpawned = false;
    Ref<craftingObjectButtonInfo> currentButtonInfo;
    Ref<SceneObject> currentObjectMesh;
    bool unableToCreateObjectsFromStatsActive = false;

    // The pause menu
    void openOrCloseMenuPanel(bool state) override;
    void initializeMenuPanel() override;

    // The menu's controls
    void showInventoryList();
    void showBlueprintList();
    void openPanelInfo(Ref<SceneObject> buttonObject);
    void checkButtonPressed(Ref<SceneObject> buttonObject);
    void checkButtonPressedWithoutCheckIfPreviouslyPressed(Ref<SceneObject> buttonObject);
    void checkShowAllObjectsByFilter();
    void removeObjectsFilter();
    void increaseOrDecreaseAmountToCreate(bool state);
    void resetAmountToCreate();
    void showUpgradePanel();
    void closeUpgradePanel();
    void setPlacementActiveState(bool state);
    void setShowAllObjectsOrOnlyAvailableToCreate(bool state) {}
    void confirmToCreate();
    void repairObject();
    void disassembleObject();

    // Blueprint queries
    Ref<SceneObject> getCurrentObjectToPlace() const;
    Ref<SceneObject> getCurrentObjectToPlaceByName(std::string_view objectName) const;
    LayerMask getCurrentObjectLayerMaskToAttachObjectByName(std::string_view objectName) const;
    Vec3 getCurrentObjectToPlacePositionOffsetByName(std::string_view objectName) const;
    bool checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(std::string_view objectName) const;
    LayerMask getCurrentObjectCustomLayerMaskToPlaceObjectByName(std::string_view objectName) const;
    void getCurrentObjectCanBeRotatedValuesByName(std::string_view objectName, bool& objectCanBeRotatedOnYAxis,
                                                  bool& objectCanBeRotatedOnXAxis) const;
    bool canObjectBePlaced(std::string_view objectCategoryName, std::string_view objectName) const;
    /// The first category of that name, and in it the first blueprint of that name.
    Ref<craftingBlueprintInfoTemplate> getBlueprintByCategoryAndName(std::string_view categoryName,
                                                                     std::string_view objectName) const;
    /// The first blueprint of that name in any category.
    Ref<craftingBlueprintInfoTemplate> getBlueprintByName(std::string_view objectName) const;

    // Called by the facade
    void setUseOnlyBlueprintsUnlockedState(bool state) { useOnlyBlueprintsUnlocked = state; }
    bool isUseOnlyBlueprintsUnlockedActive() const { return useOnlyBlueprintsUnlocked; }
    void setBlueprintsUnlockedListValue(const List<std::string>& newList) { blueprintsUnlockedList = newList; }
    List<std::string>& getBlueprintsUnlockedListValue() { return blueprintsUnlockedList; }
    void addNewBlueprintsUnlockedElement(std::string newBlueprintsUnlockedElement);
    void updateObjectSelectedName(std::string newCurrentObjectCategorySelectedName,
                                  std::string newCurrentObjectSelectedName);
    void setOpenFromWorkbenchState(bool state,
                                   const List<std::string>& newObjectCategoriesToCraftAvailableOnCurrentBench);
    void setCurrentcurrentCraftingWorkbenchSystem(Ref<craftingWorkbenchSystem> newCraftingWorkbenchSystem)
    {
        currentCraftingWorkbenchSystem = newCraftingWorkbenchSystem;
    }
    void checkEventToStopUsingWorkbenchOnDamageReceived();

    // Queries
    const List<Ref<craftingBlueprintInfoTemplateData>>& getCraftingBlueprintInfoTemplateDataList() const
    {
        return craftingBlueprintInfoTemplateDataList;
    }
    std::string getCurrentObjectSelectedName() const { return currentObjectSelectedName; }
    bool isCurrentObjectCategoryAvailable(std::string_view categoryName) const;

    // Creating
    bool canObjectBeCreated(std::string_view objectCategoryName, std::string_view objectName, int amountMultiplier,
                            bool checkForStats);
    bool isObjectCreatedInTime(std::string_view objectCategoryName, std::string_view objectName,
                               float& timeToCraftObject) const;
    bool createObjects(int amountToCreate, std::string categoryName, std::string objectName,
                       bool menuOpenedFromWorkbenchValue, int workbenchID);
    void craftObjectInTime(float timeToCraftObjectValue);

    // Timed crafts, for the save side
    List<Shared<craftObjectInTimeSimpleInfo>> getCraftObjectInTimeInfoList() const;
    bool anyObjectToCraftInTimeActive() const { return !craftObjectInTimeInfoList.empty(); }
    void setCraftObjectInTimeInfoList(const List<Shared<craftObjectInTimeSimpleInfo>>& newList);

    // Repairing
    bool activateRepairObject(std::string objectCategoryName, std::string objectName);
    bool canObjectBeRepaired(std::string_view objectCategoryName, std::string_view objectName) const;
    void repairObjectExternallyByIndex(int objectIndex);
    void repairCurrentObjectSelectedOnInventoryMenu();

    // Stats
    std::string getCrafStatsString() const;
    void showObjectStatsInfo();
    bool checkIfStatValueAvailable(std::string_view statName, int statAmount) const;
    void addOrRemovePlayerStatAmount(std::string_view statName, int statAmount);

    // Used by the menu itself
    void checkMenuComponents();
    void checkSpawnUIElements();
    void updateCategoryObjectPanelInfo();
    void updateCategoryObjectPanelInfoActive();
    void selectFirstCategoryPanel();
    void selectFirstObjectAvailableButton();
    void removeObjectPanelInfoContent();
    void updateObjectPanelInfo();
    void checkIfShowCurrentObjectMesh(bool state);
    void updateObjectStatsPanelListInfo();

protected:
    void onStart() override;

private:
    List<Ref<craftingObjectButtonInfo>>& currentList();
    bool isObjectUnlocked(std::string_view objectName) const;
    void setListElementsActiveState(List<Ref<craftingObjectButtonInfo>>& list, bool blueprintList);
    void hideRows(List<Ref<craftingObjectButtonInfo>>& rows);
    void fillIngredientRows(List<Ref<craftingObjectButtonInfo>>& rows,
                            const List<Shared<craftingIngredientObjectInfo>>& ingredients);
    void showAmountToCreate();
    void pressButton(Ref<craftingObjectButtonInfo> button);
    bool openedAtWorkbench() const;
    /// Without an amount, the amount's field is left as it stands.
    std::string fillMessage(std::string message, std::string_view objectName,
                            std::optional<int> amount = std::nullopt) const;
    Routine craftInTimeRoutine(Shared<craftObjectInTimeInfo> craft);
    Routine restartCraftsAfterDelay();

    RoutineHandle restoreCoroutine;
    int createdUnits = 0;  ///< Units crafted over the menu's life, to tell what a creation really made.
};

}
