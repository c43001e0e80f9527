/*
 * Plays the controlled character on two test lots with simulated key presses and checks speeds,
 * heights and states, once for each of three frame rates. The fixture hands the rate to the play
 * session, whose user, world and player the tests share: a test places the player, holds or taps
 * keys, lets game time pass, then reads the result. A key that is down stays down until released,
 * and the walk, crouch and view keys are toggles, so later steps inherit whatever an earlier one
 * left on.
 */
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr KeyCode sprintKey = KeyCode::LeftShift;
constexpr KeyCode walkKey = KeyCode::CapsLock;
constexpr KeyCode crouchKey = KeyCode::C;
constexpr KeyCode viewKey = KeyCode::V;

constexpr int slopesLot = 1;
constexpr int jumpsLot = 2;

class Movement : public testing::TestWithParam<int>, public PlaySession {
protected:
    Movement() : PlaySession(GetParam()) {}

    // What a walk came to. One airborne moment is enough to set leftTheGround for the whole trip,
    // and seconds is game time.
    struct Trip {
        bool arrived = false;
        bool leftTheGround = false;
        float seconds = 0;
    };

    /// Holds "forward" until the player has come that far along the lot's z, in either direction.
    Trip walkTo(float z)
    {
        Trip trip;
        // The sign lets one test serve both ways: from z = 5 to -5 it is -1, so at z = -5.1 the
        // product is 0.1 and the walk ends. The player must already face the target, as W is the
        // one key held.
        const float direction = Math::sign(z - position().z);
        const float startTime = Time::now();

        user.keyDown(KeyCode::W);
        trip.arrived = world.runUntil([&] {
            trip.leftTheGround |= !player->playerOnGround;
            return (position().z - z) * direction >= 0;
        });
        user.keyUp(KeyCode::W);

        trip.seconds = Time::now() - startTime;
        return trip;
    }

    // Gives the peak as world y, not as a rise from the take-off point, so it equals the jump's
    // height from ground at y = 0. Peaks before the call are missed.
    float highestPointUntilLanding()
    {
        float highest = 0;
        // Right after the press the player may still count as grounded, which would end the second
        // wait at once. In mid-air this wait is already satisfied.
        EXPECT_TRUE(world.runUntil([&] { return !player->playerOnGround; }, 0.1s));
        EXPECT_TRUE(world.runUntil([&] {
            highest = Math::max(highest, position().y);
            return player->playerOnGround;
        }));
        return highest;
    }

    bool isPlaying(const char* state) const { return player->animator->currentStateInfo(0).isName(state); }
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Movement, testing::Values(30, 60, 144), testing::PrintToStringParamName());

}

TEST_P(Movement, RunsSprintsWalksAndCrouchesAtTheirOwnSpeeds)
{
    user.keyDown(KeyCode::W);
    world.run(0.5s);
    EXPECT_NEAR(measureSpeed(), 4.2f, 0.2f);

    user.keyDown(sprintKey);
    world.run(0.4s);
    EXPECT_NEAR(measureSpeed(), 6.6f, 0.3f);
    user.keyUp(sprintKey);

    user.press(crouchKey);
    world.run(0.5s);
    EXPECT_NEAR(measureSpeed(), 1.8f, 0.2f);
    // Stands him up again. The accepted bands for crouching (1.6 to 2.0) and walking (1.35 to
    // 1.65) overlap, so a leftover crouch could pass for a walk.
    user.press(crouchKey);

    user.press(walkKey);
    world.run(0.5s);
    EXPECT_NEAR(measureSpeed(), 1.5f, 0.15f);
}

TEST_P(Movement, StartsTurnsRoundAndStopsPromptly)
{
    user.keyDown(KeyCode::W);
    world.run(0.5s);
    EXPECT_GT(position().z, 1);

    user.keyUp(KeyCode::W);
    // No time passes between the two keys, so he turns out of a full run rather than from a stop.
    user.keyDown(KeyCode::S);
    world.run(0.6s);
    EXPECT_LT(Vec3::angle(player->playerTransform->forward(), Vec3::back), 10);
    EXPECT_GT(measureSpeed(0.5s), 3.8f);

    user.keyUp(KeyCode::S);
    const Vec3 released = position();
    world.run(0.5s);
    EXPECT_LT(Vec3::distance(position(), released), 1);
    EXPECT_LT(measureSpeed(), 0.01f);
}

TEST_P(Movement, JumpsOnceFromTheGroundAndOnceMoreInTheAir)
{
    user.press(KeyCode::Space);
    EXPECT_NEAR(highestPointUntilLanding(), 1.5f, 0.15f);
    world.run(1s);
    EXPECT_TRUE(isPlaying("Grounded"));

    user.press(KeyCode::Space);
    world.run(0.3s);
    // 0.3 s after the first press he is still in the air, which makes this the second jump.
    user.press(KeyCode::Space);
    world.run(0.2s);
    EXPECT_TRUE(isPlaying("Double Jump"));

    // A third press does nothing.
    user.press(KeyCode::Space);
    EXPECT_NEAR(highestPointUntilLanding(), 3.1f, 0.3f);
}

TEST_P(Movement, TakesSlopesAndStepsBothWaysWithoutSnaggingOrLeavingThem)
{
    for (const float x : {-8.0f, -4.0f, 0.0f}) {
        SCOPED_TRACE(x);
        for (const bool upwards : {true, false}) {
            SCOPED_TRACE(upwards ? "up" : "down");
            // Heading 180 turns him towards falling z, so that W takes him down from y = 2.
            goTo(slopesLot, upwards ? Vec3(x, 0, -5) : Vec3(x, 2, 5), upwards ? 0 : 180);

            const Trip trip = walkTo(upwards ? 5 : -5);
            EXPECT_TRUE(trip.arrived);
            EXPECT_FALSE(trip.leftTheGround);
            // Ten units in 2.6 s average about 3.8, a little under the running speed of 4.2. More
            // than 3.1 s means something held him up.
            EXPECT_NEAR(trip.seconds, 2.6f, 0.5f);
            EXPECT_NEAR(position().y, upwards ? 2 : 0, 0.05f);
            world.run(0.5s);
        }
    }
}

TEST_P(Movement, StandsStillOnSlopesAndSteps)
{
    for (const float x : {-8.0f, -4.0f, 0.0f}) {
        for (const bool upwards : {true, false}) {
            SCOPED_TRACE(testing::Message() << x << (upwards ? " up" : " down"));
            goTo(slopesLot, upwards ? Vec3(x, 0, -5) : Vec3(x, 2, 5), upwards ? 0 : 180);
            // Both targets lie partway along the incline; the height check below confirms that he
            // stopped above its foot.
            walkTo(upwards ? 1.5f : 3);
            world.run(0.7s);

            EXPECT_LT(measureSpeed(), 0.01f);
            EXPECT_GT(position().y, 0.3f);
            EXPECT_TRUE(player->playerOnGround);
        }
    }
}

TEST_P(Movement, CannotClimbTheSteepSlope)
{
    goTo(slopesLot, {4, 0, 1});
    user.hold(KeyCode::W, 3s);
    EXPECT_LT(position().y, 1);

    // With W released he has a second to come to rest on the ground.
    world.run(1s);
    EXPECT_TRUE(player->playerOnGround);
}

TEST_P(Movement, DucksIntoTheLowPassageAndCannotStandUpInIt)
{
    goTo(slopesLot, {9, 0, -7});
    ASSERT_TRUE(walkTo(-2).arrived);
    user.press(crouchKey);
    EXPECT_TRUE(player->crouching);

    ASSERT_TRUE(walkTo(1.5f).arrived);
    user.press(crouchKey);
    EXPECT_FALSE(player->crouching);
}

TEST_P(Movement, RidesTheFerryAcross)
{
    goTo(jumpsLot, {-1, 2, -4});
    walkTo(-2.6f);
    // No key is held here, so the ferry alone must carry him from about z = -2.6 past 5.
    ASSERT_TRUE(world.runUntil([&] { return position().z > 5; }, 6s));
    EXPECT_TRUE(player->isMovingOnPlatformActive());

    world.run(0.7s);
    const Trip trip = walkTo(9);
    EXPECT_FALSE(trip.leftTheGround);
    // Once he has stepped off, the platform must let go of him; otherwise it could drag him along
    // during the two seconds that follow.
    EXPECT_FALSE(player->isMovingOnPlatformActive());
    world.run(2s);
    EXPECT_LT(measureSpeed(), 0.01f);
    EXPECT_NEAR(position().y, 2, 0.05f);
}

TEST_P(Movement, RidesTheLiftUpTheTowerFallsOffItAndGetsUp)
{
    goTo(jumpsLot, {7, 0, -1});
    walkTo(0.8f);

    bool leftTheGround = false;
    ASSERT_TRUE(world.runUntil([&] {
        leftTheGround |= !player->playerOnGround;
        // Just short of the top at 14, so the check for lost contact covers nearly the whole ride.
        return position().y > 13.98f;
    }));
    EXPECT_FALSE(leftTheGround);

    walkTo(4.5f);
    // Long enough to show that he stands on the tower itself and keeps its height.
    world.run(4s);
    EXPECT_NEAR(position().y, 14, 0.05f);

    walkTo(7.3f);
    ASSERT_TRUE(world.runUntil([&] { return player->isRagdollCurrentlyActive(); }, 2s));
    // Both conditions are needed: lying on the ground is not enough until he has control again.
    ASSERT_TRUE(world.runUntil([&] { return player->canMove && player->playerOnGround; }));
    EXPECT_NEAR(position().y, 0, 0.05f);
}

TEST_P(Movement, TheLiftDoesNotPressThePlayerThroughTheGround)
{
    world.run(8s);
    goTo(jumpsLot, {7, 0, -2});
    user.hold(KeyCode::W, 1s);
    world.run(8s);
    // One-sided on purpose: being lifted is fine, sinking below the ground is not.
    EXPECT_GT(position().y, -0.05f);
}

TEST_P(Movement, StrafesFacingWhereTheCameraLooks)
{
    player->activateStrafeMode();
    user.keyDown(KeyCode::D);
    world.run(0.4s);
    EXPECT_NEAR(measureSpeed(0.5s), 2.9f, 0.2f);
    EXPECT_GT(position().x, 2);
    EXPECT_LT(Vec3::angle(player->playerTransform->forward(), Vec3::forward), 3);
    user.keyUp(KeyCode::D);

    for (int frame = 0; frame < 10; ++frame) user.moveMouseBy({30, 0});
    world.run(1s);
    // Proves that the camera did turn; without it, the next check would also pass if neither had
    // moved.
    EXPECT_GT(Vec3::angle(player->playerCameraTransform->forward(), Vec3::forward), 5);
    EXPECT_LT(Vec3::angle(player->playerTransform->forward(), player->playerCameraTransform->forward()), 3);
}

TEST_P(Movement, ClimbsTheStepsAtEveryPaceAndInFirstPerson)
{
    const std::vector<std::vector<KeyCode>> ways{{walkKey}, {crouchKey}, {viewKey}, {viewKey, walkKey}};
    for (const auto& toggles : ways) {
        SCOPED_TRACE(testing::PrintToString(toggles));
        goTo(slopesLot, {0, 0, -2});
        for (const KeyCode key : toggles) user.press(key);
        world.run(1s);

        const Trip trip = walkTo(4.5f);
        EXPECT_TRUE(trip.arrived);
        EXPECT_FALSE(trip.leftTheGround);

        // The same session serves every round, so each toggle is pressed a second time to keep it
        // out of the next one.
        for (const KeyCode key : toggles) user.press(key);
        world.run(1s);
    }

    for (const bool upwards : {true, false}) {
        goTo(slopesLot, upwards ? Vec3(0, 0, -4) : Vec3(0, 2, 7.5f), upwards ? 0 : 180);
        user.keyDown(sprintKey);
        EXPECT_FALSE(walkTo(upwards ? 4.5f : -1).leftTheGround) << upwards;
        user.keyUp(sprintKey);
        world.run(0.5s);
    }
}

TEST_P(Movement, RunsJumpsAndSlidesInFirstPerson)
{
    user.press(viewKey);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 2s));
    user.keyDown(KeyCode::W);
    world.run(0.5s);
    EXPECT_NEAR(measureSpeed(), 4.2f, 0.2f);

    user.press(KeyCode::Space);
    EXPECT_NEAR(highestPointUntilLanding(), 1.5f, 0.15f);

    user.keyDown(sprintKey);
    world.run(0.5s);
    user.press(crouchKey);
    // Faster than the sprint's 6.6, so neither sprinting nor crouching could reach it, just the
    // slide.
    EXPECT_GT(measureSpeed(0.3s), 8);
    world.run(1s);
    // Crouch was pressed once, yet he is upright again: the slide ends by itself.
    EXPECT_FALSE(player->crouching);
}

TEST_P(Movement, AWalkingFrameAllocatesNothing)
{
    // By then the falling crates have come to rest, and every footstep has been heard once.
    world.run(4s);
    user.hold(KeyCode::S, 3s);
    user.keyDown(KeyCode::S);
    world.run(1s);

    // Counting starts once he is already walking, which leaves out what setting off allocates. The
    // two seconds span 60 frames at 30 per second and 288 at 144, and a single allocation in any
    // of them fails the test.
    const AllocationCounter allocations;
    world.run(2s);
    EXPECT_EQ(allocations.count(), 0);
}

}
