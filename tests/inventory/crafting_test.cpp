// Crafting on the Training Ground's player: what the blueprints make and take, and nothing more; the faults that lose
// or invent objects; the placement cycle; and the stations that link, pass energy, extract and process.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/crafting/craftingStationSystem.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/craftingWorkbenchSystem.h"
#include "inventory/crafting/craftingZoneSystem.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/crafting/placement/craftedObjectPlacedHelper.h"
#include "inventory/crafting/placement/craftingPlacementSystem.h"
#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/materials/energyStationSystem.h"
#include "inventory/materials/materialExtractionStationSystem.h"
#include "inventory/materials/materialExtractionStationUISystem.h"
#include "inventory/materials/materialsZoneSystem.h"
#include "inventory/materials/processStationSystem.h"
#include "inventory/materials/simpleDeviceStationSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Shared set-up for the tests that need the whole player: the scene's inventory, crafting system
// and menu, with helpers to count, give and open. Each test loads the scene afresh, yet blueprints
// are shared between tests, so a test that edits one has to restore it.
class CraftingRules : public testing::Test {
protected:
    void SetUp() override
    {
        world.loadScene("Training Ground");
        // The scene runs for a moment before the player's components are looked up and used.
        world.run(0.6s);
        const auto player = TVN_Utils::findMainPlayerOnScene();
        inventory = player->getComponent<inventoryManager>();
        crafting = player->getComponent<craftingSystem>();
        // The menu's object may be inactive while it is closed, so the search includes inactive
        // ones.
        menu = findInScene<craftingUISystem>(Inactive::include);
    }

    // The lookup can answer below zero for an object that is not carried; clamping it to 0 keeps
    // sums such as 20 - held("Herb") right.
    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    // Callers often pass a target minus what is held, which tops the inventory up to that target:
    // holding 3 herbs, 20 - 3 adds 17.
    void give(std::string_view name, int amount) { inventory->addObjectAmountToInventoryByName(name, amount); }

    // The underlying call toggles, so this opens the menu only if it was closed. Nothing is
    // asserted here, because one test expects the menu to shut again at once.
    void openMenu()
    {
        menu->openOrCloseMenuFromTouch();
        world.step(2);
    }

    // Counts pickups lying in the scene, not units: one pickup holding several units adds 1.
    int pickupsOf(std::string_view name) const
    {
        int found = 0;
        for (const auto& pickup : findAllInScene<pickUpObject>())
            if (const auto object = pickup->getComponentInChildren<inventoryObject>(Inactive::include))
                if (object->inventoryObjectInfo->Name == name) ++found;
        return found;
    }

    TestWorld world;
    Ref<inventoryManager> inventory;
    Ref<craftingSystem> crafting;
    Ref<craftingUISystem> menu;
};

}

// The test keeps its own ledger of what the blueprints allow and compares it with the inventory
// after the actions. A craft that takes too much, gives too little or touches another of the named
// objects shows at the first step where the two part.
TEST_F(CraftingRules, ASeededRunOfRandomCraftsMendsAndTakingsApartMakesAndLosesOnlyWhatTheBlueprintsSay)
{
    const std::vector<std::string> names{"Scrap Metal", "Battery", "Lantern", "Herb", "Potion", "Health Kit"};
    give("Scrap Metal", 40);
    give("Herb", 20 - held("Herb"));
    give("Potion", 10 - held("Potion"));
    // The ledger starts from what is really held, since the player may bring objects of these
    // names along.
    std::map<std::string, int> expected;
    for (const auto& name : names) expected[name] = held(name);

    const std::vector<std::pair<std::string, std::string>> blueprints{
        {"Parts", "Battery"}, {"Parts", "Lantern"}, {"Consumables", "Health Kit"}};
    // A fixed seed repeats the same run, so the step named in a failure can be reached again.
    Random::seed(38);
    for (int step = 0; step < 200; ++step) {
        // The upper bound is exclusive, as the index into three blueprints below also relies on.
        // The draw is 0 to 3, so three steps in four craft.
        if (Random::range(0, 4) > 0) {
            const auto& [category, name] = blueprints[Random::range(0, 3)];
            const auto blueprint = menu->getBlueprintByCategoryAndName(category, name);
            const int amount = Random::range(1, 4);
            // The prediction goes unit by unit because a creation can stop part way. With 5 plates
            // and 3 batteries wanted at 2 plates each, two are made, 1 plate stays and the third
            // unit breaks the loop.
            for (int unit = 0; unit < amount; ++unit) {
                // Judged from the ledger and not from the inventory, so that an error in the
                // inventory cannot hide itself in the prediction.
                const bool enough =
                    std::ranges::all_of(blueprint->craftingIngredientObjectInfoList,
                                        [&](const auto& part) { return expected[part->Name] >= part->amountRequired; });
                if (!enough) break;
                for (const auto& part : blueprint->craftingIngredientObjectInfoList)
                    expected[part->Name] -= part->amountRequired;
                // Added inside the loop, because what one unit makes may be an ingredient of a
                // later step.
                expected[name] += blueprint->amountObtained;
            }
            menu->createObjects(amount, category, name, false, -1);
        } else if (Random::range(0, 3) == 0) {
            // Wear a lantern out and mend it for its plate of scrap, as the carried list does.
            const int slot = inventory->getInventoryObjectIndexByName("Lantern");
            // A negative index means none is carried. The step is skipped along with its
            // comparison, as nothing has changed.
            if (slot < 0) continue;
            // Setting the durability to 0 breaks the lantern, which is what gives the repair
            // something to do.
            inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", slot, 0, true);
            menu->currentObjectSelectedIndex = slot;
            // Read before the repair, which spends the plate and would change the answer.
            const bool affordable = held("Scrap Metal") >= 1;
            ASSERT_EQ(menu->activateRepairObject("Parts", "Lantern"), affordable) << "after step " << step;
            if (affordable) expected["Scrap Metal"] -= 1;
        } else {
            // Take apart a battery or a lantern from its slot, as the carried list does.
            const std::string name = Random::range(0, 2) == 0 ? "Battery" : "Lantern";
            const int slot = inventory->getInventoryObjectIndexByName(name);
            if (slot < 0) continue;
            // These fields are what choosing a carried object in the menu would leave behind. They
            // are set by hand because the menu is not opened in this test, and the slot index has
            // to match the name.
            menu->showingInventoryList = true;
            menu->currentObjectCategorySelectedName = "Parts";
            menu->currentObjectSelectedName = name;
            menu->currentObjectSelectedIndex = slot;
            menu->currentObjectIsBroken = false;
            menu->currentObjectCanbeDisassembled = true;
            menu->disassembleObject();
            // One unit leaves and the blueprint's list of recovered parts comes back, which is a
            // separate list from the ingredients.
            expected[name] -= 1;
            for (const auto& part : menu->getBlueprintByName(name)->disassembleIngredientObjectInfoList)
                expected[part->Name] += part->amountRequired;
        }
        world.step(1);
        // An ASSERT, so the run stops at the first difference instead of repeating it for the
        // remaining steps.
        for (const auto& name : names) ASSERT_EQ(held(name), expected[name]) << name << " after step " << step;
    }
}

TEST_F(CraftingRules, AFullInventoryPutsWhatIsMadeDownBesideThePlayer)
{
    give("Herb", 3);
    give("Water Flask", 1);
    // Fill every slot that is left, however many the inventory has, each to the most it holds.
    const std::vector<std::string> fillers{
        "Brass Key",   "Letter",         "Battery", "Flashlight",   "Pistol Ammo", "Rifle Ammo", "Shotgun Shells",
        "Sniper Ammo", "Grenade Rounds", "Rockets", "Charge Cells", "Health Kit",  "Scrap Metal"};
    // Lives outside the lambda, so the second filling goes on through the list where the first one
    // stopped.
    size_t next = 0;
    const auto fill = [&] {
        // The guard bounds the loop in case an object given does not fill the slot that was found.
        for (int guard = 0; guard < 100 && !inventory->isInventoryFull(); ++guard) {
            // An empty slot has amount 0 and so counts as having room. The result is used
            // unchecked, on the understanding that an inventory that is not full has such a slot.
            const auto slot = inventory->inventoryList.find([&](const Shared<inventoryInfo>& entry) {
                return entry->amount < inventory->getMaximumAmountPerSlot(*entry);
            });
            if (slot->amount > 0)
                give(slot->Name, inventory->getMaximumAmountPerSlot(*slot) - slot->amount);
            else
                give(fillers[next++ % fillers.size()], 1);  // Round again once each has a slot: a second stack.
        }
    };
    fill();
    ASSERT_TRUE(inventory->isInventoryFull());
    // Potion is missing from the fillers on purpose, so that the one made later is the only one to
    // be found.
    ASSERT_EQ(held("Potion"), 0);

    const int herbs = held("Herb");
    EXPECT_TRUE(menu->createObjects(1, "Consumables", "Potion", false, -1));
    world.step(2);
    EXPECT_EQ(held("Herb"), herbs - 2);
    // Spending the herbs may or may not free a slot, so the potion is accepted in the bag or on
    // the ground, but there must be exactly one.
    EXPECT_EQ(held("Potion") + pickupsOf("Potion"), 1);

    // An object taken back into an inventory that is full to the brim takes no room from anything: it is put down.
    fill();
    // Filled once more, because the craft may have left room that would let the lantern in.
    ASSERT_TRUE(inventory->isInventoryFull());
    crafting->giveInventoryObjectToCharacter("Lantern", 1);
    world.step(2);
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_EQ(pickupsOf("Lantern"), 1);
}

// Ingredients are taken when the time is up and not when the craft starts. Losing one in between
// must therefore cancel the craft with a message and leave the others untouched.
TEST_F(CraftingRules, ATimedCraftWhoseIngredientsWentMeanwhileSaysSoAndMakesNothing)
{
    give("Potion", 1 - held("Potion"));
    give("Herb", 2 - held("Herb"));
    openMenu();
    menu->updateObjectSelectedName("Consumables", "Health Kit");
    std::string said;
    // Keeps the text and not just a count, because the message has to name the object.
    menu->eventOnObjectNotCreated.addListener(nullptr, [&](const std::string& text) { said = text; });
    menu->confirmToCreate();
    // Confirms that the craft really is waiting; had it finished at once, removing the potion
    // below would prove nothing.
    ASSERT_TRUE(menu->anyObjectToCraftInTimeActive());

    inventory->removeObjectAmountFromInventoryByName("Potion", 1);
    const int kits = held("Health Kit");
    world.run(3.5s);
    EXPECT_FALSE(menu->anyObjectToCraftInTimeActive());
    EXPECT_EQ(held("Health Kit"), kits);
    EXPECT_EQ(said, "Not enough to make Health Kit");
    // The herbs were enough by themselves, but a craft that fails for want of the potion must not
    // take them.
    EXPECT_EQ(held("Herb"), 2);
}

TEST_F(CraftingRules, TimedCraftsHandedOverBeforeTheMenuWasOpenedRunWithoutARow)
{
    give("Scrap Metal", 4);
    // The same kind of record that a load hands over: a name, a category, an amount and the
    // seconds for one unit.
    const auto record = makeShared<craftObjectInTimeSimpleInfo>();
    record->objectName = "Battery";
    record->objectCategoryName = "Parts";
    record->amount = 2;
    record->timeToCraftObject = 0.5f;
    // Guards the premise: the menu's rows do not exist yet, so the craft has to run without one.
    ASSERT_FALSE(menu->UIElementSpawned);
    const int batteries = held("Battery");
    crafting->setCraftObjectInTimeInfoList({record});
    // Half a second passes before a handed-over craft begins, then 2 x 0.5 s of work, 1.5 s in
    // all, with 0.2 s to spare.
    world.run(1.7s);
    EXPECT_EQ(held("Battery"), batteries + 2);
    EXPECT_FALSE(crafting->anyObjectToCraftInTimeActive());
}

// Two units at 1.5 s each: the row's slider spans the whole 3 s, the row counts it down in tenths from the frame the
// craft began, and a paused game holds the count where it is.
TEST_F(CraftingRules, ATimedCraftCountsItsWholeTimeDownInItsRowAndStandsStillWhileTheGameIsPaused)
{
    // Enough for two kits, at one potion and two herbs each.
    give("Potion", 2 - held("Potion"));
    give("Herb", 4 - held("Herb"));
    openMenu();
    menu->updateObjectSelectedName("Consumables", "Health Kit");
    menu->currentAmountToCreate = 2;
    // Called directly in place of a confirm, so that the time for one unit is the test's own 1.5
    // s.
    menu->craftObjectInTime(1.5f);
    const auto row = menu->currentCraftObjectInTimeInfoList.first();
    ASSERT_TRUE(row->objectAssigned);
    ASSERT_TRUE(row->objectSlider);
    EXPECT_FLOAT_EQ(row->objectSlider->maxValue(), 3);
    // Already below 3 without a world step in between, so the countdown begins with the call and
    // not a frame later.
    EXPECT_LT(row->objectSlider->value(), 3);

    world.run(1s);
    const float left = row->objectSlider->value();
    EXPECT_NEAR(left, 2, 0.05f);
    const std::string shown = row->amountAvailableToCreateText->text();
    // A figure shown in tenths can be 0.05 off the true one; the extra thousandth absorbs float
    // error.
    EXPECT_NEAR(std::stof(shown), left, 0.051f);
    const size_t point = shown.find('.');
    // Either no point at all, as in "2", or exactly one digit behind it, as in "2.1".
    EXPECT_TRUE(point == std::string::npos || point + 2 == shown.size()) << shown;

    world.setTimeScale(0);
    world.run(1s);
    // Compared with the value from before the pause, so even a small drift while time stands still
    // fails.
    EXPECT_FLOAT_EQ(row->objectSlider->value(), left);
    EXPECT_TRUE(menu->anyObjectToCraftInTimeActive());
    world.setTimeScale(1);

    const int kits = held("Health Kit");
    world.run(1.8s);
    // 1 s and 1.8 s of running time make 2.8 s, so the craft is still under way; the paused second
    // does not count. The next 0.3 s brings it to 3.1 s.
    EXPECT_TRUE(menu->anyObjectToCraftInTimeActive());
    world.run(0.3s);
    EXPECT_FALSE(menu->anyObjectToCraftInTimeActive());
    EXPECT_EQ(held("Health Kit"), kits + 2);
    // The row is released when the craft ends, so that it no longer stands for an object.
    EXPECT_FALSE(row->objectAssigned);
}

// A craft handed over by a load runs its whole time again, from half a second after the hand-over.
TEST_F(CraftingRules, ARestoredTimedCraftRunsItsWholeTimeFromHalfASecondAfterTheHandOver)
{
    give("Scrap Metal", 2);
    const auto record = makeShared<craftObjectInTimeSimpleInfo>();
    record->objectName = "Battery";
    record->objectCategoryName = "Parts";
    record->amount = 1;
    // Seconds for one unit. With the half second before the start the battery is due at 2.5 s, and
    // the checks at 2.4 s and 2.6 s lie on either side of it.
    record->timeToCraftObject = 2;
    const int batteries = held("Battery");
    crafting->setCraftObjectInTimeInfoList({record});
    world.run(2.4s);
    EXPECT_EQ(held("Battery"), batteries);
    EXPECT_TRUE(crafting->anyObjectToCraftInTimeActive());
    world.run(0.2s);
    EXPECT_EQ(held("Battery"), batteries + 1);
    EXPECT_FALSE(crafting->anyObjectToCraftInTimeActive());
}

TEST_F(CraftingRules, OnlyTheMessagesThatTellAnAmountFillItsField)
{
    // Every template carries the amount's field; only a creation fills it (" x " and the amount above 1).
    menu->messageOnObjectCreated = "-OBJECT- made-AMOUNT-";
    menu->messageOnUnableToCreateObject = "-OBJECT- not made-AMOUNT-";
    menu->messageOnObjectRepaired = "-OBJECT- mended-AMOUNT-";
    menu->messageOnUnableToRepairObject = "-OBJECT- not mended-AMOUNT-";
    menu->messageOnObjectDisassembled = "-OBJECT- taken apart-AMOUNT-";
    std::vector<std::string> said;
    const auto hear = [&](const std::string& text) { said.push_back(text); };
    // The four events take the same listener, so the texts arrive in one list in the order they
    // were told, the failed repair included.
    for (auto* event : {&menu->eventOnObjectCreated, &menu->eventOnObjectNotCreated, &menu->eventOnObjectRepaired,
                        &menu->eventOnObjectDisassembled})
        event->addListener(nullptr, hear);

    // Exactly six plates, because the cases below depend on running out at the right moment.
    give("Scrap Metal", 6 - held("Scrap Metal"));
    give("Lantern", 1);
    openMenu();
    const auto make = [&](int amount) {
        menu->updateObjectSelectedName("Parts", "Battery");
        menu->currentAmountToCreate = amount;
        menu->confirmToCreate();
    };
    // Breaks the lantern again each time and then tries to mend it. The slot is looked up afresh,
    // since earlier cases may have moved it, and is set after the name has been selected.
    const auto mendLantern = [&] {
        const int slot = inventory->getInventoryObjectIndexByName("Lantern");
        inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", slot, 0, true);
        menu->updateObjectSelectedName("Parts", "Lantern");
        menu->currentObjectSelectedIndex = slot;
        menu->activateRepairObject("Parts", "Lantern");
    };
    // Works on the carried list, so the slot index and the flags have to describe the battery
    // before it is taken apart.
    const auto takeApartBattery = [&] {
        menu->showingInventoryList = true;
        menu->updateObjectSelectedName("Parts", "Battery");
        menu->currentObjectSelectedIndex = inventory->getInventoryObjectIndexByName("Battery");
        menu->currentObjectIsBroken = false;
        menu->currentObjectCanbeDisassembled = true;
        menu->disassembleObject();
    };

    // The cases share one inventory and must stay in this order. Six plates make two batteries (2
    // left), then one more (0 left), so the third craft and the first mending fail. Taking a
    // battery apart returns one plate, which the last mending spends.
    const struct {
        const char* what;
        std::function<void()> act;
        std::string expected;
    } cases[] = {
        {"two made of six plates", [&] { make(2); }, "Battery made x 2"},
        {"one made of the two left", [&] { make(1); }, "Battery made"},
        {"none of no plates", [&] { make(1); }, "Battery not made-AMOUNT-"},
        {"no plate to mend with", mendLantern, "Lantern not mended-AMOUNT-"},
        {"taken apart for a plate", takeApartBattery, "Battery taken apart-AMOUNT-"},
        {"mended with that plate", mendLantern, "Lantern mended-AMOUNT-"},
    };
    for (const auto& step : cases) {
        said.clear();
        step.act();
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(said.empty()) << step.what;
        // Only the last text is compared, so an action may tell something else before it.
        EXPECT_EQ(said.back(), step.expected) << step.what;
    }
}

TEST_F(CraftingRules, ACreationThatStopsPartWayKeepsWhatItMadeAndOnlySaysItFailed)
{
    // Three cells of two plates each, from five plates: two are made, the third fails, and only the failure is told.
    menu->messageOnObjectCreated = "-OBJECT- made-AMOUNT-";
    menu->messageOnUnableToCreateObject = "-OBJECT- not made";
    give("Scrap Metal", 5 - held("Scrap Metal"));
    const int batteries = held("Battery");
    openMenu();
    menu->updateObjectSelectedName("Parts", "Battery");
    menu->currentAmountToCreate = 3;
    // Registered after the messages are set and before the confirm, so it counts this creation
    // alone.
    EventCount created(menu->eventOnObjectCreated);
    std::vector<std::string> failures;
    menu->eventOnObjectNotCreated.addListener(nullptr, [&](const std::string& text) { failures.push_back(text); });

    menu->confirmToCreate();
    EXPECT_EQ(held("Battery"), batteries + 2);
    // 5 - 2 - 2 = 1: the two finished units stay paid for, and the third takes nothing from the
    // plate that is left.
    EXPECT_EQ(held("Scrap Metal"), 1);
    // Two batteries exist, yet no success is announced, because the request for three was not met.
    EXPECT_EQ(created(), 0);
    EXPECT_EQ(failures, std::vector<std::string>{"Battery not made"});
    // The wanted amount stays as it was asked and does not drop to the number made.
    EXPECT_EQ(menu->currentAmountToCreate, 3);
}

// Each row rewrites the battery's blueprint, sets the coins and plates, crafts, and compares
// batteries, coins and texts. A required value is a bar that is checked and not spent. A used
// value is both checked and added to the stat for each unit, so a negative one spends.
TEST_F(CraftingRules, AStatConditionGatesEachUnitAndAddsItsValueUnchangedAndEachUnitGivesWhatTheBlueprintSays)
{
    // The battery's blueprint is shared by every test: what is changed here is put back at the end.
    const Ref<craftingBlueprintInfoTemplate> blueprint = menu->getBlueprintByCategoryAndName("Parts", "Battery");
    ASSERT_TRUE(blueprint);
    // Saves the blueprint's settings when it is made and writes them back when it is destroyed,
    // which also happens when an ASSERT leaves the test early.
    struct Restore {
        // Declared first, because the members below read from it and members are initialised in
        // the order of declaration.
        Ref<craftingBlueprintInfoTemplate> blueprint;
        int amountObtained = blueprint->amountObtained;
        bool checkStatsInfoToCraft = blueprint->checkStatsInfoToCraft;
        // A copy of the list. Its conditions are still the shared ones, which is why the test puts
        // in a new list with a new condition and does not edit the old entries.
        List<Shared<craftingStatInfo>> conditions = blueprint->craftingStatInfoToCraftList;
        ~Restore()
        {
            blueprint->amountObtained = amountObtained;
            blueprint->checkStatsInfoToCraft = checkStatsInfoToCraft;
            blueprint->craftingStatInfoToCraftList = conditions;
        }
    } restore{blueprint};

    const Shared<playerStatsSystem::statInfo> coins = crafting->mainPlayerStatsSystem->statInfoList.findByName("Coins");
    // Without this stat the rows would have nothing to check against, so the test ends here.
    ASSERT_TRUE(coins);
    menu->messageOnUnableToCreateObject = "-OBJECT- not made";
    menu->messageOnUnableToCreateObjectFromStats = "-OBJECT- needs more";
    menu->messageToShowObjectStats = "Needs:-STATS-";
    std::vector<std::string> said;
    const auto hear = [&](const std::string& text) { said.push_back(text); };
    menu->eventOnObjectNotCreated.addListener(nullptr, hear);
    // The same listener hears both events, which lets a row check the order in which the stats and
    // the failure are told.
    menu->eventOnShowObjectStats.addListener(nullptr, hear);
    openMenu();

    // In the third row 7 coins become 2 after the first unit; the second would leave -3, and the
    // stat stops at 0. In the second row 5 + 5 + 5 = 15. In the last row the condition is switched
    // off, and two units at three each make 6.
    const struct {
        const char* what;
        bool withStat, useStatValue;
        int value, amountObtained, coinsBefore, unitsToMake, batteriesMade, coinsAfter;
        // Texts expected in order; an empty list also means that the flag for a failure caused by
        // stats must be off.
        std::vector<std::string> told;
    } cases[] = {
        {"a bar of 5 reached spends nothing", true, false, 5, 1, 5, 2, 2, 5, {}},
        {"a value of 5 is needed and added for each unit", true, true, 5, 1, 5, 2, 2, 15, {}},
        {"a value of -5 spends 5 a unit down to 0", true, true, -5, 1, 7, 2, 2, 0, {}},
        {"4 of 5 makes nothing and tells the stats first",
         true,
         true,
         5,
         1,
         4,
         1,
         0,
         4,
         {"Needs:\n -Coins: 5\n", "Battery needs more"}},
        {"three a unit, made twice", false, false, 0, 3, 0, 2, 6, 0, {}},
    };
    for (const auto& step : cases) {
        blueprint->amountObtained = step.amountObtained;
        blueprint->checkStatsInfoToCraft = step.withStat;
        // A new condition for each row, so the field that the row does not use keeps its default
        // instead of a value from the row before.
        const auto condition = makeShared<craftingStatInfo>();
        condition->statName = "Coins";
        condition->useStatValue = step.useStatValue;
        (step.useStatValue ? condition->statValueToUse : condition->valueRequired) = step.value;
        blueprint->craftingStatInfoToCraftList = {condition};
        coins->currentValue = static_cast<float>(step.coinsBefore);
        // Two plates a unit, less what is held. After the refused row its 2 plates are still
        // there, so the last row needs 4 - 2 = 2 more.
        give("Scrap Metal", 2 * step.unitsToMake - held("Scrap Metal"));
        const int batteries = held("Battery");
        said.clear();

        menu->updateObjectSelectedName("Parts", "Battery");
        menu->currentAmountToCreate = step.unitsToMake;
        menu->confirmToCreate();
        // Compared as a difference, since batteries from earlier rows stay in the bag.
        EXPECT_EQ(held("Battery") - batteries, step.batteriesMade) << step.what;
        EXPECT_FLOAT_EQ(coins->currentValue, static_cast<float>(step.coinsAfter)) << step.what;
        // The flag is read after each row, so it also has to be cleared by a creation that
        // succeeds after one that failed.
        EXPECT_EQ(menu->unableToCreateObjectsFromStatsActive, !step.told.empty()) << step.what;
        EXPECT_EQ(said, step.told) << step.what;
    }
}

// Where a crafted object goes depends on the bench: into the box of the bench in use, into the
// boxes of the benches with a given number, or to the player when there is no box.
TEST_F(CraftingRules, ABenchKeepsWhatIsMadeInItsBoxAndABenchWithoutOneGivesItToThePlayer)
{
    // The first two benches share the number 5 but have a box each, while the third is set to
    // store what it makes and has nowhere to put it.
    world.build(R"(
children:
  Bench With Box:
    components:
      craftingWorkbenchSystem: {workbenchID: 5, storeCraftedObjectsOnInventoryBank: true, mainInventoryBankSystem: Box}
    children:
      Box: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Twin Bench:
    components:
      craftingWorkbenchSystem: {workbenchID: 5, storeCraftedObjectsOnInventoryBank: true, mainInventoryBankSystem: Box}
    children:
      Box: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Bench Without Box:
    components:
      craftingWorkbenchSystem: {workbenchID: 6, storeCraftedObjectsOnInventoryBank: true}
)");
    world.step(1);
    const auto bench = [&](std::string_view name) { return findObject(name)->getComponent<craftingWorkbenchSystem>(); };
    // For benches with a box only: the box is dereferenced without a check.
    const auto boxed = [&](std::string_view name) {
        return std::max(0, bench(name)->mainInventoryBankSystem->getInventoryObjectAmountByName("Battery"));
    };
    // Plates for exactly four crafts at 2 each, so the zero at the end shows that no craft was
    // charged twice.
    give("Scrap Metal", 8);
    const int batteries = held("Battery");

    // At once, at the bench in use: into its own box only.
    bench("Bench With Box")->activateWorkbench(TVN_Utils::findMainPlayerOnScene());
    // The bench has to count as in use, because a creation with the number -1 is delivered to the
    // current bench.
    ASSERT_TRUE(menu->menuOpenedFromWorkbench);
    EXPECT_TRUE(menu->createObjects(1, "Parts", "Battery", true, -1));
    EXPECT_EQ(boxed("Bench With Box"), 1);
    EXPECT_EQ(boxed("Twin Bench"), 0);
    // Nothing may reach the bag as well, or the battery would exist twice.
    EXPECT_EQ(held("Battery"), batteries);

    // A timed craft started at bench 5 delivers into the box of every bench of that number.
    EXPECT_TRUE(menu->createObjects(1, "Parts", "Battery", true, 5));
    EXPECT_EQ(boxed("Bench With Box"), 2);
    // One craft put a battery in each of the two boxes, and the plates were still paid once.
    EXPECT_EQ(boxed("Twin Bench"), 1);

    // A bench that would keep it but has no box: the player gets it, at once and in time.
    bench("Bench With Box")->deactivateWorkBench(TVN_Utils::findMainPlayerOnScene());
    // The first bench is left before the next is activated, so that the menu is tied to one bench
    // at a time.
    bench("Bench Without Box")->activateWorkbench(TVN_Utils::findMainPlayerOnScene());
    EXPECT_TRUE(menu->createObjects(1, "Parts", "Battery", true, -1));
    EXPECT_TRUE(menu->createObjects(1, "Parts", "Battery", true, 6));
    world.step(1);
    // One battery from the craft at once and one from the craft with the number 6, both missing a
    // box.
    EXPECT_EQ(held("Battery"), batteries + 2);
    EXPECT_EQ(held("Scrap Metal"), 0);
}

TEST_F(CraftingRules, AMenuForBenchesOnlyOpenedAwayFromOneClosesAtOnceAndNextOpensOnTheBlueprints)
{
    world.build(R"(
children:
  Plain Bench: {components: {craftingWorkbenchSystem: {workbenchID: 7}}}
)");
    world.step(1);
    const auto bench = findObject("Plain Bench")->getComponent<craftingWorkbenchSystem>();
    const auto player = TVN_Utils::findMainPlayerOnScene();
    // From here on, an opening counts only while a workbench is active.
    menu->craftingMenuOnlyUsableOnWorkbenchesEnabled = true;

    // Left on the carried list at the bench.
    bench->activateWorkbench(player);
    openMenu();
    ASSERT_TRUE(menu->menuOpened);
    menu->showInventoryList();
    menu->openOrCloseMenuFromTouch();
    bench->deactivateWorkBench(player);
    ASSERT_FALSE(menu->menuOpened);
    // Closing leaves the list flag set. This is the state that the next opening has to undo, so
    // the test makes sure it is there.
    ASSERT_TRUE(menu->showingInventoryList);

    // Subscribed after the visit to the bench, so it counts only what the refused opening causes.
    EventCount blueprintsShown(menu->eventOnShowBlueprintList);
    openMenu();
    EXPECT_FALSE(menu->menuOpened);
    // The crafting system keeps an open flag of its own, and it must not stay set when the menu
    // shuts itself.
    EXPECT_FALSE(crafting->menuOpened);
    // Although the menu closed at once, it switched back to the blueprints first, and it told so
    // exactly once.
    EXPECT_FALSE(menu->showingInventoryList);
    EXPECT_EQ(blueprintsShown(), 1);
}

TEST_F(CraftingRules, ARepairAimedAtASlotThatHoldsSomethingElseTakesNoCost)
{
    give("Lantern", 1);
    give("Scrap Metal", 1);
    const int lantern = inventory->getInventoryObjectIndexByName("Lantern");
    inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", lantern, 0, true);
    // Makes sure there is something to mend; otherwise the refusal below could have another cause.
    ASSERT_TRUE(inventory->isObjectBroken(lantern));
    openMenu();

    // Any slot but the lantern's will do: slot 1 if the lantern is in slot 0, and slot 0
    // otherwise.
    menu->currentObjectSelectedIndex = lantern == 0 ? 1 : 0;
    EXPECT_FALSE(menu->activateRepairObject("Parts", "Lantern"));
    // The slot has to be checked before the cost is taken, or the plate would be gone with nothing
    // mended.
    EXPECT_EQ(held("Scrap Metal"), 1);
    EXPECT_TRUE(inventory->isObjectBroken(lantern));

    menu->currentObjectSelectedIndex = lantern;
    EXPECT_TRUE(menu->activateRepairObject("Parts", "Lantern"));
    EXPECT_EQ(held("Scrap Metal"), 0);
    // The index is looked up again, so the check does not depend on the repaired lantern keeping
    // its slot.
    EXPECT_FALSE(inventory->isObjectBroken(inventory->getInventoryObjectIndexByName("Lantern")));
}

TEST_F(CraftingRules, ListsLongerThanTheirPoolsShowWhatFitsAndGoOn)
{
    // Two blueprint buttons and two carried ones for five blueprints and a full bag.
    menu->amountOfObjectButtonsToSpawn = 2;
    // Set before the first opening, which is when the buttons are spawned; later changes would
    // find the pools already made.
    menu->amountOfInventoryButtonsToSpawn = 2;
    openMenu();
    ASSERT_TRUE(menu->menuOpened);
    EXPECT_EQ(menu->craftingObjectButtonInfoList.size(), 2);
    // The second button holds the second blueprint, so the list was cut at its end and the order
    // kept.
    EXPECT_EQ(menu->craftingObjectButtonInfoList[1]->objectName, "Health Kit");
    menu->showInventoryList();
    // Going past the end of the smaller pool would show here as a wrong or missing name in its
    // last button.
    EXPECT_EQ(menu->currentInventoryInfoList[1]->objectName, inventory->inventoryList[1]->Name);
    menu->showBlueprintList();
    // Coming back from the carried list selects the first blueprint again.
    EXPECT_EQ(menu->currentObjectSelectedName, "Potion");
}

TEST_F(CraftingRules, PlacementCyclesOverThePlaceableObjectsOnly)
{
    // With nothing placeable carried, the search has to end and say so instead of going round for
    // ever.
    EXPECT_FALSE(crafting->selectNextOrPreviousObjectForPlacement(true));
    give("Lantern", 1);
    const int lantern = inventory->getInventoryObjectIndexByName("Lantern");
    // Both directions start from -1, outside the list, and have to arrive at the lantern, since it
    // is the one placeable object in the bag.
    for (const bool next : {true, false}) {
        crafting->currentInventoryObjectSelectedIndex = -1;
        ASSERT_TRUE(crafting->selectNextOrPreviousObjectForPlacement(next));
        EXPECT_EQ(crafting->currentInventoryObjectSelectedIndex, lantern);
        // The menu's selection follows the placement choice, name and category alike.
        EXPECT_EQ(menu->currentObjectSelectedName, "Lantern");
        EXPECT_EQ(menu->currentObjectCategorySelectedName, "Parts");
    }
    // From outside the menu placement starts with the lantern's preview, and the cancel key ends it.
    crafting->setPlacementActiveStateExternally(true);
    const auto placement = crafting->mainCraftingPlacementSystem;
    EXPECT_TRUE(placement->placementActive);
    EXPECT_TRUE(placement->currentObjectAssigned);
    // Cancelling goes in two stages: the first press drops the object being previewed and leaves
    // placement on, the second ends placement.
    placement->inputCancelPlaceObject();
    EXPECT_FALSE(placement->currentObjectAssigned);
    placement->inputCancelPlaceObject();
    EXPECT_FALSE(placement->placementActive);

    // Paused, as in a zone that forbids it, placement is refused both ways.
    placement->setPlacementActivePausedState(true);
    crafting->setPlacementActiveStateExternally(true);
    // The pause comes first, so the request to start is turned down and placement stays off.
    EXPECT_FALSE(placement->placementActive);
}

TEST_F(CraftingRules, QuarterTurnsWrapAtAFullTurn)
{
    give("Lantern", 1);
    crafting->setPlacementActiveStateExternally(true);
    const auto placement = crafting->mainCraftingPlacementSystem;
    // Set near the end of the circle so that the next two turns cross it: right gives 360, right
    // again gives 0, and left from 0 gives 270.
    placement->currentObjectRighRotation = 270;
    placement->inputRotateObjectToRightOrLeft(true);
    EXPECT_EQ(placement->currentObjectRighRotation, 360);
    placement->inputRotateObjectToRightOrLeft(true);
    EXPECT_EQ(placement->currentObjectRighRotation, 0);
    placement->inputRotateObjectToRightOrLeft(false);
    EXPECT_EQ(placement->currentObjectRighRotation, 270);
}

// A confirm places the object where the preview last stood, hidden or not. Taking it back needs a marker that was
// placed and may go back; the next confirm only shows the object taken back, and the one after places it by its own
// name.
TEST_F(CraftingRules, ATakenBackObjectIsShownByTheNextConfirmAndPlacedByTheOneAfter)
{
    give("Lantern", 1);
    crafting->setPlacementActiveStateExternally(true);
    const auto placement = crafting->mainCraftingPlacementSystem;
    ASSERT_TRUE(placement->currentObjectAssigned);
    // Placement aims with this camera transform, so turning it is enough to choose the spot.
    const Ref<Transform> view = placement->mainCameraTransform;
    const Ref<Transform> body = crafting->playerGameObject->transform();
    const Vec3 ground = body->position() + body->forward() * 3;
    // Turns the camera to a point and runs the placement update by hand, so the preview follows at
    // once without a world step that could move the player.
    const auto aimAt = [&](Vec3 point) {
        view->setRotation(Quat::lookRotation(point - view->position()));
        placement->updateSystem();
    };

    aimAt(ground);
    ASSERT_TRUE(placement->currentObjectToPlaceMesh->activeSelf());
    // Noted before looking away, because this is where the object must land once the preview is
    // hidden.
    const Vec3 spot = placement->currentObjectToPlaceMesh->transform()->position();
    // Straight up there is no surface to place on, so the preview is switched off while its last
    // position remains.
    aimAt(view->position() + Vec3::up);
    ASSERT_FALSE(placement->currentObjectToPlaceMesh->activeSelf());
    placement->inputConfirmToPlaceObject();
    const Ref<craftedObjectPlacedHelper> placed = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(placed);
    // Compares the distance and not the coordinates, with a tenth of a millimetre allowed for
    // float error if a unit is a metre.
    EXPECT_LT((placed->transform()->position() - spot).length(), 1e-4f);
    EXPECT_TRUE(placed->objectPlaced);
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_FALSE(placement->currentObjectAssigned) << "no lantern is left to place";

    // A little above the object's origin, so that the ray meets its body and not the ground
    // beneath it.
    const Vec3 lantern = placed->transform()->position() + Vec3(0, 0.15f, 0);
    for (const bool mayGoBack : {false, true})
        for (const bool wasPlaced : {false, true}) {
            // The pair where both are true is the one that succeeds. It is left for after the
            // loop, because it removes the object the other three pairs need.
            if (mayGoBack && wasPlaced) continue;
            placed->setObjectCanBeTakenBackToInventoryEnabledState(mayGoBack);
            placed->setObjectPlacedState(wasPlaced);
            aimAt(lantern);
            placement->inputConfirmToTakeObjectBackToInventory();
            EXPECT_FALSE(placement->objectTakenBack);
            EXPECT_EQ(held("Lantern"), 0);
        }
    placed->setObjectCanBeTakenBackToInventoryEnabledState(true);
    // The aim is still the one from the last round of the loop; only the two flags have changed.
    placed->setObjectPlacedState(true);
    placement->inputConfirmToTakeObjectBackToInventory();
    EXPECT_TRUE(placement->objectTakenBack);
    EXPECT_EQ(placement->lastObjectTakenBackName, "Lantern");
    EXPECT_EQ(held("Lantern"), 1);
    world.step();
    // Checked after a step, since the object returned to the bag need not leave the scene within
    // the same call.
    EXPECT_FALSE(placed);

    placement->inputConfirmToPlaceObject();
    EXPECT_TRUE(placement->currentObjectAssigned);
    EXPECT_TRUE(placement->placingObjectPreviouslyTaken);
    EXPECT_FALSE(placement->objectTakenBack);
    EXPECT_FALSE(findInScene<craftedObjectPlacedHelper>()) << "the first confirm only shows it";
    // Showing the preview takes nothing from the bag; the lantern is spent when it is placed.
    EXPECT_EQ(held("Lantern"), 1);

    aimAt(ground);
    placement->inputConfirmToPlaceObject();
    const Ref<craftedObjectPlacedHelper> again = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(again);
    // The name has to come from the object taken back, as nothing was chosen again in the menu or
    // by cycling.
    EXPECT_EQ(again->objectName, "Lantern");
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_TRUE(placement->placingObjectPreviouslyTaken) << "until placement is switched";
}

// Only the marker on the collider that the ray hits, or on the character or vehicle its health belongs to, takes an
// object back: a collider on a child of a placed object is not the object.
TEST_F(CraftingRules, TakingBackReadsTheMarkerOfTheColliderHitNotOfItsParents)
{
    give("Lantern", 1);
    crafting->setPlacementActiveStateExternally(true);
    const auto placement = crafting->mainCraftingPlacementSystem;
    const Ref<Transform> view = placement->mainCameraTransform;
    const Ref<Transform> body = crafting->playerGameObject->transform();
    const auto aimAt = [&](Vec3 point) {
        view->setRotation(Quat::lookRotation(point - view->position()));
        placement->updateSystem();
    };
    aimAt(body->position() + body->forward() * 3);
    placement->inputConfirmToPlaceObject();
    const Ref<craftedObjectPlacedHelper> placed = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(placed);

    // A case round the lantern, on its own child, meets the ray first.
    const auto shell = world.build(R"(
components:
  BoxCollider: {center: [0, 0.16, 0], size: [0.6, 0.6, 0.6]})");
    // Keeping the local pose puts the shell at the lantern's own origin; keeping the world pose
    // would leave it where it was built, away from the ray.
    shell->transform()->setParent(placed->transform(), Keep::localPose);
    // A step lets the physics scene take in the shell's new place before the ray is cast.
    world.step();
    aimAt(placed->transform()->position() + Vec3(0, 0.15f, 0));
    placement->inputConfirmToTakeObjectBackToInventory();
    // The shell's parent has a valid marker, so a search up the hierarchy would wrongly take the
    // lantern back here.
    EXPECT_FALSE(placement->objectTakenBack);
    EXPECT_EQ(held("Lantern"), 0);

    shell->setActive(false);
    world.step();
    // The aim has not changed. With the shell switched off, the same ray now reaches the lantern's
    // own collider.
    placement->inputConfirmToTakeObjectBackToInventory();
    EXPECT_TRUE(placement->objectTakenBack);
    EXPECT_EQ(held("Lantern"), 1);
}

namespace {

// Shared by the energy and the device tests. The drill stands at z = 3 with a heap 2 units away on
// either side, both within its reach of 5, but it may take only Scrap Metal. The drill lists no
// energy of its own, so what it has must come from the generator.
constexpr std::string_view stationsYaml = R"(
children:
  Generator:
    components:
      energyStationSystem: {stationName: Generator, currentEnergyAmount: 50, maxEnergyAmount: 50, outputSocket: Out, stationToConnectNameList: [Drill]}
    children:
      Out: {components: {craftingSocket: {}}}
  Drill:
    position: [0, 0, 3]
    components:
      materialExtractionStationSystem:
        stationName: Drill
        useEnergyToExtract: true
        maxEnergyAmount: 100
        maxDetectionDistance: 5
        inputSocket: In
        stationCanOnlyExtractCustomMaterialList: true
        customMaterialListToExtract: [Scrap Metal]
      materialExtractionStationUISystem: {mainMaterialExtractionStationSystem: ., numberOfZonesLocatedText: Count, materialsZonesStateText: State, stationEnergyAmountText: Energy, showMaxAndRemainEnergyAmount: true}
    children:
      In: {components: {craftingSocket: {}}}
      Count: {components: {RectTransform: {}, Text: {}}}
      State: {components: {RectTransform: {}, Text: {}}}
      Energy: {components: {RectTransform: {}, Text: {}}}
  Lamp:
    components:
      simpleDeviceStationSystem: {inputSocket: In}
    children:
      In: {components: {craftingSocket: {}}}
  Heap:
    position: [0, 0, 5]
    components:
      materialsZoneSystem:
        materialZoneID: 7
        materialExtractionRate: 0.5
        materialExtractionAmount: 2
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 3, materialAmount: 3}
  Rock Heap:
    position: [0, 0, 1]
    components:
      materialsZoneSystem:
        materialZoneID: 8
        materialExtractionRate: 0.5
        materialZoneInfoList:
          - {materialName: Herb, maxMaterialAmount: 5, materialAmount: 5}
)";

}

TEST_F(CraftingRules, AnEnergyStationFeedsTheDrillItIsLinkedToAndTheDrillEmptiesOnlyWhatItMayTake)
{
    const auto root = world.build(stationsYaml);
    world.step(1);
    const auto generator = root->getComponentInChildren<energyStationSystem>();
    const auto drill = root->getComponentInChildren<materialExtractionStationSystem>();
    const auto display = root->getComponentInChildren<materialExtractionStationUISystem>();
    // Two events that are easily mixed up: one for receiving energy, the other for being full.
    EventCount recharged(drill->eventOnEnergyRecharge), refilled(drill->eventOnEnergyRefilled);

    // Linked output to input, as placement does: half the drill's capacity arrives.
    generator->outputSocket->assignCraftingStationSystem(drill);
    generator->checkStateOnSetOuput();
    // The generator's 50 fill half of the drill's 100, so the recharge event fires and the
    // refilled event must not.
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 50);
    EXPECT_EQ(recharged(), 1);
    EXPECT_EQ(refilled(), 0);
    EXPECT_TRUE(drill->energyStationAssigned);

    drill->setExtractionActiveState(true);
    // The display is switched on separately from the drill; without this its texts would have
    // nothing to follow.
    display->setExtractionActiveState(true);
    ASSERT_TRUE(drill->stationActive);
    // Both heaps are within reach and are counted, although one holds only herbs.
    EXPECT_EQ(drill->numberOfZonesLocated, 2);
    // The heap gives 2 every 0.5 s: 3, then 1, then -1. Two seconds cover that and leave time for
    // the drill to notice that nothing is left.
    world.run(2s);
    const auto heap = findObject("Heap")->getComponent<materialsZoneSystem>();
    // Three plates taken two at a time leave -1, and the heap is spent; the herbs are never touched, and that heap
    // is passed over for good.
    EXPECT_EQ(heap->materialZoneInfoList[0]->materialAmount, -1);
    EXPECT_TRUE(heap->materialsZoneEmpty);
    // 8 is the number of the herb heap, which has nothing on the drill's list.
    EXPECT_TRUE(drill->materialZonesSystemsIDToIgnoreList.contains(8));
    EXPECT_FALSE(drill->stationActive);
    EXPECT_EQ(findObject("Rock Heap")->getComponent<materialsZoneSystem>()->getRemainMaterialsAmount(), 5);
    // The capacity comes first and the remaining energy second.
    EXPECT_EQ(findObject("Energy")->getComponent<Text>()->text(), "100/50");

    // Unlinked, the drill no longer runs on the generator.
    generator->checkStateOnRemoveOuput();
    EXPECT_FALSE(drill->energyStationAssigned);
}

TEST_F(CraftingRules, ADeviceStationFiresItsEventsAsItsInputIsLinkedAndUnlinked)
{
    const auto root = world.build(stationsYaml);
    world.step(1);
    const auto lamp = root->getComponentInChildren<simpleDeviceStationSystem>();
    EventCount connected(lamp->eventOnConnectInput), disconnected(lamp->eventOnDisconnectInput);
    lamp->setInputSocket(lamp->inputSocket);
    // Setting the same socket again must not count as a new connection, so the event stays at one.
    lamp->setInputSocket(lamp->inputSocket);
    EXPECT_EQ(connected(), 1);
    // Taking the station back breaks its link, which is how the disconnect is reached here without
    // removing the socket directly.
    lamp->checkStateOnTakeObjectBack();
    EXPECT_EQ(disconnected(), 1);
    EXPECT_FALSE(lamp->stationActive);
}

TEST_F(CraftingRules, AProcessStationPressesTheScrapOfOneBoxIntoBatteriesInAnother)
{
    const auto root = world.build(R"(
children:
  Source: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Output: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Press:
    components:
      processStationSystem: {materialProcessNameList: [Battery], processRate: 0.2, inventoryBankMaterialsSource: ../Source, inventoryBankMaterialsProcessed: ../Output}
)");
    world.step(1);
    const auto source = findObject("Source")->getComponent<inventoryBankSystem>();
    const auto output = findObject("Output")->getComponent<inventoryBankSystem>();
    const auto press = root->getComponentInChildren<processStationSystem>();
    source->addInventoryObjectByName("Scrap Metal", 5);
    press->setStationActiveState(true);
    // The press has to have looked up what a battery is made of before it can draw plates from the
    // source.
    ASSERT_TRUE(press->getProcessMaterialInfoByName("Scrap Metal"));
    world.run(1.5s);
    EXPECT_EQ(output->getInventoryObjectAmountByName("Battery"), 2);
    // 5 -> 3 -> 1: the last plate is too few for a battery, so it stays in its box and the press
    // switches itself off.
    EXPECT_EQ(source->getInventoryObjectAmountByName("Scrap Metal"), 1);
    EXPECT_FALSE(press->stationActive);
}

// A step that switches a station off still spends the energy that is due: here the use falls on the same step as
// the pass that finds nothing, and it is the last unit of the drill and the one but last of the press.
TEST_F(CraftingRules, TheStepThatSwitchesAStationOffStillSpendsItsEnergy)
{
    const auto root = world.build(R"(
children:
  Drill Box: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Source: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Output: {components: {inventoryBankSystem: {useInventoryFromThisBank: true}}}
  Drill:
    components:
      materialExtractionStationSystem: {maxDetectionDistance: 3, useGeneralMaterialExtractionRate: true, generalMaterialExtractionRate: 0.5, useEnergyToExtract: true, maxEnergyAmount: 10, currentEnergyAmount: 2, useEnergyRate: 0.5, energyToUseAmount: 1, mainInventoryBankSystem: ../Drill Box}
  Heap:
    position: [0, 0, 2]
    components:
      materialsZoneSystem:
        materialExtractionAmount: 2
        materialZoneInfoList:
          - {materialName: Scrap Metal, maxMaterialAmount: 2, materialAmount: 2}
  Press:
    components:
      processStationSystem: {materialProcessNameList: [Battery], processRate: 0.2, useEnergyToExtract: true, maxEnergyAmount: 10, currentEnergyAmount: 3, useEnergyRate: 0.2, energyToUseAmount: 1, inventoryBankMaterialsSource: ../Source, inventoryBankMaterialsProcessed: ../Output}
)");
    world.step(1);
    const auto drill = root->getComponentInChildren<materialExtractionStationSystem>();
    // Subscribed before the drill starts, so that running empty during the run is counted.
    EventCount energyEmpty(drill->eventOnEnergyEmpty);
    // First step: 2 plates to the box and 2 - 1 = 1 energy; 0.5 s on the heap is found spent, the drill goes off and
    // the use due then takes its last unit.
    drill->setExtractionActiveState(true);
    world.run(1.5s);
    EXPECT_FALSE(drill->stationActive);
    EXPECT_EQ(
        findObject("Drill Box")->getComponent<inventoryBankSystem>()->getInventoryObjectAmountByName("Scrap Metal"), 2);
    EXPECT_EQ(drill->getCurrentEnergyAmount(), 0);
    // Reaching 0 on the very step that switches the drill off still has to tell that the energy is
    // gone, and only once.
    EXPECT_EQ(energyEmpty(), 1);

    // 5 plates, 2 to a battery: 5 -> 3 (energy 2), 3 -> 1 (energy 1), then a pass that presses nothing switches the
    // press off and spends 1 more.
    const auto press = root->getComponentInChildren<processStationSystem>();
    findObject("Source")->getComponent<inventoryBankSystem>()->addInventoryObjectByName("Scrap Metal", 5);
    press->setStationActiveState(true);
    world.run(1.5s);
    EXPECT_FALSE(press->stationActive);
    EXPECT_EQ(findObject("Output")->getComponent<inventoryBankSystem>()->getInventoryObjectAmountByName("Battery"), 2);
    // 3 - 1 - 1 - 1 = 0: three uses for two batteries, the third on the pass that finds too few
    // plates.
    EXPECT_EQ(press->currentEnergyAmount, 0);
}

TEST_F(CraftingRules, AZoneThatForbidsPlacementPausesItUntilThePlayerLeavesAndLeavingRestoresThePauseOfItsStart)
{
    const auto zone = world.build(R"(
components:
  BoxCollider: {size: [4, 4, 4], isTrigger: true}
  craftingZoneSystem: {tagToCheck: Player, setCraftingZoneEnabledState: true, craftingZoneEnabledState: false}
)");
    const auto player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    const auto placement = crafting->mainCraftingPlacementSystem;
    // Moved well away from the player first, so that entering is something the test causes and not
    // a result of where the zone was built.
    zone->transform()->setPosition(player->playerTransform->position() + Vec3(0, 0, 20));
    world.step(2);
    player->playerTransform->setPosition(zone->transform()->position());
    // Trigger contacts are found while physics runs, so the world needs some time before the pause
    // can be read.
    world.run(0.3s);
    EXPECT_TRUE(placement->isPlacementActivePaused());
    // The box reaches 2 units from its centre, so 10 is clearly outside.
    player->playerTransform->setPosition(zone->transform()->position() + Vec3(0, 0, 10));
    world.run(0.3s);
    EXPECT_FALSE(placement->isPlacementActivePaused());

    // A zone that allows it lifts a pause set meanwhile, and leaving gives back the pause of placement's start.
    zone->getComponent<craftingZoneSystem>()->craftingZoneEnabledState = true;
    // Set while the player is outside, so there is a pause for the permitting zone to lift.
    placement->setPlacementActivePausedState(true);
    player->playerTransform->setPosition(zone->transform()->position());
    world.run(0.3s);
    EXPECT_FALSE(placement->isPlacementActivePaused());
    player->playerTransform->setPosition(zone->transform()->position() + Vec3(0, 0, 10));
    world.run(0.3s);
    // The pause set just before entering is dropped: leaving returns to the state that placement
    // had at its start, which was not paused.
    EXPECT_FALSE(placement->isPlacementActivePaused()) << "not the pause from before entering";
}

namespace {

/// A station kind that only counts the reactions the base calls on it.
class countingStation : public craftingStationSystem {
public:
    int inputsSet = 0, outputsSet = 0, inputsRemoved = 0, outputsRemoved = 0;
    // The spelling of these names follows the base class; with override, a name that does not
    // match one there fails to compile.
    void checkStateOnSetInput() override { inputsSet++; }
    void checkStateOnSetOuput() override { outputsSet++; }
    void checkStateOnRemoveInput() override { inputsRemoved++; }
    void checkStateOnRemoveOuput() override { outputsRemoved++; }
};

}

// Checked on start with only its output socket, a station registers that one and its kind reacts once; removing it
// runs the kind's reaction first and fires only the events that are switched on; a disabled socket takes nothing.
TEST(CraftingStation, SocketsOnStartRemovalEventsAndTakingBackWithNothingLinked)
{
    TestWorld world;
    const auto station = world.add<countingStation>("Drill");
    const auto out = station->object()->addComponent<craftingSocket>();
    // Set before the first step, because the check runs as the station starts. The socket has to
    // be in place by then as well.
    station->chechSocketsOnStart = true;
    station->outputSocket = out;
    station->useEventOnOutputConnected = true;
    // Both counters are attached before the step too, or the connection made on start would be
    // missed.
    EventCount connected(station->eventOnOutputConnected);
    EventCount removed(station->eventOnOutputRemoved);
    world.step();
    EXPECT_EQ(station->outputsSet, 1);
    // No input socket was given, so the input reaction must not run along with the output one.
    EXPECT_EQ(station->inputsSet, 0);
    EXPECT_EQ(connected(), 1);

    station->removeOutputSocket();
    EXPECT_EQ(station->outputsRemoved, 1);
    EXPECT_FALSE(station->outputSocket);
    // The kind's own reaction ran, but the removal event was never switched on, so its listeners
    // hear nothing.
    EXPECT_EQ(removed(), 0);

    // A real socket is offered next, so the refusal comes from this switch and not from an empty
    // argument.
    station->inputSockedEnabled = false;
    station->setInputSocket(out);
    EXPECT_FALSE(station->inputSocket);
    EXPECT_EQ(station->inputsSet, 0);

    // Neither socket links another station: only its own two removal reactions run.
    station->checkStateOnTakeObjectBack();
    EXPECT_EQ(station->inputsRemoved, 1);
    // One reaction from the earlier removal and one from taking the station back, which runs even
    // though the output socket is already gone.
    EXPECT_EQ(station->outputsRemoved, 2);
}

}
