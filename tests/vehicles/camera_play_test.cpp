// The driver's view of the saloon: behind the car, from the driver's eyes, and back to the player's own on leaving;
// and the rider's of the motorbike and the helicopter.
#include "camera/effects/playerCullingSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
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

// From the motorbike's saddle and the helicopter's seat, the driver's own view takes in the controls in his hands.
TEST(VehicleCameraPlay, FromTheSeatTheDriverSeesTheControlsInHisHands)
{
    struct Case {
        const char* vehicle;
        KeyCode go;
    };
    for (const Case& each : {Case{"vehicles/motorbike", KeyCode::W}, Case{"vehicles/helicopter", KeyCode::Space}}) {
        SCOPED_TRACE(each.vehicle);
        PlaySession session;
        const Vec3 start = session.player->transform()->position();
        const auto vehicle = session.world.spawn(each.vehicle, start + Vec3{3, 0, 0});
        const auto hub = vehicle->getComponent<vehicleHUDManager>();
        const auto rig = vehicle->getComponentInChildren<vehicleCameraController>();
        session.world.run(0.3s);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 8s));
        session.world.run(1s);
        rig->inputChangeCamera();
        session.world.run(1s);
        ASSERT_TRUE(rig->isFirstPersonActive());

        // Both grips, and the hands on them, in the lower part of the picture, and the body as solid as ever; the
        // way ahead above the middle.
        const Ref<Camera> camera = rig->mainCamera;
        const auto culling = session.player->getPlayerCameraManager()->getComponent<playerCullingSystem>();
        const auto controlsInHands = [&](std::string_view when) {
            for (const char* grip : {"Left Grip", "Right Grip"}) {
                const Vec3 seen = camera->worldToViewportPoint(vehicle->transform()->findDescendant(grip)->position());
                EXPECT_GT(seen.y, 0.05f) << grip << " " << when;
                EXPECT_LT(seen.y, 0.4f) << grip << " " << when;
                EXPECT_GT(seen.x, 0.1f) << grip << " " << when;
                EXPECT_LT(seen.x, 0.9f) << grip << " " << when;
            }
            for (const char* hand : {"LeftHand", "RightHand"}) {
                const Vec3 seen =
                    camera->worldToViewportPoint(session.player->transform()->findDescendant(hand)->position());
                EXPECT_GT(seen.y, 0.03f) << hand << " " << when;
                EXPECT_GT(seen.x, 0.05f) << hand << " " << when;
                EXPECT_LT(seen.x, 0.95f) << hand << " " << when;
            }
            EXPECT_FALSE(culling->cullingActive) << when;
            const Vec3 horizon =
                camera->transform()->position() + Vec3::projectOnPlane(vehicle->transform()->forward(), Vec3::up) * 100;
            EXPECT_GT(camera->worldToViewportPoint(horizon).y, 0.5f) << when;
            EXPECT_LT(camera->worldToViewportPoint(horizon).y, 0.8f) << when;
        };
        controlsInHands("standing");

        session.user.keyDown(each.go);
        session.world.run(2s);
        controlsInHands("going");
        session.user.keyUp(each.go);

        // Turned aside to look out of the side, the view still looks down, and does not roll.
        // Measured in the frame that carries the eyes: the bike's leaning body, or the vehicle itself.
        const Ref<Transform> eyes = vehicle->transform()->findDescendant("First Person Eyes")->parent();
        const Ref<Transform> view = camera->transform();
        const float down = Vec3::angle(view->forward(), eyes->up());
        for (int frame = 0; frame < 20; ++frame) session.user.moveMouseBy({25, 0});
        session.world.run(0.5s);
        EXPECT_GT(Vec3::angle(view->forward(), eyes->forward()), 30.0f) << "the view did not turn aside";
        EXPECT_NEAR(Vec3::angle(view->forward(), eyes->up()), down, 1.5f);
        EXPECT_LT(Math::abs(Vec3::dot(view->right(), eyes->up())), 0.03f) << "the view rolled";
    }
}
}
}
