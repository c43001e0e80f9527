/*
 * Checks how a durability amount falls, breaks, refills and regenerates, and when the change
 * reaches the bag slot of the item's holder. Most tests use one blade in slot 0 and compare three
 * things: the component's own amount, the slot's copy, and the number of empty and refilled
 * events. The copy may lag behind, since it is updated when the amount becomes empty or full, or
 * when regeneration is stopped. The last test runs the same rules through a shield prefab and the
 * character who carries it.
 */
#include "inventory/bagFixture.h"
#include "inventory/durability/durabilityInfo.h"
#include "melee/armed/meleeShieldObjectSystem.h"
#include "support/EventCount.h"

namespace Torvane {

namespace {

/// A blade's durability, held by the bag's owner, mirrored into the bag's blade slot.
struct HeldBlade {
    // The listeners capture this object's address, so a HeldBlade has to stay where it was built.
    // The starting amount is set before the holder and the listeners, which keeps it out of both
    // counters.
    explicit HeldBlade(TestWorld& world) : bag(world)
    {
        // The blade must be in the bag first, because index 0, given to the component below,
        // refers to the slot this creates.
        bag.pick("Blade", 1);
        wear = world.add<durabilityInfo>("Blade");
        wear->objectName = "Blade";
        wear->maxDurabilityAmount = 100;
        wear->initializeDurabilityValue(100);
        wear->inventoryObjectIndex = 0;
        wear->mainCharacterGameObject = bag.inventory->object();
        wear->useEventOnEmptyDurability = true;
        wear->eventOnEmptyDurability.addListener(wear, [this] { ++emptied; });
        wear->useEventOnRefilledDurability = true;
        wear->eventOnRefilledDurability.addListener(wear, [this] { ++refilled; });
    }

    float stored() const { return bag.inventory->inventoryList[0]->durabilityAmount; }

    Bag bag;
    Ref<durabilityInfo> wear;
    int emptied = 0;
    int refilled = 0;
};

}

TEST(Durability, WearToZeroBreaksOnceAndTellsTheSlot)
{
    TestWorld world;
    HeldBlade blade(world);

    blade.wear->addOrRemoveDurabilityAmountToObjectByName(-60, false);
    EXPECT_EQ(blade.wear->durabilityAmount, 40);
    EXPECT_EQ(blade.stored(), 100);  // Only the empty and the full states are sent.

    blade.wear->addOrRemoveDurabilityAmountToObjectByName(-40, false);
    // This blow lands on an amount that is already 0. It must neither go below zero nor raise the
    // empty event a second time.
    blade.wear->addOrRemoveDurabilityAmountToObjectByName(-10, false);
    EXPECT_TRUE(blade.wear->objectIsBroken);
    EXPECT_TRUE(blade.wear->isDurabilityEmpty());
    EXPECT_EQ(blade.wear->durabilityAmount, 0);
    EXPECT_EQ(blade.emptied, 1);
    EXPECT_EQ(blade.stored(), 0);

    blade.wear->repairObjectFully();
    EXPECT_FALSE(blade.wear->objectIsBroken);
    EXPECT_EQ(blade.refilled, 1);
    EXPECT_EQ(blade.stored(), 100);
}

TEST(Durability, InvulnerabilityBlocksEveryChangeButTheInitialValue)
{
    TestWorld world;
    HeldBlade blade(world);
    blade.wear->setInvulnerabilityActiveState(true);

    blade.wear->addOrRemoveDurabilityAmountToObjectByName(-30, false);
    blade.wear->breakFullDurability();
    EXPECT_EQ(blade.wear->durabilityAmount, 100);
    // Setting the initial value bypasses invulnerability, and a value of 0 also breaks the object.
    // The repair after it is refused like any other change.
    blade.wear->initializeDurabilityValue(0);
    EXPECT_TRUE(blade.wear->objectIsBroken);
    blade.wear->repairObjectFully();
    EXPECT_EQ(blade.wear->durabilityAmount, 0);
}

TEST(Durability, WithoutAHolderNothingBreaksThoughTheAmountIsEmpty)
{
    TestWorld world;
    const auto wear = world.add<durabilityInfo>();
    wear->maxDurabilityAmount = 10;
    wear->initializeDurabilityValue(10);
    // The amount reaches 0, but no mainCharacterGameObject is set, so the broken state is not
    // entered.
    wear->addOrRemoveDurabilityAmountToObjectByName(-10, false);
    EXPECT_TRUE(wear->isDurabilityEmpty());
    EXPECT_FALSE(wear->objectIsBroken);
}

TEST(Durability, RegenerationAfterADelayFillsInGameTimeAndWithoutSpeedRunsUntilStopped)
{
    TestWorld world;
    HeldBlade blade(world);
    blade.wear->activateRegenerationAfterDelay = true;
    blade.wear->delayToActivateRegeneration = 1;

    blade.wear->breakFullDurability();
    EXPECT_FALSE(blade.wear->regenerationAfterDelayActive);  // Breaking is no loss to wait after.
    // The amount is put back to 50 so that the next call is a real loss, which is what starts the
    // delay.
    blade.wear->initializeDurabilityValue(50);
    blade.wear->addOrRemoveDurabilityAmountToObjectByName(-50, false);
    EXPECT_TRUE(blade.wear->regenerationAfterDelayActive);

    world.run(1.1s);
    EXPECT_TRUE(blade.wear->regenerationActive);
    // At 4 points a second, filling from 0 takes 25 seconds, so a limit of 30 leaves some room.
    EXPECT_TRUE(world.runUntil([&] { return !blade.wear->regenerationActive; }, 30s));
    EXPECT_EQ(blade.wear->durabilityAmount, 100);
    EXPECT_EQ(blade.stored(), 100);
    EXPECT_EQ(blade.refilled, 1);

    // Without a speed nothing is regained, and it regenerates until stopped; stopping hands the slot what it has.
    blade.wear->regenerationSpeed = 0;
    blade.wear->initializeDurabilityValue(10);
    blade.wear->activateDurabilityRegeneration();
    world.step(2);
    EXPECT_TRUE(blade.wear->regenerationActive);
    EXPECT_EQ(blade.wear->durabilityAmount, 10);
    // The slot still holds the 100 from the earlier refill, because neither the new initial value
    // nor the running regeneration is sent to it.
    EXPECT_EQ(blade.stored(), 100);
    blade.wear->stopUpdateRegenerationCoroutine();
    EXPECT_FALSE(blade.wear->regenerationActive);
    EXPECT_EQ(blade.stored(), 10);
    // Stopping at 10 is not a refill, so the count stays where the full regeneration left it.
    EXPECT_EQ(blade.refilled, 1);
}

TEST(Durability, FourPointsASecondFillAHundredFromNothingInTwentyFiveSeconds)
{
    TestWorld world;
    HeldBlade blade(world);
    blade.wear->breakFullDurability();
    EXPECT_EQ(blade.stored(), 0);

    blade.wear->activateDurabilityRegeneration();
    // Starting the regeneration ends the broken state at once, while the amount is still 0.
    EXPECT_FALSE(blade.wear->objectIsBroken);
    world.run(12.5s);
    EXPECT_NEAR(blade.wear->durabilityAmount, 50, 0.5f);
    // After 24.7 seconds the amount is about 98.8, just short of full, so the slot must still read
    // 0. The next half second passes the mark of 25.
    world.run(12.2s);
    EXPECT_TRUE(blade.wear->regenerationActive);
    EXPECT_EQ(blade.stored(), 0);
    world.run(0.5s);
    EXPECT_FALSE(blade.wear->regenerationActive);
    EXPECT_EQ(blade.stored(), 100);
    EXPECT_EQ(blade.refilled, 1);
}

TEST(Durability, TheShippedShieldBreaksForWhoeverCarriesItAtItsFifthBlow)
{
    TestWorld world;
    const auto shield = world.spawn<meleeShieldObjectSystem>("melee/shield");
    // The carrier is a bare object without a bag. Breaking needs a holder, and setting the
    // character supplies it to the durability, as the check at the end confirms.
    shield->setCurrentCharacter(world.build("{name: Carrier}"));
    world.step();
    const auto wear = shield->mainDurabilityInfo;
    ASSERT_TRUE(wear);
    const EventCount emptied(wear->eventOnEmptyDurability);
    wear->useEventOnEmptyDurability = true;

    for (int blow = 1; blow <= 5; ++blow) {
        SCOPED_TRACE(blow);
        // The call returns true only for the blow that breaks the shield, so the first four must
        // return false and leave it whole.
        EXPECT_EQ(shield->checkDurabilityOnBlockWithShield(1), blow == 5);
        EXPECT_EQ(wear->objectIsBroken, blow == 5);
    }
    EXPECT_EQ(wear->mainCharacterGameObject, shield->currentCharacter);
    EXPECT_EQ(emptied(), 1);
}

}
