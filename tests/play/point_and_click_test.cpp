#include "ai/point_and_click/playerNavMeshSystem.h"
#include "camera/rig/playerCamera.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr int pointAndClickLot = 11;

TEST(PointAndClick, AClickOnTheGroundWalksThePlayerThereRoundTheCrates)
{
    PlaySession session;
    session.goTo(pointAndClickLot, {0, 0, -5});
    const auto control = session.player->getComponent<playerNavMeshSystem>();
    ASSERT_TRUE(control);
    ASSERT_TRUE(session.world.runUntil([&] { return control->playerNavMeshEnabled; }, 3s));

    // Behind the crates, seen from the camera above.
    const Vec3 goal = findObject("Town/Lots/Lot 11/Click Zone/Crates")->transform()->position() +
                      findObject("Town/Lots/Lot 11")->transform()->forward() * 3;
    const auto camera = session.player->getPlayerCameraManager()->getMainCamera();
    session.user.clickAt(camera->worldToScreenPoint(goal).xy());
    session.world.step(2);
    EXPECT_TRUE(control->targetSelected);

    EXPECT_TRUE(session.world.runUntil(
        [&] { return Vec3::distance(session.player->transform()->position().withY(0), goal.withY(0)) < 0.8f; }, 15s));
    EXPECT_TRUE(session.world.takeFaults().empty());
}

}
}
