// Stored objects' own behaviours: a kit heals by what is missing and reports the units it used.
#include "damage/health/health.h"
#include "inventory/items/behaviours/ammoOnInventory.h"
#include "inventory/items/behaviours/healthOnInventory.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// One row for the HealthKit test: the first three fields set the scene, the last two are the
// outcome. Row {50, true, 3, 50, 2} starts the owner at 100 - 50 = 50, asks for 3 units of 25 and
// expects 2 spent, since 2 x 25 covers the gap.
struct kitCase {
    // Taken from 100 to get the starting health, so 0 stands for an owner with nothing to heal.
    float missing;
    bool onlyAmountNeeded;
    int unitsAsked;
    // Health gained, not health offered: three units of 25 on an owner missing 20 still count as
    // 20.
    float healed;
    int unitsUsed;
};

class HealthKit : public testing::TestWithParam<kitCase> {};

// Nothing returns the units used, so the test reads them back from the slot, which starts at 5 and
// must end at 5 minus the units used.
TEST_P(HealthKit, HealsWhatIsMissingAndReportsTheUnitsUsed)
{
    const kitCase& given = GetParam();
    TestWorld world;
    auto root = world.spawn("inventory/medic_bag");
    world.step();
    auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    auto life = root->getComponentInChildren<health>(Inactive::include);
    auto kit = root->getComponentInChildren<healthOnInventory>(Inactive::include);
    // The lookups give null when a part is absent, and an ASSERT ends the test before the first
    // dereference.
    ASSERT_TRUE(inventory && life && kit);

    life->healthAmount = 100 - given.missing;
    // Both amounts are lowered together, so the kit does not meet an owner whose two health
    // figures disagree.
    life->auxHealthAmount = life->healthAmount;
    kit->useOnlyAmountNeeded = given.onlyAmountNeeded;
    auto slot = makeShared<inventoryInfo>();
    slot->Name = "Kit";
    slot->amount = 5;
    // What one unit heals. It forces rounding up: 30 missing needs 2 units, because one covers
    // just 25.
    slot->amountPerUnit = 25;
    // The slot is made current without joining the inventory's list, and the test keeps its own
    // handle to read the amount afterwards.
    inventory->setCurrentInventoryObject(slot);

    kit->activateUseObjectActionOnInventory(inventory->object(), given.unitsAsked);
    EXPECT_NEAR(life->healthAmount, 100 - given.missing + given.healed, 0.01f);
    EXPECT_EQ(slot->amount, 5 - given.unitsUsed);
}

// The rows cover a need that divides evenly, one that rounds up, one smaller than a unit, no need
// at all (nothing is spent), and a kit that ignores the need and spends all 3 units for 20 health.
INSTANTIATE_TEST_SUITE_P(Behaviours, HealthKit,
                         testing::Values(kitCase{50, true, 3, 50, 2}, kitCase{30, true, 3, 30, 2},
                                         kitCase{10, true, 1, 10, 1}, kitCase{0, true, 1, 0, 0},
                                         kitCase{20, false, 3, 20, 3}));

}
}

namespace Torvane {

namespace {

// One row for RefillKinds. The kind is the component's name as the YAML spells it, so a new
// behaviour is covered by adding a row.
struct refillCase {
    std::string kind;
    bool onlyAmountNeeded;
    int unitsUsed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// refillCase. The suffix tells apart the two energy rows, which share a kind.
void PrintTo(const refillCase& given, std::ostream* stream)
{
    *stream << given.kind << (given.onlyAmountNeeded ? " by need" : "");
}

class RefillKinds : public testing::TestWithParam<refillCase> {};

// The bag's owner has no energy, shield, stamina, oxygen or jetpack: what is asked is used only when the need is not
// looked at.
TEST_P(RefillKinds, UseAllUnitsUnlessTheyLookAtTheNeed)
{
    const refillCase& given = GetParam();
    TestWorld world;
    auto root = world.spawn("inventory/medic_bag");
    // Doubled braces are fmt's escape for literal ones; the two single pairs take the kind and the
    // flag. A bool formats as true or false, which YAML reads back as a bool.
    auto kit = world.build(fmt::format(R"(
        components:
          inventoryObject: {{mainObjectOnInventory: auto, inventoryObjectInfo: {{Name: Cell, amountPerUnit: 10}}}}
          {}: {{useOnlyAmountNeeded: {}, mainInventoryObject: auto}}
    )",
                                       given.kind, given.onlyAmountNeeded));
    world.step();
    auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    auto slot = makeShared<inventoryInfo>();
    slot->Name = "Cell";
    slot->amount = 5;
    inventory->setCurrentInventoryObject(slot);

    // The call goes through inventoryObject and not the behaviour itself, so one test body serves
    // every kind in the table. With 2 units asked, the slot ends at 3 or stays at 5.
    kit->getComponent<inventoryObject>()->useObjectOnNewBehavior(inventory->object(), 2);
    EXPECT_EQ(slot->amount, 5 - given.unitsUsed);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, RefillKinds,
    testing::Values(refillCase{"energyOnInventory", false, 2}, refillCase{"energyOnInventory", true, 0},
                    refillCase{"shieldOnInventory", false, 2}, refillCase{"staminaOnInventory", true, 0},
                    refillCase{"oxygenOnInventory", false, 2}, refillCase{"jetpackFuelOnInventory", true, 0},
                    refillCase{"generalItemOnInventory", false, 2},
                    refillCase{"meleeWeaponConsumableOnInventory", false, 2}));

}
}

namespace Torvane {

namespace {

// One row for EquipKinds; the same answer is expected for equipping and for unequipping.
struct equipCase {
    std::string kind;
    bool equipped;  ///< What the behaviour answers to an equip.
};

void PrintTo(const equipCase& given, std::ostream* stream)
{
    *stream << given.kind;
}

class EquipKinds : public testing::TestWithParam<equipCase> {};

// The bag's owner has no melee roster: a shield cannot be equipped, while weapons and general objects say yes.
TEST_P(EquipKinds, AnswerWhetherTheObjectWasEquipped)
{
    const equipCase& given = GetParam();
    TestWorld world;
    auto root = world.spawn("inventory/medic_bag");
    // The holder is a separate object from the bag, so the behaviour learns who its owner is from
    // the argument of each call.
    auto holder = world.build(fmt::format(R"(
        components:
          inventoryObject: {{mainObjectOnInventory: auto, inventoryObjectInfo: {{Name: Thing}}}}
          {}: {{mainInventoryObject: auto}}
    )",
                                          given.kind));
    world.step();
    // The owner passed on is the object that carries the inventoryManager, which may be a child of
    // the bag's root.
    const auto owner = root->getComponentInChildren<inventoryManager>(Inactive::include)->object();
    const auto object = holder->getComponent<inventoryObject>();
    EXPECT_EQ(object->setObjectEquippedStateOnInventoryOnNewBehavior(owner, true), given.equipped);
    EXPECT_EQ(object->setObjectEquippedStateOnInventoryOnNewBehavior(owner, false), given.equipped);

    // Picking up, dropping and holding ask nothing of a character that lacks the parts.
    object->eventOnPickObjectNewBehaviour(owner);
    // No expectation follows these calls: the test passes if they return without failing on the
    // parts that the owner lacks.
    object->eventOnDropObjectNewBehaviour(owner);
    object->carryPhysicalObjectFromInventory(owner);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, EquipKinds,
    testing::Values(equipCase{"meleeShieldOnInventory", false}, equipCase{"meleeWeaponOnInventory", true},
                    equipCase{"weaponOnInventory", true}, equipCase{"generalItemOnInventory", true},
                    equipCase{"carryPhysicallyObjectFromInventory", false}, equipCase{"ammoOnInventory", false},
                    equipCase{"weaponAttachmentOnInventory", false}));

}
}

namespace Torvane {

namespace {

// The bag's owner carries no weapons: ammunition combined with a rifle is turned down, and the inventory says so.
TEST(AmmoBehaviour, WithoutWeaponsTheCombineIsReportedAsFailed)
{
    TestWorld world;
    auto root = world.spawn("inventory/medic_bag");
    // This literal does not pass through fmt, so its braces are single.
    auto box = world.build(R"(
        components:
          inventoryObject: {mainObjectOnInventory: auto, inventoryObjectInfo: {Name: Rifle Ammo}}
          ammoOnInventory: {ammoName: Rifle, mainInventoryObject: auto}
    )");
    // Built inactive, so that finding it active later proves the message was shown.
    const auto panel = world.build("{name: Message, active: false, children: {Line: {components: {Text: {}}}}}");
    world.step();
    auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    inventory->usedObjectMessage = panel;
    inventory->unableToCombineMessage = "These cannot be combined";

    auto ammo = makeShared<inventoryInfo>();
    ammo->Name = "Rifle Ammo";
    ammo->amount = 30;
    ammo->amountPerUnit = 30;
    auto rifle = makeShared<inventoryInfo>();
    rifle->Name = "Rifle";
    rifle->isWeapon = true;
    // Both pairs of fields are filled by hand in the same order, ammunition first and rifle
    // second, because no combine was started through the inventory itself.
    inventory->firstObjectToCombine = inventory->firstObjectCombinedOnNewBehavior = ammo;
    inventory->secondObjectToCombine = inventory->secondObjectCombinedOnNewBehavior = rifle;

    box->getComponent<ammoOnInventory>()->activateCombineObjectActionOnInventory(inventory->object(), ammo);
    world.step();
    EXPECT_TRUE(panel->activeSelf());
    // The text is looked up with inactive objects included, so a panel left hidden fails on the
    // expectation above and not on a null here.
    EXPECT_EQ(panel->getComponentInChildren<Text>(Inactive::include)->text(), "These cannot be combined");
    // A refused combine must not spend ammunition.
    EXPECT_EQ(ammo->amount, 30);
}

}
}
