#include "camera/rig/playerCamera.h"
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
    system->addNewCameraZone();
    system->addNewCameraTransformElememnt(0);
    system->addLockedCameraPivotTopDown(0, 0);
    system->duplicateLockedCamera(0, 0);
    system->addCameraTrigger(0, 1);

    const auto& cameras = system->lockedCameraList[0]->cameraTransformList;
    cameras[0]->smoothCameraTransition = true;
    system->assignPlayerToStartOnLockedCamera(rig->playerControllerGameObject);
    world.run(0.1s);
    EXPECT_EQ(rig->currentLockedCameraAxisInfo, cameras[0]);
    EXPECT_FALSE(rig->lockedCameraMoving) << "the start view is placed at once";
    EXPECT_TRUE(cameras[0]->smoothCameraTransition);

    const auto trigger = cameras[1]->triggerTransform.last()->getComponent<eventTriggerSystem>();
    trigger->checkTriggerEventEnterType(rig->playerControllerGameObject);
    EXPECT_EQ(rig->currentLockedCameraAxisInfo, cameras[1]);
    EXPECT_NE(cameras[1]->axis, cameras[0]->axis);
}

}
