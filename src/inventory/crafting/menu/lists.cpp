/*
 * Fills the crafting menu's panels and keeps its selection. Opening spawns the pools of rows once,
 * fills them from blueprints or inventory slots, and selects the first enabled tab. A tab sets the
 * category, filters the rows and presses the first one; the press records the name and index and
 * redraws the details through updateObjectPanelInfo. The flags showingInventoryList,
 * showAllCategoriesActive and objectFilterActive decide which pool is used and how its rows are
 * filtered, so they must be set before the lists are redrawn.
 */
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/craftingWorkbenchSystem.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/crafting/menu/internal/rows.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using namespace craftingRows;

namespace {

// Fills a pool with copies of one template. A missing template leaves the pool as it is, and a
// copy without the component T stays in the scene but does not join the pool.
template <class T>
void spawnPool(List<Ref<T>>& pool, const Ref<SceneObject>& rowTemplate, const Ref<Transform>& parent, int amount)
{
    if (!rowTemplate) return;
    for (int i = 0; i < amount; i++) {
        const Ref<SceneObject> copy = instantiate(rowTemplate, Vec3::zero, Quat::identity, parent);
        // Numbered from 1, so that each row can be told apart by its name.
        copy->setName(fmt::format("{} {}", rowTemplate->name(), i + 1));
        // Set again relative to the parent, so the row sits on its panel whatever pose instantiate
        // gave it.
        copy->transform()->setLocalPosition(Vec3::zero);
        copy->transform()->setLocalRotation(Quat::identity);
        copy->transform()->setLocalScale(Vec3::one);
        if (const auto row = copy->getComponent<T>()) pool.add(row);
    }
}

}

// Set-up

void craftingUISystem::onStart()
{
    // Notes a system that was set before the start. The templates are then hidden, since they
    // serve only to be copied.
    if (mainCraftingSystem) mainCraftingSystemAssigned = true;
    for (const Ref<SceneObject>& rowTemplate :
         {objectButtonPrefab, ingredientButtonPrefab, inventoryButtonPrefab, repairIngredientButtonPrefab,
          objectStatButtonPrefab, craftObjectInTimeButtonPrefab})
        setShown(rowTemplate, false);
}

void craftingUISystem::initializeMenuPanel()
{
    if (!mainCraftingSystem) checkMenuComponents();
}

void craftingUISystem::checkMenuComponents()
{
    // The search runs once, even if it finds nothing: the flag is set before the look-up.
    if (componentsAssigned) return;
    componentsAssigned = true;
    if (!pauseManager) return;
    // What the registry holds replaces any system set earlier, and the assigned flag follows the
    // new value.
    if (const auto registry = componentOf<playerComponentsManager>(pauseManager->getPlayerControllerGameObject()))
        mainCraftingSystem = registry->mainCraftingSystem;
    mainCraftingSystemAssigned = mainCraftingSystem != nullptr;
}

// Opening and closing

void craftingUISystem::openOrCloseMenuPanel(bool state)
{
    // The base panel goes first, then the flag and the components that the rest of the opening
    // reads.
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    checkMenuComponents();
    // A search does not outlast the menu. The text is cleared without notifying, so no filter runs
    // on lists that may not have been spawned yet.
    objectFilterActive = false;
    if (searcherInputField) searcherInputField->setTextWithoutNotify("");

    if (menuOpened) {
        // The rows must exist before they are filled, and be filled before the first tab selects
        // one of them.
        checkSpawnUIElements();
        for (const auto& category : panelCategoryInfoList)
            for (const auto& panel : category->panelInfoList) {
                if (showDebugPrint) Log::info("Tab {} shown {}", panel->Name, panel->panelButtonEnabled);
                setShown(panel->panelButton, panel->panelButtonEnabled);
            }
        updateCategoryObjectPanelInfo();
        selectFirstCategoryPanel();
        // Closed again at once, the menu still ends its opening below, so that it next opens as any opening does.
        if (craftingMenuOnlyUsableOnWorkbenchesEnabled && !menuOpenedFromWorkbench) openOrCloseMenuFromTouch();
    } else {
        // The shown mesh belongs to the menu and goes with it. Clearing the pressed button also
        // keeps repairObject from acting until a row is pressed again.
        if (currentObjectMesh) destroy(currentObjectMesh);
        currentObjectMesh = nullptr;
        currentButtonObjectPressed = nullptr;
    }

    // Reads menuOpened and not state, because the closing above may have changed it since this
    // call began.
    if (mainCraftingSystemAssigned && mainCraftingSystem) mainCraftingSystem->openOrCloseCraftingMenu(menuOpened);

    // An opening always ends on the blueprint list, even if the inventory list was showing when
    // the menu was last closed.
    if (state) {
        if (showingInventoryList) showBlueprintList();
        showingInventoryList = false;
    }
}

void craftingUISystem::checkSpawnUIElements()
{
    // Spawning happens once. With it disabled, the pools keep whatever rows they were given.
    if (UIElementSpawned || !spawnObjectButtonsEnabled) return;
    spawnPool(craftingObjectButtonInfoList, objectButtonPrefab, craftingButtonInfoPanelList,
              amountOfObjectButtonsToSpawn);
    spawnPool(currentObjectIngredientsInfoList, ingredientButtonPrefab, hoverBlueprintPanelList,
              amountOfIngredientsButtonsToSpawn);
    spawnPool(currentInventoryInfoList, inventoryButtonPrefab, inventoryPanelList, amountOfInventoryButtonsToSpawn);
    spawnPool(currentRepairIngredientsInfoList, repairIngredientButtonPrefab, repairPanelList,
              amountOnRepareIngredientsButtonsToSpawn);
    spawnPool(objectStatButtonInfoList, objectStatButtonPrefab, objectStatsPanelList, amountOfObjectStatsButtonToSpawn);
    spawnPool(currentCraftObjectInTimeInfoList, craftObjectInTimeButtonPrefab, craftObjectsInTimePanelList,
              amountOfObjectToCraftInTimeButtonToSpawn);
    // Copies of a shown template start shown; rows that carry nothing yet stay hidden.
    for (auto* pool : {&craftingObjectButtonInfoList, &currentObjectIngredientsInfoList, &currentInventoryInfoList,
                       &currentRepairIngredientsInfoList, &currentCraftObjectInTimeInfoList})
        for (const auto& row : *pool) showButton(row, false);
    // Stat rows are of another type, which showButton does not take, so the choice of object is
    // repeated here.
    for (const auto& row : objectStatButtonInfoList)
        setShown(row->buttonGameObject ? row->buttonGameObject : row->object(), false);
    UIElementSpawned = true;
}

// Blueprint look-ups

Ref<craftingBlueprintInfoTemplate> craftingUISystem::getBlueprintByCategoryAndName(std::string_view categoryName,
                                                                                   std::string_view objectName) const
{
    // The first category with the name decides: if the blueprint is not in it, a second category
    // of the same name is not searched.
    const auto category = craftingBlueprintInfoTemplateDataList.find(
        [&](const Ref<craftingBlueprintInfoTemplateData>& entry) { return entry && entry->Name == categoryName; });
    if (!category) return nullptr;
    return category->craftingBlueprintInfoTemplateList.find(
        [&](const Ref<craftingBlueprintInfoTemplate>& entry) { return entry && entry->Name == objectName; });
}

// Goes through the categories in order, so of two blueprints with one name the first category's
// wins.
Ref<craftingBlueprintInfoTemplate> craftingUISystem::getBlueprintByName(std::string_view objectName) const
{
    for (const auto& category : craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        for (const auto& blueprint : category->craftingBlueprintInfoTemplateList)
            if (blueprint && blueprint->Name == objectName) return blueprint;
    }
    return nullptr;
}

Ref<SceneObject> craftingUISystem::getCurrentObjectToPlace() const
{
    const auto blueprint = getBlueprintByCategoryAndName(currentObjectCategorySelectedName, currentObjectSelectedName);
    return blueprint ? blueprint->objectToPlace : nullptr;
}

// This and the next look-ups serve an object that need not be selected. An unknown name gives a
// neutral answer: null, a default mask, a zero offset or false.
Ref<SceneObject> craftingUISystem::getCurrentObjectToPlaceByName(std::string_view objectName) const
{
    const auto blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->objectToPlace : nullptr;
}

LayerMask craftingUISystem::getCurrentObjectLayerMaskToAttachObjectByName(std::string_view objectName) const
{
    const auto blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->layerMaskToAttachObject : LayerMask{};
}

Vec3 craftingUISystem::getCurrentObjectToPlacePositionOffsetByName(std::string_view objectName) const
{
    const auto blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->objectToPlacePositionOffset : Vec3::zero;
}

bool craftingUISystem::checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(std::string_view objectName) const
{
    const auto blueprint = getBlueprintByName(objectName);
    return blueprint && blueprint->useCustomLayerMaskToPlaceObject;
}

LayerMask craftingUISystem::getCurrentObjectCustomLayerMaskToPlaceObjectByName(std::string_view objectName) const
{
    const auto blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->customLayerMaskToPlaceObject : LayerMask{};
}

// Both results are written on every call, so an unknown name clears whatever the caller had in
// them.
void craftingUISystem::getCurrentObjectCanBeRotatedValuesByName(std::string_view objectName,
                                                                bool& objectCanBeRotatedOnYAxis,
                                                                bool& objectCanBeRotatedOnXAxis) const
{
    const auto blueprint = getBlueprintByName(objectName);
    objectCanBeRotatedOnYAxis = blueprint && blueprint->objectCanBeRotatedOnYAxis;
    objectCanBeRotatedOnXAxis = blueprint && blueprint->objectCanBeRotatedOnXAxis;
}

bool craftingUISystem::canObjectBePlaced(std::string_view objectCategoryName, std::string_view objectName) const
{
    const auto blueprint = getBlueprintByCategoryAndName(objectCategoryName, objectName);
    return blueprint && blueprint->useObjectToPlace;
}

// Called by the facade

void craftingUISystem::addNewBlueprintsUnlockedElement(std::string newBlueprintsUnlockedElement)
{
    // A repeated unlock changes nothing. A new one redraws the open menu at once, which also
    // brings it back from the inventory list to the blueprints.
    if (blueprintsUnlockedList.contains(newBlueprintsUnlockedElement)) return;
    blueprintsUnlockedList.add(std::move(newBlueprintsUnlockedElement));
    if (menuOpened) showBlueprintList();
}

void craftingUISystem::updateObjectSelectedName(std::string newCurrentObjectCategorySelectedName,
                                                std::string newCurrentObjectSelectedName)
{
    // Only the names change; the index, the pressed row and the panel stay until a row is next
    // pressed.
    currentObjectCategorySelectedName = std::move(newCurrentObjectCategorySelectedName);
    currentObjectSelectedName = std::move(newCurrentObjectSelectedName);
}

void craftingUISystem::setOpenFromWorkbenchState(
    bool state, const List<std::string>& newObjectCategoriesToCraftAvailableOnCurrentBench)
{
    // A call that repeats the current state is ignored with its categories, so to change them the
    // state must first be set to false.
    if (state == menuOpenedFromWorkbench) return;
    menuOpenedFromWorkbench = state;
    // The menu keeps its own copy, so later changes to the caller's list do not reach it. Null
    // means that no bench adds categories.
    objectCategoriesToCraftAvailableOnCurrentBench =
        state ? makeShared<List<std::string>>(newObjectCategoriesToCraftAvailableOnCurrentBench) : nullptr;
}

void craftingUISystem::checkEventToStopUsingWorkbenchOnDamageReceived()
{
    if (menuOpenedFromWorkbench && currentCraftingWorkbenchSystem)
        currentCraftingWorkbenchSystem->checkEventToStopUsingWorkbenchOnDamageReceived();
}

bool craftingUISystem::openedAtWorkbench() const
{
    // Both are needed: callers go on to read currentCraftingWorkbenchSystem only after this has
    // answered true.
    return menuOpenedFromWorkbench && currentCraftingWorkbenchSystem;
}

// Availability

bool craftingUISystem::isCurrentObjectCategoryAvailable(std::string_view categoryName) const
{
    // Without a crafting system there is nothing to restrict the categories, so all are available.
    if (!mainCraftingSystem || mainCraftingSystem->allowAllObjectCategoriesToCraftAtAnyMomentEnabled) return true;
    const std::string name(categoryName);
    if (menuOpenedFromWorkbench && objectCategoriesToCraftAvailableOnCurrentBench &&
        objectCategoriesToCraftAvailableOnCurrentBench->contains(name))
        return true;
    // A bench adds to the categories that are available everywhere and does not replace them. If
    // the bench offers "Weapons" and the general list "Food", both can be crafted there.
    return mainCraftingSystem->objectCategoriesToCraftAvailableAtAnyMoment.contains(name);
}

bool craftingUISystem::isObjectUnlocked(std::string_view objectName) const
{
    // The unlocked list matters only while useOnlyBlueprintsUnlocked is set; otherwise every name
    // passes.
    return !useOnlyBlueprintsUnlocked || blueprintsUnlockedList.contains(std::string(objectName));
}

// The lists

List<Ref<craftingObjectButtonInfo>>& craftingUISystem::currentList()
{
    // Returns the pool itself, not a copy, so what callers do to it changes the menu's own rows.
    return showingInventoryList ? currentInventoryInfoList : craftingObjectButtonInfoList;
}

// Frees only the rows that are shown. One that is filled but hidden keeps its objectAssigned mark.
void craftingUISystem::hideRows(List<Ref<craftingObjectButtonInfo>>& rows)
{
    for (const auto& row : rows)
        if (buttonShown(row)) {
            showButton(row, false);
            row->objectAssigned = false;
        }
}

// Serves the crafting and the repair costs alike. Ingredient i goes to row i, and callers hide the
// old rows first, since rows beyond the new list are not touched here.
void craftingUISystem::fillIngredientRows(List<Ref<craftingObjectButtonInfo>>& rows,
                                          const List<Shared<craftingIngredientObjectInfo>>& ingredients)
{
    for (int i = 0; i < ingredients.size(); i++) {
        // Ingredients beyond the last row are left out of the display with a single warning; the
        // cost itself does not depend on the rows.
        if (!rows.hasIndex(i)) {
            Log::warning(
                "WARNING: There are not enough ingredient rows, increase the initial amount to spawn on start");
            return;
        }
        const auto& ingredient = ingredients[i];
        const auto& row = rows[i];
        showButton(row, true);
        row->objectAssigned = true;
        row->objectName = ingredient->Name;
        setText(row->objectNameText, ingredient->Name);
        if (row->objectImage && mainCraftingSystem)
            row->objectImage->setTexture(mainCraftingSystem->getInventoryObjectIconByName(ingredient->Name));
        // The required amount stands first: 2 needed and 5 held reads "2/5". A negative count from
        // the inventory is shown as 0.
        const int held = mainCraftingSystem ? mainCraftingSystem->getInventoryObjectAmountByName(ingredient->Name) : 0;
        setText(row->amountAvailableToCreateText, fmt::format("{}/{}", ingredient->amountRequired, std::max(held, 0)));
    }
}

// Writes the data into the rows of the current list. The tab then decides, through
// setListElementsActiveState, which of them remain visible.
void craftingUISystem::updateCategoryObjectPanelInfo()
{
    if (showingInventoryList) {
        hideRows(currentInventoryInfoList);
        const List<Shared<inventoryInfo>> slots =
            mainCraftingSystem ? mainCraftingSystem->getInventoryList() : List<Shared<inventoryInfo>>{};
        // Slot i always goes to button i. This match is what lets the index of a pressed row serve
        // as an inventory slot index for repairing, disassembling and placing.
        for (int i = 0; i < slots.size(); i++) {
            if (!currentInventoryInfoList.hasIndex(i)) {
                Log::warning("WARNING: There are not enough inventory buttons, increase the initial amount to spawn "
                             "on start");
                break;
            }
            const auto& slot = slots[i];
            const auto& button = currentInventoryInfoList[i];
            button->objectName = slot->Name;
            button->objectCategoryName = slot->categoryName;
            showButton(button, true);
            button->objectAssigned = true;
            setText(button->objectNameText, slot->Name);
            if (button->objectImage) button->objectImage->setTexture(slot->icon);
            setText(button->amountAvailableToCreateText, std::to_string(slot->amount));
        }
        return;
    }

    hideRows(currentObjectIngredientsInfoList);
    // One position runs through all categories, so the rows follow the order of the blueprint
    // data: with 3 blueprints in the first category, the second begins at row 3.
    int position = 0;
    for (const auto& category : craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        for (const auto& blueprint : category->craftingBlueprintInfoTemplateList) {
            if (!blueprint) continue;
            // The position no longer moves once the rows run out, so each blueprint left over logs
            // its own warning.
            if (!craftingObjectButtonInfoList.hasIndex(position)) {
                Log::warning("WARNING: There are not enough buttons, increase the initial amount to spawn on start");
                continue;
            }
            const auto& button = craftingObjectButtonInfoList[position++];
            // Filled even when the blueprint is locked or its category unavailable, so row
            // positions do not depend on what is unlocked.
            button->objectName = blueprint->Name;
            button->objectCategoryName = category->Name;
            button->objectAssigned = true;
            setText(button->objectNameText, blueprint->Name);
            if (button->objectImage && mainCraftingSystem)
                button->objectImage->setTexture(mainCraftingSystem->getInventoryObjectIconByName(blueprint->Name));
            // Rows are only shown here, not hidden; hiding those that do not fit is left to the
            // tab selection that callers run next.
            if (!blueprint->isRawMaterial && isObjectUnlocked(blueprint->Name) &&
                isCurrentObjectCategoryAvailable(category->Name))
                showButton(button, true);
        }
    }
}

void craftingUISystem::setListElementsActiveState(List<Ref<craftingObjectButtonInfo>>& list, bool blueprintList)
{
    for (const auto& button : list) {
        const std::string& category = button->objectCategoryName;
        // With all categories shown, any row that has a category qualifies, and one that was never
        // filled has none. Otherwise the category must equal the selected tab's name exactly.
        bool shown = showAllCategoriesActive ? !category.empty() : category == currentObjectCategorySelectedName;
        // Inventory rows skip this test, since an object already held is listed whether or not its
        // blueprint is unlocked.
        if (blueprintList)
            shown = shown && isCurrentObjectCategoryAvailable(category) && isObjectUnlocked(button->objectName);
        if (buttonShown(button) != shown) showButton(button, shown);
    }
}

void craftingUISystem::updateCategoryObjectPanelInfoActive()
{
    // Blueprint restrictions apply just when the blueprint list is the current one.
    setListElementsActiveState(currentList(), !showingInventoryList);
}

void craftingUISystem::selectFirstCategoryPanel()
{
    // Takes the first enabled tab in category order. If none is enabled, the selection stays as it
    // was.
    for (const auto& category : panelCategoryInfoList)
        for (const auto& panel : category->panelInfoList)
            if (panel->panelButtonEnabled) {
                openPanelInfo(panel->panelButton);
                return;
            }
}

// Applies the tab that owns the button. The order matters: the category and the show-all flag
// drive the filter, and the filter decides which row counts as the first available one.
void craftingUISystem::openPanelInfo(Ref<SceneObject> buttonObject)
{
    Shared<panelInfo> last;
    for (const auto& category : panelCategoryInfoList)
        for (const auto& panel : category->panelInfoList) {
            // The loop does not stop at a match, so if several tabs share a button each is applied
            // and the last one stays.
            if (panel->panelButton != buttonObject) continue;
            currentObjectCategorySelectedName = panel->Name;
            setText(currentObjectCategoryNameText, panel->Name);
            showAllCategoriesActive = panel->showAllCategories;
            updateCategoryObjectPanelInfoActive();
            // An amount chosen for the former object must not carry over to the newly selected
            // one.
            resetAmountToCreate();
            selectFirstObjectAvailableButton();
            last = panel;
        }
    // Raised after the loops, so a handler sees the finished selection and may change the tab
    // lists without disturbing them.
    if (last && last->useEventsOnSelectPanel) last->eventOnSelectPanel();
}

void craftingUISystem::showInventoryList()
{
    // Set first, because the filling, filtering and selecting below pick their pool by this flag.
    showingInventoryList = true;
    eventOnShowInventoryList();
    updateCategoryObjectPanelInfo();
    selectFirstCategoryPanel();
    setShown(disassembleButton, true);
    setShown(repairButton, true);
}

void craftingUISystem::showBlueprintList()
{
    // Both flags are set before the refill, as in showInventoryList, so that the blueprint pool is
    // the one filled.
    showingInventoryList = false;
    showAllCategoriesActive = true;
    setShown(repairIngredientsPanel, false);
    eventOnShowBlueprintList();
    updateCategoryObjectPanelInfo();
    selectFirstCategoryPanel();
    // These buttons are hidden by hand, since updateObjectPanelInfo sets them only for the
    // inventory list and would leave their last state on screen.
    setShown(placeObjectButton, false);
    setShown(disassembleButton, false);
    setShown(repairButton, false);
}

void craftingUISystem::checkShowAllObjectsByFilter()
{
    // An absent input field counts as empty text, and empty text takes the filter away.
    const std::string text = searcherInputField ? searcherInputField->text() : std::string();
    if (text.empty()) {
        removeObjectsFilter();
        return;
    }
    // Both sides are compared in lower case and anywhere in the name, so "SWO" finds "Iron Sword".
    const std::string wanted = Strings::lower(text);
    auto& list = currentList();
    // Everything is hidden first and then only the matches are shown, so a narrower search leaves
    // no rows from the previous one.
    for (const auto& button : list)
        if (buttonShown(button)) showButton(button, false);
    for (const auto& button : list) {
        if (button->objectName.empty()) continue;
        if (Strings::lower(button->objectName).find(wanted) == std::string::npos) continue;
        // A search does not reveal blueprints that are locked or whose category is unavailable
        // here.
        if (!showingInventoryList &&
            (!isObjectUnlocked(button->objectName) || !isCurrentObjectCategoryAvailable(button->objectCategoryName)))
            continue;
        showButton(button, true);
    }
    // Although matches come from every category, the show-all flag goes off; objectFilterActive
    // takes its place when updateObjectPanelInfo decides where the category comes from.
    showAllCategoriesActive = false;
    objectFilterActive = true;
}

void craftingUISystem::removeObjectsFilter()
{
    // Does nothing without an active filter, so clearing an already empty field leaves the open
    // tab alone.
    if (!objectFilterActive) return;
    if (searcherInputField) searcherInputField->setTextWithoutNotify("");
    // The list returns to all categories, not to the tab that was open before the search.
    showAllCategoriesActive = true;
    objectFilterActive = false;
    updateCategoryObjectPanelInfoActive();
}

// The selection

void craftingUISystem::selectFirstObjectAvailableButton()
{
    // Three cases follow: the whole inventory takes its first row, all blueprints take the first
    // that may be crafted here, and a single category takes the first row shown.
    if (showAllCategoriesActive && showingInventoryList) {
        if (!currentInventoryInfoList.empty()) pressButton(currentInventoryInfoList.first());
        return;
    }
    if (showAllCategoriesActive) {
        // Judged by the data and not by what is visible, under the same unlock and category rules
        // that the filter applies.
        const auto first = craftingObjectButtonInfoList.find([&](const Ref<craftingObjectButtonInfo>& button) {
            return button->objectAssigned && isObjectUnlocked(button->objectName) &&
                   isCurrentObjectCategoryAvailable(button->objectCategoryName);
        });
        if (first)
            pressButton(first);
        else
            removeObjectPanelInfoContent();
        return;
    }
    // Relies on the filter having run already, as openPanelInfo makes sure, since only visible
    // rows are considered.
    const auto first =
        currentList().find([](const Ref<craftingObjectButtonInfo>& button) { return buttonShown(button); });
    if (first)
        pressButton(first);
    else
        removeObjectPanelInfoContent();
}

void craftingUISystem::pressButton(Ref<craftingObjectButtonInfo> button)
{
    // Passes the row's own object, not its buttonGameObject, because the press looks for the row
    // component on the object it receives.
    checkButtonPressedWithoutCheckIfPreviouslyPressed(button->object());
}

// Empties only the display; the selected names and the index keep their values.
void craftingUISystem::removeObjectPanelInfoContent()
{
    hideRows(currentObjectIngredientsInfoList);
    setText(currentObjectNameText, "");
    setText(currentObjectDescriptionText, "");
    if (currentObjectSelectedImage) currentObjectSelectedImage->setTexture(nullptr);
}

void craftingUISystem::checkButtonPressed(Ref<SceneObject> buttonObject)
{
    if (showDebugPrint && buttonObject) Log::info("Crafting button pressed {}", buttonObject->name());
    checkButtonPressedWithoutCheckIfPreviouslyPressed(buttonObject);
}

// Selects a row and redraws its details, also when it is the selected one already. Crafting uses
// this to refresh the counts.
void craftingUISystem::checkButtonPressedWithoutCheckIfPreviouslyPressed(Ref<SceneObject> buttonObject)
{
    // Stored before the test, so a null or an object that is not a row replaces the pressed button
    // but leaves the rest of the selection alone.
    currentButtonObjectPressed = buttonObject;
    const auto button = buttonObject ? buttonObject->getComponent<craftingObjectButtonInfo>() : nullptr;
    if (!button) return;

    currentButtonInfo = button;
    currentObjectSelectedName = button->objectName;
    // The index is a position in whichever pool holds the row. It equals an inventory slot only
    // for inventory rows; for a blueprint row it is just the place in that list. A row in neither
    // pool keeps the previous index.
    int index = craftingObjectButtonInfoList.indexOf(button);
    if (index < 0) index = currentInventoryInfoList.indexOf(button);
    if (index >= 0) currentObjectSelectedIndex = index;
    updateObjectPanelInfo();
}

// Rebuilds the details in steps that depend on each other: the inventory record may correct the
// category, the category finds the blueprint, and the blueprint gives the ingredients, stats and
// possible actions.
void craftingUISystem::updateObjectPanelInfo()
{
    hideRows(currentObjectIngredientsInfoList);

    Shared<inventoryInfo> record;
    // The inventory list looks up the slot, since two slots can hold objects of the same name with
    // different wear. The blueprint list has only a name to go by.
    if (mainCraftingSystem)
        record = showingInventoryList ? mainCraftingSystem->getInventoryInfoByIndex(currentObjectSelectedIndex)
                                      : mainCraftingSystem->getInventoryInfoByName(currentObjectSelectedName);
    // A search lists every category too, so its objects are looked up by their own.
    if (record && (showAllCategoriesActive || objectFilterActive))
        currentObjectCategorySelectedName = record->categoryName;

    // Reset on each selection, so a blueprint, or an object without a record, does not inherit
    // these answers from the last one.
    currentObjectIsBroken = false;
    currentObjectCanBePlaced = false;

    // Must come after the category has been corrected above, or the look-up could use the tab's
    // name instead of the object's category.
    const auto blueprint = getBlueprintByCategoryAndName(currentObjectCategorySelectedName, currentObjectSelectedName);
    bool checkStats = false;
    if (blueprint) {
        currentObjectCanBePlaced = blueprint->useObjectToPlace;
        fillIngredientRows(currentObjectIngredientsInfoList, blueprint->craftingIngredientObjectInfoList);
        checkStats = blueprint->checkStatsInfoToCraft;
    }

    setText(currentObjectNameText, currentObjectSelectedName);

    if (record) {
        std::string description = record->objectInfo;
        if (!ignoreStatsOnCraftObjectsEnabled && checkStats) {
            // The stats text opens with its own line break, so each stat appears on a line below
            // the heading.
            const std::string stats = getCrafStatsString();
            if (!stats.empty()) description += "\nStats Required:" + stats;
            if (showObjectStatsOnSelectObject) showObjectStatsInfo();
        }
        setText(currentObjectDescriptionText, description);
        if (currentObjectSelectedImage) currentObjectSelectedImage->setTexture(record->icon);
    }

    if (record && showingInventoryList) {
        // Depending on the setting, the flag means fully broken or merely worn. In the second case
        // an object at 90 of 100 durability counts as broken, both for repairing and for the parts
        // it yields.
        currentObjectIsBroken = repairObjectsOnlyIfFullyBroken
                                    ? mainCraftingSystem->isObjectBroken(currentObjectSelectedIndex)
                                    : !mainCraftingSystem->isObjectDurabilityComplete(currentObjectSelectedIndex);

        // Needs a blueprint with at least one part to give back.
        currentObjectCanbeDisassembled = blueprint && !blueprint->disassembleIngredientObjectInfoList.empty();
        // Where the menu limits this to benches, the button needs an open bench whose own flag
        // allows it too. Without the limit it appears anywhere. Repairing and upgrading follow the
        // same pattern.
        setShown(disassembleButton, currentObjectCanbeDisassembled &&
                                        (!disassembleObjectsOnlyOnWorkbenchEnabled ||
                                         (openedAtWorkbench() &&
                                          currentCraftingWorkbenchSystem->disassembleObjectsOnlyOnWorkbenchEnabled)));

        const bool repairShown =
            currentObjectIsBroken &&
            (!repairObjectsOnlyOnWorkbenchEnabled ||
             (openedAtWorkbench() && currentCraftingWorkbenchSystem->repairObjectsOnlyOnWorkbenchEnabled));
        setShown(repairButton, repairShown);
        setShown(repairIngredientsPanel, repairShown);
        // The cost rows are refilled only when they are visible; the old rows are hidden first, so
        // a shorter cost leaves none behind.
        if (repairShown) {
            hideRows(currentRepairIngredientsInfoList);
            if (blueprint)
                fillIngredientRows(currentRepairIngredientsInfoList, blueprint->repairIngredientObjectInfoList);
        }

        // Placing is not offered at a bench, which matches the refusal in setPlacementActiveState.
        setShown(placeObjectButton, currentObjectCanBePlaced && !menuOpenedFromWorkbench);

        if (useUpgradePanelEnabled)
            setShown(upgradeButton, mainCraftingSystem->objectCanBeUpgraded(currentObjectSelectedName) &&
                                        (!upgradeObjectsOnlyOnWorkbencheEnabled ||
                                         (openedAtWorkbench() &&
                                          currentCraftingWorkbenchSystem->upgradeObjectsOnlyOnWorkbencheEnabled)));
    }

    if (record) checkIfShowCurrentObjectMesh(true);

    if (showDebugPrint)
        Log::info("Crafting object selected {} of {}", currentObjectSelectedName, currentObjectCategorySelectedName);
    // The stat rows belong to the upgrade panel, so they are refreshed only while it is open.
    if (upgradePanelActive) updateObjectStatsPanelListInfo();
}

void craftingUISystem::checkIfShowCurrentObjectMesh(bool state)
{
    // The order of the tests matters: the bench is read only after openedAtWorkbench has proved
    // that it exists.
    if (!openedAtWorkbench() || !currentCraftingWorkbenchSystem->showCurrentObjectMesh) return;
    // The previous mesh goes before a new one is made, so the bench shows at most one. With state
    // false, the removal is all that happens.
    if (currentObjectMesh) destroy(currentObjectMesh);
    currentObjectMesh = nullptr;
    if (!state || !mainCraftingSystem) return;

    const Ref<SceneObject> mesh = mainCraftingSystem->getInventoryMeshByName(currentObjectSelectedName);
    const Ref<Transform> place = currentCraftingWorkbenchSystem->currentObjectMeshPlaceTransform;
    if (!mesh || !place) return;
    // The copy becomes a child of the bench's place and is then set to its origin, so it moves and
    // turns with the bench.
    currentObjectMesh = instantiate(mesh, place->position(), place->rotation(), place);
    currentObjectMesh->transform()->setLocalPosition(Vec3::zero);
    currentObjectMesh->transform()->setLocalRotation(Quat::identity);
    currentObjectMesh->setActive(true);
}

// Upgrades

void craftingUISystem::showUpgradePanel()
{
    if (!useUpgradePanelEnabled) return;
    // From now on updateObjectPanelInfo refreshes the stat rows at each selection, until
    // closeUpgradePanel clears the flag.
    upgradePanelActive = true;
    eventOnOpenUpgradeObjectPanel();
    setShown(upgradePanel, true);
}

void craftingUISystem::closeUpgradePanel()
{
    if (!useUpgradePanelEnabled) return;
    upgradePanelActive = false;
    eventOnCloseUpgradeObjectPanel();
    setShown(upgradePanel, false);
}

void craftingUISystem::updateObjectStatsPanelListInfo()
{
    // Old rows are freed before any early return, so an object without stats shows none instead of
    // those of the last one.
    for (const auto& row : objectStatButtonInfoList) {
        const Ref<SceneObject> shown = row->buttonGameObject ? row->buttonGameObject : row->object();
        if (!shown->activeSelf()) continue;
        shown->setActive(false);
        row->objectAssigned = false;
    }
    if (!mainCraftingSystem) return;
    const List<Shared<objectStatInfo>> stats = mainCraftingSystem->getStatsFromObjectByName(currentObjectSelectedName);
    if (stats.empty()) return;
    if (showDebugPrint) Log::info("Object stats {}", stats.size());

    for (int i = 0; i < stats.size(); i++) {
        // Stats beyond the last row are left out, with one warning for them all.
        if (!objectStatButtonInfoList.hasIndex(i)) {
            Log::warning("WARNING: There are not enough stat rows, increase the initial amount to spawn on start");
            return;
        }
        const auto& stat = stats[i];
        const auto& row = objectStatButtonInfoList[i];
        setShown(row->buttonGameObject ? row->buttonGameObject : row->object(), true);
        row->objectAssigned = true;
        setText(row->statNameText, stat->Name);
        if (row->statImage) row->statImage->setTexture(stat->statIcon);
        // A stat is either an amount, shown by slider and text, or a yes or no, shown by the
        // toggle. Rows are reused, so each part is set both ways, and a row may lack any of them.
        setShown(row->statSlider ? row->statSlider->object() : nullptr, stat->statIsAmount);
        setShown(row->statValueText ? row->statValueText->object() : nullptr, stat->statIsAmount);
        setShown(row->statToggle ? row->statToggle->object() : nullptr, !stat->statIsAmount);
        if (stat->statIsAmount) {
            setText(row->statValueText, fmt::format("{}", stat->currentFloatValue));
            if (row->statSlider) {
                // The maximum is set first, so the value is placed on this stat's range and not on
                // that of the row's previous stat.
                row->statSlider->setMaxValue(stat->maxFloatValue);
                row->statSlider->setValueWithoutNotify(stat->currentFloatValue);
            }
        } else if (row->statToggle) {
            row->statToggle->setIsOnWithoutNotify(stat->currentBoolState);
        }
    }
}

// The amount to make

void craftingUISystem::showAmountToCreate()
{
    setText(currentAmountOfObjectsSelectedText, std::to_string(currentAmountToCreate));
}

// Raising the amount first checks that one more could be made: at 2 wood each with 5 held, going
// from 2 to 3 would need 6 and is refused, so the amount stays at 2.
void craftingUISystem::increaseOrDecreaseAmountToCreate(bool state)
{
    if (state) {
        const bool possible = canObjectBeCreated(currentObjectCategorySelectedName, currentObjectSelectedName,
                                                 currentAmountToCreate + 1, true);
        if (showDebugPrint) Log::info("Can make {}: {}", currentAmountToCreate + 1, possible);
        if (possible) currentAmountToCreate++;
    } else {
        currentAmountToCreate--;
    }
    // Lowering stops at 1, so a creation is not asked for zero units from here.
    currentAmountToCreate = std::max(currentAmountToCreate, 1);
    showAmountToCreate();
}

void craftingUISystem::resetAmountToCreate()
{
    currentAmountToCreate = 1;
    showAmountToCreate();
}

// The place button

void craftingUISystem::setPlacementActiveState(bool state)
{
    // Placement cannot be switched on or off from a bench.
    if (menuOpenedFromWorkbench || !mainCraftingSystem) return;
    // The slot is handed over before placement is switched, so the system already knows which
    // object is meant. Only in the inventory list is the index a slot, and -1 means that none is
    // selected.
    if (state && showingInventoryList && currentObjectSelectedIndex != -1)
        mainCraftingSystem->setCurrentInventoryObjectSelectedIndex(currentObjectSelectedIndex);
    mainCraftingSystem->setPlacementActiveState(state);
}

}
