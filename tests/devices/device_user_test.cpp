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

}
}
