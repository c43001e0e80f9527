/*
 * Drives a playerAbilitiesSystem through its public calls and checks which of them reach the
 * abilities in its list. The abilities are recording stubs whose overrides only note the call, so
 * the counters show the manager's own gating, toggling and timing. A test first fills the list and
 * sets flags, then in most cases steps the world once, after which the manager holds the first
 * enabled ability as the current one. From there it presses, switches or runs the clock and
 * compares the counters with what should have got through.
 */
#include "abilities/abilityInfo.h"
#include "abilities/playerAbilitiesSystem.h"
#include "character/controller/playerController.h"
#include "save/stats/playerStatsSystem.h"
#include "support/EventCount.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// Records what the manager asks of it, and the toggle it saw at each press.
class recordingAbility : public abilityInfo {
public:
    // The counters are never reset, so an expectation is the running total since the start of its
    // test, not the effect of the last call.
    int pressesDown = 0;
    int holds = 0;
    int pressesUp = 0;
    int updates = 0;
    int enables = 0;
    int deactivations = 0;
    List<bool> toggleSeenOnPressDown;

    void updateAbilityState() override { ++updates; }
    void enableAbility() override { ++enables; }
    void deactivateAbility() override { ++deactivations; }
    void useAbilityPressDown() override
    {
        ++pressesDown;
        // Copied inside the call because the order is under test: the manager flips the toggle
        // first and calls the ability after. Reading the flag later would show only its final
        // value.
        toggleSeenOnPressDown.add(abilityCurrentlyActiveFromPressDown);
    }
    void useAbilityPressHold() override { ++holds; }
    void useAbilityPressUp() override { ++pressesUp; }
};

// Members are built in this order and destroyed in reverse: the manager is made from the world, so
// the world has to be declared first.
struct AbilityFixture {
    TestWorld world;
    Ref<playerAbilitiesSystem> manager = world.add<playerAbilitiesSystem>("Abilities");

    // Abilities land in the list in call order, which fixes their index. Press-down input is
    // switched on here; a test that needs hold or release has to set those flags itself.
    Ref<recordingAbility> addAbility(std::string name, bool enabled = true)
    {
        const auto ability = world.add<recordingAbility>(name);
        // The name is moved from only after the world has used it for the object; the other way
        // round the object would get a moved-from string.
        ability->Name = std::move(name);
        ability->abilityEnabled = enabled;
        ability->useInputOnPressDown = true;
        manager->abilityInfoList.add(ability);
        return ability;
    }

    /// An energy stat the manager finds before its first frame.
    Ref<playerStatsSystem> addEnergy(float amount)
    {
        // The doubled braces are fmt's escape for literal ones, and {0} is the amount: 10 gives an
        // entry with currentValue: 10.
        const auto stats = world.build<playerStatsSystem>(fmt::format(R"(
            components:
              playerStatsSystem:
                statInfoList:
                  - {{Name: Current Energy, currentValue: {0}}})",
                                                                      amount));
        manager->mainPlayerStatsSystem = stats;
        return stats;
    }
};

TEST(AbilityManager, StartsOnTheFirstEnabledAbilityAndStepsOverDisabledOnes)
{
    // Indices are Dash 0 (disabled), Shield 1, Blink 2. Next from 2 wraps to 0, skips it and lands
    // on 1; previous from 1 skips 0 and wraps back to 2.
    AbilityFixture fixture;
    const auto dash = fixture.addAbility("Dash", false);
    const auto shield = fixture.addAbility("Shield");
    fixture.addAbility("Blink");
    fixture.world.step();

    EXPECT_EQ(fixture.manager->currentAbilityInfo, Ref<abilityInfo>(shield));
    EXPECT_TRUE(shield->isCurrentAbility);
    EXPECT_EQ(shield->enables, 1);

    fixture.manager->setNextAbility();
    EXPECT_EQ(fixture.manager->currentAbilityName, "Blink");
    fixture.manager->setNextAbility();  // Past the disabled one, round to the start.
    EXPECT_EQ(fixture.manager->currentAbilityName, "Shield");
    fixture.manager->setPreviousAbility();
    EXPECT_EQ(fixture.manager->currentAbilityName, "Blink");
    EXPECT_FALSE(shield->isCurrentAbility);
    EXPECT_FALSE(dash->isCurrentAbility);
    EXPECT_EQ(fixture.manager->getCurrentAbilityIndex(), 2);
}

TEST(AbilityManager, NextGivesUpWhenNoAbilityIsEnabled)
{
    {
        // The inner scope destroys this fixture and its world before the empty one below is built,
        // so the two never exist together.
        AbilityFixture fixture;
        fixture.addAbility("Dash", false);
        fixture.addAbility("Shield", false);
        fixture.world.step();
        // The search for an enabled ability has to end after going round the list; one that looped
        // until it found something would hang here.
        fixture.manager->setNextAbility();
        EXPECT_FALSE(fixture.manager->currentAbilityInfo);
    }
    AbilityFixture empty;
    empty.world.step();
    // With an empty list there is no index to step to, so it must stay at 0.
    empty.manager->setNextAbility();
    EXPECT_EQ(empty.manager->currentAbilityIndex, 0);
}

TEST(AbilityManager, SelectingAnUnknownNameLeavesTheCurrentAbilityButClearsItsFlag)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield");
    shield->deactivateAbilityWhenChangeToAnother = true;
    EventCount deactivated(shield->eventToDeactivateAbility);
    fixture.world.step();

    // The old ability is let go before the name turns out to be unknown: it is deactivated once
    // and loses its flag, yet the manager still points to it. So isCurrentAbility can be false on
    // the very ability that currentAbilityInfo holds.
    fixture.manager->setCurrentAbilityByName("Nothing");
    EXPECT_EQ(fixture.manager->currentAbilityInfo, Ref<abilityInfo>(shield));
    EXPECT_FALSE(shield->isCurrentAbility);
    EXPECT_EQ(shield->deactivations, 1);
    EXPECT_EQ(deactivated(), 1);
}

TEST(AbilityManager, PressesFollowTheirInputFlagsAndTheWheelAndCancelGates)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield");
    // Hold and release are gated by flags of their own; without these two lines the counts for
    // them below would stay at 0.
    shield->useInputOnPressHold = true;
    shield->useInputOnPressUp = true;
    fixture.world.step();
    const auto manager = fixture.manager;

    manager->inputPressDownUseCurrentAbility();
    EXPECT_TRUE(manager->abilityInputInUse);
    manager->inputPressHoldUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 1);
    EXPECT_EQ(shield->holds, 1);
    EXPECT_EQ(shield->pressesUp, 1);
    EXPECT_TRUE(shield->abilityCurrentlyActiveFromPressDown);
    EXPECT_EQ(shield->toggleSeenOnPressDown, (List<bool>{true}));

    // While the wheel is open a press is dropped, not queued: the count is still 1 after it
    // closes.
    manager->setSelectingAbilityActiveState(true);
    manager->pressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 1);
    manager->setSelectingAbilityActiveState(false);

    // The release after a cancel is consumed; the next one works.
    manager->cancelPressAbility();
    // After the cancel, down and hold are refused but leave the cancel standing. The first release
    // clears it without reaching the ability, so it is the second release that takes pressesUp
    // from 1 to 2.
    manager->pressDownUseCurrentAbility();
    manager->pressHoldUseCurrentAbility();
    manager->pressUpUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 1);
    EXPECT_EQ(shield->holds, 1);
    EXPECT_EQ(shield->pressesUp, 1);
    manager->pressUpUseCurrentAbility();
    EXPECT_EQ(shield->pressesUp, 2);

    manager->setInputPausedState(true);
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 1);
}

TEST(AbilityManager, CanUseInputAsksOnlyForCloseCombatWhileTheEntryPointsAlsoHonourThePause)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield");
    fixture.world.step();
    const auto manager = fixture.manager;
    // The manager reads the close-combat state from its mainPlayerController, so the test needs a
    // real controller whose state it can switch.
    const auto controller = fixture.world.spawn<playerController>("ai/gunman", {0, 0, 4});
    manager->mainPlayerController = controller;

    // Paused input: the query still answers yes, but no entry point lets a press through.
    manager->setInputPausedState(true);
    EXPECT_TRUE(manager->canUseInput());
    manager->inputPressDownUseCurrentAbility();
    manager->inputSelectAndPressDownNewAbility("Shield");
    EXPECT_EQ(shield->pressesDown, 0);
    EXPECT_FALSE(manager->abilityInputInUse);

    // Going back to the ability used before a separated one is an entry point too.
    fixture.addAbility("Throw Grenade");
    // Selecting by name is not gated by the pause, so this works although input is still paused.
    // The ability was added after the first step and is found all the same.
    manager->setCurrentAbilityByName("Throw Grenade");
    manager->previousAbilityActiveName = "Shield";
    // Refused while paused, and the remembered name is kept, so the same call succeeds once the
    // pause ends. The name is emptied only when the switch back has happened.
    manager->checkPreviousAbilityActive();
    EXPECT_EQ(manager->currentAbilityName, "Throw Grenade");
    EXPECT_EQ(manager->previousAbilityActiveName, "Shield");
    manager->setInputPausedState(false);
    manager->checkPreviousAbilityActive();
    EXPECT_EQ(manager->currentAbilityName, "Shield");
    EXPECT_TRUE(manager->previousAbilityActiveName.empty());
    manager->setInputPausedState(true);

    // A close-combat attack closes both.
    manager->setInputPausedState(false);
    controller->setCloseCombatAttackInProcessState(true);
    EXPECT_FALSE(manager->canUseInput());
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 0);

    controller->setCloseCombatAttackInProcessState(false);
    EXPECT_TRUE(manager->canUseInput());
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 1);
}

TEST(AbilityManager, EnergyGatesSwitchingOnButNeverSwitchingOff)
{
    AbilityFixture fixture;
    const auto stats = fixture.addEnergy(10);
    const auto shield = fixture.addAbility("Shield");
    // The cost of 10 equals the whole stat, which tests the boundary: having exactly the price is
    // enough to switch on.
    shield->useEnergyOnAbility = true;
    shield->useEnergyOnPressDown = true;
    shield->useEnergyOnceOnPressDown = true;
    shield->energyAmountUsed = 10;
    fixture.world.step();
    const auto manager = fixture.manager;
    // Without a found stat the energy expectations below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(manager->energyStatIndex, 0);

    manager->pressDownUseCurrentAbility();  // Exactly enough.
    EXPECT_TRUE(shield->abilityCurrentlyActiveFromPressDown);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Energy"), 0);

    manager->pressDownUseCurrentAbility();  // Off, with none left, and free.
    EXPECT_FALSE(shield->abilityCurrentlyActiveFromPressDown);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Energy"), 0);

    // The toggle is off and the stat is at 0, so this press would switch on and cannot be paid
    // for. It never reaches the ability, and pressesDown stays at 2.
    manager->pressDownUseCurrentAbility();  // On again is refused.
    EXPECT_EQ(shield->pressesDown, 2);

    manager->ignoreUseOfEnergy = true;
    manager->pressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 3);
}

TEST(AbilityManager, EnergyByTheStepStopsWhenTheStatIsEmpty)
{
    AbilityFixture fixture;
    const auto stats = fixture.addEnergy(3);
    fixture.world.step();
    const auto manager = fixture.manager;

    // Each call takes 2 from the stat: 3 goes to 1, then to 0, because the last payment may be
    // partial and still counts. The third call finds the stat empty and returns false. With the
    // second argument false an empty stat does not matter.
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, true, 2));
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, true, 2));
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Energy"), 0);
    EXPECT_FALSE(manager->checkAbilityUseEnergyInUpdate(true, true, 2));
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, false, 2));
}

TEST(AbilityManager, TimedToggleSwitchesItselfOffThenCoolsDown)
{
    AbilityFixture fixture;
    // Timeline: on at 0 s, off by hand at 2 s, limit ends at 5 s, cool-down ends at 8 s. The runs
    // overshoot by 0.2 s so that each check falls just past its moment.
    const auto shield = fixture.addAbility("Shield");
    shield->useTimeLimit = true;
    shield->timeLimit = 5;
    shield->useTimeLimitOnPressDown = true;
    shield->useLimitWhenAbilityCurrentActiveFromPress = true;
    shield->callInputToDeactivateAbilityOnTimeLimit = true;
    shield->activateCoolDownAfterTimeLimit = true;
    shield->useCoolDown = true;
    shield->coolDownDuration = 3;
    EventCount limitEnded(shield->eventOnTimeLimitAfter);
    fixture.world.step();
    const auto manager = fixture.manager;

    manager->pressDownUseCurrentAbility();
    EXPECT_TRUE(shield->timeLimitInProcess);
    fixture.world.run(2s);
    manager->pressDownUseCurrentAbility();  // Off at once; the limit runs on.
    EXPECT_FALSE(shield->abilityCurrentlyActiveFromPressDown);
    // The toggle is off, but the running limit alone still makes the ability count as in use.
    EXPECT_TRUE(manager->checkIfAbilitiesOnUseOrCooldown("Shield"));

    fixture.world.run(3.2s);
    EXPECT_EQ(limitEnded(), 1);
    EXPECT_TRUE(shield->coolDownInProcess);
    EXPECT_EQ(shield->pressesDown, 2);  // Already off: the end did not press it.
    manager->pressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 2);

    fixture.world.run(3s);
    EXPECT_FALSE(shield->coolDownInProcess);
    manager->pressDownUseCurrentAbility();
    EXPECT_EQ(shield->pressesDown, 3);

    // Left alone, the end presses it off with the toggle already cleared.
    fixture.world.run(5.2s);
    // The fourth entry is the press made by the limit's end. It is false because the toggle is
    // cleared before the call, just as with a press by hand.
    EXPECT_EQ(shield->toggleSeenOnPressDown, (List<bool>{true, false, true, false}));
    EXPECT_TRUE(shield->coolDownInProcess);
}

TEST(AbilityManager, ACoolDownCutsATimeLimitShortWithoutItsEnd)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield");
    shield->useTimeLimit = true;
    shield->timeLimit = 5;
    shield->useTimeLimitOnPressDown = true;
    shield->useLimitWhenAbilityCurrentActiveFromPress = true;
    shield->useCoolDown = true;
    shield->coolDownDuration = 1;
    shield->useCoolDownOnPressDown = true;
    shield->useCoolDownWhenAbilityCurrentlyActiveFromPress = true;
    shield->callInputToDeactivateAbilityOnTimeLimit = true;
    EventCount limitEnded(shield->eventOnTimeLimitAfter);
    fixture.world.step();

    // This one press would start both timers, and the cool-down wins: the limit is already
    // cancelled when the call returns.
    fixture.manager->pressDownUseCurrentAbility();
    EXPECT_FALSE(shield->timeLimitInProcess);
    EXPECT_TRUE(shield->coolDownInProcess);
    // Longer than the 5 s limit, so a limit that was still running would have fired its event and
    // pressed the ability off.
    fixture.world.run(6s);
    EXPECT_EQ(limitEnded(), 0);
    EXPECT_TRUE(shield->abilityCurrentlyActiveFromPressDown);

    // Stopping a cool-down keeps refusing presses.
    shield->activateCoolDown();
    shield->stopActivateCoolDown();
    // Twice the cool-down's 1 s, so an unstopped one would have cleared the flag by now.
    fixture.world.run(2s);
    EXPECT_TRUE(shield->coolDownInProcess);
}

TEST(AbilityManager, TheUpdateRunsEachPhysicsStepOnlyWhenAsked)
{
    AbilityFixture fixture;
    const auto still = fixture.addAbility("Still");
    const auto ticking = fixture.addAbility("Ticking");
    ticking->updateAbilityActive = true;
    fixture.world.step();

    fixture.manager->setCurrentAbilityByName("Ticking");
    fixture.world.run(1s);
    // The physics step is 0.02 s, hence about 50 updates in a second; the tolerance covers steps
    // that fall on either edge of the run.
    EXPECT_NEAR(ticking->updates, 50, 2);
    fixture.manager->setCurrentAbilityByName("Still");
    EXPECT_EQ(still->updates, 0);
    const int afterChange = ticking->updates;
    fixture.world.run(0.5s);
    EXPECT_GT(ticking->updates, afterChange);  // Not deactivated when changed: it keeps running.

    // Disabling, unlike changing to another ability, stops the updates, and it takes the ability
    // off the wheel too.
    fixture.manager->disableAbilityByName("Ticking");
    const int afterDisable = ticking->updates;
    fixture.world.run(0.5s);
    EXPECT_EQ(ticking->updates, afterDisable);
    EXPECT_FALSE(ticking->abilityCanBeShownOnWheelSelection);
}

TEST(AbilityManager, ATemporaryAbilityGetsOnePressAndGivesBackTheCurrentOne)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield");
    const auto grenade = fixture.addAbility("Throw Grenade");
    fixture.world.step();

    // With true, the manager selects the grenade, presses it and selects the shield again within
    // this one call. The remembered name ends up empty, so a later checkPreviousAbilityActive has
    // nothing to go back to. With false, below, the grenade stays selected.
    fixture.manager->inputSelectAndPressDownNewAbilityTemporally("Throw Grenade", true);
    EXPECT_EQ(grenade->pressesDown, 1);
    EXPECT_EQ(fixture.manager->currentAbilityName, "Shield");
    EXPECT_TRUE(shield->isCurrentAbility);
    EXPECT_TRUE(fixture.manager->previousAbilityActiveName.empty());

    fixture.manager->inputSelectAndPressDownNewAbilityTemporally("Throw Grenade", false);
    EXPECT_EQ(fixture.manager->currentAbilityName, "Throw Grenade");
}

TEST(AbilityManager, TheDesignTimeSwitchesSetEveryAbilityAndCallNothing)
{
    AbilityFixture fixture;
    const auto shield = fixture.addAbility("Shield", false);
    const auto grenade = fixture.addAbility("Throw Grenade");
    const auto manager = fixture.manager;

    // The world is not stepped in this test: these calls write the flags straight into the listed
    // abilities and need no started manager. The sum at the end shows that enableAbility was not
    // called on the way.
    manager->enableOrDisableAllAbilitiesFromEditor(true);
    EXPECT_TRUE(shield->abilityEnabled);
    EXPECT_TRUE(grenade->abilityEnabled);
    manager->enableOrDisableAllAbilitiesCanBeShownOnWheelFromEditor(false);
    EXPECT_FALSE(shield->abilityCanBeShownOnWheelSelection);
    EXPECT_FALSE(grenade->abilityCanBeShownOnWheelSelection);
    EXPECT_EQ(manager->getNumberOfAbilitiesCanBeShownOnWheelSelection(), 0);
    manager->enableOrDisableAllAbilitiesFromEditor(false);
    EXPECT_EQ(manager->getNumberOfAbilitiesAvailable(), 0);
    EXPECT_EQ(shield->enables + grenade->enables, 0);
}

}
}
