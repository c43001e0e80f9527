// Level 18, the harbour lane, by keys: the water side of the lane and the quay.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

#include <optional>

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

// The quay's railing is a wall that nothing shows, and the camera stood against it: a player who walked up to the water
// side of the lane or of the quay had the view pulled in onto his back, inside his own body, for as long as he stood
// there. Now the view stays back behind him there, with nothing between it and him.
TEST(HarbourLane, TheViewStaysBehindAPlayerWhoStandsAtTheWaterSide)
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

    // From the start, by the gang's table, and from along the lane and the quay, facing north up it: a step to the
    // right, towards the water, until the water side stops him.
    for (const std::optional<float> z : {std::optional<float>(), {5.0f}, {15.0f}, {38.0f}}) {
        SCOPED_TRACE(z ? fmt::format("z {}", *z) : "the start");
        if (z) {
            const Vec3 start(46.5f, 0.05f, *z);
            player->playerTransform->setPose(start, Quat::euler(0, 0, 0));
            player->playerCameraTransform->setPose(start, Quat::euler(0, 0, 0));
            world.run(1s);
        }
        user.keyDown(KeyCode::D);
        world.run(3s);
        user.keyUp(KeyCode::D);
        world.run(1s);
        const Vec3 head = player->transform()->position() + Vec3(0, 1.6f, 0);
        const Vec3 eye = Camera::main()->transform()->position();
        EXPECT_GT(player->transform()->position().x, 47.5f) << "the player did not come to the water side";
        EXPECT_GT(Vec3::distance(eye, head), 2.5f)
            << "the view at " << toText(eye) << " is pulled in onto the player at " << toText(head);
        // The level's own wall along the water side lies on the layer that the camera passes through, and shows
        // nothing.
        const LayerMask seen = Physics::defaultLayers & ~LayerMask::named({"See Through"});
        for (const RaycastHit& hit :
             Physics::raycastAll(eye, (head - eye).normalized(), Vec3::distance(eye, head), seen, Triggers::ignore))
            EXPECT_TRUE(hit.collider->transform()->isChildOf(playerBody()->root()))
                << hit.collider->object()->path() << " stands between the view and the player";
    }
}

}
