/*
 * Drives the camera bob and its shakes through simulated frames and checks which state is in
 * force, how far the camera tilts and when a shake ends. The fixture spawns a player and waits
 * until states are accepted; a test then asks for a state or a shake and steps the world. A shake
 * normally takes over the state called External Force, holds off other requests and gives way to
 * an idle state when finished. The view flags decide whether a state moves the camera, turns it or
 * does neither.
 */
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
        // State requests are ignored in the first second of play, so the fixture's tests begin
        // after 1.2 s.
        world.run(1.2s);
    }

    // Steps the world itself, so calling it uses up shake time. A shake swings back and forth and
    // a single frame could catch it near rest, which is why the largest angle over several frames
    // is returned.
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
    // Refused while the shake runs, so the state below is still the shake's.
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "External Force");
    EXPECT_GT(widestTilt(30), 1);
    EXPECT_EQ(bob->transform()->localPosition(), Vec3::zero) << "third person only turns";

    world.run(1s);
    EXPECT_EQ(bob->currentState, "Static Idle");
    EXPECT_EQ(widestTilt(10), 0);

    // With the free camera state off, the same shake leaves the camera exactly at rest.
    bob->setCameraTypeFreeState(false);
    bob->setExternalShakeStateByName("Explosion", 1);
    EXPECT_EQ(widestTilt(30), 0);
}

// The repeat count comes on top of the first play, so 2 gives three plays. They start at about 0,
// 0.3 and 0.6 s, each lasting 0.2 s with 0.1 s between, and the last ends near 0.8 s, well inside
// the 2 s run.
TEST_F(HeadBob, ARepeatedShakeFiresItsEventsEachTime)
{
    std::vector<float> starts;
    std::vector<float> ends;
    Event<> atStart;
    Event<> atEnd;
    atStart.addListener(nullptr, [&] { starts.push_back(Time::now()); });
    atEnd.addListener(nullptr, [&] { ends.push_back(Time::now()); });
    // The events go in before the shake, so that the start of the first play is recorded as well.
    bob->setCurrentExternalCameraShakeSystemEvents(atStart, atEnd);
    bob->setExternalShakeState(share(externalShakeInfo{
        .shakeDuration = 0.2f, .repeatShake = true, .numberOfRepeats = 2, .delayBetweenRepeats = 0.1f}));

    world.run(2s);
    ASSERT_EQ(starts.size(), 3);
    ASSERT_EQ(ends.size(), 3);
    for (size_t play = 0; play < 3; ++play) {
        EXPECT_NEAR(ends[play] - starts[play], 0.2f, 0.02f) << play;
        // The first play has no end before it, and play - 1 would wrap round for an unsigned 0.
        if (play > 0) EXPECT_NEAR(starts[play] - ends[play - 1], 0.1f, 0.02f) << play;
    }
    EXPECT_FALSE(bob->isExternalShakingActive());
}

TEST_F(HeadBob, AFadeWithNothingToLoosenEndsTheShakeAFrameLater)
{
    // No amplitude is given, so the fade finds nothing to reduce and ends the shake on the next
    // frame instead of after the 5 s duration.
    bob->setExternalShakeState(
        share(externalShakeInfo{.shakeDuration = 5, .decreaseShakeInTime = true, .decreaseShakeSpeed = 0.1f}));
    EXPECT_TRUE(bob->isExternalShakingActive());

    world.step();
    EXPECT_FALSE(bob->isExternalShakingActive());
    EXPECT_FALSE(bob->decreaseShakeInTime);
}

TEST_F(HeadBob, AShakeWeakensWithDistance)
{
    // The source sits at x 5 with a reach of 10, so the listed amplitude arrives weakened. The
    // check has a tolerance because the strength comes from a measured distance.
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
    // The shake's rotation replaces the amount held by the running state. The view is third
    // person, so the state is also set to turn the camera without moving it.
    EXPECT_EQ(bob->playerBobState->eulAmount, Vec3(5, 0, 0));
    EXPECT_EQ(bob->playerBobState->bobTransformStyle, headBob::bobTransformType::onlyRotation);
    EXPECT_TRUE(bob->isExternalShakingActive());
}

TEST_F(HeadBob, ATiltThatIsCutShortDoesNotBlockTheBob)
{
    // The flag is raised while the jump tilt runs. Left set after the tilt is stopped, it would
    // keep a third-person state from bobbing.
    bob->jumpStarted();
    EXPECT_TRUE(bob->headBobPaused);
    bob->stopAllHeadbobMovements();
    EXPECT_FALSE(bob->headBobPaused);
}

}

// Kept apart from the fixture, whose constructor already uses up the first second. GoogleTest also
// does not allow TEST and TEST_F under one suite name.
TEST(HeadBobAtStart, IgnoresEveryStateAskedForInTheFirstSecondOfPlay)
{
    TestWorld world;
    world.spawn("setup/scene_setup");
    world.spawn("city/ground");
    const auto bob = world.spawn<headBob>("player/player");

    world.run(0.9s);
    bob->setState("Walking");
    EXPECT_NE(bob->currentState, "Walking");
    EXPECT_FALSE(bob->headBobCanBePlayed);

    world.run(0.2s);
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "Walking");
    EXPECT_TRUE(bob->headBobCanBePlayed);
}

TEST_F(HeadBob, TheDynamicIdleIsChosenAgainWhileCurrentOnlyWhenItIsUsed)
{
    const auto walking = bob->bobStatesList.find([](const auto& state) { return state->Name == "Walking"; });
    ASSERT_TRUE(walking);

    for (const bool used : {true, false}) {
        bob->useDynamicIdle = used;
        bob->setState("Dynamic Idle");
        ASSERT_EQ(bob->currentState, "Dynamic Idle");

        // A stale mark on another state shows whether the list was gone through again.
        walking->isCurrentState = true;
        // When the dynamic idle is used, this repeated request goes through the list and clears
        // the stale mark; when it is not, the list is left alone and the mark stays.
        bob->setState("Dynamic Idle");
        EXPECT_EQ(walking->isCurrentState, !used) << used;
        // Leaves the dynamic idle, so the first request of the next pass is a real change of
        // state.
        bob->setState("Static Idle");
    }
}

TEST_F(HeadBob, EachStateBobsOnlyInTheViewsItNames)
{
    using views = headBob::viewTypes;
    struct Case {
        views enableBobIn;
        bool firstPersonActive;
        bool firstPersonMode;
        bool paused;
        bool bobs;
    };
    // A third-person state stops in first person and also when paused. A first-person state needs
    // the active flag and the mode together; either one alone is not enough. A state for both
    // views bobs even while paused.
    for (const Case& view : {
             Case{views::thirdPerson, false, false, false, true},
             Case{views::thirdPerson, true, true, false, false},
             Case{views::thirdPerson, false, false, true, false},
             Case{views::firstPerson, true, true, false, true},
             Case{views::firstPerson, true, false, false, false},
             Case{views::firstPerson, false, true, false, false},
             Case{views::both, true, false, true, true},
             Case{views::both, false, false, true, true},
         }) {
        bob->playerBobState->enableBobIn = view.enableBobIn;
        bob->setFirstPersonViewActiveState(view.firstPersonActive);
        bob->setFirstOrThirdMode(view.firstPersonMode);
        bob->headBobPaused = view.paused;
        EXPECT_EQ(bob->canBeUsed(), view.bobs)
            << static_cast<int>(view.enableBobIn) << view.firstPersonActive << view.firstPersonMode << view.paused;
    }
}

TEST_F(HeadBob, ANamedShakeAtHalfStrengthHalvesItsAmplitudesAndSpeedsOnly)
{
    const auto& listed = bob->externalShakeInfoList.find([](const auto& shake) { return shake->name == "Explosion"; });
    ASSERT_TRUE(listed);
    // If the strength were applied to the delay as well, this 0.25 would show up as 0.125.
    listed->thirdPersonDamageShake->externalShakeDelay = 0.25f;
    // A copy of the values, taken before the shake is played, so a change to the list entry would
    // be noticed.
    const externalShakeInfo full = *listed->thirdPersonDamageShake;

    bob->setExternalShakeStateByName("Explosion", 0.5f);
    const externalShakeInfo& played = *bob->currentExternalShakeInfo;
    EXPECT_EQ(played.shakeRotation, full.shakeRotation * 0.5f);
    EXPECT_EQ(played.shakeRotationSpeed, full.shakeRotationSpeed * 0.5f);
    EXPECT_EQ(played.shakePosition, full.shakePosition * 0.5f);
    EXPECT_EQ(played.shakePositionSpeed, full.shakePositionSpeed * 0.5f);
    EXPECT_EQ(played.shakeRotationSmooth, full.shakeRotationSmooth);
    EXPECT_EQ(played.shakePositionSmooth, full.shakePositionSmooth);
    EXPECT_EQ(played.shakeDuration, full.shakeDuration);
    EXPECT_EQ(bob->externalShakeDelay, 0.25f);
    EXPECT_TRUE(bob->damageShakeActive);
    EXPECT_EQ(listed->thirdPersonDamageShake->shakeRotation, full.shakeRotation) << "the list keeps its own";
}

// The force 30 becomes the speed on all three axes and the smooth 9 the smoothing. In third person
// the position amount and its smoothing are zero, while the position speed is still set to 30.
TEST_F(HeadBob, AShotOnlyTurnsTheCameraInThirdPersonAndAlsoMovesItInFirstPerson)
{
    const IKWeaponSystem::weaponShotShakeInfo shot{.shotForce = 30,
                                                   .shakeSmooth = 9,
                                                   .shakeDuration = 0.1f,
                                                   .shakePosition = {0, 0, -0.05f},
                                                   .shakeRotation = {2, 0, 0}};

    for (const bool firstPerson : {false, true}) {
        bob->setFirstOrThirdMode(firstPerson);
        bob->setShotShakeState(shot);
        // Everything is read through this reference before time moves on, because the component
        // changes to another state once the shake ends.
        const headBob::bobStates& state = *bob->playerBobState;
        EXPECT_EQ(state.Name, "External Force");
        EXPECT_EQ(state.bobTransformStyle,
                  firstPerson ? headBob::bobTransformType::both : headBob::bobTransformType::onlyRotation);
        EXPECT_EQ(state.eulAmount, shot.shakeRotation);
        EXPECT_EQ(state.posAmount, firstPerson ? shot.shakePosition : Vec3::zero);
        EXPECT_EQ(state.posSmooth, firstPerson ? 9 : 0);
        EXPECT_EQ(state.eulSmooth, 9);
        EXPECT_EQ(state.eulSpeed, Vec3(30, 30, 30));
        EXPECT_EQ(state.posSpeed, Vec3(30, 30, 30));
        EXPECT_TRUE(bob->isExternalShakingActive());
        // Half a second outlasts the 0.1 s shake, so the next pass begins with none running.
        world.run(0.5s);
        EXPECT_FALSE(bob->isExternalShakingActive());
    }
}

TEST_F(HeadBob, TheLandingTiltIsOnlyForTheLivingInFirstPerson)
{
    struct Case {
        bool firstPerson;
        bool dead;
        bool tilts;
    };
    for (const Case& landing : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        // Passing true means dead. Life and view are set before the landing, since they decide
        // whether the tilt starts.
        bob->playerAliveOrDead(landing.dead);
        bob->setFirstOrThirdMode(landing.firstPerson);
        bob->jumpEnded();
        EXPECT_EQ(bob->headBobPaused, landing.tilts) << landing.firstPerson << landing.dead;
        // One second lets the tilt finish and lower the flag before the next case.
        world.run(1s);
        EXPECT_FALSE(bob->headBobPaused);
    }
}

}
