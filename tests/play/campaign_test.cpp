// The game from its splash: the home menu, Play, and the first level of the campaign.
#include "core/events/onEnableCheckSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/level/KillCounter.h"
#include "game/menus/MenuManager.h"
#include "platform/services/local/LocalServices.h"
#include "play/campaign/journal.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(Campaign, TheSplashLeadsToTheHomeMenuWhosePlayStartsTheFirstLevel)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("Splash");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 8s));
    world.run(0.5s);

    user.click("Play");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "AI to hide and get on vehicles Demo"; }, 5s));
    world.run(0.5s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    EXPECT_EQ(game->levelno, 0);
    ASSERT_TRUE(game->lh);
    EXPECT_TRUE(game->lh->object()->activeSelf());

    // The first analytics service, then the custom event, then the progression event.
    const List<std::string>& journal = LocalServices::current().desk.journal();
    const int first = positionOf(journal, "analytics.event level_started_1");
    const int custom = positionOf(journal, "progress.event level_started1");
    const int progression = positionOf(journal, "progress.started levelstart 1");
    EXPECT_GE(first, 0);
    EXPECT_LT(first, custom);
    EXPECT_LT(custom, progression);
    EXPECT_GE(positionOf(journal, "progress.initialize"), 0);

    // Play shows the interstitial loaded since the splash before the level starts, and another is requested.
    const int shown = positionOf(journal, "ads.show interstitial interstitial-high");
    EXPECT_GT(shown, positionOf(journal, "ads.load interstitial interstitial-high"));
    EXPECT_LT(shown, first);

    // The small banner, loaded since the splash, is over the home menu; Play swaps it for the big one while the
    // level loads, and the level swaps them back.
    const int loaded = positionOf(journal, "ads.load banner banner-high");
    const int overMenu = positionOf(journal, "ads.show banner banner-high", loaded);
    const int whileLoading = positionOf(journal, "ads.show banner big-banner-high", overMenu);
    EXPECT_GE(loaded, 0);
    EXPECT_GT(overMenu, loaded);
    EXPECT_GT(whileLoading, overMenu);
    EXPECT_GT(positionOf(journal, "ads.hide banner banner-high", overMenu), overMenu);
    EXPECT_GT(positionOf(journal, "ads.hide banner big-banner-high", whileLoading), whileLoading);
    EXPECT_GT(positionOf(journal, "ads.show banner banner-high", whileLoading), whileLoading);
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->Banners[0]->Banner->bannerViewHigh->isShown);
    EXPECT_FALSE(ads->BigBanners[0]->Banner->bannerViewHigh->isShown);
}

// The home menu's settings are not an empty box: they name the first controls of the device in hand, switch the music,
// and lead back. A phone is shown its buttons, and no key that it does not have.
TEST(Campaign, TheHomeMenusSettingsNameTheDevicesControlsAndSwitchTheMusic)
{
    struct Device {
        bool phone;
        const char* shown;
        std::vector<const char*> named;
        std::vector<const char*> unnamed;
    };
    const Device devices[] = {
        {false, "Settings/Controls", {"W A S D", "right button", "left button", "H", "Esc"}, {"stick", "tap"}},
        {true,
         "Settings/Touch Controls",
         {"stick", "drag", "tap its slot", "top right"},
         {"W A S D", "mouse", "Esc", "Space", "key"}},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (device.phone) TestUser::usePhone();
        world.loadScene("MainMenu");
        world.run(0.5s);
        const Ref<MenuManager> menu = findInScene<MenuManager>();
        ASSERT_TRUE(menu);

        user.click("Settings Button");
        ASSERT_TRUE(menu->settings_panel->activeInHierarchy());
        std::string shown;
        for (const char* label : {"Settings/Controls", "Settings/Touch Controls"}) {
            const Ref<SceneObject> text = findObject(label, Inactive::include);
            ASSERT_TRUE(text) << label;
            EXPECT_EQ(text->activeInHierarchy(), std::string_view(label) == device.shown) << label;
            if (text->activeInHierarchy()) shown = text->getComponent<Text>()->text();
        }
        for (const char* named : device.named) EXPECT_THAT(shown, testing::HasSubstr(named));
        for (const char* unnamed : device.unnamed) EXPECT_THAT(shown, testing::Not(testing::HasSubstr(unnamed)));
        user.click("Settings/Music");
        EXPECT_TRUE(menu->musictoggle);
        user.click("Settings/Back");
        EXPECT_FALSE(menu->settings_panel->activeInHierarchy());
        EXPECT_TRUE(menu->menu_panel->activeInHierarchy());
    }
}

// Opened by a gamepad, the settings name the gamepad's buttons, until a key is pressed again, and the gamepad's next
// press brings its buttons back.
TEST(Campaign, TheHomeMenusSettingsNameAGamepadsButtonsWhileItIsPlayed)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("MainMenu");
    world.run(0.5s);
    const Ref<MenuManager> menu = findInScene<MenuManager>();
    ASSERT_TRUE(menu);
    user.plugInGamepad();
    const auto pushDPad = [&](float down) {
        user.moveAxis(GamepadAxis::DPadY, down);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
        world.step(2);
    };
    const auto shown = [] {
        std::string names;
        for (const char* label : {"Settings/Controls", "Settings/Gamepad Controls", "Settings/Touch Controls"}) {
            const Ref<SceneObject> text = findObject(label, Inactive::include);
            if (text && text->activeInHierarchy()) names += label;
        }
        return names;
    };

    // The first push moves on from Play, where the menu starts.
    pushDPad(1);
    ASSERT_EQ(Widgets::selected()->name(), "Settings Button");
    user.press(GamepadButton::A);
    world.step(2);
    ASSERT_TRUE(menu->settings_panel->activeInHierarchy());
    ASSERT_EQ(shown(), "Settings/Gamepad Controls");
    const std::string text = findObject("Settings/Gamepad Controls")->getComponent<Text>()->text();
    for (const char* named : {"left stick", "right stick", "left trigger", "right trigger", "D-pad down", "Start"})
        EXPECT_THAT(text, testing::HasSubstr(named));
    for (const char* unnamed : {"W A S D", "mouse", "Esc", "Space"})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(unnamed)));

    user.press(KeyCode::DownArrow);
    world.step(2);
    EXPECT_EQ(shown(), "Settings/Controls");
    pushDPad(-1);
    EXPECT_EQ(shown(), "Settings/Gamepad Controls");
    user.moveMouseBy({20, 0});
    world.step(2);
    EXPECT_EQ(shown(), "Settings/Controls");
}

/// The city's level of that name, read before any level starts; its objective is the desktop's until a device's setter
/// runs.
Ref<LevelHandler> levelInTheCity(TestWorld& world, std::string_view name)
{
    Preferences::setInt("LevelSelected", 0);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<SceneObject> level = findObject(name, Inactive::include);
    return level ? level->getComponent<LevelHandler>() : nullptr;
}

// The helicopter's objective names its turns and its climb on a desktop by their keys and on a gamepad by its D-pad
// and bumpers, each device's alone.
TEST(Campaign, TheHelicoptersObjectiveNamesTheKeysOnADesktopAndTheGamepadsButtonsOnAGamepad)
{
    TestWorld world;
    const Ref<LevelHandler> handler = levelInTheCity(world, "Level 11");
    ASSERT_TRUE(handler);
    for (const char* phrase : {"Z and C turn", "R and F climb and sink"})
        EXPECT_THAT(handler->objective, testing::HasSubstr(phrase));
    const Ref<SceneObject> gamepads = findObject("Level 11/Gamepad Objective", Inactive::include);
    ASSERT_TRUE(gamepads);
    gamepads->getComponent<onEnableCheckSystem>()->eventOnEnabled();
    for (const char* phrase : {"the D-pad turns", "the bumpers climb and sink"})
        EXPECT_THAT(handler->objective, testing::HasSubstr(phrase));
}

// The clock tower's objective says how each device draws the bow and looses it, as the phone's does: the bow is drawn
// only while its button is held, and a press of the shot alone looses nothing.
TEST(Campaign, TheClockTowersObjectiveNamesHowEachDeviceDrawsAndLoosesTheBow)
{
    TestWorld world;
    const Ref<LevelHandler> handler = levelInTheCity(world, "Level 20");
    ASSERT_TRUE(handler);
    EXPECT_THAT(handler->objective, testing::HasSubstr("(hold the right mouse button, then the left)"));
    for (const auto& [device, phrase] : {std::pair{"Desktop Objective", "(hold the right mouse button, then the left)"},
                                         std::pair{"Gamepad Objective", "(hold LT, then RT)"},
                                         std::pair{"Phone Objective", "(hold Aim, then Shoot)"}}) {
        const Ref<SceneObject> setter = findObject(fmt::format("Level 20/{}", device), Inactive::include);
        ASSERT_TRUE(setter) << device;
        setter->getComponent<onEnableCheckSystem>()->eventOnEnabled();
        EXPECT_THAT(handler->objective, testing::HasSubstr(phrase)) << device;
    }
}

// Without the mouse, the arrow keys find a button on each of the home menu's panels and the level's, and Return
// presses it: Settings and back, Play, the objective's OK, and Next at the win. The first press on each panel acts as
// if where it starts were selected: a direction moves on from there, and Return presses it.
TEST(Campaign, TheArrowKeysAndReturnWorkTheHomeMenuAndTheLevelsPanels)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 0);
    Preferences::setInt("tutorial", 1);
    world.loadScene("MainMenu");
    world.run(0.5s);
    const Ref<MenuManager> menu = findInScene<MenuManager>();
    ASSERT_TRUE(menu);
    const auto press = [&](KeyCode key) {
        user.press(key);
        world.step(2);
    };
    const auto selected = [] {
        const Ref<SceneObject> widget = Widgets::selected();
        return widget ? widget->name() : std::string("nothing");
    };

    press(KeyCode::DownArrow);
    ASSERT_EQ(selected(), "Settings Button");
    press(KeyCode::Return);
    ASSERT_TRUE(menu->settings_panel->activeInHierarchy());
    press(KeyCode::DownArrow);
    ASSERT_EQ(selected(), "Back");
    press(KeyCode::Return);
    ASSERT_TRUE(menu->menu_panel->activeInHierarchy());
    // Nothing is selected on the menu shown again: Return presses Play, where it starts.
    press(KeyCode::Return);
    ASSERT_TRUE(world.runUntil([] { return GamePlayManager::Instance != nullptr; }, 5s));
    world.run(0.5s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game->objectivescreen->activeInHierarchy());
    press(KeyCode::DownArrow);
    EXPECT_EQ(selected(), "OK");
    press(KeyCode::Return);
    world.run(0.3s);
    EXPECT_FALSE(game->objectivescreen->activeInHierarchy());

    const Ref<KillCounter> counter = game->lh->getComponent<KillCounter>();
    for (int kill = 0; kill < game->lh->total_enemy; kill++) counter->EnemyKillCounter();
    ASSERT_TRUE(world.runUntil([] { return findObject("Level Screens/Complete") != nullptr; }, 8s));
    world.run(0.5s);
    press(KeyCode::Return);
    EXPECT_TRUE(world.runUntil([&] { return game == nullptr; }, 8s)) << "Next did not leave for the next level";
}

TEST(Campaign, AStoredLevelThatIsNotThereStartsTheFirstAndKillsBeyondTheTotalWinOnce)
{
    TestWorld world;
    Preferences::setInt("LevelSelected", 40);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(0.2s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    EXPECT_EQ(game->levelno, 0);

    const Ref<KillCounter> counter = game->lh->getComponent<KillCounter>();
    for (int kill = 0; kill < game->lh->total_enemy + 2; kill++) counter->EnemyKillCounter();
    world.run(4s);

    EXPECT_TRUE(game->levelWon());
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), 1);
    int completions = 0;
    for (const std::string& line : LocalServices::current().desk.journal())
        if (line.find("progress.completed levelcompleted 1") != std::string::npos) completions++;
    EXPECT_EQ(completions, 1);
}

}
}
