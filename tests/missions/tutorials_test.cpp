// Tutorials, on the Training Ground's player and its tutorial canvas: "Controls", of three pages and two videos, and
// the stations' own, of one page, which play once.
#include "input/player/playerInputManager.h"
#include "missions/tutorials/playerTutorialSystem.h"
#include "missions/tutorials/tutorialActivatorSystem.h"
#include "missions/tutorials/tutorialUISystem.h"
#include "platform/video/VideoPlayer.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// Opens tutorials by name through the player's `playerTutorialSystem`, turns their pages by keys
// or direct calls, and closes them again. The entries come from the canvas's `tutorialInfoList`
// and are shared with it, so a delay or time scale that a case sets on one before opening takes
// effect when it opens. Opening needs at least some steps of the world after the request, which is
// why the cases step before they look. The results are read from the active panels, the paused
// input, the video player and the time scale; a case that changes the scale sets it back to 1.
class Tutorials : public testing::Test, public PlaySession {
protected:
    // The members below are initialised before this body runs, so `tutorials` is already found
    // here.
    Tutorials() { tutorials->setTutorialsEnabledState(true); }

    Shared<tutorialInfo> find(std::string_view name) const
    {
        return canvas->tutorialInfoList.find([&](const auto& entry) { return entry->Name == name; });
    }

    // Pages count from 0. A page also reads as hidden when the panel above it is inactive, as it
    // is after closing.
    bool pageShown(const Shared<tutorialInfo>& tutorial, int page) const
    {
        return tutorial->tutorialPanelList[page]->panelGameObject->activeInHierarchy();
    }

    bool inputPaused() const { return player->getComponent<playerInputManager>()->inputPaused; }

    Ref<playerTutorialSystem> tutorials = findInScene<playerTutorialSystem>();
    Ref<tutorialUISystem> canvas = findInScene<tutorialUISystem>();
    Ref<VideoPlayer> video = findObject("Tutorials/Video Player")->getComponent<VideoPlayer>();
};

}

TEST_F(Tutorials, OpenAfterTheirDelayWithTheInputPausedMeanwhile)
{
    const auto controls = find("Controls");
    controls->openTutorialDelay = 2;
    // The input pauses with the request, not with the opening: at 1.9 s of the 2 s delay the
    // tutorial is still closed but the input is held, and at 2.1 s it is open.
    tutorials->activateTutorialByName("Controls");
    EXPECT_TRUE(inputPaused());
    world.run(1.9s);
    EXPECT_FALSE(tutorials->tutorialOpened);
    EXPECT_TRUE(inputPaused());
    world.run(0.2s);
    EXPECT_TRUE(tutorials->tutorialOpened);
    EXPECT_TRUE(controls->panelGameObject->activeInHierarchy());
    EXPECT_TRUE(pageShown(controls, 0));
    EXPECT_TRUE(player->usingDevice) << "the character stands still while it is open";
}

TEST_F(Tutorials, TurnTheirPagesByAnyKeyOnceKeysAreOnAndNotTooOften)
{
    const auto controls = find("Controls");
    tutorials->activateTutorialByName("Controls");
    world.step(2);
    ASSERT_TRUE(tutorials->tutorialOpened);

    // In the first second, keys do nothing.
    user.press(KeyCode::Space);
    world.step(2);
    EXPECT_TRUE(pageShown(controls, 0));
    // Carries the time past the first second, after which the same key turns the page.
    world.run(1s);

    user.press(KeyCode::Space);
    world.step(2);
    EXPECT_TRUE(pageShown(controls, 1));
    EXPECT_FALSE(pageShown(controls, 0));
    // Another key right after the first is ignored. Once 0.5 s have passed, more than the 0.4 s
    // between turns, a mouse button turns the page like a key.
    user.press(KeyCode::Return);
    world.step(2);
    EXPECT_TRUE(pageShown(controls, 1)) << "a second turn within 0.4 s of real time";
    world.run(0.5s);
    user.press(KeyCode::Mouse0);
    world.step(2);
    EXPECT_TRUE(pageShown(controls, 2));

    // Back from the last page, and back again from the first, which stays.
    tutorials->setPreviousPanelOnTutorial();
    tutorials->setPreviousPanelOnTutorial();
    tutorials->setPreviousPanelOnTutorial();
    EXPECT_TRUE(pageShown(controls, 0));
    EXPECT_EQ(tutorials->currentTutorialPanelIndex, 0);
}

TEST_F(Tutorials, CloseAfterTheLastPageAndGiveTheInputBackHalfASecondLater)
{
    const auto controls = find("Controls");
    tutorials->activateTutorialByName("Controls");
    world.step(2);
    // Three calls for three pages: the first two turn to pages 1 and 2, and the third, with no
    // page left, closes the tutorial.
    for (int page = 0; page < 3; ++page) tutorials->setNextPanelOnTutorial();
    EXPECT_FALSE(tutorials->tutorialOpened);
    EXPECT_FALSE(controls->panelGameObject->activeInHierarchy());
    EXPECT_FALSE(player->usingDevice);
    world.run(0.4s);
    // The character is free at once, but the input is still held at 0.4 s and given back by 0.6 s.
    EXPECT_TRUE(inputPaused());
    world.run(0.2s);
    EXPECT_FALSE(inputPaused());

    // At time scale 0, at once.
    tutorials->activateTutorialByName("Controls");
    world.step(2);
    world.setTimeScale(0);
    // With the scale at 0, a wait of half a second in game time would never end, so closing must
    // not leave the input to it.
    tutorials->closeTutorial();
    EXPECT_FALSE(inputPaused());
    world.setTimeScale(1);
}

TEST_F(Tutorials, StopTimeWhileOpenAndGiveBackTheScaleFromBeforeTheFirst)
{
    const auto controls = find("Controls");
    const auto grab = find("Grab Controls");
    // The loop copies pointers, not entries, so both of the canvas's own tutorials are changed.
    for (const auto& tutorial : {controls, grab}) {
        tutorial->setCustomTimeScale = true;
        tutorial->customTimeScale = 0;
    }
    grab->openTutorialDelay = 0;
    // One half differs both from the tutorials' 0 and from the usual 1, so the scale given back
    // can be told from either.
    world.setTimeScale(0.5f);

    tutorials->activateTutorialByName("Controls");
    world.step(2);
    EXPECT_EQ(Time::scale(), 0);
    // Keys turn pages at once while time stands still.
    user.press(KeyCode::Space);
    world.step(2);
    EXPECT_TRUE(pageShown(controls, 1));

    // One opened over it, at time scale 0, keeps the scale from before the first.
    tutorials->activateTutorialByName("Grab Controls");
    world.step(2);
    EXPECT_EQ(Time::scale(), 0);
    tutorials->closeTutorial();
    // Had the second opening saved the scale it found, this would be 0. A single close brings back
    // the 0.5.
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
    world.setTimeScale(1);
}

TEST_F(Tutorials, OneThatPlaysOnceOpensOnceFromPlayButAlwaysThroughTheCanvas)
{
    const auto grab = find("Grab Controls");
    grab->openTutorialDelay = 0;
    const auto activator = world.add<tutorialActivatorSystem>("Activator");
    // The activator joins its `extraString` to this name, and so finds "Grab Controls".
    activator->tutorialName = "Grab";
    activator->activateTutorial(player->object());
    world.step(2);
    EXPECT_TRUE(tutorials->tutorialOpened);
    tutorials->closeTutorial();
    EXPECT_TRUE(grab->tutorialPlayed);
    world.run(1s);

    activator->activateTutorial(player->object());
    world.step(2);
    // `tutorialPlayed` is set by now and turns the activator's request away; the canvas's own
    // method below opens the tutorial regardless.
    EXPECT_FALSE(tutorials->tutorialOpened);

    canvas->activateTutorialByName("Grab Controls");
    world.step(2);
    EXPECT_TRUE(tutorials->tutorialOpened);
    tutorials->closeTutorial();

    // Without its extra word, the activator asks for the name alone.
    activator->extraString = "";
    activator->activateTutorial(player->object());
    // The comma is part of the check: it shows that the name ended after "Grab".
    EXPECT_TRUE(world.logged("no tutorial was found with the name Grab,"));
}

TEST_F(Tutorials, PlayTheirPagesVideosAgainUntilThePageTurns)
{
    const auto controls = find("Controls");
    tutorials->activateTutorialByName("Controls");
    world.step(2);
    ASSERT_TRUE(video->isPlaying());
    EXPECT_EQ(video->clip(), controls->videoInfoList[0]->videoFile);
    // The page shows the player's own texture, so a new frame needs no copying to the image.
    EXPECT_EQ(controls->videoInfoList[0]->videoRawImage->texture(), video->texture());
    EXPECT_TRUE(canvas->videoAudioSource->isPlaying());

    // Past its end it starts again, for it loops.
    world.run(4.5s);
    EXPECT_TRUE(video->isPlaying());
    // A position under 1 s after at least 4.5 s of playing shows that the video began anew.
    EXPECT_LT(video->time(), 1);

    tutorials->setNextPanelOnTutorial();
    world.step(2);
    EXPECT_EQ(video->clip(), controls->videoInfoList[1]->videoFile);
    tutorials->closeTutorial();
    EXPECT_FALSE(video->isPlaying());
    // The index returns to the first video, so that the next opening does not begin with that of
    // the second page.
    EXPECT_EQ(controls->currentVideoIndex, 0);
}

TEST_F(Tutorials, ShowAPageWithoutItsVideoWhenTheVideoIsRefused)
{
    const auto controls = find("Controls");
    const std::vector<std::uint8_t> cut(100, 0x4f);
    // The clip is exchanged before the tutorial opens. A refused video must cost the page only its
    // picture: the page still shows, the image has no texture, and a warning names the tutorial.
    controls->videoInfoList[0]->videoFile = Assets::adopt(VideoClip::read("cut.ogv", cut)).as<VideoClip>();
    tutorials->activateTutorialByName("Controls");
    world.step(3);
    EXPECT_TRUE(tutorials->tutorialOpened);
    EXPECT_TRUE(pageShown(controls, 0));
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(controls->videoInfoList[0]->videoRawImage->texture());
    EXPECT_TRUE(world.logged("WARNING: the video of the tutorial Controls cannot be played"));
    EXPECT_TRUE(world.takeFaults().empty());
}

}
