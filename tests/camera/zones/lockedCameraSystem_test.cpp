/*
 * Builds a player rig and a locked camera system in a test world and checks which camera the rig
 * ends up following. Cameras are reached in three ways: by assigning the player at the start, by
 * entering a trigger, and by setting the camera transform directly. Each change is read back from
 * the rig or from the current flags of the zones.
 */
#include "camera/rig/playerCamera.h"
#include "camera/zones/camera2_5dZoneLimitSystem.h"
#include "camera/zones/lockedCameraSystem.h"
#include "core/events/eventTriggerSystem.h"
#include "support/testing.h"

namespace Torvane {

TEST(LockedCameraSystem, BuiltCamerasAreWiredToTheirOwnTriggers)
{
    TestWorld world;
    world.spawn("setup/scene_setup");
    world.spawn("city/ground");
    const auto rig = world.spawn<playerCamera>("player/player");
    const auto system = world.spawn<lockedCameraSystem>("camera_zones/system", {0, 1, 10});
    // These calls build on each other's indices: zone 0, its camera 0, a pivot for it, then a copy
    // that becomes camera 1 and receives the trigger.
    system->addNewCameraZone();
    system->addNewCameraTransformElememnt(0);
    system->addLockedCameraPivotTopDown(0, 0);
    system->duplicateLockedCamera(0, 0);
    system->addCameraTrigger(0, 1);

    const auto& cameras = system->lockedCameraList[0]->cameraTransformList;
    // Set to true so the test can show that the start placement skips the smooth move and still
    // leaves this setting as it was.
    cameras[0]->smoothCameraTransition = true;
    system->assignPlayerToStartOnLockedCamera(rig->playerControllerGameObject);
    world.run(0.1s);
    EXPECT_EQ(rig->currentLockedCameraAxisInfo, cameras[0]);
    EXPECT_FALSE(rig->lockedCameraMoving) << "the start view is placed at once";
    EXPECT_TRUE(cameras[0]->smoothCameraTransition);

    // Entering is simulated by a direct call, so the player need not move into the trigger.
    const auto trigger = cameras[1]->triggerTransform.last()->getComponent<eventTriggerSystem>();
    trigger->checkTriggerEventEnterType(rig->playerControllerGameObject);
    EXPECT_EQ(rig->currentLockedCameraAxisInfo, cameras[1]);
    // The copy needs an axis of its own; a shared one would tie both cameras to the same pivot.
    EXPECT_NE(cameras[1]->axis, cameras[0]->axis);
}

TEST(LockedCameraSystem, AFreeZoneGivesTheFreeCameraBackWithoutItsLimit)
{
    TestWorld world;
    world.spawn("setup/scene_setup");
    world.spawn("city/ground");
    const auto rig = world.spawn<playerCamera>("player/player");
    const auto system = world.spawn<lockedCameraSystem>("camera_zones/fixed", {0, 0, 20});
    const auto limit =
        world.build("components: {camera2_5dZoneLimitSystem: {}}")->getComponent<camera2_5dZoneLimitSystem>();
    world.run(0.1s);

    const auto& inside = system->lockedCameraList[0]->cameraTransformList[0];
    const auto& wayOut = system->lockedCameraList[1]->cameraTransformList[0];
    // The list copies the handles, not the cameras, so the settings reach the cameras of both
    // zones.
    for (const auto& camera : {inside, wayOut}) {
        camera->useCameraLimitSystem = true;
        camera->mainCamera2_5dZoneLimitSystem = limit;
    }

    system->getPlayerGameObject(rig->playerControllerGameObject);
    system->setCameraTransform(inside->cameraPosition->object());
    EXPECT_FALSE(rig->isCameraTypeFree());
    EXPECT_TRUE(rig->useCameraLimit);
    EXPECT_TRUE(system->lockedCameraList[0]->isCurrentCameraTransform);

    // Cleared by hand: the way out also asks for the limit, so a value still false after the
    // change shows that a free zone does not apply it.
    rig->useCameraLimit = false;
    system->setCameraTransform(wayOut->cameraPosition->object());
    world.run(1s);
    EXPECT_TRUE(rig->isCameraTypeFree());
    EXPECT_FALSE(rig->useCameraLimit);
    EXPECT_FALSE(system->lockedCameraList[0]->isCurrentCameraTransform);
    EXPECT_TRUE(system->lockedCameraList[1]->isCurrentCameraTransform);
}

}
