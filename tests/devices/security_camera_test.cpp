#include "devices/cameras/securityCamera.h"
#include "devices/cameras/securityCameraControl.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A camera on its post and its desk, used by nobody: a camera of the test's own looks at the desk.
class SecurityCameraTest : public testing::Test {
protected:
    void SetUp() override
    {
        camera = world.spawn<securityCamera>("security/security_camera", {0, 0, 5});
        // Beside a player, whose grenade counter the desk's use fades.
        desk = world.build<securityCameraControl>(R"(
            children:
              Player:
                children:
                  HUD: {children: {Player HUD: {children: {Grenades: {components: {CanvasGroup: {}}}}}}}
              Desk: {extends: security/camera_desk}
        )");
        desk->securityCameraObject = camera->object();
        view = world.build(R"(
            name: View
            position: [0, 1.5, 1.0]
            rotation: [14, 180, 0]
            components: {Camera: {}}
        )");
        world.step();
        desk->setEnabled(true);
        desk->mainCamera = view->getComponent<Camera>();
        world.step();
    }

    Vec2 onScreen(std::string_view part) const
    {
        const Vec3 point = desk->mainCamera->worldToScreenPoint(desk->transform()->find(part)->position());
        return {point.x, point.y};
    }

    /// Holds the mouse on the lever and drags it by an offset, then holds it there for a few frames.
    void dragLever(Vec2 offset)
    {
        const Vec2 lever = onScreen("Top/Lever Socket/Axis X/Axis Z/Lever") + Vec2(0, 12);
        user.moveMouseTo(lever);
        user.keyDown(KeyCode::Mouse0);
        world.step();
        user.moveMouseTo(lever + offset);
        world.step(3);
    }

    TestWorld world;
    TestUser user{world};
    Ref<securityCamera> camera;
    Ref<securityCameraControl> desk;
    Ref<SceneObject> view;
};

TEST_F(SecurityCameraTest, AShortDragPassesItsRawOffsetAndALongOneAUnitDirection)
{
    ASSERT_TRUE(camera->cam->enabled());
    dragLever({0.5f, 0});
    ASSERT_TRUE(desk->touching);
    EXPECT_NEAR(camera->axisValues.x, 0.5f, 1e-4f);
    EXPECT_NEAR(camera->axisValues.y, 0, 1e-4f);
    user.moveMouseBy({39.5f, 0});
    world.step();
    EXPECT_NEAR(camera->axisValues.x, 1, 1e-4f);
    EXPECT_GT(camera->lookAngle.x, 0);
    EXPECT_FALSE(desk->joystickAxisX->localRotation() == Quat::identity);  // The lever leans.
}

TEST_F(SecurityCameraTest, LettingGoRecentresTheLeverAndStopsTheCameraTurning)
{
    dragLever({0, 40});
    EXPECT_GT(camera->lookAngle.y, 0);
    user.keyUp(KeyCode::Mouse0);
    world.step();
    EXPECT_FALSE(desk->touching);
    EXPECT_EQ(desk->lookAngle, Vec2::zero);
    EXPECT_EQ(camera->axisValues, Vec2::zero);
    world.step();  // The camera may have turned once more in the frame of the release, before the desk saw it.
    const float tilt = camera->lookAngle.y;
    world.run(0.5s);
    EXPECT_FLOAT_EQ(camera->lookAngle.y, tilt);
    EXPECT_TRUE(desk->joystickAxisZ->localRotation() == Quat::identity);
}

TEST_F(SecurityCameraTest, ThePanAndTiltStayWithinTheirRanges)
{
    dragLever({40, -40});
    world.run(3s);
    EXPECT_FLOAT_EQ(camera->lookAngle.x, camera->clampTiltY.y);
    EXPECT_FLOAT_EQ(camera->lookAngle.y, -camera->clampTiltX.x);
    EXPECT_FLOAT_EQ(desk->lookAngle.x, desk->clampTiltZ.y);
}

TEST_F(SecurityCameraTest, HoldingZoomInStopsAtTheNarrowestViewAndSwitchingOffRestoresTheField)
{
    const float original = camera->originalFov;
    user.moveMouseTo(onScreen("Top/Zoom In"));
    user.keyDown(KeyCode::Mouse0);
    world.step();
    EXPECT_TRUE(desk->zoomIn);
    world.run(4s);
    EXPECT_FLOAT_EQ(camera->cam->fieldOfView, camera->zoomLimit.x);
    EXPECT_LT(desk->zoomInButton->transform()->localPosition().y, 0.015f);  // The button went down.
    user.keyUp(KeyCode::Mouse0);
    world.run(0.5s);
    EXPECT_FALSE(desk->zoomIn);
    EXPECT_NEAR(desk->zoomInButton->transform()->localPosition().y, 0.015f, 1e-4f);  // And back up.

    desk->setEnabled(false);
    EXPECT_FALSE(desk->controlEnabled);
    EXPECT_FALSE(camera->cam->enabled());
    EXPECT_FLOAT_EQ(camera->cam->fieldOfView, original);
}

TEST_F(SecurityCameraTest, RemoteSteeringStopsWithZeroedAnglesAndTheBasesKeepTheirPose)
{
    desk->setEnabled(false);  // Only the remote control steers.
    camera->overrideControlState(true);
    camera->currentLookAngle = {10, 20};
    camera->baseY->transform()->setLocalRotation(Quat::euler(0, 20, 0));
    camera->overrideControlState(false);
    EXPECT_EQ(camera->currentLookAngle, Vec2::zero);
    EXPECT_EQ(camera->axisValues, Vec2::zero);
    world.step(3);
    EXPECT_TRUE(camera->baseY->transform()->localRotation() == Quat::euler(0, 20, 0));
}

}
}
