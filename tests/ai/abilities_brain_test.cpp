// The abilities brain: which ability comes next, how long a use holds the fight, and switching it on and off.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIAbilitiesSystemBrain.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// Builds a brain with one ability per flag, in the given order. The flag decides whether that
// ability counts as usable, and each one lasts 1 unless a test changes it.
Ref<AIAbilitiesSystemBrain> abilitiesBrain(TestWorld& world, std::initializer_list<bool> usable)
{
    const auto brain = world.add<AIAbilitiesSystemBrain>("Warden");
    int number = 0;
    for (const bool each : usable) {
        auto entry = makeShared<AIAbilitiesSystemBrain::AIAbilityInfo>();
        // Numbering from zero makes the name match the list index: {true, false} gives a usable
        // "Ability 0" at index 0 and an unusable "Ability 1" at index 1.
        entry->Name = "Ability " + std::to_string(number++);
        entry->useAbilityEnabled = each;
        entry->abilityDuration = 1;
        brain->AIAbilityInfoList.add(entry);
    }
    return brain;
}

}

TEST(AbilitiesBrain, StepsToTheNextUsableAbilityAndKeepsItsOwnWhenNoneIs)
{
    struct Case {
        const char* what;
        std::initializer_list<bool> usable;
        int from, to;
    };
    // From 0 in {true, false, true}, index 1 is skipped and 2 is chosen. From 1 in {true, true,
    // false}, index 2 is skipped and the search wraps to 0.
    for (const Case each :
         {Case{"the next one", {true, true, true}, 0, 1}, Case{"past an unusable one", {true, false, true}, 0, 2},
          Case{"round to the start", {true, true, false}, 1, 0}, Case{"none usable", {false, false, false}, 1, 1},
          Case{"an empty list", {}, 0, 0}}) {
        SCOPED_TRACE(each.what);
        TestWorld world;
        const auto brain = abilitiesBrain(world, each.usable);
        brain->currentAbilityIndex = each.from;
        // Raised beforehand so that the last check proves the call clears it, even when no ability
        // is usable or the list is empty.
        brain->checkingToChangeAbilityActive = true;
        brain->setNextAbility();
        EXPECT_EQ(brain->currentAbilityIndex, each.to);
        EXPECT_FALSE(brain->checkingToChangeAbilityActive);
    }
}

TEST(AbilitiesBrain, ARandomChangeWithOnlyOneUsableAbilityFallsBackToTheFirst)
{
    TestWorld world;
    // Ability 0 is itself unusable, so ending on index 0 shows the fallback at work and not a
    // successful draw.
    const auto brain = abilitiesBrain(world, {false, true, false});
    brain->changeAbilityRandomly = true;
    brain->currentAbilityIndex = 1;
    brain->setNextAbility();
    EXPECT_EQ(brain->currentAbilityIndex, 0) << "after 100 draws";
    EXPECT_TRUE(brain->AIAbilityInfoList[0]->isCurrentAbility);
    EXPECT_FALSE(brain->AIAbilityInfoList[1]->isCurrentAbility);
}

TEST(AbilitiesBrain, AUseHoldsTheFightForItsDurationAndASecondUseRestartsTheHold)
{
    TestWorld world;
    const auto fight = world.add<findObjectivesSystem>("Fight");
    const auto brain = abilitiesBrain(world, {true, true});
    // The timeline from the first use: its hold would end at 1 s. The second use at 0.7 s moves
    // the end to 2.7 s, so the fight is still paused at 2.2 s and free at 2.9 s.
    brain->AIAbilityInfoList[1]->abilityDuration = 2;
    brain->mainFindObjectivesSystem = fight;
    world.step();

    brain->setAndActivateAbilityByName("Ability 0");
    EXPECT_TRUE(brain->abilityInProcess);
    EXPECT_TRUE(fight->behaviorStatesPaused);
    world.run(0.7s);
    brain->setAndActivateAbilityByName("Ability 1");
    world.run(1.5s);
    EXPECT_TRUE(fight->behaviorStatesPaused) << "the second use holds it for its own 2 s";
    world.run(0.7s);
    EXPECT_FALSE(fight->behaviorStatesPaused);
    EXPECT_FALSE(brain->abilityInProcess);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(AbilitiesBrain, StartsActiveWhenTheSceneSaysSoAndSwitchedOffStaysAsItWas)
{
    TestWorld world;
    const auto brain = abilitiesBrain(world, {true});
    brain->systemActive = true;
    brain->useEventsOnCombatActive = true;
    int started = 0, ended = 0;
    // Both listeners must be in place before the first step, because the activation fires its
    // event during that step.
    brain->eventOnCombatActive.addListener(brain, [&] { started++; });
    brain->eventOnCombatDeactivate.addListener(brain, [&] { ended++; });
    world.step();
    EXPECT_TRUE(brain->systemActive);
    EXPECT_EQ(started, 1) << "the activation's steps ran";
    EXPECT_TRUE(brain->currentAIAbilityInfo);

    brain->setSystemEnabledState(false);
    EXPECT_FALSE(brain->systemEnabled);
    EXPECT_TRUE(brain->systemActive) << "the activation no longer hears the brain switched off";
    EXPECT_EQ(ended, 0);
    brain->setSystemActiveState(false);
    EXPECT_TRUE(brain->systemActive) << "disabled, it cannot be switched off either";

    brain->setSystemEnabledState(true);
    EXPECT_TRUE(brain->systemActive);
    EXPECT_EQ(started, 1) << "already active, switching it on again runs no activation";
    brain->setSystemActiveState(false);
    EXPECT_FALSE(brain->systemActive);
    // A total of exactly one also shows that the call refused while the brain was disabled raised
    // no event.
    EXPECT_EQ(ended, 1);
}
