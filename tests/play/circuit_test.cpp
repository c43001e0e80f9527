// The AI saloon of "Training Ground" laps the roundabout circuit in the side street's junction on its own, and the
// parked saloon takes a jerrycan from the inventory into its tank.
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/behaviours/vehicleFuelOnInventory.h"
#include "inventory/manager/inventoryManager.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/ai/WaypointProgressTracker.h"
#include "vehicles/car/carController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

// Plays the real scene through the session's world, with no driver input in the first test and the
// user's keys in the second. The first samples the saloon's tilt and position as time runs, then
// judges the extremes. The second presses Use at the filler twice, without and with the can, so
// that the first press shows the can makes the difference.
class Circuit : public testing::Test, public PlaySession {};

TEST_F(Circuit, TheAIDriverLapsUnaidedAndStaysOnItsWheels)
{
    const auto saloon = findObject("AI Saloon");
    ASSERT_TRUE(saloon);
    const auto car = saloon->getComponent<carController>();
    const auto tracker = saloon->getComponent<WaypointProgressTracker>();

    // Starts at 1, the largest dot product of two unit vectors, so any tilt lowers it; the 0.9
    // limit below allows about 26 degrees.
    float lowestUp = 1;
    float farthest = 0;
    for (int second = 0; second < 40; second++) {
        world.run(1s);
        lowestUp = Math::min(lowestUp, Vec3::dot(car->transform()->up(), Vec3::up));
        farthest = Math::max(farthest, Vec3::distance(car->transform()->position(), Vec3(0, 0, 60)));
    }
    EXPECT_TRUE(car->driving);
    // One and a half laps, so the distance has to go on adding up past the start line.
    EXPECT_GT(tracker->progressDistance, tracker->circuit->Length * 1.5f);
    EXPECT_GT(lowestUp, 0.9f);
    EXPECT_LT(farthest, 11);
}

TEST_F(Circuit, AJerrycanFromTheKerbFillsTheParkedSaloonsTankThroughItsFiller)
{
    const auto saloon = findObject("Parked Saloon")->getComponent<vehicleHUDManager>();
    const auto filler = findObject("Parked Saloon/Fuel Filler");
    const auto can = findObject("Jerrycan");
    const auto devices = player->getComponent<usingDevicesSystem>();
    const auto inventory = player->getComponent<inventoryManager>();
    ASSERT_TRUE(saloon && filler && can && devices && inventory);
    EXPECT_TRUE(can->getComponentInChildren<vehicleFuelOnInventory>());
    // Leaves 20, so the can's 40 shows as exactly 60 at the end.
    saloon->removeFuel(80);
    ASSERT_EQ(saloon->getCurrentFuelAmount(), 20);

    // Without a can the filler takes nothing.
    goTo("Parked Saloon", {0, 0, -3.5});
    // Use acts on the device in reach, so a press before the filler is picked would prove nothing.
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == filler; }, 1s));
    user.press(KeyCode::E);
    world.run(1s);
    EXPECT_EQ(saloon->getCurrentFuelAmount(), 20);

    // Walk over the can by the kerb, then back to the filler.
    const Vec3 canPlace = can->transform()->position();
    // The can's place as an offset from the saloon, 1.5 short of it along z, so that holding W
    // walks him over it.
    goTo("Parked Saloon", canPlace - findObject("Parked Saloon")->transform()->position() - Vec3(0, 0, 1.5));
    TestUser::screenshot("circuit_jerrycan.png");
    user.hold(KeyCode::W, 1.2s);
    world.run(0.8s);
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Jerrycan"), 1);

    goTo("Parked Saloon", {0, 0, -3.5});
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == filler; }, 1s));
    TestUser::screenshot("circuit_fuel_filler.png");
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return saloon->getCurrentFuelAmount() == 60; }, 1s));
    EXPECT_LT(inventory->getInventoryObjectAmountByName("Jerrycan"), 1);
}

}
}
