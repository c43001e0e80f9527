// What a hit leaves behind on a health: the weak spot it took, the events it looked at, and body parts that have no
// owner yet.
#include "abilities/oxygenSystem.h"
#include "abilities/stamina/staminaSystem.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class HealthRecords : public testing::Test {
protected:
    /// A target of 100 points with a head at 1.7 m that doubles damage and a body at 1 m that adds half again.
    Ref<health> target()
    {
        const auto target = world.add<health>("Target");
        target->advancedSettings.useWeakSpots = true;
        target->addWeakSpot(spotAt(target, "Head", 1.7f), "Head", 2, false);
        target->addWeakSpot(spotAt(target, "Body", 1), "Body", 1.5f, false);
        return target;
    }

    static Ref<Transform> spotAt(Ref<health> target, std::string name, float height)
    {
        const Ref<Transform> spot = createObject(std::move(name), target->transform())->transform();
        spot->setPosition({0, height, 0});
        return spot;
    }

    TestWorld world;
};

}

TEST_F(HealthRecords, AHitKeepsTheWeakSpotItTookAndLeavesNoSpotIndexBehind)
{
    struct Case {
        float height;
        bool searchClosestWeakSpot;
        float amount;
        float healthLeft;
        const char* spot;  ///< Empty: a record of no effect.
    };
    const Case cases[] = {
        {1.6f, true, 10, 80, "Head"},
        {1.1f, true, 10, 85, "Body"},
        {1.6f, false, 10, 90, ""},
        // A hit that kills as it is takes no multiplier, but still names the spot that it hit.
        {1.6f, true, 150, 0, "Head"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " m, " << c.amount);
        const auto hurt = target();
        applyDamage::checkHealth({.objectToDamage = hurt->object(),
                                  .damageAmount = c.amount,
                                  .position = {0, c.height, 0},
                                  .searchClosestWeakSpot = c.searchClosestWeakSpot});

        EXPECT_FLOAT_EQ(hurt->healthAmount, c.healthLeft);
        EXPECT_EQ(hurt->lastWeakSpotIndex, -1);
        ASSERT_TRUE(hurt->currentWeakSpot);
        EXPECT_EQ(hurt->currentWeakSpot->name, c.spot);
        if (!*c.spot) {
            EXPECT_FLOAT_EQ(hurt->currentWeakSpot->damageMultiplier, 0);
            EXPECT_FLOAT_EQ(hurt->currentWeakSpot->damageMultiplierOnArmorClothPiece, 1);
        }
    }
}

TEST_F(HealthRecords, TheHealthValueEventsLeaveTheLastEntryLookedAtAsCurrent)
{
    const auto hurt = target();
    hurt->useEventOnHealthValueList = true;
    hurt->eventOnHealthValueList.add(share(health::eventOnHealthValue{
        .Name = "Quarter", .minDamageToReceive = 25, .callEventOnce = true, .useDamagePercentage = true}));
    const EventCount quarterEvents(hurt->eventOnHealthValueList[0]->eventToCall);
    hurt->eventOnHealthValueList.add(share(
        health::eventOnHealthValue{.Name = "Half again", .useEventOnDamageReceived = false, .minDamageToReceive = 50}));

    // 80 points off 100 leave 20 %, below a quarter.
    hurt->takeHealth(80);
    EXPECT_EQ(quarterEvents(), 1);
    ASSERT_TRUE(hurt->currentEventOnHealthValue);
    EXPECT_EQ(hurt->currentEventOnHealthValue->Name, "Half again");
}

TEST_F(HealthRecords, ABodyPartWithoutItsOwnerPassesNothingOnAndAnswersAsABareReceiver)
{
    const auto part = world.add<characterDamageReceiver>("Loose Arm");
    const Ref<SceneObject> arm = part->object();

    applyDamage::checkHealth({.objectToDamage = arm, .damageAmount = 10});
    applyDamage::killCharacter(arm);
    applyDamage::killCharacter(nullptr, arm, Vec3::forward, {}, nullptr, false);
    applyDamage::setHeal(10, arm);
    applyDamage::setDamageTargetOverTimeState(arm, {.damageOverTimeDuration = 1, .damageOverTimeAmount = 5});

    EXPECT_FALSE(applyDamage::checkIfDead(arm));
    EXPECT_FALSE(applyDamage::checkIfMaxHealth(arm));
    EXPECT_FLOAT_EQ(applyDamage::getCurrentHealthAmount(arm), 0);
    EXPECT_FLOAT_EQ(applyDamage::getMaxHealthAmount(arm), 0);
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(arm, 30), 0);
    EXPECT_FLOAT_EQ(applyDamage::getShieldAmountToPick(arm, 30), 0);
    EXPECT_FALSE(applyDamage::getPlaceToShoot(arm));
    EXPECT_FALSE(applyDamage::characterHasWeakSpotList(arm));
    EXPECT_TRUE(isNear(applyDamage::getClosestWeakSpotPositionToPosition(arm, {}, {}, false, 0),
                       healthManagement::noWeakSpotPosition));
    EXPECT_FLOAT_EQ(part->getCurrentHealthAmount(), -1);
    EXPECT_EQ(part->getDecalImpactIndexWithHealthManagement(), -1);
    world.step();
}

TEST_F(HealthRecords, OnlyThePoolsThatReportRoomLogIt)
{
    const auto registry = world.add<playerComponentsManager>("Diver");
    const Ref<SceneObject> diver = registry->object();
    registry->mainOxygenSystem = diver->addComponent<oxygenSystem>();
    registry->mainOxygenSystem->originalOxygenAmount = 100;
    registry->mainOxygenSystem->auxOxygenAmount = 60;
    registry->mainStaminaSystem = diver->addComponent<staminaSystem>();
    registry->mainStaminaSystem->originalStaminaAmount = 100;
    registry->mainStaminaSystem->auxStaminaAmount = 90;

    EXPECT_FLOAT_EQ(applyDamage::getOxygenAmountToPick(diver, 30), 30);
    EXPECT_FLOAT_EQ(registry->mainOxygenSystem->auxOxygenAmount, 90);
    EXPECT_FALSE(world.logged("amount to refill"));

    EXPECT_FLOAT_EQ(applyDamage::getStaminaAmountToPick(diver, 30), 10);
    EXPECT_FLOAT_EQ(registry->mainStaminaSystem->auxStaminaAmount, 100);
    EXPECT_TRUE(world.logged("amount to refill 10"));
}

}
