/*
 * Checks the inventory's record keeping by the numbers: how item records are copied and reset, how
 * the catalogue finds and spawns them, how money is rounded and shown, and how weight is held
 * against a limit. Each test builds its own TestWorld, so nothing carries over from one to the
 * next; several add a Bag, which brings a stocked catalogue and an inventory. Records are plain
 * data set by hand, while components such as the weight manager are called and then given world
 * steps before their results are read. The last tests go the other way, from a record to the
 * pickup template named after it.
 */
#include "inventory/bagFixture.h"
#include "inventory/crafting/craftingBlueprintInfoTemplateData.h"
#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/items/inventoryObjectToEquipInfo.h"
#include "inventory/items/inventoryWeightManager.h"
#include "inventory/pickups/kinds/ammoInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/ammoPickup.h"
#include "inventory/pickups/kinds/consumableInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/generalPickup.h"
#include "inventory/pickups/kinds/meleeShieldInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/meleeShieldPickup.h"
#include "inventory/pickups/kinds/meleeWeaponConsumableInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/meleeWeaponConsumablePickup.h"
#include "inventory/pickups/kinds/meleeWeaponInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/meleeWeaponPickup.h"
#include "inventory/pickups/kinds/weaponAttachmentInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/weaponAttachmentPickup.h"
#include "inventory/pickups/kinds/weaponInventoryPrefabCreationSystem.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"

namespace Torvane {

// Three operations share one record type and differ in what they leave alone: copyOf makes a new
// record without icon or prefab, copyInventoryObject overwrites an existing slot but keeps its
// amounts and icon, and resetInventoryInfo empties a slot in place. A field added to the record
// needs a decision for each of the three.
TEST(InventoryRecord, EachKindOfCopyLeavesOutItsOwnFields)
{
    TestWorld world;
    const auto icon = world.add<inventoryMenuIconElement>("Icon");
    const auto prefab = createObject("Pickup");

    inventoryInfo source;
    source.Name = "Battery";
    source.amount = 7;
    source.amountPerUnit = 30;
    source.projectilesInMagazine = 4;
    source.menuIconElement = icon;
    source.inventoryObjectPrefab = prefab;

    const Shared<inventoryInfo> copy = inventoryInfo::copyOf(source);
    EXPECT_EQ(copy->Name, "Battery");
    EXPECT_EQ(copy->amount, 7);
    EXPECT_FALSE(copy->menuIconElement);
    EXPECT_FALSE(copy->inventoryObjectPrefab);

    inventoryInfo slot;
    slot.amount = 2;
    slot.amountPerUnit = 1;
    slot.menuIconElement = icon;
    // The first argument is the record written to and the second the one read. The slot keeps its
    // own amount of 2 against the source's 7, so a caller has to set the quantity separately.
    slot.copyInventoryObject(slot, source);
    EXPECT_EQ(slot.Name, "Battery");
    EXPECT_EQ(slot.amount, 2);
    EXPECT_EQ(slot.amountPerUnit, 1);
    // The source holds 4 and the slot ends at -1, so the magazine count does not travel with this
    // copy.
    EXPECT_EQ(slot.projectilesInMagazine, -1);
    EXPECT_EQ(slot.menuIconElement, icon);
    EXPECT_FALSE(slot.inventoryObjectPrefab);

    // A new record can be examined and a reset one cannot, so resetting is not the same as
    // assigning a fresh record.
    EXPECT_TRUE(inventoryInfo().canBeExamined);
    slot.resetInventoryInfo();
    EXPECT_EQ(slot.Name, "Empty Slot");
    EXPECT_FALSE(slot.canBeExamined);
    EXPECT_TRUE(slot.canBeSold);
    EXPECT_EQ(slot.quickAccessSlotIndex, -1);
    EXPECT_EQ(slot.durabilityAmount, 100);
    // The icon outlives the reset, which keeps the emptied slot tied to its element in the menu.
    EXPECT_EQ(slot.menuIconElement, icon);
}

TEST(InventoryCatalogue, LookUpsTakeTheFirstMatchAndTellAbsenceApart)
{
    TestWorld world;
    Bag bag(world);
    const inventoryListManager& catalogue = *bag.catalogue;

    EXPECT_EQ(catalogue.inventoryList.size(), 9);
    EXPECT_EQ(catalogue.getInventoryInfoFromInventoryGameObject(bag.mesh("Battery"))->Name, "Battery");
    // The existence check ignores case but the look-up below does not, so a true answer here does
    // not promise a record there; the result still has to be tested before use.
    EXPECT_TRUE(catalogue.existInventoryInfoFromName("BATTERY"));
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("BATTERY"));
    EXPECT_EQ(catalogue.getInventoryInfoIndexByName("Blade"), 1);
    EXPECT_EQ(catalogue.getInventoryInfoFromName("Blade")->categoryIndex, 1);
    EXPECT_EQ(catalogue.getInventoryInfoFromName("Blade")->elementIndex, 1);
    EXPECT_EQ(catalogue.getInventoryCategoryIndexByName("Gear"), 1);
    EXPECT_EQ(catalogue.getMaxDurabilityValueOnObjectByName("Blade"), 100);
    EXPECT_EQ(catalogue.getMaxDurabilityValueOnObjectByName("Key"), -1);
    // Absence has no single value: an unknown name gives 0 units here, while the look-up by object
    // below gives -1. Callers must test for the value of the look-up they use.
    EXPECT_EQ(catalogue.getInventoryObjectAmountPerUnitByName("Nothing"), 0);
    EXPECT_EQ(catalogue.getInventoryAmountPerUnitFromInventoryGameObject(bag.root), -1);
}

TEST(InventoryCatalogue, ASpawnedPickupOfTotalsCountsOnePerUnitInItsRecord)
{
    TestWorld world;
    Bag bag(world);
    Shared<inventoryInfo> rounds = bag.item("Rounds", 1);
    const auto place = createObject("Place")->transform();

    // The prefab is the Battery's but the record is that of Rounds, which shows that the spawned
    // object takes its name from the record and not from the prefab.
    const auto spawned = inventoryListManager::spawnInventoryObject(bag.catalogue->getInventoryPrefabByName("Battery"),
                                                                    place, 3, rounds);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->name(), "Rounds (inventory)");
    EXPECT_EQ(spawned->getComponent<inventoryObject>()->inventoryObjectInfo->amountPerUnit, 1);
    // The record copy keeps the given record's amount; the pickup's own amount is the one given.
    EXPECT_EQ(spawned->getComponent<inventoryObject>()->inventoryObjectInfo->amount, 1);
    const auto pickup = spawned->getComponent<pickUpObject>();
    // The pickup's 30 and the record's 1 are two separate numbers, and the pickup is not set to
    // apply its own.
    EXPECT_EQ(pickup->amountPerUnit, 30);
    EXPECT_FALSE(pickup->useAmountPerUnit);
}

// Taking a crafted object apart names the pickup templates of its pieces, with their amounts beside them; a piece
// without a template adds to neither list, so a blueprint of such pieces alone gives an empty list, which is not the
// missing list of an unknown name or of a catalogue without blueprints.
TEST(InventoryCatalogue, TakingApartListsThePiecesThatHaveTemplatesAndTellsAnEmptyListFromNone)
{
    TestWorld world;
    Bag bag(world);
    inventoryListManager& catalogue = *bag.catalogue;
    // The list starts with a 9 in it to show that the call appends to what the caller passes and
    // does not clear it first.
    List<int> amounts{9};
    EXPECT_FALSE(catalogue.getDisassemblePiecesOfCraftingObjectByName("Lamp", amounts));

    const auto blueprint = [](std::string name, List<std::pair<std::string, int>> pieces) {
        const auto made = Assets::create<craftingBlueprintInfoTemplate>();
        made->Name = std::move(name);
        for (auto& [piece, amount] : pieces)
            made->disassembleIngredientObjectInfoList.add(share(craftingIngredientObjectInfo{piece, amount}));
        return made;
    };
    const auto lights = Assets::create<craftingBlueprintInfoTemplateData>();
    const auto tools = Assets::create<craftingBlueprintInfoTemplateData>();
    lights->craftingBlueprintInfoTemplateList = {blueprint("Lamp", {{"Battery", 2}, {"Key", 5}, {"Potion", 1}})};
    // Lamp stands in both groups. The groups are listed as lights, then tools, so the first Lamp
    // answers with 2 and 1, and the Potion amount of 4 must not turn up.
    tools->craftingBlueprintInfoTemplateList = {blueprint("Scrap", {{"Key", 3}}), blueprint("Lamp", {{"Potion", 4}})};
    const auto blueprints = Assets::create<fullCraftingBlueprintInfoTemplateData>();
    catalogue.mainFullCraftingBlueprintInfoTemplateData = blueprints;
    EXPECT_FALSE(catalogue.getDisassemblePiecesOfCraftingObjectByName("Lamp", amounts)) << "no blueprints yet";
    blueprints->craftingBlueprintInfoTemplateDataList = {lights, tools};

    const auto pieces = catalogue.getDisassemblePiecesOfCraftingObjectByName("Lamp", amounts);
    ASSERT_TRUE(pieces);
    // Key has no template, so its 5 is dropped together with it. The pieces and the newly added
    // amounts therefore stay in step: Battery with 2, Potion with 1, both after the 9 already
    // there.
    EXPECT_EQ(*pieces, List<Ref<SceneObject>>({catalogue.getInventoryPrefabByName("Battery"),
                                               catalogue.getInventoryPrefabByName("Potion")}));
    EXPECT_EQ(amounts, List<int>({9, 2, 1}));

    const auto scrap = catalogue.getDisassemblePiecesOfCraftingObjectByName("Scrap", amounts);
    ASSERT_TRUE(scrap);
    EXPECT_TRUE(scrap->empty());
    // Still the three amounts from before, as the only piece of Scrap has no template and adds
    // nothing.
    EXPECT_EQ(amounts.size(), 3);
    EXPECT_FALSE(catalogue.getDisassemblePiecesOfCraftingObjectByName("Lantern", amounts));
}

// Equipment that reports its own state derives from this base; the base itself takes no state and claims none.
TEST(InventoryRecord, TheEquipmentReportBaseNeitherTakesNorClaimsAnEquippedState)
{
    TestWorld world;
    const Ref<inventoryObjectToEquipInfo> equipment = world.add<inventoryObjectToEquipInfo>("Helmet");
    for (const bool state : {true, false}) {
        // The answer is false for both arguments, so it is not an echo of the state asked for.
        EXPECT_FALSE(equipment->setObjectEquippedState(state));
        equipment->updateObjectState();
        EXPECT_FALSE(equipment->isObjectEquipped());
    }
}

TEST(Money, AmountsAreWholeAndOnlyUseMoneyRefusesADebt)
{
    TestWorld world;
    const auto money = world.add<currencySystem>();
    std::vector<std::string> announced;
    money->eventOnReceiveMoneyWithString.addListener(money, [&](std::string text) { announced.push_back(text); });

    // The fraction is cut off, not rounded: 9.9 adds 9.
    money->increaseTotalMoneyAmount(9.9f);
    EXPECT_EQ(money->currentMoneyAmount, 9);
    // The price is cut to whole money too, so 9.9 costs 9 and exactly empties the purse. By the
    // same rule 0.5 counts as 0 below and can be spent from nothing, while 1 is refused.
    EXPECT_TRUE(money->useMoney(9.9f));
    EXPECT_EQ(money->currentMoneyAmount, 0);
    EXPECT_TRUE(money->canSpendMoneyAmount(0.5f));
    EXPECT_FALSE(money->useMoney(1));

    // Adding a negative amount is not checked against the total: -2.5 is cut towards zero to -2
    // and leaves a debt.
    money->increaseTotalMoneyAmount(-2.5f);
    EXPECT_EQ(money->currentMoneyAmount, -2);
    money->increaseTotalMoneyAmount(0);
    // The text shows the figure as it was passed, not the whole amount booked. Only amounts above
    // zero get a plus, hence "-0$", and the two useMoney calls announce nothing.
    EXPECT_EQ(announced, (std::vector<std::string>{"+9.9$", "-2.5$", "-0$"}));
}

TEST(Money, TheTotalOnScreenCountsInLargerStepsForLargeChanges)
{
    // 900 and 901 stand on either side of the change from single steps to larger ones. The larger
    // step also grows with the amount, from 14 at 901 to 16 at 2700.
    for (const auto& [change, step] : {std::pair{900, 1}, std::pair{901, 14}, std::pair{2700, 16}}) {
        TestWorld world;
        const auto money = world.build<currencySystem>(R"(
            components:
              currencySystem: {showTotalMoneyAmountOnChange: true, increaseMoneyTextSmoothly: true,
                               timeToShowTotalMoneyAmount: 1, totalMoneyAmountText: Total}
            children:
              Total: {extends: ui/label})");
        money->increaseTotalMoneyAmount(static_cast<float>(change));
        world.run(0.55s);
        const int shownAfterOneStep = money->previousMoneyAmount;
        EXPECT_EQ(shownAfterOneStep % step, 0) << change;
        EXPECT_GE(shownAfterOneStep, step) << change;

        // The larger steps do not divide their totals: 64 steps of 14 make 896 and leave 5 of 901,
        // and 168 steps of 16 leave 12 of 2700. The text must still end on the exact total.
        EXPECT_TRUE(world.runUntil([&] { return money->moneyToAdd < 1; }, 60s));
        world.step(2);
        EXPECT_EQ(findObject("Total")->getComponent<Text>()->text(), fmt::format("{} $", change));
    }
}

TEST(InventoryWeight, UnitsThatFitUnderTheLimit)
{
    struct Case {
        float limit, total, weight;
        int amount, fit;
    };
    // The result is the room left divided by the unit weight, cut towards zero and capped at the
    // amount: (10 - 4) / 2 gives 3, but only 2 if 2 are offered. Weightless items all fit below
    // the limit and none fit at it. A limit of 0 means no room, not no limit. Over the limit the
    // result can be negative, (10 - 12) / 1 being -2, while -1.5 / 2 is cut to 0, so callers must
    // treat anything below 1 as none.
    for (const Case& c :
         {Case{10, 4, 2, 3, 3}, Case{10, 4, 2, 2, 2}, Case{10, 9, 2, 3, 0}, Case{10, 9, 0, 5, 5}, Case{10, 10, 0, 5, 0},
          Case{0, 0, 1, 1, 0}, Case{10, 12, 1, 1, -2}, Case{10, 11.5f, 2, 1, 0}}) {
        TestWorld world;
        const auto weight = world.add<inventoryWeightManager>();
        weight->inventoryWeightLimit = c.limit;
        weight->currentTotalWeight = c.total;
        inventoryInfo item;
        item.weight = c.weight;
        item.amount = c.amount;
        EXPECT_EQ(weight->checkIfCanCarryObjectWeight(share(item)), c.fit)
            << c.limit << " " << c.total << " " << c.weight;
    }
}

namespace {

/// The bag's weight against a limit.
Ref<inventoryWeightManager> weighWithLimit(const Bag& bag, float limit)
{
    // This links one way only: the manager reads the bag. For the bag to refuse objects by weight,
    // a test must also give it this manager and turn on its own check.
    const auto weight = bag.inventory->object()->addComponent<inventoryWeightManager>();
    weight->mainInventoryManager = bag.inventory;
    weight->useInventoryWeightLimit = true;
    weight->inventoryWeightLimit = limit;
    return weight;
}

}

TEST(InventoryWeight, TotalsCountQuantityForObjectsStoredAsTotals)
{
    TestWorld world;
    Bag bag(world);
    const auto weight = weighWithLimit(bag, 5);
    bag.inventory->mainInventoryWeightManager = weight;
    bag.inventory->checkWeightLimitToPickObjects = true;
    // The bag's changes have to reach the manager, or later pickups would be measured against an
    // old total.
    bag.inventory->eventOnInventoryListChange.addListener(weight, [&] { weight->updateInventoryWeight(); });

    bag.inventory->inventoryList[0]->copyInventoryObject(*bag.inventory->inventoryList[0], *bag.item("Rounds", 0));
    // The amount is set after the copy because the copy keeps the slot's own.
    bag.inventory->inventoryList[0]->amount = 60;
    weight->updateInventoryWeight();
    world.step(2);
    // 60 rounds come to 6, or 0.1 a round, which is over the limit of 5.
    EXPECT_FLOAT_EQ(weight->currentTotalWeight, 6);
    EXPECT_TRUE(weight->weightLimitReached);

    int regular = 0;
    // Listening starts only after the limit was passed, so the count holds nothing but the return
    // below it.
    weight->eventOnRegularWeight.addListener(weight, [&] { ++regular; });
    bag.inventory->removeObjectAmountFromInventory(0, 60);
    weight->updateInventoryWeight();
    world.step(2);
    EXPECT_FALSE(weight->weightLimitReached);
    // Exactly one event is expected, however many updates were asked for between the removal and
    // these steps.
    EXPECT_EQ(regular, 1);

    // 2 batteries of 2 fit under 5; the third does not.
    EXPECT_EQ(bag.pick("Battery", 3), 2);
    EXPECT_EQ(bag.inventory->inventoryAmountNotTaken, 1);
}

TEST(InventoryWeight, OverTheLimitItWarnsEachUpdateAndOnceBackUnderItSaysSoEachUpdate)
{
    TestWorld world;
    Bag bag(world);
    const auto weight = weighWithLimit(bag, 5);
    weight->totalInventoryWeightText = world.add<Text>("Total");
    weight->totalInventoryWeightSlider = world.add<Slider>("Bar");
    weight->currentObjectWeightText = world.add<Text>("Selected");
    // The panel is the text's own object, so one object serves both fields.
    weight->currentInventoryObjectWeightPanel = weight->currentObjectWeightText->object();
    int over = 0;
    int regular = 0;
    weight->evenOnWeightLimitReached.addListener(weight, [&] { ++over; });
    weight->eventOnRegularWeight.addListener(weight, [&] { ++regular; });

    const Shared<inventoryInfo> slot = bag.inventory->inventoryList[0];
    slot->copyInventoryObject(*slot, *bag.item("Battery", 0));
    // All the figures below rest on a battery weighing 2, so the test stops here if the fixture
    // differs.
    ASSERT_FLOAT_EQ(slot->weight, 2);
    const auto update = [&] {
        weight->updateInventoryWeight();
        world.step(2);
    };

    slot->amount = 3;
    update();
    update();
    EXPECT_EQ(over, 2) << "every update over the limit";
    EXPECT_EQ(regular, 0);
    EXPECT_EQ(weight->totalInventoryWeightText->text(), "6.0 / 5 Kg");
    EXPECT_FLOAT_EQ(weight->totalInventoryWeightSlider->maxValue(), 5);
    EXPECT_FLOAT_EQ(weight->totalInventoryWeightSlider->value(), 5) << "the slider holds at its most";

    // The weight of the selected object is read from the inventory's current object, which
    // therefore has to be set before the update.
    bag.inventory->setCurrentInventoryObject(slot);
    weight->updateCurrentInventoryObjectWeight();
    EXPECT_EQ(weight->currentObjectWeightText->text(), "6.0 Kg (2.00 x 3)");
    slot->amount = 1;
    weight->updateCurrentInventoryObjectWeight();
    // A single unit drops the bracket, as the total already is the unit weight.
    EXPECT_EQ(weight->currentObjectWeightText->text(), "2.0 Kg");
    // Halves are rounded away from zero, as every number the game shows with so many decimals.
    slot->weight = 1.125f;
    slot->amount = 2;
    weight->updateCurrentInventoryObjectWeight();
    // 1.125 and 2.25 are exact in binary, so both are true halves. Rounding to even would give
    // 1.12 and 2.2 instead.
    EXPECT_EQ(weight->currentObjectWeightText->text(), "2.3 Kg (1.13 x 2)");
    slot->weight = 2;
    slot->amount = 1;

    update();
    update();
    EXPECT_EQ(over, 2);
    // The regular event needs an earlier pass over the limit, and that memory is not cleared by
    // coming back under it, so it fires again at each update.
    EXPECT_EQ(regular, 2) << "every update under the limit once it had been passed";
    EXPECT_TRUE(weight->weightLimitReachedPreviously);
    EXPECT_EQ(weight->totalInventoryWeightText->text(), "2.0 / 5 Kg");

    weight->useInventoryWeightLimit = false;
    update();
    EXPECT_EQ(regular, 3) << "without the limit the last state stands";
    // With the limit off, the text drops both the limit and the unit.
    EXPECT_EQ(weight->totalInventoryWeightText->text(), "2.0");
}

namespace {

/// A pickup template of one kind, its record on a child, and the builder of that kind.
template <class Pickup, class Builder> Ref<Pickup> buildPickupTemplate(std::string_view recordName)
{
    const auto root = createObject("Template");
    const auto pickup = root->addComponent<Pickup>();
    const auto child = createObject("Object");
    child->transform()->setParent(root->transform());
    const auto record = child->addComponent<inventoryObject>();
    // The record is made and named before the builder runs, since the builder reads the name from
    // it. It sits on a child while pickup and builder share the root, so the builder has to look
    // below its own object.
    record->inventoryObjectInfo = makeShared<inventoryInfo>();
    record->inventoryObjectInfo->Name = std::string(recordName);
    root->addComponent<Builder>()->createInventoryPrefabObject();
    return pickup;
}

}

TEST(InventoryRecord, BuildingAPickupTemplateNamesItsPickupAfterItsRecord)
{
    TestWorld world;
    // The ending " Ammo" is taken off, so "Pistol Ammo" becomes "Pistol", and a name without it
    // stays whole. The extra brackets keep the macro from splitting its arguments at the comma
    // between the template types.
    EXPECT_EQ((buildPickupTemplate<ammoPickup, ammoInventoryPrefabCreationSystem>("Pistol Ammo")->ammoName), "Pistol");
    EXPECT_EQ((buildPickupTemplate<ammoPickup, ammoInventoryPrefabCreationSystem>("Shells")->ammoName), "Shells");
    EXPECT_EQ((buildPickupTemplate<meleeShieldPickup, meleeShieldInventoryPrefabCreationSystem>("Buckler")->shieldName),
              "Buckler");
    EXPECT_EQ((buildPickupTemplate<meleeWeaponPickup, meleeWeaponInventoryPrefabCreationSystem>("Axe")->weaponName),
              "Axe");
    EXPECT_EQ(
        (buildPickupTemplate<meleeWeaponConsumablePickup, meleeWeaponConsumableInventoryPrefabCreationSystem>("Knife")
             ->weaponConsumableName),
        "Knife");
    EXPECT_EQ((buildPickupTemplate<weaponAttachmentPickup, weaponAttachmentInventoryPrefabCreationSystem>("Scope")
                   ->attachmentName),
              "Scope");
    EXPECT_EQ((buildPickupTemplate<weaponPickup, weaponInventoryPrefabCreationSystem>("Rifle")->weaponName), "Rifle");

    const auto consumable = buildPickupTemplate<generalPickup, consumableInventoryPrefabCreationSystem>("Herb");
    EXPECT_EQ(consumable->pickupName, "Herb");
    // The -AMOUNT- mark stays in the template as it is; building fills in only the name.
    EXPECT_EQ(consumable->objectTakenAsPickupMessage, "Herb x -AMOUNT-");
    EXPECT_EQ(consumable->objectTakenAsInventoryMessage, "Herb x -AMOUNT- Stored");
}

TEST(InventoryRecord, GunAndRoundsTemplatesTakeTheirPickupNamesFromTheirRecords)
{
    TestWorld world;
    // These are the game's own templates, spawned by path, not ones put together in the test. The
    // names must match the records to the letter, with the space in "Sniper Rifle" kept and the
    // rounds named plain "Rifle".
    EXPECT_EQ(world.spawn("pickups/pistol")->getComponent<weaponPickup>()->weaponName, "Pistol");
    EXPECT_EQ(world.spawn("pickups/sniper_rifle")->getComponent<weaponPickup>()->weaponName, "Sniper Rifle");
    EXPECT_EQ(world.spawn("pickups/rifle_ammo")->getComponent<ammoPickup>()->ammoName, "Rifle");
}

}
