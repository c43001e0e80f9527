#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryManager;

/// The category tabs of the inventory menu, which filter the grid to one or several categories.
class playerInventoryCategoriesListManager : public Component {
public:
    /// One tab.
    struct categoryInfo {
        std::string Name;  ///< A category name as the inventory's records carry it.
        Ref<RawImage> categoryButtonIcon;
        Ref<SceneObject> categoryLowerIcon;  ///< The underline shown while selected.
        bool categorySelected = false;
    };

    // Settings
    Color categorySelectedIconColor{1, 0.69f, 0.18f, 1};
    Color categorUnSelectedIconColor{1, 1, 1, 1};
    List<Shared<categoryInfo>> categoryInfoList;

    // State
    bool categoryListPanelActive = false;
    bool selectingMultipleCategories = false;
    List<std::string> categoriesStringList;  ///< The tabs selected together.

    // Events
    Event<> eventOnCategoriesPanelOpened;
    Event<> eventOnCategoriesPanelClosed;

    // Widgets and neighbours
    Ref<SceneObject> categoryListPanel;
    Ref<RectTransform> inventoryListPanel;  ///< The grid's panel, moved and resized with the tab panel.
    Ref<RectTransform> inventoryListPanelScaleOnCategoryOpened;
    Ref<RectTransform> inventoryListPanelScaleOnCategoryClosed;
    Ref<inventoryManager> mainInventoryManager;
    Ref<Scrollbar> inventorySlotsScrollbar;
    Ref<RawImage> combineCategoriesIcon;
    Shared<categoryInfo> currentCategoryInfo;

    void selectInventoryCategory(std::string categoryName);
    void enableOrDisableCategoryListPanel();
    void enableCategoryListPanel();
    void disableCategoryListPanel();
    void updateInventoryListPanelPosition();
    void enableAllCategories();
    void enableOrDisableSelectingMultipleCategories();
    void disableAllCategoriesIcons();
    void resetScroll();

protected:
    void onStart() override;

private:
    Routine resetScrollCoroutine();
    void setCategorySelectedState(categoryInfo& category, bool state);
    void hideInventoryOptionsOnSlotPanel();

    RoutineHandle scrollRoutine;
};

}
