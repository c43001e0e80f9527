/*
 * Exercises a vehicle camera rig and the shake component beside it: choosing and blending views,
 * boosts, timed shakes, steering direction, a blocking wall and zoom. The fixture builds both from
 * one text description and runs a frame; the tests then change public fields and either step the
 * world or call the frame methods directly. The rig works on a copy of a listed view, though the
 * copy refers to the same pivot and camera transforms. A boost joins the two components, as the
 * rig moves the camera out and has the named shake state started, and ending it undoes both.
 */
#include "camera/vehicle/vehicleCameraController.h"
#include "camera/vehicle/vehicleCameraShake.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A rig with three views, the middle one disabled, and a shake component holding a boost and an external state.
class VehicleCamera : public testing::Test {
protected:
    // The cameras sit 6, 3 and 0 units behind their pivots, so originalCameraDistance tells which
    // view has been applied. A boost adds maximumBoostDistance, 6 + 2 = 8, at 10 units a second.
    // The tests use the list order Third, Off, First as indexes 0, 1 and 2, so reordering the
    // views breaks them.
    VehicleCamera()
    {
        rig = world.build<vehicleCameraController>(R"(
name: Rig
components:
  vehicleCameraShake:
    headBobEnabled: true
    ResetSpeed: 4
    externalForceStateName: External
    bobStatesList:
      - {Name: Boost, eulAmount: [2, 2, 2], eulSpeed: [20, 20, 20], eulSmooth: 10, stateEnabled: true}
      - {Name: External, eulSmooth: 10, stateEnabled: true}
  vehicleCameraController:
    currentStateName: Third
    cameraChangeEnabled: true
    maximumBoostDistance: 2
    cameraBoostSpeed: 10
    shakingManager: .
    vehicleCameraStates:
      - {name: Third, pivotTransform: Third Pivot, cameraTransform: Third Pivot/Camera, enabled: true, useRotationInput: true}
      - {name: Off, pivotTransform: Off Pivot, cameraTransform: Off Pivot/Camera}
      - {name: First, pivotTransform: First Pivot, cameraTransform: First Pivot/Camera, enabled: true, firstPersonCamera: true}
children:
  Third Pivot: {position: [0, 1.5, 0], children: {Camera: {position: [0, 0, -6]}}}
  Off Pivot: {position: [0, 2, 0], children: {Camera: {position: [0, 0, -3]}}}
  First Pivot: {position: [0, 1, 0], children: {Camera: {position: [0, 0, 0]}}}
  Main Camera: {}
)");
        shake = rig->getComponent<vehicleCameraShake>();
        // One frame lets the rig take up the view named in currentStateName before a test changes
        // anything.
        world.step();
    }

    TestWorld world;
    Ref<vehicleCameraController> rig;
    Ref<vehicleCameraShake> shake;
};

TEST_F(VehicleCamera, CyclingSkipsDisabledViewsAndWraps)
{
    EXPECT_EQ(rig->currentStateName, "Third");
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 6);

    // Index 1 is disabled, so the change from Third lands on 2; the next one passes the end of the
    // list and starts again at 0.
    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentStateName, "First");
    EXPECT_EQ(rig->cameraStateIndex, 2);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 0);

    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentStateName, "Third");

    // The current view is a copy: changing it leaves the listed view alone.
    rig->currentState->useRotationInput = false;
    EXPECT_TRUE(rig->vehicleCameraStates[0]->useRotationInput);
}

TEST_F(VehicleCamera, CyclingWithOneEnabledViewAppliesItAgain)
{
    // With First disabled too, the search comes round to Third itself, and choosing it must still
    // do the full work of a change.
    rig->vehicleCameraStates[2]->enabled = false;
    rig->vehicleCameraStates[0]->xLimits = {30, 60};
    const Ref<Transform> mainCamera = findObject("Main Camera")->transform();
    rig->mainCameraTransform = mainCamera;
    const Ref<Transform> pivot = rig->currentState->pivotTransform;
    pivot->setLocalRotation(Quat::euler(20, 0, 0));
    // The look angles and the pivot's 20 degrees start away from zero, so that the checks below
    // show a reset and not merely untouched defaults.
    rig->lookAngle = {5, 20};

    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentStateName, "Third");
    EXPECT_EQ(rig->cameraStateIndex, 0);
    EXPECT_EQ(mainCamera->parent(), rig->currentState->cameraTransform);
    EXPECT_EQ(mainCamera->localPosition(), Vec3::zero);
    EXPECT_LT(Quat::angle(pivot->localRotation(), Quat::identity), 1e-3f);
    EXPECT_EQ(rig->lookAngle, Vec2::zero);
}

// The pivot starts where the old view's pivot was, and pivot and distance blend to the new view's by a growing share.
TEST_F(VehicleCamera, ASmoothViewChangeMovesPivotAndDistanceOverItsTime)
{
    // The distance has to go from 6 to 3 and the pivot height from 1.5 to 2. Right after the
    // change the name and the target distance are already the new view's, while the values in use
    // are still on their way.
    rig->smoothBetweenState = 2;
    rig->vehicleCameraStates[1]->enabled = true;
    rig->vehicleCameraStates[1]->smoothTransition = true;
    const Ref<Transform> pivot = rig->vehicleCameraStates[1]->pivotTransform;

    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentStateName, "Off");
    EXPECT_FLOAT_EQ(rig->currentOriginalDistValue, 3);
    EXPECT_NEAR(pivot->localPosition().y, 1.5f, 0.2f) << "taken to where the old pivot stood";
    EXPECT_GT(rig->originalCameraDistance, 3);

    // Exact equality is expected afterwards: the blend ends on the target values, not just near
    // them.
    world.run(0.6s);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 3);
    EXPECT_EQ(pivot->localPosition(), Vec3(0, 2, 0));
    EXPECT_TRUE(world.logged("moveCameraToNewState"));
}

TEST_F(VehicleCamera, CyclingWithNoEnabledViewGivesUpAndKeepsTheView)
{
    for (const auto& state : rig->vehicleCameraStates) state->enabled = false;
    // The search has to stop after going round without a match, or this call would not return.
    rig->changeCameraPosition();
    EXPECT_TRUE(world.logged("error"));
    EXPECT_EQ(rig->currentStateName, "Third");
}

// Get-on picks the first view of the kind whether enabled or not; asking for first person by name wants an enabled one.
TEST_F(VehicleCamera, FirstPersonIsTheFirstOfItsKindAtGetOnAndTheFirstEnabledOneByName)
{
    // Off is now a first-person view, yet disabled, and stands before First in the list, so the
    // two ways of choosing give different views.
    rig->vehicleCameraStates[1]->firstPersonCamera = true;

    rig->setCameraPosition(true);
    EXPECT_EQ(rig->currentStateName, "Off");
    EXPECT_EQ(rig->cameraStateIndex, 1);
    EXPECT_TRUE(rig->firstCameraEnabled);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 6) << "get-on by kind applies no change";

    rig->setFirstPersonCameraState();
    EXPECT_EQ(rig->currentStateName, "First");
    EXPECT_EQ(rig->cameraStateIndex, 2);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 0);

    // The rig is in First at this point, so a refused change shows as the name staying the same.
    rig->cameraChangeEnabled = false;
    rig->setCameraStateByName("Third");
    EXPECT_EQ(rig->currentStateName, "First") << "changes by name are refused";
    rig->cameraChangeEnabled = true;
    rig->setCameraStateByName("third");
    EXPECT_EQ(rig->currentStateName, "First") << "names match exactly";
    rig->setCameraStateByName("Off");
    EXPECT_EQ(rig->currentStateName, "Off") << "enabled plays no part by name";
}

TEST_F(VehicleCamera, ABoostPullsTheCameraBackAndReturnsIt)
{
    // Shake handling has to be on before the boost is asked for, or the request is ignored.
    rig->setCheckCameraShakeActiveState(true);
    rig->usingBoost(true, "Boost", true, true);
    EXPECT_EQ(shake->currentBobStateName, "Boost");
    // At 10 units a second the extra 2 units take 0.2 s, so after one second the camera has
    // arrived and releaseCamera is lowered again.
    world.run(1s);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 8);
    EXPECT_FALSE(rig->releaseCamera);

    rig->usingBoost(false, "Boost", true, true);
    world.run(1s);
    EXPECT_FLOAT_EQ(rig->originalCameraDistance, 6);
    EXPECT_FALSE(rig->boosting);
    EXPECT_EQ(shake->currentBobStateName, "");
}

// A boost let go, or shake handling switched off, while the camera still moves out turns it straight back in.
TEST_F(VehicleCamera, ABoostCutShortWhileMovingOutComesStraightBack)
{
    for (const bool switchOff : {false, true}) {
        SCOPED_TRACE(switchOff);
        rig->setCheckCameraShakeActiveState(true);
        rig->usingBoost(true, "Boost", true, true);
        // Six frames of 1/60 s at 10 units a second make one unit, so the camera is halfway out at
        // 7. Three frames of the way back then bring it to 6.5.
        world.step(6);
        EXPECT_NEAR(rig->originalCameraDistance, 7, 0.01f);
        EXPECT_TRUE(rig->releaseCamera);

        // Both ways of stopping must have the same outcome: the outward move is dropped, the
        // inward one begins from where the camera is, and the shake state is cleared.
        if (switchOff)
            rig->setCheckCameraShakeActiveState(false);
        else
            rig->usingBoost(false, "Boost", true, true);
        EXPECT_FALSE(rig->releaseCamera);
        EXPECT_TRUE(rig->pickCamera);
        EXPECT_EQ(shake->currentBobStateName, "");
        world.step(3);
        EXPECT_NEAR(rig->originalCameraDistance, 6.5f, 0.01f);
        // The remaining 0.5 needs three more frames; running longer shows that the distance stops
        // at 6 without overshooting.
        world.run(0.5s);
        EXPECT_FLOAT_EQ(rig->originalCameraDistance, 6);
        EXPECT_FALSE(rig->boosting);
    }
}

TEST_F(VehicleCamera, BoostsAreIgnoredUntilShakeHandlingIsOn)
{
    // The fixture does not turn shake handling on, so neither the boost nor its shake state may
    // start.
    rig->usingBoost(true, "Boost", true, true);
    EXPECT_FALSE(rig->boosting);
    EXPECT_EQ(shake->currentBobStateName, "");
}

TEST_F(VehicleCamera, ATimedShakeOverwritesTheExternalStateAndEndsItself)
{
    const Ref<Transform> camera = findObject("Main Camera")->transform();
    // The camera to turn and the active flag are set by hand, since no vehicle is being driven
    // here.
    shake->getCurrentCameraTransform(camera);
    shake->vehicleActive = true;

    shake->setExternalShakeState(externalShakeInfo{.shakeRotation = {3, 3, 3},
                                                   .shakeRotationSpeed = {30, 30, 30},
                                                   .shakeRotationSmooth = 10,
                                                   .shakeDuration = 0.3f});
    EXPECT_EQ(shake->currentBobStateName, "External");
    // This is the External entry. The fixture gives it no eulAmount, so the threes come from the
    // shake.
    EXPECT_EQ(shake->bobStatesList[1]->eulAmount, Vec3(3, 3, 3));
    // At 0.2 s the 0.3 s shake is still running. The later run takes the time to 1.2 s, which
    // leaves room for the return to rest after the shake ends.
    world.run(0.2s);
    EXPECT_GT(Quat::angle(camera->localRotation(), Quat::identity), 0.1f);

    world.run(1s);
    EXPECT_FALSE(shake->externalShake);
    EXPECT_EQ(shake->currentBobStateName, "");
    EXPECT_LT(Quat::angle(camera->localRotation(), Quat::identity), 0.01f) << "returned to rest";
}

TEST_F(VehicleCamera, AnUnknownShakeNameKeepsTheRunningState)
{
    shake->startShake("Boost");
    // A failed lookup clears the mark on the listed state but leaves the name and the running
    // state alone. To learn which state is running, read currentBobStateName or playerBobState,
    // not isCurrentState.
    shake->startShake("Nothing");
    EXPECT_EQ(shake->currentBobStateName, "Boost");
    EXPECT_EQ(shake->playerBobState, shake->bobStatesList[0]);
    EXPECT_FALSE(shake->bobStatesList[0]->isCurrentState);
}

TEST_F(VehicleCamera, TheDeadZoneSteersAlongTheWorldForwardAxis)
{
    // A yaw of 5 degrees lies inside the dead zone of 10, so the look direction is exactly world
    // forward; a yaw of 30 lies outside and gives another direction.
    rig->currentState->useDeadZoneForCameraSteer = true;
    rig->currentState->deadZoneAngle = 10;
    rig->transform()->setRotation(Quat::euler(0, 5, 0));
    EXPECT_EQ(rig->getLookDirection(), Vec3::forward);
    rig->transform()->setRotation(Quat::euler(0, 30, 0));
    EXPECT_NE(rig->getLookDirection(), Vec3::forward);
}

TEST_F(VehicleCamera, AFixedViewTurnsTowardTheHeadingByItsDampingAndTheOtherWayWhenReversingFast)
{
    const Ref<SceneObject> car = world.build(R"(
name: Car
rotation: [0, 30, 0]
components: {Rigidbody: {useGravity: false}}
)");
    rig->vehicle = car;
    rig->mainRigidbody = car->getComponent<Rigidbody>();
    rig->currentState->cameraFixed = true;
    rig->drivingVehicle = true;
    // The frame methods are called directly, through the base type. As the world is not stepped in
    // between, physics cannot change the velocity or the car's heading before the values are read.
    Component& frames = *rig;

    struct Case {
        float localForwardSpeed, direction;
    };
    // The rig's vehicleSpeed is three times the local forward speed. A value of -0.6 gives -1.8
    // and still counts as ahead, while -0.7 gives -2.1 and flips the direction to -1, so slow
    // reversing does not swing the view round.
    for (const Case c : {Case{0, 1}, Case{-0.6f, 1}, Case{-0.7f, -1}}) {
        rig->transform()->setRotation(Quat::identity);
        rig->mainRigidbody->setVelocity(car->transform()->forward() * c.localForwardSpeed);
        frames.onUpdate();
        EXPECT_NEAR(std::abs(rig->upRotationAmount), 30, 0.01f) << c.localForwardSpeed;
        EXPECT_NEAR(rig->vehicleSpeed, 3 * c.localForwardSpeed, 1e-4f);
        EXPECT_EQ(rig->forwadDirection, c.direction);
        // With 30 degrees to go, a physics step of 0.02 s and a factor of 3, the turn is 1.8
        // degrees a step, its sign flipped when reversing fast.
        EXPECT_NEAR(rig->fixedRotationAmount, rig->upRotationAmount * Time::physicsStep() * 3 * c.direction, 1e-5f);
    }

    // Ahead, a step's turn brings the rig toward the car's heading.
    rig->transform()->setRotation(Quat::identity);
    rig->mainRigidbody->setVelocity(Vec3::zero);
    frames.onUpdate();
    const float before = Vec3::angle(rig->transform()->forward(), car->transform()->forward());
    frames.onPhysicsStep();
    // One step closes 1.8 of the 30 degrees, leaving about 28.2.
    EXPECT_NEAR(Vec3::angle(rig->transform()->forward(), car->transform()->forward()), before - 30 * 0.02f * 3, 0.01f);
}

TEST_F(VehicleCamera, TheCameraComesInAtOnceBeforeAWallAndGoesBackOutSmoothly)
{
    rig->layer = LayerMask::all();
    rig->backClipSpeed = 0.3f;
    rig->drivingVehicle = true;
    const Ref<Transform> camera = rig->currentState->cameraTransform;
    // With nothing in the way the distance first settles at 6, which gives the wall something to
    // shorten.
    world.run(3s);
    EXPECT_NEAR(rig->currentCameraDistance, 6, 0.01f);

    // The wall is 0.2 thick around z -3, so its near face is at -2.9. The camera has to end up
    // about there or nearer to the pivot, hence the range from 2.6 to 2.95.
    const Ref<SceneObject> wall =
        world.build("{name: Wall, position: [0, 1.5, -3], components: {BoxCollider: {size: [10, 10, 0.2]}}}");
    world.step(2);
    const float blocked = rig->currentCameraDistance;
    EXPECT_LT(blocked, 2.95f);
    EXPECT_GT(blocked, 2.6f);
    EXPECT_FLOAT_EQ(camera->localPosition().z, -blocked);

    wall->setActive(false);
    // After one free frame the distance has grown but has not jumped back to 6.
    world.step();
    EXPECT_GT(rig->currentCameraDistance, blocked);
    EXPECT_LT(rig->currentCameraDistance, 5);
    world.run(3s);
    EXPECT_NEAR(rig->currentCameraDistance, 6, 0.01f);
}

TEST_F(VehicleCamera, AZoomSetsItsOwnLookSpeedsAndChoosingAViewEndsItWithTheSpeedsRestored)
{
    rig->zoomEnabled = true;
    // Third is the current view, so the third-person speeds drop from 5 to 2.5 while the
    // first-person ones keep 5.
    rig->setZoom(true);
    EXPECT_TRUE(rig->usingZoomOn);
    EXPECT_FLOAT_EQ(rig->thirdPersonVerticalRotationSpeed, 2.5f);
    EXPECT_FLOAT_EQ(rig->thirdPersonHorizontalRotationSpeed, 2.5f);
    EXPECT_FLOAT_EQ(rig->firstPersonVerticalRotationSpeed, 5) << "only the current kind of view";

    // Choosing the view that is already current is enough to end the zoom.
    rig->setCameraState("Third");
    EXPECT_FALSE(rig->usingZoomOn);
    EXPECT_FLOAT_EQ(rig->thirdPersonVerticalRotationSpeed, 5);

    rig->zoomEnabled = false;
    rig->setZoom(true);
    EXPECT_FALSE(rig->usingZoomOn) << "zoom not allowed";
}

}

}
