// The options that the player changes in the pause menu outlast the level, which the campaign loads anew for the next
// level, a restart and each launch, and keeps in no save slot.
#include "platform/audio/AudioListener.h"
#include "platform/scene/search.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr std::string_view gameplayScene = "AI to hide and get on vehicles Demo";

bool hudShown()
{
    return findObject("Player HUD", Inactive::include)->getComponent<Canvas>()->enabled();
}

bool switchShownOn()
{
    return findObject("Show HUD/Control", Inactive::include)->getComponent<Scrollbar>()->value() >= 0.5f;
}

float volumeShown()
{
    return findObject("Volume/Control", Inactive::include)->getComponent<Slider>()->value();
}

void openOptions(TestWorld& world, TestUser& user)
{
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Options");
    world.run(0.2s);
}

void resume(TestWorld& world, TestUser& user)
{
    user.click("Options Menu/Footer/Back");
    user.click("Game Buttons/Resume");
    world.run(0.5s);
}

void startLevel(TestWorld& world)
{
    Preferences::setInt("LevelSelected", 1);
    world.loadScene(gameplayScene);
    world.run(2s);
}

TEST(CampaignOptions, TheOptionsChangedAreKeptThroughARestartAndTheNextLaunch)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    startLevel(world);
    ASSERT_TRUE(hudShown());
    const float fullVolume = AudioListener::volume();

    openOptions(world, user);
    user.click("Show HUD/Control");
    user.click("Volume/Control");  // The middle of the slider.
    const float chosenVolume = volumeShown();
    ASSERT_LT(chosenVolume, fullVolume - 0.2f);
    resume(world, user);
    ASSERT_FALSE(hudShown());
    ASSERT_FLOAT_EQ(AudioListener::volume(), chosenVolume);

    // Started again from the pause menu, through the loading screen.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Leave Buttons/Restart");
    user.click("Restart Menu/Footer/Confirm");
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 5s));
    world.run(1s);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == gameplayScene; }, 10s));
    world.run(2s);
    EXPECT_FALSE(hudShown()) << "the HUD came back at the restart";
    EXPECT_FALSE(switchShownOn());
    EXPECT_FLOAT_EQ(volumeShown(), chosenVolume);
    EXPECT_FLOAT_EQ(AudioListener::volume(), chosenVolume);

    // The game launched again.
    world.restart();
    AudioListener::setVolume(fullVolume);
    startLevel(world);
    EXPECT_FALSE(hudShown()) << "the HUD came back at the next launch";
    EXPECT_FALSE(switchShownOn());
    EXPECT_FLOAT_EQ(AudioListener::volume(), chosenVolume);

    // The defaults, once restored, are what is kept.
    openOptions(world, user);
    user.click("Options Menu/Footer/Defaults");
    resume(world, user);
    EXPECT_TRUE(hudShown());
    world.restart();
    startLevel(world);
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(switchShownOn());
    EXPECT_FLOAT_EQ(AudioListener::volume(), fullVolume);
}

// Options that the player never changed keep what the scene gives them, whatever another launch kept of the others.
TEST(CampaignOptions, AnOptionNeverChangedKeepsItsStart)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    startLevel(world);
    openOptions(world, user);
    user.click("Show HUD/Control");
    resume(world, user);
    world.restart();
    startLevel(world);
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(Preferences::has("Option Volume"));
    EXPECT_FALSE(Preferences::has("Option Resolution"));
    EXPECT_FALSE(Preferences::has("Option Language")) << "the language is kept by its own preference";
}

}
}
