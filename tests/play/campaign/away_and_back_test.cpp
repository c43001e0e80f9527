// What a player who leaves the game, or looks away from it, finds on his return: the level stopped under its pause
// panel, and its objective in the pause menu to be read again.
#include "character/controller/playerController.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane::campaign {
namespace {

TEST(AwayAndBack, LeavingTheAppPutsUpThePausePanelAndTheGameLosesNoTimeWhileAway)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 6, phone);
        ASSERT_FALSE(game->objectivescreen->activeSelf());
        ASSERT_EQ(Time::scale(), 1);

        user.setFocus(false);
        const float left = Time::now();
        const float unscaledLeft = Time::unscaledNow();
        world.run(5s);
        EXPECT_TRUE(game->pause_panel->activeSelf());
        EXPECT_EQ(Time::scale(), 0);
        // An app in the background is given no time at all, a phone's sent away as a desktop's window out of focus.
        EXPECT_NEAR(Time::unscaledNow() - unscaledLeft, 0, 0.05f);

        user.setFocus(true);
        world.run(1s);
        EXPECT_EQ(Time::now(), left) << "the fight went on";
        ASSERT_TRUE(game->pause_panel->activeSelf()) << "no pause panel on the return";
        user.click("Paused/Resume");
        world.run(1s);
        EXPECT_FALSE(game->pause_panel->activeSelf());
        EXPECT_GT(Time::now(), left + 0.9f);
    }
}

// The objective popup shows only as the level starts; the pause menu, by Escape or a phone's Pause button, shows it
// again, in the words meant for the device: a phone's names its own buttons and no key.
TEST(AwayAndBack, ThePauseMenuShowsTheLevelsObjective)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, phone);
        if (phone)
            user.click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.run(0.5s);
        ASSERT_TRUE(findInScene<menuPause>()->gamePaused);

        const Ref<SceneObject> line = findObject("Pause Menu/Current Objective/Line");
        ASSERT_TRUE(line && line->activeInHierarchy());
        const std::string shown = line->getComponent<Text>()->text();
        EXPECT_EQ(shown, game->lh->objective);
        // Each device's words, and none of the other's: a desktop's names no touch button.
        for (const std::string_view key : {"(E)", "W A S D", "Space"})
            EXPECT_EQ(Strings::contains(shown, key), !phone) << key;
        for (const std::string_view button : {"Use button", "stick", "Brake button"})
            EXPECT_EQ(Strings::contains(shown, button), phone) << button;
        // Clear of the menu's column of buttons.
        const Box column = boxOf(findObject("Pause Menu/Pause Buttons"));
        const Box card = boxOf(findObject("Pause Menu/Current Objective"));
        EXPECT_FALSE(card.overlaps(column));
    }
}
}
}
