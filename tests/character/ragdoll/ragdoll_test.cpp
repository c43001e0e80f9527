#include "character/ragdoll/ragdollActivator.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using ragdollState = ragdollActivator::ragdollState;

struct Ragdoll : testing::Test, PlaySession {
    Ref<ragdollActivator> ragdoll = player->getComponent<ragdollActivator>();

    bool waitForBlend()
    {
        return world.runUntil([&] { return ragdoll->currentState == ragdollState::blendToAnim; });
    }

    void expectBackOnItsFeet()
    {
        ASSERT_TRUE(world.runUntil([&] { return ragdoll->canMove; }));
        world.run(0.5s);
        EXPECT_TRUE(player->playerOnGround);
        EXPECT_NEAR(ragdoll->headTransform->position().y, 1.58f, 0.15f);
        EXPECT_LT(Vec3::distance(ragdoll->characterBody->transform()->position(), player->transform()->position()),
                  0.05f);

        user.keyDown(KeyCode::W);
        world.run(0.8s);
        EXPECT_GT(measureSpeed(0.3s), 3);
        user.keyUp(KeyCode::W);
        world.run(0.5s);
    }
};

TEST_F(Ragdoll, GetsUpFromTheSideItLiesOnWithoutJumpingAside)
{
    for (const bool onBelly : {true, false}) {
        SCOPED_TRACE(onBelly ? "belly" : "back");
        goTo(5, {0, 0, -6});
        ragdoll->pushCharacterWithoutForce();
        ragdoll->headTransform->getComponent<Rigidbody>()->setVelocity(player->transform()->forward() *
                                                                       (onBelly ? 9 : -9));

        ASSERT_TRUE(waitForBlend());
        EXPECT_EQ(player->animator->getBool("Get Up From Belly"), onBelly);
        EXPECT_EQ(player->animator->getBool("Get Up From Back"), !onBelly);
        world.run(0.3s);
        EXPECT_LT(Vec3::distance(ragdoll->rootMotion->position(), ragdoll->ragdolledHipPosition), 0.3f);
        EXPECT_LT(Vec3::distance(ragdoll->headTransform->position(), ragdoll->ragdolledHeadPosition), 0.6f);
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, RunningOntoTheSlipperyPatchKnocksThePlayerDown)
{
    goTo(5, {7, 0, -8});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->isRagdollActive(); }, 3s));
    user.keyUp(KeyCode::W);
    expectBackOnItsFeet();
}

TEST_F(Ragdoll, ALongFallEndsAsARagdollAtAnyFrameRate)
{
    for (const double frameRate : {30, 144}) {
        SCOPED_TRACE(frameRate);
        world.setFrameRate(frameRate);
        ragdoll->ragdollCanReceiveDamageOnImpact = false;
        goTo(5, {0, 18, -6});
        ASSERT_TRUE(world.runUntil([&] { return ragdoll->isRagdollActive(); }, 2s));
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, InFirstPersonTheCameraDropsToTheGroundAndIsPickedUpAgain)
{
    ragdoll->eventOnDeath.clear();
    user.press(KeyCode::V);
    world.run(1s);
    const auto eyeHeight = [&] { return player->mainCameraTransform->position().y; };

    ragdoll->die(player->transform()->position());
    world.run(2s);
    EXPECT_NEAR(eyeHeight(), 0.3f, 0.1f);

    ragdoll->checkpointManagerStateEnabled = false;
    ragdoll->checkLastCheckpoint();
    world.run(2s);
    EXPECT_GT(eyeHeight(), 1.4f);
    EXPECT_TRUE(player->canMove);
}

TEST_F(Ragdoll, TimersOfZeroStillBringTheDeathEventOnceAndTheGetUp)
{
    int deaths = 0;
    ragdoll->eventOnDeath.clear();
    ragdoll->eventOnDeath.addListener(nullptr, [&] { ++deaths; });
    ragdoll->checkpointManagerStateEnabled = false;
    ragdoll->timeToShowMenu = 0;
    ragdoll->timeToGetUp = 0;
    ragdoll->ragdollToMecanimBlendTime = 0;

    ragdoll->pushFullCharacter(Vec3::forward);
    expectBackOnItsFeet();

    ragdoll->die(player->transform()->position());
    world.run(6s);
    EXPECT_EQ(deaths, 1);
    ragdoll->checkLastCheckpoint();
    expectBackOnItsFeet();
}

TEST_F(Ragdoll, ARespawnEndsEitherKindOfDeath)
{
    for (const bool asRagdoll : {true, false}) {
        ragdoll->eventOnDeath.clear();
        ragdoll->setDeathWithRagdollActiveState(asRagdoll);
        ragdoll->die(player->transform()->position());
        world.run(3s);
        EXPECT_EQ(ragdoll->isRagdollActive(), asRagdoll);
        EXPECT_LT(ragdoll->headTransform->position().y, 0.6f);

        ragdoll->quickGetUp();
        world.run(2s);
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, DyingDuringAGetUpKeepsTheControlAway)
{
    ragdoll->eventOnDeath.clear();
    ragdoll->pushFullCharacter(Vec3::forward);
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->enableBehaviour; }));
    ragdoll->setDeathWithRagdollActiveState(false);
    ragdoll->die(player->transform()->position());

    world.run(3s);
    EXPECT_TRUE(player->isDead);
}

TEST_F(Ragdoll, SedationHoldsTheBodyDownForItsDuration)
{
    ragdoll->sedateCharacter(0.5f, false, 6);
    world.run(0.4s);
    EXPECT_FALSE(ragdoll->isRagdollActive());
    world.run(6s);
    EXPECT_TRUE(ragdoll->isRagdollActive());
    expectBackOnItsFeet();
}

}
}
