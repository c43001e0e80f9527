// Getting the training ground's player into the base vehicle's driver seat and out again.
#include "camera/rig/playerCamera.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/car/carController.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/motorbike/motorBikeController.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

/// The base vehicle 3 m beside the player, and the player walked to its door and seated at its wheel; none when he
/// could not get in.
Ref<vehicleHUDManager> seatedInTheBaseVehicle(PlaySession& session)
{
    const Vec3 start = session.player->transform()->position();
    const auto hub =
        session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0})->getComponent<vehicleHUDManager>();
    session.world.run(0.2s);

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    // The driver walks to the door and gets in first.
    return session.world.runUntil([&] { return hub->isBeingDriven; }, 6s) ? hub : nullptr;
}

TEST(VehicleSeatsPlay, ThePlayerTakesTheDriverSeatAndGetsOffBesideTheCar)
{
    PlaySession session;
    const auto hub = seatedInTheBaseVehicle(session);
    ASSERT_TRUE(hub);
    const auto car = hub->object();
    const auto seats = car->getComponent<IKDrivingSystem>();
    EXPECT_TRUE(hub->mainVehicleController->driving);
    EXPECT_TRUE(hub->mainVehicleController->isTurnedOn);  // It starts on getting on.
    ASSERT_EQ(seats->passengerGameObjectList.size(), 1);
    EXPECT_EQ(seats->getcurrentDriver(), session.player->object());
    EXPECT_EQ(session.player->transform()->parent(), hub->passengersParent);
    session.world.run(0.5s);

    // The driver sees the vehicle's panel in place of its own status bars.
    const auto hud = session.player->getComponent<playerHUDManager>();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->vehicleHUD->activeSelf());
    EXPECT_FALSE(hud->HUDElementInfoList[0]->HUDElementGameObject->activeSelf());
    EXPECT_EQ(hud->currentVehicle, car);
    EXPECT_EQ(hud->currentSpeed->text(), "0 / 0");
    if (const char* file = std::getenv("TORVANE_VEHICLE_SHOT")) TestUser::screenshot(file);

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return seats->passengerGameObjectList.empty(); }, 6s));
    EXPECT_FALSE(hub->isBeingDriven);
    EXPECT_FALSE(hub->mainVehicleController->driving);
    EXPECT_FALSE(session.player->transform()->parent() == hub->passengersParent);
    EXPECT_GT(Vec3::distance(session.player->transform()->position(), car->transform()->position()), 1);
    EXPECT_FALSE(hud->vehicleHUD->activeSelf());
    EXPECT_TRUE(hud->HUDElementInfoList[0]->HUDElementGameObject->activeSelf());
    EXPECT_FALSE(hud->currentVehicle);
}

// Under the world's gravity the way out ends with the driver stood upright facing the world's north, whichever way
// the vehicle faces.
TEST(VehicleSeatsPlay, TheDriverGetsOutUprightFacingNorthWhicheverWayTheVehicleFaces)
{
    for (const char* name : {"vehicles/saloon", "vehicles/motorbike"}) {
        for (const float heading : {-90.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << name << " facing " << heading);
            PlaySession session;
            const Vec3 start = session.player->transform()->position() + Vec3{-4, 0, 7};
            session.player->playerTransform->setPose(start, Quat::identity);
            session.player->playerCameraTransform->setPose(start, Quat::identity);
            const auto car = session.world.spawn(name, start + Vec3{3, 0.1f, 0}, Quat::euler(0, heading, 0));
            const auto hub = car->getComponent<vehicleHUDManager>();
            session.world.run(0.2s);
            hub->currentPassenger = session.player->object();
            hub->activateDevice();
            ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
            session.world.run(0.5s);

            hub->currentPassenger = session.player->object();
            hub->activateDevice();
            ASSERT_TRUE(
                session.world.runUntil([&] { return hub->IKDrivingManager->passengerGameObjectList.empty(); }, 6s));
            session.world.run(0.5s);
            const Ref<Transform> driver = session.player->transform();
            EXPECT_GT(Vec3::dot(driver->up(), Vec3::up), 0.999f);
            EXPECT_LT(Vec3::angle(driver->forward(), Vec3::forward), 1) << "he faces north";
        }
    }
}

// Getting off a car that still rolls, fast enough to jump or slow enough to wait for it to stop, the panel that the
// driver still sees reads the car's speed as it falls, and not the last figure of the drive.
TEST(VehicleSeatsPlay, TheSpeedOnThePanelFollowsTheCarAsTheDriverGetsOff)
{
    for (const auto drive : {1.0s, 3.0s}) {
        SCOPED_TRACE(testing::Message() << "driven for " << drive.count() << " s");
        PlaySession session;
        const Vec3 start = session.player->transform()->position() + Vec3{-4, 0, 7};
        session.player->playerTransform->setPose(start, Quat::identity);
        session.player->playerCameraTransform->setPose(start, Quat::identity);
        const auto car = session.world.spawn("vehicles/saloon", start + Vec3{3, 0.1f, 0});
        const auto hub = car->getComponent<vehicleHUDManager>();
        session.world.run(0.2s);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
        session.world.run(0.5s);
        const auto hud = session.player->getComponent<playerHUDManager>();

        session.user.keyDown(KeyCode::W);
        session.world.run(drive);
        session.user.keyUp(KeyCode::W);
        session.user.press(KeyCode::E);
        const float leaving = hub->getCurrentSpeed();
        ASSERT_GT(leaving, 5);
        float lowestShown = leaving;
        for (int frame = 0; frame < 60 * 6 && hud->vehicleHUD->activeSelf(); frame++) {
            session.world.step();
            if (!hud->vehicleHUD->activeSelf()) break;
            const float shown = std::stof(std::string(hud->currentSpeed->text()));
            EXPECT_NEAR(shown, hub->getCurrentSpeed(), 1) << "frame " << frame;
            lowestShown = Math::min(lowestShown, shown);
        }
        EXPECT_LT(lowestShown, leaving - 3) << "the speed shown never fell from " << leaving;
        EXPECT_FALSE(hud->vehicleHUD->activeSelf());
    }
}

// All the way out of a standing vehicle, down from the seat to the road beside it, the rider's feet neither sink under
// the road nor end above it, and under the saloon's roof his head stays down until it is out beside the car. The
// motorbike stands on one foot or the other, leaning its body and the rider that way: on the left one, as after it fell
// on its left side and righted itself, as well as on the right one.
TEST(VehicleSeatsPlay, TheRiderGetsOffDownToTheRoadAndNotBelowIt)
{
    struct Way {
        const char* name;
        float roofHalfWidth;  ///< 0 where the rider has no roof over him.
        float tilt = 0;  ///< Degrees to the left, or to the right below 0, as the motorbike comes to rest on a foot.
    };
    for (const auto [name, roofHalfWidth, tilt] :
         {Way{"vehicles/saloon", 0.9f}, Way{"vehicles/offroader", 0}, Way{"vehicles/motorbike", 0},
          Way{"vehicles/motorbike", 0, 10}, Way{"vehicles/motorbike", 0, -10}}) {
        SCOPED_TRACE(testing::Message() << name << " tilted " << tilt);
        PlaySession session;
        const Vec3 start = session.player->transform()->position() + Vec3{-4, 0, 7};
        session.player->playerTransform->setPose(start, Quat::identity);
        session.player->playerCameraTransform->setPose(start, Quat::identity);
        session.world.run(0.5s);
        const auto groundUnder = [](Vec3 point) {
            RaycastHit hit;
            EXPECT_TRUE(Physics::raycast(point + Vec3::up * 2, Vec3::down, hit, 4, LayerMask::named({"Default"})));
            return hit.point.y;
        };
        const auto car = session.world.spawn(name, start + Vec3{3, 0.1f, 0});
        const auto hub = car->getComponent<vehicleHUDManager>();
        session.world.run(0.2s);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
        session.world.run(1s);
        if (tilt != 0) {
            // Coming to rest anew tipped that way, as once it has fallen on that side and righted itself, it puts that
            // side's foot down and leans its body onto it.
            const auto bike = car->getComponent<motorBikeController>();
            car->transform()->setRotation(car->transform()->rotation() * Quat::euler(0, 0, tilt));
            bike->previoslyLowSpeedDetected = false;
            session.world.run(2s);
            ASSERT_EQ(bike->useRightFootForGround, tilt < 0);
        }

        // Seated, the head rises and falls a little with each breath, and it lifts a few centimetres more as the way
        // out takes over from the seated pose.
        const auto head = session.player->animator->boneTransform(HumanBone::head);
        const Ref<Transform> body = car->transform();
        float seatedHead = -Math::infinity;
        for (int frame = 0; frame < 60 * 3; frame++) {
            session.world.step();
            seatedHead = Math::max(seatedHead, body->inverseTransformPoint(head->position()).y);
        }
        const float seated = session.player->transform()->position().y;
        session.user.press(KeyCode::E);
        float lowest = Math::infinity;
        float highest = -Math::infinity;
        float headUnderTheRoof = -Math::infinity;
        float last = 0;
        for (int frame = 0; frame < 60 * 4 && !hub->IKDrivingManager->passengerGameObjectList.empty(); frame++) {
            session.world.step();
            const Vec3 feet = session.player->transform()->position();
            last = feet.y - groundUnder(feet);
            lowest = Math::min(lowest, last);
            highest = Math::max(highest, feet.y);
            const Vec3 headInTheCar = body->inverseTransformPoint(head->position());
            if (Math::abs(headInTheCar.x) < roofHalfWidth)
                headUnderTheRoof = Math::max(headUnderTheRoof, headInTheCar.y);
        }
        ASSERT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
        EXPECT_GT(lowest, -0.03f) << "sank under the road";
        EXPECT_LT(highest, seated + 0.03f) << "rose out of the seat";
        EXPECT_LT(last, 0.1f) << "ended above the road";
        EXPECT_LT(headUnderTheRoof, seatedHead + 0.1f) << "the head rose into the roof";
    }
}

/// The player at the wheel of a car beside him, which he is thrown out of as it is wrecked, now.
Ref<vehicleHUDManager> wreckTheCarHeDrives(PlaySession& session)
{
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    session.world.run(0.2s);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    EXPECT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));

    hub->IKDrivingManager->setEjectPlayerWhenDestroyedState(true);
    hub->destroyVehicle();
    return hub;
}

TEST(VehicleSeatsPlay, AWreckThrowsItsDriverOutAndFadesAway)
{
    PlaySession session;
    const auto hub = wreckTheCarHeDrives(session);
    ASSERT_TRUE(hub->destroyed);
    EXPECT_TRUE(hub->destroyed);
    EXPECT_FALSE(hub->mainVehicleController->enabled());
    EXPECT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
    EXPECT_FALSE(session.player->transform()->parent() == hub->passengersParent);

    // Three seconds before the fade, five to fade, and then the wreck is gone.
    session.world.run(6s);
    EXPECT_TRUE(hub);
    session.world.run(3s);
    EXPECT_FALSE(hub);
}

// The wreck's pieces, on "Ignore Raycast" as it blows up, let the driver it throws out pass through them for a second,
// then stand in his way again; half a second later they are on "Default", seen and hit as any solid thing.
TEST(VehicleSeatsPlay, AWrecksPiecesLetItsThrownDriverThroughForASecondAndThenBecomeSolid)
{
    PlaySession session;
    const auto hub = wreckTheCarHeDrives(session);
    ASSERT_TRUE(hub->destroyed);
    const auto pieces = hub->colliderWithMeshesParts;
    ASSERT_FALSE(pieces.empty());
    const auto body = session.player->mainCollider;
    const auto layerOfPieces = [&] { return pieces[0]->object()->layer(); };
    EXPECT_EQ(layerOfPieces(), Layers::ignoreRaycast);
    EXPECT_TRUE(Physics::ignoresCollision(body, pieces[0]));

    session.world.run(1.1s);
    for (const auto piece : pieces) EXPECT_FALSE(Physics::ignoresCollision(body, piece));
    EXPECT_EQ(layerOfPieces(), Layers::ignoreRaycast);

    session.world.run(0.5s);
    for (const auto piece : pieces) EXPECT_EQ(piece->object()->layer(), Layers::indexOf("Default"));
}

// An empty vehicle's wreck goes to "Default" after half a second.
TEST(VehicleSeatsPlay, AnEmptyWrecksPiecesBecomeSolidAfterHalfASecond)
{
    PlaySession session;
    const auto car =
        session.world.spawn("vehicles/base_vehicle", session.player->transform()->position() + Vec3{6, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    session.world.run(0.2s);
    hub->destroyVehicle();
    const auto pieces = hub->colliderWithMeshesParts;
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0]->object()->layer(), Layers::ignoreRaycast);
    session.world.run(0.6s);
    for (const auto piece : pieces) EXPECT_EQ(piece->object()->layer(), Layers::indexOf("Default"));
}

}
}

namespace Torvane {
namespace {

// A vehicle that starts with more health than its most shows a full bar until the surplus is gone, and a repair
// takes it down to the most rather than up.
TEST(VehicleHealth, EachVehicleStartsWithItsHealthAtItsMostAndNoMore)
{
    for (const char* name : {"vehicles/saloon", "vehicles/offroader", "vehicles/motorbike", "vehicles/helicopter"}) {
        SCOPED_TRACE(name);
        TestWorld world;
        const auto hub = world.spawn<vehicleHUDManager>(name, {0, 0.2f, 0});
        ASSERT_TRUE(hub);
        world.step();
        EXPECT_EQ(hub->healthAmount, hub->getMaxHealthAmount());
        hub->getHealth(10);
        EXPECT_EQ(hub->healthAmount, hub->getMaxHealthAmount()) << "a repair at full health changes nothing";
    }
}

TEST(VehicleSeatsPlay, AWreckThrowsItsRidersClearBesideItNotAtTheOriginNorIntoTheSky)
{
    // The off-roader throws its riders out of a wreck by its own settings; the others are set to here.
    for (const char* name : {"vehicles/saloon", "vehicles/offroader", "vehicles/motorbike", "vehicles/helicopter"}) {
        SCOPED_TRACE(name);
        PlaySession session;
        // Up the street from the start, well away from the world's origin.
        const Vec3 start = session.player->transform()->position() + Vec3{-4, 0, 7};
        session.player->playerTransform->setPose(start, Quat::identity);
        session.player->playerCameraTransform->setPose(start, Quat::identity);
        const auto car = session.world.spawn(name, start + Vec3{3, 0.1f, 0});
        const auto hub = car->getComponent<vehicleHUDManager>();
        session.world.run(0.2s);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
        session.world.run(0.5s);
        ASSERT_GT(Vec2::distance(car->transform()->position().xz(), Vec2::zero), 6);

        if (std::string_view(name) != "vehicles/offroader") {
            hub->IKDrivingManager->setEjectPlayerWhenDestroyedState(true);
            hub->IKDrivingManager->ejectingPlayerForce = 8;
        }
        const Vec3 wreck = car->transform()->position();
        hub->destroyVehicle();
        ASSERT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
        // Nobody is left at the wheel of the wreck, for those who look for a driver to shoot at.
        EXPECT_FALSE(hub->isBeingDriven);
        EXPECT_FALSE(hub->passengersOnVehicle);
        EXPECT_FALSE(hub->mainVehicleController->driving);
        float highest = session.player->transform()->position().y;
        for (int frame = 0; frame < 60 * 4; frame++) {
            session.world.step();
            highest = Math::max(highest, session.player->transform()->position().y);
        }
        const Vec3 landed = session.player->transform()->position();
        EXPECT_LT(Vec2::distance(landed.xz(), wreck.xz()), 6) << "landed at " << testing::PrintToString(landed);
        EXPECT_LT(Vec2::distance(landed.xz(), wreck.xz()), Vec2::distance(landed.xz(), Vec2::zero))
            << "put down at the world's origin";
        EXPECT_LT(highest, wreck.y + 8) << "thrown into the sky";
        EXPECT_LT(Math::abs(landed.y - start.y), 2.5f) << "landed at " << testing::PrintToString(landed);
        EXPECT_TRUE(session.world.takeFaults().empty());
    }
}

// In a vehicle that hides its riders, a rider thrown out is shown again as he is thrown, not only once the seat's
// exit action has put him down.
TEST(VehicleSeatsPlay, ARiderThrownOutOfAVehicleThatHidesItsRidersIsShownAsHeIsThrown)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto seats = car->getComponent<IKDrivingSystem>();
    seats->playerVisibleInVehicle = false;
    session.world.run(0.2s);
    List<bool> bodyShown;
    session.player->characterMeshesListToDisableOnEvent.addListener(nullptr, [&](bool shown) { bodyShown.add(shown); });
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    ASSERT_FALSE(bodyShown.empty());
    EXPECT_FALSE(bodyShown.last());  // Hidden in his seat.
    ASSERT_TRUE(seats->IKVehiclePassengersList[0]->vehicleSeatInfo->useActionSystemToEnterExitSeat);

    hub->ejectFromVehicle();
    EXPECT_TRUE(bodyShown.last());
}

TEST(VehicleSeatsPlay, AHardCollisionThrowsTheDriverOut)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    session.world.run(0.2s);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));

    // The seat has an exit action: the driver leaves through it once the car has stopped.
    hub->launchCharacterOnVehicleCollision(Vec3{0, 1, 1}, 30);
    ASSERT_TRUE(session.world.runUntil([&] { return hub->IKDrivingManager->passengerGameObjectList.empty(); }, 6s));
    EXPECT_FALSE(hub->isBeingDriven);
    EXPECT_FALSE(hub->mainVehicleController->driving);
    EXPECT_FALSE(session.player->transform()->parent() == hub->passengersParent);
}

TEST(VehicleSeatsPlay, AHardCollisionOrAWreckThrowsOutEveryRider)
{
    for (const bool wreck : {false, true}) {
        PlaySession session;
        const Vec3 start = session.player->transform()->position();
        const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
        const auto hub = car->getComponent<vehicleHUDManager>();
        const auto rider =
            session.world.spawn("ai/friend", start + Vec3{5, 0, -2})->getComponentInChildren<playerController>();
        ASSERT_TRUE(rider);
        session.world.run(0.2s);

        for (const auto character : {session.player->object(), rider->object()}) {
            hub->currentPassenger = character;
            hub->activateDevice();
        }
        ASSERT_EQ(hub->IKDrivingManager->passengerGameObjectList.size(), 2);
        ASSERT_EQ(hub->IKDrivingManager->getcurrentDriver(), session.player->object());

        if (wreck) {
            hub->IKDrivingManager->setEjectPlayerWhenDestroyedState(true);
            hub->destroyVehicle();
        } else {
            hub->launchCharacterOnVehicleCollision(Vec3{0, 1, 1}, 30);
            EXPECT_FALSE(hub->isBeingDriven);
        }
        EXPECT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
        for (const auto character : {session.player, rider}) {
            EXPECT_FALSE(character->transform()->isChildOf(car->transform())) << character->object()->name() << wreck;
            EXPECT_FALSE(character->driving) << character->object()->name() << wreck;
        }
    }
}

TEST(VehicleSeatsPlay, AGetOffCancelledByTheCarMovingOffGivesTheDriverItsColliderAndCameraBack)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/offroader", start + Vec3{3, 0.1f, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto seats = car->getComponent<IKDrivingSystem>();
    session.world.run(0.2s);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    session.world.run(0.5s);
    const auto record = seats->passengerComponentsList[0];
    ASSERT_TRUE(record->mainCameraTransform);
    ASSERT_NE(record->mainCameraTransform->parent(), record->originalCameraParentTransform);

    // Getting off plays the seat's exit action, which the car cancels by moving off.
    auto& seat = *seats->IKVehiclePassengersList[0]->vehicleSeatInfo;
    ASSERT_TRUE(seat.useActionSystemToEnterExitSeat);
    seat.minSpeedToCancelActionEnterExitVehicle = 2;
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    session.world.run(0.2s);
    ASSERT_TRUE(seat.enterExitActionInProcess);
    car->getComponent<Rigidbody>()->setVelocity({0, 0, 6});
    ASSERT_TRUE(session.world.runUntil([&] { return !seat.enterExitActionInProcess; }, 1s));

    EXPECT_TRUE(session.player->mainCollider->enabled());
    EXPECT_EQ(record->mainCameraTransform->parent(), record->originalCameraParentTransform);
    EXPECT_TRUE(seats->passengerGameObjectList.empty());
    EXPECT_FALSE(hub->isBeingDriven);

    // Nothing is left half done: the player can get in again.
    car->getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    session.world.run(1s);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    EXPECT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    EXPECT_EQ(seats->getcurrentDriver(), session.player->object());
}

// Getting off a standing car through the seat's exit action, the car is held on its brake through the frame that
// finds it stopped, and the driver starts on his way out on the frame after it.
TEST(VehicleSeatsPlay, AStandingCarIsHeldOnItsBrakeForOneFrameBeforeItsDriverStartsToGetOut)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/offroader", start + Vec3{3, 0.1f, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto seats = car->getComponent<IKDrivingSystem>();
    const auto controller = car->getComponent<carController>();
    ASSERT_TRUE(controller);
    session.world.run(0.2s);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 4s));
    session.world.run(1s);
    ASSERT_TRUE(seats->IKVehiclePassengersList[0]->vehicleSeatInfo->useActionSystemToEnterExitSeat);
    ASSERT_LT(Math::abs(hub->getCurrentSpeed()), 0.1f);

    const auto driver = session.player->getComponent<playerController>();
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    EXPECT_TRUE(controller->externalBrakeActive);
    EXPECT_FALSE(driver->actionToGetOffFromVehicleActive);
    session.world.step();
    EXPECT_FALSE(controller->externalBrakeActive);
    EXPECT_TRUE(driver->actionToGetOffFromVehicleActive);
}

// A driver jumping off a moving car rides along with it until the seat's delay is over: a frame at least, even when
// the seat sets no delay at all.
TEST(VehicleSeatsPlay, ADriverJumpingOffRidesAlongForTheSeatsDelayAndAFrameAtLeast)
{
    struct Case {
        float delay;
        int framesRiding;
    };
    for (const Case c : {Case{0, 1}, Case{0.04f, 3}}) {
        SCOPED_TRACE(c.delay);
        PlaySession session;
        const Vec3 start = session.player->transform()->position();
        const auto car = session.world.spawn("vehicles/offroader", start + Vec3{3, 0.1f, 0});
        const auto hub = car->getComponent<vehicleHUDManager>();
        const auto seats = car->getComponent<IKDrivingSystem>();
        session.world.run(0.2s);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 4s));
        session.world.run(1s);
        const auto camera = seats->passengerComponentsList[0]->playerCameraManager;
        ASSERT_TRUE(camera && camera->isCameraTypeFree());

        auto& seat = *seats->IKVehiclePassengersList[0]->vehicleSeatInfo;
        ASSERT_TRUE(seat.useActionSystemToEnterExitSeat);
        seat.minSpeedToJumpOffFromVehicle = 1;
        seat.delayToStartJumpOff = c.delay;
        car->getComponent<Rigidbody>()->setVelocity({0, 0, 5});
        session.world.step();
        ASSERT_GT(Math::abs(hub->getCurrentSpeed()), 1);

        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        int framesRiding = 0;
        while (session.player->transform()->parent() == hub->passengersParent && framesRiding < 20) {
            session.world.step();
            framesRiding++;
        }
        EXPECT_EQ(framesRiding, c.framesRiding);
    }
}

TEST(VehicleSeatsPlay, APlayerKilledOnHisWayIntoTheSeatStaysWhereHeFellAndTheVehicleStaysFree)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/offroader", start + Vec3{3, 0.1f, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto seats = car->getComponent<IKDrivingSystem>();
    session.world.run(0.2s);
    const Vec3 parked = car->transform()->position();

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    auto& seat = *seats->IKVehiclePassengersList[0]->vehicleSeatInfo;
    ASSERT_TRUE(seat.useActionSystemToEnterExitSeat);
    session.world.run(0.3s);
    ASSERT_TRUE(seat.enterExitActionInProcess);
    ASSERT_FALSE(session.player->isPlayerDriving());
    const auto life = session.player->getComponent<health>();
    life->killByButton();
    ASSERT_TRUE(session.world.runUntil([&] { return !seat.enterExitActionInProcess; }, 4s));
    session.world.run(1s);

    EXPECT_TRUE(life->dead);
    EXPECT_FALSE(session.player->isPlayerDriving());
    EXPECT_FALSE(hub->isBeingDriven);
    EXPECT_TRUE(seat.seatIsFree);
    EXPECT_TRUE(seats->passengerGameObjectList.empty());
    EXPECT_FALSE(session.player->transform()->isChildOf(car->transform()));

    // Back on his feet he walks as before, and the vehicle is where it was parked.
    life->resurrect();
    session.world.run(3s);
    EXPECT_FALSE(session.player->isPlayerDriving());
    EXPECT_FALSE(session.player->transform()->isChildOf(car->transform()));
    EXPECT_LT(Vec3::distance(car->transform()->position(), parked), 0.5f);
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    EXPECT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    EXPECT_EQ(seats->getcurrentDriver(), session.player->object());
    EXPECT_LT(Vec3::distance(car->transform()->position(), parked), 0.5f);
}

}
}

namespace Torvane {
namespace {

// A car level's flow seats the player in the level's car before anyone has used it.
TEST(VehicleSeatsPlay, ACarLevelSeatsItsPlayerInACarThatNobodyHasUsed)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto hub = session.world.spawn<vehicleHUDManager>("vehicles/saloon", start + Vec3{3, 0, 0});
    const auto level = session.world.add<LevelHandler>("Level");
    level->levelincar = true;
    level->vhm = hub;
    const auto game = session.world.add<GamePlayManager>("Campaign");
    game->lh = level;
    game->playercontroller = session.player->object();
    session.world.run(0.2s);
    ASSERT_FALSE(hub->currentPassenger);

    game->INCar();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    EXPECT_EQ(hub->IKDrivingManager->getcurrentDriver(), session.player->object());
}

TEST(VehicleSeatsPlay, LeavingAWreckInFirstPersonStillReleasesTheDriverAndItsCamera)
{
    PlaySession session;
    const Vec3 start = session.player->transform()->position();
    const auto car = session.world.spawn("vehicles/base_vehicle", start + Vec3{3, 0, 0});
    const auto hub = car->getComponent<vehicleHUDManager>();
    const auto camera = session.player->getComponent<playerController>()->getPlayerCameraManager();
    session.world.run(0.2s);

    // In first person the driver takes its seat at once, without the enter action.
    camera->changeCameraToThirdOrFirstView(true);
    session.world.run(0.5s);
    ASSERT_TRUE(camera->isFirstPersonActive());
    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(hub->isBeingDriven);
    session.world.run(0.5s);
    const auto mainCamera = hub->IKDrivingManager->passengerComponentsList[0]->mainCameraTransform;
    ASSERT_TRUE(mainCamera);
    EXPECT_TRUE(mainCamera->isChildOf(car->transform()));

    hub->IKDrivingManager->setEjectPlayerWhenDestroyedState(true);
    hub->destroyVehicle();
    session.world.run(0.5s);
    EXPECT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
    EXPECT_FALSE(session.player->isPlayerDriving());
    EXPECT_FALSE(session.player->getComponent<usingDevicesSystem>()->driving);
    EXPECT_FALSE(session.player->transform()->isChildOf(car->transform()));
    EXPECT_FALSE(mainCamera->isChildOf(car->transform())) << "the camera is not left under the wreck";
}

}
}

namespace Torvane {
namespace {

// The vehicles whose one seat is the seat builder's: it is made as the template is baked, and then set up, so that
// each has that one seat under its own name, on its own seat object.
TEST(VehicleSeats, TheSeatBuildersSeatIsTheVehiclesOnlySeatUnderItsOwnName)
{
    struct Case {
        const char* vehicle;
        const char* seat;
        const char* seatObject;
    };
    const Case cases[] = {{"vehicles/hoverboard", "Rider", "Feet"},
                          {"vehicles/rolling_sphere", "Driver", "Driver Seat"},
                          {"vehicles/hovercraft", "Driver", "Driver Seat"},
                          {"vehicles/aeroplane", "Pilot", "Driver Seat"},
                          {"creatures/spider", "Rider", "Seat"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.vehicle);
        TestWorld world;
        const auto seats = world.spawn<IKDrivingSystem>(each.vehicle);
        ASSERT_TRUE(seats);
        ASSERT_EQ(seats->IKVehiclePassengersList.size(), 1);
        const auto& seat = *seats->IKVehiclePassengersList.first();
        EXPECT_EQ(seat.Name, each.seat);
        ASSERT_TRUE(seat.vehicleSeatInfo->seatTransform);
        EXPECT_EQ(seat.vehicleSeatInfo->seatTransform->object()->name(), each.seatObject);
        EXPECT_TRUE(seat.vehicleSeatInfo->isDriverSeat);
    }
}

TEST(VehicleSeatsPlay, TheControlsMenuAndTheFreeCursorFreezeTheVehicleCameraAndNeitherOpensOverTheOther)
{
    PlaySession session;
    const auto hub = seatedInTheBaseVehicle(session);
    ASSERT_TRUE(hub);
    const auto seats = hub->object()->getComponent<IKDrivingSystem>();
    session.world.run(0.5s);
    const auto camera = seats->vehicleCameraManager;
    ASSERT_TRUE(camera);

    seats->inputOpenOrCloseControlsMenu(true);
    EXPECT_TRUE(seats->controlsMenuOpened);
    EXPECT_TRUE(camera->cameraPaused);
    EXPECT_FALSE(seats->setUnlockCursorState(true)) << "a menu is open over a locked cursor";
    EXPECT_FALSE(seats->cursorUnlocked);

    seats->checkDisableShowControlsMenu();
    EXPECT_FALSE(seats->controlsMenuOpened);
    EXPECT_FALSE(camera->cameraPaused);

    EXPECT_TRUE(seats->setUnlockCursorState(true));
    EXPECT_TRUE(seats->cursorUnlocked);
    EXPECT_TRUE(camera->cameraPaused);
    EXPECT_FALSE(seats->setUnlockCursorState(true)) << "already unlocked";
    seats->openOrCloseControlsMenu(true);
    EXPECT_FALSE(seats->controlsMenuOpened) << "the free cursor's menu is open";
    EXPECT_TRUE(seats->setUnlockCursorState(false));
    EXPECT_FALSE(camera->cameraPaused);
}

// The frame's own driving model adds nothing to the shared one: a driver who holds the throttle in the bare body
// turns it on and sits still, and its speed is the shared answer, 100.
TEST(VehicleSeatsPlay, TheBareFramesDriverHoldsTheThrottleAndTheBodyStaysWhereItStands)
{
    PlaySession session;
    const Ref<dummyVehicleController> model = session.world.spawn<dummyVehicleController>(
        "vehicles/base_vehicle", session.player->transform()->position() + Vec3{3, 0, 0});
    ASSERT_TRUE(model);
    const Ref<SceneObject> car = model->object();
    const auto hub = car->getComponent<vehicleHUDManager>();
    EXPECT_EQ(hub->mainVehicleController, model);
    session.world.run(0.2s);

    hub->currentPassenger = session.player->object();
    hub->activateDevice();
    ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven; }, 6s));
    session.world.run(0.5s);
    const Vec3 parked = car->transform()->position();
    session.user.hold(KeyCode::W, 1.5s);
    EXPECT_TRUE(model->driving);
    EXPECT_LT(Vec3::distance(car->transform()->position(), parked), 0.05f);
    EXPECT_EQ(model->getCurrentSpeed(), 100);
    EXPECT_FALSE(model->isVehicleOnGround());
}

// Every vehicle's seats are the seat builder's, made as the template is baked: the frame's two, the seats that a
// vehicle puts in their place, and those that a vehicle made from the frame, or a level, sets up further by name once
// they are made. Each comes out under its own name, in its place, with what the templates above it gave it.
TEST(VehicleSeats, EveryVehiclesSeatsAreMadeByTheSeatBuilderAndSetUpByName)
{
    struct Case {
        const char* vehicle;
        std::vector<std::string> seats;
        const char* firstSeatObject;
        const char* firstLeftHand;  ///< Where the first seat's left hand holds on, if it does.
    };
    const Case cases[] = {
        {"vehicles/base_vehicle", {"Driver", "Passenger"}, "Driver Seat", "Wheel Left"},
        {"vehicles/saloon", {"Driver", "Passenger"}, "Driver Seat", "Left Grip"},
        {"vehicles/offroader", {"Driver", "Passenger"}, "Driver Seat", "Left Grip"},
        {"vehicles/boat", {"Driver", "Passenger"}, "Driver Seat", "Left"},
        {"vehicles/motorbike", {"Rider"}, "Saddle", "Left Grip"},
        {"vehicles/helicopter", {"Pilot"}, "Driver Seat", "Hold"},
        {"vehicles/gun_post", {"Gunner"}, "Gunner Seat", "Left Grip"},
        {"creatures/wolf", {"Rider"}, "Seat", "Left Grip"},
        {"creatures/spider", {"Rider"}, "Seat", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.vehicle);
        TestWorld world;
        const auto seats = world.spawn<IKDrivingSystem>(each.vehicle);
        ASSERT_TRUE(seats);
        std::vector<std::string> names;
        for (const auto& seat : seats->IKVehiclePassengersList) names.push_back(seat->Name);
        EXPECT_EQ(names, each.seats);
        ASSERT_FALSE(seats->IKVehiclePassengersList.empty());
        const auto& first = *seats->IKVehiclePassengersList.first();
        ASSERT_TRUE(first.vehicleSeatInfo->seatTransform);
        EXPECT_TRUE(first.vehicleSeatInfo->isDriverSeat);
        if (each.firstSeatObject)
            EXPECT_EQ(first.vehicleSeatInfo->seatTransform->object()->name(), each.firstSeatObject);
        if (!each.firstLeftHand) continue;
        ASSERT_FALSE(first.IKDrivingPos.empty());
        ASSERT_TRUE(first.IKDrivingPos.first()->position);
        EXPECT_EQ(first.IKDrivingPos.first()->position->object()->name(), each.firstLeftHand);
    }
}

// What a vehicle made from the frame sets on a seat by name lands on that seat alone, over the frame's settings.
TEST(VehicleSeats, ABoatsSeatsKeepTheFramesPlacesAndTakeItsOwnWayOff)
{
    TestWorld world;
    const auto seats = world.spawn<IKDrivingSystem>("vehicles/boat");
    ASSERT_TRUE(seats);
    ASSERT_EQ(seats->IKVehiclePassengersList.size(), 2);
    const auto& driver = *seats->IKVehiclePassengersList[0]->vehicleSeatInfo;
    const auto& passenger = *seats->IKVehiclePassengersList[1]->vehicleSeatInfo;
    EXPECT_FALSE(driver.useActionSystemToEnterExitSeat);
    EXPECT_FALSE(passenger.useActionSystemToEnterExitSeat);
    EXPECT_EQ(driver.getOffPlace, IKDrivingSystem::getOffSide::left);
    EXPECT_EQ(passenger.getOffPlace, IKDrivingSystem::getOffSide::right);
    ASSERT_TRUE(passenger.seatTransform);
    EXPECT_EQ(passenger.seatTransform->object()->name(), "Passenger Seat");
    EXPECT_FALSE(passenger.isDriverSeat);
}

}
}
