// The campaign's menus and panels worked by a gamepad alone, as a player who has never touched the keyboard works them:
// each first press acts, a move moves and A presses, and B steps back out wherever Escape does.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/level/KillCounter.h"
#include "game/menus/MenuManager.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

class ByGamepad : public testing::Test {
protected:
    ByGamepad() { user.plugInGamepad(); }

    /// One push of the D-pad, and back to the middle.
    void dpad(int down)
    {
        user.moveAxis(GamepadAxis::DPadY, float(down));
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
        world.step(2);
    }
    void press(GamepadButton button)
    {
        user.press(button);
        world.run(0.4s);
    }
    static std::string selected()
    {
        const Ref<SceneObject> widget = Widgets::selected();
        return widget ? widget->path() : std::string("nothing");
    }
    static bool shown(std::string_view path)
    {
        const Ref<SceneObject> found = findObject(path, Inactive::include);
        return found && found->activeInHierarchy();
    }

    /// Starts the level, closes its objective by B, and lets the player fall; `beforehand` comes first. Then A, in
    /// the frame that the death menu comes up, as a player who is still pressing A (Jump) in the fight presses it.
    void dieAndPressA(int level, const std::function<void(GamePlayManager&)>& beforehand = {})
    {
        const Ref<GamePlayManager> game = startLevel(world, level);
        ASSERT_TRUE(game);
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 5s));
        world.run(0.5s);
        press(GamepadButton::B);
        world.run(1s);
        if (beforehand) beforehand(*game);
        game->playercontroller->getComponent<health>()->killByButton();
        const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
        ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 8s));
        user.press(GamepadButton::A);
    }

    TestWorld world;
    TestUser user{world};
};

// From the home menu to the level and its win: the first push down on the home menu reaches Settings, A opens it and
// A on its Back returns, and B or Escape steps back out of it too; A plays; the objective popup's first A presses its
// OK, and the completion panel's its Next.
TEST_F(ByGamepad, TheFirstPressOnEachPanelOfTheHomeMenuAndTheLevelActs)
{
    Preferences::setInt("LevelSelected", 0);
    Preferences::setInt("tutorial", 1);
    world.loadScene("MainMenu");
    world.run(1s);
    const Ref<MenuManager> menu = findInScene<MenuManager>();
    ASSERT_TRUE(menu);

    dpad(1);
    EXPECT_TRUE(Strings::contains(selected(), "Settings Button")) << selected();
    press(GamepadButton::A);
    ASSERT_TRUE(menu->settings_panel->activeInHierarchy());
    press(GamepadButton::A);
    ASSERT_TRUE(menu->menu_panel->activeInHierarchy()) << "the first A on the settings did not press Back";
    // B steps back out of the settings, as Escape does.
    for (const bool byB : {true, false}) {
        SCOPED_TRACE(byB ? "B" : "Escape");
        menu->SettingBtn();
        world.run(0.3s);
        ASSERT_TRUE(menu->settings_panel->activeInHierarchy());
        if (byB)
            press(GamepadButton::B);
        else
            user.press(KeyCode::Escape);
        world.run(0.3s);
        EXPECT_TRUE(menu->menu_panel->activeInHierarchy());
        EXPECT_FALSE(menu->settings_panel->activeInHierarchy());
    }
    Widgets::select(nullptr);
    press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([] { return GamePlayManager::Instance != nullptr; }, 5s)) << "A did not play";
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 5s));
    world.run(0.5s);

    press(GamepadButton::A);
    EXPECT_FALSE(game->objectivescreen->activeInHierarchy()) << "the first A only chose the OK";

    const Ref<KillCounter> counter = game->lh->getComponent<KillCounter>();
    for (int kill = 0; kill < game->lh->total_enemy; kill++) counter->EnemyKillCounter();
    ASSERT_TRUE(world.runUntil([] { return shown("Level Screens/Complete"); }, 8s));
    world.run(0.5s);
    press(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return game == nullptr; }, 8s)) << "the first A did not press Next";
}

// In a level, Start opens the pause menu, where three pushes down go three rows down from Resume and A opens that
// page; B steps back from the page to the menu, as Escape does, and B again goes on with the game. Over the objective
// popup B presses its OK.
TEST_F(ByGamepad, ThreePushesDownTheCampaignsPauseMenuGoThreeRowsAndBStepsBackOutAsEscapeDoes)
{
    const Ref<GamePlayManager> game = startLevel(world, 1);
    ASSERT_TRUE(game);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 5s));
    world.run(0.5s);
    press(GamepadButton::B);
    ASSERT_FALSE(game->objectivescreen->activeInHierarchy()) << "B did not close the objective";
    world.run(1s);

    const Ref<menuPause> pause = findInScene<menuPause>();
    // The menu's rows as a gamepad's player sees them, from Resume down.
    std::vector<Ref<SceneObject>> rows;
    press(GamepadButton::Start);
    ASSERT_TRUE(pause->gamePaused);
    for (const char* column : {"Pause Buttons/Game Buttons", "Pause Buttons/Settings Buttons"})
        for (const Ref<Transform>& row : findObject(column)->transform()->children())
            if (row->object()->activeInHierarchy()) rows.push_back(row->object());
    ASSERT_GE(rows.size(), 4u);

    for (int push = 0; push < 3; ++push) dpad(1);
    EXPECT_EQ(selected(), rows[3]->path()) << "three pushes down from Resume";
    // Only the row in focus is lit: every row has the same face, and Resume's once stayed amber beside the focus.
    world.run(0.3s);
    const Color face = rows[0]->getComponent<Image>()->color();
    for (const Ref<SceneObject>& row : rows) {
        EXPECT_EQ(row->getComponent<Image>()->color(), face) << row->name() << " stands out";
        const Ref<Button> button = row->getComponent<Button>();
        if (button->selectionMarker)
            EXPECT_EQ(button->selectionMarker->activeSelf(), row == rows[3]) << row->name() << "'s focus mark";
    }
    const std::string page = rows[3]->name() + " Menu";
    press(GamepadButton::A);
    ASSERT_TRUE(shown(page)) << page;

    press(GamepadButton::B);
    EXPECT_FALSE(shown(page)) << "B left the page open";
    EXPECT_TRUE(pause->gamePaused) << "B from the page left the pause menu too";
    press(GamepadButton::B);
    EXPECT_FALSE(pause->gamePaused);
    EXPECT_EQ(Time::scale(), 1);

    // The same round by Escape, for the same steps back.
    user.press(KeyCode::Escape);
    world.run(0.4s);
    ASSERT_TRUE(pause->gamePaused);
    rows[3]->getComponent<Button>()->click();
    world.run(0.4s);
    ASSERT_TRUE(shown(page));
    user.press(KeyCode::Escape);
    world.run(0.4s);
    EXPECT_FALSE(shown(page));
    EXPECT_TRUE(pause->gamePaused);
    user.press(KeyCode::Escape);
    world.run(0.4s);
    EXPECT_FALSE(pause->gamePaused);
}

// The death menu's first A presses the button that the menu shows first, however soon it comes: "Continue", which gets
// the player up in the level, and "Try again" only where a wrecked car has taken "Continue" away. An A in the frame
// that the menu came up once pressed "Try again", before the menu had selected "Continue", and started the level over.
TEST_F(ByGamepad, TheDeathMenusFirstAGetsThePlayerUp)
{
    dieAndPressA(5);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    const Ref<health> life = game->playercontroller->getComponent<health>();
    EXPECT_TRUE(world.runUntil([&] { return !Steps::continueOffered() && !life->dead; }, 5s)) << "not up again";
    world.run(1s);
    EXPECT_EQ(GamePlayManager::Instance, game) << "the level was started over";
    EXPECT_EQ(Scenes::activeName(), "AI to hide and get on vehicles Demo");
}

TEST_F(ByGamepad, TheDeathMenusFirstAStartsTheCourseAgainOnceItsCarIsWrecked)
{
    dieAndPressA(2, [](GamePlayManager& game) { game.lh->vhm->damageVehicle(game.lh->vhm->healthAmount + 1); });
    EXPECT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 5s))
        << "A did not press \"Try again\"";
}

}
}
