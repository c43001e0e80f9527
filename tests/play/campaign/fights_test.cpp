// The campaign's gunmen fight back: a player who walks up to them is shot at, and wounded.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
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
        std::optional<Vec3> via;  ///< A corner to go round first, out of the gunman's sight.
    };
    const Case cases[] = {{0, "Gunmen/Gunman 1", Vec3(10, 0, -8)}, {6, "Robbers/Robber 1", std::nullopt}};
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
        const float full = life->getCurrentHealthAmount();
        // Up to within a few metres, in the open, and there without shooting back.
        if (each.via) steps.walkTo(*each.via, 1, 15s);
        const Vec3 there = gunman->transform()->position();
        const Vec3 way = Vec3(there.x - steps.position().x, 0, there.z - steps.position().z).normalized();
        steps.walkTo(there - way * 6, 1, 15s);
        EXPECT_TRUE(world.runUntil([&] { return life->getCurrentHealthAmount() < full; }, 12s))
            << "the player was never hit";
    }
}

}
}
