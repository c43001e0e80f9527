#include "camera/scanner/simpleScannerSystem.h"
#include "support/testing.h"

namespace Torvane {

// On and off by turns, the camera shows the scanner's layers or its own, and each change fires its event once; a
// second call for the state it has, or a switched-off scanner, changes nothing.
TEST(SimpleScanner, SwitchesTheCamerasLayersAndTellsEachChangeOnce)
{
    TestWorld world;
    const auto scanner = world.build<simpleScannerSystem>(R"(
        name: Scanner Camera
        components:
          Camera: {}
          simpleScannerSystem:
            mainCamera: .
            regularLayerMask: [Default]
            scannerLayerMask: [Default, npc]
            useEventsOnCameraStateChange: true
    )");
    int turnedOn = 0;
    int turnedOff = 0;
    scanner->eventOnCameraActive.addListener(nullptr, [&] { ++turnedOn; });
    scanner->eventOnCameraDeactivate.addListener(nullptr, [&] { ++turnedOff; });
    world.step();
    const Ref<Camera> camera = scanner->mainCamera;
    ASSERT_TRUE(camera);

    scanner->toggleCameraEnabledState();
    EXPECT_TRUE(scanner->cameraActive);
    EXPECT_EQ(camera->cullingMask.bits, LayerMask::named({"Default", "npc"}).bits);
    scanner->enableOrDisableCamera(true);
    EXPECT_EQ(turnedOn, 1);

    scanner->toggleCameraEnabledState();
    EXPECT_FALSE(scanner->cameraActive);
    EXPECT_EQ(camera->cullingMask.bits, LayerMask::named({"Default"}).bits);
    EXPECT_EQ(turnedOff, 1);

    scanner->simpleScannerCameraEnabled = false;
    scanner->toggleCameraEnabledState();
    EXPECT_FALSE(scanner->cameraActive);
    EXPECT_EQ(camera->cullingMask.bits, LayerMask::named({"Default"}).bits);
    EXPECT_EQ(turnedOn, 1);
}

}
