// The far ends of a hit on a health: the dead that still take hits, hits of nothing, a broken shield, a driver, a
// guard that covers only the front, self-inflicted hits in one moment, pickups that share the room left, impacts,
// resisted burns, a body part's own pool, and coming back after a paused wait.
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class HealthEdges : public testing::Test {
protected:
    /// A health of 100 behind a shield of the given points, all of which it starts with.
    Ref<health> shielded(float shieldAmount)
    {
        const auto target = world.build<health>(R"(
            name: Shielded
            components:
              health: {useShield: true, mainShieldSystem: .}
              shieldSystem: {mainHealth: ., useHealthBarManager: false}
        )");
        target->mainShieldSystem->shieldAmount = shieldAmount;
        return target;
    }

    static void addType(health& target, int typeID, float resistance)
    {
        target.useDamageTypeCheck = true;
        target.damageTypeInfoList.add(
            share(health::damageTypeInfo{.Name = "Fire", .damageTypeID = typeID, .damageTypeResistance = resistance}));
    }

    static void hit(Ref<SceneObject> target, float amount, int typeID = -1)
    {
        applyDamage::checkHealth(
            {.objectToDamage = target, .damageAmount = amount, .damageConstant = true, .damageTypeID = typeID});
    }

    TestWorld world;
};

}

TEST_F(HealthEdges, ADeadObjectThatStillTakesHitsStaysAtNothingDiesOnceAndSpendsOnlyItsSpotPools)
{
    const auto wreck = world.add<health>("Wreck");
    wreck->receiveDamageEvenDead = true;
    wreck->advancedSettings.useWeakSpots = true;
    wreck->addWeakSpot(nullptr, "Hull", 2, false);
    const Shared<health::weakSpot> hull = wreck->advancedSettings.weakSpots[0];
    hull->useHealthAmountOnSpot = true;
    hull->healhtAmountOnSpot = 15;
    hull->sendFunctionWhenDamage = true;
    world.step();
    const EventCount deaths(wreck->deadFuncionCall);
    const EventCount damages(wreck->eventOnDamage);
    const EventCount spotHits(hull->damageFunction);
    const EventCount spotEmptied(hull->eventOnEmtpyHealthAmountOnSpot);

    const auto strike = [&](float amount) {
        applyDamage::checkHealth({.objectToDamage = wreck->object(),
                                  .damageAmount = amount,
                                  .damageConstant = true,
                                  .searchClosestWeakSpot = true});
    };
    strike(150);
    EXPECT_TRUE(wreck->dead);
    EXPECT_EQ(deaths(), 1);
    EXPECT_EQ(damages(), 1);
    EXPECT_EQ(spotHits(), 1);

    // The killing blow left the spot's pool alone. Dead, the spot doubles a hit of 10 into its pool of 15, which
    // empties, but the health, the damage events and the death are done with.
    EXPECT_FLOAT_EQ(hull->healhtAmountOnSpot, 15);
    strike(10);
    EXPECT_FLOAT_EQ(wreck->healthAmount, 0);
    EXPECT_FLOAT_EQ(hull->healhtAmountOnSpot, -5);
    EXPECT_EQ(spotEmptied(), 1);
    EXPECT_EQ(spotHits(), 2);
    EXPECT_EQ(damages(), 1);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(HealthEdges, AHitOfNothingCountsOnlyWhenItCarriesAType)
{
    const auto target = world.add<health>("Target");
    world.step();
    const EventCount damages(target->eventOnDamage);

    hit(target->object(), 0);
    EXPECT_EQ(damages(), 0);
    EXPECT_FLOAT_EQ(target->lastDamageTime, 0);

    world.run(0.1s);
    hit(target->object(), 0, 3);
    EXPECT_EQ(damages(), 1);
    EXPECT_FLOAT_EQ(target->healthAmount, 100);
}

TEST_F(HealthEdges, WhatABrokenShieldLetsThroughStillMeetsTheResistances)
{
    // A shield of 5 hit for 20 passes 15 on, which a resistance of 2 halves.
    const auto target = shielded(5);
    addType(*target, 3, 2);
    world.step();

    hit(target->object(), 20, 3);
    EXPECT_FLOAT_EQ(target->mainShieldSystem->shieldAmount, 0);
    EXPECT_FLOAT_EQ(target->healthAmount, 92.5f);
}

TEST_F(HealthEdges, ACharacterDrivingInPersonTakesNoDamageAndOneDrivingFromAfarDoes)
{
    const auto driver = world.add<health>("Driver");
    world.step();

    driver->setDrivingState(true);
    hit(driver->object(), 10);
    EXPECT_FLOAT_EQ(driver->healthAmount, 100);
    driver->setDrivingRemotelyState(true);
    hit(driver->object(), 10);
    EXPECT_FLOAT_EQ(driver->healthAmount, 90);
}

TEST_F(HealthEdges, AGuardWithALimitCoversOnlyWhatComesFromInFront)
{
    // A guard of 0.75 over 90 degrees: a blow from in front loses three quarters, one from straight behind nothing. A
    // close blow is judged from a point drawn back towards its attacker, so that one landing on the back is not taken
    // for one on the front.
    const auto guard = world.add<health>("Guard");
    const Ref<SceneObject> attacker = createObject("Attacker");
    world.step();
    guard->setBlockDamageActiveState(true);
    guard->setBlockDamageProtectionAmount(0.75f);
    guard->setBlockDamageRangleAngleState(true, 90);

    struct Case {
        const char* what;
        float attackerZ;
        float landsAtZ;
        float healthLeft;
    };
    const Case cases[] = {
        {"from in front", 1.5f, 0.3f, 95},
        {"from straight behind", -1.5f, -0.3f, 75},
        {"from far behind", -6, -0.3f, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attacker->transform()->setPosition({0, 0, c.attackerZ});
        applyDamage::checkHealth({.objectToDamage = guard->object(),
                                  .damageAmount = 20,
                                  .position = {0, 0, c.landsAtZ},
                                  .projectileOwner = attacker,
                                  .damageConstant = true,
                                  .damageCanBeBlocked = true});
        EXPECT_FLOAT_EQ(guard->healthAmount, c.healthLeft);
    }
}

TEST_F(HealthEdges, SelfInflictedHitsInOneMomentCountOnceAndAKillGoesPastAFullShield)
{
    const auto target = shielded(100);
    world.step();

    // Both carry the object itself and are not constant: the second waits for 0.3 s without damage.
    target->takeHealth(10);
    target->takeHealth(10);
    EXPECT_FLOAT_EQ(target->healthAmount, 90);
    EXPECT_FLOAT_EQ(target->mainShieldSystem->shieldAmount, 100);

    world.run(0.35s);
    target->killByButton();
    EXPECT_TRUE(target->dead);
    EXPECT_TRUE(target->mainShieldSystem->dead);
    EXPECT_FLOAT_EQ(target->mainShieldSystem->shieldAmount, 100);
}

TEST_F(HealthEdges, PickupsShareTheRoomLeftAndTheDeadTakeNoHealing)
{
    const auto target = world.add<health>("Target");
    world.step();
    target->takeHealth(40);

    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(target->object(), 30), 30);
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(target->object(), 30), 10);
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(target->object(), 30), 0);
    applyDamage::setHeal(30, target->object());
    EXPECT_FLOAT_EQ(target->healthAmount, 90);
    EXPECT_FLOAT_EQ(target->auxHealthAmount, 90);

    // A greater maximum heals nothing until it is filled up to.
    target->increaseMaxHealthAmount(20);
    EXPECT_FLOAT_EQ(target->maxHealthAmount, 120);
    EXPECT_FLOAT_EQ(target->healthAmount, 90);
    target->checkLastIncreaseMaxHealthAmount();
    EXPECT_FLOAT_EQ(target->healthAmount, 120);

    world.run(0.35s);
    target->killByButton();
    ASSERT_TRUE(target->dead);
    target->addAuxHealthAmount(50);
    applyDamage::setHeal(10, target->object());
    EXPECT_FLOAT_EQ(target->healthAmount, 0);
    EXPECT_FLOAT_EQ(target->auxHealthAmount, 0);
}

TEST_F(HealthEdges, AnImpactMustBeFasterThanItsMinimum)
{
    const auto body = world.add<health>("Body");
    body->receiveDamageFromCollisionsEnabled = true;
    body->minVelocityToReceiveDamageOnImpact = 10;
    body->receiveDamageOnImpactMultiplier = 2;
    world.step();
    world.run(0.1s);

    body->setImpactReceivedInfo({0, 10, 0});
    EXPECT_FLOAT_EQ(body->healthAmount, 100);
    body->setImpactReceivedInfo({0, -6, 8});
    EXPECT_FLOAT_EQ(body->healthAmount, 100);
    body->setImpactReceivedInfo({0, 12, 0});
    EXPECT_FLOAT_EQ(body->healthAmount, 76);
}

TEST_F(HealthEdges, ABurnThatIsWhollyResistedStillLetsOtherHitsPastTheInvincibility)
{
    const auto target = world.add<health>("Target");
    addType(*target, 3, 1);
    target->invincible = true;
    world.step();

    target->setDamageTargetOverTimeState(
        {.damageOverTimeDuration = 3, .damageOverTimeAmount = 5, .damageOverTimeRate = 0.5f, .damageTypeID = 3});
    world.run(1.2s);
    EXPECT_FLOAT_EQ(target->healthAmount, 100);
    EXPECT_TRUE(target->receivingDamageOverTimeActive);
    hit(target->object(), 10);
    EXPECT_FLOAT_EQ(target->healthAmount, 90);

    world.run(2s);
    EXPECT_FALSE(target->receivingDamageOverTimeActive);
    hit(target->object(), 10);
    EXPECT_FLOAT_EQ(target->healthAmount, 90);
}

TEST_F(HealthEdges, ABodyPartsPoolKillsItsOwnerAtTheSecondHitEvenBehindAShield)
{
    const auto owner = shielded(500);
    owner->checkDamageReceiverOnChildrenTransform = true;
    const auto arm = createObject("Arm", owner->transform())->addComponent<characterDamageReceiver>();
    arm->useHealthAmountOnSpot = true;
    arm->healhtAmountOnSpot = 30;
    arm->killCharacterOnEmtpyHealthAmountOnSpot = true;
    world.step();

    hit(arm->object(), 20);
    EXPECT_FALSE(owner->dead);
    EXPECT_FLOAT_EQ(owner->mainShieldSystem->shieldAmount, 480);
    hit(arm->object(), 20);
    EXPECT_TRUE(owner->dead);
    EXPECT_TRUE(arm->healthAmountOnSpotEmpty);
    EXPECT_FLOAT_EQ(arm->healhtAmountOnSpot, -10);

    // A third hit leaves the emptied pool alone; the part itself is never dead, its owner is.
    hit(arm->object(), 20);
    EXPECT_FLOAT_EQ(arm->healhtAmountOnSpot, -10);
    EXPECT_FALSE(arm->isDead());
    EXPECT_TRUE(arm->checkIfDeadWithHealthManagement());
}

TEST_F(HealthEdges, ComingBackAfterADelayCountsAgainFromAPause)
{
    const auto target = world.add<health>("Target");
    target->resurrectAfterDelayEnabled = true;
    target->resurrectDelay = 3;
    world.step();
    const EventCount callsBack(target->eventToResurrectAfterDelay);

    target->resurrectFromExternalCall();
    EXPECT_EQ(callsBack(), 0);

    target->killByButton();
    world.run(2s);
    target->setPauseResurrectCheckState(true);
    world.run(2s);
    target->setPauseResurrectCheckState(false);
    world.run(2.9s);
    EXPECT_EQ(callsBack(), 0);
    world.run(0.2s);
    EXPECT_GE(callsBack(), 1);
}

}
