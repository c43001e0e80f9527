// The campaign's gunmen fight back: a player who walks up to them is shot at, and wounded.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

TEST(CampaignFights, TheGunmenOfEachArmedLevelWoundAPlayerWhoWalksUpToThem)
{
    struct Case {
        int level;
        std::string_view gunman;
        std::vector<Vec3> via;  ///< A way round to go first, out of the gunman's sight.
    };
    const Case cases[] = {{0, "Gunmen/Gunman 1", {{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}}},
                          {6, "Robbers/Robber 1", {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", each.level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(game);
        if (world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s)) user.click("Objective/OK");
        world.run(0.5s);

        Steps steps(world, user);
        const Ref<health> life = steps.player()->getComponent<health>();
        const Ref<SceneObject> gunman = steps.find(each.gunman);
        ASSERT_TRUE(life && gunman);
        // The shield takes the first hits.
        const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
        const float full = whole();
        // Up to within a few metres, in the open, and there without shooting back.
        for (const Vec3 corner : each.via) steps.walkTo(corner, 1, 15s);
        const Vec3 there = gunman->transform()->position();
        const Vec3 way = Vec3(there.x - steps.position().x, 0, there.z - steps.position().z).normalized();
        steps.walkTo(there - way * 6, 1, 15s);
        EXPECT_TRUE(world.runUntil([&] { return whole() < full; }, 12s)) << "the player was never hit";
    }
}

}
}

namespace Torvane::campaign {
namespace {

// The gentlest fight of the campaign still kills: a newcomer who stands in the open before the first gunman, and does
// not shoot back, falls.
TEST(CampaignFights, AFirstLevelPlayerWhoStandsInTheOpenFalls)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s)) user.click("Objective/OK");
    world.run(0.5s);

    Steps steps(world, user);
    ASSERT_TRUE(steps.walkThrough({{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}, {20, 0, -6}}, 1, 20s));
    const float began = Time::now();
    EXPECT_TRUE(world.runUntil([&] { return steps.dead(); }, 150s)) << "the gunman never brought the player down";
    fmt::print("a player standing in the open fell after {:.1f} s\n", Time::now() - began);
}

}
}
