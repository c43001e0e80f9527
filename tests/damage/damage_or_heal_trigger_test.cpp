// A pad that gives or takes health step by step from the last one that came onto it, and lets go of them when full,
// dead or gone.
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/sources/damageOrHealTrigger.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class DamageOrHealTrigger : public testing::Test {
protected:
    /// A pad at x = 10 that takes the player, with a step each second of 10 points.
    DamageOrHealTrigger()
    {
        pad->useWithPlayer = true;
        pad->canHeal = true;
        pad->healRate = 1;
        pad->healtAmount = 10;
    }

    /// A loose body tagged as the player, away from the pad, with so much of 100 points of health.
    Ref<health> body(std::string name, float healthAmount)
    {
        const auto life = world.build<health>(fmt::format(R"(
            name: {}
            tag: Player
            components:
              BoxCollider: {{}}
              Rigidbody: {{useGravity: false}}
              health: {{healthAmount: {}, maxHealthAmount: 100, objectIsCharacter: false, useShield: false}}
        )",
                                                          name, healthAmount));
        return life;
    }

    void moveTo(const Ref<health>& life, float x)
    {
        life->transform()->setPosition({x, 0, 0});
        world.step(2);
    }

    TestWorld world;
    Ref<damageOrHealTrigger> pad = world.build<damageOrHealTrigger>(R"(
        name: Pad
        position: [10, 0, 0]
        components:
          BoxCollider: {size: 3, isTrigger: true}
          damageOrHealTrigger: {}
    )");
};

}

// Rate 1 and 10 a step: 60 is 70 a second later and 100 four seconds later; the step after finds it full and lets it
// go, so that it has to step off and on again to be healed any more.
TEST_F(DamageOrHealTrigger, AHealingPadHealsEachSecondAndLetsGoOfTheWhole)
{
    pad->addAmountEnabled = true;
    const auto life = body("Walker", 60);
    world.step();
    moveTo(life, 10);
    ASSERT_TRUE(pad->objectInside);
    EXPECT_EQ(pad->objectWithHealth, life->object());

    world.run(0.9s);
    EXPECT_FLOAT_EQ(life->healthAmount, 60);
    EXPECT_FLOAT_EQ(pad->valueToAdd, 0);
    for (const float expected : {70.f, 80.f, 90.f, 100.f}) {
        world.run(1s);
        EXPECT_FLOAT_EQ(life->healthAmount, expected);
        EXPECT_FLOAT_EQ(pad->valueToAdd, 10);
        EXPECT_TRUE(pad->objectInside);
    }
    world.run(1s);
    EXPECT_FALSE(pad->objectInside);

    life->healthAmount = 50;
    world.run(2s);
    EXPECT_FLOAT_EQ(life->healthAmount, 50);
    moveTo(life, 0);
    moveTo(life, 10);
    world.run(1.1s);
    EXPECT_FLOAT_EQ(life->healthAmount, 60);
}

// All at once, the heal is the whole of the maximum, and the harm the whole of what is left.
TEST_F(DamageOrHealTrigger, AllAtOnceAPadMakesWholeOrKillsInOneStep)
{
    for (const bool healing : {true, false}) {
        SCOPED_TRACE(healing);
        pad->addAmountEnabled = healing;
        pad->removeAmountEnabled = !healing;
        pad->applyValueAtOnce = true;
        const auto life = body(healing ? "Mended" : "Burnt", 35);
        world.step();
        moveTo(life, 10);
        world.run(1.1s);
        EXPECT_FLOAT_EQ(life->healthAmount, healing ? 100 : 0);
        EXPECT_FLOAT_EQ(pad->valueToAdd, healing ? 100 : 35);
        moveTo(life, 0);
    }
}

// A harmful floor at 10 a second takes a body of 25 to 15, 5 and then to its death, and forgets it then.
TEST_F(DamageOrHealTrigger, AHarmfulFloorStopsWithTheDeathOfWhatStandsOnIt)
{
    pad->removeAmountEnabled = true;
    const auto life = body("Victim", 25);
    world.step();
    moveTo(life, 10);
    world.run(0.1s);
    for (const float left : {15.f, 5.f}) {
        world.run(1s);
        EXPECT_FLOAT_EQ(life->healthAmount, left);
        EXPECT_TRUE(pad->objectInside);
    }
    world.run(1s);
    EXPECT_TRUE(applyDamage::checkIfDead(life->object()));
    EXPECT_FALSE(pad->objectInside);
    EXPECT_FALSE(pad->objectWithHealth);
}

// Only the last to come on is tended, and either of the two stepping off ends it.
TEST_F(DamageOrHealTrigger, OfTwoOnThePadOnlyTheLastIsTendedAndEitherLeavingEndsIt)
{
    pad->addAmountEnabled = true;
    const auto first = body("First", 50);
    const auto second = body("Second", 50);
    world.step();
    moveTo(first, 10);
    moveTo(second, 10);
    EXPECT_EQ(pad->objectWithHealth, second->object());
    world.run(1.1s);
    EXPECT_FLOAT_EQ(first->healthAmount, 50);
    EXPECT_FLOAT_EQ(second->healthAmount, 60);

    moveTo(first, 0);
    EXPECT_FALSE(pad->objectInside);
    world.run(1.1s);
    EXPECT_FLOAT_EQ(second->healthAmount, 60);
}

// A driver is not taken on, but stepping off while driving still ends whatever the pad was tending.
TEST_F(DamageOrHealTrigger, ADriverIsPassedOverYetLeavingWhileDrivingStillEndsIt)
{
    pad->addAmountEnabled = true;
    const auto driver = world.spawn<playerController>("character/character", {0, 0, 0});
    const Ref<SceneObject> character = driver->object();
    character->setTag("Player");
    const auto walker = body("Walker", 50);
    world.step();

    moveTo(walker, 10);
    driver->driving = true;
    character->transform()->setPosition({10, 0, 0});
    world.step(2);
    EXPECT_EQ(pad->player, character);
    EXPECT_EQ(pad->objectWithHealth, walker->object());

    character->transform()->setPosition({0, 0, -20});
    world.step(2);
    EXPECT_FALSE(pad->objectInside);
    EXPECT_FALSE(pad->objectWithHealth);
}

}
