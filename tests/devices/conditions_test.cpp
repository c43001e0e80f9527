// Condition checks: each kind's question, the trigger that asks it for whoever walks in, and the polling that keeps
// asking while the player stays.
#include "character/playerComponentsManager.h"
#include "devices/conditions/conditionKinds.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {
namespace {

// A player with money and a condition system, standing at the origin.
constexpr const char* player = R"(
name: Player
tag: Player
layer: player
components:
  CapsuleCollider: {center: [0, 1, 0], radius: 0.4, height: 1.8}
  Rigidbody: {isKinematic: true}
  currencySystem: {}
  TVNConditionSystem: {}
  playerComponentsManager: {mainCurrencySystem: ., mainTVNConditionSystem: .}
)";

// A trigger four metres ahead whose condition asks for money.
constexpr const char* moneyTrigger = R"(
name: Gate
position: [0, 0, 4]
components:
  BoxCollider: {center: [0, 1, 0], size: [2, 2, 2], isTrigger: true}
  TVNCurrencyConditionSystem: {conditionCheckEnabled: true, layermaskToCheck: [player], amountToCheck: 50}
)";

// Counts both outcomes of one condition, so a test can tell a failed check, which raises the
// second event, from a check that was never asked, which leaves both counts at zero. It has to
// exist before the check whose events it is to count.
struct Reports {
    explicit Reports(TVNConditionInfo& condition)
        : complete(condition.eventOnConditionComplete), notComplete(condition.eventOnConditionNotComplete)
    {}
    EventCount complete;
    EventCount notComplete;
};

// The comparison includes the amount itself: 50 against 50 holds and 49 against 50 fails. Asking
// for 0 holds with an empty purse.
TEST(Conditions, MoneyHoldsFromTheAmountAskedUp)
{
    struct Case {
        int money;
        int asked;
        bool holds;
    };
    for (const auto& [money, asked, holds] :
         {Case{50, 50, true}, Case{49, 50, false}, Case{80, 50, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << money << " against " << asked);
        // Built anew for each case, so money, condition and event counts carry nothing over from
        // the case before.
        TestWorld world;
        const auto character = world.build(player);
        character->getComponent<currencySystem>()->currentMoneyAmount = money;
        const auto condition = world.add<TVNCurrencyConditionSystem>("Condition");
        condition->amountToCheck = asked;
        Reports reports(*condition);

        // The check needs a player assigned through this call. Without it the answer is false and
        // no event is raised, as the next test shows.
        condition->setCurrentPlayer(character);
        EXPECT_EQ(condition->checkIfConditionCompleteAndReturnResult(), holds);
        // The call that returns the answer also raises the matching event, once, and leaves the
        // other one alone.
        EXPECT_EQ(reports.complete(), holds ? 1 : 0);
        EXPECT_EQ(reports.notComplete(), holds ? 0 : 1);
    }
}

// Having nobody to ask about is different from a failed condition: the caller gets false, but the
// failure event stays silent, so whatever listens to it does not react.
TEST(Conditions, WithoutAPlayerTheAnswerIsFalseAndNothingIsReported)
{
    TestWorld world;
    const auto character = world.build(player);
    const auto condition = world.add<TVNCurrencyConditionSystem>("Condition");
    Reports reports(*condition);

    EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
    EXPECT_TRUE(world.logged("WARNING: no player controller has been assigned to the mission"));

    // Set by hand rather than through `setCurrentPlayer`: still not assigned, and no warning this time.
    world.forgetLog();
    condition->currentPlayer = character;
    EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
    EXPECT_FALSE(world.logged("WARNING"));
    // Covers both checks above, the one with no player and the one with a player set by hand.
    // Adding the counts is enough because neither can be negative.
    EXPECT_EQ(reports.complete() + reports.notComplete(), 0);
}

// The player built here carries money but no melee or firearms component. Unlike a missing player,
// an assigned player who lacks the component counts as a real failure and is reported as one.
TEST(Conditions, APlayerWithoutTheComponentAskedAboutFailsAndSaysSo)
{
    TestWorld world;
    const auto character = world.build(player);
    // Held as references to the shared base type, so one body runs the same steps on both kinds.
    for (const Ref<TVNConditionInfo> condition :
         {Ref<TVNConditionInfo>(world.add<TVNMeleeConditionSystem>("Melee")),
          Ref<TVNConditionInfo>(world.add<TVNFireWeaponsConditionSystem>("Firearms"))}) {
        SCOPED_TRACE(condition->object()->name());
        Reports reports(*condition);
        condition->setCurrentPlayer(character);
        EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
        condition->checkIfConditionComplete();
        // Two, because the form that returns the answer and the form that returns nothing each
        // report the failure once.
        EXPECT_EQ(reports.notComplete(), 2);
        EXPECT_EQ(reports.complete(), 0);
    }
}

// Asking a vendor is buying: a check that holds takes the price and, with limited stock, one
// object. At a price of 30, endless stock and 100 in money go 100, 70, 40, 10, and the fourth
// request is refused because 10 does not cover 30. With one object in stock the second request
// fails although 70 would pay for it.
TEST(Conditions, AVendorSellsWhatItHasAndTakesThePrice)
{
    struct Case {
        int stock;
        bool infinite;
        int money;
        // The expected answers to successive requests, in order. Their number is also how many
        // times the vendor is asked.
        List<bool> sales;
        int moneyLeft;
    };
    for (const auto& [stock, infinite, money, sales, moneyLeft] : {
             Case{1, false, 100, {true, false}, 70},
             Case{0, true, 100, {true, true, true, false}, 10},
             Case{3, false, 20, {false}, 20},
         }) {
        SCOPED_TRACE(testing::Message() << "stock " << stock << (infinite ? " infinite" : "") << ", money " << money);
        TestWorld world;
        const auto character = world.build(player);
        const auto money_ = character->getComponent<currencySystem>();
        money_->currentMoneyAmount = money;
        const auto vendor = world.add<TVNVendorConditionSystem>("Vendor");
        vendor->vendorObjectAmount = stock;
        vendor->useInfiniteVendorAmount = infinite;
        vendor->vendorObjectPrice = 30;
        vendor->setCurrentPlayer(character);

        // The same vendor and purse serve the whole row, so each answer depends on the sales
        // before it.
        for (const bool sold : sales) EXPECT_EQ(vendor->checkIfConditionCompleteAndReturnResult(), sold);
        EXPECT_EQ(money_->currentMoneyAmount, moneyLeft);
        // Here `money > 30` stands for "at least one sale was made", which fits the rows with 100
        // and the row with 20. A refused sale leaves the speed at 0.
        EXPECT_EQ(money_->customMoneyChangeSpeed, money > 30 ? 20 : 0) << "paid at the vendor's speed";
        // The only limited row that sells starts with one object, hence 0; the refused row keeps
        // its 3. A new row with more stock than sales, or with exactly 30 in money, needs another
        // expectation here.
        if (!infinite) EXPECT_EQ(vendor->vendorObjectAmount, money > 30 ? 0 : stock);
    }
}

// Each limit counts only while its own switch is on, and both must be met when both are on. A
// speed equal to the limit passes: 4 holds against 4 and 4.5 does not. At 3 the limit of 4 is met
// but the limit of 2 is not, so the answer is false. With both switches off even 9 passes.
TEST(Conditions, AVehicleMaySlowToItsLimitsOnlyWhileTheCheckIsOn)
{
    struct Case {
        float speed;
        bool checkOn;
        bool checkOff;
        bool holds;
    };
    // Getting on at 4 m/s at most, getting off at 2.
    for (const auto& [speed, checkOn, checkOff, holds] : {
             Case{4, true, false, true},
             Case{4.5f, true, false, false},
             Case{3, true, true, false},
             Case{2, true, true, true},
             Case{9, false, false, true},
         }) {
        SCOPED_TRACE(testing::Message() << speed << " m/s");
        TestWorld world;
        const auto body = world.build<Rigidbody>("{name: Car, components: {Rigidbody: {useGravity: false}}}");
        // Gravity is off for this body, so nothing adds to the speed given here before the check
        // reads it.
        body->setVelocity({0, 0, speed});
        const auto condition = world.add<TVNVehicleConditionSystem>("Condition");
        condition->conditionCheckEnabled = true;
        condition->mainVehicleRigidbody = body;
        condition->checkMaxSpeedToGetOn = checkOn;
        condition->maxSpeedToGetOn = 4;
        condition->checkMaxSpeedToGetOff = checkOff;
        condition->maxSpeedToGetOff = 2;

        EXPECT_EQ(condition->checkIfConditionCompleteAndReturnResult(), holds) << "no player is needed";
        // Pausing and disabling each force a false answer, even in the rows that hold. The pause
        // is lifted before the check is disabled, so the second false comes from the disabling
        // alone.
        condition->setCheckConditionPausedState(true);
        EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
        condition->setCheckConditionPausedState(false);
        condition->conditionCheckEnabled = false;
        EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
    }
}

// Follows one player through the gate: in with enough money, asked again with too little, and out.
// Two more entries follow that must go unnoticed, one while the check is paused and one with the
// player's layer not watched.
TEST(Conditions, TheTriggerAsksForWhoeverEntersOnTheLayersItWatches)
{
    TestWorld world;
    const auto character = world.build(player);
    character->getComponent<currencySystem>()->currentMoneyAmount = 60;
    const auto condition = world.build<TVNCurrencyConditionSystem>(moneyTrigger);
    condition->useEventOnTriggerEnter = condition->useEventOnTriggerExit = true;
    Reports reports(*condition);
    EventCount entered(condition->eventOnTriggerEnter);
    EventCount left(condition->eventOnTriggerExit);
    const auto system = character->getComponent<TVNConditionSystem>();
    // The gate's box spans z from 3 to 5 and the player is still at the origin, so this step
    // passes with the player outside and the move below is a true entry.
    world.step();

    character->transform()->setPosition({0, 0, 4});
    world.run(0.1s);
    // On entry the condition also makes itself the current one of the player's condition system,
    // which is what lets the refresh below reach it.
    EXPECT_EQ(system->currentTVNConditionInfo, condition);
    EXPECT_EQ(reports.complete(), 1);
    EXPECT_EQ(entered(), 1);

    character->getComponent<currencySystem>()->currentMoneyAmount = 10;
    // Asks again without the player leaving or re-entering: 10 does not reach the 50 asked, so
    // this time the failure is reported.
    system->refreshConditionSystemCheckStatus();
    EXPECT_EQ(reports.notComplete(), 1);

    character->transform()->setPosition({0, 0, -4});
    world.run(0.1s);
    // Leaving clears both the player and the mark that it was properly assigned, so a later check
    // cannot answer for someone who has gone.
    EXPECT_FALSE(condition->currentPlayer);
    EXPECT_FALSE(condition->playerAssignedProperly);
    EXPECT_EQ(left(), 1);

    // Another layer, or a paused check, is not asked.
    condition->setCheckConditionPausedState(true);
    character->transform()->setPosition({0, 0, 4});
    world.run(0.1s);
    character->transform()->setPosition({0, 0, -4});
    world.run(0.1s);
    // The player is outside again when the pause ends, so the next move is a fresh entry and only
    // the changed layer mask can keep it from being asked.
    condition->setCheckConditionPausedState(false);
    condition->layermaskToCheck = LayerMask::named({"Default"});
    character->transform()->setPosition({0, 0, 4});
    world.run(0.1s);
    EXPECT_EQ(entered(), 1);
    // The two are the success on the first entry and the failure on the refresh. The later entries
    // added none.
    EXPECT_EQ(reports.complete() + reports.notComplete(), 2);
}

// Sets an armed player on a floor, with a gate ahead that asks on every update whether a weapon is
// carried and whether it is the Pistol. Tests choose how results are reported, then walk in, draw
// and walk out.
class FirearmCondition : public testing::Test {
protected:
    FirearmCondition()
    {
        // One unit high and centred half a unit down, so its top lies at height 0, where the
        // player stands.
        world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        hub = world.spawn<playerWeaponsManager>("tests/armed_player");
        world.run(0.6s);
        character = hub->object();
        // The condition system is added only if the spawned player has none, and is then also
        // entered in the components manager, as the text description of the plain player does.
        if (!character->getComponent<TVNConditionSystem>()) {
            character->getComponent<playerComponentsManager>()->mainTVNConditionSystem =
                character->addComponent<TVNConditionSystem>();
        }
        condition = world.build<TVNFireWeaponsConditionSystem>(R"(
            name: Range Gate
            position: [0, 0, 6]
            components:
              BoxCollider: {center: [0, 1, 0], size: [3, 2, 3], isTrigger: true}
              TVNFireWeaponsConditionSystem:
                conditionCheckEnabled: true
                layermaskToCheck: [player]
                checkConditionOnUpdate: true
                checkIfCarryinWeapon: true
                checkIfCarryingWeaponByName: true
                weaponCarriedName: Pistol
        )");
    }

    // Both walks are jumps in position: z 6 is the middle of the gate's box, which spans 4.5 to
    // 7.5, and z -6 is well outside. The world has to run afterwards before the trigger notices.
    void walkIn() { character->transform()->setPosition({0, 0, 6}); }
    void walkOut() { character->transform()->setPosition({0, 0, -6}); }
    void draw()
    {
        hub->inputDrawWeapon();
        // Waits until the weapon is both carried and at rest, for two seconds at most. A failed
        // assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 2s));
    }

    // Declared ahead of the references into it, so it is destroyed after them.
    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<SceneObject> character;
    Ref<TVNFireWeaponsConditionSystem> condition;
};

// With this setting polling reports only when the answer changes: half a second holstered gives
// one failure, and a second with the pistol drawn gives one success.
TEST_F(FirearmCondition, ReportingBothStatesTellsEachChangeOnce)
{
    condition->sendConditionResultBothStates = true;
    Reports reports(*condition);
    walkIn();
    world.run(0.5s);
    EXPECT_TRUE(condition->checkConditionOnUpdateInProcess);
    EXPECT_EQ(reports.notComplete(), 1) << "holstered";

    draw();
    world.run(1s);
    EXPECT_EQ(hub->getCurrentWeaponName(), "Pistol");
    EXPECT_EQ(reports.complete(), 1) << "once, however long the pistol stays drawn";
    EXPECT_EQ(reports.notComplete(), 1);

    walkOut();
    world.run(0.2s);
    EXPECT_FALSE(condition->checkConditionOnUpdateInProcess);
    EXPECT_FALSE(condition->mainPlayerWeaponsManager);
    // If this mark outlived the visit, the next entry with the pistol still drawn would look like
    // no change and report nothing.
    EXPECT_FALSE(condition->conditionCompleteSent);

    walkIn();
    world.run(0.2s);
    EXPECT_EQ(reports.complete(), 2) << "the flags were cleared on leaving";
}

// Without that setting a failing poll stays silent, while a holding one reports again and again
// until told to stop.
TEST_F(FirearmCondition, WithoutBothStatesEveryStepWhileItHoldsAndStopOnCompleteEndsIt)
{
    Reports reports(*condition);
    walkIn();
    world.run(0.3s);
    EXPECT_EQ(reports.complete() + reports.notComplete(), 0) << "holstered: nothing";

    draw();
    // Taken after drawing, because polls may already have reported successes while `draw` was
    // still waiting.
    const int before = reports.complete();
    world.run(0.5s);
    EXPECT_GT(reports.complete() - before, 10);

    // Switched on while polling is running: the next poll that holds ends the polling, so the
    // count read 0.2 s later is final.
    condition->stopCheckOnUpdateIfConditionComplete = true;
    world.run(0.2s);
    const int stopped = reports.complete();
    EXPECT_FALSE(condition->checkConditionOnUpdateInProcess);
    world.run(0.3s);
    EXPECT_EQ(reports.complete(), stopped);
}

TEST(Conditions, AWeaponsStateHoldsByAnyOrEveryTestThatIsOn)
{
    // The fields ending in `On` choose which tests count; `aiming` and `current` are the weapon's
    // actual state.
    struct Case {
        bool any;
        bool aimingOn, thirdOn, firstOn;
        bool aiming;
        bool currentOn, current;
        bool holds;
    };
    // In the third person throughout.
    for (const Case& c : {
             Case{true, false, false, false, false, false, false, false},  // Any, with none on: false.
             Case{false, false, false, false, false, false, false, true},  // Every, with none on: true.
             Case{true, true, true, false, false, false, false, true},
             Case{true, true, false, false, false, false, false, false},
             Case{false, true, true, false, true, false, false, true},
             Case{false, true, true, false, false, false, false, false},
             Case{false, false, false, true, false, false, false, false},
             Case{false, false, true, false, false, true, false, false},  // Not the current weapon.
             Case{false, false, true, false, false, true, true, true},
         }) {
        SCOPED_TRACE(testing::Message() << (c.any ? "any" : "every") << " aiming " << c.aimingOn << c.aiming
                                        << " third " << c.thirdOn << " first " << c.firstOn << " current "
                                        << c.currentOn << c.current);
        TestWorld world;
        const auto weapon = world.add<IKWeaponSystem>("Pistol");
        weapon->aiming = c.aiming;
        weapon->currentWeapon = c.current;
        // The table relies on this: the third-person test passes in every row and the first-person
        // test fails in every row.
        ASSERT_FALSE(weapon->isPlayerCameraFirstPersonActive());
        const auto condition = world.add<simpleFireWeaponsConditionSystem>("Condition");
        condition->mainIKWeaponSystem = weapon;
        condition->conditionResultCompleteIfAnyConditionTrue = c.any;
        condition->checkIfAimingWeapon = c.aimingOn;
        condition->checkIfThirdPersonActive = c.thirdOn;
        condition->checkIfFirstPersonActive = c.firstOn;
        condition->checkIfCurrentWeapon = c.currentOn;
        EventCount complete(condition->eventOnConditionComplete), notComplete(condition->eventOnConditionNotComplete);

        condition->checkIfConditionComplete();
        // A disabled condition reports neither outcome, so the counts checked below come from the
        // second call alone.
        EXPECT_EQ(complete() + notComplete(), 0) << "off";
        condition->conditionCheckEnabled = true;
        condition->checkIfConditionComplete();
        EXPECT_EQ(complete(), c.holds ? 1 : 0);
        EXPECT_EQ(notComplete(), c.holds ? 0 : 1);
    }
}

// Every entry must pass, so the single missing herb fails the whole list. The entry asking for 0
// passes although its name is made up.
TEST(Conditions, InventoryEntriesEachAskForTheirAmountAndAnEntryAskingForNothingAlwaysPasses)
{
    PlaySession session;
    const auto inventory = session.player->getComponent<inventoryManager>();
    ASSERT_TRUE(inventory);
    // Brings the herbs to exactly one whatever the player starts with: 3 gives -2, and 0 gives 1.
    // The `max` treats a negative count as none; -1 would otherwise add 2.
    inventory->addObjectAmountToInventoryByName("Herb",
                                                1 - std::max(0, inventory->getInventoryObjectAmountByName("Herb")));
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Herb"), 1);

    const auto condition = session.world.add<TVNInventoryConditionSystem>("Condition");
    const auto entry = [](std::string name, int amount) {
        auto info = makeShared<TVNInventoryConditionSystem::inventoryConditionInfo>();
        info->inventoryObjectName = std::move(name);
        info->inventoryAmount = amount;
        return info;
    };
    condition->inventoryConditionInfoList = {entry("Nothing Of The Kind", 0), entry("Herb", 2)};
    condition->setCurrentPlayer(session.player->object());
    Reports reports(*condition);

    EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());  // One herb of the two asked.
    inventory->addObjectAmountToInventoryByName("Herb", 1);
    EXPECT_TRUE(condition->checkIfConditionCompleteAndReturnResult());
    // Now the inventory must also be empty, which the two herbs prevent, although both entries
    // still pass.
    condition->checkIfInventoryIsEmpty = true;
    EXPECT_FALSE(condition->checkIfConditionCompleteAndReturnResult());
    EXPECT_EQ(reports.complete(), 1);
    EXPECT_EQ(reports.notComplete(), 2);
}

}
}
