// Driving the saloon, the motorbike and the helicopter of "Training Ground", by keyboard and by finger.
#include "camera/vehicle/vehicleCameraController.h"
#include "character/ik/IKSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "game/GamePlayManager.h"
#include "input/actions/inputActionManager.h"
#include "input/touch/touchButtonListener.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/scene/lifetime.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/Sightlines.h"
#include "support/testing.h"
#include "vehicles/car/carController.h"
#include "vehicles/flying/flyingController.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/motorbike/motorBikeController.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {
namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// Stands the player a step out from one of a vehicle's doors, facing the vehicle: `side` is -1 for a door on the
/// left, 1 for one on the right.
void standByDoor(Ref<playerController> player, Ref<vehicleHUDManager> hub, std::string_view action, float side)
{
    const Ref<Transform> vehicle = hub->transform();
    const Vec3 outside = vehicle->find(action)->position() + vehicle->right() * (0.8f * side);
    const Quat facing = Quat::lookRotation(vehicle->right() * -side, Vec3::up);
    player->playerTransform->setPose(outside, facing);
    player->playerCameraTransform->setPose(outside, facing);
}

class Driving : public testing::Test, public PlaySession {
protected:
    Ref<Animator> animator = player->getComponent<IKSystem>()->animator;

    Ref<vehicleHUDManager> vehicle(std::string_view name) const
    {
        return findObject(name)->getComponent<vehicleHUDManager>();
    }

    /// Stands the player a step from the driver's door, facing the vehicle, and presses "Use".
    void getIn(Ref<vehicleHUDManager> hub)
    {
        standByDoor(player, hub, "Seat Actions/Driver Get In", -1);
        player->setPlayerVelocityToZero();
        world.run(0.3s);
        user.press(KeyCode::E);
    }

    bool inState(std::string_view layer, std::string_view state) const
    {
        return animator->currentStateInfo(animator->layerIndex(layer)).isName(state);
    }

    /// Gets in and waits until the player drives.
    void driveAway(Ref<vehicleHUDManager> hub)
    {
        getIn(hub);
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 6s));
        world.run(0.5s);
    }

    /// Plugs in a gamepad, gets in with its Y and waits until the player drives.
    void driveAwayByGamepad(Ref<vehicleHUDManager> hub)
    {
        user.plugInGamepad();
        world.run(0.2s);
        standByDoor(player, hub, "Seat Actions/Driver Get In", -1);
        world.run(0.3s);
        user.press(GamepadButton::Y);
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 6s));
        world.run(0.5s);
    }

    /// Speed along the vehicle's own forward axis, in metres a second.
    static float forwardSpeed(Ref<vehicleHUDManager> hub)
    {
        return hub->transform()->inverseTransformDirection(hub->mainRigidbody->velocity()).z;
    }

    /// Holds down one of two keys, or neither.
    void choose(KeyCode negative, KeyCode positive, int choice)
    {
        (choice < 0 ? user.keyDown(negative) : user.keyUp(negative));
        (choice > 0 ? user.keyDown(positive) : user.keyUp(positive));
    }

    /// Steers with A and D towards a point and keeps to a speed with W and S, for one frame.
    void steerTowards(Ref<vehicleHUDManager> hub, Vec3 point, float speed)
    {
        const Ref<Transform> car = hub->transform();
        const Vec3 ahead = Vec3(point.x - car->position().x, 0, point.z - car->position().z);
        const float angle = Vec3::signedAngle(Vec3(car->forward().x, 0, car->forward().z), ahead, Vec3::up);
        choose(KeyCode::A, KeyCode::D, angle > 6 ? 1 : angle < -6 ? -1 : 0);
        const float now = forwardSpeed(hub);
        choose(KeyCode::S, KeyCode::W, now < speed ? 1 : now > speed + 3 ? -1 : 0);
        world.step(1);
    }

    /// Holds the hand brake until the vehicle stands still.
    bool stop(Ref<vehicleHUDManager> hub)
    {
        user.keyDown(KeyCode::Space);
        const bool stopped = world.runUntil([&] { return Math::abs(forwardSpeed(hub)) < 0.3f; }, 6s);
        user.keyUp(KeyCode::Space);
        world.step(2);
        return stopped;
    }

    /// The distance from a hand to the goal of its seat.
    float handOff(HumanBone hand, Ref<Transform> goal) const
    {
        return Vec3::distance(animator->boneTransform(hand)->position(), goal->position());
    }
};

TEST_F(Driving, ThePlayerWalksToTheSaloonsDoorGetsInSitsWithHandsOnTheWheelAndGetsOut)
{
    // The town has no level flow: the vehicles must do without its game manager.
    ASSERT_FALSE(GamePlayManager::Instance);
    const auto saloon = vehicle("Parked Saloon");
    const auto seats = saloon->IKDrivingManager;
    getIn(saloon);

    // The enter action plays, and only at its end is the player driving.
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get In Car"); }, 4s));
    EXPECT_FALSE(saloon->isBeingDriven);
    ASSERT_TRUE(world.runUntil([&] { return saloon->isBeingDriven; }, 4s));
    world.run(1s);

    EXPECT_TRUE(inState("Base Layer", "Driving"));
    EXPECT_EQ(seats->getcurrentDriver(), player->object());
    const auto wheel = saloon->transform()->find("Steering Wheel");
    EXPECT_LT(handOff(HumanBone::leftHand, wheel->find("Left Grip")), 0.08f);
    EXPECT_LT(handOff(HumanBone::rightHand, wheel->find("Right Grip")), 0.08f);
    const Ref<Transform> seat = seats->IKVehiclePassengersList[0]->vehicleSeatInfo->seatTransform;
    EXPECT_LT(Vec3::distance(player->transform()->position(), seat->position()), 0.05f);
    if (const char* file = std::getenv("TORVANE_DRIVER_SHOT")) TestUser::screenshot(file);

    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get Out Of Saloon"); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return !saloon->isBeingDriven && seats->passengerGameObjectList.empty(); }, 4s));
    world.run(1s);
    EXPECT_FALSE(inState("Base Layer", "Driving"));
    EXPECT_FALSE(player->transform()->parent());
    EXPECT_TRUE(player->isPlayerOnGround());
    EXPECT_GT(Vec3::distance(player->transform()->position(), seat->position()), 0.6f);
}

TEST_F(Driving, EveryVehicleIsGotIntoAndOutOfFromEitherSide)
{
    // A step out from its driver's door, or from the same place on its other side, facing it: "Use" seats the player
    // and "Use" again puts him down on the ground beside it.
    for (const char* name : {"Parked Saloon", "Parked Motorbike", "Parked Helicopter", "Off-Roader"}) {
        const auto hub = vehicle(name);
        const auto seats = hub->IKDrivingManager;
        const Ref<Transform> body = hub->transform();
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, side < 0 ? "left" : "right"));
            Vec3 door = body->inverseTransformPoint(body->find("Seat Actions/Driver Get In")->position());
            door.x = Math::abs(door.x) * side;
            const Vec3 outside = body->transformPoint(door) + body->right() * (0.8f * side);
            const Quat facing = Quat::lookRotation(body->right() * -side, Vec3::up);
            player->playerTransform->setPose(outside, facing);
            player->playerCameraTransform->setPose(outside, facing);
            player->setPlayerVelocityToZero();
            world.run(0.3s);
            user.press(KeyCode::E);
            ASSERT_TRUE(world.runUntil([&] { return player->transform()->parent() == hub->passengersParent; }, 10s))
                << "not seated";
            world.run(1.5s);
            user.press(KeyCode::E);
            ASSERT_TRUE(world.runUntil([&] { return seats->passengerGameObjectList.empty(); }, 6s)) << "not out";
            world.run(1s);
            EXPECT_FALSE(player->transform()->parent());
            EXPECT_TRUE(player->isPlayerOnGround());
        }
    }
}

TEST_F(Driving, APassengerGetsInThroughTheRightDoorAndSitsBesideTheDriversSeat)
{
    const auto saloon = vehicle("Parked Saloon");
    const auto seats = saloon->IKDrivingManager;
    seats->playerIsAlwaysDriver = false;  // The player takes the seat nearest to it.
    standByDoor(player, saloon, "Seat Actions/Passenger Get In", 1);
    world.run(0.3s);
    user.press(KeyCode::E);

    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get In Car From Right"); }, 4s));
    ASSERT_TRUE(world.runUntil([&] { return player->transform()->parent() == saloon->passengersParent; }, 4s));
    world.run(1.5s);
    EXPECT_TRUE(inState("Base Layer", "Sitting As Passenger"));
    EXPECT_FALSE(saloon->isBeingDriven) << "a passenger does not drive";
    // Its own camera looks from behind the car, as the car's chase view would.
    const Ref<Transform> view = seats->passengerComponentsList[0]->mainCameraTransform;
    const Vec3 fromCar = saloon->transform()->inverseTransformPoint(view->position());
    EXPECT_LT(fromCar.z, -3) << "behind the car";
    EXPECT_GT(fromCar.y, 1) << "above it";
    if (const char* file = std::getenv("TORVANE_PASSENGER_SHOT")) TestUser::screenshot(file);
    const Ref<Transform> seat = seats->IKVehiclePassengersList[1]->vehicleSeatInfo->seatTransform;
    EXPECT_LT(Vec3::distance(player->transform()->position(), seat->position()), 0.05f);

    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get Out Of Saloon To Right"); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return seats->passengerGameObjectList.empty(); }, 4s));
    world.run(1s);
    EXPECT_GT(Vec3::dot(player->transform()->position() - seat->position(), saloon->transform()->right()), 0.6f);
    EXPECT_TRUE(player->isPlayerOnGround());
}

TEST_F(Driving, TheSaloonDrivesALapOfTheCircuitByKeyboardOnItsWheels)
{
    findObject("AI Saloon")->setActive(false);
    const auto saloon = vehicle("Parked Saloon");
    driveAway(saloon);

    // Up the main street to the roundabout, then once round it in the order of its waypoints.
    const auto circuit = findObject("Circuit")->transform();
    List<Vec3> route{circuit->find("7")->position()};
    for (const char* name : {"8", "1", "2", "3", "4", "5", "6", "7"}) route.add(circuit->find(name)->position());

    float lowestUp = 1;
    int reached = 0;
    for (int frame = 0; frame < 60 * 45 && reached < route.size(); frame++) {
        steerTowards(saloon, route[reached], reached == 0 ? 9 : 6);
        lowestUp = Math::min(lowestUp, Vec3::dot(saloon->transform()->up(), Vec3::up));
        if (Vec2::distance(saloon->transform()->position().xz(), route[reached].xz()) < 3.5f) reached++;
    }
    choose(KeyCode::A, KeyCode::D, 0);
    choose(KeyCode::S, KeyCode::W, 0);
    EXPECT_EQ(reached, route.size()) << "waypoints reached in order";
    EXPECT_GT(lowestUp, 0.9f) << "it kept its wheels down in the turns";
    EXPECT_TRUE(saloon->isBeingDriven);
}

TEST_F(Driving, TheSaloonReversesBrakesBoostsRightsItselfAndChangesItsView)
{
    const auto saloon = vehicle("Parked Saloon");
    const auto car = saloon->mainVehicleController;
    driveAway(saloon);

    user.hold(KeyCode::S, 2s);
    EXPECT_LT(forwardSpeed(saloon), -1) << "reversing";
    EXPECT_TRUE(stop(saloon));

    // Throttle, then the foot brake.
    user.hold(KeyCode::W, 3s);
    const float cruising = forwardSpeed(saloon);
    EXPECT_GT(cruising, 6);
    user.keyDown(KeyCode::S);
    EXPECT_TRUE(world.runUntil([&] { return forwardSpeed(saloon) < 1; }, 3s));
    user.keyUp(KeyCode::S);

    // The hand brake, held on Space.
    user.hold(KeyCode::W, 2s);
    user.keyDown(KeyCode::Space);
    world.step(2);
    EXPECT_TRUE(car->braking);
    EXPECT_TRUE(world.runUntil([&] { return forwardSpeed(saloon) < 0.5f; }, 6s));
    user.keyUp(KeyCode::Space);
    world.step(2);
    EXPECT_FALSE(car->braking);

    // Boost, on Left Shift with the throttle.
    const float boostBefore = saloon->boostAmount;
    user.keyDown(KeyCode::W);
    user.keyDown(KeyCode::LeftShift);
    world.run(1s);
    EXPECT_TRUE(car->usingBoost);
    EXPECT_LT(saloon->boostAmount, boostBefore);
    user.keyUp(KeyCode::LeftShift);
    user.keyUp(KeyCode::W);
    world.step(2);
    EXPECT_FALSE(car->usingBoost);

    // V changes between the chase view and the driver's eyes.
    const auto view = saloon->vehicleCameraManager;
    EXPECT_EQ(view->currentStateName, "Third Person");
    if (const char* file = std::getenv("TORVANE_CHASE_SHOT")) TestUser::screenshot(file);
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_EQ(view->currentStateName, "First Person");
    if (const char* file = std::getenv("TORVANE_DRIVER_EYE_SHOT")) TestUser::screenshot(file);
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_EQ(view->currentStateName, "Third Person");

    // Laid on its roof with the driver in, it rights itself.
    EXPECT_TRUE(stop(saloon));
    saloon->transform()->setPose(saloon->transform()->position() + Vec3::up * 1.5f, Quat::euler(0, 0, 180));
    EXPECT_TRUE(world.runUntil([&] { return Vec3::dot(saloon->transform()->up(), Vec3::up) > 0.95f; }, 8s));
    EXPECT_TRUE(saloon->isBeingDriven);
}

TEST_F(Driving, TheSaloonsBoostPullsAwayFasterThanTheThrottleAloneOnRearWheelsThatGrip)
{
    // From standing, on the throttle alone and then boosted: the boosted torque is more than the throttle's, and the
    // rear wheels grip the road with it rather than spinning in place.
    const auto saloon = vehicle("Parked Saloon");
    const Ref<carController> car = saloon->object()->getComponent<carController>();
    driveAway(saloon);
    const auto pullAway = [&](bool boosted, float& slip) {
        EXPECT_TRUE(stop(saloon));
        const Vec3 start = saloon->transform()->position();
        user.keyDown(KeyCode::W);
        if (boosted) user.keyDown(KeyCode::LeftShift);
        for (int frame = 0; frame < 90; ++frame) {
            world.step();
            for (const auto& wheel : car->wheelsList) {
                WheelHit hit;
                if (wheel->powered && wheel->wheelCollider->getGroundHit(hit))
                    slip = std::max(slip, Math::abs(hit.forwardSlip));
            }
        }
        user.keyUp(KeyCode::LeftShift);
        user.keyUp(KeyCode::W);
        return Vec3::distance(start, saloon->transform()->position());
    };
    float slipAlone = 0, slipBoosted = 0;
    const float alone = pullAway(false, slipAlone);
    const float boosted = pullAway(true, slipBoosted);
    EXPECT_GT(boosted, alone * 1.2f) << "on the throttle alone " << alone << " m, boosted " << boosted << " m";
    EXPECT_LT(slipBoosted, 0.5f) << "the rear wheels spin";
    EXPECT_LT(slipAlone, 0.5f);
}

// From the driver's eyes the roof is a band along the top of the view, under the compass, rather than a third of it.
TEST_F(Driving, TheDriversEyesSeeTheRoadUnderAThinBandOfRoof)
{
    for (const char* name : {"Parked Saloon", "Parked Helicopter"}) {
        SCOPED_TRACE(name);
        const auto hub = vehicle(name);
        driveAway(hub);
        user.press(KeyCode::V);
        world.run(1s);
        ASSERT_EQ(hub->vehicleCameraManager->currentStateName, "First Person");
        const Ref<Camera> eyes = Camera::main();
        const Sightlines roof(*eyes, *hub->transform()->find("Body"));
        EXPECT_LT(roof.coverFromTop(), 0.15f);
        snap(std::string(name) + " eyes");
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 6s));
        world.run(1s);
    }
}

// And over the saloon's steering wheel: its rim lies along the foot of the view, and the road ahead is seen whole above
// it, not through the rim.
TEST_F(Driving, TheDriversEyesSeeTheRoadOverTheSteeringWheel)
{
    const auto hub = vehicle("Parked Saloon");
    driveAway(hub);
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_EQ(hub->vehicleCameraManager->currentStateName, "First Person");
    const Sightlines wheel(*Camera::main(), *hub->transform()->find("Steering Wheel"));
    // Up to the rim's top, two fifths of the way up the view; the wheel once stood higher than the middle of it.
    std::vector<std::string> covered;
    for (float column = 0.2f; column <= 0.81f; column += 0.05f)
        for (float height = 0.4f; height <= 0.81f; height += 0.05f)
            if (wheel.meets({column, height})) covered.push_back(fmt::format("({:.2f}, {:.2f})", column, height));
    EXPECT_THAT(covered, testing::IsEmpty()) << "the wheel stands in the view of the road";
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 6s));
}

// Climbing into the helicopter, the player keeps his head under its cabin's roof: no point of his body, hair included,
// lies above the underside of the roof while under it.
// The prompt to get in goes as the player sets off for the seat, and stays away while he walks there, climbs in and
// rides; out again beside the vehicle, he is offered it once more.
TEST_F(Driving, ThePromptToGetInGoesAsThePlayerSetsOffAndComesBackWhenHeIsOut)
{
    const auto devices = player->getComponent<usingDevicesSystem>();
    ASSERT_TRUE(devices && devices->iconButton);
    const auto promptShown = [&] { return devices->iconButton->activeInHierarchy(); };
    for (const char* name : {"Parked Saloon", "Parked Helicopter"}) {
        SCOPED_TRACE(name);
        const auto hub = vehicle(name);
        standByDoor(player, hub, "Seat Actions/Driver Get In", -1);
        player->setPlayerVelocityToZero();
        ASSERT_TRUE(world.runUntil(promptShown, 1s)) << "no prompt by the door";
        EXPECT_EQ(devices->currentDeviceActionText, "Get In");

        user.press(KeyCode::E);
        world.step(2);
        int framesShown = 0;
        ASSERT_TRUE(world.runUntil(
            [&] {
                if (promptShown()) ++framesShown;
                return hub->isBeingDriven;
            },
            6s));
        EXPECT_EQ(framesShown, 0) << "the prompt stayed up while the player got in";

        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven && !player->transform()->parent(); }, 5s));
        EXPECT_TRUE(world.runUntil(promptShown, 3s)) << "no prompt once out";
        player->transform()->setPosition(hub->transform()->position() + Vec3(0, 0, 12));
        world.run(1s);
    }
}

TEST_F(Driving, ThePilotClimbsInUnderTheCabinsRoof)
{
    const auto hub = vehicle("Parked Helicopter");
    const Ref<Transform> craft = hub->transform();
    // The roof: what of the cabin, but for its see-through canopy, lies over the pilot's head, above the grips and the
    // dashboard.
    Bounds roof;
    bool found = false;
    for (const Ref<MeshRenderer>& part : craft->find("Body")->getComponentsInChildren<MeshRenderer>()) {
        if (!part->mesh() || (part->sharedMaterial() && part->sharedMaterial()->color().a < 0.99f)) continue;
        const Mat4 partToCraft = craft->localToWorld().inverse() * part->transform()->localToWorld();
        for (const Vec3 vertex : part->mesh()->vertices()) {
            const Vec3 point = partToCraft.transformPoint(vertex);
            if (point.y < 1.5f || Math::abs(point.z) > 1.5f) continue;
            if (found) {
                roof.encapsulate(point);
            } else {
                roof = Bounds(point, Vec3::zero);
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);

    const Ref<SkinnedMeshRenderer> skin = player->getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    float highest = -1;
    getIn(hub);
    world.runUntil(
        [&] {
            const Ref<Mesh> posed = skin->bakeMesh();
            const Mat4 skinToCraft = craft->localToWorld().inverse() * skin->transform()->localToWorld();
            for (const Vec3 vertex : posed->vertices()) {
                const Vec3 point = skinToCraft.transformPoint(vertex);
                if (point.x > roof.min().x && point.x < roof.max().x && point.z > roof.min().z &&
                    point.z < roof.max().z)
                    highest = Math::max(highest, point.y);
            }
            destroyNow(posed);
            return hub->isBeingDriven;
        },
        6s);
    ASSERT_TRUE(hub->isBeingDriven);
    EXPECT_LT(highest, roof.min().y);
}

TEST_F(Driving, TheSaloonIsDrivenByGamepad)
{
    const auto saloon = vehicle("Parked Saloon");
    const auto car = saloon->mainVehicleController;
    ASSERT_NO_FATAL_FAILURE(driveAwayByGamepad(saloon));

    user.moveLeftStick({0, 1});
    world.run(2.5s);
    EXPECT_GT(forwardSpeed(saloon), 5);
    user.moveLeftStick({0, 0});
    user.buttonDown(GamepadButton::A);
    world.step(2);
    EXPECT_TRUE(car->braking);
    EXPECT_TRUE(world.runUntil([&] { return Math::abs(forwardSpeed(saloon)) < 0.3f; }, 6s));
    user.buttonUp(GamepadButton::A);

    user.moveAxis(GamepadAxis::DPadY, -1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.run(0.5s);
    EXPECT_EQ(saloon->vehicleCameraManager->currentStateName, "First Person");

    // X switches the engine off, and on again.
    user.press(GamepadButton::X);
    world.step(2);
    EXPECT_FALSE(car->isTurnedOn);
    user.press(GamepadButton::X);
    world.step(2);
    EXPECT_TRUE(car->isTurnedOn);

    user.press(GamepadButton::Y);
    EXPECT_TRUE(world.runUntil([&] { return saloon->IKDrivingManager->passengerGameObjectList.empty(); }, 6s));
}

TEST_F(Driving, TheMotorbikeLeansInTurnsStandsOnItsFootWhenStoppedAndIsLeftByKeyboard)
{
    const auto hub = vehicle("Parked Motorbike");
    const auto bike = hub->mainVehicleController.as<motorBikeController>();
    const auto seats = hub->IKDrivingManager;
    getIn(hub);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get On Bike"); }, 4s));
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    world.run(1s);
    EXPECT_TRUE(inState("Base Layer", "Riding"));
    // The vehicle panel counts the bike's speed in kilometres an hour.
    EXPECT_EQ(findObject("Vehicle Speed Unit")->getComponent<Text>()->text(), "km/h");
    EXPECT_LT(handOff(HumanBone::leftHand, hub->transform()->find("Body/Left Grip")), 0.08f);
    EXPECT_LT(handOff(HumanBone::rightHand, hub->transform()->find("Body/Right Grip")), 0.08f);

    // Standing, it rests on the rider's right foot.
    EXPECT_TRUE(bike->lowSpeedDetected);
    EXPECT_LT(bike->rightFootTransform->position().y, 0.2f);
    if (const char* file = std::getenv("TORVANE_RIDER_SHOT")) TestUser::screenshot(file);

    // Off along the side street, then a right turn.
    user.keyDown(KeyCode::W);
    world.run(2s);
    EXPECT_FALSE(bike->lowSpeedDetected);
    user.keyDown(KeyCode::D);
    float largestLean = 0;
    float lowestUp = 1;
    for (int frame = 0; frame < 60; frame++) {
        world.step();
        largestLean = Math::max(largestLean, Math::abs(bike->horizontalLean));
        lowestUp = Math::min(lowestUp, Vec3::dot(hub->transform()->up(), Vec3::up));
    }
    user.keyUp(KeyCode::D);
    user.keyUp(KeyCode::W);
    EXPECT_GT(largestLean, 2) << "it leaned into the turn";
    EXPECT_GT(lowestUp, 0.8f);

    EXPECT_TRUE(stop(hub));
    world.run(1.5s);
    EXPECT_TRUE(bike->lowSpeedDetected);

    // The exit waits for the bike to stand still: it must not rock on its stand.
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get Off Bike"); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return seats->passengerGameObjectList.empty(); }, 4s));
    world.run(1s);
    EXPECT_TRUE(player->isPlayerOnGround());
}

TEST_F(Driving, TheHelicopterTakesOffHoversFliesAndLandsByKeyboard)
{
    const auto hub = vehicle("Parked Helicopter");
    const auto craft = hub->mainVehicleController.as<flyingController>();
    auto height = [&] { return hub->transform()->position().y; };
    getIn(hub);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Climb Into Cockpit"); }, 4s));
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    EXPECT_TRUE(craft->isTurnedOn);
    world.run(1s);
    EXPECT_TRUE(inState("Base Layer", "Driving"));
    EXPECT_LT(handOff(HumanBone::rightHand, hub->transform()->find("Right Grip/Hold")), 0.1f);

    // With the engine on it lifts off its skids and hovers; R climbs.
    world.run(3s);
    EXPECT_GT(height(), 0.8f);
    user.hold(KeyCode::R, 1.5s);
    world.run(1s);
    const float climbed = height();
    EXPECT_GT(climbed, 2.5f);
    world.run(2s);
    EXPECT_NEAR(height(), climbed, 1) << "it holds its height";
    if (const char* file = std::getenv("TORVANE_PILOT_SHOT")) TestUser::screenshot(file);

    // W flies it ahead. The chase view looks down on the craft and the ground ahead, and keeps its pitch while the
    // craft noses over: it neither shows the sky nor rocks with the body.
    const Ref<Transform> view = player->mainCameraTransform;
    const auto pitchDown = [](Ref<Transform> t) {
        return -Math::asin(Math::clamp(t->forward().y, -1.0f, 1.0f)) * Math::radToDeg;
    };
    const Vec3 before = hub->transform()->position();
    const Vec3 ahead = hub->transform()->forward();
    float lowestView = 90, highestView = -90, lowestBody = 90, highestBody = -90, mostRoll = 0;
    user.keyDown(KeyCode::W);
    for (int frame = 0; frame < 60; frame++) {
        world.step();
        if (frame < 20) continue;  // the pitch settles within its limits in the first steps
        lowestView = Math::min(lowestView, pitchDown(view));
        highestView = Math::max(highestView, pitchDown(view));
        lowestBody = Math::min(lowestBody, pitchDown(hub->transform()));
        highestBody = Math::max(highestBody, pitchDown(hub->transform()));
        mostRoll = Math::max(mostRoll, Math::abs(Vec3::dot(view->right(), Vec3::up)));
    }
    RaycastHit ground;
    EXPECT_TRUE(Physics::raycast(view->position(), view->forward(), ground, 120, LayerMask::named({"Default"})))
        << "the middle of the view is on the ground";
    snap("helicopter_chase_view_in_flight");
    user.keyUp(KeyCode::W);
    EXPECT_GT(Vec3::dot(hub->transform()->position() - before, ahead), 3);
    EXPECT_GT(Vec3::dot(hub->transform()->up(), Vec3::up), 0.8f);
    EXPECT_GE(lowestView, 11.5f);
    EXPECT_LE(highestView, 45.5f);
    EXPECT_LT(highestView - lowestView, 1) << "the body pitched " << highestBody - lowestBody << " degrees";
    EXPECT_LT(mostRoll, 0.02f);

    // F brings it down to its hover height, and no lower: X switches the engine off and it settles onto its skids,
    // the pilot still aboard. X again lifts it; down again, engine off, and the pilot climbs out.
    const auto setDown = [&] {
        user.keyDown(KeyCode::F);
        world.run(2.5s);
        user.keyUp(KeyCode::F);
        EXPECT_LT(height(), climbed - 1);
        EXPECT_GT(height(), 0.5f) << "it hovers";
        user.press(KeyCode::X);
        EXPECT_TRUE(world.runUntil([&] { return height() < 0.3f; }, 6s));
        world.run(1s);
        EXPECT_FALSE(craft->isTurnedOn);
        EXPECT_TRUE(hub->isBeingDriven);
        EXPECT_LT(hub->mainRigidbody->velocity().length(), 0.2f) << "at rest on its skids";
        EXPECT_GT(Vec3::dot(hub->transform()->up(), Vec3::up), 0.98f);
    };
    setDown();
    snap("helicopter_landed");
    user.press(KeyCode::X);
    EXPECT_TRUE(world.runUntil([&] { return height() > 0.8f; }, 4s)) << "the engine on, it lifts again";
    EXPECT_TRUE(craft->isTurnedOn);
    user.hold(KeyCode::R, 1s);
    world.run(1s);
    setDown();
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Climb Out Of Cockpit"); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return hub->IKDrivingManager->passengerGameObjectList.empty(); }, 4s));
    EXPECT_FALSE(craft->isTurnedOn);
    world.run(1s);
    EXPECT_TRUE(player->isPlayerOnGround());
}

TEST_F(Driving, TheMotorbikesChaseViewStaysLevelWhileItLeans)
{
    const auto hub = vehicle("Parked Motorbike");
    const auto bike = hub->mainVehicleController.as<motorBikeController>();
    driveAway(hub);
    const Ref<Transform> view = player->mainCameraTransform;
    user.keyDown(KeyCode::W);
    world.run(2s);
    user.keyDown(KeyCode::D);
    float largestLean = 0, mostRoll = 0;
    for (int frame = 0; frame < 60; frame++) {
        world.step();
        largestLean = Math::max(largestLean, Math::abs(bike->horizontalLean));
        mostRoll = Math::max(mostRoll, Math::abs(Vec3::dot(view->right(), Vec3::up)));
    }
    user.keyUp(KeyCode::D);
    user.keyUp(KeyCode::W);
    EXPECT_GT(largestLean, 2);
    EXPECT_LT(mostRoll, 0.02f) << "the view does not roll with the bike";
}

namespace {

/// The rows of the vehicle controls menu, each an action's name and its key, as the player reads them.
List<std::pair<std::string, std::string>> controlRows(Ref<playerHUDManager> hud)
{
    List<std::pair<std::string, std::string>> rows;
    for (const auto row : hud->actionList) {
        if (!row || !row->activeInHierarchy()) continue;
        const Ref<Transform> place = row->transform();
        rows.add({std::string(place->child(0)->getComponentInChildren<Text>()->text()),
                  std::string(place->child(1)->getComponentInChildren<Text>()->text())});
    }
    return rows;
}

}

TEST_F(Driving, VehicleControlsListsTheSaloonsControlsWithTheirKeysAndStillsItsViewWhileOpen)
{
    const auto saloon = vehicle("Parked Saloon");
    const auto seats = saloon->IKDrivingManager;
    const auto hud = player->getComponent<playerHUDManager>();
    ASSERT_TRUE(hud->vehicleControlsMenu);
    driveAway(saloon);
    EXPECT_FALSE(hud->vehicleControlsMenu->activeInHierarchy());

    user.press(KeyCode::RightShift);
    world.step(2);
    ASSERT_TRUE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_TRUE(seats->controlsMenuOpened);
    EXPECT_TRUE(saloon->vehicleCameraManager->cameraPaused);
    const List<std::pair<std::string, std::string>> expected{
        {"Brake", "Space"}, {"Boost", "Left Shift"}, {"Horn", "H"},
        {"Engine", "X"},    {"Vehicle View", "V"},   {"Vehicle Controls", "Right Shift"},
        {"Use", "E"},
    };
    EXPECT_EQ(controlRows(hud), expected);
    snap("vehicle_controls_menu");

    // It lies clear of what stays on the screen, and a car's rows fit in its list without scrolling.
    const campaign::Box box = campaign::boxOf(hud->vehicleControlsMenu);
    for (const std::string_view widget :
         {"Vehicle Panel", "Compass", "Map Window", "Parked Saloon/Settings Panel/Canvas/Frame"}) {
        const Ref<SceneObject> shown = findObject(widget);
        ASSERT_TRUE(shown && shown->activeInHierarchy()) << widget;
        EXPECT_FALSE(box.overlaps(campaign::boxOf(shown))) << "the menu lies over " << widget;
    }
    const campaign::Box list = campaign::boxOf(findObject("Vehicle Controls Menu/Controls/Viewport"));
    for (const auto row : hud->actionList) {
        const campaign::Box place = campaign::boxOf(row);
        EXPECT_TRUE(place.min.y >= list.min.y && place.max.y <= list.max.y) << row->name() << " is scrolled out";
    }

    // The mouse turns no view while the list is open.
    const Quat view = Camera::main()->transform()->rotation();
    for (int frame = 0; frame < 20; ++frame) {
        user.moveMouseBy({12, 4});
        world.step();
    }
    EXPECT_LT(Quat::angle(view, Camera::main()->transform()->rotation()), 0.5f);

    // The same key shuts it, and the mouse turns the view again.
    user.press(KeyCode::RightShift);
    world.step(2);
    EXPECT_FALSE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_FALSE(seats->controlsMenuOpened);
    EXPECT_FALSE(saloon->vehicleCameraManager->cameraPaused);
    const Quat shut = Camera::main()->transform()->rotation();
    for (int frame = 0; frame < 20; ++frame) {
        user.moveMouseBy({12, 4});
        world.step();
    }
    EXPECT_GT(Quat::angle(shut, Camera::main()->transform()->rotation()), 2);
}

TEST_F(Driving, VehicleControlsShowsAKeyThatThePlayerRebound)
{
    // As the rebinding menu does, Brake is moved off Space; the list shows where it is now, not where it was made.
    const auto map = findInScene<inputManager>();
    const int group = map->multiAxesList.findIndex([](const auto& entry) { return entry->axesName == "Vehicles"; });
    ASSERT_GE(group, 0);
    const int brake = map->multiAxesList[group]->axes.indexOfName("Brake");
    map->changeKeyValue("B", group, brake);

    const auto saloon = vehicle("Parked Saloon");
    const auto hud = player->getComponent<playerHUDManager>();
    driveAway(saloon);
    user.press(KeyCode::RightShift);
    world.step(2);
    ASSERT_TRUE(hud->vehicleControlsMenu->activeInHierarchy());
    const auto rows = controlRows(hud);
    EXPECT_TRUE(rows.contains({"Brake", "B"}));
    EXPECT_FALSE(rows.contains({"Brake", "Space"}));
}

TEST_F(Driving, TheGamepadsBackButtonOpensAndShutsTheVehicleControlsOfAnArmedVehicle)
{
    const auto offRoader = vehicle("Off-Roader");
    const auto hud = player->getComponent<playerHUDManager>();
    ASSERT_NO_FATAL_FAILURE(driveAwayByGamepad(offRoader));

    user.press(GamepadButton::Back);
    world.step(2);
    ASSERT_TRUE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_TRUE(offRoader->IKDrivingManager->currentVehicleWeaponSystem->weaponsPaused);
    const auto rows = controlRows(hud);
    EXPECT_TRUE(rows.contains({"Vehicle Shoot", "Left Mouse"}));
    EXPECT_TRUE(rows.contains({"Next Vehicle Weapon", "Q"}));
    user.press(GamepadButton::Back);
    world.step(2);
    EXPECT_FALSE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_FALSE(offRoader->IKDrivingManager->currentVehicleWeaponSystem->weaponsPaused);
}

/// "Training Ground" on a phone: the same scene, made after the world has been told that it is one.
class DrivingByTouch : public testing::Test {
protected:
    DrivingByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
        world.run(0.6s);
    }

    static bool shown(std::string_view path)
    {
        const auto found = findObject(path);
        return found && found->activeInHierarchy();
    }

    /// Stands by the driver's door, gets in with a finger on "Use" and waits until the player drives.
    void driveAway(Ref<vehicleHUDManager> hub)
    {
        standByDoor(player, hub, "Seat Actions/Driver Get In", -1);
        world.run(0.3s);
        user.click("Touch Buttons/General/Use");
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;
};

TEST_F(DrivingByTouch, TheSaloonIsEnteredDrivenBrakedBoostedViewedAndLeftByFinger)
{
    const auto saloon = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    const auto car = saloon->mainVehicleController;
    standByDoor(player, saloon, "Seat Actions/Driver Get In", -1);
    world.run(0.3s);

    ASSERT_TRUE(shown("Touch Buttons/General/Use"));
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return saloon->isBeingDriven; }, 6s));
    world.run(0.5s);

    // The driving panel takes the place of the buttons for walking and fighting.
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Brake"));
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Boost"));
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Horn"));
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Ascend"));
    EXPECT_FALSE(shown("Touch Buttons/On Foot/Jump"));
    EXPECT_TRUE(shown("Touch Buttons/General/Change View"));
    EXPECT_TRUE(shown("Touch Buttons/General/Use"));
    if (const char* file = std::getenv("TORVANE_TOUCH_DRIVING_SHOT")) TestUser::screenshot(file);

    // The thumb on the left of the screen pushed up is the throttle, and to the right steers right.
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    user.fingerDown(0, thumb);
    for (int frame = 1; frame <= 10; frame++) {
        user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
        world.step();
    }
    world.run(2.5s);
    EXPECT_GT(car->currentSpeed, 10) << "driven forward";
    const float heading = saloon->transform()->eulerAngles().y;
    user.fingerMove(0, thumb + Vec2{70, 70});
    world.run(1s);
    const float turned = Math::deltaAngle(heading, saloon->transform()->eulerAngles().y);
    EXPECT_GT(turned, 10) << "steered right";
    user.fingerMove(0, thumb + Vec2{0, 90});
    world.step();

    // Boost is held with the throttle.
    const Vec2 boost = TestUser::centreOf("Touch Buttons/Vehicle/Boost");
    user.fingerDown(1, boost);
    world.run(0.5s);
    EXPECT_TRUE(car->usingBoost);
    user.fingerUp(1);
    world.run(0.2s);
    EXPECT_FALSE(car->usingBoost);

    // The hand brake stops it with the thumb lifted.
    user.fingerUp(0);
    const Vec2 brake = TestUser::centreOf("Touch Buttons/Vehicle/Brake");
    user.fingerDown(1, brake);
    world.step(2);
    EXPECT_TRUE(car->braking);
    EXPECT_TRUE(world.runUntil([&] { return saloon->mainRigidbody->velocity().length() < 0.3f; }, 6s));
    user.fingerUp(1);
    world.step(2);
    EXPECT_FALSE(car->braking);

    user.click("Touch Buttons/General/Change View");
    world.run(0.5s);
    EXPECT_EQ(saloon->vehicleCameraManager->currentStateName, "First Person");
    user.click("Touch Buttons/General/Change View");
    world.run(0.5s);
    EXPECT_EQ(saloon->vehicleCameraManager->currentStateName, "Third Person");

    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return saloon->IKDrivingManager->passengerGameObjectList.empty(); }, 6s));
    world.run(0.3s);
    EXPECT_TRUE(shown("Touch Buttons/On Foot/Jump"));
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Brake"));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(DrivingByTouch, TheVehicleControlsButtonOpensTheListWhoseCloseButtonShutsIt)
{
    const auto saloon = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    const auto hud = player->getComponent<playerHUDManager>();
    ASSERT_NO_FATAL_FAILURE(driveAway(saloon));
    world.run(0.5s);

    ASSERT_TRUE(shown("Touch Buttons/Vehicle/Vehicle Controls"));
    user.click("Touch Buttons/Vehicle/Vehicle Controls");
    world.step(2);
    ASSERT_TRUE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_TRUE(saloon->vehicleCameraManager->cameraPaused);
    EXPECT_EQ(controlRows(hud).size(), 7);
    if (const char* file = std::getenv("TORVANE_TOUCH_CONTROLS_MENU_SHOT")) TestUser::screenshot(file);

    // The touch controls go while it is open: its own button shuts it and brings them back.
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Brake"));
    user.click("Vehicle Controls Menu/Footer/Close");
    world.step(2);
    EXPECT_FALSE(hud->vehicleControlsMenu->activeInHierarchy());
    EXPECT_FALSE(saloon->vehicleCameraManager->cameraPaused);
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Brake"));
}

TEST_F(DrivingByTouch, TheArmedOffRoadersTallerPanelLiesOverNoTouchButton)
{
    const auto offRoader = findObject("Off-Roader")->getComponent<vehicleHUDManager>();
    ASSERT_NO_FATAL_FAILURE(driveAway(offRoader));
    world.run(1s);
    ASSERT_TRUE(shown("Vehicle Panel/Vehicle Ammo Panel"));
    ASSERT_TRUE(shown("Touch Buttons/Vehicle/Vehicle Shoot"));

    // What the panel draws: its bars whole, and the glyphs of its labels, which keep to their right edges.
    const auto screenRect = [](Ref<Component> widget) {
        const auto corners = widget->getComponent<RectTransform>()->worldCorners();
        return Rect::fromMinMax(corners[0].xy(), corners[2].xy());
    };
    std::vector<std::pair<std::string, Rect>> drawn;
    const auto panel = findObject("Vehicle Panel")->transform();
    for (const Ref<Slider> bar : panel->object()->getComponentsInChildren<Slider>())
        drawn.emplace_back(bar->object()->path(), screenRect(bar));
    for (const Ref<Text> label : panel->object()->getComponentsInChildren<Text>()) {
        if (label->text().empty()) continue;
        Rect box = screenRect(label);
        const float width = label->preferredSize().x * box.width / label->getComponent<RectTransform>()->rect().width;
        box = Rect::fromMinMax({box.xMax() - width, box.yMin()}, {box.xMax(), box.yMax()});
        drawn.emplace_back(fmt::format("{} \"{}\"", label->object()->path(), label->text()), box);
    }

    // A touch button is a disc in its square.
    for (const Ref<touchButtonListener> button : findAllInScene<touchButtonListener>()) {
        const Rect square = screenRect(button);
        const Vec2 centre = square.center();
        for (const auto& [name, box] : drawn) {
            const Vec2 nearest(Math::clamp(centre.x, box.xMin(), box.xMax()),
                               Math::clamp(centre.y, box.yMin(), box.yMax()));
            EXPECT_GE(Vec2::distance(nearest, centre), square.width / 2)
                << name << " over " << button->object()->path();
        }
    }
}

TEST_F(DrivingByTouch, TheHelicopterClimbsOnItsButtonAndFliesOnItsStick)
{
    const auto heli = findObject("Parked Helicopter")->getComponent<vehicleHUDManager>();
    standByDoor(player, heli, "Seat Actions/Driver Get In", -1);
    world.run(0.3s);
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return heli->isBeingDriven; }, 6s));
    world.run(2s);
    ASSERT_TRUE(shown("Touch Buttons/Vehicle/Ascend"));
    ASSERT_TRUE(shown("Touch Buttons/Vehicle/Flight Stick"));
    if (const char* file = std::getenv("TORVANE_TOUCH_FLYING_SHOT")) TestUser::screenshot(file);

    const float hover = heli->transform()->position().y;
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Vehicle/Ascend"));
    world.run(1.5s);
    user.fingerUp(1);
    EXPECT_GT(heli->transform()->position().y, hover + 2);

    // The knob pushed up flies it ahead; let go, it stops steering it.
    const Vec3 before = heli->transform()->position();
    const Vec3 ahead = heli->transform()->forward();
    const Vec2 knob = TestUser::centreOf("Touch Buttons/Vehicle/Flight Stick/Knob");
    user.fingerDown(0, knob);
    for (int frame = 1; frame <= 10; frame++) {
        user.fingerMove(0, knob + Vec2{0, 10.0f * frame});
        world.step();
    }
    EXPECT_GT(VirtualInput::axis("Move Vertical"), 0.5f)
        << "the stick, not the movement stick under it, took the thumb";
    world.run(1s);
    EXPECT_GT(Vec3::dot(heli->transform()->position() - before, ahead), 3);
    user.fingerUp(0);
    world.step(2);
    EXPECT_EQ(VirtualInput::axis("Move Vertical"), 0);

    // Descend to the hover height, and the engine's button sets it down on the ground.
    const auto craft = heli->mainVehicleController;
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Vehicle/Descend"));
    world.run(2.5s);
    user.fingerUp(1);
    ASSERT_TRUE(shown("Touch Buttons/Vehicle/Engine"));
    user.click("Touch Buttons/Vehicle/Engine");
    EXPECT_TRUE(world.runUntil([&] { return heli->transform()->position().y < 0.3f; }, 6s));
    EXPECT_FALSE(craft->isTurnedOn);
    EXPECT_TRUE(heli->isBeingDriven);

    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return heli->IKDrivingManager->passengerGameObjectList.empty(); }, 10s));
    world.run(0.3s);
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Flight Stick"));

    // Shown again with the next flight, the stick offers its axes again.
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return heli->isBeingDriven; }, 8s));
    world.run(0.5s);
    user.fingerDown(0, knob);
    for (int frame = 1; frame <= 10; frame++) {
        user.fingerMove(0, knob + Vec2{0, 10.0f * frame});
        world.step();
    }
    EXPECT_GT(VirtualInput::axis("Move Vertical"), 0.5f);
    user.fingerUp(0);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
