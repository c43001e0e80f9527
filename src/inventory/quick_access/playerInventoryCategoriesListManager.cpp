/*
 * Filters the inventory grid by category, by switching the buttons of the inventory manager's
 * records on and off, and opens or closes the tab panel beside it. A tab press goes to
 * selectInventoryCategory, which works on one tab or on the set in categoriesStringList, depending
 * on selectingMultipleCategories. The open, close and toggle calls set categoryListPanelActive and
 * leave the work to updateInventoryListPanelPosition. Closing drops the filter and ends multiple
 * selection.
 */
#include "inventory/quick_access/playerInventoryCategoriesListManager.h"

#include "inventory/manager/inventoryManager.h"

namespace Torvane {

void playerInventoryCategoriesListManager::onStart()
{
    // Hides the panel without raising the closed event or moving the grid panel;
    // updateInventoryListPanelPosition does those.
    if (categoryListPanel) categoryListPanel->setActive(false);
}

void playerInventoryCategoriesListManager::setCategorySelectedState(categoryInfo& category, bool state)
{
    // The flag is the state that the other methods read; the icons just mirror it, so a tab
    // without icons still works.
    category.categorySelected = state;
    if (category.categoryLowerIcon) category.categoryLowerIcon->setActive(state);
    if (category.categoryButtonIcon)
        category.categoryButtonIcon->setColor(state ? categorySelectedIconColor : categorUnSelectedIconColor);
}

void playerInventoryCategoriesListManager::hideInventoryOptionsOnSlotPanel()
{
    if (mainInventoryManager) mainInventoryManager->setInventoryOptionsOnSlotPanelActiveState(false);
}

void playerInventoryCategoriesListManager::selectInventoryCategory(std::string categoryName)
{
    // Here a press toggles the named tab and categoriesStringList follows it. With A selected,
    // pressing B shows A and B; pressing A again leaves B.
    if (selectingMultipleCategories) {
        for (const auto& category : categoryInfoList) {
            if (category->Name != categoryName) continue;
            currentCategoryInfo = category;
            setCategorySelectedState(*category, !category->categorySelected);
            if (category->categorySelected) {
                if (!categoriesStringList.contains(category->Name)) categoriesStringList.add(category->Name);
            } else {
                categoriesStringList.remove(category->Name);
            }
        }
    } else {
        for (const auto& category : categoryInfoList) {
            if (category->Name == categoryName) {
                currentCategoryInfo = category;
                // In single mode a second press on the selected tab leaves it selected instead of
                // switching it off.
                if (!category->categorySelected) setCategorySelectedState(*category, true);
            } else {
                setCategorySelectedState(*category, false);
            }
        }
        // Single mode filters by the name passed in. Emptying the list keeps old names out of a
        // later multiple selection, which starts from the tabs then selected.
        categoriesStringList.clear();
    }

    if (mainInventoryManager) {
        for (const auto& item : mainInventoryManager->inventoryList) {
            if (!item->button) continue;
            const bool filterable = item->inventoryGameObject && !item->hideSlotOnMenu;
            // A record without an object, or marked as hidden, stays off whatever the category.
            // With multiple selection on and no tab selected, the list is empty and so no slot is
            // shown.
            const bool shown =
                filterable && (selectingMultipleCategories ? categoriesStringList.contains(item->categoryName)
                                                           : item->categoryName == categoryName);
            item->button->object()->setActive(shown);
        }
    }

    resetScroll();
    hideInventoryOptionsOnSlotPanel();
}

void playerInventoryCategoriesListManager::enableOrDisableCategoryListPanel()
{
    categoryListPanelActive = !categoryListPanelActive;
    updateInventoryListPanelPosition();
}

void playerInventoryCategoriesListManager::enableCategoryListPanel()
{
    categoryListPanelActive = true;
    updateInventoryListPanelPosition();
}

void playerInventoryCategoriesListManager::disableCategoryListPanel()
{
    categoryListPanelActive = false;
    updateInventoryListPanelPosition();
}

void playerInventoryCategoriesListManager::updateInventoryListPanelPosition()
{
    // Listeners run before the panel is switched and the grid moved, so they see the new flag with
    // the old layout.
    if (categoryListPanelActive)
        eventOnCategoriesPanelOpened();
    else
        eventOnCategoriesPanelClosed();
    if (categoryListPanel) categoryListPanel->setActive(categoryListPanelActive);

    // These two rects serve as templates: their position and size are copied to the grid panel. If
    // the one needed is missing, the grid panel stays where it is.
    const Ref<RectTransform> placement =
        categoryListPanelActive ? inventoryListPanelScaleOnCategoryOpened : inventoryListPanelScaleOnCategoryClosed;
    if (inventoryListPanel && placement) {
        inventoryListPanel->setAnchoredPosition(placement->anchoredPosition());
        inventoryListPanel->setSizeDelta(placement->sizeDelta());
    }

    if (!categoryListPanelActive) {
        enableAllCategories();
        // The toggle switches multiple selection off and, because the panel flag is already false,
        // clears the tab icons as well. Otherwise they are cleared directly.
        if (selectingMultipleCategories)
            enableOrDisableSelectingMultipleCategories();
        else
            disableAllCategoriesIcons();
        categoriesStringList.clear();
    }

    resetScroll();
    hideInventoryOptionsOnSlotPanel();
}

void playerInventoryCategoriesListManager::enableAllCategories()
{
    // This tests hideSlotOnMenu but not the record's object, so slots without an object, which a
    // category filter hides, come back here.
    if (mainInventoryManager)
        for (const auto& item : mainInventoryManager->inventoryList)
            if (item->button && !item->button->object()->activeSelf() && !item->hideSlotOnMenu)
                item->button->object()->setActive(true);
    hideInventoryOptionsOnSlotPanel();
}

void playerInventoryCategoriesListManager::enableOrDisableSelectingMultipleCategories()
{
    selectingMultipleCategories = !selectingMultipleCategories;
    if (!selectingMultipleCategories) {
        if (combineCategoriesIcon) combineCategoriesIcon->setColor(categorUnSelectedIconColor);
        // While the panel is open, leaving multiple selection keeps the tabs and the grid as they
        // are until the next press.
        if (!categoryListPanelActive) disableAllCategoriesIcons();
    } else {
        if (combineCategoriesIcon) combineCategoriesIcon->setColor(categorySelectedIconColor);
        // Tabs already selected enter the list, so the next press adds to the current filter
        // instead of replacing it.
        for (const auto& category : categoryInfoList)
            if (category->categorySelected && !categoriesStringList.contains(category->Name))
                categoriesStringList.add(category->Name);
    }
    hideInventoryOptionsOnSlotPanel();
}

void playerInventoryCategoriesListManager::disableAllCategoriesIcons()
{
    for (const auto& category : categoryInfoList) setCategorySelectedState(*category, false);
}

void playerInventoryCategoriesListManager::resetScroll()
{
    restart(scrollRoutine, resetScrollCoroutine());
}

Routine playerInventoryCategoriesListManager::resetScrollCoroutine()
{
    if (!inventorySlotsScrollbar) co_return;
    // Going to 0 and, a frame later, to 1 makes the value change even when the bar already stood
    // at 1.
    inventorySlotsScrollbar->setValue(0);
    co_await Wait::nextFrame();
    // The scrollbar is tested again because it may have gone away during the wait.
    if (inventorySlotsScrollbar) inventorySlotsScrollbar->setValue(1);
}

}
