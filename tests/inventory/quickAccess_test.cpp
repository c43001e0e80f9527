// The quick-access bar on the bag's inventory: building, placing, amounts, selection and the pairs of firearms.
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

using slotInfo = inventoryQuickAccessSlotsSystem::quickAccessSlotInfo;

// Fixture for the bar without firearms. The bar and the inventory come out of one spawned object,
// so a record placed on the bar and the inventory's current object belong together. The test
// framework builds a new fixture for each test, so no slot keeps its contents from an earlier one.
// The world is declared first, which makes it outlive the references below it.
class QuickAccess : public testing::Test {
protected:
    QuickAccess()
    {
        root = world.spawn("inventory/quick_bar");
        // The search includes inactive objects, so the component is found even when the object it
        // sits on is switched off.
        inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
        bar = root->getComponentInChildren<inventoryQuickAccessSlotsSystem>(Inactive::include);
        // The bar needs a step before its slots can be read: a test that changes the slot count
        // between spawn and step gets the new count.
        world.step();
    }

    /// A record that may go on the bar, held by the inventory.
    Shared<inventoryInfo> storedObject(std::string name, int amount, bool equippable = false)
    {
        auto record = makeShared<inventoryInfo>();
        record->Name = std::move(name);
        record->amount = amount;
        record->canBePlaceOnQuickAccessSlot = true;
        record->canBeEquiped = equippable;
        // The inventory and the caller hold the same record. A test can therefore change its
        // amount or flags afterwards and see what the bar makes of that on its next update.
        inventory->inventoryList.add(record);
        return record;
    }

    // The list is fetched anew on each call, so this follows a switch between the normal bar and
    // the customization list. The index is not checked: it must lie within the current list, which
    // rules out calls while that list is empty.
    const slotInfo& slot(int index) const { return *bar->getCurrentQuickAccessList()[index]; }

    static std::string textOf(Ref<Text> text) { return text ? text->text() : "<none>"; }

    TestWorld world;
    Ref<SceneObject> root;
    Ref<inventoryManager> inventory;
    Ref<inventoryQuickAccessSlotsSystem> bar;
};

TEST_F(QuickAccess, TheInventoryBuildsTenSlotsKeyedOneToNineAndZeroAfterTheTemplate)
{
    ASSERT_EQ(bar->getCurrentQuickAccessList().size(), 10);
    EXPECT_EQ(bar->quickAccessSlotInfoListCount, 10);
    // The label is the index plus one: index 0 shows [1] and index 8 shows [9]. The tenth slot
    // breaks the pattern and is checked apart.
    for (int i = 0; i < 9; i++) EXPECT_EQ(textOf(slot(i).iconNumberKeyText), "[" + std::to_string(i + 1) + "]");
    EXPECT_EQ(textOf(slot(9).iconNumberKeyText), "[0]");

    // The container's child 1 is the first slot, the template being child 0 and hidden.
    const Ref<Transform> container = bar->inventoryQuickAccessSlots->transform();
    EXPECT_EQ(container->child(1)->object(), slot(0).slot);
    EXPECT_EQ(container->child(1)->object()->name(), "Quick Access Slot 1");
    EXPECT_FALSE(bar->slotPrefab->activeSelf());
    for (int i = 0; i < 10; i++) EXPECT_FALSE(slot(i).slotActive);
}

TEST_F(QuickAccess, DirectPlacementTakesTheFirstFreeSlotAndRefusesAnOccupiedOne)
{
    auto potion = storedObject("Potion", 3);
    auto herb = storedObject("Herb", 2);

    // An index of -1 names no slot and asks for the first free one, here slot 0 on an empty bar.
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, -1);
    EXPECT_TRUE(slot(0).slotActive);
    EXPECT_EQ(slot(0).Name, "Potion");
    EXPECT_EQ(slot(0).inventoryInfoAssigned, potion);
    // The link runs both ways: the slot holds the record, and the record knows the index of its
    // slot.
    EXPECT_EQ(potion->quickAccessSlotIndex, 0);
    EXPECT_EQ(textOf(slot(0).amountText), "3");

    // Naming an occupied slot neither replaces its object nor falls back to a free slot. The herb
    // keeps index -1, which means it is on no slot.
    bar->setOnQuickSlotsCurrentObjectDirectly(herb, 0);
    EXPECT_EQ(slot(0).Name, "Potion");
    EXPECT_EQ(herb->quickAccessSlotIndex, -1);

    bar->setOnQuickSlotsCurrentObjectDirectly(herb, 4);
    EXPECT_EQ(slot(4).Name, "Herb");

    // Placing an object that is on the bar already moves it.
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 7);
    EXPECT_FALSE(slot(0).slotActive);
    EXPECT_EQ(slot(7).Name, "Potion");
}

TEST_F(QuickAccess, OnlyObjectsOfTheAllowedCategoriesOrNotBrokenGoOnTheBar)
{
    // Each refusal is tried with a free slot at hand, so a slot that stays empty can be put down
    // to the rule under test and not to a lack of room.
    auto potion = storedObject("Potion", 1);
    potion->categoryName = "Drinks";
    auto notForTheBar = storedObject("Key", 1);
    notForTheBar->canBePlaceOnQuickAccessSlot = false;

    bar->setOnQuickSlotsCurrentObjectDirectly(notForTheBar, -1);
    EXPECT_FALSE(slot(0).slotActive);

    // With the category check on, a category outside the list in use is refused. The same call
    // succeeds once "Drinks" is added, which shows that the list decides.
    bar->setCheckObjectCategoriesToUseActiveState(true);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, -1);
    EXPECT_FALSE(slot(0).slotActive);
    bar->currentCategoryListToUseActive->add("Drinks");
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, -1);
    EXPECT_TRUE(slot(0).slotActive);

    // The blade has been given no category, so the category check must be off again here.
    // Otherwise it could refuse the blade before its broken state mattered.
    bar->setCheckObjectCategoriesToUseActiveState(false);
    auto blade = storedObject("Blade", 1);
    blade->objectIsBroken = true;
    // The record's broken flag is set together with these two inventory switches, so that the bar
    // refuses the blade for its condition.
    inventory->brokenObjectsCantBeEquipped = true;
    inventory->checkDurabilityOnObjectEnabled = true;
    bar->setOnQuickSlotsCurrentObjectDirectly(blade, 3);
    EXPECT_FALSE(slot(3).slotActive);
    // The flag tells the caller why the slot stayed empty, which the slot itself can't show.
    EXPECT_TRUE(bar->objectDetectedIsBroken);
}

TEST_F(QuickAccess, AmountsShowInfiniteAndAnEmptiedObjectLeavesTheBar)
{
    auto water = storedObject("Water", 2);
    bar->setOnQuickSlotsCurrentObjectDirectly(water, 9);

    water->infiniteAmount = true;
    // Here -1 stands for no particular slot, and the tenth slot is still refreshed. The record's
    // amount of 2 gives way to the word for an infinite one.
    bar->updateQuickAccesSlotAmount(-1);
    EXPECT_EQ(textOf(slot(9).amountText), "Inf");

    water->infiniteAmount = false;
    water->amount = 1;
    // Changing the record does not redraw the text; one of the update calls has to follow, and it
    // reads the amount afresh.
    bar->updateAllQuickAccessSlotsAmount();
    EXPECT_EQ(textOf(slot(9).amountText), "1");

    bar->updateQuickAccesSlotAmount(10);  // beyond the bar: nothing
    // An amount of zero does more than show 0: the update frees the slot, empties its name and
    // lets go of the record.
    water->amount = 0;
    bar->updateQuickAccessSlotAmountByName("Water");
    EXPECT_FALSE(slot(9).slotActive);
    EXPECT_EQ(slot(9).Name, "");
    EXPECT_FALSE(slot(9).inventoryInfoAssigned);
}

TEST_F(QuickAccess, NumberKeysSelectTheirSlotsAtMostOnceInTheSpacing)
{
    TestUser user(world);
    auto potion = storedObject("Potion", 5);
    auto herb = storedObject("Herb", 5);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 0);
    bar->setOnQuickSlotsCurrentObjectDirectly(herb, 1);
    // Half a second is more than the 0.4 s spacing, so the first press below can't be held back by
    // it.
    world.run(0.5s);

    // Pressed within 0.4 s, the second key is ignored, not queued.
    bar->checkQuickAccessSlotToSelect(0);
    EXPECT_EQ(inventory->currentInventoryObject, potion);
    bar->checkQuickAccessSlotToSelect(1);
    EXPECT_EQ(inventory->currentInventoryObject, potion);
    // Waiting out the spacing without another press is what tells an ignored key from a delayed
    // one: a queued press would have selected the herb by now.
    world.run(0.5s);
    EXPECT_EQ(inventory->currentInventoryObject, potion);

    // The same key works when pressed again, 0.5 s after the first accepted press.
    bar->checkQuickAccessSlotToSelect(1);
    EXPECT_EQ(inventory->currentInventoryObject, herb);
}

TEST_F(QuickAccess, KeyZeroIsTheTenthSlotAndABarOfFourReadsNoHigherKeys)
{
    auto potion = storedObject("Potion", 5);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 9);
    // The argument is the digit on the key, not a slot index. Keys 1 to 9 map to indices 0 to 8,
    // and key 0 maps to index 9, where the potion lies.
    bar->inputSetSlotByIndex(0);
    EXPECT_EQ(inventory->currentInventoryObject, potion);

    // With four slots, key 0 points past the bar.
    auto smallRoot = world.spawn("inventory/quick_bar");
    auto smallBar = smallRoot->getComponentInChildren<inventoryQuickAccessSlotsSystem>(Inactive::include);
    // The count has to be set before the step below, which builds the slots from it.
    smallBar->numberQuickAccessSlots = 4;
    world.step();
    EXPECT_EQ(smallBar->getCurrentQuickAccessList().size(), 4);
    smallBar->inputSetSlotByIndex(0);
    // Key 5 means index 4, one past the last index, 3, of a bar of four. Key 0 would mean index 9.
    // Neither may reach into the list.
    smallBar->inputSetSlotByIndex(5);
    EXPECT_FALSE(smallRoot->getComponentInChildren<inventoryManager>(Inactive::include)->currentInventoryObject);
}

TEST_F(QuickAccess, NextAndPreviousStepOverFreeSlotsAndWrap)
{
    bar->changeWeaponsWithKeysActive = true;
    auto first = storedObject("Potion", 5);
    auto second = storedObject("Herb", 5);
    bar->setOnQuickSlotsCurrentObjectDirectly(first, 2);
    bar->setOnQuickSlotsCurrentObjectDirectly(second, 8);

    // The search starts from this index. Going forward from 2, it passes the free slots 3 to 7 and
    // stops at 8, the herb.
    bar->currentSlotIndex = 2;
    bar->inputSelectNextOrPreviousQuickAccessSlot(true);
    EXPECT_EQ(inventory->currentInventoryObject, second);

    // Stepping is a selection too, so the spacing must run out before the next one counts.
    world.run(0.5s);
    // The start is put back to 2, so that the second search doesn't begin on the herb's own slot.
    // Going back it passes 1 and 0, wraps to 9, which is free, and reaches 8.
    bar->currentSlotIndex = 2;
    bar->inputSelectNextOrPreviousQuickAccessSlot(false);
    EXPECT_EQ(inventory->currentInventoryObject, second);  // back past 0 to the end

    // With the bar empty the search gives up and selects a free slot, which does nothing.
    auto emptyBar = world.spawn<inventoryQuickAccessSlotsSystem>("inventory/quick_bar");
    world.step();
    emptyBar->changeWeaponsWithKeysActive = true;
    world.run(0.5s);
    emptyBar->inputSelectNextOrPreviousQuickAccessSlot(true);
    EXPECT_EQ(inventory->currentInventoryObject, second);
}

TEST_F(QuickAccess, PressingASlotSelectsItOnlyWhileTheMenuIsClosed)
{
    TestUser user(world);
    auto potion = storedObject("Potion", 5);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 0);
    world.run(0.5s);

    // The slot is filled and the spacing is over, so the open menu is what stops this press. The
    // identical call goes through after closing.
    bar->setOpenOrCloseInventoryMenuState(true);
    bar->selectQuickAccessSlotByPressingSlot(slot(0).slot);
    EXPECT_FALSE(inventory->currentInventoryObject);

    bar->setOpenOrCloseInventoryMenuState(false);
    bar->selectQuickAccessSlotByPressingSlot(slot(0).slot);
    EXPECT_EQ(inventory->currentInventoryObject, potion);
}

TEST_F(QuickAccess, TheMarkFollowsTheSelectedSlotAndZeroMeansTheLast)
{
    auto potion = storedObject("Potion", 5);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 3);

    // The mark is set by key number while currentSlotIndex counts from zero: key 4 marks index 3,
    // and key 0 marks index 9.
    bar->updateCurrentlySelectedSlotIcon(4, true);
    EXPECT_TRUE(slot(3).currentlySelectedIcon->activeSelf());
    EXPECT_EQ(bar->currentSlotIndex, 3);

    bar->updateCurrentlySelectedSlotIcon(0, true);
    // Marking another slot takes the mark off the former one, so two slots are not marked at once.
    EXPECT_FALSE(slot(3).currentlySelectedIcon->activeSelf());
    EXPECT_TRUE(slot(9).currentlySelectedIcon->activeSelf());
    EXPECT_EQ(bar->currentSlotIndex, 9);

    // The pair of -1 and false marks nothing and removes the mark from whichever slot has it.
    bar->updateCurrentlySelectedSlotIcon(-1, false);
    for (int i = 0; i < 10; i++) EXPECT_FALSE(slot(i).currentlySelectedIcon->activeSelf());
}

TEST_F(QuickAccess, ASelectionShowsTheBarOnTheScreenForItsDuration)
{
    // The bar must start out in the inventory menu and must not be permanently shown. Otherwise
    // the change of parent that a selection causes couldn't be seen.
    bar->showQuickAccessSlotsAlways = false;
    bar->moveQuickAccessSlotsToInventory();
    // This local name hides the fixture's root: below, it is the container of the slots, whose
    // parent tells where the bar is shown.
    const Ref<Transform> root = bar->inventoryQuickAccessSlots->transform();
    EXPECT_EQ(root->parent(), bar->quickAccessSlotsParentOnInventory);

    bar->showQuickAccessSlotsParentWhenSlotSelected(2);
    world.step(3);
    EXPECT_EQ(root->parent(), bar->quickAccessSlotsParentOutOfInventory);
    EXPECT_TRUE(isNear(root->localScale(), Vec3::one * bar->quickAccessSlotsParentScale));
    EXPECT_TRUE(bar->quickAccessSlotSelectedIcon->activeSelf());

    // No call puts the bar back. Its time runs out within this stretch, and the bar returns to the
    // menu with its icon hidden.
    world.run(1.2s);
    EXPECT_EQ(root->parent(), bar->quickAccessSlotsParentOnInventory);
    EXPECT_FALSE(bar->quickAccessSlotSelectedIcon->activeSelf());

    // Nothing while the menu is open.
    bar->setOpenOrCloseInventoryMenuState(true);
    bar->showQuickAccessSlotsParentWhenSlotSelected(2);
    world.step(3);
    EXPECT_EQ(root->parent(), bar->quickAccessSlotsParentOnInventory);
}

TEST_F(QuickAccess, TheCustomizationListReplacesTheBarWhileItIsCurrent)
{
    auto potion = storedObject("Potion", 5);
    bar->setCustomizingCharacterActiveState(true);
    // The customization list starts without slots, so the fixture's slot() must not be used until
    // the normal bar is current again.
    EXPECT_TRUE(bar->getCurrentQuickAccessList().empty());
    // With no slot to take, the placement must do nothing. In particular it must not fall through
    // to the normal bar, whose first slot is found free below.
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, -1);

    bar->setCustomizingCharacterActiveState(false);
    EXPECT_EQ(bar->getCurrentQuickAccessList().size(), 10);
    EXPECT_FALSE(slot(0).slotActive);
}

TEST_F(QuickAccess, TheFirstSingleWeaponSlotPassesOverObjectsMeleeWeaponsPairsAndTheAvoidedName)
{
    const auto weapon = [&](std::string name, bool melee) {
        auto record = storedObject(std::move(name), 1);
        record->isWeapon = true;
        record->isMeleeWeapon = melee;
        return record;
    };
    // This call writes to the given index directly, which lets the test lay out one slot of each
    // kind in a known order.
    bar->updateQuickAccessSlotInfo(0, storedObject("Potion", 1), nullptr, nullptr);
    bar->updateQuickAccessSlotInfo(1, weapon("Axe", true), nullptr, nullptr);
    bar->updateQuickAccessSlotInfo(2, weapon("Pistol", false), nullptr, nullptr);
    bar->updateQuickAccessSlotInfo(3, weapon("Rifle", false), nullptr, nullptr);
    // The flag is read while a slot is written and turns it into a pair. It must be lowered again
    // afterwards, or later writes would make pairs too.
    bar->activatingDualWeaponSlot = true;
    bar->updateQuickAccessSlotInfo(4, weapon("Shotgun", false), nullptr, nullptr);
    bar->activatingDualWeaponSlot = false;

    // An empty name avoids nothing. The potion on 0 is no weapon and the axe on 1 is melee, so the
    // pistol on 2 comes first.
    EXPECT_EQ(bar->getFirstSingleWeaponSlot(""), "Pistol");
    // With the pistol avoided the search goes on to slot 3. The shotgun on 4 would not do, as its
    // slot is a pair.
    EXPECT_EQ(bar->getFirstSingleWeaponSlot("Pistol"), "Rifle");
    EXPECT_TRUE(slot(4).secondarySlotActive);

    // Clearing a pair leaves a plain free slot.
    bar->updateQuickAccessSlotInfo(-1, nullptr, bar->getCurrentQuickAccessList()[4], nullptr);
    EXPECT_FALSE(slot(4).slotActive);
    EXPECT_FALSE(slot(4).secondarySlotActive);
    EXPECT_EQ(bar->getFirstSingleWeaponSlot("Rifle"), "Pistol");
}

// What the bar does when a drag that began on one of its slots is let go: onto another slot, or off the bar.
TEST_F(QuickAccess, ADragFromTheBarMovesItsObjectOverAnotherOrTakesItOffTheBar)
{
    auto potion = storedObject("Potion", 3);
    auto herb = storedObject("Herb", 2);
    bar->setOnQuickSlotsCurrentObjectDirectly(potion, 0);
    bar->setOnQuickSlotsCurrentObjectDirectly(herb, 2);

    // Sets the state that a drag from the bar has reached on release, then runs the drop itself.
    // The source is a slot, not a record, and a negative target means that no slot lies under the
    // pointer.
    const auto letGo = [&](int fromSlot, int ontoSlot) {
        bar->quickSlotFoundOnPress = bar->getCurrentQuickAccessList()[fromSlot];
        bar->slotToMoveFound = true;
        bar->draggedFromQuickAccessSlots = true;
        bar->slotFoundOnDrop = ontoSlot < 0 ? nullptr : bar->getCurrentQuickAccessList()[ontoSlot]->slot;
        bar->checkDroppedSlot();
    };

    // Onto its own slot nothing happens; onto an occupied one the object moves and the other leaves the bar.
    letGo(0, 0);
    EXPECT_EQ(slot(0).Name, "Potion");
    // The potion goes from 0 to 2 and the herb that was there is dropped from the bar. The two do
    // not swap, which the search for the herb over the ten slots confirms.
    letGo(0, 2);
    EXPECT_FALSE(slot(0).slotActive);
    EXPECT_EQ(slot(2).Name, "Potion");
    EXPECT_EQ(slot(2).inventoryInfoAssigned, potion);
    EXPECT_EQ(potion->quickAccessSlotIndex, 2);
    for (int i = 0; i < 10; i++) EXPECT_NE(slot(i).Name, "Herb") << i;
    // Leaving the bar costs the record nothing: the herb is still owned in the same amount.
    EXPECT_EQ(herb->amount, 2);
    // The drop clears the mark of its origin, so the next drag starts afresh.
    EXPECT_FALSE(bar->draggedFromQuickAccessSlots);

    // Let go over no slot, the object leaves the bar; a drag from the grid let go there changes nothing.
    letGo(2, -1);
    EXPECT_FALSE(slot(2).slotActive);
    EXPECT_FALSE(slot(2).inventoryInfoAssigned);

    bar->setOnQuickSlotsCurrentObjectDirectly(herb, 5);
    // A drag from the grid carries the record itself, as there is no source slot.
    bar->currentSlotToMoveInventoryObject = potion;
    bar->slotToMoveFound = true;
    bar->draggedFromInventoryList = true;
    bar->slotFoundOnDrop = nullptr;
    bar->checkDroppedSlot();
    EXPECT_EQ(slot(5).Name, "Herb");
    // The herb on slot 5 is the one object on the bar: the potion was neither placed on a free
    // slot nor put over the herb.
    for (int i = 0; i < 10; i++) EXPECT_EQ(slot(i).slotActive, i == 5) << i;
}

TEST_F(QuickAccess, ClearingTheDragStateClearsTheInventorysPairFlagToo)
{
    bar->activatingDualWeaponSlot = true;
    // The bar and the inventory each have a flag of this name. Both are raised, because resetting
    // the bar's alone would leave the inventory pairing guns.
    inventory->activatingDualWeaponSlot = true;
    bar->draggedFromInventoryList = true;
    bar->slotToMoveFound = true;

    bar->resetDragAndDropSlotState();
    EXPECT_FALSE(bar->activatingDualWeaponSlot);
    EXPECT_FALSE(inventory->activatingDualWeaponSlot);
    EXPECT_FALSE(bar->draggedFromInventoryList);
    EXPECT_FALSE(bar->slotToMoveFound);
}

}
}

namespace Torvane {

namespace {

/// The player of two pistols, with both of them on the inventory's records, as the inventory keeps weapons.
class QuickAccessPairs : public testing::Test {
protected:
    QuickAccessPairs()
    {
        // The floor is 1 thick and centred at -0.5, so its top is at height 0.
        world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        hub = world.spawn<playerWeaponsManager>("tests/two_pistol_player");
        // The weapons are initialized before time runs and before gunRecord looks a gun up by name
        // in the hub.
        hub->initializePlayerWeaponsValues();
        world.run(0.8s);
        bar = hub->getComponent<inventoryQuickAccessSlotsSystem>();
        inventory = hub->getComponent<inventoryManager>();
        // The tests below rely on pairs being allowed from the start.
        hub->activateDualWeaponsEnabled = true;
    }

    Shared<inventoryInfo> gunRecord(std::string name)
    {
        auto record = makeShared<inventoryInfo>();
        record->Name = name;
        record->amount = 1;
        record->isWeapon = true;
        record->canBeEquiped = true;
        record->canBePlaceOnQuickAccessSlot = true;
        // Ties the record to the hub's gun of the same name. This is what sets it apart from a
        // plain object and lets a slot change reach the gun's number key.
        record->mainWeaponObjectInfo = hub->getIKWeaponSystem(name);
        inventory->inventoryList.add(record);
        return record;
    }

    /// What a drag from the grid onto that slot does when it is let go.
    void dropFromGrid(const Shared<inventoryInfo>& object, int slotIndex)
    {
        // The same release as from the bar, but the source is a record. The slot index must lie
        // within the list, as this helper has no way to express a drop beside the bar.
        bar->currentSlotToMoveInventoryObject = object;
        bar->slotToMoveFound = true;
        bar->draggedFromInventoryList = true;
        bar->slotFoundOnDrop = bar->getCurrentQuickAccessList()[slotIndex]->slot;
        bar->checkDroppedSlot();
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<inventoryQuickAccessSlotsSystem> bar;
    Ref<inventoryManager> inventory;
};

TEST_F(QuickAccessPairs, AGunDroppedOnAnotherGunsSlotMakesAPairWithTheDroppedOneOnTheRight)
{
    // Both were looked up on the hub's own object and may be null. Stopping here avoids reading
    // through them.
    ASSERT_TRUE(bar && inventory);
    auto first = gunRecord("Pistol");
    auto second = gunRecord("Second Pistol");
    bar->updateQuickAccessSlotInfo(3, first, nullptr, nullptr);
    // Placing a gun gives it the key of its slot, index 3 plus one.
    EXPECT_EQ(hub->getWeaponSystemByName("Pistol")->getWeaponNumberKey(), 4);

    // Guns from one pocket are not expected to pair, so with such a player the rest would prove
    // nothing and is skipped.
    if (hub->checkIfWeaponIsOnSamePocket("Second Pistol", "Pistol")) GTEST_SKIP() << "the pistols share a pocket";
    dropFromGrid(second, 3);
    const auto& slot = *bar->getCurrentQuickAccessList()[3];
    EXPECT_TRUE(slot.secondarySlotActive);
    EXPECT_EQ(slot.firstElementName, "Second Pistol");
    EXPECT_EQ(slot.secondElementName, "Pistol");
    EXPECT_EQ(hub->getWeaponSystemByName("Second Pistol")->getWeaponNumberKey(), 4);
    EXPECT_FALSE(bar->activatingDualWeaponSlot);
    // The bar's one gun slot now holds a pair, so no single weapon is left to find and the name
    // comes back empty.
    EXPECT_EQ(bar->getFirstSingleWeaponSlot(""), "");

    // The pair's slot takes no other drop.
    dropFromGrid(gunRecord("Rifle"), 3);
    EXPECT_EQ(bar->getCurrentQuickAccessList()[3]->firstElementName, "Second Pistol");
}

TEST_F(QuickAccessPairs, TheHubSetsAPairOnTheRightGunsSlotAndSplitsItIntoAFreeOne)
{
    auto first = gunRecord("Pistol");
    auto second = gunRecord("Second Pistol");
    bar->updateQuickAccessSlotInfo(0, first, nullptr, nullptr);
    bar->updateQuickAccessSlotInfo(5, second, nullptr, nullptr);
    const auto& slots = bar->getCurrentQuickAccessList();

    // The right gun comes first. It has key 1 from slot 0, so the pair forms there and slot 5 is
    // freed.
    bar->updateDualWeaponSlotInfo("Pistol", "Second Pistol");
    EXPECT_TRUE(slots[0]->secondarySlotActive);
    EXPECT_EQ(slots[0]->secondElementName, "Second Pistol");
    EXPECT_FALSE(slots[5]->slotActive);  // the left gun left its own slot

    // The right gun keeps the slot. The left one goes to slot 1, not back to slot 5 where it stood
    // before the pair.
    bar->updateSingleWeaponSlotInfo("Pistol", "Second Pistol");
    EXPECT_FALSE(slots[0]->secondarySlotActive);
    EXPECT_EQ(slots[0]->Name, "Pistol");
    EXPECT_EQ(slots[1]->Name, "Second Pistol");  // the first free slot

    // Back alone on the slot of its number key.
    bar->updateQuickAccessSlotInfo(-1, nullptr, slots[1], nullptr);
    bar->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot("Second Pistol");
    EXPECT_EQ(slots[1]->Name, "Second Pistol");
}

TEST_F(QuickAccessPairs, AGunDraggedFromItsSlotToAFreeOneMovesThereAndIsSelected)
{
    auto second = gunRecord("Second Pistol");
    bar->updateQuickAccessSlotInfo(0, second, nullptr, nullptr);
    // Selection is an index into the hub's weapon list, not a slot index, so the guns are found by
    // name; -1 means that the hub has no such gun.
    const auto indexOf = [&](std::string_view name) {
        for (int i = 0; i < hub->weaponsList.size(); i++)
            if (hub->weaponsList[i]->getWeaponSystemName() == name) return i;
        return -1;
    };
    ASSERT_GE(indexOf("Pistol"), 0);
    // The other pistol is selected first, so that the change made by the drop can be seen.
    hub->choosedWeapon = indexOf("Pistol");

    const auto& slots = bar->getCurrentQuickAccessList();
    bar->quickSlotFoundOnPress = slots[0];
    bar->slotToMoveFound = true;
    bar->draggedFromQuickAccessSlots = true;
    bar->slotFoundOnDrop = slots[4]->slot;
    bar->checkDroppedSlot();

    EXPECT_EQ(slots[4]->Name, "Second Pistol");
    EXPECT_FALSE(slots[0]->slotActive);
    EXPECT_EQ(hub->choosedWeapon, indexOf("Second Pistol"));
    // The key follows the gun to its new slot: index 4 gives key 5.
    EXPECT_EQ(hub->getWeaponSystemByName("Second Pistol")->getWeaponNumberKey(), 5);
}

TEST_F(QuickAccessPairs, APairElsewhereWhoseOtherGunHasNoRecordIsLeftAsItIs)
{
    auto first = gunRecord("Pistol");
    auto second = gunRecord("Second Pistol");
    bar->updateQuickAccessSlotInfo(0, first, nullptr, nullptr);
    // Slot 6 pairs the second pistol, on the right, with a gun the inventory has no record of.
    bar->activatingDualWeaponSlot = true;
    bar->updateQuickAccessSlotInfo(5, second, nullptr, nullptr);
    bar->activatingDualWeaponSlot = false;
    const auto& slots = bar->getCurrentQuickAccessList();
    // The name is overwritten by hand, because a gun without a record can't be placed in the usual
    // way.
    slots[5]->secondElementName = "Missing Gun";

    bar->updateDualWeaponSlotInfo("Pistol", "Second Pistol");
    EXPECT_TRUE(slots[0]->secondarySlotActive);
    EXPECT_EQ(slots[0]->secondElementName, "Second Pistol");
    // Taking the second pistol out would leave a gun that can't be placed alone for want of a
    // record. The old pair therefore stays whole, while the new one forms on slot 0 as well.
    EXPECT_TRUE(slots[5]->slotActive);
    EXPECT_TRUE(slots[5]->secondarySlotActive);
    EXPECT_EQ(slots[5]->secondElementName, "Missing Gun");
}

// The former pair of the hub's slot is placed again by how many slots are free once the new pair is set: each of its
// guns outside the new pair alone with two or more, the one gun there is alone with one, the pair rebuilt with one
// when it shares no gun with the new pair, and nothing else.
TEST_F(QuickAccessPairs, TheFormerPairOfTheHubsSlotIsPlacedAgainByTheFreeSlotsLeft)
{
    const auto& slots = bar->getCurrentQuickAccessList();
    // Three is the least that fits the cases: the pair's slot, the last slot that the left gun
    // leaves, and one more for the cases with two free.
    ASSERT_GE(slots.size(), 3);
    // The returned records are dropped here, but the inventory keeps them. The former guns need
    // them to be placed again.
    gunRecord("Pistol");
    const auto second = gunRecord("Second Pistol");
    gunRecord("Rifle");
    gunRecord("Shotgun");

    struct Case {
        const char* what;
        std::string formerRight, formerLeft;  ///< The pair on the first slot before.
        int slotsLeftFree;  ///< Free slots once the new pair is set.
        std::vector<std::string> alone;  ///< Guns then alone on a slot other than the pair's.
        std::string rebuiltRight;  ///< The right gun of the former pair rebuilt elsewhere, if any.
    };
    // Sharing the pistol leaves the rifle to place: it gets its own slot with two free and none
    // with one free. Sharing nothing leaves two guns, which take a slot each with two free or stay
    // together on the one.
    const Case cases[] = {
        {"one gun shared, two free", "Pistol", "Rifle", 2, {"Rifle"}, ""},
        {"one gun shared, one free", "Pistol", "Rifle", 1, {}, ""},
        {"no gun shared, one free", "Rifle", "Shotgun", 1, {}, "Rifle"},
        {"no gun shared, two free", "Rifle", "Shotgun", 2, {"Rifle", "Shotgun"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one bar, so it is emptied before each. The inventory's records stay.
        for (int i = 0; i < slots.size(); i++) bar->updateQuickAccessSlotInfo(-1, nullptr, slots[i], nullptr);
        const auto formerRight = inventory->inventoryList.findByName(c.formerRight);
        bar->activatingDualWeaponSlot = true;
        // While the flag is up, the fourth argument supplies the left gun of the pair.
        bar->updateQuickAccessSlotInfo(0, formerRight, nullptr, hub->getWeaponSystemByName(c.formerLeft));
        bar->activatingDualWeaponSlot = false;
        // The left gun of the new pair stands alone on the last slot, which it leaves; the rest are taken.
        bar->updateQuickAccessSlotInfo(slots.size() - 1, second, nullptr, nullptr);
        // On a bar of ten with two to be left free, fillers take 2 to 8, leaving 1 and, once the
        // left gun has gone, 9. With one to be left free they take 1 to 8, leaving just 9.
        for (int i = c.slotsLeftFree; i < slots.size() - 1; i++) {
            auto filler = makeShared<inventoryInfo>();
            filler->Name = "Bandage " + std::to_string(i);
            filler->amount = 1;
            bar->updateQuickAccessSlotInfo(i, filler, nullptr, nullptr);
        }
        // In the cases without the pistol in the former pair, nothing else in the setup puts it on
        // the first slot, so its key is set by hand. Key 1 stands for index 0.
        hub->getWeaponSystemByName("Pistol")->setNumberKey(1);  // the hub's pair goes on the first slot

        bar->updateDualWeaponSlotInfo("Pistol", "Second Pistol");
        ASSERT_TRUE(slots[0]->secondarySlotActive);
        EXPECT_EQ(slots[0]->firstElementName, "Pistol");
        EXPECT_EQ(slots[0]->secondElementName, "Second Pistol");

        std::vector<std::string> alone;
        std::string rebuilt;
        // Slot 0 holds the new pair, so the search for the former guns starts after it.
        for (int i = 1; i < slots.size(); i++) {
            const slotInfo& slot = *slots[i];
            if (!slot.slotActive || slot.Name.starts_with("Bandage")) continue;
            if (slot.secondarySlotActive)
                rebuilt = slot.firstElementName;
            else
                alone.push_back(slot.Name);
        }
        // The guns are gathered in slot order, so this also fixes their sequence: the rifle goes
        // to a lower slot than the shotgun.
        EXPECT_EQ(alone, c.alone);
        EXPECT_EQ(rebuilt, c.rebuiltRight);
    }
}

// A gun that belongs on the bar shows the bar for its slot when it is equipped, also when that slot already holds it.
TEST_F(QuickAccessPairs, EquippingAGunAlreadyOnTheBarShowsTheBarForItsSlot)
{
    inventory->storePickedWeaponsOnInventory = true;
    bar->showQuickAccessSlotsWhenChangingSlot = true;
    inventory->weaponsManager = hub;
    auto pistol = gunRecord("Pistol");
    pistol->inventoryGameObject = world.build("{name: Pistol Mesh}");
    bar->updateQuickAccessSlotInfo(3, pistol, nullptr, nullptr);
    // The gun is on its slot before the bar is put away, so the bar's return can't come from a
    // first placement.
    bar->showQuickAccessSlotsAlways = false;
    bar->moveQuickAccessSlotsToInventory();
    const Ref<Transform> slots = bar->inventoryQuickAccessSlots->transform();
    ASSERT_EQ(slots->parent(), bar->quickAccessSlotsParentOnInventory);

    // Equipping takes no argument and works on the current object, so the pistol has to be made
    // current first.
    inventory->setCurrentInventoryObject(pistol);
    inventory->equipCurrentObject();
    ASSERT_TRUE(pistol->isEquipped);
    EXPECT_EQ(bar->getCurrentQuickAccessList()[3]->Name, "Pistol");
    // The bar is not checked at once: a few steps are allowed for it to move out of the menu.
    world.step(3);
    EXPECT_EQ(slots->parent(), bar->quickAccessSlotsParentOutOfInventory);
}

TEST_F(QuickAccessPairs, AGunOnTheTenthSlotTakesKeyZero)
{
    bar->updateQuickAccessSlotInfo(9, gunRecord("Rifle"), nullptr, nullptr);
    // The reverse of reading the keys: index 9 gives 0, not 10, so the gun's key matches the [0]
    // on the slot.
    EXPECT_EQ(hub->getWeaponSystemByName("Rifle")->getWeaponNumberKey(), 0);
}

}
}
