// The inventory menu's option buttons, named layouts of its panels, and its category tabs.
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuPanelsSystem.h"
#include "inventory/quick_access/inventorySlotOptionsButtons.h"
#include "inventory/quick_access/playerInventoryCategoriesListManager.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Both heights come from one count: a fixed extra plus buttonHeight for each option that is on.
// The three calls share one panel, so each also checks that the options of the call before are
// gone.
TEST(MenuOptions, ThePanelShowsTheOptionsAskedForAndFitsTheirNumber)
{
    TestWorld world;
    auto options = world.build<inventorySlotOptionsButtons>(R"(
        extends: ui/canvas
        components:
          inventorySlotOptionsButtons:
            buttonHeight: 40
            extraHeight: 12
            panelBackgroundOffset: 20
            useButton: Use
            dropButton: Drop
            examineButton: Examine
            equipButton: Equip
            optionsPanel: Panel
            panelBackground: Background
        children:
          Panel: {components: {RectTransform: {sizeDelta: [200, 0]}}}
          Background: {components: {RectTransform: {sizeDelta: [210, 0]}}}
          Use: {}
          Drop: {}
          Examine: {}
          Equip: {}
    )");
    world.step();

    // Flags left out of the initializer keep their default, which the equip button below shows to
    // be off. A call therefore states the whole set of options, not a change to the last one.
    options->setButtonsState({.useState = true, .dropState = true, .examineState = true});
    EXPECT_EQ(options->numberOfOptionsEnabled, 3);
    EXPECT_TRUE(options->useButton->activeSelf());
    EXPECT_FALSE(options->equipButton->activeSelf());
    // extraHeight plus three buttons, 12 + 120 = 132. Only the height is set; the width of 200 is
    // the template's own.
    EXPECT_FLOAT_EQ(options->optionsPanel->size().y, 12 + 3 * 40);
    EXPECT_FLOAT_EQ(options->optionsPanel->size().x, 200);
    // The background adds panelBackgroundOffset instead of extraHeight, so it ends at 140, eight
    // more than the panel.
    EXPECT_FLOAT_EQ(options->panelBackground->size().y, 20 + 3 * 40);

    // Missing buttons are passed over, but their flags count.
    options->setButtonsState({.repairState = true});
    // The template names no repair button, so this 1 can come only from the flag.
    EXPECT_EQ(options->numberOfOptionsEnabled, 1);
    EXPECT_FALSE(options->useButton->activeSelf());
    options->setButtonsState({});
    // With no option on, each panel shrinks to its fixed part, not to zero.
    EXPECT_FLOAT_EQ(options->optionsPanel->size().y, 12);
    EXPECT_FLOAT_EQ(options->panelBackground->size().y, 20);
}

// The calls build on each other: Examine is applied, applied again, left for Regular, and Regular
// is then left for a name that is not in the list. Each expectation depends on the state that the
// call before it left behind.
TEST(MenuLayouts, ALayoutPlacesItsPanelsOnceAndAnUnknownOneOnlyUnmarksTheRest)
{
    TestWorld world;
    auto panels = world.build<inventoryMenuPanelsSystem>(R"(
        extends: ui/canvas
        components:
          inventoryMenuPanelsSystem:
            inventoryPanelsInfoList:
              - Name: Examine
                useEventOnPanel: true
                extraElementList: [Hint]
                inventoryPanelInfoList:
                  - {Name: Grid, inventoryPanel: Grid, isActive: false}
                  - Name: Details
                    inventoryPanel: Details
                    isActive: true
                    adjustPanelToRectTransform: true
                    rectTransformToAdjust: Wide
                    setNewScale: true
                    newScale: [1.5, 2]
              - Name: Regular
                inventoryPanelInfoList: [{Name: Grid, inventoryPanel: Grid, isActive: true}]
        children:
          Grid: {components: {RectTransform: {sizeDelta: [300, 300]}}}
          Details: {components: {RectTransform: {sizeDelta: [100, 100]}}}
          Wide: {components: {RectTransform: {anchors: top, anchoredPosition: [0, -40], sizeDelta: [600, 80]}}}
          Hint: {active: false}
    )");
    world.step();
    // Hooked up before the first layout is set, so the count covers both calls for Examine.
    EventCount applied(panels->inventoryPanelsInfoList[0]->eventOnPanel);
    // Kept as a handle because its scale is read again after the layout has changed.
    const auto details = findObject("Details")->getComponent<RectTransform>();

    panels->setInventoryPanelByName("Examine");
    EXPECT_EQ(panels->currentState, "Examine");
    // The layout has just switched Grid off, so the search must be told to include inactive
    // objects.
    EXPECT_FALSE(findObject("Grid", Inactive::include)->activeSelf());
    EXPECT_TRUE(findObject("Hint")->activeSelf());
    // Details starts at 100 by 100 and takes the 600 by 80 of Wide. The size has two parts and
    // isNear compares three, hence the zero.
    EXPECT_TRUE(isNear(Vec3(details->sizeDelta().x, details->sizeDelta().y, 0), {600, 80, 0}));
    // newScale gives only x and y; z stays 1.
    EXPECT_TRUE(isNear(details->localScale(), {1.5f, 2, 1}));
    // Asking for the layout already in place does nothing, so the event count stays at 1.
    panels->setInventoryPanelByName("Examine");
    EXPECT_EQ(applied(), 1);

    panels->setInventoryPanelByName("Regular");
    EXPECT_TRUE(findObject("Grid")->activeSelf());
    EXPECT_FALSE(findObject("Hint", Inactive::include)->activeSelf());
    // Regular does not mention Details, so its scale goes back to one because Examine is left, not
    // because Regular sets it.
    EXPECT_TRUE(isNear(details->localScale(), Vec3::one));

    panels->setInventoryPanelByName("Nowhere");
    EXPECT_FALSE(panels->inventoryPanelsInfoList[0]->isCurrentState);
    EXPECT_FALSE(panels->inventoryPanelsInfoList[1]->isCurrentState);
    // No panel is touched by the unknown name: Grid stays on, as Regular left it.
    EXPECT_TRUE(findObject("Grid")->activeSelf());
}

// Holds an inventory of five slots and two tabs over it. Two slots are there to be left out: Note
// by its flag and the nameless one for want of an object.
class CategoryTabs : public testing::Test {
protected:
    CategoryTabs()
    {
        tabs = world.build<playerInventoryCategoriesListManager>(R"(
            extends: ui/canvas
            components:
              inventoryManager: {}
              playerInventoryCategoriesListManager:
                mainInventoryManager: .
                categoryListPanel: Tabs
                categoryInfoList:
                  - {Name: Items, categoryLowerIcon: Tabs/Items Line}
                  - {Name: Gear, categoryLowerIcon: Tabs/Gear Line}
            children:
              Tabs:
                children:
                  Items Line: {active: false}
                  Gear Line: {active: false}
        )");
        inventory = tabs->getComponent<inventoryManager>();
        inventory->setInventoryEnabledState(false);
        // The order of these calls is the order in which shown() reports names, so the expected
        // lists below depend on it.
        slot("Battery", "Items");
        slot("Key", "Items");
        slot("Blade", "Gear");
        auto hidden = slot("Note", "Items");
        hidden->hideSlotOnMenu = true;
        // It belongs to Items, so when that tab leaves it out, the category cannot be the reason.
        auto empty = slot("", "Items");
        empty->inventoryGameObject = nullptr;
        world.step();
    }

    // The returned record is the one the list holds, so the caller can still change it after it
    // was added. Each slot gets a button object of its own, whose active state shown() reads.
    Shared<inventoryInfo> slot(std::string name, std::string category)
    {
        auto record = makeShared<inventoryInfo>();
        record->Name = name;
        record->categoryName = std::move(category);
        record->inventoryGameObject = world.build("name: Mesh");
        record->button = world.build("{name: Slot, components: {Button: {}}}")->getComponent<Button>();
        inventory->inventoryList.add(record);
        return record;
    }

    // Goes by the button objects themselves, not by flags in the records, and so reports what the
    // player would see.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> names;
        for (const auto& record : inventory->inventoryList)
            if (record->button->object()->activeSelf()) names.push_back(record->Name);
        return names;
    }

    TestWorld world;
    Ref<playerInventoryCategoriesListManager> tabs;
    Ref<inventoryManager> inventory;
};

TEST_F(CategoryTabs, ATabShowsOnlyItsCategoryAndHidesEmptyAndHiddenSlots)
{
    tabs->selectInventoryCategory("Items");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Battery", "Key"}));
    EXPECT_TRUE(tabs->categoryInfoList[0]->categorySelected);
    EXPECT_TRUE(findObject("Items Line", Inactive::include)->activeSelf());

    tabs->selectInventoryCategory("Gear");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Blade"}));
    // While one tab at a time is selected, choosing another takes the mark off the last.
    EXPECT_FALSE(tabs->categoryInfoList[0]->categorySelected);
    // Pressing the selected tab again keeps it selected here; only with several tabs allowed does
    // a second press take it away.
    tabs->selectInventoryCategory("Gear");
    EXPECT_TRUE(tabs->categoryInfoList[1]->categorySelected);

    // Closing the tab panel shows every slot but those hidden from the menu, the empty one included.
    tabs->enableCategoryListPanel();
    tabs->disableCategoryListPanel();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Battery", "Key", "Blade", ""}));
    EXPECT_FALSE(tabs->categoryInfoList[1]->categorySelected);
}

// Here the selection is a set of categories: a press adds one that is absent and removes one that
// is present.
TEST_F(CategoryTabs, TabsSelectedTogetherAddUpAndASecondPressTakesOneAway)
{
    tabs->enableCategoryListPanel();
    tabs->enableOrDisableSelectingMultipleCategories();
    tabs->selectInventoryCategory("Items");
    tabs->selectInventoryCategory("Gear");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Battery", "Key", "Blade"}));

    tabs->selectInventoryCategory("Items");
    tabs->selectInventoryCategory("Gear");
    // An empty selection shows no slots at all, unlike the closed panel, which shows nearly all of
    // them.
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(tabs->categoriesStringList.empty());

    tabs->disableCategoryListPanel();
    // Closing the panel also ends the mode for several tabs.
    EXPECT_FALSE(tabs->selectingMultipleCategories);
}

}
}
