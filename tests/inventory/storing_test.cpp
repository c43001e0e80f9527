/*
 * Exercises how an inventory stores, counts, splits and removes stacks, checking the amounts slot
 * by slot and the totals by name. Tests usually build a fresh TestWorld and a Bag on it, pick
 * objects up through the bag, then question its inventory directly. Two tests about starting or
 * saved lists spawn the prefab themselves, because the list and flags have to be in place before
 * the world steps. Expected lists follow slot order, so they also pin down where a stack lands.
 */
#include "inventory/bagFixture.h"

namespace Torvane {

TEST(InventoryStoring, APickUpFillsNewSlotsUpToTheirMaximumAndStoresOnlyWhatFits)
{
    struct Case {
        // Only the value 2 changes the setup below; with another value the bag stays as it was
        // built.
        int emptySlots;
        int picked;
        int stored;
        std::vector<int> amounts;
    };
    // A battery stack ends at 10, so 25 split into 10, 10 and 5 over three slots. With two slots
    // left only 20 fit, and the pick reports 20 rather than 25.
    for (const Case& c : {Case{3, 25, 25, {10, 10, 5}}, Case{2, 25, 20, {4, 10, 10}}}) {
        TestWorld world;
        Bag bag(world);
        // Four keys share one slot, which is why the second expected list starts with 4.
        if (c.emptySlots == 2) bag.pick("Key", 4);

        EXPECT_EQ(bag.pick("Battery", c.picked), c.stored);
        EXPECT_EQ(bag.amounts(), c.amounts);
        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), c.stored);
        EXPECT_EQ(bag.inventory->getLastInventoryObjectPickedName(), "Battery");
    }
}

TEST(InventoryStoring, AStackAboveItsMaximumMovesTheRestOnOrLeavesItUntaken)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 8);
    EXPECT_EQ(bag.pick("Battery", 5), 5);
    EXPECT_EQ(bag.amounts(), (std::vector<int>{10, 3, 0}));

    bag.pick("Key", 1);
    // The key has taken the last slot, so 7 of the 9 raise the second stack from 3 to 10 and the
    // other 2 have nowhere to go.
    EXPECT_EQ(bag.pick("Battery", 9), 7);
    EXPECT_EQ(bag.amounts(), (std::vector<int>{10, 10, 1}));
    EXPECT_EQ(bag.inventory->inventoryAmountNotTaken, 2);
    // Every slot is occupied here, yet that alone does not count as full.
    EXPECT_TRUE(bag.inventory->isInventoryFull() == false);
}

TEST(InventoryStoring, QueriesByNameAddUpStacksAndAnswerMinusOneForNone)
{
    TestWorld world;
    Bag bag(world);
    // An absent object answers -1, not 0, so code that adds these results up must clamp them
    // first.
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), -1);
    EXPECT_TRUE(bag.inventory->isInventoryEmpty());

    bag.pick("Battery", 14);
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 14);
    // Names are matched with their case.
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("battery"), -1);
    EXPECT_TRUE(bag.inventory->existInPlayerInventoryFromName("Battery"));
    EXPECT_TRUE(bag.inventory->inventoryContainsObject(bag.mesh("Battery")));
    // 14 batteries take two slots, as 10 and 4, leaving one of the three.
    EXPECT_EQ(bag.inventory->getNumberOfFreeSlots(), 1);
}

TEST(InventoryStoring, CanAnAmountBeStored)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Key", 1);
    bag.pick("Herb", 1);

    // Key and herb leave a single slot, so one whole stack of 10 is the limit.
    EXPECT_TRUE(bag.inventory->checkIfObjectCanBeStored(bag.mesh("Battery"), 10));
    EXPECT_FALSE(bag.inventory->checkIfObjectCanBeStored(bag.mesh("Battery"), 11));

    bag.pick("Battery", 7);
    // No slot is free now; the room is what the stack of 7 lacks, 10 - 7 = 3.
    EXPECT_TRUE(bag.inventory->checkIfObjectCanBeStored(bag.mesh("Battery"), 3));
    EXPECT_FALSE(bag.inventory->checkIfObjectCanBeStored(bag.mesh("Battery"), 4));
    EXPECT_FALSE(bag.inventory->isInventoryFull());
}

TEST(InventoryStoring, RemovingByNameTakesFromSeveralStacksOnlyWhenTheyHoldEnough)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 13);

    // The first stack holds 10: the other 2 come from the next one.
    EXPECT_TRUE(bag.inventory->removeObjectAmountFromInventoryByName("Battery", 12));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);
    // The remaining unit sat in the second slot and has moved to the front.
    EXPECT_EQ(bag.amounts(), (std::vector<int>{1, 0, 0}));

    // Asking for 2 when 1 is held fails as a whole: the one unit is not taken.
    EXPECT_FALSE(bag.inventory->removeObjectAmountFromInventoryByName("Battery", 2));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);
    EXPECT_FALSE(bag.inventory->removeObjectAmountFromInventoryByName("Nothing", 1));

    EXPECT_TRUE(bag.inventory->removeObjectAmountFromInventoryByName("Battery", 1));
    EXPECT_TRUE(bag.inventory->isInventoryEmpty());
    // With a fixed number of slots, an emptied one stays in the list as a placeholder, so index 0
    // can still be read.
    EXPECT_EQ(bag.inventory->inventoryList[0]->Name, "Empty Slot");
}

TEST(InventoryStoring, EmptiedSlotsMoveToTheEnd)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Key", 1);
    bag.pick("Herb", 2);
    bag.pick("Water", 3);

    // Takes a slot position, then an amount. Removing the only key shifts the later stacks down,
    // so positions remembered from before no longer fit.
    bag.inventory->removeObjectAmountFromInventory(0, 1);
    EXPECT_EQ(bag.amounts(), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(bag.inventory->inventoryList[0]->Name, "Herb");

    // A slot that is not there is passed over.
    bag.inventory->removeObjectAmountFromInventory(7, 1);
    EXPECT_TRUE(world.logged("no inventory slot at position 7"));
}

TEST(InventoryStoring, InfiniteSlotsGrowAndShrinkWithTheObjects)
{
    TestWorld world;
    Bag bag(world);
    bag.inventory->infiniteSlots = true;
    // Drops the slots already there, so that the list holds nothing but what is picked up next.
    bag.inventory->inventoryList.clear();

    bag.pick("Key", 1);
    bag.pick("Battery", 12);
    EXPECT_EQ(bag.amounts(), (std::vector<int>{1, 10, 2}));

    bag.inventory->removeObjectAmountFromInventoryByName("Key", 1);
    // The key's slot is gone altogether, with no trailing 0 as in the fixed-size lists.
    EXPECT_EQ(bag.amounts(), (std::vector<int>{10, 2}));
}

TEST(InventoryStoring, SavedEntriesOutsideTheCatalogueAreSkippedAtEitherEnd)
{
    TestWorld world;
    const auto root = world.spawn("inventory/bag");
    const auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    inventory->isLoadingGame = true;
    // The three Ghost entries fail on a negative category, a negative element and an element past
    // the end. Blade follows them to show that loading carries on after a skipped entry.
    inventory->setNewInventoryListManagerList({
        share(inventoryListElement{.Name = "Rounds", .amount = 8, .categoryIndex = 1, .elementIndex = 0}),
        share(inventoryListElement{.Name = "Ghost", .amount = 1, .categoryIndex = -1, .elementIndex = 0}),
        share(inventoryListElement{.Name = "Ghost", .amount = 1, .categoryIndex = 0, .elementIndex = -2}),
        share(inventoryListElement{.Name = "Ghost", .amount = 1, .categoryIndex = 0, .elementIndex = 5}),
        share(inventoryListElement{.Name = "Blade",
                                   .amount = 3,
                                   .categoryIndex = 1,
                                   .elementIndex = 1,
                                   .useDurability = true,
                                   .durabilityAmount = 40,
                                   .maxDurabilityAmount = 100}),
    });
    world.step();

    EXPECT_TRUE(world.logged("load an inventory object with an index higher than the count of the inventory list for "
                             "the object called Ghost"));
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Ghost"), -1);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Rounds"), 8);
    EXPECT_EQ(inventory->inventoryList[0]->amountPerUnit, 0);

    // A stack above its maximum comes back as several.
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Blade"), 3);
    // Three blades become three stacks of one, each with the saved durability of 40. They start
    // right after Rounds at index 0, so skipped entries leave no gap.
    for (int index = 1; index <= 3; ++index) {
        EXPECT_EQ(inventory->inventoryList[index]->amount, 1);
        EXPECT_EQ(inventory->inventoryList[index]->durabilityAmount, 40);
    }
}

TEST(InventoryStoring, PickingUpByNameLeavesTheCustomAmountAtOne)
{
    TestWorld world;
    Bag bag(world);
    // The fraction is cut off, not rounded: 3.9 gives 3.
    bag.inventory->setCustomAmountToUse(3.9f);
    bag.inventory->tryToPickUpObjectByName("Water");
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Water"), 3);
    // The custom amount served for one pick-up and does not carry over to the next.
    EXPECT_EQ(bag.inventory->customAmountToUse, 1);
    EXPECT_EQ(bag.inventory->tryToPickUpObjectByName("Nothing", 2), -1);
}

// Without a limit on stacks, a record's own maximum still splits the starting list; before, the first copy got the
// largest number there is.
TEST(InventoryStoring, WithoutALimitOnStacksTheStartingListKeepsTheRecordsOwnMaximum)
{
    TestWorld world;
    const auto root = world.spawn("inventory/bag");
    const auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    inventory->infiniteAmountPerSlot = true;
    inventory->setNewInventoryListManagerList(
        {share(inventoryListElement{.Name = "Battery", .amount = 25, .categoryIndex = 0, .elementIndex = 0})});
    world.step();

    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Battery"), 25);
    // Together with the total of 25, this limit means at least three stacks.
    for (const Shared<inventoryInfo>& slot : inventory->inventoryList) EXPECT_LE(slot->amount, 10);
}

}
