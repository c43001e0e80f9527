// Driving the saloon, the motorbike and the helicopter of "Training Ground", by keyboard and by finger.
#include "camera/vehicle/vehicleCameraController.h"
#include "character/ik/IKSystem.h"
#include "input/actions/inputActionManager.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/car/carController.h"
#include "vehicles/flying/flyingController.h"
#include "vehicles/hub/vehicleHUDManager.h"
#include "vehicles/motorbike/motorBikeController.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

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
        const auto door = hub->transform()->find("Seat Actions/Driver Get In");
        const Vec3 outside = door->position() - hub->transform()->right() * 0.8f;
        const Quat facing = Quat::lookRotation(hub->transform()->right(), Vec3::up);
        player->playerTransform->setPose(outside, facing);
        player->playerCameraTransform->setPose(outside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.3s);
        user.press(KeyCode::E);
    }

    bool inState(std::string_view layer, std::string_view state) const
    {
        return animator->currentStateInfo(animator->layerIndex(layer)).isName(state);
    }

    /// The distance from a hand to the goal of its seat.
    float handOff(HumanBone hand, Ref<Transform> goal) const
    {
        return Vec3::distance(animator->boneTransform(hand)->position(), goal->position());
    }
};

TEST_F(Driving, ThePlayerWalksToTheSaloonsDoorGetsInSitsWithHandsOnTheWheelAndGetsOut)
{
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
    EXPECT_TRUE(world.runUntil([&] { return inState("Actions", "Get Out Of Car"); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return !saloon->isBeingDriven && seats->passengerGameObjectList.empty(); }, 4s));
    world.run(1s);
    EXPECT_FALSE(inState("Base Layer", "Driving"));
    EXPECT_FALSE(player->transform()->parent());
    EXPECT_TRUE(player->isPlayerOnGround());
    EXPECT_GT(Vec3::distance(player->transform()->position(), seat->position()), 0.6f);
}

}
}
