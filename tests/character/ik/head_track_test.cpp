/*
 * Checks where the head turns and which figures the head tracker keeps. A look is read in two
 * ways: from the head bone's yaw after 2.5 s of play, with 8 degrees of tolerance, or from the
 * tracker's fields after a few steps, where an exact bound or side matters. Targets are left for
 * the tracker to notice or handed to it, while the camera tests switch the camera manager off and
 * turn its transform themselves.
 */
#include "camera/rig/playerCamera.h"
#include "character/ik/BodyFixture.h"
#include "character/ik/headTrack.h"
#include "character/ik/headTrackTarget.h"
#include "character/ik/pointToLook.h"

namespace Torvane {

namespace {

class BodyHead : public BodyFixture {
protected:
    // The trigger reaches 5 from the target. Tests that place it nearer leave the tracker to
    // notice it; the long-distance test places it farther and registers it by hand.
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

    // Lets the head come to rest, then flattens its gaze so that pitch does not count. Yaw is
    // positive to the right: a target at x 1, z 1 gives 45.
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
    // About 1.4 away on the ground plane, against 3.5 for the first, and on the other side, so the
    // sign of the yaw tells which one won.
    const auto nearer = targetAt({1, 1.6f, 1});
    EXPECT_NEAR(settledYaw(), 45, 8);

    destroy(nearer->object());
    EXPECT_NEAR(settledYaw(), -45, 8);

    // The wall covers x -2.5 to 0.5 at z 1.5. The line to the remaining target crosses it at x
    // -1.5, so nothing is in sight and the head returns to straight ahead.
    block({-1, 1, 1.5f}, {3, 4, 0.2f});
    EXPECT_NEAR(settledYaw(), 0, 8);
}

TEST_F(BodyHead, TheEditorsSwitchLeavesAPlayingHeadLooking)
{
    targetAt({1, 1.6f, 1});
    track->setHeadTrackEnabledStateFromEditor(false);
    EXPECT_TRUE(track->isHeadTrackEnabled());
    EXPECT_NEAR(settledYaw(), 45, 8);
}

TEST_F(BodyHead, FollowsTheCameraAndMirrorsItBehindTheBack)
{
    track->lookInCameraDirection = true;
    track->headTrackPaused = false;
    track->lookInOppositeDirectionOutOfRange = true;
    // Switched off, the manager does not turn its transform away from the angle a case sets.
    track->playerCameraManager->setEnabled(false);

    // Beyond the range the angle is mirrored front to back and keeps its side: 140 becomes 180 -
    // 140 = 40, and -150 becomes -30.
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
    // Two steps in, more than half the weight must remain, which tells a fade from a sudden stop.
    world.step(2);
    EXPECT_GT(track->currentHeadWeight, 0.5f);
    EXPECT_NEAR(settledYaw(), 0, 8);
    EXPECT_FALSE(track->useSmoothHeadTrackDisable);
}

TEST_F(BodyHead, ATargetIsInRangeUpToTheBoundOnItsAngleAndFromTheLowerBoundOnItsSign)
{
    struct Case {
        Vec2 range;
        float angle;
        bool inRange;
    };
    // The first bound limits the signed angle from below, the second its size.
    const Case cases[] = {
        {{-90, 90}, 85, true},  {{-90, 90}, -85, true},  {{-30, 60}, 55, true},
        {{-30, 60}, -25, true}, {{-30, 60}, -35, false}, {{-30, 60}, 65, false},
        {{-90, 45}, -40, true}, {{-90, 45}, -50, false}, {{-90, 45}, 50, false},
    };
    const Transform& body = *character->transform();
    // Targets are placed round a point straight above the feet, as high as the head bone is far
    // from them, so that a sideways offset of the bone does not skew a case's angle.
    const Vec3 head = body.position() + body.up() * Vec3::distance(body.position(), bone(HumanBone::head)->position());

    for (const bool vertical : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(::testing::Message() << (vertical ? "vertical " : "horizontal ") << test.angle);
            // The axis not under test keeps the wide range, so it cannot be what rejects the
            // target.
            track->rangeAngleX = vertical ? test.range : Vec2{-90, 90};
            track->rangeAngleY = vertical ? Vec2{-90, 90} : test.range;

            // Below the forward direction, or to its right, is positive.
            const float radians = test.angle * Math::degToRad;
            const Vec3 away = vertical ? Vec3{0, -Math::sin(radians), Math::cos(radians)}
                                       : Vec3{Math::sin(radians), 0, Math::cos(radians)};
            const auto target = targetAt(head + body.rotation() * away * 3);
            // Without a sight check the target counts as visible even when out of range, which
            // keeps the two results apart.
            target->visibilityTypes = headTrackTarget::targetVisibilityTypes::None;
            world.step(3);
            EXPECT_TRUE(track->currentTargetVisible);
            EXPECT_EQ(track->targetOnHeadRange, test.inRange);
            EXPECT_NEAR(vertical ? track->temporalVerticalAngle : track->temporalHorizontalAngle, test.angle, 3);
            // Gone before the next case, with a step for the tracker to drop it, so that two
            // targets do not compete.
            destroy(target->object());
            world.step();
        }
    }
}

TEST_F(BodyHead, TheMirroredLookKeepsItsSideNearStraightBehind)
{
    track->lookInOppositeDirectionOutOfRange = true;
    track->playerCameraManager->setEnabled(false);

    struct Case {
        float camera;
        float mirrored;
        bool onTheRight;
    };
    // Within 20 degrees of straight behind, the side stays what it was.
    const Case sweep[] = {{50, 130, true},  {170, 10, true},    {-170, -10, true}, {-150, -30, false},
                          {170, 10, false}, {-170, -10, false}, {150, 30, true}};
    // The order of the sweep matters, as each step inherits the side from the one before: 170 is
    // on the right after 50, but on the left after -150, though its mirrored angle is 10 both
    // times.
    for (const Case& step : sweep) {
        SCOPED_TRACE(step.camera);
        track->playerCameraManager->transform()->setEulerAngles({0, step.camera, 0});
        world.step();
        EXPECT_NEAR(track->currentHorizontalAngle, step.mirrored, 0.01f);
        EXPECT_NEAR(track->currentHorizontalAngleABS, Math::abs(step.mirrored), 0.01f);
        EXPECT_EQ(track->lookingAtRight, step.onTheRight);
        EXPECT_NEAR(track->currentOppositeCameraParentRotation.y, step.mirrored, 0.01f);
    }
}

// A lone target is chosen however far it is; among several, none beyond `longDistance` (1000) is, the last choice
// standing when all are, and of two at one distance the one registered first.
TEST_F(BodyHead, OfSeveralTargetsOnlyOneWithinTheLongDistanceIsChosen)
{
    const Vec3 origin = character->transform()->position();
    const auto registerAt = [&](float metresAhead, float metresAside = 0) {
        const auto target = targetAt(origin + Vec3{metresAside, 0, metresAhead});
        track->checkHeadTrackTarget(target);
        world.step(2);
        return target;
    };

    const auto lone = registerAt(1500);
    EXPECT_TRUE(track->currentLookTarget == lone);
    registerAt(2000);
    EXPECT_TRUE(track->currentLookTarget == lone) << "both beyond the long distance";
    registerAt(1001);
    EXPECT_TRUE(track->currentLookTarget == lone) << "1001 is beyond it as well";

    // At 999 ahead and 20 aside the distance is about 999.2, still within 1000, and the same for
    // its twin on the other side.
    const auto first = registerAt(999, 20);
    registerAt(999, -20);
    EXPECT_TRUE(track->currentLookTarget == first) << "the earlier of two at one distance";

    const auto nearest = registerAt(30);
    EXPECT_TRUE(track->currentLookTarget == nearest);
    destroy(nearest->object());
    world.step(2);
    EXPECT_TRUE(track->currentLookTarget == first) << "a destroyed target gives way";
}

TEST_F(BodyHead, APointToLookFallsBackOnItsOwnObject)
{
    const auto point = world.add<pointToLook>();
    EXPECT_EQ(point->getPointToLookTransform(), point->transform());
}

}

}
