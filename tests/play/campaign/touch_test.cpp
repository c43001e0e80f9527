// A level of the campaign played on a phone: thumbs on the movement stick and the camera pad, and the touch buttons.
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

TEST(CampaignByTouch, TheFistFightInTheParkIsWonWithTheThumbs)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 1);

    EXPECT_TRUE(playLevel02(world, user));
    EXPECT_TRUE(game->levelWon());
}

TEST(CampaignByTouch, TheHelicopterIsFlownToTheHelipadByItsFlightStickAndHeightButtons)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 10);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 10);

    EXPECT_TRUE(playLevel11(world, user));
    EXPECT_TRUE(game->levelWon());
}

}
}
