// A shield in front of a health: what it takes of a hit, what it lets through, and how it comes back.
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/hiding_slider.h"
#include "damage/shields/shieldSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A target of 100 health points behind a shield of 30 of at most 50.
struct ShieldBench {
    // Declared first and so destroyed last: the two references below are gone before the world
    // that holds their objects.
    TestWorld world;
    Ref<health> life;
    Ref<shieldSystem> shield;

    // Both components sit on one object and name each other through `.`, so the shield is reached
    // from the health as soon as the scene is built. The amounts are written before the first step
    // because starting reads them: a maximum of 0 is replaced by the amount during that step.
    explicit ShieldBench(float shieldAmount = 30, float maxShieldAmount = 50)
    {
        life = world.build<health>(R"(
            name: Target
            components:
              health: {useShield: true, mainShieldSystem: .}
              shieldSystem: {mainHealth: ., useHealthBarManager: false}
        )");
        shield = life->mainShieldSystem;
        shield->shieldAmount = shieldAmount;
        shield->maxShieldAmount = maxShieldAmount;
        world.step();
    }

    // Goes in through the general damage call rather than the shield's own `receiveDamage`, so the
    // health's decision to use the shield or pass it by is tested too. With `ignoreShield` the
    // whole amount lands on the health.
    void hit(float amount, bool ignoreShield = false)
    {
        applyDamage::checkHealth({.objectToDamage = life->object(),
                                  .damageAmount = amount,
                                  .position = life->transform()->position() + Vec3(0, 1, 0),
                                  .damageConstant = true,
                                  .ignoreShield = ignoreShield});
    }
};

}

TEST(Shields, TakeWhatTheyHoldOfAHitAndLetTheRestThrough)
{
    struct Case {
        const char* name;
        float shieldAmount;
        bool shieldOn;
        float hit;
        float shieldLeft;
        float healthLeft;
        int absorbed;  ///< Times `eventOnDamageShield` fired.
        int destroyed;  ///< Times `eventOnShieldDestroyed` fired.
    };
    // In the first case the shield takes 30 of the 50 and the other 20 bring the health from 100
    // to 80. A hit of exactly 30 also counts as destroying the shield, though nothing reaches the
    // health. A shield already at 0 is not destroyed a second time.
    const Case cases[] = {
        {"a hit larger than the shield", 30, true, 50, 0, 80, 1, 1},
        {"a hit that the shield holds", 30, true, 10, 20, 100, 1, 0},
        {"a hit of exactly the shield", 30, true, 30, 0, 100, 1, 1},
        {"an empty shield", 0, true, 10, 0, 90, 0, 0},
        {"a shield switched off", 30, false, 10, 30, 90, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, since shield, health and event counts would otherwise carry
        // over.
        ShieldBench bench(c.shieldAmount);
        if (!c.shieldOn) bench.life->setShieldState(false);
        EventCount absorbed(bench.shield->eventOnDamageShield);
        EventCount destroyed(bench.shield->eventOnShieldDestroyed);

        bench.hit(c.hit);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, c.shieldLeft);
        // The auxiliary amount has to follow the real one after every hit, including one that the
        // shield had no part in.
        EXPECT_FLOAT_EQ(bench.shield->auxShieldAmount, c.shieldLeft);
        EXPECT_FLOAT_EQ(bench.life->getCurrentHealthAmount(), c.healthLeft);
        EXPECT_EQ(absorbed(), c.absorbed);
        EXPECT_EQ(destroyed(), c.destroyed);
    }
}

TEST(Shields, AnEmptyOrSwitchedOffShieldRefusesAHitAndFiresNothing)
{
    ShieldBench bench(0);
    EventCount absorbed(bench.shield->eventOnDamageShield);
    EXPECT_FALSE(bench.shield->receiveDamage(10, nullptr));

    // Refilled first, so that the second refusal can only come from the shield being off and not
    // from its being empty.
    bench.shield->getShield(20);
    bench.shield->disableShield();
    EXPECT_FALSE(bench.shield->receiveDamage(10, nullptr));
    EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 20);
    EXPECT_EQ(absorbed(), 0);
}

TEST(Shields, SwitchedOnByTheHealthTheyStartAfreshEachTimeAndGiveItTheirMaximum)
{
    ShieldBench bench;
    // Counting begins after the bench has taken its first step, so a start during construction is
    // not included.
    const EventCount starts(bench.shield->eventOnStartShield);

    bench.life->setShieldState(false);
    EXPECT_FALSE(bench.life->useShield);
    EXPECT_FALSE(bench.shield->useShield);
    EXPECT_EQ(starts(), 0);

    // Changed while the shield is off: the health's copy can only become 70 if switching on hands
    // the maximum over again.
    bench.shield->maxShieldAmount = 70;
    bench.life->setShieldState(true);
    bench.life->setShieldState(true);
    EXPECT_EQ(starts(), 2) << "each call starts the shield again";
    EXPECT_FLOAT_EQ(bench.life->maxShieldAmount, 70);
    EXPECT_TRUE(bench.life->useShield);
    EXPECT_TRUE(bench.shield->useShield);
}

TEST(Shields, AMaximumOfNoneBecomesTheStartingAmount)
{
    ShieldBench bench(40, 0);
    EXPECT_FLOAT_EQ(bench.shield->maxShieldAmount, 40);
    EXPECT_FLOAT_EQ(bench.life->maxShieldAmount, 40);
    EXPECT_FLOAT_EQ(bench.shield->getShieldAmountToLimit(), 0);
}

// 10 points every 2 s, from 2 s after the last hit, whether the shield or the health took it, up to 50 and no more.
TEST(Shields, ComeBackInStepsAfterAQuietSpell)
{
    for (const bool healthHit : {false, true}) {
        SCOPED_TRACE(healthHit ? "the hit went past the shield" : "the shield took the hit");
        ShieldBench bench;
        bench.shield->regenerateShield = true;
        bench.shield->regenerateShieldTime = 2;
        bench.shield->regenerateShieldAmount = 10;
        // A hit on the shield leaves 20 of 30; one that ignores it leaves 30, yet has to hold
        // regeneration back just the same.
        bench.hit(10, healthHit);
        const float after = healthHit ? 30 : 20;
        ASSERT_FLOAT_EQ(bench.shield->shieldAmount, after);

        // Each step is checked shortly before and after it falls due: nothing at 1.9 s, one step
        // by 2.1 s, still one at 3.9 s, two by 4.2 s. The last 8 s leave time for more steps than
        // the shield has room for, so the limit of 50 is what stops it.
        bench.world.run(1.9s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, after);
        bench.world.run(0.2s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, after + 10);
        bench.world.run(1.8s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, after + 10);
        bench.world.run(0.3s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, after + 20);
        bench.world.run(8s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 50);
    }
}

TEST(Shields, ComeBackContinuouslyOnlyWithASpeed)
{
    for (const float speed : {0.0f, 5.0f}) {
        SCOPED_TRACE(speed);
        ShieldBench bench;
        bench.shield->regenerateShield = true;
        bench.shield->constantShieldRegenerate = true;
        bench.shield->regenerateShieldTime = 1;
        bench.shield->regenerateShieldSpeed = speed;
        bench.hit(10);

        bench.world.run(0.9s);
        EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 20);
        // Three seconds after the hit, the wait of 1 s has left 2 s of growth: at 5 points a
        // second, 20 becomes 30. The tolerance of 0.5 is worth 0.1 s at that speed. A speed of 0
        // adds nothing, even with regeneration on.
        bench.world.run(2.1s);
        if (speed == 0)
            EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 20);
        else
            EXPECT_NEAR(bench.shield->shieldAmount, 30, 0.5f);
    }
}

TEST(Shields, RisingFromNothingIsToldAndTheDeadGainNothing)
{
    ShieldBench bench(0);
    EventCount rising(bench.shield->eventOnStartRegenerateShield);
    bench.shield->getShield(5);
    // The flag is still set after the gain that lifts the shield off 0, and the next gain clears
    // it. That second gain is cut to the maximum of 50 and does not fire the event again.
    EXPECT_TRUE(bench.shield->shieldPreviouslyDestroyed);
    bench.shield->getShield(100);
    EXPECT_FALSE(bench.shield->shieldPreviouslyDestroyed);
    EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 50);
    EXPECT_EQ(rising(), 1);

    // The dead state stops gains but not absorption: the hit still takes 50 down to 30, after
    // which neither way of adding points changes either amount.
    bench.shield->setDeadState(true);
    bench.hit(20);
    EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 30);
    bench.shield->addAuxShieldAmount(15);
    bench.shield->getShield(10);
    EXPECT_FLOAT_EQ(bench.shield->shieldAmount, 30);
    EXPECT_FLOAT_EQ(bench.shield->auxShieldAmount, 30);
}

// Its own number shows whole points, halves to the even one; the bar hides again 1 s after the last change.
TEST(Shields, TheirOwnBarShowsWholePointsAndHidesWhenLeftAlone)
{
    TestWorld world;
    const auto life = world.build<health>(targetWithHidingSlider(R"(
          health: {useShield: true, mainShieldSystem: .}
          shieldSystem:
            mainHealth: .
            useHealthBarManager: false
            shieldAmount: 50
            shieldSlider: Shown/Bar
            shieldSliderText: Shown/Bar/Amount
            hideSliderWhenNotDamageReceived: true
            timeToHideSliderAfterDamage: 1
            mainSliderParent: Shown
            hiddenSliderParent: Hidden
            mainSliderTransform: Shown/Bar
    )"));
    world.step();
    const Ref<shieldSystem> shield = life->mainShieldSystem;
    const Ref<Transform> bar = shield->mainSliderTransform;
    EXPECT_EQ(bar->parent(), shield->hiddenSliderParent);
    EXPECT_EQ(shield->shieldSliderText->text(), "50");

    // A positive number is damage and a negative one a gain. The second step builds on the first:
    // 50 less 37.5 leaves 12.5, and 1.5 more makes 14.
    const struct {
        float hit;
        const char* shown;
    } cases[] = {{37.5f, "12"}, {-1.5f, "14"}};  // 12.5 and 13.5.
    for (const auto& step : cases) {
        if (step.hit > 0)
            shield->receiveDamage(step.hit, nullptr);
        else
            shield->getShield(-step.hit);
        EXPECT_EQ(shield->shieldSliderText->text(), step.shown);
        // The slider keeps the exact amount, such as 12.5, while only the text is rounded.
        EXPECT_FLOAT_EQ(shield->shieldSlider->value(), shield->shieldAmount);
    }
    // No time has passed since the hit, so the bar must move to its visible parent within the call
    // itself and not on a later update.
    EXPECT_EQ(bar->parent(), shield->mainSliderParent);
    world.run(0.9s);
    EXPECT_EQ(bar->parent(), shield->mainSliderParent);
    world.run(0.2s);
    EXPECT_EQ(bar->parent(), shield->hiddenSliderParent);
}

}
