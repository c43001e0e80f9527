// The driver's view of the saloon: behind the car, from the driver's eyes, and back to the player's own on leaving.
#include "camera/rig/playerCamera.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

TEST(VehicleCameraPlay, TheDriverLooksFromBehindTheCarAndThenFromTheSeat)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto rig = car->getComponentInChildren<vehicleCameraController>();
    ASSERT_TRUE(rig);
    session.world.run(0.3s);

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    // The driver walks to the door and gets in first.
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    session.world.run(0.8s);
    EXPECT_TRUE(rig->drivingVehicle);
    EXPECT_EQ(rig->currentStateName, "Third Person");

    const Ref<Transform> mainCamera = rig->mainCameraTransform;
    ASSERT_TRUE(mainCamera);
    EXPECT_EQ(mainCamera->parent(), rig->getCurrentCameraTransform());
    const Vec3 fromCar = car->transform()->inverseTransformPoint(mainCamera->position());
    EXPECT_LT(fromCar.z, -3) << "behind the car";
    EXPECT_GT(fromCar.y, 1) << "above it";
    if (const char* file = std::getenv("TORVANE_VEHICLE_CAMERA_SHOT")) TestUser::screenshot(file);

    rig->inputChangeCamera();
    session.world.run(0.3s);
    EXPECT_EQ(rig->currentStateName, "First Person");
    EXPECT_TRUE(rig->isFirstPersonActive());
    EXPECT_LT(Vec3::distance(mainCamera->position(), rig->getCurrentCameraPivot()->position()), 0.05f);

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    session.world.run(0.5s);
    EXPECT_FALSE(rig->drivingVehicle);
    EXPECT_FALSE(mainCamera->isChildOf(rig->transform()));

    // Stopping the car with nobody aboard leaves the last driver's camera alone.
    EXPECT_FALSE(rig->playerCameraManager);
    const Ref<Transform> cameraParent = mainCamera->parent();
    const float fov =
        session.player->getComponent<playerController>()->getPlayerCameraManager()->getMainCameraCurrentFov();
    car->getComponent<IKDrivingSystem>()->startOrStopVehicle(nullptr, nullptr, Vec3::up, Vec3::zero);
    session.world.run(0.5s);
    EXPECT_EQ(mainCamera->parent(), cameraParent);
    EXPECT_FLOAT_EQ(
        session.player->getComponent<playerController>()->getPlayerCameraManager()->getMainCameraCurrentFov(), fov);
}

}
}
