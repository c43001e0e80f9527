// Each level of the campaign, started by itself from a stored choice and played by its route.
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

uint64_t seedFromEnvironment()
{
    const char* text = std::getenv("TORVANE_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

namespace {

class CampaignLevel : public testing::TestWithParam<int> {};

TEST_P(CampaignLevel, IsWonByItsRouteWhenStartedAlone)
{
    const int index = GetParam();
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    Preferences::setInt("LevelSelected", index);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_EQ(game->levelno, index) << "the scene has only " << game->levelCount() << " levels";

    bool won = false;
    const float began = Time::now();
    try {
        won = routes[index](world, user);
    } catch (const RouteNotMade& missing) {
        GTEST_SKIP() << "level " << missing.level << " has no route yet";
    }
    EXPECT_TRUE(won);
    // The best line through a level; a player takes longer.
    const float took = Time::now() - began;
    RecordProperty("route_seconds", fmt::format("{:.1f}", took));
    fmt::print("level {} won by its route in {:.1f} s of game time\n", index + 1, took);
    EXPECT_TRUE(game->levelWon());
    world.run(3s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_{:02}_won.png", folder, index + 1));
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), index + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevel, testing::Range(0, 12), [](const testing::TestParamInfo<int>& info) {
    return fmt::format("Level{:02}", info.param + 1);
});

}
}
