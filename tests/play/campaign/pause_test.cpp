// What is held as the game pauses: a button let go under the pause menu is let go in the game as it goes on, and one
// still held goes on being held.
#include "abilities/playerAbilitiesUISystem.h"
#include "character/controller/playerController.h"
#include "game/GamePlayManager.h"
#include "input/touch/touchButtonListener.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {
namespace {

class HeldThroughThePause : public testing::Test {
protected:
    void start(bool phone)
    {
        if (phone) TestUser::usePhone();
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(6s);  // The objective closes by itself, and the pistol comes into the hands.
        weapons = GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
        world.run(1.5s);
        ASSERT_TRUE(weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving());
    }

    void pause(bool phone)
    {
        if (phone)
            user.click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.run(0.5s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerWeaponsManager> weapons;
};

// A phone's Aim is tapped on and tapped off, so that the thumb is free to look and shoot: the aim stays up through the
// pause menu, and the button lowers it once the game goes on.
TEST_F(HeldThroughThePause, OnAPhoneAnAimTappedOnStaysUpThroughThePauseMenuAndATapLowersIt)
{
    start(true);
    user.click("Touch Buttons/Weapons/Aim");
    world.run(1s);
    ASSERT_TRUE(weapons->isAimingWeapons());

    pause(true);
    world.run(0.5s);
    user.click("Game Buttons/Resume");
    world.run(1s);
    EXPECT_TRUE(weapons->isAimingWeapons()) << "the pause lowered the gun";

    user.click("Touch Buttons/Weapons/Aim");
    world.run(1s);
    EXPECT_FALSE(weapons->isAimingWeapons());
    user.click("Touch Buttons/Weapons/Aim");
    world.run(1s);
    EXPECT_TRUE(weapons->isAimingWeapons()) << "the button did not aim again";
}

// The same round the menus and panels that take the input while open, the map, the inventory and the weapons wheel,
// each opened and shut by touch with the gun aimed: the Aim button still takes the next tap as it shuts.
TEST_F(HeldThroughThePause, OnAPhoneTheAimButtonWorksAgainAsAnOpenMenuShuts)
{
    start(true);
    constexpr int wheelFinger = 3;
    struct Menu {
        const char* name;
        std::function<void()> open, shut;
    };
    const Menu menus[] = {
        {"map", [&] { user.click("Touch Buttons/General/Map"); }, [&] { user.click("Map Menu/Frame/Close"); }},
        {"inventory", [&] { user.click("Touch Buttons/General/Inventory"); },
         [&] { user.click("Inventory Menu/Close"); }},
        {"weapons wheel",
         [&] { user.fingerDown(wheelFinger, TestUser::centreOf("Touch Buttons/Weapons/Weapon Wheel")); },
         [&] { user.fingerUp(wheelFinger); }},
    };
    const auto menuOpen = [] {
        return GamePlayManager::Instance->playercontroller->getComponent<playerController>()->isPlayerMenuActive();
    };
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.name);
        if (!weapons->isAimingWeapons()) user.click("Touch Buttons/Weapons/Aim");
        world.run(1s);
        ASSERT_TRUE(weapons->isAimingWeapons());
        menu.open();
        world.run(0.5s);
        ASSERT_TRUE(menuOpen());
        menu.shut();
        world.run(1s);
        ASSERT_FALSE(menuOpen());

        const bool aimed = weapons->isAimingWeapons();
        user.click("Touch Buttons/Weapons/Aim");
        world.run(1s);
        EXPECT_NE(weapons->isAimingWeapons(), aimed) << "the tap after the menu did nothing";
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// A phone's button that opens a menu over the touch controls is let go under that menu, where the touch controls are
// off or time stands still: it is back at rest as the game goes on, and does not look held for the rest of the level.
// The pause button, the map's and the inventory's each once kept the press colour, or a part of the way to it.
TEST_F(HeldThroughThePause, OnAPhoneTheButtonThatOpenedAMenuIsAtRestOnceItShuts)
{
    start(true);
    struct Menu {
        const char* button;
        const char* shut;
    };
    for (const Menu& menu : {Menu{"Touch Buttons/General/Pause", "Game Buttons/Resume"},
                             Menu{"Touch Buttons/General/Map", "Map Menu/Frame/Close"},
                             Menu{"Touch Buttons/General/Inventory", "Inventory Menu/Close"}}) {
        SCOPED_TRACE(menu.button);
        const Ref<touchButtonListener> button = findObject(menu.button)->getComponent<touchButtonListener>();
        ASSERT_TRUE(button && button->buttonIcon);
        const Color resting = button->buttonIcon->color();
        user.click(menu.button);
        world.run(0.5s);
        const Ref<SceneObject> shut = findObject(menu.shut, Inactive::include);
        ASSERT_TRUE(shut && shut->activeInHierarchy()) << "the button did not open its menu";
        user.click(menu.shut);
        world.run(1s);
        ASSERT_TRUE(button->object()->activeInHierarchy() && button->buttonColorVisible);
        EXPECT_EQ(button->buttonIcon->color(), resting) << "the button looks held after its menu shut";
        EXPECT_FALSE(button->pressed);
    }
}

TEST_F(HeldThroughThePause, TheRightButtonLetGoUnderThePauseMenuEndsTheAimAndOneStillHeldKeepsIt)
{
    start(false);
    user.keyDown(KeyCode::Mouse1);
    world.run(1s);
    ASSERT_TRUE(weapons->isAimingWeapons());
    pause(false);
    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);
    user.click("Game Buttons/Resume");
    world.run(1s);
    EXPECT_FALSE(weapons->isAimingWeapons());

    user.keyDown(KeyCode::Mouse1);
    world.run(1s);
    ASSERT_TRUE(weapons->isAimingWeapons());
    pause(false);
    user.click("Game Buttons/Resume");
    world.run(1s);
    EXPECT_TRUE(weapons->isAimingWeapons()) << "the button is still held";
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);
    EXPECT_FALSE(weapons->isAimingWeapons());
}

// A gamepad's B steps back out of the level's pause panel, as it does out of the player's menus: the game goes on, and
// the press does not crouch the player. Under the player's pause menu, opened over the panel, B shuts that menu alone,
// and time stays stopped under the panel.
TEST(LevelsPausePanel, AGamepadsBResumesFromIt)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    user.plugInGamepad();
    world.run(1s);
    const Ref<SceneObject> panel = GamePlayManager::Instance->pause_panel;
    const Ref<playerController> player = GamePlayManager::Instance->playercontroller->getComponent<playerController>();
    const auto pushDPadUp = [&] {
        user.moveAxis(GamepadAxis::DPadY, -1);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
        world.step(2);
    };
    // Over the objective the level's Pause button is there, above its OK, where the first push goes.
    const auto openPanel = [&] {
        const auto selected = [] { return Widgets::selected() ? Widgets::selected()->name() : std::string(); };
        for (int pushes = 0; pushes < 3 && selected() != "Pause"; ++pushes) pushDPadUp();
        ASSERT_EQ(selected(), "Pause");
        user.press(GamepadButton::A);
        world.run(0.5s);
        ASSERT_TRUE(panel->activeSelf());
        ASSERT_EQ(Time::scale(), 0);
    };

    openPanel();
    user.press(GamepadButton::B);
    world.run(0.5s);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(player->crouching);

    openPanel();
    user.press(GamepadButton::Start);
    world.run(0.5s);
    ASSERT_TRUE(findInScene<menuPause>()->gamePaused);
    user.press(GamepadButton::B);
    world.run(0.5s);
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::scale(), 0);
    user.press(GamepadButton::B);
    world.run(0.5s);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::scale(), 1);
}

// The levels give no ability beyond the shield of the Ability key, and the wheel never opens in them: the pause menu
// offers no Abilities page to arrange it, which showed the Training Ground's laser, mines and teleport.
TEST(LevelsPauseMenu, OffersNoAbilitiesPageThatTheLevelsHaveNoWheelFor)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_TRUE(findInScene<menuPause>()->gamePaused);
    EXPECT_TRUE(findObject("Settings Buttons/Options")->activeInHierarchy());
    EXPECT_FALSE(findObject("Settings Buttons/Abilities", Inactive::include)->activeInHierarchy());

    // Nor does the key that holds the wheel open elsewhere open it here.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    EXPECT_FALSE(findInScene<playerAbilitiesUISystem>()->selectingAbility);
    user.keyUp(KeyCode::F1);
    world.run(0.2s);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
