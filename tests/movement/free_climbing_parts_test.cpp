// The parts of free climbing beyond the station's walls: the test of the surface ahead, the lean limits, the climb
// zones as markers, the pushes, the hands and feet on the wall, and the probe that finds a wall by touch.
#include "character/controller/playerController.h"
#include "movement/free_climbing/climbDetectionCollisionSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/free_climbing/freeClimbSystemIK.h"
#include "movement/free_climbing/freeClimbZoneSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// On the main street, south of every station: a wall across the road whose face looks along -z from z = 0.
constexpr Vec3 wallFoot{0, 0, -30};

class FreeClimbingParts : public testing::Test, public PlaySession {
protected:
    FreeClimbingParts() { climber = player->getComponent<freeClimbSystem>(); }

    /// A wall 4 m wide and 5 m high, leaning back from the climber by `lean` degrees, with a climb zone before it.
    Ref<freeClimbZoneSystem> buildWall(float lean, std::string_view zone = "")
    {
        world.build(fmt::format(R"(
            name: Test Wall
            position: [{}, {}, {}]
            rotation: [{}, 0, 0]
            components:
              BoxCollider: {{center: [0, 2.5, 0.5], size: [4, 5, 1]}}
              freeClimbZoneSystem: {{tagToCheck: Player, activateClimbCheckOnTriggerEnter: false {}}}
        )",
                                wallFoot.x, wallFoot.y, wallFoot.z, -lean, zone));
        return world.build<freeClimbZoneSystem>(fmt::format(R"(
            name: Test Wall Zone
            position: [{}, {}, {}]
            layer: Ignore Raycast
            components:
              BoxCollider: {{center: [0, 3, -0.8], size: [5, 6, 1.6], isTrigger: true}}
              freeClimbZoneSystem: {{tagToCheck: Player, stopClimbOnTriggerExit: true}}
        )",
                                                            wallFoot.x, wallFoot.y, wallFoot.z));
    }

    /// Stands the player that far before the wall's foot, facing it.
    void standBeforeWall(float distance) { goTo("Streets", wallFoot - Vec3{0, 0, distance}, 0); }

    Ref<freeClimbZoneSystem> markerOnWall() const
    {
        return findObject("Test Wall")->getComponent<freeClimbZoneSystem>();
    }

    Ref<freeClimbSystem> climber;
};

}

TEST_F(FreeClimbingParts, TheSurfaceAheadIsGrabbedWithinReachAndWithinTheLeanLimits)
{
    struct Case {
        float lean;  ///< Degrees that the wall's top leans out over the climber.
        float distance;  ///< Of the body from the wall's foot.
        float maxAngle;  ///< The limit of the climber's lean back.
        bool grabbed;
    };
    const Case cases[] = {
        {0, 0.6f, 50, true},   {0, 0.85f, 50, false},  // beyond the 0.8 m reach from the ground
        {30, 1.3f, 20, false},  // overhanging past the limit
        {30, 1.3f, 50, true},  {-20, 0.35f, 50, true},  // leaning back from him
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("lean {} at {} m", each.lean, each.distance));
        buildWall(each.lean);
        climber->maxAngleToStopClimb = each.maxAngle;
        standBeforeWall(each.distance);
        ASSERT_TRUE(climber->checkIfDetectClimbActive);
        EXPECT_EQ(climber->checkIfCanActivateClimbState(), each.grabbed);
        destroy(findObject("Test Wall"));
        destroy(findObject("Test Wall Zone"));
        goTo("Streets", {0, 0, -40}, 0);
    }
}

TEST_F(FreeClimbingParts, ALeanLimitMeasuredInOneClimbDoesNotEndTheNext)
{
    buildWall(8);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    ASSERT_TRUE(climber->climbActive);
    world.run(0.7s);
    ASSERT_NE(climber->surfaceAngle, 0) << "the wall's lean is measured";

    // As if the climber had leant past the other limit for a moment before letting go.
    climber->lastTimeMinAngleOnSurfaceReached = Time::now() - 0.5f;
    climber->lastTimeMaxAngleOnSurfaceReached = Time::now() - 0.5f;
    climber->inputGrabSurface();
    ASSERT_FALSE(climber->climbActive);
    world.run(0.7s);

    climber->inputGrabSurface();
    ASSERT_TRUE(climber->climbActive);
    world.run(1.5s);
    EXPECT_TRUE(climber->climbActive) << "the new climb goes on";
}

TEST_F(FreeClimbingParts, ArmedInTheAirTheCheckAheadGrabsTheWallItMeetsAndThenDisarms)
{
    buildWall(0);
    standBeforeWall(0.7f);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround(); }, 1s));
    climber->setActivateClimbStateOnNextSurfaceDetectedActiveState(true);
    EXPECT_TRUE(world.runUntil([&] { return climber->climbActive; }, 0.5s));
    EXPECT_FALSE(climber->activateClimbStateOnNextSurfaceDetectedActive);

    // Armed on the ground with no wall ahead, it gives up half a second later.
    climber->inputGrabSurface();
    world.runUntil([&] { return player->isPlayerOnGround(); }, 3s);
    goTo("Streets", {0, 0, -40}, 180);
    climber->setActivateClimbStateOnNextSurfaceDetectedActiveState(true);
    world.run(0.6s);
    EXPECT_FALSE(climber->activateClimbStateOnNextSurfaceDetectedActive);
}

TEST_F(FreeClimbingParts, AZoneMarksItsSurfaceAsNotClimbableUntilItIsSwitchedOff)
{
    buildWall(0, ", ignoreSurfaceToClimbEnabled: true");
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    EXPECT_FALSE(climber->climbActive);

    markerOnWall()->setIgnoreSurfaceToClimbEnabledState(false);
    climber->inputGrabSurface();
    EXPECT_TRUE(climber->climbActive);
}

TEST_F(FreeClimbingParts, AZoneThatFreezesItsSurfaceHoldsTheClimberStill)
{
    buildWall(0, ", movementInputDisabledOnSurface: true");
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    ASSERT_TRUE(climber->climbActive);
    world.run(0.7s);
    const Vec3 held = position();
    user.hold(KeyCode::W, 0.6s);
    EXPECT_LT(Vec3::distance(position(), held), 0.02f);
}

TEST_F(FreeClimbingParts, LeavingAZoneThatKeepsTheCheckLetsALaterGrabWork)
{
    const Ref<freeClimbZoneSystem> zone = buildWall(0);
    zone->stopClimbOnTriggerExit = false;
    standBeforeWall(0.6f);
    ASSERT_TRUE(climber->checkIfDetectClimbActive);
    goTo("Streets", {0, 0, -40}, 0);
    EXPECT_TRUE(climber->checkIfDetectClimbActive);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    EXPECT_TRUE(climber->climbActive);
}

// At the top of a wall the climb-up is put on its edge: 4 cm over the highest of the scan's rays, 4 cm apart from
// half a metre up, that still met the wall. A wall hanging over nothing at the feet, one too low for the scan, and
// one leaning 25 degrees are not climbed onto.
TEST_F(FreeClimbingParts, TheClimbUpIsPutOnTheWallsEdgeOnlyWhereTheWallEndsWithinReach)
{
    struct Case {
        const char* wall;
        float bottom, top;  ///< Metres over the ground.
        float lean;  ///< Degrees back from upright.
        bool climbedOnto;
    };
    // The climb-up is last: it takes the action object away.
    const Case cases[] = {
        {"over nothing at the feet", 0.3f, 1.2f, 0, false},
        {"lower than the scan", 0, 0.4f, 0, false},
        {"leaning", 0, 1.2f, 25, false},
        {"upright with a flat top", 0, 1.2f, 0, true},
    };
    const Ref<Transform> climbUp = climber->climbSurfaceActionSystemTransform;
    ASSERT_TRUE(climbUp);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.wall);
        world.build(fmt::format(R"(
            name: Low Wall
            position: [{}, {}, {}]
            rotation: [{}, 0, 0]
            components:
              BoxCollider: {{center: [0, {}, 0.5], size: [4, {}, 1]}}
        )",
                                wallFoot.x, wallFoot.y, wallFoot.z, -each.lean, (each.bottom + each.top) / 2,
                                each.top - each.bottom));
        standBeforeWall(0.4f);
        world.step();
        const Vec3 feet = position();

        climber->checkIfTopSurfaceReached();
        EXPECT_EQ(climbUp->object()->activeSelf(), each.climbedOnto);
        if (each.climbedOnto) {
            // The ray at 1.18 m meets the wall, the one at 1.22 m passes over its edge.
            EXPECT_NEAR(climbUp->position().y - feet.y, 1.18f + 0.04f, 0.005f);
            EXPECT_NEAR(climbUp->position().z, wallFoot.z, 0.005f) << "on the wall's face";
            EXPECT_NEAR(climbUp->position().x, feet.x, 0.005f);
            EXPECT_NEAR(climbUp->forward().z, 1, 0.001f) << "facing the wall, as the climber did";
        }
        destroy(findObject("Low Wall"));
        goTo("Streets", {0, 0, -40}, 0);
    }
}

TEST_F(FreeClimbingParts, AWallLeaningNearItsTopUnderAFlatLedgeIsClimbedOntoOnlyWithTheProbe)
{
    // A wall 1.2 m long leaning 25 degrees back, with a flat ledge laid behind its top edge.
    const Ref<SceneObject> wall = world.build(fmt::format(R"(
        name: Leaning Wall
        position: [{}, {}, {}]
        rotation: [25, 0, 0]
        components:
          BoxCollider: {{center: [0, 0.6, 0.5], size: [4, 1.2, 1]}}
    )",
                                                          wallFoot.x, wallFoot.y, wallFoot.z));
    const Vec3 edge = wall->transform()->position() + wall->transform()->up() * 1.2f;
    ASSERT_GT(edge.z, wallFoot.z + 0.3f) << "the wall leans away from the climber";
    world.build(fmt::format(R"(
        name: Flat Ledge
        position: [{}, {}, {}]
        components:
          BoxCollider: {{size: [4, {}, 1]}}
    )",
                            edge.x, (edge.y + 0.5f) / 2, edge.z + 0.51f, edge.y - 0.5f));

    const Ref<Transform> climbUp = climber->climbSurfaceActionSystemTransform;
    ASSERT_TRUE(climbUp);
    for (const bool probe : {false, true}) {
        SCOPED_TRACE(probe ? "probe" : "rays");
        climber->useRaycastDetectionToClimb = !probe;
        climber->showDebugPrint = true;
        standBeforeWall(0.4f);
        world.step();
        climber->checkIfTopSurfaceReached();
        // Upright within 20 degrees on the rays' path; the probe lets a climber who stands upright onto a flat ledge.
        EXPECT_EQ(climbUp->object()->activeSelf(), probe);
        EXPECT_EQ(world.logged("climb on top on low rotation checked properly, activating"), probe);
    }
}

TEST_F(FreeClimbingParts, WithTheProbeAWallGoingOnAboveWalksOutOnlyOntoAContactBetweenTenAndTwentyDegrees)
{
    buildWall(0);
    climber->useRaycastDetectionToClimb = false;
    const Ref<Transform> climbUp = climber->climbSurfaceActionSystemTransform;
    ASSERT_TRUE(climbUp);
    for (const float slope : {9.9f, 10.1f, 15.0f, 19.9f, 20.1f}) {
        SCOPED_TRACE(slope);
        standBeforeWall(0.4f);
        world.step();
        climber->stopClimbToWalkOnSurfaceActive = false;
        climber->lastTimeSurfaceNotFound = 7;
        climber->updateClimbContactCount(0);
        climber->updateContactNormal(Quat::angleAxis(slope, Vec3::right) * Vec3::up);

        climber->checkIfTopSurfaceReached();
        const bool walkOut = slope > 10 && slope < 20;
        EXPECT_EQ(climber->stopClimbToWalkOnSurfaceActive, walkOut);
        EXPECT_EQ(climber->lastTimeSurfaceNotFound, walkOut ? 0 : 7);
        EXPECT_FALSE(climbUp->object()->activeSelf()) << "the wall goes on above the head";
    }
}

TEST_F(FreeClimbingParts, ACollidersWithoutThePlayersTagLeaveTheZoneAlone)
{
    const Ref<freeClimbZoneSystem> zone = buildWall(0);
    const Ref<Collider> crate = world.build<Collider>(R"(
        name: Crate
        components:
          BoxCollider: {size: 0.5}
    )");
    zone->checkTriggerInfo(crate, true);
    EXPECT_FALSE(climber->checkIfDetectClimbActive);
    EXPECT_FALSE(zone->currentPlayer);
}

TEST_F(FreeClimbingParts, AClimbingStepMapsItsSpeedsThroughTheCurvesAndFacesTheWallFromWhereItPutTheBody)
{
    buildWall(0);
    climber->surfaceOffset = 0.05f;
    climber->climbMovementSpeedThirdPerson = 5;
    climber->climbVelocityThirdPerson = 5;
    climber->mainMovementCurve = AnimationCurve::linear(0, 0, 10, 30);
    climber->mainVelocityCurve = AnimationCurve::linear(0, 0, 10, 20);
    standBeforeWall(0.64f);
    climber->inputGrabSurface();
    ASSERT_TRUE(climber->climbActive);
    const float before = wallFoot.z - position().z;
    ASSERT_GT(before, climber->raycastDistance) << "the facing ray from where he stood would miss the wall";

    climber->updateControllerBehavior();
    EXPECT_FLOAT_EQ(climber->currentClimbMovementSpeed, 15) << "5 through the placement curve";
    EXPECT_FLOAT_EQ(climber->currentClimbVelocity, 10) << "5 through the velocity curve";
    // Placed 15 x 0.02 = 0.3 of the way to 0.05 m off the wall, then the facing ray finds it from there.
    const float placed = before - 0.3f * (before - 0.05f);
    EXPECT_NEAR(wallFoot.z - position().z, placed, 0.001f);
    EXPECT_NEAR(climber->hit.distance, placed, 0.001f);
}

TEST_F(FreeClimbingParts, AJumpOffPushesAlongUpAndBackOnly)
{
    buildWall(0);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    world.run(0.7s);
    user.hold(KeyCode::W, 0.6s);
    player->setPlayerVelocityToZero();
    climber->setJumpActive({5, 3, -4});
    EXPECT_FALSE(climber->climbActive);
    world.runUntil([&] { return player->getRigidbody()->velocity() != Vec3::zero; }, 0.1s);
    const Vec3 push = player->getRigidbody()->velocity();
    EXPECT_NEAR(push.x, 0, 0.01f) << "x is not used";
    // Less a physics step of gravity and of steering in the air.
    EXPECT_NEAR(push.y, 3, 0.5f);
    EXPECT_NEAR(push.z, -4, 0.5f) << "back, along the reversed forward";
}

TEST_F(FreeClimbingParts, AnOutsidePushIsLimitedToTheLargestChange)
{
    buildWall(0);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    world.run(0.7s);
    climber->maxVelocityChangeSlide = 2;
    player->getRigidbody()->setVelocity(Vec3::zero);
    climber->setClimbImpulseForce({0, 10, 0}, false);
    EXPECT_EQ(climber->velocityChange, Vec3(0, 2, 0));
}

TEST_F(FreeClimbingParts, HandsAndFeetRestOnTheWallWhileHeHoldsStillAndFollowTheClipWhileHeMoves)
{
    buildWall(0);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    world.run(0.7s);
    user.hold(KeyCode::W, 0.5s);
    world.run(1s);

    const Ref<freeClimbSystemIK> limbs = player->getComponent<freeClimbSystemIK>();
    ASSERT_EQ(limbs->bodyPartIKInfoListCount, 4);
    for (const Shared<freeClimbSystemIK::bodyPartIKInfo>& limb : limbs->bodyPartIKInfoList) {
        EXPECT_GT(limb->IKWeight, 0.9f) << limb->Name;
        EXPECT_NEAR(limb->newBodyPartPosition.z, wallFoot.z - limb->bodyPartOffset, 0.01f)
            << limb->Name << " on the wall";
    }

    user.keyDown(KeyCode::W);
    world.run(0.5s);
    for (const Shared<freeClimbSystemIK::bodyPartIKInfo>& limb : limbs->bodyPartIKInfoList)
        EXPECT_LT(limb->IKWeight, 0.5f) << limb->Name << " fades back to the clip";
    user.keyUp(KeyCode::W);
}

TEST(ClimbDetectionCollision, SortsItsContactsIntoGroundSteepAndClimbable)
{
    TestWorld world;
    const Ref<climbDetectionCollisionSystem> probe = world.add<climbDetectionCollisionSystem>("Probe");
    probe->stairsMask = LayerMask::only(Layers::defaultLayer);
    probe->climbMask = LayerMask::all();
    probe->upAxis = Vec3::up;
    probe->minGroundDotProduct = Math::cos(25 * Math::degToRad);
    probe->minStairsDotProduct = Math::cos(50 * Math::degToRad);
    probe->minClimbDotProduct = Math::cos(140 * Math::degToRad);
    probe->climbDetectionActive = true;
    const Ref<Collider> stairs = world.build<Collider>("{name: Stairs, components: {BoxCollider: {}}}");
    const Ref<Collider> wall = world.build<Collider>("{name: Wall, layer: vehicle, components: {BoxCollider: {}}}");

    struct Case {
        Ref<Collider> other;
        float degreesFromUp;
        int ground, steep, climb;
    };
    const Case cases[] = {
        {stairs, 30, 1, 0, 0},  // within the stairs' 50 degrees
        {wall, 30, 0, 1, 1},   {wall, 90, 0, 1, 1},  // an upright wall: steep and climbable at once
        {wall, 120, 0, 0, 1},  // an overhang: climbable only
        {wall, 150, 0, 0, 0},
    };
    for (const Case& each : cases) {
        Collision collision;
        collision.collider = each.other;
        const float radians = each.degreesFromUp * Math::degToRad;
        collision.contacts.add({.normal = {Math::sin(radians), Math::cos(radians), 0}});
        probe->groundContactCount = probe->steepContactCount = probe->climbContactCount = 0;
        probe->EvaluateCollision(collision);
        EXPECT_EQ(probe->groundContactCount, each.ground) << each.degreesFromUp;
        EXPECT_EQ(probe->steepContactCount, each.steep) << each.degreesFromUp;
        EXPECT_EQ(probe->climbContactCount, each.climb) << each.degreesFromUp;
    }
}

TEST_F(FreeClimbingParts, WithTheProbeTheClimberFollowsItUpTheWallAndItsColliderGoesBackToSolidAfter)
{
    const Ref<climbDetectionCollisionSystem> probe = world.build<climbDetectionCollisionSystem>(R"(
        name: Climb Probe
        layer: Ignore Raycast
        components:
          Rigidbody: {mass: 1, useGravity: false, isKinematic: true}
          SphereCollider: {radius: 0.25, enabled: false}
          climbDetectionCollisionSystem:
            mainRigidbody: .
            mainCollider: .:SphereCollider
        children:
          Ball: {}
    )");
    probe->mainFreeClimbSystem = climber;
    probe->mainCameraTransform = player->playerCameraTransform;
    probe->mainPlayerCollider = player->mainCollider;
    probe->sphereTransform = probe->transform()->find("Ball");
    probe->climbMask = LayerMask::only(Layers::defaultLayer);
    climber->useRaycastDetectionToClimb = false;
    climber->mainClimbDetectionCollisionSystem = probe;
    climber->climbDetectionCollisionPositionOffset = {0, -1, -0.12f};

    buildWall(0);
    standBeforeWall(0.6f);
    const Ref<Transform> body = player->mainCollider->transform();
    const Vec3 bodyAtGrab = body->position();
    const Vec3 alongBody = body->right() * 0 + body->up() * -1 + body->forward() * -0.12f;
    climber->inputGrabSurface();
    ASSERT_TRUE(climber->climbActive);
    EXPECT_TRUE(player->mainCollider->isTrigger()) << "only the probe touches the wall";
    EXPECT_LT(Vec3::distance(probe->transform()->position(), bodyAtGrab + alongBody), 1e-4f)
        << "the probe starts at the offset from the climber's collider, along its axes";
    ASSERT_TRUE(world.runUntil([&] { return !climber->adjustingPlayerToSurfaceCollisionDetection; }, 3s));
    world.run(0.3s);
    EXPECT_GT(climber->climbContactCount, 0);

    const float start = position().y;
    user.hold(KeyCode::W, 1s);
    EXPECT_GT(position().y - start, 0.5f) << "up the wall with the probe";
    EXPECT_TRUE(climber->climbActive);
    const Quat rolled = probe->sphereTransform->rotation();
    EXPECT_GT(Quat::angle(rolled, Quat::identity), 1) << "the ball rolls up the wall";

    // A ball of no size is not turned by an endless angle.
    probe->sphereRadius = 0;
    user.hold(KeyCode::S, 0.3s);
    const Quat after = probe->sphereTransform->rotation();
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z) && std::isfinite(after.w));

    climber->inputGrabSurface();
    EXPECT_FALSE(climber->climbActive);
    EXPECT_FALSE(player->mainCollider->isTrigger());
}

}

namespace Torvane {

// One step of the probe's ball rolling through the air: the roll is the Euler rotation of the axis times the angle,
// and the alignment turns the ball's up as it stood before that roll.
TEST_F(FreeClimbingParts, TheProbesBallRollsByTheEulerTurnOfItsAxisAndAlignsItsEarlierUp)
{
    const Ref<climbDetectionCollisionSystem> probe = world.build<climbDetectionCollisionSystem>(R"(
        name: Climb Probe
        layer: Ignore Raycast
        components:
          Rigidbody: {mass: 1, useGravity: false, isKinematic: true}
          SphereCollider: {radius: 0.25, enabled: false}
          climbDetectionCollisionSystem:
            mainRigidbody: .
            mainCollider: .:SphereCollider
            sphereRadius: 0.05
        children:
          Ball: {}
    )");
    probe->mainFreeClimbSystem = climber;
    probe->mainCameraTransform = player->playerCameraTransform;
    probe->mainPlayerCollider = player->mainCollider;
    probe->sphereTransform = probe->transform()->find("Ball");
    world.setFrameRate(50);  // one physics step a frame
    const Ref<Transform> ball = probe->sphereTransform;

    for (const float alignSpeed : {0.f, 10000.f}) {
        SCOPED_TRACE(alignSpeed);
        probe->sphereAlignSpeed = alignSpeed;
        probe->enableOrDisableClimbDetection(true);
        probe->updateObjectPosition({0, 80, 0});
        world.step();
        const Quat before = Quat::euler(20, 0, 10);
        ball->setRotation(before);
        probe->mainRigidbody->setVelocity({3, 0, 1});
        world.step();

        // Nothing touched: the rolling normal is up and the factor `sphereAirRotation`.
        Vec3 movement = probe->mainRigidbody->velocity() * Time::physicsStep();
        movement.y = 0;
        const Vec3 axis = Vec3::cross(Vec3::up, movement).normalized();
        const float degrees = 0.5f * movement.length() / 0.05f * Math::radToDeg;
        Quat expected = Quat::euler(axis * degrees) * before;
        if (alignSpeed > 0) expected = Quat::fromTo(before * Vec3::up, axis) * expected;
        EXPECT_LT(Quat::angle(ball->rotation(), expected), 0.05f);
        probe->enableOrDisableClimbDetection(false);
    }
}

}

namespace Torvane {

// Against an upright wall with the input full up, the probe speeds up the wall by at most 40 m/s² times the turbo
// factor, toward 4 m/s. Its ball has no friction, so that only its own sums move it along the wall.
TEST_F(FreeClimbingParts, TheProbeClimbsItsWallTowardItsClimbSpeedWithinItsAcceleration)
{
    buildWall(0);
    const Ref<climbDetectionCollisionSystem> probe = world.build<climbDetectionCollisionSystem>(R"(
        name: Climb Probe
        layer: Ignore Raycast
        components:
          Rigidbody: {mass: 1, useGravity: false, isKinematic: true}
          SphereCollider: {radius: 0.25, enabled: false, material: materials/physics/zero_friction}
          climbDetectionCollisionSystem:
            mainRigidbody: .
            mainCollider: .:SphereCollider
    )");
    probe->mainFreeClimbSystem = climber;
    probe->mainCameraTransform = player->playerCameraTransform;
    probe->mainPlayerCollider = player->mainCollider;
    world.setFrameRate(50);  // one physics step a frame

    struct Case {
        float turbo;
        float largestStep;  ///< m/s in one 0.02 s step.
    };
    for (const Case each : {Case{1, 0.8f}, {0.5f, 0.4f}}) {
        SCOPED_TRACE(each.turbo);
        probe->enableOrDisableClimbDetection(true);
        probe->updateObjectPosition(wallFoot + Vec3{0, 1, -0.26f});
        climber->currentClimbTurboSpeed = each.turbo;
        climber->currentHorizontalMovement = 0;
        climber->currentVerticalMovement = 1;
        ASSERT_TRUE(world.runUntil([&] { return climber->climbContactCount > 0; }, 1s));

        float previous = probe->getMainRigidbodyVelocity().y;
        float largest = 0;
        for (int step = 0; step < 30; step++) {
            world.step();
            ASSERT_GT(climber->climbContactCount, 0) << "on the wall at step " << step;
            const float speed = probe->getMainRigidbodyVelocity().y;
            largest = Math::max(largest, speed - previous);
            previous = speed;
        }
        EXPECT_NEAR(largest, each.largestStep, 0.02f);
        EXPECT_NEAR(previous, 4, 0.05f);
        probe->enableOrDisableClimbDetection(false);
        climber->currentVerticalMovement = 0;
    }
}

TEST_F(FreeClimbingParts, LettingGoInTheAirLeavesTheAnimatorsGroundValueAloneAndAJumpClearsIt)
{
    buildWall(0);
    Animator& animator = *player->animator;
    const auto onGround = Animator::stringToHash(player->onGroundAnimatorName);
    standBeforeWall(0.6f);
    climber->inputGrabSurface();
    world.run(0.7s);
    ASSERT_TRUE(climber->climbActive);

    // Nothing below and no jump: the controller's own landing sets the value later.
    animator.setBool(onGround, true);
    player->currentSurfaceBelowPlayer = nullptr;
    climber->setClimbActiveState(false);
    ASSERT_FALSE(climber->climbActive);
    EXPECT_TRUE(animator.getBool(onGround));

    climber->setClimbActiveState(true);
    ASSERT_TRUE(climber->climbActive);
    animator.setBool(onGround, true);
    climber->setJumpActive(Vec3::zero);
    ASSERT_FALSE(climber->climbActive);
    EXPECT_FALSE(animator.getBool(onGround));
}

}
