// The objective popup of the campaign's later levels waits for its OK, which a desktop player clicks with the mouse.
#include "game/GamePlayManager.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(ObjectivePopup, FromLevelElevenOnItWaitsForItsOKWhichTheMouseCanClick)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 11);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_EQ(game->levelno, 11);
    // The cut-scene has ended and the popup stays; the pointer is free to press its OK.
    world.run(6s);
    ASSERT_TRUE(game->objectivescreen->activeSelf());
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());

    user.click("Objective/OK");
    EXPECT_FALSE(game->objectivescreen->activeSelf());
    EXPECT_TRUE(game->HUD_element->activeSelf());
    // Back to play: the cursor is the camera's again.
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
}

}
}
