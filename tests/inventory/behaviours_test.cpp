// Stored objects' own behaviours: a kit heals by what is missing and reports the units it used.
#include "damage/health/health.h"
#include "inventory/items/behaviours/healthOnInventory.h"
#include "inventory/manager/inventoryManager.h"
#include "support/testing.h"

namespace Torvane {

namespace {

struct kitCase {
    float missing;
    bool onlyAmountNeeded;
    int unitsAsked;
    float healed;
    int unitsUsed;
};

class HealthKit : public testing::TestWithParam<kitCase> {};

TEST_P(HealthKit, HealsWhatIsMissingAndReportsTheUnitsUsed)
{
    const kitCase& given = GetParam();
    TestWorld world;
    auto root = world.spawn("inventory/medic_bag");
    world.step();
    auto inventory = root->getComponentInChildren<inventoryManager>(Inactive::include);
    auto life = root->getComponentInChildren<health>(Inactive::include);
    auto kit = root->getComponentInChildren<healthOnInventory>(Inactive::include);
    ASSERT_TRUE(inventory && life && kit);

    life->healthAmount = 100 - given.missing;
    life->auxHealthAmount = life->healthAmount;
    kit->useOnlyAmountNeeded = given.onlyAmountNeeded;
    auto slot = makeShared<inventoryInfo>();
    slot->Name = "Kit";
    slot->amount = 5;
    slot->amountPerUnit = 25;
    inventory->setCurrentInventoryObject(slot);

    kit->activateUseObjectActionOnInventory(inventory->object(), given.unitsAsked);
    EXPECT_NEAR(life->healthAmount, 100 - given.missing + given.healed, 0.01f);
    EXPECT_EQ(slot->amount, 5 - given.unitsUsed);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, HealthKit,
                         testing::Values(kitCase{50, true, 3, 50, 2}, kitCase{30, true, 3, 30, 2},
                                         kitCase{10, true, 1, 10, 1}, kitCase{0, true, 1, 0, 0},
                                         kitCase{20, false, 3, 20, 3}));

}
}
