#include "character/controller/playerController.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// The text shown is taken from the action text as it stands at the first frame, and the alternative is shown only
// when there is one.
TEST(InteractionPrompt, ShowsTheActionTextOfItsFirstFrameAndTheAlternativeOnlyWhenItHasOne)
{
    TestWorld world;
    const auto prompt = world.build<deviceStringAction>("components: {deviceStringAction: {deviceAction: Open}}");
    prompt->deviceAction = "Pull";
    world.step(1);
    EXPECT_EQ(prompt->getDeviceAction(), "Pull");

    prompt->changeActionName(true);
    EXPECT_TRUE(prompt->showingSecondaryAction);
    EXPECT_EQ(prompt->getDeviceAction(), "Pull");

    prompt->secondaryDeviceAction = "Push";
    prompt->changeActionName(true);
    EXPECT_EQ(prompt->getDeviceAction(), "Push");
    prompt->changeActionName(false);
    EXPECT_FALSE(prompt->showingSecondaryAction);
    EXPECT_EQ(prompt->getDeviceAction(), "Pull");
}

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

TEST(DeviceUser, AHoldToUseActivatesTheFrameAfterItsTimerReachesTheDurationAndNotWhenLetGoOrClearedBefore)
{
    enum class Ending { held, releasedAt375ms, listClearedAt375ms };
    for (const Ending ending : {Ending::held, Ending::releasedAt375ms, Ending::listClearedAt375ms}) {
        SCOPED_TRACE(static_cast<int>(ending));
        TestWorld world;
        world.setFrameRate(8);  // An eighth of a second a frame: 0.5 s is four frames, exactly.
        const auto user = world.add<usingDevicesSystem>("Player");
        user->canUseDevices = true;
        user->holdInteractionButtonEnabled = true;
        const auto lever = world.build<electronicDevice>(R"(
            name: Lever
            components:
              deviceStringAction: {deviceAction: Pull, useHoldInteractionButton: true,
                                   holdInteractionButtonDuration: 0.5}
              electronicDevice: {}
        )");
        user->addDeviceToList(lever->object());
        user->updateClosestDeviceList();
        world.step();

        user->inputActivateDevice();  // The timer counts this frame's eighth at once.
        ASSERT_TRUE(user->holdingInteractionButtonActive);
        world.step(2);  // 0.375 s.
        if (ending == Ending::releasedAt375ms) user->inputReleaseToPickObjectsAround();
        if (ending == Ending::listClearedAt375ms) user->clearDeviceList();
        EXPECT_EQ(user->holdingInteractionButtonActive, ending == Ending::held);

        world.step();  // 0.5 s: reached, and the use waits for the next frame.
        EXPECT_FALSE(lever->usingDevice);
        world.step();
        EXPECT_EQ(lever->usingDevice, ending == Ending::held);
        EXPECT_FALSE(user->holdingInteractionButtonActive);
        world.run(1s);
        EXPECT_EQ(lever->usingDevice, ending == Ending::held);
    }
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
