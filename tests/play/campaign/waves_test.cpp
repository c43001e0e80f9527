// A level's second wave of enemies waits for the first to be down, and the level is won only with both.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

TEST(SecondWave, TheParkRaidersFriendsComeOnlyOnceTheFirstThreeAreDown)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 1);
    user.click("OK");
    world.run(0.5s);

    const Ref<Transform> level = game->lh->transform();
    const Ref<Transform> waveFound = level->find("Second Wave");
    ASSERT_TRUE(waveFound) << "the level has no second wave";
    const Ref<SceneObject> wave = waveFound->object();
    const auto knockOut = [&](std::string_view raider) {
        const Ref<Transform> found = level->find(std::string(raider) + "/Character");
        ASSERT_TRUE(found) << raider;
        found->object()->getComponent<health>()->killByButton();
        world.run(0.3s);
    };

    // Two down, and nobody comes; the third brings the three from the grove, and says so.
    knockOut("Raiders/Raider 1");
    knockOut("Raiders/Raider 2");
    EXPECT_FALSE(wave->activeSelf());
    knockOut("Raiders/Raider 3");
    EXPECT_TRUE(wave->activeInHierarchy());
    const Ref<SceneObject> notice = findObject("Messages/Notice", Inactive::include);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_FALSE(game->levelWon());

    // The level is won with the last of them, not before.
    knockOut("Second Wave/Raider 4");
    knockOut("Second Wave/Raider 5");
    EXPECT_FALSE(game->levelWon());
    knockOut("Second Wave/Raider 6");
    EXPECT_TRUE(game->levelWon());
}

}
}
