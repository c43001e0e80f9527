/*
 * Checks single abilities apart from the manager's own tests: which of their events fire on a
 * press, a hold and a release, and which state changes they accept. Most tests call the ability's
 * methods directly, in the order a key would cause them. The stealth test goes through a
 * playerAbilitiesSystem in a play session instead, because it is about a toggle that the manager
 * flips and a mode that the ability keeps.
 */
#include "abilities/custom/customAbilitySystem.h"
#include "abilities/custom/playerGravitySystem.h"
#include "abilities/custom/playerStealthSystem.h"
#include "abilities/custom/simpleThrowFireWaveAbility.h"
#include "abilities/custom/templateAbilitySystem.h"
#include "abilities/playerAbilitiesSystem.h"
#include "character/controller/playerController.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(CustomAbility, AShortAndALongReleaseFireDifferentLists)
{
    TestWorld world;
    const auto ability = world.add<customAbilitySystem>();
    ability->useEventOnPressUp = true;
    ability->useEventOnPressUpBeforeAndAfter = true;
    ability->delayTimeToUseEventOnPressUpBefore = 0.3f;
    ability->delayTimeToUseEventOnPressUpAfter = 1;
    EventCount shortRelease(ability->eventOnPressUpBefore);
    EventCount longRelease(ability->eventOnPressUpAfter);
    world.step();

    struct Case {
        TestWorld::Seconds held;
        int shortReleases;
        int longReleases;
    };
    // Below 0.3 s a release is short, above 1 s it is long, and in between, as with 0.6 s, neither
    // list fires. The expected numbers are running totals, so the last case repeats the 1 and 1
    // before it.
    for (const Case& c : {Case{0.2s, 1, 0}, Case{1.5s, 1, 1}, Case{0.6s, 1, 1}}) {
        ability->useAbilityPressDown();
        world.run(c.held);
        ability->useAbilityPressUp();
        EXPECT_EQ(shortRelease(), c.shortReleases) << c.held.count();
        EXPECT_EQ(longRelease(), c.longReleases) << c.held.count();
    }
}

TEST(CustomAbility, ADelayedHoldFiresOnceAndSilencesTheRelease)
{
    TestWorld world;
    const auto ability = world.add<customAbilitySystem>();
    ability->useEventOnPressHold = true;
    ability->useDelayTimeToUseEventOnPressHold = true;
    ability->delayTimeToUseEventOnPressHold = 0.5f;
    ability->useEventOnPressHoldJustOnce = true;
    ability->useEventOnPressUp = true;
    EventCount held(ability->eventOnPressHold);
    EventCount released(ability->eventOnPressUp);
    world.step();

    ability->useAbilityPressDown();
    // The hold is sent on every frame, as a key kept down would do. The once flag keeps the count
    // at 1 however many calls follow the delay.
    for (int frame = 0; frame < 120; ++frame) {
        ability->useAbilityPressHold();
        world.step();
    }
    ability->useAbilityPressUp();
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(released(), 0);

    // The new press clears what the long hold left behind. No frame passes before the release, so
    // the hold event cannot fire and the release is heard again.
    ability->useAbilityPressDown();  // A quick tap releases normally.
    ability->useAbilityPressUp();
    EXPECT_EQ(released(), 1);
}

TEST(StealthAbility, ABusyCharacterFlipsTheToggleButNotTheMode)
{
    PlaySession play;
    auto& world = play.world;
    const auto manager = world.add<playerAbilitiesSystem>("Abilities");
    manager->mainPlayerController = play.player;
    const auto stealth = world.add<playerStealthSystem>("Stealth");
    stealth->Name = "Stealth";
    stealth->abilityEnabled = true;
    stealth->useInputOnPressDown = true;
    // Lets the manager pass the press on although the character is busy. Without it the second
    // press would be stopped earlier and the toggle would not flip.
    stealth->canUsePressDownInputIfPlayerBusy = true;
    manager->abilityInfoList.add(stealth);
    EventCount entered(stealth->eventToActivateStealthMode);
    world.step();

    manager->pressDownUseCurrentAbility();
    EXPECT_TRUE(stealth->stealthModeActive);
    manager->mainPlayerController->setUsingSubMenuState(true);
    // The toggle and the mode part here: the manager has set its flag to off, while the ability
    // refuses the change and stays in stealth.
    manager->pressDownUseCurrentAbility();
    EXPECT_FALSE(stealth->abilityCurrentlyActiveFromPressDown);
    EXPECT_TRUE(stealth->stealthModeActive);
    EXPECT_EQ(entered(), 1);

    // Disabling ends the mode even though the toggle is already off and the sub-menu is still
    // open.
    manager->disableAbilityByName("Stealth");
    EXPECT_FALSE(stealth->stealthModeActive);
    EXPECT_FALSE(stealth->stealthModeEnabled);
}

TEST(GravityAndTemplateAbilities, OnlyAPressDownFiresTheUseEventAndOnlyWhenItIsOn)
{
    TestWorld world;
    // Both are held as abilityInfo so that one loop can call the overrides of two different
    // classes.
    for (const Ref<abilityInfo> ability : {Ref<abilityInfo>(world.add<playerGravitySystem>("Gravity")),
                                           Ref<abilityInfo>(world.add<templateAbilitySystem>("Template"))}) {
        SCOPED_TRACE(ability->object()->name());
        EventCount used(ability->eventOnUseAbility);
        ability->useAbilityPressDown();
        EXPECT_EQ(used(), 0) << "its use event is off";

        ability->useEventOnUseAbility = true;
        ability->useAbilityPressDown();
        ability->useAbilityPressHold();
        ability->useAbilityPressUp();
        ability->updateAbilityState();
        ability->enableAbility();
        ability->disableAbility();
        ability->deactivateAbility();
        ability->activateSecondaryActionOnAbility();
        // Eight calls were made with the event on, and only the press down counts.
        EXPECT_EQ(used(), 1);
    }
}

TEST(TwoStateSwitch, FiresOnlyOnAChange)
{
    TestWorld world;
    const auto wave = world.add<simpleThrowFireWaveAbility>();
    EventCount on(wave->eventOnActivateState);
    EventCount off(wave->eventOnDeactivateState);
    // The state starts as off, so this fires nothing. The toggle turns it on, setting true again
    // is no change, and the last toggle turns it off: one event each way from four calls.
    wave->setCurrentState(false);
    wave->toggleCurrentState();
    wave->setCurrentState(true);
    wave->toggleCurrentState();
    EXPECT_EQ(on(), 1);
    EXPECT_EQ(off(), 1);
}

}
}
