#include "camera/rig/playerCamera.h"
#include "camera/scripted/cameraWaypointSystem.h"
#include "camera/scripted/setCameraFOVValue.h"
#include "camera/scripted/simpleMoveCameraToPosition.h"
#include "core/spline/BezierSpline.h"
#include "support/testing.h"

namespace Torvane {

TEST(ScriptedCameras, APathTakesAsLongAsItsSpeedSaysAndEndsAtSpeedZero)
{
    struct Case {
        bool spline;
        float speed;
        float seconds;
    };
    for (const Case& path : {Case{false, 0.5f, 2}, {false, 0, 0}, {true, 2, 3}, {true, 0, 0}}) {
        TestWorld world;
        const auto system = world.add<cameraWaypointSystem>();
        system->addNewWayPoint();
        system->addNewWayPoint();
        system->setCurrentCameraTransform(createObject("Camera"));
        system->movementSpeed = path.speed;
        system->useBezierCurve = path.spline;
        system->bezierDuration = 1.5f;
        system->spline = world.build<BezierSpline>(
            "components: {BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]]}}");

        bool ended = false;
        system->useEventOnEnd = true;
        system->eventOnEnd.addListener(nullptr, [&] { ended = true; });
        system->checkMovementCoroutine(true);
        ASSERT_TRUE(world.runUntil([&] { return ended; }));
        EXPECT_NEAR(Time::now(), path.seconds, 0.15f);
        EXPECT_LT(Vec3::distance(system->currentCameraTransform->position(), Vec3::forward), 0.02f);
    }
}

TEST(ScriptedCameras, TheCameraGoesToAPointAndComesHome)
{
    TestWorld world;
    world.spawn("setup/scene_setup");
    world.spawn("city/ground");
    const auto rig = world.spawn<playerCamera>("player/player");
    const auto camera = rig->getMainCamera()->transform();
    const auto home = camera->parent();
    const auto mover = world.build<simpleMoveCameraToPosition>(
        "{position: [2, 2, 0], components: {simpleMoveCameraToPosition: {cameraMovementSpeedThirdPerson: 4}}}");
    mover->setCurrentPlayer(rig->playerControllerGameObject);

    for (const bool fixedRate : {true, false}) {
        mover->useFixedLerpMovement = fixedRate;
        mover->moveCamera(true);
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
    lens->enableOrDisableCameraFOVChange(false);
    lens->setCameraFOV(100);
    lens->decreaseFOV();
    EXPECT_EQ(lens->mainCamera->fieldOfView, 70);
}

}
