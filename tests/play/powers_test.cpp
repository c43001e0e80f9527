// The player's powers by real input: putting them up, aiming and firing, choosing by number key and by ], and a
// steady frame with a power aimed or fired.
#include "abilities/powers/otherPowers.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class PlayPowers : public testing::Test, public PlaySession {
protected:
    Ref<otherPowers> powers = player->getComponent<otherPowers>();

    PlayPowers()
    {
        world.run(0.5s);
        user.press(KeyCode::F6);
        world.run(0.2s);
    }
};

TEST_F(PlayPowers, AimedTheSparkFiresAndCostsItsEnergy)
{
    ASSERT_TRUE(powers->isPowersModeActive());
    ASSERT_EQ(powers->currentPowerName, "Spark");
    user.keyDown(KeyCode::Mouse1);
    world.run(0.3s);
    EXPECT_TRUE(powers->isAimingPower());
    const float before = powers->getCurrentEnergyAmount();
    user.press(KeyCode::Mouse0);
    world.step(2);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), before - 5);
    user.keyUp(KeyCode::Mouse1);
    world.run(0.3s);
    EXPECT_FALSE(powers->isAimingPower());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPowers, NumberKeysAndTheBracketChooseThePower)
{
    user.press(KeyCode::Alpha4);
    world.step(2);
    EXPECT_EQ(powers->currentPowerName, "Blade");
    user.press(KeyCode::RightBracket);
    world.step(2);
    EXPECT_EQ(powers->currentPowerName, "Convert");
    user.press(KeyCode::F8);
    world.step(2);
    EXPECT_FALSE(powers->isPowersModeActive());
    user.press(KeyCode::Alpha1);
    world.step(2);
    EXPECT_EQ(powers->currentPowerName, "Convert") << "put away, the keys go to the weapons";
}

TEST_F(PlayPowers, ASteadyFrameAllocatesNothingWithAPowerAimedOrFired)
{
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the spark aimed";
    }
    user.press(KeyCode::Mouse0);
    world.run(2.5s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "once the fired spark has landed";
    }
    user.keyUp(KeyCode::Mouse1);
}

}
}
