// Level 18, the harbour lane, by keys: the water side of the lane and the quay.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// A player who pushed at the railing from beside a bollard, and jumped, climbed onto a floor over the water that
// nothing showed and walked out on it. Now, wherever he pushes and jumps along the water side, he stays on the quay.
TEST(HarbourLane, APlayerWhoJumpsAndPushesAtTheRailingByTheBollardsStaysOnTheQuay)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 17);
    ASSERT_TRUE(game);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 12s));
    world.run(0.5s);
    user.click("Objective/OK");
    Steps steps(world, user);
    world.run(1s);
    const Ref<playerController> player = steps.player();
    player->getComponent<health>()->setInvincibleState(true);

    // Beside the bollards of the quay and of the lane, facing the water to the east.
    for (const float z : {25.0f, 31.0f, 19.0f, 5.0f}) {
        SCOPED_TRACE(z);
        const Vec3 start(46.5f, 0.05f, z);
        player->playerTransform->setPose(start, Quat::euler(0, 90, 0));
        player->playerCameraTransform->setPose(start, Quat::euler(0, 90, 0));
        world.run(0.5s);
        user.keyDown(KeyCode::W);
        float farthest = 0;
        float highest = 0;
        for (int second = 0; second < 10; ++second) {
            user.press(KeyCode::Space);
            for (int frame = 0; frame < 60; ++frame) {
                world.step();
                const Vec3 at = player->transform()->position();
                farthest = std::max(farthest, at.x);
                highest = std::max(highest, at.y);
            }
        }
        user.keyUp(KeyCode::W);
        if (z == 25.0f) TestUser::screenshot("harbour_lane_railing.png");
        EXPECT_LT(farthest, 48.3f) << "over the railing";
        EXPECT_LT(highest, 1.8f) << "up onto something over the water";
        EXPECT_GT(player->transform()->position().y, -0.1f) << "down in the water";
    }
}

}
