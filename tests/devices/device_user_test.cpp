#include "character/controller/playerController.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(DeviceUser, ReleasingTheUseInputOnAPickupEndsItsHoldWithoutStartingAnother)
{
    TestWorld world;
    const auto user = world.add<usingDevicesSystem>("Player");
    user->canUseDevices = true;
    user->holdInteractionButtonEnabled = true;
    user->holdButtonToTakePickupsAround = true;
    const auto crate = world.build<electronicDevice>(R"(
        name: Crate
        components:
          deviceStringAction:
            deviceAction: Take
            useHoldInteractionButton: true
            holdInteractionButtonDuration: 0.5
          electronicDevice: {}
    )");
    user->addDeviceToList(crate->object());
    user->updateClosestDeviceList();
    user->currentDeviceIsPickup = true;  // What the prompt finds on a pickup.

    user->inputActivateDevice();
    user->inputHoldToPickObjectsAround();
    ASSERT_TRUE(user->holdingInteractionButtonActive);
    world.step(6);
    user->inputReleaseToPickObjectsAround();
    EXPECT_FALSE(user->holdingInteractionButtonActive);
    EXPECT_FALSE(user->holdingButton);

    world.run(1s);
    EXPECT_FALSE(crate->usingDevice);
}

TEST(DeviceUser, TheScreenCentreChoosesByDepthTooAndALockedCameraChoosesByWorldDistanceWithoutTheLimit)
{
    struct Case {
        bool lockedCamera;
        Vec3 first, second;  ///< Listed in this order; the character and the camera stand at the origin.
        int chosen;
    };
    for (const auto& [lockedCamera, first, second, chosen] : {
             Case{false, {0, 0, 5}, {0, 0, 3}, 1},  // The same screen point: the nearer wins.
             Case{false, {0, 0, 25}, {0, 0, 30}, -1},  // Neither is below 20 from the centre, depth counted.
             Case{true, {0, 0, 25}, {0, 0, 30}, 0},  // World distances, and the limit is not one of them.
             Case{true, {0, 0, 5}, {0, 0, 3}, 1},
         }) {
        SCOPED_TRACE(testing::Message() << (lockedCamera ? "locked camera" : "free camera") << ", " << first.z
                                        << " and " << second.z);
        TestWorld world;
        const auto user = world.add<usingDevicesSystem>("Player");
        user->mainCamera = world.add<Camera>("Camera");
        user->playerControllerManager = world.add<playerController>("Controller");
        user->playerControllerManager->lockedCameraActive = lockedCamera;
        user->getClosestDeviceToCameraCenter = true;
        user->useMaxDistanceToCameraCenter = true;
        user->screenWidth = Screen::width();
        user->screenHeight = Screen::height();
        for (const Vec3 position : {first, second}) {
            const auto device = world.build("{name: Device}");
            device->transform()->setPosition(position);
            user->addDeviceToList(device);
        }

        EXPECT_EQ(user->getclosestDevice(false, false), chosen);
        world.takeFaults();  // The controller stands alone here, without a body to animate.
    }
}

}
}
