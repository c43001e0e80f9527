#include "camera/shake/externalCameraShakeSystem.h"
#include "camera/shake/headBob.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class HeadBob : public testing::Test {
protected:
    HeadBob()
    {
        world.spawn("setup/scene_setup");
        world.spawn("city/ground");
        bob = world.spawn<headBob>("player/player");
        world.run(1.2s);
    }

    float widestTilt(int frames)
    {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            world.step();
            widest = Math::max(widest, Quat::angle(bob->transform()->localRotation(), Quat::identity));
        }
        return widest;
    }

    TestWorld world;
    Ref<headBob> bob;
};

TEST_F(HeadBob, AShakeHoldsItsStateAndThenReturnsToRest)
{
    bob->setExternalShakeStateByName("Explosion", 1);
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "External Force");
    EXPECT_GT(widestTilt(30), 1);
    EXPECT_EQ(bob->transform()->localPosition(), Vec3::zero) << "third person only turns";

    world.run(1s);
    EXPECT_EQ(bob->currentState, "Static Idle");
    EXPECT_EQ(widestTilt(10), 0);

    bob->setCameraTypeFreeState(false);
    bob->setExternalShakeStateByName("Explosion", 1);
    EXPECT_EQ(widestTilt(30), 0);
}

TEST_F(HeadBob, ARepeatedShakeFiresItsEventsEachTime)
{
    int ends = 0;
    Event<> atEnd;
    atEnd.addListener(nullptr, [&] { ++ends; });
    bob->setCurrentExternalCameraShakeSystemEvents({}, atEnd);
    bob->setExternalShakeState(share(externalShakeInfo{
        .shakeDuration = 0.2f, .repeatShake = true, .numberOfRepeats = 2, .delayBetweenRepeats = 0.1f}));

    world.run(2s);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(bob->isExternalShakingActive());
}

TEST_F(HeadBob, AFadeWithNothingToLoosenEndsTheShakeAFrameLater)
{
    bob->setExternalShakeState(
        share(externalShakeInfo{.shakeDuration = 5, .decreaseShakeInTime = true, .decreaseShakeSpeed = 0.1f}));
    EXPECT_TRUE(bob->isExternalShakingActive());

    world.step();
    EXPECT_FALSE(bob->isExternalShakingActive());
    EXPECT_FALSE(bob->decreaseShakeInTime);
}

TEST_F(HeadBob, AShakeWeakensWithDistance)
{
    const auto source = world.build<externalCameraShakeSystem>(R"(
position: [5, 0, 0]
components:
  externalCameraShakeSystem: {externalShakeName: Explosion, shakeUsingDistance: true, minDistanceToShake: 10, layer: [player]}
)");
    source->setCameraShake();
    EXPECT_NEAR(bob->playerBobState->eulAmount.x, 2, 0.05f);

    source->setCameraShakeByName("Nonsense");
    EXPECT_TRUE(world.logged("the shake type called Nonsense wasn't found"));
}

// A shake takes over the state named for it; with no such state in the list it writes its values into the current one.
TEST_F(HeadBob, AShakeWithoutItsOwnStateWritesIntoTheCurrentOne)
{
    bob->externalForceStateName = "No Such State";
    bob->setState("Walking");
    ASSERT_EQ(bob->currentState, "Walking");
    bob->setExternalShakeState(share(externalShakeInfo{.shakeRotation = {5, 0, 0}, .shakeDuration = 0.2f}));

    EXPECT_EQ(bob->currentState, "Walking");
    EXPECT_EQ(bob->playerBobState->eulAmount, Vec3(5, 0, 0));
    EXPECT_EQ(bob->playerBobState->bobTransformStyle, headBob::bobTransformType::onlyRotation);
    EXPECT_TRUE(bob->isExternalShakingActive());
}

TEST_F(HeadBob, ATiltThatIsCutShortDoesNotBlockTheBob)
{
    bob->jumpStarted();
    EXPECT_TRUE(bob->headBobPaused);
    bob->stopAllHeadbobMovements();
    EXPECT_FALSE(bob->headBobPaused);
}

}

}
