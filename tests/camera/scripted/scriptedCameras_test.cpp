/*
 * Runs scripted camera moves in small simulated worlds and checks where the camera ends, when it
 * gets there and whether the player is held meanwhile. A test sets the component's public fields,
 * starts the move and then advances time with run, step or runUntil, since the moves progress over
 * simulated frames. The end of a move is read from an event or from a flag such as movingCamera.
 * Pause tests that need a player share PauseBench; the others set up their own world.
 */
#include "camera/rig/playerCamera.h"
#include "camera/scripted/cameraWaypointSystem.h"
#include "camera/scripted/pauseOrResumePlayerControllerAndCameraSystem.h"
#include "camera/scripted/setCameraFOVValue.h"
#include "camera/scripted/simpleMoveCameraToPosition.h"
#include "character/controller/playerController.h"
#include "core/spline/BezierSpline.h"
#include "input/player/playerInputManager.h"
#include "support/testing.h"

namespace Torvane {

// The walk covers one unit, so speed 0.5 takes 2 s. On the spline the expected time is
// bezierDuration times speed, 1.5 * 2 = 3 s, so there a larger speed means a longer ride. Speed 0
// ends the ride at once in both modes, with the camera still brought to the end point.
TEST(ScriptedCameras, APathTakesAsLongAsItsSpeedSaysAndEndsAtSpeedZero)
{
    struct Case {
        bool spline;
        float speed;
        float seconds;
    };
    for (const Case& path : {Case{false, 0.5f, 2}, {false, 0, 0}, {true, 2, 3}, {true, 0, 0}}) {
        // A fresh world for each case lets Time::now() at the end be compared directly with the
        // expected duration.
        TestWorld world;
        const auto system = world.add<cameraWaypointSystem>();
        system->addNewWayPoint();
        system->addNewWayPoint();
        system->setCurrentCameraTransform(createObject("Camera"));
        system->movementSpeed = path.speed;
        system->useBezierCurve = path.spline;
        system->bezierDuration = 1.5f;
        // The last control point is (0, 0, 1), where the walk ends too, so one distance check
        // serves both modes.
        system->spline = world.build<BezierSpline>(
            "components: {BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]]}}");

        bool ended = false;
        system->useEventOnEnd = true;
        // The listener has to be in place before the ride starts, because at speed 0 the end comes
        // almost immediately.
        system->eventOnEnd.addListener(nullptr, [&] { ended = true; });
        system->checkMovementCoroutine(true);
        ASSERT_TRUE(world.runUntil([&] { return ended; }));
        EXPECT_NEAR(Time::now(), path.seconds, 0.15f);
        EXPECT_LT(Vec3::distance(system->currentCameraTransform->position(), Vec3::forward), 0.02f);
    }
}

// A waypoint's event fires as the ride leaves its segment, so that of the last segment never fires; and a point that
// is jumped to and looks only toward itself keeps the camera's rotation.
TEST(ScriptedCameras, ASegmentsEventFiresAsTheRideLeavesItAndAJumpKeepsTheLook)
{
    TestWorld world;
    const auto system = world.add<cameraWaypointSystem>();
    for (int point = 0; point < 3; ++point) system->addNewWayPoint();
    system->setCurrentCameraTransform(createObject("Camera"));
    system->movementSpeed = 1;
    system->bezierDuration = 1;
    system->useBezierCurve = true;
    system->snapCameraToFirstSplinePoint = true;
    // Seven control points make two cubic segments that share [3, 0, 0]. The ride leaves segment 0
    // and finishes in segment 1, so of the three waypoints just index 0 reports.
    system->spline = world.build<BezierSpline>(
        "components: {BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0], [5, 0, 0], "
        "[6, 0, 0]]}}");
    std::vector<int> reached;
    for (int point = 0; point < 3; ++point) {
        system->waypointList[point]->useEventOnPointReached = true;
        // The index is captured by value, because the loop variable is gone by the time the event
        // fires.
        system->waypointList[point]->eventOnPointReached.addListener(nullptr, [&, point] { reached.push_back(point); });
    }
    bool ended = false;
    system->useEventOnEnd = true;
    system->eventOnEnd.addListener(nullptr, [&] { ended = true; });

    system->checkMovementCoroutine(true);
    ASSERT_TRUE(world.runUntil([&] { return ended; }, 3s));
    EXPECT_EQ(reached, std::vector<int>{0});

    // The walk: the first point is jumped to, looking only toward itself.
    const Ref<Transform> camera = system->currentCameraTransform;
    // The camera's yaw of 40 differs from the waypoint's yaw of -90, so taking over the waypoint's
    // rotation would show.
    const Quat turned = Quat::euler(0, 40, 0);
    camera->setRotation(turned);
    const auto& first = *system->waypointList[0];
    first.waypointTransform->setPose({0, 0, 5}, Quat::euler(0, -90, 0));
    system->waypointList[0]->smoothTransitionToNextPoint = false;
    system->waypointList[0]->rotateCameraToNextWaypoint = true;
    // A hold of one second keeps the camera on the first point, so the check after 0.5 s falls
    // before the walk goes on.
    system->waypointList[0]->timeOnFixedPosition = 1;
    system->useBezierCurve = false;
    system->checkMovementCoroutine(true);
    world.run(0.5s);
    EXPECT_EQ(camera->position(), Vec3(0, 0, 5));
    EXPECT_TRUE(isNear(camera->rotation(), turned, 0.01f));
}

// Both rates run on the same mover and player, so the second pass also shows that a return leaves
// nothing behind that upsets the next departure.
TEST(ScriptedCameras, TheCameraGoesToAPointAndComesHome)
{
    TestWorld world;
    world.spawn("setup/scene_setup");
    world.spawn("city/ground");
    const auto rig = world.spawn<playerCamera>("player/player");
    const auto camera = rig->getMainCamera()->transform();
    // Noted before the first move, since the return has to put the camera back under this same
    // parent.
    const auto home = camera->parent();
    const auto mover = world.build<simpleMoveCameraToPosition>(
        "{position: [2, 2, 0], components: {simpleMoveCameraToPosition: {cameraMovementSpeedThirdPerson: 4}}}");
    mover->setCurrentPlayer(rig->playerControllerGameObject);

    for (const bool fixedRate : {true, false}) {
        mover->useFixedLerpMovement = fixedRate;
        mover->moveCamera(true);
        // Asking again while the camera is on its way must not spoil the place to return to, which
        // the checks after the return rely on.
        mover->moveCamera(true);
        ASSERT_TRUE(world.runUntil([&] { return !mover->movingCamera; }));
        EXPECT_LT(Vec3::distance(camera->position(), {2, 2, 0}), 0.02f);

        mover->moveCamera(false);
        ASSERT_TRUE(world.runUntil([&] { return !mover->movingCamera; }));
        EXPECT_EQ(camera->parent(), home);
        EXPECT_LT(camera->localPosition().length(), 0.02f);
    }
}

TEST(ScriptedCameras, TheFieldOfViewStaysWithinItsLimits)
{
    TestWorld world;
    const auto lens = world.build<setCameraFOVValue>(
        "components: {Camera: {}, setCameraFOVValue: {mainCamera: auto, FOVClampValue: [30, 70]}}");
    // With changes switched off, the request for 100 still ends at the upper limit 70, and the
    // decrease that follows leaves it there.
    lens->enableOrDisableCameraFOVChange(false);
    lens->setCameraFOV(100);
    lens->decreaseFOV();
    EXPECT_EQ(lens->mainCamera->fieldOfView, 70);
}

// The fixed-rate glide takes 1 / 2 s whatever the distance; the other takes the distance over its speed.
TEST(ScriptedCameras, AGlideTakesAsLongAsItsRateOrSpeedSays)
{
    for (const bool fixedRate : {true, false}) {
        SCOPED_TRACE(fixedRate ? "fixed rate" : "by distance");
        TestWorld world;
        world.spawn("setup/scene_setup");
        world.spawn("city/ground");
        const auto rig = world.spawn<playerCamera>("player/player");
        world.step();
        const auto camera = rig->getMainCamera()->transform();
        const auto mover = world.build<simpleMoveCameraToPosition>(
            "{position: [2, 2, 0], components: {simpleMoveCameraToPosition: {cameraMovementSpeedThirdPerson: 4}}}");
        mover->setCurrentPlayer(rig->playerControllerGameObject);
        mover->useFixedLerpMovement = fixedRate;

        const float distance = Vec3::distance(camera->position(), {2, 2, 0});
        // The mover is built without a rotation, so the target orientation is identity and this is
        // the angle still to turn.
        const float angle = Quat::angle(camera->rotation(), Quat::identity);
        const float start = Time::now();
        mover->moveCamera(true);
        ASSERT_TRUE(world.runUntil([&] { return !mover->movingCamera; }));
        const float took = Time::now() - start;
        if (fixedRate) {
            EXPECT_NEAR(took, 0.5f, 0.05f);
            continue;
        }
        // Each frame closes the share t of what is left, t growing to 1 at distance / speed: it is there sooner.
        const float duration = distance / 4;
        const float frame = Time::delta();
        float left = 1;
        float elapsed = 0;
        // Replays the glide frame by frame. With a duration of 1 s and frames of 0.1 s, the shares
        // 0.1, 0.2 and 0.3 leave 0.9, 0.72 and 0.504 of the way. It is finished when the distance
        // is under 0.01 and the angle under 0.2, both at once; a small distance alone is not
        // enough.
        while (elapsed <= duration + 1 && (left * distance >= 0.01f || left * angle >= 0.2f)) {
            elapsed += frame;
            // Capping the share at 1 keeps the remainder from turning negative once elapsed passes
            // the duration.
            left *= 1 - Math::min(elapsed / duration, 1.0f);
        }
        EXPECT_LT(took, duration);
        EXPECT_NEAR(took, elapsed, 2.5f * frame);
    }
}

namespace {

// The world is declared first, so it is destroyed last, after the two references into it.
struct PauseBench {
    TestWorld world;
    Ref<playerCamera> rig;
    Ref<pauseOrResumePlayerControllerAndCameraSystem> pause;

    PauseBench()
    {
        world.spawn("setup/scene_setup");
        world.spawn("city/ground");
        rig = world.spawn<playerCamera>("player/player");
        // The player is spawned before this component is added and is not assigned by hand; a
        // frame then passes before a test asks for a pause.
        pause = world.add<pauseOrResumePlayerControllerAndCameraSystem>("Cut-scene");
        world.step();
    }

    bool paused() const { return pause->playerComponentsPaused; }
};

}

TEST(ScriptedCameras, APausedPlayerResumesAfterItsDelayOrWhenToldAndNotTwice)
{
    PauseBench bench;
    bench.pause->resumePlayerAfterDelay = true;
    bench.pause->delayToResumePlayer = 1;
    bench.pause->pauseOrPlayPlayerComponents(true);
    ASSERT_TRUE(bench.paused());
    EXPECT_TRUE(bench.pause->playerInput->avoidInputActive);
    EXPECT_TRUE(bench.pause->playerInput->inputPausedForExternalComponents);
    EXPECT_FALSE(bench.rig->cameraCanBeUsed);
    EXPECT_TRUE(bench.pause->playerControllerManager->usingDevice);

    bench.pause->pauseOrPlayPlayerComponents(true);
    EXPECT_TRUE(bench.world.logged("Trying to pause the player when it is already paused, avoiding function call to "
                                   "keep the player in same state"));

    // The checks at 0.9 s and 1.1 s bracket the delay of 1 s.
    bench.world.run(0.9s);
    EXPECT_TRUE(bench.paused());
    bench.world.run(0.2s);
    EXPECT_FALSE(bench.paused());
    EXPECT_TRUE(bench.rig->cameraCanBeUsed);
    EXPECT_FALSE(bench.pause->playerInput->avoidInputActive);

    // A resume by hand stops the timer: it does not try again.
    bench.pause->pauseOrPlayPlayerComponents(true);
    bench.world.run(0.5s);
    bench.pause->pauseOrPlayPlayerComponents(false);
    // The resume by hand came 0.5 s into the pause, and the run below goes on to 1.5 s, past the
    // moment the timer was due. Clearing the log first means that a message found afterwards can
    // come from nothing but a late resume.
    bench.world.forgetLog();
    bench.world.run(1s);
    EXPECT_FALSE(bench.world.logged("Trying to resume the player when it is already resumed"));
}

TEST(ScriptedCameras, AParkedCameraGlidesBackAndOnlyThenThePlayerResumes)
{
    PauseBench bench;
    const Ref<Transform> camera = bench.rig->getMainCamera()->transform();
    const Ref<Transform> home = camera->parent();

    // Not moved: the return does nothing, and the player stays paused.
    bench.pause->pauseOrPlayPlayerComponents(true);
    bench.pause->resetCameraPosition();
    bench.world.run(2s);
    EXPECT_TRUE(bench.paused());
    bench.pause->pauseOrPlayPlayerComponents(false);

    // The flag is set before the pause, because it is the pause that takes a moved camera off its
    // parent.
    bench.pause->cameraIsMoved = true;
    bench.pause->resetCameraPositionSpeed = 2;
    // Read while the camera is still attached: this local offset is what the glide has to restore.
    const Vec3 offset = camera->localPosition();
    bench.pause->pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(camera->parent());
    camera->setPosition(camera->position() + Vec3(0, 3, 0));

    bench.pause->resetCameraPosition();
    // The parent is back at once, whereas the position still has to glide; the player stays paused
    // until that is over.
    EXPECT_EQ(camera->parent(), home);
    ASSERT_TRUE(bench.world.runUntil([&] { return !bench.paused(); }, 5s));
    EXPECT_LT(Vec3::distance(camera->localPosition(), offset), 0.02f);
}

// No player is in this world. Besides the warning, playerComponentsPaused must stay false, or the
// component would report a pause that touched nothing.
TEST(ScriptedCameras, APauseWithoutAPlayerWarnsAndChangesNothing)
{
    TestWorld world;
    const auto pause = world.add<pauseOrResumePlayerControllerAndCameraSystem>("Cut-scene");
    world.step();
    pause->pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(pause->playerComponentsPaused);
    EXPECT_TRUE(world.logged("WARNING: no player controller has been assigned to the mission. Make sure to use a "
                             "trigger to activate the mission or assign the player manually"));
}

}
