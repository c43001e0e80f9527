// The camera and device movers, driven directly on the player of "Training Ground".
#include "camera/rig/playerCamera.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/moveDeviceToCamera.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// googletest makes a new fixture object for each test, so a camera left on a mover or a player
// left using a device does not reach the next test.
class CameraMovers : public testing::Test, public PlaySession {
protected:
    // Base classes are constructed before members, so `player` from the session is ready when this
    // initialiser uses it.
    Ref<Transform> camera = player->getPlayerCameraManager()->getMainCamera()->transform();

    /// A mover whose viewpoint is its own object, put where the camera is now plus an offset.
    Ref<moveCameraToDevice> viewpointAt(Vec3 offset, std::string_view settings = "{}")
    {
        // The settings bring their own braces, with "{}" for the defaults, since they replace the
        // whole value of the component.
        const auto mover =
            world.build<moveCameraToDevice>(fmt::format("{{components: {{moveCameraToDevice: {}}}}}", settings));
        // The pose is taken from the camera at the moment of the call, and the offset is along
        // world axes. Later camera moves do not shift the viewpoint.
        mover->transform()->setPose(camera->position() + offset, camera->rotation());
        mover->setCurrentPlayer(player->object());
        return mover;
    }
};

TEST_F(CameraMovers, ACameraAlreadyAtItsViewpointEndsTheMoveByDistance)
{
    const auto mover = viewpointAt(Vec3::zero, "{useFixedLerpMovement: false}");
    mover->moveCamera(true);
    EXPECT_TRUE(player->usingDevice);
    // The camera becomes a child of the mover as soon as the move is asked for, so a local
    // position of zero means that it is at the viewpoint.
    EXPECT_EQ(camera->parent(), mover->transform());
    EXPECT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 1.1s));
    EXPECT_TRUE(isNear(camera->localPosition(), Vec3::zero, 0.01f));
}

TEST_F(CameraMovers, EveryModeAndSpeedArrives)
{
    struct Case {
        const char* settings;
    };
    // The modes are fixed-time and distance-based movement, each also with a speed of 0, and a
    // jump without smoothing. All five share one session, so each must bring the camera home
    // before the next begins.
    for (const Case& each : {Case{"{}"}, Case{"{fixedLerpMovementSpeed: 0}"}, Case{"{useFixedLerpMovement: false}"},
                             Case{"{useFixedLerpMovement: false, cameraMovementSpeedThirdPerson: 0}"},
                             Case{"{smoothCameraMovement: false}"}}) {
        // Noted before the move, because the request changes the camera's parent and the way back
        // is checked against this one.
        const Ref<Transform> home = camera->parent();
        const auto mover = viewpointAt({0.5f, 0.3f, 1}, each.settings);
        mover->moveCamera(true);
        ASSERT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 8s)) << each.settings;
        // One more frame runs after the move reports its end, so the check covers the pose that
        // lasts and not just the one at the final step.
        world.step();
        EXPECT_TRUE(isNear(camera->position(), mover->transform()->position(), 0.01f)) << each.settings;
        EXPECT_FALSE(std::isnan(camera->position().x)) << each.settings;

        mover->moveCamera(false);
        ASSERT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 8s)) << each.settings;
        world.step();
        EXPECT_EQ(camera->parent(), home) << each.settings;
        EXPECT_TRUE(isNear(camera->localPosition(), Vec3::zero, 0.01f)) << each.settings;
        EXPECT_FALSE(player->usingDevice) << each.settings;
    }
}

TEST_F(CameraMovers, UnderFullBodyAwarenessOnlyTheOrientationChangesWhenAsked)
{
    player->fullBodyAwarenessActive = true;
    // The offset gives the viewpoint a different position as well as a different direction, so a
    // camera that followed the position would be more than a metre from `before`.
    const auto mover = viewpointAt({0, 0.5f, 1}, "{ignoreCameraPositionAdjusmentOnFBA: true}");
    // Multiplied on the right, the 40° turn is about the camera's own up axis.
    mover->transform()->setRotation(camera->rotation() * Quat::euler(0, 40, 0));
    const Vec3 before = camera->position();

    mover->moveCamera(true);
    ASSERT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 3s));
    EXPECT_TRUE(isNear(camera->position(), before, 0.01f));
    EXPECT_TRUE(isNear(camera->forward(), mover->transform()->forward(), 0.01f));
    player->fullBodyAwarenessActive = false;
}

TEST_F(CameraMovers, ARepeatedRequestIsIgnoredAndASecondMoverLeavesTheCharacterAlone)
{
    const auto first = viewpointAt({0, 0, 1});
    first->moveCamera(true);
    // The repeat must leave the first move as it is: after two seconds the camera is still on this
    // mover and the player still using it.
    first->moveCamera(true);
    world.run(2s);
    EXPECT_TRUE(player->usingDevice);
    EXPECT_EQ(camera->parent(), first->transform());

    // The second one may not end the first one's use.
    const auto second = viewpointAt({1, 0, 0});
    // Marks this mover as a second one, so that its request to end, made without having begun,
    // leaves the player's state alone.
    second->hasSecondMoveCameraToDevice();
    second->moveCamera(false);
    EXPECT_TRUE(player->usingDevice);

    first->moveCamera(false);
    // The state is given up with the request itself, without waiting for the camera to be back.
    EXPECT_FALSE(player->usingDevice);
    // With this flag set a new request does nothing, so the player stays free.
    first->ignoreMoveCameraFunctionEnabled = true;
    first->moveCamera(true);
    EXPECT_FALSE(player->usingDevice);
}

class DeviceMovers : public CameraMovers {
protected:
    // Builds a device with a trigger box around it and a loose part inside, 50 m up. The settings
    // carry their own braces, and a frame runs before the player is handed over.
    Ref<moveDeviceToCamera> device(std::string_view settings)
    {
        const auto mover = world.build<moveDeviceToCamera>(fmt::format(R"(
            position: [0, 50, 0]
            components:
              BoxCollider#reach: {{isTrigger: true, size: [2, 2, 2]}}
              moveDeviceToCamera: {}
            children:
              Part:
                components: {{BoxCollider: {{size: [0.2, 0.2, 0.2]}}, Rigidbody: {{}}}}
        )",
                                                                       settings));
        world.step();
        mover->setCurrentPlayer(player->object());
        return mover;
    }
};

TEST_F(DeviceMovers, ZoomStopsAtItsLimitsAndAMinimumAboveTheMaximumWins)
{
    struct Case {
        float maxZoom, minZoom;
        bool zoomIn;
        float expected;
    };
    // The last two cases have a minimum of 2 above a maximum of 1. Both directions of zoom then
    // settle at 2, so the minimum is what decides.
    for (const Case& each :
         {Case{1.2f, 0.4f, true, 1.2f}, Case{1.2f, 0.4f, false, 0.4f}, Case{1, 2, true, 2}, Case{1, 2, false, 2}}) {
        const auto mover = device(fmt::format("{{distanceFromCamera: 0.8, maxZoomDistance: {}, minZoomDistance: {}, "
                                              "zoomSpeed: 2}}",
                                              each.maxZoom, each.minZoom));
        mover->moveCamera(true);
        // Zoom is asked for once a frame, as a held button would do. The second that follows lets
        // the device itself catch up with the distance reached.
        for (int frame = 0; frame < 120; ++frame) {
            mover->changeDeviceZoom(each.zoomIn);
            world.step();
        }
        world.run(1s);
        EXPECT_FLOAT_EQ(mover->distanceFromCamera, each.expected) << each.maxZoom << " " << each.minZoom;
        // The device hangs under the camera, so its local position is straight ahead at the zoom
        // distance.
        EXPECT_TRUE(isNear(mover->transform()->localPosition(), Vec3::forward * each.expected, 0.01f));
        // The device has to be put back before the next round, which uses the same camera and
        // player.
        mover->moveCamera(false);
        world.run(2s);
    }
}

TEST_F(DeviceMovers, StoppingInJumpModeHidesTheBlurPanelAndGivesBackCollidersAndLayers)
{
    // Without smoothing the device jumps, so the checks below follow each request with no frame in
    // between. The trigger path "." names the device's own object.
    const auto mover = device(R"({smoothCameraMovement: false, useBlurUIPanel: true, layerToExaminateDevices: UI,
                                  deviceTrigger: ., colliderListToDisable: [Part]})");
    // Starts inactive, so finding it active later shows that the mover turned it on.
    const auto panel = world.build<Transform>("{active: false}")->object();
    mover->examineObjectRenderTexturePanel = panel;
    const auto part = mover->transform()->find("Part");
    // Taken before the device is hung under the camera; the return is checked against this world
    // position.
    const Vec3 home = mover->transform()->position();

    mover->moveCamera(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(mover->transform()->parent(), camera);
    EXPECT_EQ(part->object()->layer(), Layers::indexOf("UI"));
    EXPECT_FALSE(part->object()->getComponent<Collider>()->enabled());
    EXPECT_FALSE(mover->deviceTrigger->enabled());

    mover->moveCamera(false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(isNear(mover->transform()->position(), home));
    EXPECT_EQ(part->object()->layer(), Layers::defaultLayer);
    EXPECT_TRUE(part->object()->getComponent<Collider>()->enabled());
    EXPECT_TRUE(mover->deviceTrigger->enabled());
    EXPECT_FALSE(player->usingDevice);
}

TEST_F(DeviceMovers, AnExaminedBodyIsFrozenAndGetsItsFlagsBack)
{
    // Here the part is what gets examined, not the whole device, so the body itself is brought to
    // 0.6 in front of the camera.
    const auto mover = device("{deviceGameObject: Part, objectHasActiveRigidbody: true, distanceFromCamera: 0.6}");
    const auto body = mover->transform()->find("Part")->object()->getComponent<Rigidbody>();
    ASSERT_TRUE(body);
    // The body has to be dynamic beforehand, or the check that it is dynamic again at the end
    // would prove nothing.
    ASSERT_FALSE(body->isKinematic());

    mover->moveCamera(true);
    world.run(1s);
    // While examined the body is kinematic and without gravity, so physics does not pull it from
    // its place before the camera.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(isNear(body->transform()->localPosition(), {0, 0, 0.6f}, 0.01f));

    mover->moveCamera(false);
    world.run(1.5s);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(body->transform()->parent(), nullptr);  // A body is put back loose, where it was.
}

}
}
