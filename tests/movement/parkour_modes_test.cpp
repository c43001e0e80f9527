// The modes of walls, beams and landings, driven directly on the player of "Training Ground": sphere mode's leaving,
// the beam's path and its refusals, the wall jump's half turn, the wall run's line of its side, and what the roll and
// the dive-jump refuse.
#include "devices/interaction/usingDevicesSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/modes/bulletTimeFiringSystem.h"
#include "movement/modes/playerSphereModeSystem.h"
#include "movement/modes/rollOnLandingSystem.h"
#include "movement/modes/walkOnBalanceSystem.h"
#include "movement/ropes/climbRopeSystem.h"
#include "movement/walls/wallRunningSystem.h"
#include "movement/walls/wallSlideJumpSystem.h"
#include "movement/zones/simpleWaypointSystem.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

// PlaySession is a base class, so it is constructed before the members below, whose initialisers
// already read player. Each test gets its own session, and settings changed on these components do
// not reach the next test.
class ParkourModes : public testing::Test, public PlaySession {
protected:
    Ref<walkOnBalanceSystem> beam = player->getComponent<walkOnBalanceSystem>();
    Ref<wallSlideJumpSystem> wallSlide = player->getComponent<wallSlideJumpSystem>();
    Ref<rollOnLandingSystem> roll = player->getComponent<rollOnLandingSystem>();
    Ref<bulletTimeFiringSystem> dive = player->getComponent<bulletTimeFiringSystem>();
    Ref<wallRunningSystem> wallRun = player->getComponent<wallRunningSystem>();

    /// A path far off the town's lots, from the player's feet northwards, with waypoints this far apart.
    List<Ref<Transform>> pathOf(int waypoints)
    {
        List<Ref<Transform>> path;
        for (int i = 0; i < waypoints; i++) path.add(createObject("Waypoint")->transform());
        // Waypoint i stands at z = 500 + 4i, so pathOf(3) gives 500, 504 and 508. The tests below
        // place the player by these numbers.
        for (int i = 0; i < waypoints; i++) path[i]->setPosition({0, 0, 500.f + 4 * i});
        return path;
    }
};

}

TEST_F(ParkourModes, LeavingSphereModeGivesTheControllerBackEveryTime)
{
    playerSphereModeSystem& sphere = *player->getComponent<playerSphereModeSystem>();
    sphere.sphereModeEnabled = true;
    const Shared<playerSphereModeSystem::vehicleInfo> entry = makeShared<playerSphereModeSystem::vehicleInfo>();
    entry->Name = "Sphere";
    entry->useEventOnVehicleInfoState = true;
    // Counts from here on, before the first switch, so the selection made by that switch is
    // included.
    const EventCount selections(entry->eventOnVehicleInfoState);
    // A vehicle that is there already and has nothing to ride: only the controller's flags change.
    entry->currentVehicleObject = createObject("Not Rideable");
    sphere.vehicleInfoList = {entry};

    // The second round starts from whatever the first one left behind, so a flag that was not
    // given back on leaving shows up there.
    for (int round = 0; round < 2; round++) {
        sphere.toggleSphereModeActiveState();
        world.run(0.1s);
        EXPECT_TRUE(sphere.usingSphereMode);
        EXPECT_TRUE(player->sphereModeActive) << "round " << round;
        EXPECT_TRUE(player->checkOnGroungPaused);

        sphere.toggleSphereModeActiveState();
        world.run(0.1s);
        EXPECT_FALSE(sphere.usingSphereMode);
        EXPECT_FALSE(player->sphereModeActive) << "round " << round;
        EXPECT_FALSE(player->checkOnGroungPaused);
    }
    EXPECT_EQ(selections(), 1) << "the first switch selects the default entry, once";

    // Not allowed on the controller: nothing happens.
    player->canUseSphereMode = false;
    // Asks for the state outright, not by the toggle, so the refusal cannot be mistaken for a
    // toggle that went the other way.
    sphere.setSphereModeActiveState(true);
    world.run(0.1s);
    EXPECT_FALSE(sphere.usingSphereMode);
}

TEST_F(ParkourModes, SphereModeSeatsHimInItsVehicleHidesItOnLeavingAndBringsTheSameOneBack)
{
    playerSphereModeSystem& sphere = *player->getComponent<playerSphereModeSystem>();
    usingDevicesSystem& devices = *player->getComponent<usingDevicesSystem>();
    sphere.sphereModeEnabled = true;
    // Its own list, in place of the station's sphere.
    sphere.vehicleInfoList = {};
    // Listed first, so that selecting it must end the entry in use before it takes that entry's place.
    const Shared<playerSphereModeSystem::vehicleInfo> other = makeShared<playerSphereModeSystem::vehicleInfo>();
    other->Name = "Other";
    const Shared<playerSphereModeSystem::vehicleInfo> entry = makeShared<playerSphereModeSystem::vehicleInfo>();
    entry->Name = "Sphere";
    entry->vehicleTemplate = Assets::loadTemplate("vehicles/saloon");
    sphere.vehicleInfoList.add(other);
    sphere.vehicleInfoList.add(entry);
    const Vec3 start = player->playerTransform->position() + Vec3{-4, 0, 7};
    // The body and the camera get the same pose, so both look along +z from the new place before
    // the vehicle is asked for.
    player->playerTransform->setPose(start, Quat::identity);
    player->playerCameraTransform->setPose(start, Quat::identity);
    world.run(0.3s);

    // Looks the component up through the entry at each call, so it must not be called while the
    // entry has no vehicle. The first wait below therefore tests currentVehicleObject before it
    // calls this.
    auto hub = [&] { return entry->currentVehicleObject->getComponent<vehicleHUDManager>(); };
    sphere.setSphereModeActiveState(true);
    ASSERT_TRUE(world.runUntil([&] { return entry->currentVehicleObject && hub()->isBeingDriven; }, 6s));
    // Kept for the whole test: it shows later that the second ride uses the same object, and at
    // the end that this object is gone.
    const Ref<SceneObject> vehicle = entry->currentVehicleObject;
    EXPECT_LT(Vec3::distance(vehicle->transform()->position(), start), 3) << "made far away, then brought to him";
    EXPECT_TRUE(sphere.usingSphereMode);
    EXPECT_TRUE(player->sphereModeActive);
    EXPECT_TRUE(devices.pauseVehicleGetOffInput) << "he cannot get out on his own";
    // With getting off paused, the key must do nothing. The second that follows gives a wrongly
    // started exit time to show.
    user.press(KeyCode::E);
    world.run(1s);
    EXPECT_TRUE(hub()->isBeingDriven);

    // The saloon's way out takes a while: it is hidden once he is out, and not with him inside.
    sphere.setSphereModeActiveState(false);
    ASSERT_TRUE(world.runUntil([&] { return !sphere.usingSphereMode; }, 8s));
    EXPECT_FALSE(hub()->isBeingDriven);
    EXPECT_FALSE(vehicle->activeSelf()) << "hidden";
    EXPECT_TRUE(player->object()->activeInHierarchy());
    // If he were still a child of the vehicle, hiding it would deactivate him along with it, which
    // is also why activeInHierarchy is checked and not only his own flag.
    EXPECT_FALSE(player->transform()->isChildOf(vehicle->transform()));
    EXPECT_FALSE(player->sphereModeActive);
    EXPECT_FALSE(devices.pauseVehicleGetOffInput);
    // Leaving has to give back the use of devices as well as the getting off.
    EXPECT_TRUE(devices.useDeviceButtonEnabled);

    sphere.setSphereModeActiveState(true);
    ASSERT_TRUE(world.runUntil([&] { return hub()->isBeingDriven; }, 6s));
    EXPECT_EQ(entry->currentVehicleObject, vehicle) << "the same vehicle again";
    EXPECT_TRUE(vehicle->activeSelf());

    // Another entry, listed before it, ends the ride in this one first.
    sphere.setCurrentVehicleInfo("Other");
    ASSERT_TRUE(world.runUntil([&] { return !sphere.usingSphereMode; }, 8s));
    EXPECT_FALSE(hub()->isBeingDriven);
    EXPECT_FALSE(vehicle->activeSelf());
    EXPECT_FALSE(player->sphereModeActive);
    EXPECT_FALSE(entry->isCurrentVehicle);
    EXPECT_TRUE(other->isCurrentVehicle);

    // Left with the setting to destroy it, it is gone.
    sphere.setCurrentVehicleInfo("Sphere");
    // The entry still holds the vehicle hidden earlier, so the ride that follows uses that one and
    // its end must destroy it instead of hiding it.
    entry->destroyVehicleOnStopUse = true;
    sphere.setSphereModeActiveState(true);
    ASSERT_TRUE(world.runUntil([&] { return hub()->isBeingDriven; }, 6s));
    sphere.setSphereModeActiveState(false);
    ASSERT_TRUE(world.runUntil([&] { return !sphere.usingSphereMode; }, 8s));
    // The mode is reported as left first; the extra time means the vehicle need not be gone in
    // that very step.
    world.run(0.2s);
    EXPECT_FALSE(vehicle) << "destroyed";
    EXPECT_FALSE(entry->currentVehicleObject);
    // Destroying the vehicle must not take the player with it.
    EXPECT_TRUE(player->object()->activeInHierarchy());
}

TEST_F(ParkourModes, ABeamOfFewerThanTwoWaypointsIsNotWalked)
{
    // He stands exactly where waypoint 0 would be, so distance from the path cannot be the reason
    // for the refusal.
    player->playerTransform->setPosition({0, 0, 500});
    // No waypoint gives no place to stand, and a single one gives no segment to walk along. Both
    // must be refused before the mode takes the behaviour name or pauses the ground check.
    for (int waypoints : {0, 1}) {
        beam->currentWayPoints = pathOf(waypoints);
        beam->setMovementSystemActivestate(true);
        EXPECT_FALSE(beam->movementSystemActive) << waypoints;
        EXPECT_TRUE(player->currentExternalControllerBehaviorName.empty());
        EXPECT_FALSE(player->checkOnGroungPaused);
    }
}

TEST_F(ParkourModes, WithoutASpeedToSlideWithHeIsSetOnThePathAtOnce)
{
    // A time worked out as distance over this speed would not be finite, which is why the
    // coordinates are tested with isfinite before they are compared.
    beam->adjustPlayerToMovementSpeed = 0;
    beam->currentWayPoints = pathOf(3);
    // He is 0.5 beside the path and 0.2 past waypoint 1 at z = 504. The nearest waypoint is
    // therefore index 1, and x has to come back to 0.
    player->playerTransform->setPosition({0.5f, 0, 504.2f});
    beam->setMovementSystemActivestate(true);
    ASSERT_TRUE(beam->movementSystemActive);
    world.run(0.1s);
    EXPECT_FALSE(beam->adjustingPlayerToMovement);
    const Vec3 place = player->playerTransform->position();
    EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.z));
    EXPECT_NEAR(place.x, 0, 0.05f) << "on the path";
    EXPECT_EQ(beam->currentWaypointIndex, 1);
    beam->setMovementSystemActivestate(false);
}

// Passing a waypoint forward the line names the index it heads for; backward it says only that it turns back.
TEST_F(ParkourModes, TheBeamsWaypointLinesNameTheIndexOnlyGoingForward)
{
    // With no speed the slide onto the path is over at once, so the update called by hand below
    // handles waypoints and not the approach.
    beam->adjustPlayerToMovementSpeed = 0;
    beam->showDebugPrint = true;
    beam->currentWayPoints = pathOf(3);
    // Only 0.1 past waypoint 1 at z = 504, close enough for an update to count it as reached.
    player->playerTransform->setPosition({0, 0, 504.1f});
    beam->setMovementSystemActivestate(true);
    ASSERT_TRUE(beam->movementSystemActive);
    world.run(0.1s);
    ASSERT_FALSE(beam->adjustingPlayerToMovement);

    // Gives the first logged line that contains the text, or an empty string when there is none,
    // so a missing line fails the comparisons below.
    const auto lineWith = [&](std::string_view text) {
        for (const std::string& line : world.loggedLines())
            if (Strings::contains(line, text)) return line;
        return std::string();
    };
    // Each round restores the place, the direction and the target, so both start with waypoint 1
    // just reached. Going forward the target must then become 2, going backward 0.
    for (const bool forward : {true, false}) {
        player->playerTransform->setPosition({0, 0, 504.1f});
        beam->movingOnForwardDirection = forward;
        beam->movingOnBackwardDirection = !forward;
        beam->nextTargetWaypointIndex = 1;
        world.forgetLog();
        // A single update called by hand, with the log just cleared, leaves only the lines of this
        // one passing to search.
        beam->updateControllerBehavior();
        EXPECT_EQ(beam->nextTargetWaypointIndex, forward ? 2 : 0);
        if (forward) {
            const std::string line = lineWith("changing to next waypoint");
            EXPECT_TRUE(line.starts_with("2")) << line;
        } else {
            // The whole line is compared, since a search for the text alone would also accept an
            // index in front of it.
            EXPECT_EQ(lineWith("changing to previous waypoint"), "changing to previous waypoint");
        }
    }
    beam->setMovementSystemActivestate(false);
}

// Entered at the first waypoint facing away from the second, the walk starts backward: the stick's forward then heads
// for waypoint 0, and the mode ends on the first step within 0.4 of it.
TEST_F(ParkourModes, StartedBackwardAtTheFirstWaypointTheStickForwardWalksToItAndEndsThere)
{
    beam->adjustPlayerToMovementSpeed = 0;
    beam->currentWayPoints = pathOf(3);
    // At z = 501.5 he is 1.5 from waypoint 0 and 2.5 from waypoint 1, so index 0 is the nearest,
    // and he looks along -z, away from waypoint 1.
    player->playerTransform->setPose({0, 0, 501.5f}, Quat::lookRotation(Vec3::back, Vec3::up));
    beam->setMovementSystemActivestate(true);
    ASSERT_TRUE(beam->movementSystemActive);
    EXPECT_EQ(beam->currentWaypointIndex, 0);
    EXPECT_TRUE(beam->movingOnBackwardDirection);
    EXPECT_EQ(beam->movementDirectionMultiplier, -1);
    EXPECT_EQ(beam->nextTargetWaypointIndex, 0);

    world.run(0.1s);
    user.keyDown(KeyCode::W);
    float nearest = Math::infinity;
    world.runUntil(
        [&] {
            // Sampled only while the mode is active, so nearest keeps the last distance seen
            // before the end and not one from after he has been released.
            if (beam->movementSystemActive)
                nearest = Vec3::distance(player->playerTransform->position(), beam->currentWayPoints[0]->position());
            return !beam->movementSystemActive;
        },
        2s);
    user.keyUp(KeyCode::W);
    EXPECT_FALSE(beam->movementSystemActive) << "ended at waypoint 0";
    // The last sample can be a step older than the one that ended the mode, so one step's travel
    // is added to the limit: 0.4 + 5/50 = 0.5. He started 1.5 away, so walking the other way could
    // not meet it.
    EXPECT_LT(nearest, 0.4f + 5.f / 50) << "walked toward waypoint 0, not away from it";
}

// Standing still from the start never drops him, however long the delay has run; once he has walked, it does.
TEST_F(ParkourModes, TheFallForStandingStillComesOnlyAfterHeHasMoved)
{
    beam->adjustPlayerToMovementSpeed = 0;
    beam->fallAfterDelayIfNotMoving = true;
    beam->delayToFallIfNotMoving = 0.5f;
    beam->currentWayPoints = pathOf(3);
    // Midway between waypoints 0 and 1 and facing along the path, so the short walk below cannot
    // bring him to either end and finish the mode for that reason.
    player->playerTransform->setPose({0, 0, 502}, Quat::identity);
    beam->setMovementSystemActivestate(true);
    ASSERT_TRUE(beam->movementSystemActive);
    // Three times the delay of 0.5 s, so a timer that ran from the start would have dropped him by
    // now.
    world.run(1.5s);
    EXPECT_TRUE(beam->movementSystemActive) << "never moved";

    user.keyDown(KeyCode::W);
    world.run(0.2s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(beam->movementSystemActive);
    // The mode must still be active when the key is released, which is asserted just above. The
    // 1.5 s allowed here then cover the 0.5 s delay with room to spare.
    EXPECT_TRUE(world.runUntil([&] { return !beam->movementSystemActive; }, 1.5s)) << "stood still after walking";
}

TEST_F(ParkourModes, TheClosestPointOfASegmentIsItsProjectionHeldToItsEnds)
{
    const Vec3 start{0, 0, 0};
    const Vec3 end{0, 0, 4};
    struct Case {
        Vec3 point;
        Vec3 lineEnd;
        Vec3 closest;
    };
    // The first point projects to z = 2, inside the segment. The second projects to -3 and is held
    // to the start, the third to 9 and is held to the end at 4. The last segment is only 0.000001
    // long, nearly without a direction, and must still give its start and not a broken value.
    for (const Case& c : {Case{{1, 0, 2}, end, {0, 0, 2}}, Case{{1, 0, -3}, end, start}, Case{{0, 2, 9}, end, end},
                          Case{{5, 5, 5}, {0, 0, 0.000001f}, start}}) {
        const Vec3 closest = walkOnBalanceSystem::getClosestPointToLine(c.point, start, c.lineEnd);
        EXPECT_NEAR(Vec3::distance(closest, c.closest), 0, 1e-4f);
    }
}

TEST_F(ParkourModes, AWallJumpWithNoPushOrTurnSpeedStillLeavesTheWallAndTurnsAround)
{
    // Neither the leaving nor the half turn may depend on these two settings, so both are zero.
    wallSlide->jumpRotationSpeedThirdPerson = 0;
    wallSlide->impulseOnJump = Vec3::zero;
    player->playerTransform->setPosition({0, 6, 500});
    player->playerTransform->setRotation(Quat::identity);
    // Looking for a wall already makes this the current behaviour; the slide itself is a second
    // state that is switched on separately.
    wallSlide->setCheckIfDetectSlideActiveState(true);
    EXPECT_EQ(player->currentExternalControllerBehaviorName, "Wall Slide");
    wallSlide->setSlideActiveState(true);
    ASSERT_TRUE(wallSlide->slideActive);

    // The jump has to end both the slide and the looking for a wall. If the latter stayed on, he
    // could be caught again by the wall he has just left.
    wallSlide->setJumpActive(wallSlide->impulseOnJump);
    EXPECT_FALSE(wallSlide->slideActive);
    EXPECT_FALSE(wallSlide->checkIfDetectSlideActive) << "the mode is left";
    world.run(0.1s);
    EXPECT_NEAR(Vec3::angle(player->playerTransform->forward(), Vec3::back), 0, 1) << "turned around";
}

// A wall is caught by its signed facing angle: one turned the other way at the same size is not. The body sticks 0.1
// off the face, a unit above the ray's hit.
TEST_F(ParkourModes, AWallIsCaughtBySignedAngleAndHeldOffItsFaceAUnitAboveTheHit)
{
    // With both ways of sliding down switched off he stays where he was caught, so his place can
    // be compared with a fixed point.
    wallSlide->slideDownOnWall = false;
    wallSlide->slideDownIfInputNotPressed = false;
    world.build(R"(
name: Climbing Wall
position: [0, 7, 500.7]
components: {BoxCollider: {size: [8, 4, 1]}}
)");
    // Tries one catch from a fresh start. The mode is left first and the velocity cleared, so
    // nothing of the previous try carries over.
    const auto catches = [&](float yaw) {
        wallSlide->setCheckIfDetectSlideActiveState(false);
        // Puts the last slide well into the past, so a wait between two slides cannot be what
        // refuses this one.
        wallSlide->lastTimeSlideActive = -10;
        player->playerTransform->setPose({0, 6, 500}, Quat::euler(0, yaw, 0));
        player->mainRigidbody->setVelocity(Vec3::zero);
        wallSlide->setCheckIfDetectSlideActiveState(true);
        world.run(0.05s);
        return wallSlide->slideActive;
    };

    // The yaw and the facing angle have opposite signs here: turning him by -40 gives the positive
    // angle that is refused, and by 40 the negative one that passes.
    EXPECT_FALSE(catches(-40)) << "a positive facing angle past the limit";
    EXPECT_TRUE(catches(40)) << "a negative one, however large";
    EXPECT_TRUE(catches(0));
    // The box is centred at z = 500.7 and is 1 deep, so its near face is at 500.2, and 0.1 off it
    // is 500.1. With his feet at y = 6, a stick height of 8 puts the ray's hit at 7.
    const Vec3 stick{0, 8, 500.1f};
    EXPECT_LT(Vec3::distance(wallSlide->adherePosition, stick), 1e-3f);
    // The body, not only the stored point, has to be there, and still be there after a second in
    // which it could have fallen or slid.
    world.run(1s);
    EXPECT_LT(Vec3::distance(player->mainRigidbody->position(), stick), 0.02f);
    wallSlide->setCheckIfDetectSlideActiveState(false);
}

// Both modes stop the character as the controller does: the body, the controller's own velocity and its last change.
TEST_F(ParkourModes, StartingOnABeamOrAWallStopsTheControllersVelocityToo)
{
    // Gives the controller values that are plainly not zero. They are set directly before each
    // start, with no world step between, so only the starting call itself can have cleared them.
    const auto moving = [&] {
        player->currentVelocity = {0, -3, 2};
        player->velocityChange = {0, 4, 1};
    };
    const auto stopped = [&] {
        return player->currentVelocity == Vec3::zero && player->velocityChange == Vec3::zero &&
               player->mainRigidbody->velocity() == Vec3::zero;
    };

    beam->currentWayPoints = pathOf(3);
    player->playerTransform->setPosition({0.5f, 0, 504.2f});
    moving();
    beam->setMovementSystemActivestate(true);
    ASSERT_TRUE(beam->movementSystemActive);
    EXPECT_TRUE(stopped()) << "on the beam";
    beam->setMovementSystemActivestate(false);

    player->playerTransform->setPosition({0, 6, 500});
    // The looking is switched on before the velocities are set, so the stop must come from the
    // slide's own start.
    wallSlide->setCheckIfDetectSlideActiveState(true);
    moving();
    wallSlide->setSlideActiveState(true);
    ASSERT_TRUE(wallSlide->slideActive);
    EXPECT_TRUE(stopped()) << "on the wall";
    wallSlide->setCheckIfDetectSlideActiveState(false);
}

// Asked to, the modes print their new state as the system prints a flag.
TEST_F(ParkourModes, TheModesDebugPrintsGiveTheirStateAsTrueOrFalse)
{
    player->playerTransform->setPosition({0.5f, 0, 504.2f});
    beam->showDebugPrint = true;
    beam->currentWayPoints = pathOf(3);
    beam->setMovementSystemActivestate(true);
    EXPECT_TRUE(world.logged("Setting state as True")) << "beam";
    // Clears the lines of the start, so the next check can only be met by what leaving prints.
    world.forgetLog();
    beam->setMovementSystemActivestate(false);
    EXPECT_TRUE(world.logged("Setting state as False")) << "beam";

    const Ref<climbRopeSystem> rope = player->getComponent<climbRopeSystem>();
    rope->showDebugPrint = true;
    const List<Ref<Transform>> ends = pathOf(2);
    rope->setTransformElements(ends[0], ends[1]);
    // The rope prints the same words as the beam, so the beam's lines must be gone before the rope
    // is started or they would pass for its own.
    world.forgetLog();
    rope->setMovementSystemActivestate(true);
    EXPECT_TRUE(world.logged("Setting state as True")) << "rope";
    rope->setMovementSystemActivestate(false);
    EXPECT_TRUE(world.logged("Setting state as False")) << "rope";

    player->playerTransform->setPosition({0, 6, 500});
    wallSlide->showDebugPrint = true;
    wallSlide->setCheckIfDetectSlideActiveState(true);
    wallSlide->setSlideActiveState(true);
    EXPECT_TRUE(world.logged("Slide active state True"));
    // The slide is not ended directly: leaving the looking for a wall must end it too, and that
    // prints the second line.
    wallSlide->setCheckIfDetectSlideActiveState(false);
    EXPECT_TRUE(world.logged("Slide active state False"));

    wallRun->showDebugPrint = true;
    wallRun->wallRunningEnabled = true;  // As a wall-running zone lets him.
    world.forgetLog();
    wallRun->setWallRunningActiveState(true);
    EXPECT_TRUE(world.logged("Wall running active state True"));
    wallRun->setWallRunningActiveState(false);
    EXPECT_TRUE(world.logged("Wall running active state False"));

    const Ref<freeClimbSystem> climber = player->getComponent<freeClimbSystem>();
    climber->showDebugPrint = true;
    world.forgetLog();
    climber->setClimbActiveState(true);
    EXPECT_TRUE(world.logged("Climb active state True"));
    climber->setClimbActiveState(false);
    EXPECT_TRUE(world.logged("Climb active state False"));
    climber->setActivateClimbStateOnNextSurfaceDetectedActiveState(true);
    EXPECT_TRUE(world.logged("setting activateClimbStateOnNextSurfaceDetectedActive True"));
    climber->setActivateClimbStateOnNextSurfaceDetectedActiveState(false);
}

TEST_F(ParkourModes, TheWallRunsTurnLineNamesOnlyTheSideOfTheWall)
{
    player->playerTransform->setPosition({0, 6, 500});
    wallRun->showDebugPrint = true;
    // Both sides share one line whose value tells whether the wall is on the right, so a wall on
    // the left prints False and not a line of its own.
    for (const bool rightSide : {true, false}) {
        wallRun->wallRunningOnRightSide = rightSide;
        wallRun->wallRunningOnLeftSide = !rightSide;
        world.forgetLog();
        // Called without starting a wall run, since only the printed line is of interest.
        wallRun->updateControllerBehavior();
        EXPECT_TRUE(world.logged(rightSide ? "running on right side value True" : "running on right side value False"))
            << "right side " << rightSide;
    }
}

TEST_F(ParkourModes, TheRollIsAskedForOnlyInTheAirAndOnceInHalfASecond)
{
    goTo("Parkour", {9, 0, -4});
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 1s));
    roll->inputActivateRollOnLanding();
    EXPECT_FALSE(roll->rollOnLandingCheckActive) << "on the ground";

    // The same spot 30 higher, so he is still falling during the 0.2 s that pass between the two
    // inputs below.
    goTo("Parkour", {9, 30, -4});
    ASSERT_FALSE(player->isPlayerOnGround());
    roll->inputActivateRollOnLanding();
    EXPECT_TRUE(roll->rollOnLandingCheckActive);
    EXPECT_TRUE(player->checkFallStatePaused);
    // A refused input must leave this time untouched, so an equal value afterwards shows the
    // second one was not taken. The check flag could not tell, as it is already on.
    const float accepted = roll->lastTimeRollOnLandingInputActive;
    world.run(0.2s);
    roll->inputActivateRollOnLanding();
    EXPECT_EQ(roll->lastTimeRollOnLandingInputActive, accepted) << "too soon after the last";

    roll->inputDeactivateRollOnLanding();
    EXPECT_FALSE(roll->rollOnLandingCheckActive);
    EXPECT_FALSE(player->checkFallStatePaused);

    // The wait counts from the game's start before the first input is taken.
    roll->lastTimeRollOnLandingInputActive = 0;
    // With the last input at 0, the time passed equals the current time. A wait of now + 1 is a
    // second too long and refuses; now - 0.1 has just passed and accepts.
    roll->minWaitToActivateRollOnLandingInput = Time::now() + 1;
    roll->inputActivateRollOnLanding();
    EXPECT_FALSE(roll->rollOnLandingCheckActive);
    roll->minWaitToActivateRollOnLandingInput = Time::now() - 0.1f;
    roll->inputActivateRollOnLanding();
    EXPECT_TRUE(roll->rollOnLandingCheckActive);
}

TEST_F(ParkourModes, TheDiveJumpWaitsWhileAMovementModeIsActive)
{
    goTo("Parkour", {9, 0, -4});
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 1s));
    EXPECT_FALSE(dive->updateIKEnabled) << "no look or aim of the dive's before it";
    // Looking for a wall is enough to mark an external behaviour as active, so no wall or slide is
    // needed to block the dive.
    wallSlide->setCheckIfDetectSlideActiveState(true);
    ASSERT_TRUE(player->externalControllBehaviorActive);
    dive->inputSetTimeBullettFiring();
    EXPECT_FALSE(dive->movementActive);

    wallSlide->setCheckIfDetectSlideActiveState(false);
    dive->inputSetTimeBullettFiring();
    EXPECT_TRUE(dive->movementActive);
    EXPECT_TRUE(dive->updateIKEnabled);
    // The second call finds the dive already ended and must do nothing. Slow motion is a toggle,
    // so running it again would switch it back on.
    dive->disableMovement();
    dive->disableMovement();
    EXPECT_FALSE(dive->updateIKEnabled);
    EXPECT_FALSE(dive->timeBulletActive);
    EXPECT_EQ(Time::scale(), 1) << "the slow motion toggled back once, not twice";
}

TEST_F(ParkourModes, TheGetUpFollowsTheAngleBetweenThePushAndTheView)
{
    goTo("Parkour", {9, 0, -4});
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 1s));
    EventCount forward(dive->eventOnGetUpForward);
    EventCount backward(dive->eventOnGetUpBackward);
    EventCount right(dive->eventOnGetUpRight);
    EventCount left(dive->eventOnGetUpLeft);

    // With the stick at rest he pushes along his own forward; the view turned by the yaw gives the angle's size and
    // side: a view to his right puts the push on the view's left.
    struct Case {
        float yaw;
        const char* expected;
    };
    // The sizes stand close on both sides of the limits: 44 and 46 part forward from sideways, 159
    // and 161 part sideways from backward. The sign matters only between them, where 46 gives left
    // and -90 right; -170 is backward like 161.
    for (const auto& [yaw, expected] :
         {Case{0, "forward"}, Case{44, "forward"}, Case{-44, "forward"}, Case{46, "left"}, Case{-90, "right"},
          Case{159, "left"}, Case{161, "backward"}, Case{-170, "backward"}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << yaw);
        // The counters run on through all cases, so each case compares them with their values from
        // before its own dive.
        const int before[] = {forward(), backward(), right(), left()};
        dive->setMovementActiveState(true);
        ASSERT_TRUE(dive->movementActive);
        // Set relative to the player's own rotation, so the yaw is the angle to his forward
        // whichever way he faces. No step runs before the dive ends, so nothing else can turn the
        // camera meanwhile.
        dive->mainCameraTransform->setRotation(dive->playerTransform->rotation() * Quat::euler(0, yaw, 0));
        dive->setMovementActiveState(false);
        EXPECT_TRUE(dive->activateGetUp);
        const int after[] = {forward(), backward(), right(), left()};
        const char* names[] = {"forward", "backward", "right", "left"};
        // All four are checked: the expected event must have come once and the other three not at
        // all.
        for (int i = 0; i < 4; i++) EXPECT_EQ(after[i] - before[i], std::string_view(names[i]) == expected) << names[i];
        // Ends the pending get-up as well, so the next case starts from rest.
        dive->disableMovement();
        EXPECT_FALSE(dive->movementActive);
    }
}

}
