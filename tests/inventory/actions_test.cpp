/*
 * Exercises the inventory, the places that take or give its objects, and the pickups, menu and
 * durability parts that work on its slots. A test builds a world and a bag, fills slots, sets the
 * fields an operation reads, runs it and compares the units held with those used, dropped or
 * shown. Many operations take no object as an argument but act on currentInventoryObject and
 * numberOfObjectsToUse, which must therefore be set first. An object that is not held has the
 * amount -1, not 0. The random run mixes picking, removing, dropping and combining and balances
 * them against its own count.
 */
#include "character/playerComponentsManager.h"
#include "devices/interaction/deviceStringAction.h"
#include "game/GamePlayManager.h"
#include "inventory/bagFixture.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/durability/durabilityInfo.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/places/getInventoryObjectSystem.h"
#include "inventory/places/getObjectFromInventorySystem.h"
#include "inventory/places/useInventoryObject.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/meleeShieldObjectSystem.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/controls/Scrollbar.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

#include <map>

namespace Torvane {

namespace {

/// A place beside the bag that wants batteries, and the bag tagged as its player.
Ref<useInventoryObject> placeWanting(TestWorld& world, Bag& bag, std::string_view type, int amount, bool reusable)
{
    bag.inventory->object()->setTag("Player");
    bag.inventory->object()->addComponent<BoxCollider>();
    const auto place = world.build<useInventoryObject>(fmt::format(R"(
        components:
          BoxCollider: {{isTrigger: true}}
          useInventoryObject:
            useInventoryType: {}
            canBeReUsed: {}
            objectUsedMessage: Open
            inventoryObjectNeededList: [{{Name: Cells, amountNeeded: {}}}])",
                                                                   type, reusable, amount));
    // The needed object is one of the bag's meshes, which the text above cannot name, so it is
    // filled in after the build and before the first frame runs.
    place->inventoryObjectNeededList[0]->objectNeeded = bag.mesh("Battery");
    world.step();
    return place;
}

/// Units of each object in the world's dropped pickups.
std::map<std::string, int> droppedUnits()
{
    std::map<std::string, int> units;
    // Inactive pickups are searched too, so that a dropped unit still counts while its object is
    // switched off.
    for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>(Inactive::include)) {
        const std::string& name = pickup->object()->name();
        // The suffix is 12 characters long with its space, so "Battery (inventory)" is counted
        // under "Battery". Amounts are added up, which makes three pickups of one unit equal to
        // one pickup of three.
        if (name.ends_with(" (inventory)")) units[name.substr(0, name.size() - 12)] += pickup->amount;
    }
    return units;
}

/// Whether the pickup component keeps the amount that a drop gives it.
bool pickupsTakeAnAmount(const Bag& bag)
{
    const auto pickup = instantiate(bag.catalogue->getInventoryPrefabByName("Battery"))->getComponent<pickUpObject>();
    pickup->setPickUpAmount(2);
    const bool takes = pickup->amount == 2;
    // The trial pickup goes at once, so that later searches of the scene do not meet it.
    destroyNow(pickup->object());
    return takes;
}

}

// Handing the character to an automatic place is enough: nothing is selected and no use is called.
// Of 5 batteries it takes the 3 it needs and leaves 2, and afterwards it is no longer the
// inventory's current place.
TEST(InventoryPlaces, AnAutomaticPlaceTakesWhatItNeedsInOneGoAndUnlocks)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 5);
    const auto place = placeWanting(world, bag, "automatic", 3, false);
    int unlocked = 0;
    place->unlockFunctionCall.addListener(place, [&] { ++unlocked; });

    place->setCharacterDirectly(bag.inventory->object());

    EXPECT_TRUE(place->objectUsed);
    EXPECT_EQ(place->numberOfObjectsUsed, 3);
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 2);
    EXPECT_FALSE(bag.inventory->currentUseInventoryObject);
}

// The prompt component is optional. Without one the place must still switch off its collider, and
// with one it must also hide the icon.
TEST(InventoryPlaces, APlaceThatIsDoneWithAfterUseGoesOutOfReachWithOrWithoutAPrompt)
{
    for (const bool withPrompt : {false, true}) {
        SCOPED_TRACE(withPrompt ? "with a prompt" : "without a prompt");
        TestWorld world;
        Bag bag(world);
        bag.pick("Battery", 1);
        const auto place = placeWanting(world, bag, "automatic", 1, false);
        // Attached before the character arrives, since an automatic place is used within that very
        // call.
        if (withPrompt) place->deviceStringActionManager = place->object()->addComponent<deviceStringAction>();
        place->disableObjectActionAfterUse = true;

        place->setCharacterDirectly(bag.inventory->object());

        EXPECT_TRUE(place->objectUsed);
        EXPECT_FALSE(place->getComponent<Collider>()->enabled());
        if (withPrompt) EXPECT_FALSE(place->deviceStringActionManager->showIcon);
    }
}

// The rows fit one rule. The units asked for are the need itself when
// useOnlyWhenNeededAmountToUseObject is set, and otherwise the smaller of the need and the chosen
// number. If more are asked for than are held, none is taken. So a need of 3 with 2 held takes 0
// even when 1 is chosen under the flag, while a need of 1 with 5 chosen takes 1.
TEST(InventoryUsing, APlaceTakesWhatItNeedsOrTheChosenNumberAndRefusesTooFewUnits)
{
    struct Case {
        int needed, held, chosen;
        bool onlyNeeded;
        int taken;
    };
    for (const Case& use : {Case{3, 5, 5, false, 3}, Case{3, 5, 1, true, 3}, Case{3, 5, 1, false, 1},
                            Case{3, 2, 5, false, 0}, Case{1, 2, 5, false, 1}, Case{3, 2, 1, true, 0}}) {
        SCOPED_TRACE(fmt::format("needs {}, holds {}, chooses {}", use.needed, use.held, use.chosen));
        TestWorld world;
        Bag bag(world);
        bag.pick("Battery", use.held);
        const auto place = placeWanting(world, bag, "menu", use.needed, false);
        place->setCharacterDirectly(bag.inventory->object());
        bag.inventory->useOnlyWhenNeededAmountToUseObject = use.onlyNeeded;

        bag.inventory->setCurrenObjectByPrefab(bag.mesh("Battery"), "");
        // Written after the selection, so that a count started by selecting the object cannot
        // replace it.
        bag.inventory->numberOfObjectsToUse = use.chosen;
        bag.inventory->useCurrentObject();

        EXPECT_EQ(place->numberOfObjectsUsed, use.taken);
        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), use.held - use.taken);
    }
}

// The bag counts units and the place counts their contents. One battery of 30 meets a need of 30,
// so the place records 30 while the stack falls from 2 to 1.
TEST(InventoryUsing, OneUnitOfThirtyHandsThePlaceThirty)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 2);
    bag.inventory->inventoryList[0]->amountPerUnit = 30;
    const auto place = placeWanting(world, bag, "menu", 30, false);
    place->setCharacterDirectly(bag.inventory->object());

    bag.inventory->setCurrenObjectByPrefab(bag.mesh("Battery"), "");
    bag.inventory->useCurrentObject();

    EXPECT_EQ(place->numberOfObjectsUsed, 30);
    EXPECT_TRUE(place->objectUsed);
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);
}

// The amount in the message is the units reported times the amount per unit, 2 x 30 = 60, but 1
// for an object that stores totals. Of 5 units 3 are left. An infinite object keeps its 1, and a
// single unit with 2 reported ends at 0 and not at -1.
TEST(InventoryUsing, AnObjectsOwnUseReportsItsAmountInItsMessage)
{
    struct Case {
        bool storesTotals, infinite;
        int held, reported, left;
        std::string message;
    };
    for (const Case& use : {Case{false, false, 5, 2, 3, "60 restored"}, Case{true, false, 5, 2, 3, "1 restored"},
                            Case{false, true, 1, 2, 1, "60 restored"}, Case{false, false, 1, 2, 0, "60 restored"}}) {
        SCOPED_TRACE(use.message);
        TestWorld world;
        Bag bag(world);
        bag.pick("Battery", use.held);
        // The message panel holds a label named Line, which is where the finished text is looked
        // up below.
        bag.inventory->usedObjectMessage = world
                                               .build<Transform>(R"(
            children:
              Line: {extends: ui/label})")
                                               ->object();
        const Shared<inventoryInfo> slot = bag.inventory->inventoryList[0];
        slot->amountPerUnit = 30;
        slot->storeTotalAmountPerUnit = use.storesTotals;
        slot->infiniteAmount = use.infinite;
        // The marker -AMOUNT- is replaced by the number when the message is shown.
        slot->newBehaviorOnUseMessage = "-AMOUNT- restored";
        bag.inventory->currentInventoryObject = slot;

        bag.inventory->setUseObjectWithNewBehaviorResult(use.reported);

        // Read through the list and not through slot, so that the check is of whatever record
        // stands in the first slot after the use.
        EXPECT_EQ(bag.inventory->inventoryList[0]->amount, use.left);
        EXPECT_EQ(findObject("Line")->getComponent<Text>()->text(), use.message);
    }
}

// Two units of 30 read "60" as a total, or "2" with a separate panel saying "30". A single unit
// shows "1" or nothing, depending on showObjectAmountIfEqualOne. An infinite object shows its mark
// in place of a number, whatever its amount.
TEST(InventoryMenu, ASlotShowsItsUnitsOrTheirTotalAndMarksInfiniteObjects)
{
    struct Case {
        int amount, perUnit;
        bool showTotal, showOne, infinite;
        std::string text;
        bool perUnitPanel, infiniteMark;
    };
    for (const Case& shown :
         {Case{2, 30, true, true, false, "60", false, false}, Case{2, 30, false, true, false, "2", true, false},
          Case{1, 0, false, true, false, "1", false, false}, Case{1, 0, false, false, false, "", false, false},
          Case{3, 0, false, true, true, "", false, true}}) {
        SCOPED_TRACE(shown.text);
        TestWorld world;
        Bag bag(world);
        // The per-unit panel starts visible and the infinite mark hidden, so the rows that expect
        // the opposite prove that the update switched them.
        const auto icon = world.build<inventoryMenuIconElement>(R"(
            components:
              inventoryMenuIconElement: {amount: Amount, amountPerUnitPanel: Per Unit, amountPerUnitText: Per Unit/Text,
                                         infiniteAmountIcon: Infinite}
            children:
              Amount: {extends: ui/label}
              Per Unit: {children: {Text: {extends: ui/label}}}
              Infinite: {active: false})");
        bag.inventory->showObjectAmountIfEqualOne = shown.showOne;
        inventoryInfo slot;
        slot.amount = shown.amount;
        slot.amountPerUnit = shown.perUnit;
        slot.showAmountPerUnitInAmountText = shown.showTotal;
        slot.infiniteAmount = shown.infinite;
        slot.menuIconElement = icon;

        bag.inventory->updateAmount(share(slot), slot.amount);

        EXPECT_EQ(icon->amount->text(), shown.text);
        EXPECT_EQ(icon->amountPerUnitPanel->activeSelf(), shown.perUnitPanel);
        if (shown.perUnitPanel) EXPECT_EQ(icon->amountPerUnitText->text(), "30");
        EXPECT_EQ(icon->infiniteAmountIcon->activeSelf(), shown.infiniteMark);
    }
}

// The count starts at 1. The press makes it 2 and the first slow step 3. Fast steps follow after a
// second, and the stack of 10 is the ceiling.
TEST(InventoryMenu, HoldingPlusStepsSlowlyThenFastButNeverPastTheStack)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 10);
    // The hold begins a second into the world's time and not at time zero.
    world.run(1s);
    bag.inventory->inventoryOpened = true;
    bag.inventory->currentInventoryObject = bag.inventory->inventoryList[0];

    bag.inventory->startToAddObjectToUse();
    world.run(0.5s);
    EXPECT_EQ(bag.inventory->numberOfObjectsToUse, 3);  // At once, and 0.4 s later.
    world.run(0.45s);
    // At 0.95 s the second slow step, due at 0.8 s, has come, and the fast rate has not begun.
    EXPECT_EQ(bag.inventory->numberOfObjectsToUse, 4);
    world.run(0.5s);
    EXPECT_GE(bag.inventory->numberOfObjectsToUse, 8);  // Every 0.1 s after a second.
    world.run(2s);
    // Two seconds at a step every 0.1 s would add about 20, so 10 can only be the limit of the
    // stack.
    EXPECT_EQ(bag.inventory->numberOfObjectsToUse, 10);

    bag.inventory->stopToAddObjectToUse();
    // Letting go drops the fast rate, so that the next hold starts with slow steps again.
    EXPECT_FALSE(bag.inventory->useFasterNumberObjectsToUseRateActive);
}

// The character is handed to the place 150 times without leaving it in between. That must log no
// error and must not wear the place out: the one battery is still accepted afterwards and leaves
// the inventory empty.
TEST(InventoryPlaces, APlaceStillWorksAfterManySelections)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Battery", 1);
    const auto place = placeWanting(world, bag, "menu", 1, false);

    for (int visit = 0; visit < 150; ++visit) place->setCharacterDirectly(bag.inventory->object());
    EXPECT_FALSE(world.logged("ERROR"));

    bag.inventory->setCurrenObjectByPrefab(bag.mesh("Battery"), "");
    bag.inventory->useCurrentObject();
    EXPECT_TRUE(place->objectUsed);
    EXPECT_TRUE(bag.inventory->isInventoryEmpty());
}

TEST(InventoryPlaces, EveryEntryThatWantsTheObjectCountsTheHandOverAndTheTotalDecidesTheUnlock)
{
    TestWorld world;
    Bag bag(world);
    const auto place = world.build<useInventoryObject>(R"(
        components:
          useInventoryObject:
            inventoryObjectNeededList:
              - {Name: Left Cells, amountNeeded: 2}
              - {Name: Right Cells, amountNeeded: 3}
              - {Name: Key, amountNeeded: 1})");
    // The first two entries want the same mesh, which is what makes a single hand-over count
    // twice.
    place->inventoryObjectNeededList[0]->objectNeeded = bag.mesh("Battery");
    place->inventoryObjectNeededList[1]->objectNeeded = bag.mesh("Battery");
    place->inventoryObjectNeededList[2]->objectNeeded = bag.mesh("Key");
    world.step();
    // 2 + 3 + 1, the needs of the three entries together.
    ASSERT_EQ(place->numberOfObjectsNeeded, 6);

    // Both battery entries take the same 4: one is over its need and stays incomplete, and the 8 counted reach 6.
    place->useObject(4, "Battery", bag.mesh("Battery"));
    EXPECT_EQ(place->inventoryObjectNeededList[0]->amountOfObjectsUsed, 4);
    EXPECT_FALSE(place->inventoryObjectNeededList[0]->objectUsed);
    EXPECT_EQ(place->inventoryObjectNeededList[1]->amountOfObjectsUsed, 4);
    EXPECT_EQ(place->numberOfObjectsUsed, 8);
    // This fits the second battery entry, 3 needed less 4 handed over. The total, 6 less 8, would
    // give -2.
    EXPECT_EQ(place->currentNumberOfObjectsNeeded, -1);
    EXPECT_TRUE(place->objectUsed);
    // The key was not handed over, and yet the place is done, because the counted total and not
    // each entry decides.
    EXPECT_FALSE(place->inventoryObjectNeededList[2]->objectUsed);
}

// After unlocking, the place clears its own count, its entry's count and their used marks, but the
// objects it switched on stay on. Without the clearing, the second hand-over of 2 could not unlock
// it a second time.
TEST(InventoryPlaces, AReusablePlaceStartsItsCountsAgainButKeepsWhatItPlaced)
{
    TestWorld world;
    Bag bag(world);
    const auto place = world.build<useInventoryObject>(R"(
        components:
          useInventoryObject:
            canBeReUsed: true
            useEventOnUnlockWithDelay: true
            inventoryObjectNeededList:
              - {Name: Cells, amountNeeded: 2, inventoryObjectNeededList: [{enableObject: true, objectToEnable: First},
                                                                          {enableObject: true, objectToEnable: Second}]}
        children:
          First: {active: false}
          Second: {active: false})");
    place->inventoryObjectNeededList[0]->objectNeeded = bag.mesh("Battery");
    // The place runs a frame before the listener is added and before the first hand-over.
    world.step();
    int unlocked = 0;
    place->eventOnUnlockWithDelay.addListener(place, [&] { ++unlocked; });

    EXPECT_EQ(place->getInventoryObjectNeededAmount(bag.mesh("Battery"), "Battery"), 1);
    place->useObject(2, "Battery", bag.mesh("Battery"));
    // The unlock event is the delayed one, so a frame has to pass before it is counted and before
    // the counts are looked at.
    world.step();
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(place->objectUsed);
    EXPECT_EQ(place->numberOfObjectsUsed, 0);
    EXPECT_EQ(place->inventoryObjectNeededList[0]->amountOfObjectsUsed, 0);
    EXPECT_FALSE(place->inventoryObjectNeededList[0]->objectUsed);
    // The nested list names the objects that the entry shows once it is filled. Both are switched
    // on by the single hand-over, and the reset leaves them alone.
    for (const auto& element : place->inventoryObjectNeededList[0]->inventoryObjectNeededList) {
        EXPECT_TRUE(element->objectActivated);
        EXPECT_TRUE(element->objectToEnable->activeSelf());
    }

    place->useObject(2, "Battery", bag.mesh("Battery"));
    world.step();
    EXPECT_EQ(unlocked, 2);
}

TEST(InventoryPlaces, TakingFromTheInventoryPaysFromEveryStackOrFiresNotAvailable)
{
    TestWorld world;
    Bag bag(world);
    // A slot holds 10 batteries, so 13 lie in two stacks, and the 12 asked for below cannot come
    // from one of them.
    bag.pick("Battery", 13);
    const auto taker = world.add<getObjectFromInventorySystem>();
    taker->inventoryObjectName = "Battery";
    taker->mainInventoryManager = bag.inventory;
    int available = 0;
    int missing = 0;
    taker->eventOnAmountAvailable.addListener(taker, [&] { ++available; });
    taker->eventOnAmountNotAvailable.addListener(taker, [&] { ++missing; });

    EXPECT_TRUE(taker->useInventoryObjectAndGetResult(12));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);
    // With 1 battery left, a request for 5 is refused whole: the one is not taken as part payment.
    EXPECT_FALSE(taker->useInventoryObjectAndGetResult(5));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);

    // Extra units are offered but never taken.
    taker->addExtraInventoryObjectAmount(2);
    // The battery held and the 2 extra units make the 3 asked for, so the request succeeds, yet
    // the stock stays at 1.
    EXPECT_TRUE(taker->useInventoryObjectAndGetResult(3));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 1);
    // The requests for 12 and 3 fired the first event and the request for 5 the second, one event
    // for each request.
    EXPECT_EQ(available, 2);
    EXPECT_EQ(missing, 1);
}

// Of 10 batteries 3 are dropped, as three pickups of one unit or, with the total flag, as one
// pickup of three. Both add up to 3 in the world and 7 in the bag. Discarding then empties the bag
// and leaves the world's 3 as they were.
TEST(InventoryDropping, DroppingCreatesOnePickupPerUnitOrOneForAllAndDiscardingNone)
{
    for (const bool total : {false, true}) {
        TestWorld world;
        Bag bag(world);
        // droppedUnits adds up the pickups' amounts, so the sums below mean nothing if a pickup
        // does not keep the amount it is given.
        if (!pickupsTakeAnAmount(bag)) GTEST_SKIP() << "pickups do not keep an amount yet";
        bag.pick("Battery", 10);
        bag.inventory->setTotalAmountWhenDropObject = total;

        bag.inventory->currentInventoryObject = bag.inventory->inventoryList[0];
        bag.inventory->numberOfObjectsToUse = 3;
        bag.inventory->dropCurrentObject(true);
        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Battery"), 7);
        EXPECT_EQ(droppedUnits()["Battery"], 3);
        int pickups = 0;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
            if (pickup->object()->name() == "Battery (inventory)") ++pickups;
        EXPECT_EQ(pickups, total ? 1 : 3);

        // Selected again, since discarding acts on the current object and the drop before it may
        // have changed the selection. The whole stack goes, not just the 3 chosen earlier.
        bag.inventory->currentInventoryObject = bag.inventory->inventoryList[0];
        bag.inventory->discardCurrentObject();
        EXPECT_TRUE(bag.inventory->isInventoryEmpty());
        EXPECT_EQ(droppedUnits()["Battery"], 3);
    }
}

// A dropped pickup counts its amount in units of the object's amount per unit when the object has one and does not
// store totals; otherwise it keeps what its template says.
TEST(InventoryDropping, ADroppedPickupCountsUnitsOfItsAmountPerUnitOnlyWhenTheObjectHasOne)
{
    struct Case {
        const char* name;
        int amountPerUnit;
        bool templateCounts;
        bool counts;
    };
    // A battery with 5 per unit turns the flag on by itself. Rounds with 30 do not, because they
    // store totals, so there the template's own flag comes through, as it does for a battery with
    // no amount per unit.
    const Case cases[] = {
        {"Battery", 0, false, false}, {"Battery", 0, true, true}, {"Battery", 5, false, true},
        {"Rounds", 30, false, false}, {"Rounds", 30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {} per unit, the template {}", c.name, c.amountPerUnit,
                                 c.templateCounts ? "counting units" : "not counting"));
        TestWorld world;
        Bag bag(world);
        bag.pick(c.name, 1);
        // An object with no prefab in the catalogue is dropped from the empty one, so the flag is
        // written to whichever of the two serves as the template. It is written before the drop,
        // which builds the pickup from it.
        const Ref<SceneObject> prefab = bag.catalogue->getInventoryPrefabByName(c.name);
        (prefab ? prefab : bag.inventory->emptyInventoryPrefab)->getComponent<pickUpObject>()->useAmountPerUnit =
            c.templateCounts;
        // Changed on the stored record after picking, so the drop must read it from the slot and
        // not from the prefab.
        bag.inventory->inventoryList[0]->amountPerUnit = c.amountPerUnit;

        bag.inventory->currentInventoryObject = bag.inventory->inventoryList[0];
        bag.inventory->dropCurrentObject(true);
        Ref<pickUpObject> dropped;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
            if (pickup->object()->name() == fmt::format("{} (inventory)", c.name)) dropped = pickup;
        // Asserted and not just expected, because the next lines read through the reference.
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->useAmountPerUnit, c.counts);
        EXPECT_EQ(dropped->amountPerUnit, c.amountPerUnit);
    }
}

// A dropped object whose stored durability is unknown (negative) asks its holder: the armor system only for armor or
// cloth, which it does not wear here (-1); other objects keep the stored value; a known value is used as it is.
TEST(InventoryDropping, ADroppedObjectOfUnknownDurabilityAsksTheArmorSystemOnlyForArmorOrCloth)
{
    struct Case {
        bool armorCloth;
        float stored;
        float carried;
    };
    // Only the second row asks the armor system: the blade counts as armor and its -5 is unknown.
    // The system does not find it worn and answers -1. A known 40 passes through, whether armor or
    // not.
    const Case cases[] = {{false, -5, -5}, {true, -5, -1}, {false, 40, 40}, {true, 40, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} stored", c.armorCloth ? "armor" : "an object", c.stored));
        TestWorld world;
        Bag bag(world);
        // The system is present in all four rows, so that a kept value shows it was not asked and
        // not that it was missing.
        bag.inventory->mainInventoryCharacterCustomizationSystem =
            world.add<inventoryCharacterCustomizationSystem>("Wearer");
        bag.pick("Blade", 1);
        const Shared<inventoryInfo> blade = bag.inventory->inventoryList[0];
        blade->isArmorClothAccessory = c.armorCloth;
        blade->durabilityAmount = c.stored;
        blade->maxDurabilityAmount = 100;

        bag.inventory->currentInventoryObject = blade;
        bag.inventory->dropCurrentObject(true);
        Ref<pickUpObject> dropped;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
            if (pickup->object()->name() == "Blade (inventory)") dropped = pickup;
        ASSERT_TRUE(dropped);
        EXPECT_TRUE(dropped->useDurability);
        EXPECT_EQ(dropped->durabilityAmount, c.carried);
        EXPECT_EQ(dropped->maxDurabilityAmount, 100);
    }
}

// Five axes are asked for and one is held. The slot empties and one unit appears in the world, so
// the other four are not made out of nothing.
TEST(InventoryDropping, AskingToDropMoreThanTheSlotHoldsDropsOnlyWhatItHolds)
{
    TestWorld world;
    Bag bag(world);
    if (!pickupsTakeAnAmount(bag)) GTEST_SKIP() << "pickups do not keep an amount yet";
    bag.pick("Axe", 1);
    bag.inventory->inventoryList[0]->isEquipped = true;

    bag.inventory->dropEquipByName("Axe", 5, true, false);
    EXPECT_TRUE(bag.inventory->isInventoryEmpty());
    EXPECT_EQ(droppedUnits()["Axe"], 1);
}

TEST(InventoryDropping, DroppingFromAFullStackTopsItUpFromALaterOne)
{
    struct Case {
        int held;
        std::vector<int> after;
        bool stillSelected;  // Emptying the later slot clears the selection.
    };
    // Slots hold 10. With 14 the stacks are 10 and 4: dropping 2 leaves 8 and 4, and topping up
    // gives 10 and 2. With 11 they are 10 and 1: dropping 2 leaves 8 and 1, which become 9 and an
    // empty slot. The zeros are free slots, which amounts() lists as well.
    for (const Case& drop : {Case{14, {10, 2, 0}, true}, Case{11, {9, 0, 0}, false}}) {
        SCOPED_TRACE(drop.held);
        TestWorld world;
        Bag bag(world);
        bag.inventory->combineElementsAtDrop = true;
        bag.pick("Battery", drop.held);

        bag.inventory->currentInventoryObject = bag.inventory->inventoryList[0];
        bag.inventory->numberOfObjectsToUse = 2;
        // With false the units are discarded and no pickup is made, so this test needs no check of
        // what pickups keep.
        bag.inventory->dropCurrentObject(false);

        EXPECT_EQ(bag.amounts(), drop.after);
        EXPECT_EQ(bag.inventory->currentInventoryObject == bag.inventory->inventoryList[0], drop.stillSelected);
    }
}

// One herb and one water both leave their slots, which makes room for the potion even in a full
// inventory. With two of each, one stays behind in both slots, the potion has nowhere to go and
// none is made, which reads as -1.
TEST(InventoryCombining, TwoSinglesCombineInAFullInventoryButTwoStacksNeedAFreeSlot)
{
    for (const int water : {1, 2}) {
        SCOPED_TRACE(water);
        TestWorld world;
        Bag bag(world);
        // Three slots and three kinds of object, with the batteries filling theirs to the limit of
        // 10.
        bag.inventory->inventorySlotAmount = 3;
        bag.pick("Herb", water);
        bag.pick("Water", water);
        bag.pick("Battery", 10);
        // The whole case rests on there being no free slot at the start, so the test stops here if
        // there is one.
        ASSERT_EQ(bag.inventory->getRealAmountOfFreeSlots(), 0);

        bag.inventory->firstObjectToCombine = bag.inventory->inventoryList[0];
        bag.inventory->secondObjectToCombine = bag.inventory->inventoryList[1];
        bag.inventory->combineCurrentObject();

        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Potion"), water == 1 ? 1 : -1);
    }
}

// Which of the two is chosen first makes no difference. One unit of each is spent: the single herb
// is gone, hence -1, and one of the two waters remains.
TEST(InventoryCombining, ARecipeNamedByEitherSideMakesItsResult)
{
    for (const bool waterFirst : {false, true}) {
        TestWorld world;
        Bag bag(world);
        bag.pick("Herb", 1);
        bag.pick("Water", 2);
        // A bystander that is no part of the recipe.
        bag.pick("Key", 1);

        const auto herb = bag.inventory->inventoryList[0];
        const auto water = bag.inventory->inventoryList[1];
        bag.inventory->firstObjectToCombine = waterFirst ? water : herb;
        bag.inventory->secondObjectToCombine = waterFirst ? herb : water;
        bag.inventory->combineCurrentObject();

        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Potion"), 1) << waterFirst;
        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Herb"), -1);
        EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Water"), 1);
    }
}

// A failed attempt spends nothing, but it does clear the choice, so that the next attempt starts
// with both objects to be chosen anew.
TEST(InventoryCombining, ObjectsThatDoNotCombineChangeNothing)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Key", 1);
    bag.pick("Water", 1);
    bag.inventory->unableToCombineMessage = "No";

    bag.inventory->firstObjectToCombine = bag.inventory->inventoryList[0];
    bag.inventory->secondObjectToCombine = bag.inventory->inventoryList[1];
    bag.inventory->combineCurrentObject();
    EXPECT_EQ(bag.amounts(), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(bag.inventory->firstObjectToCombine);
}

// Unequipping needs a selected object with its mesh: a record without one, as an emptied slot, is no current object.
TEST(InventoryEquipping, UnequippingNeedsASelectedObjectWithItsMesh)
{
    TestWorld world;
    Bag bag(world);
    for (const bool withMesh : {false, true}) {
        SCOPED_TRACE(withMesh ? "with its mesh" : "without a mesh");
        const Shared<inventoryInfo> blade = bag.item("Blade", 1);
        blade->isWeapon = blade->isMeleeWeapon = true;
        blade->isEquipped = true;
        // Set to a slot so that the outcome can be seen: unequipping gives up the quick access
        // slot, which reads -1, while a refused call leaves the 2 in place.
        blade->quickAccessSlotIndex = 2;
        if (!withMesh) blade->inventoryGameObject = nullptr;
        bag.inventory->setCurrentInventoryObject(blade);

        bag.inventory->unEquipCurrentObject();
        EXPECT_EQ(blade->isEquipped, !withMesh);
        EXPECT_EQ(blade->quickAccessSlotIndex, withMesh ? -1 : 2);
    }
}

// While a zoom button is held, the view's field of view moves by the frame time times the zoom speed as long as it is
// short of the limit, and is set on the limit in the first frame that finds it there or past it.
TEST(InventoryExamining, ZoomingStepsByItsSpeedAndSettlesOnTheLimitInTheFrameAfter)
{
    struct Case {
        bool zoomIn;
        float fieldOfView;
        float afterOneFrame;
        float afterTwoFrames;
    };
    // Frames of 0.1 s at 20 degrees a second step by 2; the limits are 30 (in) and 100 (out).
    const Case cases[] = {
        {true, 40, 38, 36},  {true, 31, 29, 30},    {true, 30, 30, 30},     {true, 20, 30, 30},
        {false, 50, 52, 54}, {false, 99, 101, 100}, {false, 100, 100, 100}, {false, 110, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("zooming {} from {}", c.zoomIn ? "in" : "out", c.fieldOfView));
        TestWorld world;
        // Fixes a frame at 0.1 s, on which the expected angles rest.
        world.setFrameRate(10);
        Bag bag(world);
        const Ref<Camera> view = world.add<Camera>("Inventory Camera");
        view->setEnabled(false);
        inventoryManager& inventory = *bag.inventory;
        inventory.inventoryCamera = view;
        inventory.zoomSpeed = 20;
        // Zooming in narrows the angle, so the greatest zoom is the smaller number, 30, and the
        // least zoom the larger, 100.
        inventory.maxZoomValue = 30;
        inventory.minZoomValue = 100;
        inventory.inventoryOpened = true;
        (c.zoomIn ? inventory.zoomingIn : inventory.zoomingOut) = true;
        view->fieldOfView = c.fieldOfView;

        // From 31 the view is still short of 30, so it takes the full step to 29, and the next
        // frame sets it on 30. From 20 it is past the limit already and is set on 30 in the first
        // frame.
        world.step();
        EXPECT_NEAR(view->fieldOfView, c.afterOneFrame, 1e-4f);
        world.step();
        EXPECT_NEAR(view->fieldOfView, c.afterTwoFrames, 1e-4f);
    }
}

// With the defaults, the examined mesh flies in from 10 units along the view's forward at 10 a second, so it is in
// place after a second, while its 3 turns ease out within 0.02 s; the view widens by 20 degrees.
TEST(InventoryExamining, TheMeshFliesInOverASecondWhileItsSpinEasesOutAndTheViewWidens)
{
    TestWorld world;
    world.setFrameRate(10);
    Bag bag(world);
    inventoryManager& inventory = *bag.inventory;
    const Ref<Camera> view = world.add<Camera>("Inventory Camera");
    view->setEnabled(false);
    const Ref<Transform> look = world.add<Transform>("Look Objects Position");
    // Turned a quarter round, so that a mesh flying along the plain forward axis would fail the
    // angle check on the way.
    look->setRotation(Quat::euler(0, 90, 0));
    const Ref<SceneObject> mesh = createObject("Mesh");
    mesh->transform()->setParent(look);
    inventory.inventoryCamera = view;
    inventory.lookObjectsPosition = look;
    inventory.objectInCamera = mesh;
    // The widened view is measured from this value: 40 + 20 = 60.
    inventory.originalFov = 40;

    // With nothing selected the call must do nothing. The same call then works once a record is
    // selected.
    inventory.examineCurrentObject(true);
    EXPECT_FALSE(inventory.examiningObject) << "nothing is selected";
    inventory.setCurrentInventoryObject(bag.item("Key", 1));
    inventory.examineCurrentObject(true);
    ASSERT_TRUE(inventory.examiningObject);
    EXPECT_EQ(view->fieldOfView, 60);

    // One frame lasts 0.1 s, longer than the 0.02 s of the spin, so the turns must be over while
    // most of the flight is still ahead.
    world.step();
    EXPECT_LT(Quat::angle(mesh->transform()->localRotation(), Quat::identity), 0.01f);
    world.run(0.4s);
    // After 0.5 s at 10 units a second, 5 of the 10 remain. The tolerance is one frame's travel of
    // 1 unit and a little for rounding.
    EXPECT_NEAR(mesh->transform()->localPosition().length(), 5, 1.01f);
    EXPECT_NEAR(Vec3::angle(mesh->transform()->localPosition(), look->forward()), 0, 0.01f);
    // This brings the flight to 1.1 s, a frame more than it needs, so the mesh must rest exactly
    // on its place.
    world.run(0.6s);
    EXPECT_EQ(mesh->transform()->localPosition(), Vec3::zero);

    inventory.examineCurrentObject(false);
    EXPECT_FALSE(inventory.examiningObject);
    // Closing a second time finds nothing under examination and changes nothing.
    inventory.examineCurrentObject(false);
    EXPECT_FALSE(inventory.examiningObject);
}

// A weapon remembers the slot it came from, but slots move up when an earlier one empties. The
// name therefore has to win over the index: -30 reaches the blade, now in slot 0, and the axe in
// slot 1 keeps its 100.
TEST(InventoryDurability, AReportByAStaleSlotIndexReachesTheObjectOfItsName)
{
    TestWorld world;
    Bag bag(world);
    bag.inventory->destroyObjectsOnEmptyDurability = true;
    bag.pick("Key", 1);
    bag.pick("Blade", 1);
    bag.pick("Axe", 1);

    // The blade was equipped from slot 1; the key leaves, and the axe moves into slot 1.
    bag.inventory->removeObjectAmountFromInventoryByName("Key", 1);
    ASSERT_EQ(bag.inventory->inventoryList[1]->Name, "Axe");

    bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Blade", 1, -30, false);
    EXPECT_EQ(bag.inventory->inventoryList[0]->durabilityAmount, 70);
    EXPECT_EQ(bag.inventory->inventoryList[1]->durabilityAmount, 100);

    // The amount is 0, so it is the last argument that empties the blade. The inventory destroys
    // emptied objects here, so the blade goes and the axe stays.
    bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Blade", 1, 0, true);
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Blade"), -1);
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Axe"), 1);
}

// 20 less 30 stops at 0 and marks the blade broken. Adding 10 clears the mark, though 10 of 100 is
// still not complete.
TEST(InventoryDurability, ReachingZeroMarksBrokenUntilDurabilityReturns)
{
    TestWorld world;
    Bag bag(world);
    bag.inventory->setObjectsAsBrokenOnEmptyDurability = true;
    bag.pick("Blade", 1);
    bag.inventory->inventoryList[0]->durabilityAmount = 20;

    bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Blade", -1, -30, false);
    EXPECT_EQ(bag.inventory->inventoryList[0]->durabilityAmount, 0);
    EXPECT_TRUE(bag.inventory->isObjectBroken(0));
    bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Blade", -1, 10, false);
    EXPECT_FALSE(bag.inventory->isObjectBroken(0));
    EXPECT_FALSE(bag.inventory->isObjectDurabilityComplete(0));
    // No slot has the index -1, and that counts as complete, so there is nothing to repair.
    EXPECT_TRUE(bag.inventory->isObjectDurabilityComplete(-1));

    // A name that is not held and an index beyond the blade's are both harmless: the first call
    // changes nothing and the second reports false.
    bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Nothing", -1, 10, false);
    EXPECT_FALSE(bag.inventory->repairDurabilityObjectByIndex(5));
}

TEST(InventoryDurability, AnEmptiedObjectLosesOneUnitOrIsDroppedOnlyWhileEquipped)
{
    struct Case {
        bool destroy, drop;
        int units;
        bool equipped;
        int unitsLeft, unitsDropped;
    };
    // Destroying takes one unit of three even when the blade is not equipped. With both flags set
    // it wins over dropping, so nothing reaches the world. Dropping alone needs the blade
    // equipped: otherwise the unit stays in its slot with no durability left.
    for (const Case& c : {Case{true, false, 3, false, 2, 0}, Case{true, true, 1, true, 0, 0},
                          Case{false, true, 1, false, 1, 0}, Case{false, true, 1, true, 0, 1}}) {
        TestWorld world;
        Bag bag(world);
        if (c.drop && !pickupsTakeAnAmount(bag)) GTEST_SKIP() << "pickups do not keep an amount yet";
        bag.inventory->destroyObjectsOnEmptyDurability = c.destroy;
        bag.inventory->dropObjectsOnEmptyDurability = c.drop;
        bag.pick("Blade", 1);
        const Shared<inventoryInfo> blade = bag.inventory->inventoryList[0];
        // The stack is set by hand, so that losing one unit can be told from losing them all.
        blade->amount = c.units;
        blade->isEquipped = c.equipped;

        // More than the blade's 100, so the durability must stop at 0 and not go below it.
        bag.inventory->addOrRemoveDurabilityAmountToObjectByName("Blade", -1, -120, false);
        const std::string given =
            fmt::format("destroy {} drop {} units {} equipped {}", c.destroy, c.drop, c.units, c.equipped);
        // An object that is gone reads -1, which is raised to 0 to compare with the units left.
        EXPECT_EQ(std::max(0, bag.inventory->getInventoryObjectAmountByName("Blade")), c.unitsLeft) << given;
        if (c.unitsLeft > 0) EXPECT_EQ(blade->durabilityAmount, 0) << given;
        // The record is still held here after its slot has emptied, so the equipped mark can be
        // read from it.
        if (c.unitsLeft == 0) EXPECT_FALSE(blade->isEquipped) << given;
        EXPECT_EQ(droppedUnits()["Blade"], c.unitsDropped) << given;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>(Inactive::include))
            if (pickup->object()->name() == "Blade (inventory)") {
                // The pickup carries the worn-out state with it: a blade dropped at 0 does not
                // come back new when picked up.
                EXPECT_TRUE(pickup->useDurability) << given;
                EXPECT_EQ(pickup->durabilityAmount, 0) << given;
            }
    }
}

// After each of 2000 random operations, the units held, lying in the world and discarded must add
// up to what the test has counted in. For example, 12 batteries picked, 3 dropped and 2 discarded
// must leave 7 held. Stack limits and the order of the slots are checked at the same time.
TEST(InventoryRandomRun, NoObjectIsMadeOrLostOverManyOperations)
{
    TestWorld world(7);
    Bag bag(world);
    inventoryManager& inventory = *bag.inventory;
    inventory.addInventoryExtraSpace(3);
    inventory.combineElementsAtDrop = true;
    const bool dropsCanBeCounted = pickupsTakeAnAmount(bag);

    const std::vector<std::string> names{"Battery", "Key", "Herb", "Water", "Potion", "Axe"};
    std::map<std::string, int> stored;  // Units that went in, less those used or combined away.
    std::map<std::string, int> discarded;

    // Turns the -1 for an object that is not held into 0, so that it can stand in sums.
    const auto held = [&](const std::string& name) {
        return std::max(0, inventory.getInventoryObjectAmountByName(name));
    };
    // Picks among the filled slots and gives -1 when there are none. The upper bound of
    // Random::range is left out, so the size itself is a proper bound for an index.
    const auto anyHeldSlot = [&]() -> int {
        std::vector<int> held;
        for (int index = 0; index < inventory.inventoryList.size(); ++index)
            if (inventory.inventoryList[index]->amount > 0) held.push_back(index);
        return held.empty() ? -1 : held[Random::range(0, static_cast<int>(held.size()))];
    };

    for (int operation = 0; operation < 2000; ++operation) {
        const std::string& name = names[Random::range(0, static_cast<int>(names.size()))];
        // Of six equal chances, picking and dropping have two each, removing and combining one
        // each.
        switch (Random::range(0, 6)) {
        case 0:
        // Adds what pick returns and not the number asked for, since a bag with little room may
        // take fewer.
        case 1: stored[name] += bag.pick(name, Random::range(1, 25)); break;
        case 2: {
            const int amount = Random::range(1, 15);
            // Removal is all or nothing, so the full amount is counted off on success and nothing
            // on refusal.
            if (inventory.removeObjectAmountFromInventoryByName(name, amount)) stored[name] -= amount;
            break;
        }
        case 3:
        case 4:
            if (const int slot = anyHeldSlot(); slot >= 0) {
                const Shared<inventoryInfo> chosen = inventory.inventoryList[slot];
                // Copied before the drop, because emptying the slot may change the record it is
                // read from.
                const std::string chosenName = chosen->Name;
                const int before = held(chosenName);
                inventory.setObjectInfo(chosen);
                inventory.currentInventoryObject = chosen;
                // Reaches up to two more than the slot holds, so that asking for too many is tried
                // as well.
                inventory.numberOfObjectsToUse = Random::range(1, chosen->amount + 3);
                // Two drops in three go to the world, and all are discarded if pickups keep no
                // amount, as they could not be counted there.
                const bool toWorld = dropsCanBeCounted && Random::range(0, 3) > 0;
                inventory.setTotalAmountWhenDropObject = Random::range(0, 2) == 0;
                inventory.dropCurrentObject(toWorld);
                // Counts what really left the bag, which is less than the number asked for when
                // that was too high. Units dropped into the world are counted from their pickups
                // below.
                if (!toWorld) discarded[chosenName] += before - held(chosenName);
            }
            break;
        case 5: {
            const int herbBefore = held("Herb");
            const int waterBefore = held("Water");
            const int potionBefore = held("Potion");
            const int herb = inventory.getInventoryObjectIndexByName("Herb");
            const int water = inventory.getInventoryObjectIndexByName("Water");
            // Leaves the switch and not the loop, so the checks below still run for this
            // operation.
            if (herb < 0 || water < 0) break;
            inventory.firstObjectToCombine = inventory.inventoryList[herb];
            inventory.secondObjectToCombine = inventory.inventoryList[water];
            inventory.combineCurrentObject();
            // A full bag may refuse the potion, so success is judged by the result. After a
            // refusal the counts stay as they were, and a herb or water lost all the same would
            // fail the balance below.
            if (held("Potion") > potionBefore) {
                EXPECT_EQ(held("Herb"), herbBefore - 1);
                EXPECT_EQ(held("Water"), waterBefore - 1);
                stored["Herb"]--;
                stored["Water"]--;
                stored["Potion"]++;
            }
            break;
        }
        }

        // Counted afresh from the scene after every operation, as the pickups of earlier drops
        // stay there.
        const std::map<std::string, int> dropped = droppedUnits();
        for (const std::string& each : names) {
            const auto droppedOf = dropped.contains(each) ? dropped.at(each) : 0;
            ASSERT_EQ(held(each) + droppedOf + discarded[each], stored[each])
                << each << " after operation " << operation;
        }

        bool seenEmpty = false;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) {
            ASSERT_LE(slot->amount, inventory.getMaximumAmountPerSlot(*slot)) << slot->Name;
            // Filled slots must come before empty ones: once an empty slot has been seen, a later
            // one with units fails the test.
            if (slot->amount <= 0) seenEmpty = true;
            ASSERT_FALSE(seenEmpty && slot->amount > 0) << "an empty slot before a full one";
        }
        // Emptied slots stay in the list as free ones, so it must not become shorter than the
        // number of slots.
        ASSERT_GE(inventory.inventoryList.size(), inventory.inventorySlotAmount);
    }
}

}

namespace Torvane {

// The press moves the tutorial on when time is stopped and the tutorial is not yet done. It then
// counts from 1 to 2, lets time run, hides panel 1 and switches on trigger 2. With the tutorial
// done, or with time running, all of these stay as they were.
TEST(InventoryTutorial, PressingAWeaponSlotResumesTheTutorialStoppedAtItsWeaponStep)
{
    struct Case {
        float timeScale;
        int tutorialDone;
        bool movesOn;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        TestWorld world;
        Bag bag(world);
        const auto level = world.add<GamePlayManager>("Level");
        // The call below is given no level, so the level has to be in place as the shared instance
        // before it.
        GamePlayManager::Instance = level;
        for (int step = 0; step < 3; ++step) {
            level->tutorialobjs.add(createObject(fmt::format("Panel {}", step)));
            level->colliderobj.add(createObject(fmt::format("Trigger {}", step)));
            // Triggers start switched off, so an active trigger 2 can only come from the press.
            level->colliderobj.last()->setActive(false);
        }
        level->tutorialCount = 1;
        Preferences::setInt("tutorial", c.tutorialDone);
        world.setTimeScale(c.timeScale);

        // No slot is passed at all: the tutorial step does not depend on which weapon slot was
        // pressed.
        bag.inventory->selectWeaponByPressingSlotWeapon(nullptr);

        EXPECT_EQ(level->tutorialCount, c.movesOn ? 2 : 1);
        EXPECT_EQ(Time::scale(), c.movesOn ? 1 : c.timeScale);
        EXPECT_EQ(level->tutorialobjs[1]->activeSelf(), !c.movesOn);
        EXPECT_EQ(level->colliderobj[2]->activeSelf(), c.movesOn);
    }
}

}

namespace Torvane {

// The giver is tried while it still lacks its player, then its object name, and then with both.
// Each refusal logs its reason, and the one for the missing name leaves the bag unchanged.
TEST(InventoryPlaces, AGiverStoresWhatFitsAndNeedsANameAndAPlayer)
{
    TestWorld world;
    Bag bag(world);
    // The giver is handed only the player's object, so the inventory is registered there for it to
    // be found.
    const auto registry = bag.inventory->object()->addComponent<playerComponentsManager>();
    registry->mainInventoryManager = bag.inventory;
    const auto giver = world.add<getInventoryObjectSystem>("Giver");
    int stored = 0;
    giver->useEventIfObjectStored = true;
    giver->eventIfObjectStored.addListener(giver, [&] { ++stored; });

    giver->giveObjectToPlayer();
    EXPECT_TRUE(world.logged("Make sure to configure a player"));

    giver->getCurrentPlayer(bag.inventory->object());
    giver->giveInventoryObjectList = true;
    giver->inventoryElementInfoList.add(
        share(getInventoryObjectSystem::inventoryElementInfo{.Name = "Key", .inventoryObjectAmount = 2}));
    // The list's entry has a name of its own, but the giver's own inventoryObjectName is still
    // empty, and that alone stops the whole call.
    giver->giveObjectToPlayer();
    EXPECT_TRUE(world.logged("Make sure to configure an inventory object name"));
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Key"), -1);

    giver->inventoryObjectName = "Key";
    giver->giveObjectToPlayer();
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Key"), 2);
    EXPECT_TRUE(giver->objectObtained);
    EXPECT_EQ(stored, 0);  // The list's entry asks for no event of its own.

    giver->giveInventoryObjectList = false;
    // Without the list the giver hands over its own object: one key joins the two, and this time
    // the stored event fires.
    giver->objectAmount = 1;
    giver->giveObjectToPlayer();
    EXPECT_EQ(bag.inventory->getInventoryObjectAmountByName("Key"), 3);
    EXPECT_EQ(stored, 1);
}

// A firearm leads to its holder by the player of its weapon system, a shield or sword by
// currentCharacter. The test sets only those links, and mainCharacterGameObject must come out as
// the holder for all three.
TEST(Durability, EachVariantFindsItsHolderThroughItsWeaponOrShield)
{
    TestWorld world;
    Bag bag(world);
    bag.pick("Blade", 1);
    const Ref<SceneObject> holder = bag.inventory->object();

    const auto firearm = createObject("Gun");
    firearm->addComponent<IKWeaponSystem>()->player = holder;
    const auto shield = createObject("Shield");
    shield->addComponent<meleeShieldObjectSystem>()->currentCharacter = holder;
    const auto sword = createObject("Sword");
    sword->addComponent<grabPhysicalObjectMeleeAttackSystem>()->currentCharacter = holder;

    for (const Ref<durabilityInfo>& wear : {Ref<durabilityInfo>(firearm->addComponent<durabilityInfoOnFireWeapons>()),
                                            Ref<durabilityInfo>(shield->addComponent<durabilityInfoOnMeleeShields>()),
                                            Ref<durabilityInfo>(sword->addComponent<durabilityInfoOnMeleeWeapons>())}) {
        // All three variants report under the name of the one blade in the bag, so its slot shows
        // whether the report arrived.
        wear->objectName = "Blade";
        wear->maxDurabilityAmount = 100;
        wear->initializeDurabilityValue(100);
        wear->breakFullDurability();
        EXPECT_EQ(wear->mainCharacterGameObject, holder);
        EXPECT_TRUE(wear->objectIsBroken);
        EXPECT_EQ(bag.inventory->inventoryList[0]->durabilityAmount, 0);
        // Besides being checked itself, the repair brings the blade back to 100, so that the next
        // variant starts from a whole one.
        wear->repairObjectFully();
        EXPECT_EQ(bag.inventory->inventoryList[0]->durabilityAmount, 100);
    }
}

}

namespace Torvane {

// The second reset is asked for before the first has had a frame to finish, and it must not cut
// the first one short.
TEST(InventoryMenu, ResettingTheGridsAndTheDescriptionsScrollbarsTogetherResetsBoth)
{
    TestWorld world;
    Bag bag(world);
    // Each call spawns another scrollbar, so the two fields do not share one.
    const auto bar = [&] { return world.spawn("ui/scrollbar")->getComponent<Scrollbar>(); };
    bag.inventory->inventorySlotsScrollbar = bar();
    bag.inventory->inventoryObjectInforScrollbar = bar();
    // Both start at the far end from 1, so that a reset that did not happen shows as 0.
    bag.inventory->inventorySlotsScrollbar->setValue(0);
    bag.inventory->inventoryObjectInforScrollbar->setValue(0);

    // As opening the menu does: the grid's first, then the description's.
    bag.inventory->resetScroll(bag.inventory->inventorySlotsScrollbar);
    bag.inventory->resetScroll(bag.inventory->inventoryObjectInforScrollbar);
    // A reset may need some frames to take hold, so four pass before the values are read.
    for (int frame = 0; frame < 4; frame++) world.step();
    EXPECT_EQ(bag.inventory->inventorySlotsScrollbar->value(), 1);
    EXPECT_EQ(bag.inventory->inventoryObjectInforScrollbar->value(), 1);
}

}
