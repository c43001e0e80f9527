// Aiming the powers by firing: a shot without aiming first aims for it and keeps the aim 0.85 s after the last shot,
// in a 3D and a 2.5D world, unless the aim button took the aim over; and the free-aim arm pivot, which meanwhile turns
// the arms to the view while the body keeps its heading, the hand and the side looked to following the view's angle.
#include "abilities/powers/otherPowers.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The player's powers kept aimed by a shot, with a view of the test's own turned about the body's up axis.
struct FreeAim : PlaySession {
    FreeAim()
    {
        powers->powersModeActive = true;
        powers->useFreeAimMode = true;
        powers->armsPivotRotationTransform = world.build("name: Arms Pivot")->transform();
        powers->mainCameraTransform = view;
        powers->weaponAimedFromFiringActive = true;
    }

    /// Degrees to the character's right; negative to its left.
    void turnViewBy(float degrees)
    {
        const Ref<Transform> body = powers->transform();
        view->setRotation(Quat::angleAxis(degrees, body->up()) * body->rotation());
    }

    float viewAngle() const
    {
        const Ref<Transform> body = powers->transform();
        return Vec3::signedAngle(body->forward(), view->forward(), body->up());
    }

    Ref<otherPowers> powers = player->getComponent<otherPowers>();
    Ref<Transform> view = world.build("name: View")->transform();
};

/// The player's powers up, in the world of that kind.
struct PowersUp : PlaySession {
    explicit PowersUp(bool world3d)
    {
        powers->powersModeActive = true;
        if (!world3d) player->lockedPlayerMovement = playerController::lockedPlayerMovementMode::world2_5d;
        world.step();
    }

    void fire()
    {
        powers->inputHoldOrReleaseShootPower(true);
        world.step();
        powers->inputHoldOrReleaseShootPower(false);
    }

    Ref<otherPowers> powers = player->getComponent<otherPowers>();
};

TEST(PowerFreeFire, AShotAimsForItAndTheAimEndsOnlyOnceTheLastShotIsMoreThanItsTimeAgo)
{
    for (const bool world3d : {true, false}) {
        SCOPED_TRACE(world3d ? "3D" : "2.5D");
        PowersUp play(world3d);
        ASSERT_TRUE(play.powers->canFirePowersWithoutAiming);
        ASSERT_FALSE(play.powers->isAimingPower());

        play.fire();
        EXPECT_TRUE(play.powers->isAimingPowerInThirdPerson());
        EXPECT_EQ(play.powers->checkToKeepPowersAfterAimingPowerFromShooting, world3d);
        EXPECT_EQ(play.powers->checkToKeepPowersAfterAimingPowerFromShooting2_5d, !world3d);
        EXPECT_FALSE(play.powers->aimingPowerFromShooting);
        EXPECT_FALSE(play.powers->usingFreeFireMode);

        const float fired = play.powers->lastTimeFired;
        ASSERT_TRUE(play.world.runUntil([&] { return Time::now() > fired + 0.8f; }));
        EXPECT_TRUE(play.powers->isAimingPowerInThirdPerson());
        ASSERT_TRUE(play.world.runUntil([&] { return !play.powers->isAimingPower(); }, 0.2s));
        EXPECT_GT(Time::now(), fired + 0.85f);
        EXPECT_FALSE(play.powers->checkToKeepPowersAfterAimingPowerFromShooting);
        EXPECT_FALSE(play.powers->checkToKeepPowersAfterAimingPowerFromShooting2_5d);
    }
}

TEST(PowerFreeFire, PressingAimWhileAShotHoldsTheAimTurnsItIntoAnAimThatStays)
{
    PowersUp play(true);
    play.powers->inputHoldOrReleaseShootPower(true);
    play.world.step();
    ASSERT_TRUE(play.powers->aimingPowerFromShooting);

    play.powers->inputSetAimPowerState(true);
    EXPECT_TRUE(play.powers->isAimingPowerInThirdPerson());
    EXPECT_FALSE(play.powers->aimingPowerFromShooting);
    play.powers->inputHoldOrReleaseShootPower(false);
    EXPECT_FALSE(play.powers->checkToKeepPowersAfterAimingPowerFromShooting);

    play.world.run(1.5s);
    EXPECT_TRUE(play.powers->isAimingPowerInThirdPerson());
}

TEST(PowerFreeAim, TheSideLookedToAndTheHandFollowTheViewAndThePivotEasesToItsClampedAngle)
{
    enum class Side { right, left, neither };
    struct Case {
        Side from;
        float view;
        Side to;
        bool rightHand;
        float pivot;
    };
    // An extra range of 10 degrees: beyond 170 the view counts as behind the side looked to.
    const Case cases[] = {
        {Side::right, 30, Side::right, true, 30},    {Side::right, 60, Side::right, true, 60},
        {Side::right, -100, Side::left, false, -60}, {Side::right, -171, Side::right, true, 60},
        {Side::right, 120, Side::right, true, 60},   {Side::left, 100, Side::right, true, 60},
        {Side::left, 171, Side::left, false, -60},   {Side::left, -120, Side::left, false, -60},
        {Side::left, -30, Side::left, true, -30},    {Side::neither, 120, Side::neither, false, 0},
    };

    FreeAim play;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(test.from) << " at " << test.view);
        play.powers->checkToLookAtRight = test.from == Side::right;
        play.powers->checkToLookAtLeft = test.from == Side::left;
        play.powers->setAimModeSide(test.from == Side::right);
        play.powers->currentArmsPivotRotation = 0;
        play.turnViewBy(test.view);
        ASSERT_NEAR(play.viewAngle(), test.view, 0.1f);

        play.world.run(2s);
        ASSERT_NEAR(play.viewAngle(), test.view, 0.5f) << "the body keeps its heading";
        EXPECT_TRUE(play.powers->freeAimModeeActive);
        EXPECT_EQ(play.powers->checkToLookAtRight, test.to == Side::right);
        EXPECT_EQ(play.powers->checkToLookAtLeft, test.to == Side::left);
        EXPECT_EQ(play.powers->usingRightArm, test.rightHand);
        EXPECT_NEAR(play.powers->currentArmsPivotRotation, test.pivot, 0.01f);
    }
}

TEST(PowerFreeAim, EnteringTakesTheFreeAimStatusAndLeavingGivesItBackWithTheRightHandAndThePivotAtRest)
{
    FreeAim play;
    play.player->setPlayerStatusIDValue(3);
    play.powers->setAimModeSide(false);
    play.turnViewBy(-100);
    play.world.step();
    EXPECT_TRUE(play.powers->freeAimModeeActive);
    EXPECT_EQ(play.player->getPlayerStatusID(), -1);
    EXPECT_EQ(play.powers->previousPlayerStatusID, 3);
    EXPECT_TRUE(play.player->ignoreLookInCameraDirectionOnFreeFireActive);
    // One frame of 10 a second eases a sixth of the way to -60.
    EXPECT_NEAR(play.powers->currentArmsPivotRotation, -10, 0.01f);

    play.powers->weaponAimedFromFiringActive = false;
    play.world.step();
    EXPECT_FALSE(play.powers->freeAimModeeActive);
    EXPECT_EQ(play.player->getPlayerStatusID(), 3);
    EXPECT_EQ(play.powers->previousPlayerStatusID, -100);
    EXPECT_FALSE(play.player->ignoreLookInCameraDirectionOnFreeFireActive);
    EXPECT_TRUE(play.powers->usingRightArm);
    play.world.run(2s);
    EXPECT_NEAR(play.powers->currentArmsPivotRotation, 0, 0.01f);
}

}
}
