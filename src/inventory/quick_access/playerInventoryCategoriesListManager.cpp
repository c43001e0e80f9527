#include "inventory/quick_access/playerInventoryCategoriesListManager.h"

namespace Torvane {

void playerInventoryCategoriesListManager::selectInventoryCategory(std::string categoryName) {}

void playerInventoryCategoriesListManager::enableOrDisableCategoryListPanel() {}

void playerInventoryCategoriesListManager::enableCategoryListPanel() {}

void playerInventoryCategoriesListManager::disableCategoryListPanel() {}

void playerInventoryCategoriesListManager::updateInventoryListPanelPosition() {}

void playerInventoryCategoriesListManager::enableAllCategories() {}

void playerInventoryCategoriesListManager::enableOrDisableSelectingMultipleCategories() {}

void playerInventoryCategoriesListManager::disableAllCategoriesIcons() {}

void playerInventoryCategoriesListManager::resetScroll() {}

void playerInventoryCategoriesListManager::onStart() {}

Routine playerInventoryCategoriesListManager::resetScrollCoroutine()
{
    co_return;
}

void playerInventoryCategoriesListManager::setCategorySelectedState(categoryInfo& category, bool state) {}

void playerInventoryCategoriesListManager::hideInventoryOptionsOnSlotPanel() {}

}
