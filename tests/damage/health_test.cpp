// What a hit leaves behind on a health: the weak spot it took, the events it looked at, and body parts that have no
// owner yet.
#include "abilities/oxygenSystem.h"
#include "abilities/stamina/staminaSystem.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's objects. Within one
// test, target() may be called several times, and every target it builds joins the same world.
class HealthRecords : public testing::Test {
protected:
    /// A target of 100 points with a head at 1.7 m that doubles damage and a body at 1 m that adds half again.
    Ref<health> target()
    {
        const auto target = world.add<health>("Target");
        target->advancedSettings.useWeakSpots = true;
        // The order of adding matters: the head becomes weakSpots[0], through which a test below
        // reaches it to link it to armour. The final argument is false for an ordinary spot that
        // multiplies damage; the test of one-shot spots passes true.
        target->addWeakSpot(spotAt(target, "Head", 1.7f), "Head", 2, false);
        target->addWeakSpot(spotAt(target, "Body", 1), "Body", 1.5f, false);
        return target;
    }

    static Ref<Transform> spotAt(Ref<health> target, std::string name, float height)
    {
        // The spot is a child of the target. It stands on the same vertical line as the hits in
        // these tests, so only the difference in height decides which spot is closest.
        const Ref<Transform> spot = createObject(std::move(name), target->transform())->transform();
        spot->setPosition({0, height, 0});
        return spot;
    }

    TestWorld world;
};

}

// A hit at 1.6 m is 0.1 m from the head and 0.6 m from the body, so 10 is doubled and 80 is left.
// At 1.1 m the distances swap: 10 becomes 15 and 85 is left. Without the search the same height
// costs the plain 10.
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
        // Each case needs a target of its own: healthLeft is counted from a full 100 after one
        // hit, and the last case kills.
        const auto hurt = target();
        applyDamage::checkHealth({.objectToDamage = hurt->object(),
                                  .damageAmount = c.amount,
                                  .position = {0, c.height, 0},
                                  .searchClosestWeakSpot = c.searchClosestWeakSpot});

        EXPECT_FLOAT_EQ(hurt->healthAmount, c.healthLeft);
        // The index is back at -1 even after a hit that took a spot, so code that wants the spot
        // afterwards has to read currentWeakSpot instead.
        EXPECT_EQ(hurt->lastWeakSpotIndex, -1);
        // This has to be an ASSERT, because the lines below go through the pointer. It must hold
        // for the case without a spot too: that hit leaves a record, not null.
        ASSERT_TRUE(hurt->currentWeakSpot);
        EXPECT_EQ(hurt->currentWeakSpot->name, c.spot);
        if (!*c.spot) {
            // The 0 here is just what the record holds and was not applied to the hit, which still
            // took its full 10 points.
            EXPECT_FLOAT_EQ(hurt->currentWeakSpot->damageMultiplier, 0);
            EXPECT_FLOAT_EQ(hurt->currentWeakSpot->damageMultiplierOnArmorClothPiece, 1);
        }
    }
}

// Wear on armour is a side effect of the hit. The health lost has to be 20 with or without a
// wardrobe, and a missing wardrobe must not stop the hit.
TEST_F(HealthRecords, AHitOnASpotLinkedToArmourWearsThePieceWornThereAndNeedsNoWardrobe)
{
    for (const bool withWardrobe : {true, false}) {
        SCOPED_TRACE(withWardrobe ? "with a wardrobe" : "without one");
        const auto hurt = target();
        // A reference into the target's own list, so the settings below change the spot that the
        // hit will find, not a copy.
        healthWeakSpot& head = *hurt->advancedSettings.weakSpots[0];
        head.sendValueToArmorClothSystemOnDamage = true;
        head.armorClothCategoryName = "Head";
        head.damageMultiplierOnArmorClothPiece = 0.5f;
        // The link is switched on in two places, on the spot and here on the health, and the test
        // sets both.
        hurt->sendInfoToCharacterCustomizationOnDamageEnabled = true;

        Ref<inventoryCharacterCustomizationSystem> wardrobe;
        if (withWardrobe) {
            wardrobe = hurt->object()->addComponent<inventoryCharacterCustomizationSystem>();
            wardrobe->useInventoryManager = false;
            // The piece is entered three times, and the entries must agree: in the list of worn
            // pieces, under the category it covers, and with its durability. The category key has
            // to equal the spot's armorClothCategoryName, and the durability key the piece's name.
            wardrobe->currentPiecesList.add("Iron Helmet");
            wardrobe->currentPiecesDictionaryList["Head"] = "Iron Helmet";
            wardrobe->currentPiecesDurabilityList["Iron Helmet"] = 40;
            hurt->mainInventoryCharacterCustomizationSystem = wardrobe;
        }

        applyDamage::checkHealth({.objectToDamage = hurt->object(),
                                  .damageAmount = 10,
                                  .position = {0, 1.6f, 0},
                                  .searchClosestWeakSpot = true});

        // 10 doubled on the head is 20, of which half wears the helmet.
        EXPECT_FLOAT_EQ(hurt->healthAmount, 80);
        // The wear is reckoned from the damage after the spot's multiplier: 10 * 2 * 0.5 = 10, so
        // 40 falls to 30. Reckoned from the raw 10 it would leave 35.
        if (withWardrobe) EXPECT_FLOAT_EQ(wardrobe->getDurabilityAmountStateOnObjectByName("Iron Helmet"), 30);
    }
}

TEST_F(HealthRecords, TheHealthValueEventsLeaveTheLastEntryLookedAtAsCurrent)
{
    const auto hurt = target();
    hurt->useEventOnHealthValueList = true;
    // With useDamagePercentage the 25 is compared with the share of health left, not with the size
    // of the hit.
    hurt->eventOnHealthValueList.add(share(health::eventOnHealthValue{
        .Name = "Quarter", .minDamageToReceive = 25, .callEventOnce = true, .useDamagePercentage = true}));
    // The counter listens to the event inside a shared entry, so adding another entry to the list
    // afterwards does not disturb it.
    const EventCount quarterEvents(hurt->eventOnHealthValueList[0]->eventToCall);
    hurt->eventOnHealthValueList.add(share(
        health::eventOnHealthValue{.Name = "Half again", .useEventOnDamageReceived = false, .minDamageToReceive = 50}));

    // 80 points off 100 leave 20 %, below a quarter.
    hurt->takeHealth(80);
    EXPECT_EQ(quarterEvents(), 1);
    ASSERT_TRUE(hurt->currentEventOnHealthValue);
    // The current entry is not the one that fired. "Half again" is meant for healing and does
    // nothing on damage, but the walk through the list still ends on it.
    EXPECT_EQ(hurt->currentEventOnHealthValue->Name, "Half again");
}

// Health runs 100, 30, 20, 40, 50, 60, 10. The damage threshold is strict, below 25 %, while the
// healing threshold includes its own value, 50.
TEST_F(HealthRecords, AOnceEntryFiresAtItsFirstFallBelowAQuarterOnlyAndAHealingEntryAtEveryHealThatReachesIt)
{
    const auto hurt = target();
    world.step();
    hurt->useEventOnHealthValueList = true;
    hurt->eventOnHealthValueList.add(share(health::eventOnHealthValue{
        .Name = "Quarter", .minDamageToReceive = 25, .callEventOnce = true, .useDamagePercentage = true}));
    hurt->eventOnHealthValueList.add(share(
        health::eventOnHealthValue{.Name = "Fifty", .useEventOnDamageReceived = false, .minDamageToReceive = 50}));
    const EventCount quarter(hurt->eventOnHealthValueList[0]->eventToCall);
    const EventCount fifty(hurt->eventOnHealthValueList[1]->eventToCall);

    hurt->takeHealth(70);  // 30 %: not below a quarter.
    EXPECT_EQ(quarter(), 0);
    world.run(0.5s);  // Hits that come together count once.
    hurt->takeHealth(10);  // 20 %.
    EXPECT_EQ(quarter(), 1);
    EXPECT_EQ(fifty(), 0) << "healing entries are not looked at for damage";

    hurt->getHealth(20);  // 40: below 50.
    EXPECT_EQ(fifty(), 0);
    hurt->getHealth(10);  // 50 exactly: 50 or more.
    EXPECT_EQ(fifty(), 1);
    hurt->getHealth(10);  // Not once: it fires at every heal that meets it.
    EXPECT_EQ(fifty(), 2);

    // This wait keeps the last hit from being dropped as part of the one before. If it were
    // dropped, the checks below would pass without the health ever falling below a quarter again.
    world.run(0.5s);
    hurt->takeHealth(50);  // 10 %, after a heal: the once entry stays spent.
    EXPECT_EQ(quarter(), 1);
    EXPECT_TRUE(hurt->eventOnHealthValueList[0]->eventActivated);
}

// Every call goes through the hub to a part that has no health behind it. None may fail, and each
// question has to get a neutral answer.
TEST_F(HealthRecords, ABodyPartWithoutItsOwnerPassesNothingOnAndAnswersAsABareReceiver)
{
    const auto part = world.add<characterDamageReceiver>("Loose Arm");
    const Ref<SceneObject> arm = part->object();

    applyDamage::checkHealth({.objectToDamage = arm, .damageAmount = 10});
    applyDamage::killCharacter(arm);
    // The other overload, which takes the object to kill as its second argument, has to cope with
    // a missing owner as well.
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
    // A position cannot be null, so "no weak spot" is a fixed marker position that callers have to
    // compare against.
    EXPECT_TRUE(isNear(applyDamage::getClosestWeakSpotPositionToPosition(arm, {}, {}, false, 0),
                       healthManagement::noWeakSpotPosition));
    // Asked directly, the part answers -1, whereas the hub's answer for the same part above is 0.
    // The two are not interchangeable.
    EXPECT_FLOAT_EQ(part->getCurrentHealthAmount(), -1);
    EXPECT_EQ(part->getDecalImpactIndexWithHealthManagement(), -1);
    // One frame with the ownerless part still in the world, after a request for damage over time
    // that found no health to burn.
    world.step();
}

TEST_F(HealthRecords, OnlyThePoolsThatReportRoomLogIt)
{
    const auto registry = world.add<playerComponentsManager>("Diver");
    const Ref<SceneObject> diver = registry->object();
    registry->mainOxygenSystem = diver->addComponent<oxygenSystem>();
    registry->mainOxygenSystem->originalOxygenAmount = 100;
    // The aux amount is the running tally that pickups are measured against. Room is the original
    // less the aux: 100 - 60 = 40, enough for the whole 30 asked for, and the tally then rises to
    // 90.
    registry->mainOxygenSystem->auxOxygenAmount = 60;
    registry->mainStaminaSystem = diver->addComponent<staminaSystem>();
    registry->mainStaminaSystem->originalStaminaAmount = 100;
    registry->mainStaminaSystem->auxStaminaAmount = 90;

    EXPECT_FLOAT_EQ(applyDamage::getOxygenAmountToPick(diver, 30), 30);
    EXPECT_FLOAT_EQ(registry->mainOxygenSystem->auxOxygenAmount, 90);
    // This check has to come before the stamina call, which logs the same words.
    EXPECT_FALSE(world.logged("amount to refill"));

    // Only 10 of the 30 fit, since 100 - 90 = 10, and the tally stops at the maximum.
    EXPECT_FLOAT_EQ(applyDamage::getStaminaAmountToPick(diver, 30), 10);
    EXPECT_FLOAT_EQ(registry->mainStaminaSystem->auxStaminaAmount, 100);
    EXPECT_TRUE(world.logged("amount to refill 10"));
}

}

namespace Torvane {

// Blocking keeps back its fraction: 20 * (1 - 0.75) = 5 is lost. Resistance is not such a
// fraction: 2 lets half through, 0.5 lets nothing through, and -1 turns 20 into 60. A one-shot
// spot kills only above its minimum, so 31 kills a health of 100 while 30 costs just 30, without
// the spot's multiplier of 2.
TEST_F(HealthRecords, BlocksResistancesAndOneShotSpotsTakeTheirShareOfAHit)
{
    struct Case {
        const char* what;
        float blockProtection;  ///< Below 0: no block.
        bool blockable;
        float resistance;  ///< Of type 3, which the hit carries; 0: the hit is untyped.
        float minToKill;  ///< Of a one-shot spot at the hit; 0: no such spot.
        float amount;
        float healthLeft;
    };
    const Case cases[] = {
        {"a quarter of a blockable hit", 0.75f, true, 0, 0, 20, 95},
        {"the whole of an unblockable one", 0.75f, false, 0, 0, 20, 80},
        {"nothing past a full guard", 1, true, 0, 0, 20, 100},
        {"half through resistance 2", -1, true, 2, 0, 20, 90},
        {"nothing through resistance 0.5", -1, true, 0.5f, 0, 20, 100},
        {"three times through resistance -1", -1, true, -1, 0, 20, 40},
        {"no kill at the minimum itself", -1, true, 0, 30, 30, 70},
        {"a kill just above it", -1, true, 0, 30, 31, 0},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bare health rather than target(), whose head at 1.7 m would double every one of these
        // hits at 1.6 m.
        const auto hurt = world.add<health>("Target");
        if (c.blockProtection >= 0) {
            hurt->setBlockDamageActiveState(true);
            hurt->setBlockDamageProtectionAmount(c.blockProtection);
        }
        // The type in the list and the type of the hit below must both be 3 to meet. As 0 marks an
        // untyped hit, this table cannot express a resistance of 0.
        if (c.resistance != 0) {
            hurt->useDamageTypeCheck = true;
            hurt->damageTypeInfoList.add(
                share(health::damageTypeInfo{.Name = "Fire", .damageTypeID = 3, .damageTypeResistance = c.resistance}));
        }
        if (c.minToKill > 0) {
            hurt->advancedSettings.useWeakSpots = true;
            hurt->addWeakSpot(spotAt(hurt, "Head", 1.7f), "Head", 2, true);
            hurt->advancedSettings.weakSpots[0]->needMinValueToBeKilled = true;
            hurt->advancedSettings.weakSpots[0]->minValueToBeKilled = c.minToKill;
        }

        applyDamage::checkHealth({.objectToDamage = hurt->object(),
                                  .damageAmount = c.amount,
                                  .position = {0, 1.6f, 0},
                                  .searchClosestWeakSpot = true,
                                  .damageCanBeBlocked = c.blockable,
                                  .damageTypeID = c.resistance != 0 ? 3 : -1});
        EXPECT_FLOAT_EQ(hurt->healthAmount, c.healthLeft);
    }
}

}

namespace Torvane {

// Each wait ends in the first frame past half a second, so doses land just after 1.5, 2, 2.5, 3
// and 3.5 s. A sixth would come after the end at 4 s. Five doses of 2 leave 90.
TEST(HealthOverTime, DamageOverTimeDosesAtItsRateUntilItsDurationIsUp)
{
    TestWorld world;
    const auto burnt = world.add<health>("Burnt");
    const EventCount doses(burnt->eventOnDamage);
    world.step();

    // A second of delay, then 2 points in the first frame more than half a second after the last dose, for 3 s.
    burnt->setDamageTargetOverTimeState(
        {.damageOverTimeDelay = 1, .damageOverTimeDuration = 3, .damageOverTimeAmount = 2, .damageOverTimeRate = 0.5f});
    // The flag is up from the call itself, during the delay, before any dose has landed.
    EXPECT_TRUE(burnt->receivingDamageOverTimeActive);
    world.run(1.45s);
    EXPECT_EQ(doses(), 0);
    world.run(0.15s);
    EXPECT_EQ(doses(), 1);

    world.run(4s);
    EXPECT_EQ(doses(), 5);
    EXPECT_FLOAT_EQ(burnt->healthAmount, 90);
    EXPECT_FALSE(burnt->receivingDamageOverTimeActive);
}

// The hit starts the first wait of 5 s and each step starts the next. Checks at 4.9 and 5.1 s
// bracket the first step, those at 9.9 and 10.2 s the second; the wider margin leaves room for the
// frames by which each wait runs over.
TEST(HealthOverTime, StepsOfRegenerationWaitTheirTimeAfterTheLastHitAndEachOther)
{
    TestWorld world;
    const auto healing = world.add<health>("Healing");
    healing->regenerateHealth = true;
    healing->regenerateTime = 5;
    healing->regenerateAmount = 10;
    world.step();

    healing->takeHealth(50);
    world.run(4.9s);
    EXPECT_FLOAT_EQ(healing->healthAmount, 50);
    world.run(0.2s);
    EXPECT_FLOAT_EQ(healing->healthAmount, 60);
    world.run(4.8s);
    EXPECT_FLOAT_EQ(healing->healthAmount, 60);
    world.run(0.3s);
    EXPECT_FLOAT_EQ(healing->healthAmount, 70);
}

// When the time is up, the flag goes back to its earlier value rather than simply to false, so a
// health that was invincible from the start stays so.
TEST(HealthOverTime, ATimedInvincibilityReturnsToWhatTheSceneSet)
{
    TestWorld world;
    const auto guarded = world.add<health>("Guarded");
    guarded->invincible = true;
    const auto plain = world.add<health>("Plain");
    world.step();

    guarded->setInvincibleStateDuration(2);
    plain->setInvincibleStateDuration(2);
    world.run(1s);
    EXPECT_TRUE(plain->invincible);
    EXPECT_TRUE(plain->temporalInvincibilityActive);
    world.run(1.1s);
    EXPECT_TRUE(guarded->invincible);
    EXPECT_FALSE(plain->invincible);
    EXPECT_FALSE(plain->temporalInvincibilityActive);

    // Damage over time lets every hit through the invincibility while it runs.
    guarded->killByButton();
    EXPECT_FALSE(guarded->dead);
    // With a delay of 5 s and no time passing before the next line, no dose has landed. Being
    // active is enough to let the kill through.
    guarded->setDamageTargetOverTimeState({.damageOverTimeDelay = 5, .damageOverTimeDuration = 1});
    guarded->killByButton();
    EXPECT_TRUE(guarded->dead);
}

}

namespace Torvane {

TEST(DamageHub, AMountOfItsOwnIsAskedBeforeAnyThatASocketNames)
{
    TestWorld world;
    const Ref<SceneObject> cart = createObject("Cart");
    const auto seat = createObject("Seat", cart->transform())->addComponent<TVNSimpleRiderSystem>();
    const auto socket = createObject("Hitch", cart->transform())->addComponent<TVNRiderSocketSystem>();
    const auto horse = world.add<TVNSimpleRiderSystem>("Horse");
    socket->riderSystem = horse;
    // The horse is driven, so the socket would answer yes if it were asked. The cart's no below
    // therefore shows that its own empty seat was asked first and settled the matter.
    horse->isBeingDriven = true;

    EXPECT_FALSE(applyDamage::isVehicle(cart));
    EXPECT_FALSE(applyDamage::getVehicleDriver(cart));
    seat->isBeingDriven = true;
    EXPECT_TRUE(applyDamage::isVehicle(cart));

    // Without a mount of its own, the socket's counts.
    destroy(seat->object());
    // The seat has to be gone before the cart is asked again, so a step follows its destruction.
    // The horse is still being driven, and now its answer comes through the socket.
    world.step();
    EXPECT_TRUE(applyDamage::isVehicle(cart));
}

// The page's own notes and switches are kept with the object and go with its copies, and change nothing in a hit.
TEST(HealthPage, ItsNotesAndSwitchesAreKeptWithTheObjectAndItsCopies)
{
    TestWorld world;
    const auto noted = world.build<health>(R"(
        name: Noted
        components:
          health:
            healthAmountToTakeOnEditor: 20
            healthAmountToGiveOnEditor: 15
            delayInDamageFunctions: 0.5
            scorchMark: true
            addDamageReceiversToCustomTransformList: true
            showAdvancedSettings: true
            advancedSettings: {labelTextSize: 8}
    )");
    // Built without any settings, this one shows the defaults and later serves as the measure for
    // the hit.
    const auto plain = world.add<health>("Plain");
    EXPECT_EQ(plain->friendTag, "friend");
    EXPECT_EQ(plain->advancedSettings.labelTextSize, 5);
    EXPECT_EQ(plain->healthAmountToTakeOnEditor, 0);

    // The copy is taken before the world's first step, so it has to get its values from the object
    // as built.
    const auto copy = instantiate(noted->object())->getComponent<health>();
    for (const Ref<health>& each : {noted, copy}) {
        EXPECT_EQ(each->healthAmountToTakeOnEditor, 20);
        EXPECT_EQ(each->healthAmountToGiveOnEditor, 15);
        // Exact comparison is fine here, because 0.5 has an exact binary form.
        EXPECT_EQ(each->delayInDamageFunctions, 0.5f);
        EXPECT_TRUE(each->scorchMark && each->addDamageReceiversToCustomTransformList && each->showAdvancedSettings);
        EXPECT_EQ(each->advancedSettings.labelTextSize, 8);
    }

    world.step();
    for (const Ref<health>& each : {noted, plain})
        each->setDamage({.damageAmount = 10, .fromDirection = Vec3::forward});
    // The two are compared with each other rather than with a number: a delay of 0.5 and an amount
    // of 20 set on the page must make no difference to a hit of 10.
    EXPECT_EQ(noted->healthAmount, plain->healthAmount);
}

}
