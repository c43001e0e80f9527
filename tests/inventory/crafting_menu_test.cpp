// The crafting menu's lists on the Training Ground's player: which blueprint buttons show for which tab, category
// and unlock, the search, the first selection, shared tab buttons and the ingredient rows.
#include "core/utilities/TVN_Utils.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/manager/inventoryManager.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class CraftingMenuLists : public testing::Test {
protected:
    void SetUp() override
    {
        world.loadScene("Training Ground");
        world.run(0.6s);
        const auto player = TVN_Utils::findMainPlayerOnScene();
        inventory = player->getComponent<inventoryManager>();
        crafting = player->getComponent<craftingSystem>();
        menu = findInScene<craftingUISystem>(Inactive::include);
    }

    void openMenu()
    {
        menu->openOrCloseMenuFromTouch();
        world.step(2);
        ASSERT_TRUE(menu->menuOpened);
    }

    Ref<craftingObjectButtonInfo> button(std::string_view name) const
    {
        return menu->craftingObjectButtonInfoList.find(
            [&](const Ref<craftingObjectButtonInfo>& entry) { return entry->objectName == name; });
    }
    bool shown(std::string_view name) const
    {
        const auto found = button(name);
        return found && (found->buttonGameObject ? found->buttonGameObject : found->object())->activeSelf();
    }
    /// The names of the blueprint buttons that show, in pool order.
    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : menu->craftingObjectButtonInfoList)
            if ((entry->buttonGameObject ? entry->buttonGameObject : entry->object())->activeSelf())
                names.push_back(entry->objectName);
        return names;
    }
    Shared<craftingUISystem::panelInfo> tab(std::string_view name) const
    {
        for (const auto& category : menu->panelCategoryInfoList)
            for (const auto& panel : category->panelInfoList)
                if (panel->Name == name) return panel;
        return nullptr;
    }
    void search(std::string text)
    {
        menu->searcherInputField->setTextWithoutNotify(text);
        menu->checkShowAllObjectsByFilter();
    }

    TestWorld world;
    Ref<inventoryManager> inventory;
    Ref<craftingSystem> crafting;
    Ref<craftingUISystem> menu;
};

using Names = std::vector<std::string>;

}

// Refilling shows no raw material; the tab opened after it shows the raw materials of its categories too.
TEST_F(CraftingMenuLists, ATabShowsTheRawMaterialsThatTheRefillLeftHidden)
{
    openMenu();
    EXPECT_EQ(shownNames(), (Names{"Potion", "Health Kit", "Battery", "Lantern", "Generator", "Scrap Drill",
                                   "Scrap Press", "Signal Lamp", "Scrap Metal"}));
    menu->openPanelInfo(tab("Consumables")->panelButton);
    EXPECT_EQ(shownNames(), (Names{"Potion", "Health Kit"}));
    EXPECT_EQ(menu->currentObjectCategorySelectedName, "Consumables");
    EXPECT_EQ(menu->currentObjectSelectedName, "Potion");
    menu->openPanelInfo(tab("Parts")->panelButton);
    EXPECT_EQ(shownNames().back(), "Scrap Metal");
    EXPECT_EQ(menu->currentObjectSelectedName, "Battery");

    // Every menu opening refills without raw materials and then opens the first tab.
    menu->openOrCloseMenuFromTouch();
    world.step(1);
    crafting->allowAllObjectCategoriesToCraftAtAnyMomentEnabled = false;
    crafting->objectCategoriesToCraftAvailableAtAnyMoment = {"Parts"};
    openMenu();
    EXPECT_FALSE(shown("Potion"));
    EXPECT_TRUE(shown("Scrap Metal"));
    EXPECT_EQ(menu->currentObjectSelectedName, "Battery");
}

// The first unlocked blueprint in pool order is of a category that cannot be made here: the next unlocked one that
// can is chosen.
TEST_F(CraftingMenuLists, TheFirstSelectionSkipsLockedBlueprintsAndUnavailableCategories)
{
    crafting->allowAllObjectCategoriesToCraftAtAnyMomentEnabled = false;
    crafting->objectCategoriesToCraftAvailableAtAnyMoment = {"Parts"};
    menu->useOnlyBlueprintsUnlocked = true;
    menu->blueprintsUnlockedList = {"Potion", "Generator", "Lantern"};
    openMenu();
    EXPECT_EQ(menu->currentObjectSelectedName, "Lantern");
    EXPECT_EQ(shownNames(), (Names{"Lantern", "Generator"}));

    // None left: the detail panel is emptied.
    menu->blueprintsUnlockedList = {"Potion"};
    menu->openPanelInfo(tab("All")->panelButton);
    EXPECT_TRUE(shownNames().empty());
    EXPECT_EQ(menu->currentObjectNameText->text(), "");
}

TEST_F(CraftingMenuLists, ASearchThatFindsNothingHidesAllAndEmptyingItShowsEveryCategory)
{
    openMenu();
    menu->openPanelInfo(tab("Consumables")->panelButton);
    const std::string selected = menu->currentObjectNameText->text();

    search("SCRAP");
    EXPECT_EQ(shownNames(), (Names{"Scrap Drill", "Scrap Press", "Scrap Metal"}));
    EXPECT_TRUE(menu->objectFilterActive);
    EXPECT_FALSE(menu->showAllCategoriesActive);

    search("xyz");
    EXPECT_TRUE(shownNames().empty());
    EXPECT_EQ(menu->currentObjectNameText->text(), selected);

    // The Consumables tab is still the chosen one, yet every category shows.
    search("");
    EXPECT_FALSE(menu->objectFilterActive);
    EXPECT_TRUE(menu->showAllCategoriesActive);
    EXPECT_EQ(shownNames().size(), 9u);
    EXPECT_EQ(menu->currentObjectCategorySelectedName, "Consumables");
}

// Two tabs on one button are both applied, in order: the last decides, and only its event fires.
TEST_F(CraftingMenuLists, TwoTabsOnOneButtonAreAppliedInOrderAndTheLastDecides)
{
    const auto consumables = tab("Consumables");
    const auto parts = tab("Parts");
    consumables->panelButton = parts->panelButton;
    consumables->useEventsOnSelectPanel = true;
    parts->useEventsOnSelectPanel = true;
    EventCount consumablesSelected(consumables->eventOnSelectPanel), partsSelected(parts->eventOnSelectPanel);
    openMenu();

    menu->openPanelInfo(parts->panelButton);
    EXPECT_EQ(menu->currentObjectCategorySelectedName, "Parts");
    EXPECT_EQ(menu->currentObjectCategoryNameText->text(), "Parts");
    EXPECT_EQ(menu->currentObjectSelectedName, "Battery");
    EXPECT_EQ(consumablesSelected(), 0);
    EXPECT_EQ(partsSelected(), 1);
}

TEST_F(CraftingMenuLists, AnIngredientRowTellsTheAmountNeededOverTheAmountHeldAndTheAmountStaysAtLeastOne)
{
    openMenu();
    menu->openPanelInfo(tab("Parts")->panelButton);
    ASSERT_EQ(menu->currentObjectSelectedName, "Battery");
    const auto row = menu->currentObjectIngredientsInfoList[0];
    EXPECT_EQ(row->objectName, "Scrap Metal");
    EXPECT_EQ(row->amountAvailableToCreateText->text(), "2/0");
    EXPECT_FALSE(menu->currentObjectIngredientsInfoList[1]->objectAssigned);

    // Five plates make two batteries and not three.
    inventory->addObjectAmountToInventoryByName("Scrap Metal", 5);
    menu->checkButtonPressed(button("Battery")->object());
    EXPECT_EQ(row->amountAvailableToCreateText->text(), "2/5");
    for (int i = 0; i < 4; i++) menu->increaseOrDecreaseAmountToCreate(true);
    EXPECT_EQ(menu->currentAmountToCreate, 2);
    EXPECT_EQ(menu->currentAmountOfObjectsSelectedText->text(), "2");
    for (int i = 0; i < 4; i++) menu->increaseOrDecreaseAmountToCreate(false);
    EXPECT_EQ(menu->currentAmountToCreate, 1);
}

}
