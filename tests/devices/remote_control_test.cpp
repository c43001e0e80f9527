/*
 * Lets a player take over a robot or a crate and checks that body, camera, input and parents
 * change hands and come back. A marker on the object is told the player and then asks the player's
 * overrideElementControlSystem to take over. The camera flies to the object's rig, and
 * usingOverride turns true once it arrives. On release usingOverride falls, the camera flies back,
 * and playerComponentsPaused clears last, so the tests wait on these flags instead of counting
 * frames. A second fixture drives the rolling controller alone, without a player.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "devices/remote/objectToOverrideSystem.h"
#include "devices/remote/overrideCameraController.h"
#include "devices/remote/overrideController.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "devices/remote/overrideInputManager.h"
#include "input/player/playerInputManager.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A player on a floor, a rolling robot 6 m in front of him and a crate that may be taken over, which carries no
/// controller of its own.
class RemoteControl : public testing::Test {
protected:
    void SetUp() override
    {
        // The robot's template brings its own controller and input receiver. The crate has only a
        // marker and a body, whose mass of 7 later tells whether that body survived or was
        // restored.
        world.build(R"(
            name: Remote Yard
            children:
              Scene Setup: {extends: setup/scene_setup}
              Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
              Player: {extends: player/player}
              Robot: {extends: remote/rolling_robot, position: [0, 0.25, 6]}
              Crate:
                position: [3, 0.5, 6]
                components:
                  BoxCollider: {}
                  Rigidbody: {mass: 7, drag: 0.3}
                  objectToOverrideSystem: {}
        )");
        control = findInScene<overrideElementControlSystem>();
        character = control->object();
        robot = findObject("Remote Yard/Robot");
        crate = findObject("Remote Yard/Crate");
        // Inactive objects are searched too, so the receiver is found even while its object is
        // switched off.
        receiver = robot->getComponentInChildren<overrideInputManager>(Inactive::include);
        world.run(1s);
    }

    /// Takes the robot over as its terminal does, and waits for the view to arrive.
    void takeOverRobot()
    {
        // The player must be named first, since the call that takes control does not pass one.
        const auto marker = robot->getComponent<objectToOverrideSystem>();
        marker->setCurrentPlayer(character);
        marker->setOverrideControlExternally(true);
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s));
    }

    // This is the flag of the player's own controller. It is checked besides
    // control->playerComponentsPaused, as the two are separate and both must clear.
    bool playerPaused() const { return character->getComponent<playerController>()->isOverridingElement(); }

    TestWorld world;
    // Built on the world, so it has to be declared after it.
    TestUser user{world};
    Ref<overrideElementControlSystem> control;
    Ref<SceneObject> character;
    Ref<SceneObject> robot;
    Ref<SceneObject> crate;
    Ref<overrideInputManager> receiver;
};

TEST_F(RemoteControl, ARobotRollsByTheMovementKeysAndComesBackWithItsOwnBody)
{
    EXPECT_EQ(receiver->getCustomMovementAxis(), Vec2::zero);
    takeOverRobot();
    EXPECT_TRUE(playerPaused());
    const auto rig = receiver->getOverrideCameraControllerManager();
    // On arrival the main camera becomes a child of the rig's camera transform, so it follows the
    // rig from then on.
    EXPECT_TRUE(Camera::main()->transform()->parent() == rig->getCameraTransform());
    EXPECT_FALSE(robot->getComponent<Rigidbody>());  // Carried by its controller's body meanwhile.

    // Control taken from a terminal is not ended by the player's own stop input.
    control->inputStopOverrideControl();
    EXPECT_TRUE(control->usingOverride);

    const Vec3 start = robot->transform()->position();
    user.keyDown(KeyCode::W);
    world.run(1.5s);
    // Read while the key is still down, as the axis is live input.
    EXPECT_NE(receiver->getCustomMovementAxis(), Vec2::zero);
    user.keyUp(KeyCode::W);
    const Vec3 rolled = robot->transform()->position() - start;
    EXPECT_GT(rolled.z, 1) << toText(rolled);  // Away from the player, as his camera looked.

    // Unlike the stop input above, this key does end control taken from a terminal. usingOverride
    // falls at once, while the flight back and the player's return need further frames.
    user.press(KeyCode::E);
    EXPECT_FALSE(control->usingOverride);
    ASSERT_TRUE(world.runUntil([&] { return !control->launchingCamera && !control->playerComponentsPaused; }, 4s));
    EXPECT_FALSE(playerPaused());
    EXPECT_FALSE(receiver->inputEnabled);
    EXPECT_EQ(receiver->getCustomMovementAxis(), Vec2::zero);
    // The robot had no body while it was steered, so it is fetched anew. Its mass and drag must be
    // the robot's own, not the defaults of a fresh Rigidbody.
    const auto body = robot->getComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->mass(), 20);
    EXPECT_FLOAT_EQ(body->drag(), 0.6f);
    const auto controller = robot->getComponentInChildren<overrideController>(Inactive::include);
    // The controller is back under the robot, and its body is kinematic again, so that physics
    // does not move it apart from the robot.
    EXPECT_TRUE(controller->transform()->parent() == robot->transform());
    EXPECT_TRUE(controller->getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(Camera::main()->transform()->parent() ==
                character->getComponent<overrideElementControlSystem>()->playerCameraManager->getCameraTransform());
}

// An object without input of its own silences the player's while he steers it; a character read by its own input
// component switches that on and gives it the controlling player's number, so that it reads his devices.
TEST_F(RemoteControl, TheControllingPlayersInputIsSilencedOrLentByNumber)
{
    const auto playerInput = character->getComponent<playerInputManager>();
    ASSERT_TRUE(playerInput);
    // The receiver is called directly, without a flight, so only the handling of input is tested.
    receiver->overrideControlState(true, character);
    EXPECT_FALSE(playerInput->inputCurrentlyActive);
    EXPECT_TRUE(receiver->inputEnabled);
    receiver->overrideControlState(false, character);
    EXPECT_TRUE(playerInput->inputCurrentlyActive);
    EXPECT_FALSE(receiver->inputEnabled);

    const Ref<SceneObject> puppet = world.spawn("player/player");
    const auto puppetInput = puppet->getComponentInChildren<playerInputManager>(Inactive::include);
    ASSERT_TRUE(puppetInput);
    // A different number and a disabled input make both changes visible: the number must become
    // the player's, and the input must come on.
    puppetInput->setPlayerID(2);
    puppetInput->setPlayerInputEnabledState(false);
    const auto puppetReceiver = puppet->addComponent<overrideInputManager>();
    // Both fields have to be set before the take-over; they make the receiver lend its own input
    // component instead of silencing the player's.
    puppetReceiver->isPlayerController = true;
    puppetReceiver->playerInput = puppetInput;

    puppetReceiver->overrideControlState(true, character);
    EXPECT_EQ(puppetInput->getPlayerID(), playerInput->getPlayerID());
    EXPECT_TRUE(puppetInput->inputEnabled);
    EXPECT_TRUE(playerInput->inputCurrentlyActive) << "the controlling player's own input is left alone";
    puppetReceiver->overrideControlState(false, character);
    EXPECT_FALSE(puppetInput->inputEnabled);
}

TEST_F(RemoteControl, AnObjectThatNobodyCouldSteerIsRefusedBeforeItLosesItsBody)
{
    // No rolling controller for loose objects, and then one without a receiver.
    const auto mute = world.build(R"(
        name: Mute Controller
        components: {Rigidbody: {isKinematic: true}, overrideController: {}}
        children: {Mesh Parent: {}}
    )");
    // The first pass has no template at all, the second one whose controller lacks an
    // overrideInputManager.
    for (const Ref<SceneObject>& template_ : {Ref<SceneObject>(), mute}) {
        control->defaultOverrideController = template_;
        // Cleared so that each pass depends on the template just set and not on an instance
        // already there.
        control->overrideControllerInstance = nullptr;
        EXPECT_FALSE(control->overrideElementControl(crate));
        // Two frames pass before the checks, so that a body removed or a player paused late would
        // show as well.
        world.step(2);
        const auto body = crate->getComponent<Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(body->mass(), 7);
        EXPECT_FALSE(control->playerComponentsPaused);
        EXPECT_FALSE(playerPaused());
        EXPECT_TRUE(crate->transform()->parent() == findObject("Remote Yard")->transform());
    }
}

TEST_F(RemoteControl, ALooseObjectIsRolledByTheDefaultControllerAndGetsItsBodyBack)
{
    ASSERT_TRUE(control->defaultOverrideController);
    crate->getComponent<objectToOverrideSystem>()->setCurrentPlayer(character);
    crate->getComponent<objectToOverrideSystem>()->setOverrideControlExternally(true);
    ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s));
    // The crate brings no controller, so the system falls back to an instance of its default one
    // and hangs the crate under that instance's Mesh Parent.
    EXPECT_TRUE(control->isDefaultController);
    EXPECT_FALSE(control->controllerFoundOnMesh);
    const auto instance = control->overrideControllerInstance;
    ASSERT_TRUE(instance);
    EXPECT_TRUE(crate->transform()->parent()->object() == instance->transform()->find("Mesh Parent")->object());

    crate->getComponent<objectToOverrideSystem>()->setOverrideControlExternally(false);
    ASSERT_TRUE(world.runUntil([&] { return !control->playerComponentsPaused; }, 4s));
    // The instance is switched off, not destroyed, so the reference to it stays good.
    EXPECT_FALSE(instance->activeSelf());
    // The crate ends at the root of the scene, although it began under Remote Yard.
    EXPECT_TRUE(crate->transform()->parent() == nullptr);
    ASSERT_TRUE(crate->getComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(crate->getComponent<Rigidbody>()->mass(), 7);
    EXPECT_FALSE(control->inputStopOverrideControlPaused);
}

TEST_F(RemoteControl, FlightsWithNoSpeedEndAtOnceInsteadOfFreezingThePlayer)
{
    // Launch is the speed of the flight to the object, settle goes to backCameraSpeed, and
    // reappear is the speed of the flight back when the player reappears close to the object. The
    // last flag sets two switches at once, hiding the player and bringing him back there.
    struct Case {
        const char* name;
        bool smooth;
        float launch, settle, reappear;
        bool hideAndReappearClose;
    };
    for (const Case& flight : {
             Case{"no settle speed, the default", true, 18, 0, 0, false},
             Case{"a settle speed below 0", true, 18, -1, 0, false},
             Case{"no flight speed", true, 0, 4, 0, false},
             Case{"no speed back close to the object", true, 18, 4, 0, true},
             Case{"no smooth flight", false, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(flight.name);
        control->useSmoothTransition = flight.smooth;
        control->launchCameraSpeed = flight.launch;
        control->backCameraSpeed = flight.settle;
        control->reapearCloseCameraSpeed = flight.reappear;
        control->hidePlayerWhileControlling = control->reapearCloseToControllerObject = flight.hideAndReappearClose;

        takeOverRobot();
        // Zero relative to its new parent: the camera sits exactly on the rig, even where a speed
        // of 0 could never have carried it there.
        EXPECT_TRUE(Camera::main()->transform()->localPosition() == Vec3::zero);
        control->stopCurrentOverrideControl();
        ASSERT_TRUE(world.runUntil([&] { return !control->playerComponentsPaused && !control->launchingCamera; }, 3s));
        EXPECT_FALSE(playerPaused());
        EXPECT_TRUE(Camera::main()->transform()->localPosition() == Vec3::zero);
        // Dividing a distance by a speed of 0 can give infinity or not-a-number, and such a value
        // would stay in the position.
        for (const float value : {Camera::main()->transform()->position().x, Camera::main()->transform()->position().y})
            EXPECT_FALSE(Math::isNaN(value));
        world.run(0.3s);
    }
}

TEST_F(RemoteControl, TheFlightTakesOneStepAFrameEvenFromWithinTheArrivalRadius)
{
    control->useSmoothTransition = true;
    control->launchCameraSpeed = 1;
    // With so large a radius the arrival test holds from the start, so a flight that checks it
    // before moving would skip its first step.
    receiver->getOverrideCameraControllerManager()->controllerRadius = 100;  // The camera starts well inside it.

    // The first step runs within the take-over: at 1 m/s the camera closes 1 m a second of the way to the object.
    const Vec3 before = Camera::main()->transform()->position();
    // The length of the current frame, in which the take-over makes its first step.
    const float frame = Time::delta();
    const auto marker = robot->getComponent<objectToOverrideSystem>();
    marker->setCurrentPlayer(character);
    marker->setOverrideControlExternally(true);
    ASSERT_TRUE(control->launchingCamera);
    const Vec3 target = control->targetTransformPosition->position();
    // The speed of 1 drops out of the product: in a frame of 0.02 s the camera moves 0.02 m
    // straight towards the target.
    const Vec3 expected = before + (target - before).normalized() * frame;
    EXPECT_LT(Vec3::distance(Camera::main()->transform()->position(), expected), 1e-4f)
        << toText(Camera::main()->transform()->position()) << " " << toText(expected);
    ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s));

    // Back close to the object: the way is about 4.5 m, so at 180 m/s the camera is two thirds of the way there after
    // the step within the release and lands in the next frame's step; the player is given back one frame after that.
    marker->setOverrideControlExternally(false);
    // The first control must be fully given back before the settings change for the second flight.
    ASSERT_TRUE(world.runUntil([&] { return !control->playerComponentsPaused; }, 4s));
    receiver->getOverrideCameraControllerManager()->controllerRadius = 2;
    control->hidePlayerWhileControlling = control->reapearCloseToControllerObject = true;
    control->reapearCloseCameraSpeed = 180;
    takeOverRobot();
    control->stopCurrentOverrideControl();
    // Two thirds of 4.5 m is 3 m, which is 180 m/s over a sixtieth of a second. About 1.5 m is
    // left, well above this bound, and the next step of up to 3 m covers it.
    EXPECT_GT(Camera::main()->transform()->localPosition().length(), 0.5f);
    world.step();
    EXPECT_LT(Camera::main()->transform()->localPosition().length(), 0.01f);
    // The camera has landed, but both flags stay set until the following frame.
    EXPECT_TRUE(control->launchingCamera);
    EXPECT_TRUE(control->playerComponentsPaused);
    world.step();
    EXPECT_FALSE(control->launchingCamera);
    EXPECT_FALSE(control->playerComponentsPaused);
    EXPECT_FALSE(playerPaused());
}

TEST_F(RemoteControl, TheRigTurnsAtTheLookRateAndKeepsItsCameraOutOfWalls)
{
    takeOverRobot();
    const auto rig = receiver->getOverrideCameraControllerManager();
    user.plugInGamepad();
    world.run(0.6s);

    // A held stick turns the rig on and on; the pitch stops at its limit.
    user.moveRightStick({1, 0});
    world.run(0.5s);
    const float yaw = rig->transform()->eulerAngles().y;
    world.run(0.3s);
    // deltaAngle takes the short way round, so a turn from 350 to 5 degrees counts as 15 and not
    // 345.
    EXPECT_GT(Math::abs(Math::deltaAngle(yaw, rig->transform()->eulerAngles().y)), 10);
    user.moveRightStick({0, 1});
    world.run(1.5s);
    EXPECT_NEAR(rig->lookAngle.y, rig->xLimits.x, 1e-3f);  // The stick pushed up raises the view to its limit.
    user.moveRightStick({0, 0});
    world.run(0.5s);

    // A wall behind the robot brings the camera in front of it at once; taken away, the camera backs out smoothly.
    const auto pivot = rig->pivotTransform;
    // The distance with nothing in the way, which the camera must return to at the end.
    const float far = rig->currentCameraDistance;
    const auto wall = world.build(R"(
        name: Wall
        components: {BoxCollider: {size: [6, 4, 0.4]}}
    )");
    // The wall's centre is 1.2 m behind the pivot and it is 0.4 m thick, so its near face is 1 m
    // away. Sharing the pivot's rotation, it stands square to the line of view.
    wall->transform()->setPosition(pivot->position() - pivot->forward() * 1.2f);
    wall->transform()->setRotation(pivot->rotation());
    world.step(2);
    EXPECT_LT(rig->currentCameraDistance, 1.2f);
    destroy(wall);
    world.step(3);
    const float backing = rig->currentCameraDistance;
    // After three frames the camera must still be at least 0.1 m short of its full distance; a
    // jump straight back would fail here.
    EXPECT_LT(backing, far - 0.1f);
    world.run(2s);
    EXPECT_NEAR(rig->currentCameraDistance, far, 0.05f);
}

TEST_F(RemoteControl, TheSelectionRayTakesWhatItPointsAtAndNothingThatRefuses)
{
    // The eye is level with the robot and 3 m short of it, and unrotated it looks along z, so a
    // ray of 10 m reaches the robot.
    const auto eye = world.build(R"(
        name: Eye
        position: [0, 0.25, 3]
    )");
    control->raycastDistance = 10;
    robot->getComponent<objectToOverrideSystem>()->canBeOverriden = false;
    control->checkElementToControl(eye->transform());
    // A second is allowed so that a take-over that began in spite of the refusal would be seen.
    world.run(1s);
    EXPECT_FALSE(control->usingOverride);
    EXPECT_FALSE(control->playerComponentsPaused);
    ASSERT_TRUE(robot->getComponent<Rigidbody>());

    robot->getComponent<objectToOverrideSystem>()->canBeOverriden = true;
    control->checkElementToControl(eye->transform());
    EXPECT_TRUE(world.runUntil([&] { return control->usingOverride; }, 4s));
    control->inputStopOverrideControl();  // Taken by the ray, the player's stop input ends it.
    EXPECT_FALSE(control->usingOverride);
}

/// The rolling controller alone, high in the air.
class RollingController : public testing::Test {
protected:
    void SetUp() override
    {
        // Nothing else is spawned in this world, so there is no ground under the controller.
        controller = world.spawn<overrideController>("remote/rolling_controller", {0, 50, 0});
        world.run(1.2s);
    }

    TestWorld world;
    Ref<overrideController> controller;
};

TEST_F(RollingController, BrakingCannotStartInTheAirButCanEndThere)
{
    controller->changeControllerState(true);
    world.step();
    ASSERT_FALSE(controller->onGround);
    controller->inputSetBrakeState(true);
    EXPECT_FALSE(controller->braking);
    // Set directly, because the input has just been shown not to start braking in the air.
    // Releasing must still work there, or a brake held while leaving the ground would stay on.
    controller->braking = true;
    controller->inputSetBrakeState(false);
    EXPECT_FALSE(controller->braking);
}

TEST_F(RollingController, ADashWithoutInputGoesAlongTheRigAndWaitsOutItsCoolDown)
{
    // A yaw of 90 degrees turns forward into right, so the dash must point along x. The force is
    // scaled by mass: an impulse of 5 on a mass of 2 gives (10, 0, 0).
    controller->overrideCameraParentTransform->setRotation(Quat::euler(0, 90, 0));
    controller->changeControllerState(true);
    world.step();
    controller->inputImpulse();
    ASSERT_TRUE(controller->externalForceActivated);
    const float mass = controller->getComponent<Rigidbody>()->mass();
    EXPECT_LT(Vec3::distance(controller->externalForceValue, Vec3::right * controller->impulseForce * mass), 0.01f)
        << toText(controller->externalForceValue);

    world.step();
    // The dash is spent in a single step, so the flag clearing does not mean that another may
    // start.
    EXPECT_FALSE(controller->externalForceActivated);
    controller->inputImpulse();
    EXPECT_FALSE(controller->externalForceActivated);  // Within the cool-down.
    // Giving up control makes the body kinematic and zeroes its velocity, so the controller stops
    // even in mid-air.
    controller->changeControllerState(false);
    EXPECT_TRUE(controller->getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(controller->getComponent<Rigidbody>()->velocity(), Vec3::zero);
}

}
}
