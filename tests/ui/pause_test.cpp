/*
 * Plays the pause menus as a player would, with keys, fingers or a gamepad, and checks what comes
 * of it in the engine's global state (time scale, physics step, sound, cursor, quality, window
 * size) and in the objects on screen. The scene tests load "Training Ground", let it run 0.7 s and
 * then send input through a TestUser; the rest build a bare menuPause in a TestWorld and call it
 * directly. Input and state changes need world steps before their results are read, so nearly
 * every action is followed by step or run. Device, window size and quality are set before the
 * scene loads, because the menus are checked against what they find at the start.
 */
#include <set>

#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Button.h"
#include "support/EventCount.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "ui/menus/ingameMenuPanel.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/openMenuSystem.h"
#include "ui/menus/playerOptionsEditorSystem.h"

using namespace Torvane;

namespace {

// Fixture for tests that play the whole scene through one hub. Loading is left to start() rather
// than done in SetUp, so that a test can first choose a phone or plug in a gamepad. Until start()
// has run, hub is empty and must not be used.
class PauseMenu : public testing::Test {
protected:
    void start()
    {
        world.loadScene("Training Ground");
        world.run(0.7s);
        hub = findInScene<menuPause>();
    }

    // Steps two frames after the click, so that the caller can check the result straight away.
    // user.press(KeyCode) is called without such a step in many tests; those that need one add it
    // themselves.
    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

    // The gamepad version waits four frames, so that a page opened by the button also has its
    // selection in place before the next stick move or press.
    void press(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    // findObject passes over inactive objects unless it is given Inactive::include, so a page that
    // exists but is switched off counts as not shown.
    static bool shown(std::string_view name) { return static_cast<bool>(findObject(name)); }
    // The object must be on screen and have a Text on itself or below it: both lookups are used
    // without a check, so a wrong name ends the run instead of failing one expectation.
    static std::string textOf(std::string_view name)
    {
        return findObject(name)->getComponentInChildren<Text>()->text();
    }

    /// Adds a full-screen menu that slows the world while it is open.
    Ref<ingameMenuPanel> addPlayerMenu(const std::string& name)
    {
        // The prefab's menuPanelName has to equal the name in both list entries below, since the
        // panel is later looked up by it. The name is pasted into the description without quotes,
        // so keep to plain words such as "Atlas".
        const auto prefab =
            world.build("{components: {ingameMenuPanel: {menuPanelObject: Page, menuPanelName: " + name +
                        "}}, children: {Page: {components: {CanvasGroup: {}}}}}");
        // A menu needs an entry in both lists: playerMenuInfoList is the one that next and
        // open-by-name go through, ingameMenuInfoList carries the prefab and the time scale. Both
        // have to be there before checkcreateIngameMenuPanel, which works from the name alone.
        hub->playerMenuInfoList.add(share(menuPause::playerMenuInfo{.Name = name}));
        hub->ingameMenuInfoList.add(share(menuPause::ingameMenuInfo{
            .Name = name, .menuPanelPrefab = prefab, .setCustomTimeScale = true, .customTimeScale = 0.1f}));
        hub->checkcreateIngameMenuPanel(name);
        return hub->getIngameMenuPanelByName(name);
    }

    // Declared before user, because members are built in this order and user takes the world by
    // reference; on teardown the user then goes first.
    TestWorld world;
    TestUser user{world};
    Ref<menuPause> hub;
};

}

TEST_F(PauseMenu, StopsTheWorldAndItsSoundAndStepsBackFromAPage)
{
    start();
    user.press(KeyCode::Escape);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(AudioListener::paused());
    EXPECT_TRUE(Cursor::visible());

    click("Settings Buttons/Options");
    EXPECT_TRUE(shown("Options Menu"));
    EXPECT_FALSE(shown("Pause Menu"));

    // On a page below the pause menu Escape goes up one level and the game stays paused; it
    // resumes only from the top page, as the next test does.
    user.press(KeyCode::Escape);
    EXPECT_TRUE(shown("Pause Menu"));
    EXPECT_TRUE(hub->isGamePaused());

    click("Resume");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(AudioListener::paused());
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::Locked);
}

// Resuming has to put back the scale that was in force at the pause, not a plain 1. With slow
// motion at, say, 0.3 the scale runs 0.3, 0, 0.3.
TEST_F(PauseMenu, ResumingBringsSlowMotionBack)
{
    start();
    user.press(KeyCode::T);
    // Read from the engine rather than written as a number, so the test holds for any slow-motion
    // strength below 1.
    const float slowScale = Time::scale();
    ASSERT_LT(slowScale, 1);

    user.press(KeyCode::Escape);
    EXPECT_EQ(Time::scale(), 0);
    user.press(KeyCode::Escape);
    EXPECT_EQ(Time::scale(), slowScale);
}

TEST_F(PauseMenu, WorksByFinger)
{
    // Has to come before start(): the scene is loaded for the device that is set at that moment,
    // and the touch button clicked next belongs to the phone's controls.
    TestUser::usePhone();
    start();
    click("General/Pause");
    ASSERT_TRUE(shown("Pause Menu"));

    click("Settings Buttons/Controls");
    click("Invert Look/Control");
    // Looks at the option's stored value, not at the widget, so a control that moves on screen
    // without reaching the options system fails here.
    EXPECT_TRUE(
        findInScene<playerOptionsEditorSystem>()->optionInfoList.findByName("Invert Look")->currentScrollBarValue);

    click("Controls Menu/Footer/Back");
    click("Resume");
    EXPECT_FALSE(hub->gamePaused);
}

// Switching to touch controls closes the menu by itself, with no click on Resume. The cursor must
// then stay unlocked, unlike after an ordinary resume, which locks it.
TEST_F(PauseMenu, SwitchingControlsResumesWithTheTouchButtons)
{
    start();
    user.press(KeyCode::Escape);
    click("Settings Buttons/Controls");
    click("Switch Controls");
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_TRUE(shown("General/Pause"));
    EXPECT_NE(Cursor::lockMode(), CursorLockMode::Locked);
}

TEST_F(PauseMenu, GraphicsChoicesReachTheEngineAndCanBeRestored)
{
    start();
    // Sets the dropdown's value directly instead of opening its list and clicking an item; the
    // index counts from 0 in the order of the options.
    const auto choose = [](std::string_view row, int index) {
        findObject(row)->getComponent<Dropdown>()->setValue(index);
    };
    user.press(KeyCode::Escape);
    click("Settings Buttons/Options");

    // The order matters: level 0 by itself comes with 2 samples, so finding 8 after the quality
    // has changed shows that a level change leaves the player's own anti-aliasing choice in place.
    choose("Anti-aliasing/Control", 3);
    choose("Quality/Control", 0);
    click("Full Screen/Control");
    EXPECT_EQ(QualitySettings::level(), 0);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_TRUE(Screen::fullScreen());

    // One click undoes the changes together: the level goes from 0 to 2 and the window leaves full
    // screen.
    click("Footer/Defaults");
    EXPECT_EQ(QualitySettings::level(), 2);
    EXPECT_FALSE(Screen::fullScreen());
}

// The home menu may have lowered the quality for the machine: the options show what is in effect, so that any other
// choice is a change, and applies.
TEST(PauseMenuOptions, ShowTheQualityInEffectAndApplyEachOtherChoice)
{
    struct Case {
        int level;
        std::string quality, samples;
    };
    const Case cases[] = {{0, "Eco", "2"}, {1, "Normal", "4"}, {2, "Ultra", "4"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.quality);
        // Each row gets its own world and user, so the level and the dropdowns of the row before
        // cannot carry over.
        TestWorld fresh;
        TestUser player{fresh};
        // Set before the scene loads, standing in for a level that was already in effect when the
        // player arrived.
        QualitySettings::setLevel(each.level);
        fresh.loadScene("Training Ground");
        fresh.run(0.7s);
        player.press(KeyCode::Escape);
        player.click("Settings Buttons/Options");
        fresh.step(2);

        const Ref<Dropdown> quality = findObject("Quality/Control")->getComponent<Dropdown>();
        const Ref<Dropdown> samples = findObject("Anti-aliasing/Control")->getComponent<Dropdown>();
        EXPECT_EQ(quality->selectedText(), each.quality);
        EXPECT_EQ(samples->selectedText(), each.samples);

        // Takes the next level and wraps at the end, so the choice is in range and differs from
        // the current one: 0 gives 1, and the last level gives 0. Setting the value already shown
        // would not prove that a change is applied.
        const int other = (each.level + 1) % QualitySettings::levelCount;
        quality->setValue(other);
        EXPECT_EQ(QualitySettings::level(), other);
    }
}

// The options show the window's own size among the resolutions, also a size that the list lacks, and any other choice
// applies. A window opened at 960 x 540 once read 1280 x 720, and choosing 1280 x 720 then changed nothing.
TEST(PauseMenuOptions, ShowTheWindowsResolutionAndApplyAnotherChoice)
{
    struct Case {
        int width, height;
        std::string shown;
        int choices;
    };
    // The list has four sizes of its own. 960 x 540 is not among them and is added, which makes
    // five; 1600 x 900 and 1280 x 720 are, so the count stays at four and nothing is listed twice.
    const Case cases[] = {{960, 540, "960 x 540", 5}, {1600, 900, "1600 x 900", 4}, {1280, 720, "1280 x 720", 4}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        TestWorld fresh;
        TestUser player{fresh};
        Screen::setResolution(each.width, each.height, false);
        fresh.loadScene("Training Ground");
        fresh.run(0.7s);
        // Checked before any menu is opened, so that a scene start that resizes the window is not
        // mistaken for a mistake in the options page.
        EXPECT_EQ(Screen::width(), each.width) << "the start changed the window";
        player.press(KeyCode::Escape);
        player.click("Settings Buttons/Options");
        fresh.step(2);

        const Ref<Dropdown> resolution = findObject("Resolution/Control")->getComponent<Dropdown>();
        EXPECT_EQ(resolution->selectedText(), each.shown);
        EXPECT_EQ(resolution->options().size(), each.choices);

        // Picks a size other than the window's: the 1280 row asks for 1920 x 1080, the 960 and
        // 1600 rows for 1280 x 720. All of these are in the built-in list, so indexOf finds them.
        const std::string other = each.width == 1280 ? "1920 x 1080" : "1280 x 720";
        resolution->setValue(resolution->options().indexOf(other));
        EXPECT_EQ(toText(Screen::size()), other == "1280 x 720" ? toText(Vec2(1280, 720)) : toText(Vec2(1920, 1080)));
    }

    // A phone's picture fills its screen: its hidden list gains nothing, and its screen keeps its size.
    TestWorld phone;
    TestUser::usePhone();
    // A size that the list lacks, so a phone treated like a window would show five choices instead
    // of four.
    Screen::setResolution(2400, 1080, false);
    phone.loadScene("Training Ground");
    phone.run(0.7s);
    // The row is switched off on a phone, so it is found only with inactive objects included.
    const Ref<SceneObject> row = findObject("Resolution/Control", Inactive::include);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getComponent<Dropdown>()->options().size(), 4);
    EXPECT_EQ(toText(Screen::size()), toText(Vec2(2400, 1080)));
}

// Drawn: shown, and under no canvas that is switched off.
bool drawn(std::string_view name)
{
    const Ref<SceneObject> object = findObject(name);
    if (!object) return false;
    // Climbs from the object itself to the root, since a disabled canvas on any ancestor keeps the
    // object from being drawn although the object is still active. This is why shown() is not
    // enough for the HUD checks.
    for (Ref<Transform> at = object->transform(); at; at = at->parent())
        if (const Ref<Canvas> canvas = at->object()->getComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

// Show HUD off takes the compass and the minimap away with the rest of the HUD; the open map still shows its window,
// and on closing the map leaves it to the option again.
TEST_F(PauseMenu, ShowHudOffTakesTheCompassAndTheMinimapAwayButNotTheOpenMap)
{
    start();
    // Makes sure that both are drawn to begin with; otherwise the checks after the option is
    // switched off would pass without showing anything.
    ASSERT_TRUE(drawn("Map/Compass") && drawn("Map/Map Window"));
    user.press(KeyCode::Escape);
    click("Settings Buttons/Options");
    click("Show HUD/Control");
    // Escape leads from the options back to the pause menu, and Resume then starts the world
    // again; the HUD is looked at in the running game, not behind the menu.
    user.press(KeyCode::Escape);
    click("Resume");
    world.step(2);
    EXPECT_FALSE(drawn("Player HUD/Status Bars"));
    EXPECT_FALSE(drawn("Map/Compass"));
    EXPECT_FALSE(drawn("Map/Map Window"));

    user.press(KeyCode::M);
    // Gives the map time to finish opening; the same wait follows the second press, for closing.
    world.run(1.5s);
    EXPECT_TRUE(drawn("Map Menu"));
    EXPECT_TRUE(drawn("Map/Map Window"));
    user.press(KeyCode::M);
    world.run(1.5s);
    EXPECT_FALSE(drawn("Map Menu"));
    EXPECT_FALSE(drawn("Map/Map Window"));

    // The same clicks again turn the option back on, which shows that closing the map has not left
    // the HUD's canvases switched off for good.
    user.press(KeyCode::Escape);
    click("Settings Buttons/Options");
    click("Show HUD/Control");
    user.press(KeyCode::Escape);
    click("Resume");
    world.step(2);
    EXPECT_TRUE(drawn("Player HUD/Status Bars"));
    EXPECT_TRUE(drawn("Map/Compass"));
    EXPECT_TRUE(drawn("Map/Map Window"));
}

// Opening is refused without a weapon, and the refusal must leave no trace: a pauseGameInputPaused
// left on would keep the player from pausing afterwards.
TEST_F(PauseMenu, AWorkbenchDoesNothingForAnUnarmedPlayer)
{
    start();
    const auto bench = world.build<openMenuSystem>(R"(
        components:
          customActionOpenMenuWeaponAttachment: {}
          openMenuSystem: {openMenuEnabled: true, useCustomActionOpenMenuSystem: true, mainCustomActionOpenMenuSystem: .})");
    // The opener acts for a particular player, so it is given one before openMenu(), as a trigger
    // in the scene would do.
    bench->setCurrentPlayer(hub->getPlayerControllerGameObject());
    bench->openMenu();
    world.step(2);

    EXPECT_FALSE(hub->playerMenuActive);
    EXPECT_FALSE(hub->pauseGameInputPaused);
}

// A second request within the delay replaces the first: the screen opens once, a delay after the second. Registered
// rather than blocking the pause input, the opener is closed by that input, which then does not pause.
TEST_F(PauseMenu, AnOpenerOpensOnceADelayAfterTheLastRequestAndThePauseInputClosesIt)
{
    start();
    const auto opener = world.build<openMenuSystem>(R"(
        components:
          openMenuSystem: {openMenuEnabled: true, menuToOpenName: Pause Menu, openPauseMenu: true, openMenuDelay: 1,
                           pauseEscapeMenuKey: false})");
    opener->setCurrentPlayer(hub->getPlayerControllerGameObject());
    const Shared<menuPause::submenuInfo> screen = hub->submeneInfoList.findByName("Pause Menu");
    ASSERT_TRUE(screen);
    // Counts from before the first request, so an opening by either request would be seen.
    const EventCount opened(screen->eventOnOpen);

    opener->openMenu();
    world.run(0.5s);
    opener->openMenu();
    // The clock stands at 1.4 s. The first request alone would have opened at 1.0 s; the second,
    // made at 0.5 s, is due at 1.5 s, so the screen opens within the next 0.2 s.
    world.run(0.9s);
    EXPECT_EQ(opened(), 0) << "1.4 s after the first request, 0.9 s after the second";
    EXPECT_FALSE(screen->menuOpened);
    world.run(0.2s);
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(screen->menuOpened);
    EXPECT_FALSE(hub->gamePaused) << "shown without pausing";

    // Calls the hub's pause input itself. The assigned opener takes it: both it and its screen
    // close, gamePaused stays false, and the hub lets go of the opener, so that a later pause
    // input is not spent on it.
    hub->inputPauseGame();
    world.step(2);
    EXPECT_FALSE(opener->menuOpened);
    EXPECT_FALSE(screen->menuOpened);
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_FALSE(hub->openMenuSystemAssigned);
}

TEST_F(PauseMenu, WorksByGamepad)
{
    user.plugInGamepad();
    start();
    press(GamepadButton::Start);
    // Opening by gamepad has to select an entry at once, or the stick would have nothing to move
    // from.
    ASSERT_EQ(Widgets::selected(), findObject("Resume"));

    // At most eight moves, so that broken navigation ends in a failed assertion below rather than
    // in an endless loop.
    for (int moves = 0; moves < 8 && Widgets::selected() != findObject("Settings Buttons/Options"); ++moves) {
        user.moveLeftStick({0, -1});
        // Back to the centre after each push, so that the next push counts as a new move.
        user.moveLeftStick({0, 0});
    }
    press(GamepadButton::A);
    ASSERT_TRUE(shown("Options Menu"));

    // Nothing is selected by hand here: pushing left lowers the volume because the page opens with
    // its volume control selected.
    user.moveLeftStick({-1, 0});
    user.moveLeftStick({0, 0});
    EXPECT_LT(AudioListener::volume(), 1);

    press(GamepadButton::B);
    ASSERT_TRUE(shown("Pause Menu"));
    // A resumes straight after B, so stepping back from a page has to leave the selection on the
    // entry that resumes.
    press(GamepadButton::A);
    EXPECT_FALSE(hub->gamePaused);
}

// The HUD's weapons bar lies under the pause menu's blur, below the options' page: down from the page's last row, the
// selection went onto the bar's last slot, which no one could see or click, and the page looked as if nothing had it.
TEST_F(PauseMenu, TheSelectionStaysOnTheOpenPageAndOffTheHudUnderIt)
{
    user.plugInGamepad();
    start();
    press(GamepadButton::Start);
    for (int moves = 0; moves < 8 && Widgets::selected() != findObject("Settings Buttons/Options"); ++moves) {
        user.moveLeftStick({0, -1});
        user.moveLeftStick({0, 0});
    }
    press(GamepadButton::A);
    const Ref<Transform> page = findObject("Options Menu")->transform();
    std::vector<std::string> visited;
    // Records the selection and then moves down, nine times, so the last record is where eight
    // moves led. Every record must lie under the options page, which stops the test at the move
    // that leaves it.
    for (int moves = 0; moves < 9; ++moves) {
        ASSERT_TRUE(Widgets::selected());
        visited.push_back(Widgets::selected()->name());
        ASSERT_TRUE(Widgets::selected()->transform()->isChildOf(page))
            << "went from " << visited[visited.size() - 2] << " to " << Widgets::selected()->path();
        user.moveLeftStick({0, -1});
        user.moveLeftStick({0, 0});
    }
    EXPECT_EQ(visited.back(), "Defaults");
    // The rows' widgets share the name "Control", so they are told apart only by number: six of
    // them, with the footer's Defaults reached last. A skipped row gives five.
    EXPECT_EQ(std::count(visited.begin(), visited.end(), "Control"), 6) << "a row was passed over";
}

TEST_F(PauseMenu, ChangingTheLanguageChangesOpenAndClosedPages)
{
    start();
    user.press(KeyCode::Escape);
    click("Settings Buttons/Language");
    click("Spanish");
    EXPECT_EQ(textOf("Language Menu/Heading"), "Idioma");

    click("Language Menu/Footer/Back");
    // This text was on the pause menu, hidden while the language changed, so it shows that closed
    // pages are translated as well. The object keeps the name "Paused"; only its text changes.
    EXPECT_EQ(textOf("Paused"), "Pausa");

    click("Settings Buttons/Language");
    click("English");
    EXPECT_EQ(textOf("Language Menu/Heading"), "Language");
}

// Death takes the place of the pause: Escape does nothing, and the way on is through the death
// menu and the loading scene, which waits for a key before it lets the player back in.
TEST_F(PauseMenu, TheDeadCannotPauseButCanStartAgainThroughTheLoadingScreen)
{
    start();
    hub->playerControllerManager->getComponent<ragdollActivator>()->die(Vec3::zero);
    // Waits for the menu instead of for a set time, as it comes some time after the death.
    ASSERT_TRUE(world.runUntil([] { return shown("Die Menu"); }));
    user.press(KeyCode::Escape);
    EXPECT_FALSE(hub->gamePaused);

    click("Try Again");
    ASSERT_EQ(Scenes::activeName(), "Loading Screen Scene");
    ASSERT_TRUE(world.runUntil([] { return textOf("Status") == "Click anywhere to start."; }));
    // The loading scene uses up the name of the scene it was asked to load; a key left behind
    // would still be there for a later load.
    EXPECT_FALSE(Preferences::has("SceneToLoadAsync"));

    user.press(KeyCode::Space);
    EXPECT_TRUE(world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
}

// By the gamepad, the button that A presses is the one that shows the selection: Quit game's question, which takes the
// buttons' place, shows it on its Back from its first frame, and Back, pressed, hands it to Continue as the buttons
// come back.
TEST_F(PauseMenu, TheDeathScreensQuestionShowsTheSelectionWhereAPresses)
{
    start();
    // Plugged in after the scene has loaded, so the death menu has to cope with a gamepad that was
    // not there at the start.
    user.plugInGamepad();
    hub->playerControllerManager->getComponent<ragdollActivator>()->die(Vec3::zero);
    ASSERT_TRUE(world.runUntil([] { return shown("Die Menu"); }));
    world.run(0.2s);
    // Both must hold: the widget system has the button selected, which decides what A presses, and
    // the button's own "Selection" object is active, which is what the player sees.
    const auto lit = [](std::string_view button) {
        return Widgets::selected() == findObject(button) && findObject(fmt::format("{}/Selection", button));
    };
    for (int moves = 0; moves < 4 && !lit("Death Buttons/Give Up"); ++moves) {
        user.moveLeftStick({0, -1});
        user.moveLeftStick({0, 0});
    }
    ASSERT_TRUE(lit("Death Buttons/Give Up"));
    press(GamepadButton::A);
    ASSERT_TRUE(shown("Give Up Question"));
    // One frame at 60 a second and no more, so that a selection mark that turns up late fails the
    // check.
    world.run(TestWorld::Seconds(1.0 / 60));
    TestUser::screenshot("death_question_gamepad.png");
    EXPECT_TRUE(lit("Give Up Question/Footer/Back")) << (Widgets::selected() ? Widgets::selected()->path() : "none");

    press(GamepadButton::A);
    EXPECT_FALSE(shown("Give Up Question"));
    world.run(0.2s);
    // The selection goes to Continue, not back to Give Up from where the question was opened, so a
    // second press of A cannot open it again.
    EXPECT_TRUE(lit("Death Buttons/Retry Buttons/Continue"))
        << (Widgets::selected() ? Widgets::selected()->path() : "none");
}

TEST_F(PauseMenu, PlayerMenusHoldTheCharacterCycleAndCloseOnThePauseKey)
{
    start();
    const auto first = addPlayerMenu("Atlas");
    addPlayerMenu("Locked");
    const auto last = addPlayerMenu("Journal");
    // Leaves two menus usable and locks the others, the scene's own among them. "Locked" was added
    // between the two, so next has to step over it to reach "Journal".
    for (const auto& menu : hub->playerMenuInfoList)
        menu->menuCanBeUsed = menu->Name == "Atlas" || menu->Name == "Journal";

    hub->openPlayerOpenMenuByName("Atlas");
    EXPECT_FALSE(hub->playerControllerManager->canMove);
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);

    hub->openNextPlayerOpenMenu();
    EXPECT_FALSE(first->menuPanelOpened);
    EXPECT_TRUE(last->menuPanelOpened);

    // With a player menu open, the pause key closes it instead of pausing, and undoes what opening
    // did: the character may move again and the scale goes from 0.1 back to 1.
    user.press(KeyCode::Escape);
    EXPECT_FALSE(last->menuPanelOpened);
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_TRUE(hub->playerControllerManager->canMove);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PauseMenu, ATerminalOpensItsMenuAfterTheLastRequestAndThePauseKeyClosesIt)
{
    start();
    const auto panel = addPlayerMenu("Atlas");
    const auto terminal = world.build<openMenuSystem>(R"(
        components:
          openMenuSystem: {openMenuEnabled: true, menuToOpenName: Atlas, openMenuDelay: 0.4, pauseEscapeMenuKey: false})");
    terminal->setCurrentPlayer(hub->getPlayerControllerGameObject());

    terminal->openMenu();
    world.run(0.3s);
    terminal->openMenu();
    // Now 0.6 s in. The first request would have been due at 0.4 s; the second, made at 0.3 s, is
    // due at 0.7 s, so the menu is still closed here and open at 0.8 s.
    world.run(0.3s);
    EXPECT_FALSE(panel->menuPanelOpened);
    world.run(0.2s);
    EXPECT_TRUE(panel->menuPanelOpened);

    user.press(KeyCode::Escape);
    world.step(2);
    EXPECT_FALSE(panel->menuPanelOpened);
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_FALSE(hub->openMenuSystemAssigned);
}

namespace {

/// A screen, the device that plays it and the language chosen first in the menu itself.
struct PauseColumnCase {
    int width, height;
    bool phone;
    bool spanish;
};

// Fields go by position: width, height, phone, Spanish. {1600, 720, true, true} is a phone of that
// size played in Spanish.
constexpr PauseColumnCase pauseColumnCases[] = {
    {1280, 720, false, false}, {1280, 720, false, true}, {2340, 1080, true, false}, {1600, 720, true, true}};

/// Where the entry is not whole on the screen, or where a pointer at its middle or near its corners would
/// press something else.
std::vector<std::string> faultsOf(const Ref<SceneObject>& entry)
{
    std::vector<std::string> faults;
    const Ref<RectTransform> rectangle = entry->getComponent<RectTransform>();
    const Ref<Canvas> canvas = Canvas::rootOf(rectangle);
    // Starts the bounds at a real corner; starting at (0, 0) would stretch the box to the screen's
    // origin. The loop then widens it by minimum and maximum, so the order of the corners does not
    // matter.
    Vec2 low = canvas->worldToScreen(rectangle->worldCorners()[0]);
    Vec2 high = low;
    for (const Vec3& corner : rectangle->worldCorners()) {
        const Vec2 point = canvas->worldToScreen(corner);
        low = Vec2(Math::min(low.x, point.x), Math::min(low.y, point.y));
        high = Vec2(Math::max(high.x, point.x), Math::max(high.y, point.y));
    }
    // Touching an edge is allowed; only going past it counts.
    if (low.x < 0 || low.y < 0 || high.x > Screen::size().x || high.y > Screen::size().y)
        faults.push_back(fmt::format("{} lies at ({:.0f}, {:.0f})-({:.0f}, {:.0f}), off the screen", entry->path(),
                                     low.x, low.y, high.x, high.y));
    // Two fifths of the size either way from the middle. For an entry of 200 x 50 that is 80 and
    // 20, so the outer points lie 20 and 5 inside its edges.
    const Vec2 inset = (high - low) * 0.4f;
    const Vec2 centre = (low + high) / 2;
    for (const Vec2 offset : {Vec2(0, 0), Vec2(-inset.x, -inset.y), Vec2(inset.x, inset.y)}) {
        const Ref<SceneObject> hit = Widgets::objectAt(centre + offset);
        // A hit on something inside the entry, such as its text, counts as the entry itself;
        // anything else there, or nothing at all, is a fault.
        if (!hit || (hit != entry && !hit->transform()->isChildOf(entry->transform())))
            faults.push_back(fmt::format("{} is under {}", entry->path(), hit ? hit->path() : "nothing"));
    }
    return faults;
}

// Fixture run once for each screen. After SetUp the pause menu is open in the wanted language, so
// a test can read the column at once.
class PauseColumn : public testing::TestWithParam<PauseColumnCase> {
protected:
    void SetUp() override
    {
        // Device and size come first, then the scene, then the pause, so the menu is laid out for
        // this screen from the beginning. A width of 1280 stands for the size that the world
        // starts with, so it is not set again.
        if (GetParam().phone) TestUser::usePhone();
        if (GetParam().width != 1280) Screen::setResolution(GetParam().width, GetParam().height, false);
        world.loadScene("Training Ground");
        world.run(0.7s);
        pause();
        // Chooses the language by clicks, as a player would, then goes back, since the column is
        // shown only on the pause menu itself.
        if (GetParam().spanish) {
            click("Settings Buttons/Language");
            click("Language Menu/Body/Spanish");
            click("Language Menu/Footer/Back");
        }
    }

    void pause()
    {
        // A phone has no Escape key, so its game is paused with the touch button.
        if (GetParam().phone)
            click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.step(2);
    }

    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

    /// The shown entries of the column, from the top down.
    static std::vector<Ref<SceneObject>> entries()
    {
        std::vector<Ref<SceneObject>> shown;
        // Takes the buttons in the order of the hierarchy, which is also the order on screen; the
        // callers rely on this for the first and the last entry.
        for (const Ref<Button>& button : findObject("Pause Menu/Pause Buttons")->getComponentsInChildren<Button>())
            shown.push_back(button->object());
        return shown;
    }

    TestWorld world;
    TestUser user{world};
};

}

// At 720 units high the column of twelve ran past the foot of the screen, and "Quit game" was cut off.
TEST_P(PauseColumn, EveryEntryStandsWholeOnTheScreenAndIsReachedByEachInput)
{
    const std::vector<Ref<SceneObject>> column = entries();
    // Stops here on a wrong count, as front() below needs at least one entry.
    ASSERT_EQ(column.size(), 12u);
    EXPECT_EQ(column.front()->getComponentInChildren<Text>()->text(), GetParam().spanish ? "Continuar" : "Resume");
    TestUser::screenshot(
        fmt::format("pause_menu_{}x{}{}.png", GetParam().width, GetParam().height, GetParam().spanish ? "_es" : ""));
    std::set<std::string> texts;
    for (const Ref<SceneObject>& entry : column) {
        EXPECT_EQ(faultsOf(entry), std::vector<std::string>{});
        // insert reports false in second when the text is already in the set, so two entries with
        // the same words fail, for instance where a translation gives both the same label.
        EXPECT_TRUE(texts.insert(entry->getComponentInChildren<Text>()->text()).second)
            << entry->path() << " reads as another entry does";
    }

    click("Leave Buttons/Quit");
    EXPECT_TRUE(findObject("Exit Menu")) << "the last entry does not open its question";
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseColumn, testing::ValuesIn(pauseColumnCases),
                         [](const testing::TestParamInfo<PauseColumnCase>& info) {
                             // Builds names such as "1280x720Spanish" or "1600x720PhoneSpanish".
                             // GoogleTest wants them unique and without spaces or dashes, so a new
                             // row that differs in no named part needs something added here.
                             return fmt::format("{}x{}{}{}", info.param.width, info.param.height,
                                                info.param.phone ? "Phone" : "", info.param.spanish ? "Spanish" : "");
                         });

// By a gamepad alone, in a column of twelve, the selection goes down through every entry, in order, to "Quit game".
TEST(PauseColumnByGamepad, TheSelectionGoesDownToTheLastEntry)
{
    TestWorld world;
    TestUser user(world);
    user.plugInGamepad();
    world.loadScene("Training Ground");
    world.run(0.7s);
    user.press(GamepadButton::Start);
    world.step(4);
    std::vector<std::string> names;
    for (const Ref<Button>& button : findObject("Pause Menu/Pause Buttons")->getComponentsInChildren<Button>())
        names.push_back(button->object()->name());
    ASSERT_EQ(names.size(), 12u);

    // Gives a word in place of an empty selection, so losing it shows up in the list of visited
    // names instead of ending the run.
    const auto selectedName = []() -> std::string {
        return Widgets::selected() ? Widgets::selected()->name() : "(none)";
    };
    std::vector<std::string> visited{selectedName()};
    // Stops at the last entry, or after 24 moves for twelve entries, so a selection that gets
    // stuck fails the comparison below rather than looping on.
    for (size_t moves = 0; moves < 2 * names.size() && visited.back() != names.back(); ++moves) {
        user.moveLeftStick({0, -1});
        user.moveLeftStick({0, 0});
        // Recorded only when the selection has changed. The whole list must then equal the column,
        // which catches an entry skipped, repeated later or visited out of order.
        if (selectedName() != visited.back()) visited.push_back(selectedName());
    }
    EXPECT_EQ(visited, names);
    EXPECT_EQ(faultsOf(Widgets::selected()), std::vector<std::string>{});
    user.press(GamepadButton::A);
    world.step(4);
    EXPECT_TRUE(findObject("Exit Menu"));
}

// The blur behind a menu fades by 10 of 255 a second; with nothing left to fade it goes at once, and in a stopped world
// it takes its full strength, or goes, by the next frame.
TEST(BlurPanel, FadesOnlyWhatIsLeftToFade)
{
    struct Case {
        bool state;
        float timeScale;
        float tint;
        bool activeAtOnce;
        bool activeAfterAFrame;
        float tintAfterAFrame;
    };
    // Row by row: with no tint left the panel goes within the call; in a stopped world it goes by
    // the next frame; in a running one 120 loses two steps of 10/60, about 0.33, by the end of
    // that frame; shown in a stopped world it jumps from 0 to 120, its full strength.
    const Case cases[] = {
        {false, 1, 0, false, false, 0},
        {false, 0, 120, true, false, 0},
        {false, 1, 120, true, true, 120 - 2 * 10.0f / 60},
        {true, 0, 0, true, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.state << ", time scale " << c.timeScale << ", tint "
                                        << c.tint);
        TestWorld world;
        const auto hub = world.build<menuPause>(R"(
            extends: ui/canvas
            components:
              menuPause: {blurUIPanel: Blur, blurUIPanelImage: Blur, blurUIPanelParent: Home}
            children:
              Home: {}
              Blur: {components: {Image: {}}}
        )");
        world.step();
        EXPECT_EQ(hub->blurSizeID, Shader::propertyId("_Size"));
        const Ref<SceneObject> panel = hub->blurUIPanel;
        // Sets the panel and its tint by hand, so that each row starts from its own state and not
        // from what the hub did in its first frame. Tints here are out of 255 while alpha runs
        // from 0 to 1, hence the division.
        panel->setActive(true);
        hub->blurUIPanelImage->setAlpha(c.tint / 255);
        world.setTimeScale(c.timeScale);

        hub->changeBlurUIPanelValue(c.state, nullptr, true);
        EXPECT_EQ(panel->activeSelf(), c.activeAtOnce);
        world.step();
        EXPECT_EQ(panel->activeSelf(), c.activeAfterAFrame);
        EXPECT_NEAR(hub->blurUIPanelImage->color().a * 255, c.tintAfterAFrame, 0.01f);
    }
}

// Every in-game entry of the name opens and closes, the first sets its own time scale, and the player-menu index goes
// to the first player menu of the name.
TEST(PauseIngameMenus, EveryEntryOfTheNameChangesAndTheIndexFollowsTheFirstPlayerMenu)
{
    TestWorld world;
    const auto hub = world.add<menuPause>("Pause");
    hub->ingameMenuInfoList.add(share(
        menuPause::ingameMenuInfo{.Name = "Inventory Manager", .setCustomTimeScale = true, .customTimeScale = 0.1f}));
    hub->ingameMenuInfoList.add(share(menuPause::ingameMenuInfo{.Name = "Inventory Manager"}));
    hub->playerMenuInfoList.add(share(menuPause::playerMenuInfo{.Name = "Map"}));
    hub->playerMenuInfoList.add(share(menuPause::playerMenuInfo{.Name = "Inventory Manager"}));
    hub->playerMenuInfoList.add(share(menuPause::playerMenuInfo{.Name = "Inventory Manager"}));
    world.step();
    hub->setIngameMenuOpenedState("Inventory Manager", true, true);
    // The second entry opens too but has no time scale of its own, and it must not put the first
    // one's 0.1 back to 1.
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    EXPECT_TRUE(hub->ingameMenuInfoList[0]->menuOpened);
    EXPECT_TRUE(hub->ingameMenuInfoList[1]->menuOpened);
    // "Map" is at 0 and the name stands at 1 and 2, so the first match gives 1.
    EXPECT_EQ(hub->currentPlayerMenuInfoIndex, 1);
    hub->setIngameMenuOpenedState("Inventory Manager", false, true);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    // A name in no list changes nothing: the index stays at 1 instead of going back to 0 or to -1.
    hub->setIngameMenuOpenedState("Nothing", true, true);
    EXPECT_EQ(hub->currentPlayerMenuInfoIndex, 1);
}

// Touch zones are hidden only while not told to stay, and always shown; the world's own HUD goes and comes back; a
// canvas is listed once.
TEST(PauseHud, TouchZonesDynamicElementsAndCanvases)
{
    TestWorld world;
    const auto hub = world.build<menuPause>(R"(
        extends: ui/canvas
        components:
          menuPause: {touchZoneList: [Z1, Z2], dynamicUIElementsParent: Dyn}
        children:
          Z1: {}
          Z2: {}
          Dyn: {}
          C1: {components: {Canvas: {}}}
    )");
    world.step();
    const Ref<SceneObject> z1 = findObject("Z1"), z2 = findObject("Z2"), dyn = findObject("Dyn");
    // Four cases hang on two flags: told to stay, a request to hide is ignored; not told to, it
    // hides; and a request to show works even with the flag set, which Z2, hidden just before,
    // confirms.
    hub->ignoreDisableTouchZoneList = true;
    hub->checkEnableOrDisableTouchZoneList(false);
    EXPECT_TRUE(z1->activeSelf());
    hub->ignoreDisableTouchZoneList = false;
    hub->checkEnableOrDisableTouchZoneList(false);
    EXPECT_FALSE(z1->activeSelf());
    hub->ignoreDisableTouchZoneList = true;
    hub->checkEnableOrDisableTouchZoneList(true);
    EXPECT_TRUE(z2->activeSelf());

    hub->enableOrDisableDynamicElementsOnScreen(false);
    EXPECT_FALSE(dyn->activeSelf());
    hub->enableOrDisableDynamicElementsOnScreen(true);
    EXPECT_TRUE(dyn->activeSelf());

    const Ref<Canvas> canvas = findObject("C1")->getComponent<Canvas>();
    // Compared with the count before, as the hub may already have listed canvases of its own.
    const int before = hub->canvasInfoList.size();
    hub->addNewCanvasToList(canvas);
    hub->addNewCanvasToList(canvas);
    EXPECT_EQ(hub->canvasInfoList.size(), before + 1);
    EXPECT_EQ(hub->canvasInfoList[hub->canvasInfoList.size() - 1]->Name, "C1");
    EXPECT_TRUE(hub->isCanvasAlreadyOnInfoList(canvas));
    // A null canvas is a valid question with the answer no, so callers may ask before they have
    // one.
    EXPECT_FALSE(hub->isCanvasAlreadyOnInfoList(nullptr));
}

// The physics step follows the scale, 0.02 x scale, so that slow motion stays smooth: 0.5 gives
// 0.01. At 0 the product would be a step of zero, so the step in force is kept.
TEST(PauseTimeScale, SetsThePhysicsStepByTheScaleAndLeavesItAloneAtZero)
{
    TestWorld world;
    const auto hub = world.add<menuPause>("Pause");
    struct Case {
        float scale;
        float step;
        bool regular;
    };
    // 0 follows 0.5 and keeps its step.
    for (const Case& row : {Case{0.5f, 0.01f, false}, Case{0, 0.01f, false}, Case{1, 0.02f, true}}) {
        hub->setTimeScale(row.scale);
        EXPECT_FLOAT_EQ(Time::scale(), row.scale);
        EXPECT_FLOAT_EQ(Time::physicsStep(), row.step) << row.scale;
        EXPECT_EQ(hub->isRegularTimeScaleActive(), row.regular) << row.scale;
    }

    // With this flag the scale still changes but the step does not: it stays at the 0.02 that the
    // last row left, where 0.5 would otherwise give 0.01.
    hub->ignoreChangeFixedDeltaTime = true;
    hub->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
}

TEST_F(PauseMenu, AWorldThatMovesOnWhilePausedStopsTheCharacterAndAStoppedOneLeavesItAlone)
{
    start();
    struct Case {
        float pausedScale;
        float step;
        bool canMoveWhilePaused;
    };
    // A pause at 0.2 leaves the world moving, so the character has to be held, and the step
    // becomes 0.02 x 0.2 = 0.004. At 0 nothing moves anyway: canMove stays true and the step stays
    // at 0.02.
    for (const Case& row : {Case{0.2f, 0.004f, false}, Case{0, 0.02f, true}}) {
        hub->timeScaleOnGamePaused = row.pausedScale;
        hub->pause();
        ASSERT_TRUE(hub->gamePaused);
        EXPECT_FLOAT_EQ(Time::scale(), row.pausedScale);
        EXPECT_FLOAT_EQ(Time::physicsStep(), row.step) << row.pausedScale;
        EXPECT_EQ(hub->playerControllerManager->canMove, row.canMoveWhilePaused) << row.pausedScale;
        // pause() works as a switch: the second call resumes, and has to bring back movement and
        // the regular step for the next row.
        hub->pause();
        EXPECT_FALSE(hub->gamePaused);
        EXPECT_TRUE(hub->playerControllerManager->canMove);
        EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
    }
}

TEST_F(PauseMenu, NextGoesRoundToTheOnlyUsableMenuAndWithNoneUsableOpensNothing)
{
    start();
    const auto first = addPlayerMenu("Atlas");
    addPlayerMenu("Locked");
    addPlayerMenu("Sealed");
    // The scene's own menus come first and are locked too.
    for (const auto& menu : hub->playerMenuInfoList) menu->menuCanBeUsed = menu->Name == "Atlas";
    // Looked up rather than written down, since the scene's own menus come before the added ones
    // and their number may change.
    const int atlas = hub->playerMenuInfoList.indexOfName("Atlas");
    const int count = hub->playerMenuInfoList.size();

    hub->openPlayerOpenMenuByName("Atlas");
    ASSERT_TRUE(first->menuPanelOpened);
    hub->openNextPlayerOpenMenu();
    EXPECT_TRUE(first->menuPanelOpened) << "round past the end, back to itself";
    EXPECT_EQ(hub->currentPlayerMenuInfoIndex, atlas);

    // With no usable menu left the search has to end by itself: it gives up after a hundred steps,
    // closes the open menu and opens none. For example, from index 5 of 8 it stops at 105 % 8 = 1.
    hub->playerMenuInfoList[atlas]->menuCanBeUsed = false;
    hub->openNextPlayerOpenMenu();
    EXPECT_FALSE(first->menuPanelOpened);
    EXPECT_FALSE(hub->playerMenuActive);
    EXPECT_EQ(hub->currentPlayerMenuInfoIndex, (atlas + 100) % count) << "where the hundred steps left it";
}

// Open-by-name is a toggle, so one key can both open and close a menu; closing has to bring the
// time scale back from 0.1 to 1.
TEST_F(PauseMenu, AskingByNameForTheMenuThatIsOpenClosesIt)
{
    start();
    const auto atlas = addPlayerMenu("Atlas");
    hub->openPlayerOpenMenuByName("Atlas");
    ASSERT_TRUE(atlas->menuPanelOpened);
    hub->openPlayerOpenMenuByName("Atlas");
    EXPECT_FALSE(atlas->menuPanelOpened);
    EXPECT_FALSE(hub->playerMenuActive);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(PauseMenu, ANextForbiddenByTheOpenMenuDoesNothing)
{
    start();
    const auto atlas = addPlayerMenu("Atlas");
    const auto journal = addPlayerMenu("Journal");
    hub->openPlayerOpenMenuByName("Atlas");
    // Forbids next and previous while Atlas is the open menu. Journal is usable, so without this
    // the call below would move on to it.
    hub->disableCanUsePreviousNextMenuButtonsState(true, "Atlas");
    hub->openNextPlayerOpenMenu();
    EXPECT_TRUE(atlas->menuPanelOpened);
    EXPECT_FALSE(journal->menuPanelOpened);
}

TEST(PauseCursor, HiddenBetweenTwoMenusItLocksOnlyWithinATenthOfASecondOfTheLastChange)
{
    struct Case {
        std::chrono::milliseconds wait;
        CursorLockMode lock;
    };
    for (const Case& row : {Case{50ms, CursorLockMode::Locked}, Case{300ms, CursorLockMode::None}}) {
        TestWorld world;
        const auto hub = world.add<menuPause>("Pause");
        world.step();
        // Showing the cursor marks the moment of the last change, from which the tenth of a second
        // is counted: 50 ms later is within it and locks, 300 ms later is past it and leaves the
        // cursor free.
        hub->showOrHideCursor(true);
        ASSERT_EQ(Cursor::lockMode(), CursorLockMode::None);
        ASSERT_TRUE(Cursor::visible());

        world.run(row.wait);
        hub->checkLockCursorBetweenMenus = true;
        hub->showOrHideCursor(false);
        EXPECT_FALSE(Cursor::visible());
        EXPECT_EQ(Cursor::lockMode(), row.lock) << row.wait.count();
        // The flag serves for one hiding and is cleared by it, also when it was too late to lock,
        // so the next hiding is not affected.
        EXPECT_FALSE(hub->checkLockCursorBetweenMenus);
    }
}

TEST_F(PauseMenu, AClickHidesAFreeCursorOnlyWhenNoWindowCoversTheView)
{
    start();
    struct Case {
        bool menuOpen;
        bool device;
        bool hides;
    };
    // An entry with no panel: the rows set its menuOpened directly, which is enough to make the
    // hub count a menu as open.
    hub->ingameMenuInfoList.add(share(menuPause::ingameMenuInfo{.Name = "Ledger"}));
    for (const Case& row : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        hub->ingameMenuInfoList.findByName("Ledger")->menuOpened = row.menuOpen;
        hub->usingDeviceState(row.device);
        // Clears what the hub keeps about the cursor, so the row before has no say in this one.
        hub->cursorState = {};
        hub->showOrHideCursor(true);
        ASSERT_TRUE(Cursor::visible());
        user.clickAt({100, 100});
        world.step();
        EXPECT_EQ(Cursor::visible(), !row.hides) << row.menuOpen << row.device;
        // Hiding by a click also locks, which gives the mouse back to the view.
        if (row.hides) EXPECT_EQ(Cursor::lockMode(), CursorLockMode::Locked);
    }
    // The last row left the device in use, so it is put back.
    hub->usingDeviceState(false);
}

TEST(IngameMenuFade, APanelAtFullOpacityFadesInFromClearAndOutAgainBeforeItHidesEvenWithTimeStopped)
{
    TestWorld world;
    const auto hub = world.add<menuPause>("Pause");
    hub->useCanvasGroup = true;
    // At 2 a second a full fade in takes 0.5 s; at 4 a second the fade out takes 0.25 s. Unequal
    // speeds make a mix-up of the two visible in the checks.
    hub->fadeOffPanelSpeed = 2;  // opening
    hub->fadeOnPanelSpeed = 4;  // closing
    const auto group = world.build<CanvasGroup>("components: {CanvasGroup: {}}");
    hub->ingameMenuInfoList.add(share(menuPause::ingameMenuInfo{.Name = "Ledger",
                                                                .useMenuCanvasGroup = true,
                                                                .menuCanvasGroup = group,
                                                                .menuPanelGameObject = group->object()}));
    world.step();

    hub->setIngameMenuOpenedState("Ledger", true, true);
    world.run(0.25s);
    // The first step comes at once, with the frame time of the frame before.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.1f) << "from clear, two alphas a second";
    // 0.75 s in all, more than the 0.5 s needed, so the alpha has to stop at exactly 1 and not run
    // past it.
    world.run(0.5s);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // The menu's owner hides its panel as it closes; the fade shows it until it is clear.
    group->object()->setActive(false);
    // With the scale at 0 a fade counted in game time would stand still and the panel would stay
    // up for good, so closing has to run on real time.
    world.setTimeScale(0);
    hub->setIngameMenuOpenedState("Ledger", false, true);
    EXPECT_TRUE(group->object()->activeSelf());
    // Half of the 0.25 s fade: 1 - 4 x 0.125 = 0.5. The panel must still be active here, or the
    // player would see it vanish halfway.
    world.run(0.125s);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.1f);
    EXPECT_TRUE(group->object()->activeSelf());
    world.run(0.3s);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->object()->activeSelf());
}
