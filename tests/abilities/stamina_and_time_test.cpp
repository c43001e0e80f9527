/*
 * Checks two systems that change over time: a stamina meter that drains, empties and refills, and
 * slow motion that scales the clock. Some tests play a whole session with held keys, while the
 * others build a single component from YAML, change it by direct calls and step the world to see
 * the result. The slow-motion tests work on the global time scale and physics step, which go down
 * and up together, and a scale of 0 stands for a pause.
 */
#include "abilities/stamina/staminaSystem.h"
#include "abilities/time/timeBullet.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(Stamina, AnEmptyMeterEndsTheSprintUntilItIsFullAgain)
{
    PlaySession play;
    const auto stamina = play.player->getComponent<staminaSystem>();
    play.user.keyDown(KeyCode::W);
    play.user.keyDown(KeyCode::LeftShift);
    // Sprinting takes about 10 a second, so 3 s leave about 70 of 100.
    play.world.run(3s);
    EXPECT_NEAR(stamina->regularStaminaSlider->value(), 70, 3);
    EXPECT_TRUE(stamina->staminaPanel->activeInHierarchy());

    ASSERT_TRUE(play.world.runUntil([&] { return stamina->staminaEmpty; }));
    // The sprint key is still held, so only the empty meter can be what stops the run. The sprint
    // then comes back without a new press, once the meter is full.
    play.world.run(2s);
    EXPECT_FALSE(play.player->running);
    EXPECT_TRUE(play.world.runUntil([&] { return play.player->running; }, 4s));
    EXPECT_GT(stamina->staminaAmount, 99);
}

TEST(Stamina, AStateDrainsOnceHoweverOftenItStartsAndNotAfterItsEnd)
{
    TestWorld world;
    const auto stamina = world.build<staminaSystem>(R"(
        components:
          staminaSystem:
            staminaAmount: 100
            autoRefillStaminaEnabled: false
            UIElementsAssigned: false
            staminaStateInfoList:
              - {Name: Run, staminaUseRate: 10}
              - {Name: Kick, staminaUseRate: 3, staminaAmountToUseOnce: 20})");
    world.step();

    // A second start must not add a second drain: 1 s of Run costs 10, not 20. Kick takes its 20
    // at once, and nothing drains in the last 2 s, which leaves 70. Refilling is off so that it
    // cannot hide a wrong drain.
    stamina->activeStaminaState("Run");
    stamina->activeStaminaState("Run");
    world.run(1s);
    stamina->useStaminaStateByName("Kick");
    stamina->disableStaminaState("Run");
    world.run(2s);
    EXPECT_NEAR(stamina->staminaAmount, 70, 0.5f);
}

TEST(Stamina, TheNumberRoundsHalvesToEvenAndAGainPastTheMaximumShowsTheMaximum)
{
    TestWorld world;
    const auto stamina = world.build<staminaSystem>(R"(
        components:
          staminaSystem:
            staminaAmount: 10
            autoRefillStaminaEnabled: false
            useSliderCircle: false
            regularStaminaSlider: Bar
            staminaPanel: Bar
            staminaCanvasGroup: Bar
            staminaAmountText: Amount
        children:
          Bar: {components: {RectTransform: {}, CanvasGroup: {}, Slider: {}}}
          Amount: {components: {RectTransform: {}, Text: {}}})");
    // The bar object serves as slider, panel and canvas group at once, which keeps the setup
    // small. The starting amount of 10 is also the maximum.
    world.step();

    // Spent from 10: what is left, and the whole number shown.
    const struct {
        float spent;
        const char* shown;
    } cases[] = {{6.5f, "4"}, {1, "2"}, {0, "2"}};  // 3.5 -> "4", 2.5 -> "2".
    // The amounts add up over the cases, so each starts where the last one ended: 10 - 6.5 = 3.5,
    // then 2.5. Both lie halfway between whole numbers, and each goes to the even one.
    float spentSoFar = 0;
    for (const auto& step : cases) {
        spentSoFar += step.spent;
        // The last case spends nothing and makes no call; it checks that the amount and the text
        // stay put.
        if (step.spent > 0) stamina->useStaminaAmountExternally(step.spent);
        EXPECT_FLOAT_EQ(stamina->staminaAmount, 10 - spentSoFar);
        EXPECT_EQ(stamina->staminaAmountText->text(), step.shown) << 10 - spentSoFar;
    }

    // 2.5 + 20 is capped before it is shown: the bar and the number never pass the maximum.
    stamina->getStamina(20);
    EXPECT_FLOAT_EQ(stamina->staminaAmount, 10);
    EXPECT_FLOAT_EQ(stamina->auxStaminaAmount, 10);
    EXPECT_EQ(stamina->staminaAmountText->text(), "10");
    EXPECT_FLOAT_EQ(stamina->regularStaminaSlider->value(), 10);
}

// Held on at 0, a state keeps the meter from refilling and says it is empty at every step, to every state, until it
// ends.
TEST(Stamina, AStateInUseAtZeroKeepsItEmptyAndSaysSoEachStepUntilItEnds)
{
    TestWorld world;
    // At 50 frames a second one step is 0.02 s, the length of a physics step, so steps and events
    // can be counted one to one.
    world.setFrameRate(50);
    const auto stamina = world.build<staminaSystem>(R"(
        components:
          staminaSystem:
            staminaAmount: 10
            UIElementsAssigned: false
            staminaStateInfoList:
              - {Name: Run, staminaUseRate: 100}
              - {Name: Climb})");
    world.step();
    // This listens to Climb, which is never started, to show that the empty event reaches states
    // not in use.
    const EventCount empties(stamina->staminaStateInfoList[1]->eventOnStaminaEmpty);

    stamina->activeStaminaState("Run");
    // At 100 a second the 10 are gone after 0.1 s; the rest of the run holds the state on at 0.
    world.run(0.5s);
    EXPECT_EQ(stamina->staminaAmount, 0);
    EXPECT_FALSE(stamina->refillingStamina);
    const int before = empties();
    world.step(10);
    EXPECT_EQ(empties(), before + 10);

    stamina->disableStaminaState("Run");
    world.step(2);
    EXPECT_TRUE(stamina->refillingStamina);
    EXPECT_GT(stamina->staminaAmount, 0);
}

// A meter that must be full again before use refuses a state, with only its empty event, and an amount, until it has
// filled up or been given stamina.
TEST(Stamina, AnEmptiedMeterThatMustFillUpRefusesUseUntilItIsGivenStamina)
{
    TestWorld world;
    const auto stamina = world.build<staminaSystem>(R"(
        components:
          staminaSystem:
            staminaAmount: 10
            waitToStaminaFilledToUseAgain: true
            refillStaminaRate: 10
            UIElementsAssigned: false
            staminaStateInfoList:
              - {Name: Run, staminaUseRate: 100})");
    world.step();
    const EventCount empties(stamina->staminaStateInfoList[0]->eventOnStaminaEmpty);
    // Spending the whole 10 at once marks the meter empty, and with the wait setting that mark
    // outlasts the first refilled points.
    stamina->useStaminaAmountExternally(10);
    ASSERT_TRUE(stamina->staminaEmpty);
    world.run(0.5s);
    // Read part of the way through the refill: there is enough to pay for a use of 1, so a refusal
    // can only come from the mark and not from a shortage.
    const float refilledSoFar = stamina->staminaAmount;
    ASSERT_GT(refilledSoFar, 0);
    ASSERT_LT(refilledSoFar, 10);

    const int before = empties();
    stamina->activeStaminaState("Run");
    EXPECT_EQ(empties(), before + 1);
    EXPECT_FALSE(stamina->usingStamina);
    // The refused amount must leave the meter untouched. The world does not step between here and
    // the end, so no refill can blur the comparison.
    stamina->activeStaminaStateWithCustomAmount("Run", 1, 0);
    EXPECT_EQ(stamina->staminaAmount, refilledSoFar);

    // A gain lifts the refusal even though the meter is not full. One is added and one is then
    // spent, which brings the amount back to where the refill had left it.
    stamina->getStamina(1);
    EXPECT_FALSE(stamina->staminaEmpty);
    stamina->activeStaminaStateWithCustomAmount("Run", 1, 0);
    EXPECT_FLOAT_EQ(stamina->staminaAmount, refilledSoFar);
}

// Full again, a fading meter loses a step's share of its fade at the next step; one that does not fade goes out of
// sight its delay after the refill ended.
TEST(Stamina, AFullMeterFadesFromTheNextStepOrHidesItsDelayAfterTheRefill)
{
    TestWorld world;
    world.setFrameRate(50);
    const std::string meter = R"(
        children:
          Bar: {components: {RectTransform: {}, CanvasGroup: {}, Slider: {}}}
        components:
          staminaSystem:
            staminaAmount: 10
            refillStaminaRate: 100
            useSliderCircle: false
            regularStaminaSlider: Bar
            staminaPanel: Bar
            staminaCanvasGroup: Bar
            enabledAlphaValue: 1)";
    // The extra settings are appended to the component's own block, so they need the line break
    // and the same indentation as the keys above them.
    const auto fading = world.build<staminaSystem>(meter + "\n            useFade: true\n            fadeSpeed: 1");
    const auto hiding = world.build<staminaSystem>(meter + "\n            timeToDisableStaminaObject: 2");
    world.step();

    // Spending 1 brings both meters into view; at 100 a second it is refilled almost at once.
    fading->useStaminaAmountExternally(1);
    hiding->useStaminaAmountExternally(1);
    EXPECT_FLOAT_EQ(fading->staminaCanvasGroup->alpha(), 1);
    ASSERT_TRUE(world.runUntil([&] { return fading->staminaRefilled && hiding->staminaRefilled; }, 3s));
    // Read at the moment of the refill and not assumed to be 1, so that only the next step's loss
    // is measured: a fade speed of 1 over 0.02 s is 0.02.
    const float alpha = fading->staminaCanvasGroup->alpha();
    world.step();
    EXPECT_NEAR(fading->staminaCanvasGroup->alpha(), alpha - 0.02f, 0.001f);

    const float refilledAt = hiding->lastTimeStaminaRefilled;
    EXPECT_TRUE(hiding->staminaPanel->activeSelf());
    // The delay counts from the stored time of the refill, not from the last use, and the margin
    // of 0.05 s allows for a few frames.
    ASSERT_TRUE(world.runUntil([&] { return !hiding->staminaPanel->activeSelf(); }, 3s));
    EXPECT_NEAR(Time::now() - refilledAt, 2, 0.05f);
}

TEST(Stamina, TheEditorSwitchForTheMeterChangesNothingWhileTheGameRuns)
{
    TestWorld world;
    const auto stamina = world.build<staminaSystem>(R"(
        components:
          staminaSystem:
            staminaAmount: 10
            staminaObjectAlwaysActive: true
            useSliderCircle: false
            regularStaminaSlider: Bar
            staminaPanel: Bar
            staminaCanvasGroup: Bar
        children:
          Bar: {components: {RectTransform: {}, CanvasGroup: {}, Slider: {}}})");
    world.step();

    // The call meant for the editor has to be ignored here, while the ordinary one below hides the
    // panel even though the meter is set to be always active.
    stamina->setShowStaminaUIEnabledStateOnEditor(false);
    EXPECT_TRUE(stamina->showStaminaUIEnabled);
    EXPECT_TRUE(stamina->staminaPanel->activeSelf());

    stamina->setShowStaminaUIEnabledState(false);
    EXPECT_FALSE(stamina->showStaminaUIEnabled);
    EXPECT_FALSE(stamina->staminaPanel->activeSelf());
}

TEST(SlowMotion, TheKeyTogglesItAndItComesBackAfterAPause)
{
    PlaySession play;
    const auto slowMotion = findInScene<timeBullet>();
    // The physics step shrinks with the scale, 0.02 x 0.25 = 0.005, so that physics keeps its
    // number of steps per real second in slow motion.
    play.user.press(KeyCode::T);
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.005f);

    // The order matters: slow motion is switched off before the pause, which makes it remember
    // that it was on, and is asked to return only once time runs again. The return takes effect a
    // frame or two later, hence the two steps.
    slowMotion->disableTimeBullet();
    Time::setScale(0);
    play.world.run(0.2s);
    Time::setScale(1);
    slowMotion->reActivateTime();
    play.world.step(2);
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f);

    play.user.press(KeyCode::T);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
}

TEST(SlowMotion, SwitchedOffItStoresItsValuesButChangesNoTime)
{
    TestWorld world;
    const auto slowMotion = world.build<timeBullet>("components: {timeBullet: {}}");
    world.step();

    // timeBulletEnabled is not set here, so each of the three ways to slow time has to be refused.
    slowMotion->activateTime();
    slowMotion->inputActivateBulletTime();
    slowMotion->setTimeValues(true, 0.5f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(slowMotion->timeBulletActivated);

    // The speed can still be set while the feature is off, and the reset goes back to the 0.1 it
    // had at the start.
    slowMotion->setNewTimeBulletTimeSpeedValue(0.3f);
    EXPECT_FLOAT_EQ(slowMotion->timeBulletTimeSpeed, 0.3f);
    slowMotion->setOriginalTimeBulletTimeSpeed();
    EXPECT_FLOAT_EQ(slowMotion->timeBulletTimeSpeed, 0.1f);
}

TEST(SlowMotion, AToggleUnderAPauseIsSkippedAndAnExplicitStateCancelsTheReturn)
{
    TestWorld world;
    const auto slowMotion = world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true}}");
    world.step();

    // The default speed is 0.1, so the physics step becomes 0.02 x 0.1 = 0.002.
    slowMotion->activateTime();
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.002f);

    // Switched off while time already stands still: it stays on and is remembered, so the return toggles it off.
    Time::setScale(0);
    world.step();
    slowMotion->disableTimeBullet();
    EXPECT_TRUE(slowMotion->timeBulletActivated);
    EXPECT_TRUE(slowMotion->previouslyActivated);
    Time::setScale(1);
    slowMotion->reActivateTime();
    world.step(2);
    EXPECT_FALSE(slowMotion->timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);

    // A return on its way is cancelled by an explicit state.
    slowMotion->activateTime();
    slowMotion->disableTimeBullet();
    slowMotion->reActivateTime();
    // The explicit state comes before the pending return has had a frame to run. Three steps are
    // more than the two in which a return shows up in the tests above, so it would be seen if it
    // were still waiting.
    slowMotion->setTimeValues(false, 1);
    world.step(3);
    EXPECT_FALSE(slowMotion->timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);
}

TEST(SlowMotion, PitchesGoBackToOneWhenItEndsAndOnEveryExplicitState)
{
    TestWorld world;
    const auto slowMotion =
        world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true, restoreAudioPitch: true}}");
    const auto sound = world.build<AudioSource>("components: {AudioSource: {}}");
    world.step();

    // Starting by toggle leaves the pitch alone, and ending sets it to 1, not to the value it had
    // before. An explicit state sets it to 1 even when it starts a slow-down.
    sound->setPitch(0.5f);
    slowMotion->activateTime();
    EXPECT_FLOAT_EQ(sound->pitch(), 0.5f);
    slowMotion->activateTime();
    EXPECT_FLOAT_EQ(sound->pitch(), 1);

    sound->setPitch(0.5f);
    slowMotion->setTimeValues(true, 0.2f);
    EXPECT_FLOAT_EQ(sound->pitch(), 1);
    slowMotion->setTimeValues(false, 1);
}

TEST(SlowMotion, ATimedOneEndsInRealTimeAndNeverLeavesAStepOfZero)
{
    TestWorld world;
    const auto slowMotion = world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true}}");
    world.step();

    // A length counted in slowed time would take 5 s at a scale of 0.2 and never end at 0, so
    // ending between 0.9 s and 1.1 s shows that real time is counted.
    for (const float scale : {0.2f, 0.0f}) {
        slowMotion->setCustomTimeBulletDuration(1);
        slowMotion->activateTimeBulletXSeconds(scale);
        world.run(0.9s);
        EXPECT_EQ(Time::scale(), scale);
        // Scaling the step by 0 would give 0, so a full stop needs a positive step of its own.
        EXPECT_GT(Time::physicsStep(), 0);
        world.run(0.2s);
        EXPECT_EQ(Time::scale(), 1);
    }
}

// The timed slow-down of the set length, when that length is 0, slows time and gives it back on the next frame.
TEST(SlowMotion, ATimedOneOfNoLengthEndsOnTheNextFrame)
{
    TestWorld world;
    const auto slowMotion = world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true}}");
    world.step();

    slowMotion->setCustomTimeBulletDuration(0);
    slowMotion->activateTimeBulletXSeconds(0.3f);
    // The slow-down takes hold at once even with no length, and it is the next frame that ends it;
    // the call itself does not.
    EXPECT_FLOAT_EQ(Time::scale(), 0.3f);
    EXPECT_TRUE(slowMotion->timeBulletActivated);
    world.step();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(slowMotion->timeBulletActivated);
}

// A menu that slowed time gives it back on closing: time that it stopped altogether runs again though it looks like a
// pause, while a slow-down under a pause that someone else made waits for that pause to end.
TEST(SlowMotion, TheEndOfAnOwnSlowDownLeavesOnlySomeoneElsesPause)
{
    TestWorld world;
    const auto slowMotion = world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true}}");
    world.step();

    // The component itself brings time to 0 here, so its end may start the clock again.
    slowMotion->setBulletTimeState(true, 0);
    world.step();
    ASSERT_EQ(Time::scale(), 0);
    endOwnSlowDown(*slowMotion);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(slowMotion->timeBulletActivated);

    slowMotion->setTimeValues(true, 0.2f);
    // Now the component asked for 0.2 and the 0 was set from outside, so ending the slow-down must
    // neither lift the pause nor forget that it is on.
    Time::setScale(0);
    world.step();
    endOwnSlowDown(*slowMotion);
    EXPECT_EQ(Time::scale(), 0) << "the pause is left to whoever made it";
    EXPECT_TRUE(slowMotion->timeBulletActivated);
    Time::setScale(1);
}

}
}
