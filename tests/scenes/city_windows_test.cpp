#include "support/testing.h"

namespace Torvane {
namespace {

// The bank's four side windows are glazed: like the walls round them, they stop a sphere as wide as the view's from
// either side, so that the view of one who backs up to one stays out of the hall, and the view from inside stays in.
TEST(CityWindows, TheBanksGlazedSideWindowsStopTheViewFromEitherSide)
{
    TestWorld world;
    world.spawn("city/ground");
    world.spawn("city/bank");
    constexpr float viewRadius = 0.22f;  // The player's camera keeps this much clear round it.
    for (const float side : {-1.f, 1.f}) {
        for (const float along : {-3.f, 3.f}) {
            for (const float from : {12.f, 7.f}) {
                SCOPED_TRACE(fmt::format("window at ({}, {}), from {} m out", side * 10, along, from));
                const Vec3 origin(side * from, 2.7f, along);
                const Vec3 direction(from > 10 ? -side : side, 0, 0);
                RaycastHit hit;
                ASSERT_TRUE(
                    Physics::sphereCast(origin, viewRadius, direction, hit, 5, LayerMask::all(), Triggers::ignore))
                    << "the view passes through the window";
                EXPECT_LT(std::abs(hit.point.x), 10.05f);
                EXPECT_GT(std::abs(hit.point.x), 9.65f) << "stopped short of the window, at " << hit.point.x;
            }
        }
    }
}

}
}
