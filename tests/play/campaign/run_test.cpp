// The campaign as a player meets it: from the splash through every level in order, by the Next button between them,
// and what a level offers besides its win: death, restart, pause, home, and progress kept across a restart.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/menus/SoundManager.h"
#include "platform/input/Application.h"
#include "platform/services/local/LocalServices.h"
#include "play/campaign/journal.h"
#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

constexpr std::string_view gameplayScene = "AI to hide and get on vehicles Demo";

bool inGameplay()
{
    return Scenes::activeName() == gameplayScene && GamePlayManager::Instance;
}

/// Notes, at the first frame that the level's Complete panel shows, whether the win jingle plays over the music. The
/// jingle is short, and a route may still be on its way out of a fight when the panel comes up.
class WinSounds : public Component {
public:
    bool shown = false;
    bool jingle = false;
    bool music = false;

protected:
    void onUpdate() override
    {
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        if (shown || !game || !game->complete_panel || !game->complete_panel->activeInHierarchy()) return;
        shown = true;
        jingle = findObject("Level Sounds")->getComponents<AudioSource>()[0]->isPlaying();
        music = SoundManager::Instance &&
                SoundManager::Instance->transform()->child(1)->getComponent<AudioSource>()->isPlaying();
    }
};

TEST(CampaignRun, FromTheSplashEveryLevelIsWonInOrderThroughTheNextButton)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    world.loadScene("Splash");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 8s));
    world.run(0.5s);
    user.click("Play");

    int reached = 0;
    for (int index = 0; index < std::size(routes); index++) {
        ASSERT_TRUE(world.runUntil(inGameplay, 5s)) << "level " << index + 1 << " did not start";
        world.step();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_EQ(game->levelno, index) << "Next led to the wrong level";
        if (index == 0) ASSERT_EQ(game->levelCount(), std::size(routes));
        const Ref<WinSounds> sounds = world.add<WinSounds>("Win Sounds");

        bool won = false;
        try {
            won = routes[index](world, user);
        } catch (const RouteNotMade& missing) {
            GTEST_SKIP() << "the run won " << reached << " levels; level " << missing.level << " has no route yet";
        }
        if (!won || !game->levelWon()) {
            ADD_FAILURE() << "the run reached level " << index + 1 << " and did not win it";
            break;
        }
        ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 8s));
        reached = index + 1;
        // The win jingle over the music that has played since the splash.
        world.step();
        ASSERT_TRUE(sounds->shown);
        EXPECT_TRUE(sounds->jingle) << "no jingle for level " << index + 1;
        ASSERT_TRUE(SoundManager::Instance);
        EXPECT_TRUE(sounds->music);
        EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), index + 1);

        // Each win is reported, then the interstitial follows it.
        const List<std::string>& journal = LocalServices::current().desk.journal();
        const std::string n = std::to_string(index + 1);
        const int firstReport = positionOf(journal, "analytics.event level_completed_" + n);
        const int custom = positionOf(journal, "progress.event level_completed" + n, firstReport);
        const int progression = positionOf(journal, "progress.completed levelcompleted " + n, custom);
        EXPECT_GE(firstReport, positionOf(journal, "progress.started levelstart " + n));
        EXPECT_LT(firstReport, custom);
        EXPECT_LT(custom, progression);
        EXPECT_GT(positionOf(journal, "ads.show interstitial", progression), progression);

        world.run(0.5s);
        user.click("Complete/Next");
        if (index + 1 < std::size(routes)) ASSERT_TRUE(world.runUntil([&] { return !game; }, 5s));
    }
    EXPECT_EQ(reached, std::size(routes));
    // After the last level, Next starts the campaign again at its first.
    if (reached == std::size(routes)) {
        ASSERT_TRUE(world.runUntil(inGameplay, 5s));
        world.step();
        EXPECT_EQ(GamePlayManager::Instance->levelno, 0);
    }
}

// Starts the stored level in the gameplay scene, its objective closed.
Ref<GamePlayManager> startLevel(TestWorld& world, TestUser& user)
{
    world.loadScene(gameplayScene);
    world.run(1.2s);
    user.click("Objective/OK");
    world.run(0.3s);
    return GamePlayManager::Instance;
}

// On a phone, by the touch controls' Pause button: the pause menu stops time, goes on, restarts the same level, and
// leaves for the home menu after an interstitial.
TEST(CampaignRun, PauseStopsTimeRestartReplaysAndHomeLeavesForTheMenu)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 1);
    // From the splash, which loads the advertisements that the buttons show.
    world.loadScene("Splash");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 8s));
    world.run(0.5s);
    user.click("Play");
    ASSERT_TRUE(world.runUntil(inGameplay, 5s));
    world.run(1.2s);
    user.click("Objective/OK");
    Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 1);
    const auto pauseMenuShown = [] {
        const Ref<SceneObject> menu = findObject("Pause Menu", Inactive::include);
        return menu && menu->activeInHierarchy();
    };

    user.click("Touch Buttons/General/Pause");
    world.run(0.2s);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(pauseMenuShown());
    const double before = Time::now();
    world.run(1s);
    EXPECT_EQ(Time::now(), before);
    user.click("Pause Menu/Pause Buttons/Game Buttons/Resume");
    world.run(0.2s);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(pauseMenuShown());

    // Restart, once confirmed, plays the same level again.
    user.click("Touch Buttons/General/Pause");
    world.run(0.2s);
    user.click("Pause Menu/Pause Buttons/Leave Buttons/Restart");
    world.run(0.2s);
    user.click("Restart Menu/Footer/Confirm");
    // Through the loading screen, which waits for a tap.
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 5s));
    world.run(1s);
    user.click("Loading Screen/Backdrop");
    ASSERT_TRUE(world.runUntil([&] { return !game && inGameplay(); }, 5s));
    world.step();
    game = GamePlayManager::Instance;
    EXPECT_EQ(game->levelno, 1);
    EXPECT_EQ(Time::scale(), 1);

    world.run(1.2s);
    user.click("Objective/OK");
    user.click("Touch Buttons/General/Pause");
    world.run(0.2s);
    const int shownBefore = positionOf(LocalServices::current().desk.journal(), "ads.show interstitial");
    user.click("Pause Menu/Pause Buttons/Leave Buttons/Home");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 5s));
    EXPECT_GT(positionOf(LocalServices::current().desk.journal(), "ads.show interstitial", shownBefore + 1),
              shownBefore);
}

// On a desktop, by Escape: the game goes on before it leaves, and takes the cursor back for the view, yet the home
// menu that opens is worked by pointing. The music switch starts off again on each visit while the music keeps its
// state: the music switched off on the first visit stays off at the first press, and comes back at the second.
TEST(CampaignRun, HomeFromThePauseMenuLeavesTheHomeMenuWorking)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("Splash");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 8s));
    world.run(0.5s);
    const auto musicMuted = [] {
        return SoundManager::Instance->transform()->child(1)->getComponent<AudioSource>()->mute();
    };
    user.click("Main/Music");
    ASSERT_TRUE(musicMuted());
    user.click("Play");
    ASSERT_TRUE(world.runUntil(inGameplay, 5s));
    world.run(1.2s);
    user.click("Objective/OK");
    world.run(0.5s);

    user.press(KeyCode::Escape);
    world.run(0.2s);
    user.click("Pause Menu/Pause Buttons/Leave Buttons/Home");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 5s));
    world.run(0.5s);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::None);
    user.click("Main/Music");
    EXPECT_TRUE(musicMuted());
    user.click("Main/Music");
    EXPECT_FALSE(musicMuted());

    user.click("Play");
    EXPECT_TRUE(world.runUntil(inGameplay, 5s));
}

// A level's progress is the stored level, which a save slot does not keep: the pause menu offers no slots, on a desktop
// or on a phone.
TEST(CampaignRun, ThePauseMenuOffersNoSaveSlots)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        Preferences::setInt("LevelSelected", 1);
        startLevel(world, user);
        world.run(1s);
        if (phone)
            user.click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.run(0.5s);
        ASSERT_TRUE(findObject("Pause Menu/Pause Buttons/Game Buttons/Resume"));
        EXPECT_FALSE(findObject("Pause Menu/Pause Buttons/Game Buttons/Save And Load"));
        EXPECT_TRUE(findObject("Pause Menu/Pause Buttons/Leave Buttons/Home"));
    }
}

TEST(CampaignRun, DeathOffersAnotherTryAtTheSameLevel)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 0);
    Ref<GamePlayManager> game = startLevel(world, user);

    // Shot down by the gunmen, as a player who wanders up to them would be.
    game->playercontroller->getComponent<health>()->killByButton();
    ASSERT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 5s)) << "no lose panel";
    world.run(1s);
    EXPECT_FALSE(game->levelWon());
    EXPECT_TRUE(findObject("Level Sounds")->getComponents<AudioSource>()[1]->isPlaying());
    user.click("Die Menu/Death Buttons/Retry Buttons/Try Again");
    // The framework's own restart passes through the loading screen, which waits for a key.
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 5s));
    world.run(1s);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !game && inGameplay(); }, 5s));
    world.step();
    EXPECT_EQ(GamePlayManager::Instance->levelno, 0);
    EXPECT_FALSE(GamePlayManager::Instance->levelWon());
}

// "Quit game" on the death menu asks first, as the pause menu's does, and Back brings the menu's buttons again.
TEST(CampaignRun, QuittingFromTheDeathMenuAsksFirst)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 0);
    Ref<GamePlayManager> game = startLevel(world, user);
    game->playercontroller->getComponent<health>()->killByButton();
    ASSERT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 5s)) << "no lose panel";
    world.run(1s);
    const auto shown = [](std::string_view name) {
        const Ref<SceneObject> widget = findObject(name, Inactive::include);
        return widget && widget->activeInHierarchy();
    };

    user.click("Die Menu/Death Buttons/Give Up");
    world.step();
    EXPECT_FALSE(Application::isQuitting()) << "the game closed at the first tap";
    EXPECT_TRUE(shown("Die Menu/Give Up Question"));
    EXPECT_FALSE(shown("Die Menu/Death Buttons"));
    EXPECT_EQ(findObject("Give Up Question/Body/Question")->getComponent<Text>()->text(),
              "The level will start again from its beginning next time.");

    user.click("Give Up Question/Footer/Back");
    world.step();
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_FALSE(shown("Die Menu/Give Up Question"));
    EXPECT_TRUE(shown("Die Menu/Death Buttons/Retry Buttons/Continue"));

    user.click("Die Menu/Death Buttons/Give Up");
    user.click("Give Up Question/Footer/Confirm");
    EXPECT_TRUE(Application::isQuitting());
}

TEST(CampaignRun, ProgressOutlastsARestartOfTheGame)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 0);
    const Ref<GamePlayManager> game = startLevel(world, user);
    ASSERT_TRUE(routes[0](world, user));
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 8s));
    world.run(0.5s);
    user.click("Complete/Next");
    world.run(0.5s);

    world.restart();
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), 1);
    EXPECT_EQ(Preferences::getInt("LevelSelected", 0), 1);
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 1);
    world.loadScene(gameplayScene);
    world.step();
    EXPECT_EQ(GamePlayManager::Instance->levelno, 1);
}

// Only the won level's Next moves the campaign on: Home from the completion panel keeps the level chosen, so the home
// menu's Play starts the won level again, and its Next, once won again, goes on to the one after it.
TEST(CampaignRun, HomeAfterAWinKeepsTheWonLevelForPlayAndItsNextGoesOn)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 6);
    Ref<GamePlayManager> game = startLevel(world, user);
    ASSERT_TRUE(routes[6](world, user));
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 8s));
    world.run(0.5s);
    user.click("Complete/Home");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 5s));
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), 7);
    EXPECT_EQ(Preferences::getInt("LevelSelected", 0), 6);

    world.run(0.5s);
    user.click("Play");
    ASSERT_TRUE(world.runUntil(inGameplay, 5s));
    world.step();
    game = GamePlayManager::Instance;
    EXPECT_EQ(game->levelno, 6);

    world.run(1.2s);
    user.click("Objective/OK");
    world.run(0.3s);
    ASSERT_TRUE(routes[6](world, user));
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 8s));
    world.run(0.5s);
    user.click("Complete/Next");
    ASSERT_TRUE(world.runUntil([&] { return inGameplay() && GamePlayManager::Instance != game; }, 5s));
    world.step();
    EXPECT_EQ(GamePlayManager::Instance->levelno, 7);
}

}
}

namespace Torvane::campaign {
namespace {

// From level 11 on the objective waits for its OK: a mouse player who pauses before pressing it can still press it.
TEST(CampaignRun, OnTheDesktopEscapePausesAndTheObjectiveStaysWithinReach)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 10);
    world.loadScene(gameplayScene);
    world.run(1.2s);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game->objectivescreen->activeSelf());
    EXPECT_TRUE(Cursor::visible());

    user.press(KeyCode::Escape);
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(findObject("Pause Menu"));
    user.click("Resume");
    world.step(2);
    EXPECT_EQ(Time::scale(), 1);

    world.run(6s);
    ASSERT_TRUE(game->objectivescreen->activeSelf()) << "from level 11 on the objective waits for its OK";
    EXPECT_TRUE(Cursor::visible());
    user.click("Objective/OK");
    EXPECT_FALSE(game->objectivescreen->activeSelf());
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::Locked);
}

}
}
