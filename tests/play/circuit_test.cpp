// The AI saloon of "Training Ground" laps the roundabout circuit in the side street's junction on its own.
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/ai/WaypointProgressTracker.h"
#include "vehicles/car/carController.h"

namespace Torvane {
namespace {

class Circuit : public testing::Test, public PlaySession {};

TEST_F(Circuit, TheAIDriverLapsUnaidedAndStaysOnItsWheels)
{
    const auto saloon = findObject("AI Saloon");
    ASSERT_TRUE(saloon);
    const auto car = saloon->getComponent<carController>();
    const auto tracker = saloon->getComponent<WaypointProgressTracker>();

    float lowestUp = 1;
    float farthest = 0;
    for (int second = 0; second < 40; second++) {
        world.run(1s);
        lowestUp = Math::min(lowestUp, Vec3::dot(car->transform()->up(), Vec3::up));
        farthest = Math::max(farthest, Vec3::distance(car->transform()->position(), Vec3(0, 0, 60)));
    }
    EXPECT_TRUE(car->driving);
    EXPECT_GT(tracker->progressDistance, tracker->circuit->Length * 1.5f);
    EXPECT_GT(lowestUp, 0.9f);
    EXPECT_LT(farthest, 11);
}

}
}
