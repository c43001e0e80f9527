#include "camera/rig/playerCamera.h"
#include "character/ik/BodyFixture.h"
#include "character/ik/headTrack.h"
#include "character/ik/headTrackTarget.h"
#include "character/ik/pointToLook.h"

namespace Torvane {

namespace {

class BodyHead : public BodyFixture {
protected:
    Ref<headTrackTarget> targetAt(Vec3 position)
    {
        const auto target = world.build<headTrackTarget>(R"(
            layer: Ignore Raycast
            components:
              SphereCollider: {radius: 5, isTrigger: true}
              headTrackTarget: {tagsToLocate: [Untagged], visibilityTypes: Raycast}
        )");
        target->transform()->setPosition(position);
        return target;
    }

    float settledYaw()
    {
        world.run(2.5s);
        const Vec3 gaze = bone(HumanBone::head)->forward();
        return Vec3::signedAngle(Vec3::forward, gaze.withY(0), Vec3::up);
    }

    Ref<headTrack> track = character->getComponent<headTrack>();
};

TEST_F(BodyHead, LooksAtTheNearestTargetInSight)
{
    targetAt({-2.5f, 1.6f, 2.5f});
    const auto nearer = targetAt({1, 1.6f, 1});
    EXPECT_NEAR(settledYaw(), 45, 8);

    destroy(nearer->object());
    EXPECT_NEAR(settledYaw(), -45, 8);

    block({-1, 1, 1.5f}, {3, 4, 0.2f});
    EXPECT_NEAR(settledYaw(), 0, 8);
}

TEST_F(BodyHead, FollowsTheCameraAndMirrorsItBehindTheBack)
{
    track->lookInCameraDirection = true;
    track->headTrackPaused = false;
    track->lookInOppositeDirectionOutOfRange = true;
    track->playerCameraManager->setEnabled(false);

    const std::pair<float, float> cameraAndHead[] = {{50, 50}, {-50, -50}, {140, 40}, {-150, -30}};
    for (const auto& [camera, head] : cameraAndHead) {
        track->playerCameraManager->transform()->setEulerAngles({0, camera, 0});
        EXPECT_NEAR(settledYaw(), head, 8) << camera;
    }
}

TEST_F(BodyHead, ASmoothPauseFadesTheLookAndThenEnds)
{
    targetAt({1, 1.6f, 1});
    settledYaw();

    track->setHeadTrackSmoothPauseState(true);
    world.step(2);
    EXPECT_GT(track->currentHeadWeight, 0.5f);
    EXPECT_NEAR(settledYaw(), 0, 8);
    EXPECT_FALSE(track->useSmoothHeadTrackDisable);
}

TEST_F(BodyHead, APointToLookFallsBackOnItsOwnObject)
{
    const auto point = world.add<pointToLook>();
    EXPECT_EQ(point->getPointToLookTransform(), point->transform());
}

}

}
