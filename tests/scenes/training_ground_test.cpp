#include "support/testing.h"

namespace Torvane {
namespace {

constexpr int lotCount = 12;

TEST(TrainingGround, LeavesItsLotsLevelEmptyAndOpenToTheStreet)
{
    TestWorld world;
    auto town = world.spawn("town");

    for (int number = 1; number <= lotCount; ++number) {
        SCOPED_TRACE(number);
        auto lot = town->transform()->find("Lots/Lot " + std::to_string(number));
        ASSERT_TRUE(lot);

        RaycastHit ground;
        ASSERT_TRUE(Physics::raycast(lot->position() + Vec3::up, Vec3::down, ground));
        EXPECT_NEAR(ground.point.y, 0, 1e-4);
        EXPECT_TRUE(Physics::overlapBox(lot->position() + Vec3{0, 5.1f, 0}, {11.9f, 5, 11.9f}).empty());

        const Vec3 gateway = lot->position() + lot->right() * 4 + Vec3::up;
        EXPECT_FALSE(Physics::raycast(gateway, -lot->forward(), 24));
    }
}

TEST(TrainingGround, IsClosedOnEverySideWithGroundUpToTheEdge)
{
    TestWorld world;
    world.spawn("town");

    const Vec3 aboveTheRoofs{0, 60, 0};
    for (float heading = 0; heading < 360; heading += 5) {
        SCOPED_TRACE(heading);
        const Vec3 outwards = Quat::euler(0, heading, 0) * Vec3::forward;
        RaycastHit edge;
        ASSERT_TRUE(Physics::raycast(aboveTheRoofs, outwards, edge, 300, LayerMask::all()));
        EXPECT_TRUE(Physics::raycast(edge.point - outwards * 0.1f, Vec3::down, 61));
    }
}

}
}
