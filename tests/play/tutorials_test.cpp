// The tutorials, the timed route and the hints of the Training Ground, played by keys and mouse, by a gamepad and by a
// finger: a station's tutorial at its sign, the Controls tutorial from the pause menu with its videos, and a run
// through the route's points before its clock runs out.
#include "character/controller/playerController.h"
#include "missions/hud/playerInfoPanelOnScreenSystem.h"
#include "missions/route/waypointPlayerPathSystem.h"
#include "missions/tutorials/playerTutorialSystem.h"
#include "missions/tutorials/tutorialUISystem.h"
#include "platform/video/VideoPlayer.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

bool shown(std::string_view widget)
{
    const auto found = findObject(widget, Inactive::include);
    return found && found->activeInHierarchy();
}

std::string textOf(std::string_view widget)
{
    const auto found = findObject(widget, Inactive::include);
    return found ? found->getComponent<Text>()->text() : "";
}

class PlayTutorials : public testing::Test, public PlaySession {
protected:
    explicit PlayTutorials(bool phone = false) : PlaySession(60, phone) { tutorials->setTutorialsEnabledState(true); }

    /// Stands a few steps before the ledges' sign, facing it, and walks up to it.
    void walkUpToTheLedgesSign()
    {
        goTo("Ledges", {-7, 0, -11});
        user.hold(KeyCode::W, 1.6s);
        world.run(0.8s);
    }

    /// Opens the Controls tutorial from the pause menu's Controls page, by the mouse or by a finger.
    void openTheControlsTutorial()
    {
        user.click("Settings Buttons/Controls");
        world.step(3);
        user.click("Watch Tutorial");
        world.step(3);
    }

    void pause()
    {
        user.press(KeyCode::Escape);
        world.run(0.5s);
    }

    Ref<playerTutorialSystem> tutorials = findInScene<playerTutorialSystem>();
    Ref<VideoPlayer> video = findObject("Tutorials/Video Player")->getComponent<VideoPlayer>();
};

class PlayTutorialsOnAPhone : public PlayTutorials {
protected:
    PlayTutorialsOnAPhone() : PlayTutorials(true) {}
};

}

TEST_F(PlayTutorials, AStationsTutorialOpensAtItsSignOnceAndAKeyClosesIt)
{
    walkUpToTheLedgesSign();
    ASSERT_TRUE(shown("Tutorials/Ledges")) << "the ledges' tutorial opens at their sign";
    EXPECT_TRUE(shown("Tutorials/Ledges/Pages/Station/Video"));
    EXPECT_TRUE(video->isPlaying());
    TestUser::screenshot("tutorial_ledges.png");

    // The player stands still while it is open, whatever he presses.
    const Vec3 before = position();
    user.hold(KeyCode::W, 0.5s);
    EXPECT_LT(Vec3::distance(position(), before), 0.05f);

    world.run(0.6s);
    user.press(KeyCode::Space);
    world.step(3);
    EXPECT_FALSE(shown("Tutorials/Ledges"));
    world.run(0.6s);

    // Back to play, and back at the sign, he is not held again.
    goTo("Ledges", {-7, 0, -11});
    user.hold(KeyCode::W, 1.6s);
    world.run(0.8s);
    EXPECT_FALSE(shown("Tutorials/Ledges"));
    EXPECT_GT(Vec3::distance(position(), Vec3(-7, 0, -11)), 2) << "he walks on";
}

TEST_F(PlayTutorials, TheControlsTutorialOpensFromThePauseMenuAndPlaysItsVideosWithTheirSound)
{
    const auto canvas = findInScene<tutorialUISystem>();
    pause();
    openTheControlsTutorial();
    ASSERT_TRUE(shown("Tutorials/Controls"));
    EXPECT_TRUE(shown("Tutorials/Controls/Pages/Moving"));
    EXPECT_TRUE(shown("Tutorials/Controls/Footer/Hint"));

    world.run(1.5s);
    EXPECT_TRUE(video->isPlaying()) << "the video plays while the game is paused";
    EXPECT_GT(video->frame(), 30);
    EXPECT_TRUE(canvas->videoAudioSource->isPlaying()) << "and its sound with it, past the listener's pause";
    TestUser::screenshot("tutorial_controls_video.png");

    user.press(KeyCode::Space);
    world.step(3);
    EXPECT_TRUE(shown("Tutorials/Controls/Pages/Using"));
    EXPECT_EQ(video->clip()->name(), "use");
    world.run(1s);
    TestUser::screenshot("tutorial_controls_use.png");

    // The mouse closes it, and the pause menu's Controls page is there again.
    user.click("Tutorials/Controls/Footer/Close");
    world.step(3);
    EXPECT_FALSE(shown("Tutorials/Controls"));
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(shown("Controls Menu"));
}

// The climbing card plays a climber, not the jumper of the ledges' card, and the melee and abilities cards name the
// keys, and on a gamepad the buttons, as the other cards do: they named only "Attack, heavy blow and block" and "the
// ability wheel", with no key for either.
TEST_F(PlayTutorials, EachStationsCardShowsItsOwnMoveAndNamesItsKeys)
{
    const auto canvas = findInScene<tutorialUISystem>();
    canvas->activateTutorialByName("Climbing Controls");
    world.run(1.5s);
    ASSERT_TRUE(shown("Tutorials/Climbing/Pages/Station/Video"));
    ASSERT_TRUE(video->clip());
    EXPECT_EQ(video->clip()->name(), "climb");
    TestUser::screenshot("tutorial_climbing.png");
    user.press(KeyCode::Space);
    world.run(0.6s);

    struct Card {
        const char* tutorial;
        const char* page;
        std::vector<const char*> keys, buttons;
    };
    const Card cards[] = {
        {"Melee Controls",
         "Tutorials/Melee/Pages/Station",
         {"with B", "left button", "F strikes", "right button"},
         {"with Y", "right trigger", "X strikes", "left trigger"}},
        {"Abilities Controls", "Tutorials/Abilities/Pages/Station", {"F1", "F2 to F5"}, {"left bumper", "right stick"}},
    };
    for (const bool pad : {false, true}) {
        if (pad) {
            user.plugInGamepad();
            world.run(0.6s);
        }
        for (const Card& card : cards) {
            SCOPED_TRACE(fmt::format("{}{}", card.tutorial, pad ? ", by a gamepad" : ""));
            if (pad) {
                user.press(GamepadButton::X);
                world.step(3);
            }
            canvas->activateTutorialByName(card.tutorial);
            world.run(0.6s);
            const std::string text = textOf(std::string(card.page) + (pad ? "/Gamepad Text" : "/Text"));
            EXPECT_TRUE(shown(std::string(card.page) + (pad ? "/Gamepad Text" : "/Text")));
            for (const char* key : pad ? card.buttons : card.keys) EXPECT_THAT(text, testing::HasSubstr(key));
            if (pad)
                user.press(GamepadButton::A);
            else
                user.press(KeyCode::Space);
            world.run(0.6s);
        }
    }
}

TEST_F(PlayTutorials, AGamepadWalksIntoAStationsTutorialAndItsButtonTurnsThePage)
{
    user.plugInGamepad();
    goTo("Ledges", {-7, 0, -11});
    user.moveLeftStick({0, 1});
    world.run(1.6s);
    user.moveLeftStick({0, 0});
    world.run(0.8s);
    ASSERT_TRUE(shown("Tutorials/Ledges"));
    EXPECT_FALSE(shown("Tutorials/Ledges/Footer/Next")) << "only a phone shows the page buttons";
    world.run(0.6s);
    user.press(GamepadButton::A);
    world.step(3);
    EXPECT_FALSE(shown("Tutorials/Ledges"));
}

TEST_F(PlayTutorialsOnAPhone, AFingerTurnsTheControlsTutorialsPagesAndClosesIt)
{
    user.click("General/Pause");
    world.step(3);
    openTheControlsTutorial();
    ASSERT_TRUE(shown("Tutorials/Controls"));
    EXPECT_TRUE(shown("Tutorials/Controls/Footer/Next"));
    EXPECT_FALSE(shown("Tutorials/Controls/Footer/Hint"));
    TestUser::screenshot("tutorial_phone.png");

    user.click("Tutorials/Controls/Footer/Next");
    world.step(3);
    EXPECT_TRUE(shown("Tutorials/Controls/Pages/Using"));
    user.click("Tutorials/Controls/Footer/Back");
    world.step(3);
    EXPECT_TRUE(shown("Tutorials/Controls/Pages/Moving"));
    user.click("Tutorials/Controls/Footer/Close");
    world.step(3);
    EXPECT_FALSE(shown("Tutorials/Controls"));
}

TEST_F(PlayTutorials, TheTutorialsAndTheHintsSpeakSpanish)
{
    pause();
    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    world.step(3);
    openTheControlsTutorial();
    ASSERT_TRUE(shown("Tutorials/Controls"));
    EXPECT_EQ(textOf("Tutorials/Controls/Heading"), "Controles");
    EXPECT_NE(textOf("Tutorials/Controls/Pages/Moving/Text").find("Muévete"), std::string::npos);
    EXPECT_EQ(textOf("Tutorials/Controls/Footer/Close/Label"), "Cerrar");
    TestUser::screenshot("tutorial_controls_spanish.png");
    user.click("Tutorials/Controls/Footer/Close");
    user.click("Controls Menu/Footer/Back");
    pause();

    goTo("Timed Route", {0, 0, 1.6f}, 180);
    world.run(0.6s);
    EXPECT_EQ(textOf("Info Panels/Little/Text"), "E empieza la carrera");
    goTo("Route Hints/Plaza", {0, 0, -3});
    world.run(0.6s);
    EXPECT_EQ(textOf("Info Panels/Big/Title"), "Carrera contrarreloj");
    TestUser::screenshot("hint_plaza_spanish.png");
}

// The route's post starts the run; the hints say what it is and how to start it; the four points, walked in their
// order, win it before the clock runs out, and a point out of turn fails it.
TEST_F(PlayTutorials, TheTimedRouteIsRunThroughItsPointsInTheirOrder)
{
    const auto route = findObject("Timed Route")->getComponent<waypointPlayerPathSystem>();
    EventCount won(route->eventOnPathComplete);
    EventCount lost(route->eventOnPathIncomplete);

    goTo("Timed Route", {0, 0, 1.6f}, 180);
    world.run(0.5s);
    EXPECT_TRUE(shown("Info Panels/Little"));
    EXPECT_EQ(textOf("Info Panels/Little/Text"), "E starts the run");
    user.press(KeyCode::E);
    world.run(0.5s);
    ASSERT_TRUE(route->pathActive);
    EXPECT_TRUE(shown("Timer Text"));
    EXPECT_TRUE(shown("Route Time"));
    // How to start is said no more once the run is on, where it lay over the clock.
    EXPECT_FALSE(shown("Info Panels/Little"));
    TestUser::screenshot("route_start.png");

    // A point out of turn fails the run.
    goTo("Timed Route/Point 2", {0, 0, 0});
    world.run(0.3s);
    EXPECT_EQ(lost(), 1);
    EXPECT_FALSE(route->pathActive);
    EXPECT_FALSE(shown("Route Time"));

    // Back at the post, the hint says again how to start.
    goTo("Timed Route", {0, 0, 1.6f}, 180);
    world.run(0.3s);
    EXPECT_TRUE(shown("Info Panels/Little"));
    user.press(KeyCode::E);
    world.run(0.5s);
    ASSERT_TRUE(route->pathActive);
    for (const char* point : {"Point 1", "Point 2", "Point 3", "Point 4"}) {
        // Walk the last stretch up to each point.
        goTo(std::string("Timed Route/") + point, {0, 0, -5});
        user.hold(KeyCode::W, 1.2s);
        world.run(0.3s);
        if (std::string_view(point) == "Point 2") TestUser::screenshot("route_on_the_way.png");
    }
    EXPECT_EQ(won(), 1);
    EXPECT_EQ(lost(), 1);
    EXPECT_FALSE(shown("Timer Text"));
}

TEST_F(PlayTutorials, ThePlazasHintHangsAtItsPlaceAndThePostsOverThePost)
{
    goTo("Route Hints/Plaza", {0, 0, -3});
    world.run(0.6s);
    ASSERT_TRUE(shown("Info Panels/Big"));
    EXPECT_EQ(textOf("Info Panels/Big/Title"), "Timed Route");
    EXPECT_TRUE(shown("Info Panels/Big/Image"));
    TestUser::screenshot("hint_plaza.png");

    // At the post, the post's hint; back on the plaza, the plaza's again.
    goTo("Timed Route", {0, 0, 1.6f}, 180);
    world.run(0.6s);
    EXPECT_TRUE(shown("Info Panels/Little"));
    EXPECT_FALSE(shown("Info Panels/Big"));
    goTo("Route Hints/Plaza", {0, 0, -3});
    world.run(0.6s);
    EXPECT_TRUE(shown("Info Panels/Big"));
    EXPECT_FALSE(shown("Info Panels/Little"));

    // Off the plaza, it fades away; inside the powers depot beside it, past the shutters, it does not show.
    goTo("Route Hints/Plaza", {0, 0, -20});
    world.run(0.8s);
    EXPECT_FALSE(shown("Info Panels/Big"));
    goTo("Powers Depot/Approach", {0, 0, 0});
    world.run(0.8s);
    EXPECT_FALSE(shown("Info Panels/Big"));
}

}

namespace Torvane {

// Hints fade in and out at their speeds; one left without a speed never arrives, and keeps its alpha.
TEST_F(PlayTutorials, AHintFadesInAndOutAtItsSpeedsAndStaysWithout)
{
    const auto panels = player->getComponent<playerInfoPanelOnScreenSystem>();
    const auto big = findObject("Info Panels/Big", Inactive::include);
    const auto group = big->getComponent<CanvasGroup>();
    panels->fadeOffPanelSpeed = 1;
    goTo("Route Hints/Plaza", {0, 0, -3});
    world.run(0.1s);
    EXPECT_GT(group->alpha(), 0.15f);
    EXPECT_LT(group->alpha(), 0.5f) << "1 a second, some 0.3 s in";
    world.run(1s);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    panels->fadeOnPanelSpeed = 0;
    goTo("Route Hints/Plaza", {0, 0, -20});
    world.run(1s);
    EXPECT_TRUE(big->activeSelf()) << "a fade out without a speed never ends";
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // Back on the plaza, the fade in replaces it, from 0 as the panel stood at 1.
    goTo("Route Hints/Plaza", {0, 0, -3});
    world.run(0.1s);
    EXPECT_LT(group->alpha(), 0.5f);
}

}

namespace Torvane {

TEST_F(PlayTutorials, AGamepadStartsTheRouteAtItsPost)
{
    user.plugInGamepad();
    world.run(0.6s);
    const auto route = findObject("Timed Route")->getComponent<waypointPlayerPathSystem>();
    // Up to the post by the stick: its hint names the gamepad's button.
    goTo("Route Hints/Post", {0, 0, -3.5f});
    user.moveLeftStick({0, 1});
    world.runUntil([&] { return shown("Info Panels/Little"); }, 3s);
    user.moveLeftStick({0, 0});
    world.run(0.5s);
    EXPECT_TRUE(shown("Info Panels/Little"));
    EXPECT_EQ(textOf("Info Panels/Little/Text"), "Y starts the run");
    user.press(GamepadButton::Y);
    world.run(0.5s);
    EXPECT_TRUE(route->pathActive);
}

TEST_F(PlayTutorialsOnAPhone, AFingerStartsTheRouteAtItsPost)
{
    const auto route = findObject("Timed Route")->getComponent<waypointPlayerPathSystem>();
    goTo("Timed Route", {0, 0, 1.6f}, 180);
    world.run(0.5s);
    ASSERT_TRUE(shown("General/Use"));
    // The post's hint names the button on the screen: a phone has no E to press.
    EXPECT_TRUE(shown("Info Panels/Little"));
    EXPECT_EQ(textOf("Info Panels/Little/Text"), "Use starts the run");
    user.click("General/Use");
    world.run(0.5s);
    EXPECT_TRUE(route->pathActive);
    EXPECT_TRUE(shown("Route Time"));
    EXPECT_FALSE(shown("Info Panels/Little"));
    TestUser::screenshot("route_phone.png");
}

}
