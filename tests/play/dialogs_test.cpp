// Talking to Tomas in the Training Ground and to Pablo in the Quiet Yard, by mouse, by gamepad and by finger: their
// answers branch, open on a stat or an item, give missions, and what they say next is remembered and saved, with the
// line open when the game was saved opened again by its load. Rui, by the yard's gate, talks as the player walks, a
// line on each next-line input, and the line that he says when the game is saved he says again once it is loaded.
#include "character/controller/playerController.h"
#include "input/touch/touchButtonListener.h"
#include "inventory/items/inventoryInfo.h"
#include "inventory/manager/inventoryManager.h"
#include "missions/dialog/dialogContentSystem.h"
#include "missions/dialog/dialogSystem.h"
#include "missions/mission/objectiveEventSystem.h"
#include "platform/input/Screen.h"
#include "play/campaign/crowding.h"
#include "support/PauseMenuPlay.h"
#include "support/PlaySession.h"
#include "support/testing.h"

#include <functional>
#include <vector>

namespace Torvane {

namespace {

// The trailing slash matters, since answer() appends the answer's own name straight after it.
constexpr std::string_view answers = "Dialog/Answers/List/Viewport/Content/";

// Numbers count from 1, as the buttons are named: answer(3) gives
// "Dialog/Answers/List/Viewport/Content/Answer 3". The string is returned by value, so passing it
// straight to a function that takes a string_view is fine, but a string_view kept from it would
// outlive its text.
std::string answer(int number)
{
    return fmt::format("{}Answer {}", answers, number);
}

// Gives the first Text found on the widget or below it, and an empty string where the widget or
// its Text is absent, so a wrong path fails a comparison of texts instead of ending the run on a
// null reference. It does not ask whether the widget is active; a test that needs it to be seen
// asks shown() as well.
std::string textOf(std::string_view widget)
{
    const auto found = findObject(widget);
    const auto text = found ? found->getComponentInChildren<Text>() : Ref<Text>();
    return text ? text->text() : "";
}

// A widget counts as shown only if its parents are active too. A path that finds nothing gives
// false just like a hidden widget, so an EXPECT_FALSE on a mistyped path would still pass; where
// it can, a test also expects the same path to be shown at another moment.
bool shown(std::string_view widget)
{
    const auto found = findObject(widget);
    return found && found->activeInHierarchy();
}

// The object must be in the current scene, as nothing here checks for null. It is looked up anew
// at each call, so after a load or a restart a fresh call gives the mission of the scene now
// running, where a kept reference would belong to the one before.
Ref<objectiveEventSystem> mission(std::string_view name)
{
    return findObject(name)->getComponent<objectiveEventSystem>();
}

// Same lookup and same precondition as mission(), for the object that holds someone's
// conversations; the tests read currentDialogIndex from it to learn which conversation comes next.
Ref<dialogContentSystem> talker(std::string_view name)
{
    return findObject(name)->getComponent<dialogContentSystem>();
}

// Puts one battery straight into the inventory list, without a purchase or a pickup, so that the
// only thing changed between two tries of the same answer is the item it asks for.
void giveBattery()
{
    findInScene<inventoryManager>()->inventoryList.add(share(inventoryInfo{.Name = "Battery", .amount = 1}));
}

/// A scene played by one kind of hand, which must be known before the scene starts.
class PlayDialogs : public testing::Test {
protected:
    // Call usePhone() or plugInGamepad() before this. The player is looked up only after the scene
    // has run for 0.7 s, and the reference is good for this scene alone: a test that loads a save
    // must look it up again.
    void start(std::string_view scene = "Training Ground")
    {
        world.loadScene(scene);
        world.run(0.7s);
        player = findInScene<playerController>();
    }

    /// Sets the player down before someone, facing him.
    void standBefore(std::string_view name)
    {
        // The place is 1.4 along the person's own forward axis, and half a turn about the vertical
        // makes the player look back at him. For someone at the origin facing +z, the player
        // stands at (0, 0, 1.4) and faces -z.
        const Ref<Transform> near = findObject(name)->transform();
        const Vec3 place = near->transformPoint({0, 0, 1.4f});
        const Quat facing = near->rotation() * Quat::euler(0, 180, 0);
        player->playerTransform->setPose(place, facing);
        // The camera gets the same pose as the body, so that both look at the person whatever way
        // the player was looking before.
        player->playerCameraTransform->setPose(place, facing);
        // Without this, speed left from earlier movement could carry the player off the spot
        // during the half second that follows.
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    // The keyboard's way in. Gamepad tests call standBefore() and press Y, phone tests tap
    // General/Use. Nothing is asserted here, so the test itself checks that the panel opened.
    void talkTo(std::string_view name)
    {
        standBefore(name);
        user.press(KeyCode::E);
        world.run(0.7s);
    }

    // Unlike user.click() alone, this lets the game run on for 0.3 s, so the next check sees the
    // panel after it has answered the click. Tests that count time must add those 0.3 s.
    void click(std::string_view widget)
    {
        user.click(widget);
        world.run(0.3s);
    }

    // Four frames let the game take in the button before the next check; where a panel has to open
    // or close, the tests add a longer run of their own.
    void press(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    // Moves the focus one push at a time towards a widget. It asserts nothing, so a test that
    // depends on the focus compares Widgets::selected() afterwards.
    void moveTo(std::string_view widget, Vec2 direction)
    {
        // The focus is checked before each push, so a widget already selected costs no move, and
        // after 12 pushes the loop gives up instead of running forever. The stick goes back to the
        // centre each time so that the next push is a new move and not one long hold.
        for (int moves = 0; moves < 12 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    // Goes through the pause menu with keyboard and mouse, and leaves it again with the second
    // Escape, so the caller gets the game back unpaused. The phone test has to take its own route
    // by touch.
    void chooseSpanish()
    {
        user.press(KeyCode::Escape);
        world.run(0.5s);
        user.click("Settings Buttons/Language");
        user.click("Language Menu/Body/Spanish");
        user.click("Language Menu/Footer/Back");
        user.press(KeyCode::Escape);
        world.run(0.5s);
    }

    std::string line() const { return textOf("Dialog/Line"); }

    /// On a phone, walks up to Pablo and taps Use and the next line, to his question.
    void tapOnToPablosQuestion()
    {
        standBefore("Pablo");
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(shown("General/Use"));
        user.click("General/Use");
        world.run(0.7s);
        ASSERT_TRUE(shown("Dialog"));
        click("Dialog/Next");
        ASSERT_EQ(line(), "Will you help her?");
    }

    /// Steps onto the ring before Rui, which starts his lines on the one-line panel.
    void walkUpToRui()
    {
        // The player is put on the ring itself, keeping his rotation: unlike Tomas and Pablo, Rui
        // needs no facing and no use button, only someone standing there.
        const Vec3 ring = findObject("Rui/Ring")->transform()->position();
        player->playerTransform->setPose(ring, player->playerTransform->rotation());
        player->setPlayerVelocityToZero();
        world.run(0.7s);
    }

    /// Plays Rui's whole conversation with `next` for each line, from the first line to the panel gone.
    void hearRuiOut(const std::vector<std::string>& lines, const std::function<void()>& next,
                    const std::string& picture)
    {
        walkUpToRui();
        // One input is made for each line, so with three lines the third input is the one that
        // must close the panel, which the check after the loop looks for. The index is printed on
        // failure to tell which line was missing.
        for (std::size_t index = 0; index < lines.size(); ++index) {
            ASSERT_TRUE(shown("Said")) << index;
            EXPECT_EQ(textOf("Said/Text"), "Rui: " + lines[index]);
            // The picture is taken on the second line, which is on the panel only if the first
            // input worked.
            if (index == 1) TestUser::screenshot(picture);
            next();
            world.run(0.6s);
        }
        EXPECT_FALSE(shown("Said"));
    }

    // The order of these members counts: they are built from top to bottom, and user is made from
    // world, so world must come first.
    TestWorld world;
    TestUser user{world};
    // Set by start(), and set again after each load whose test goes on to use it, since a load
    // brings in a new scene with its own player.
    Ref<playerController> player;
};

}

TEST_F(PlayDialogs, TomasBranchesOnTheAnswersClickedOpensTheBatteryOnlyWithOneAndRemembersThePlayer)
{
    start();
    talkTo("Tomas");
    ASSERT_TRUE(shown("Dialog"));
    EXPECT_EQ(textOf("Dialog/Speaker"), "Tomas");
    EXPECT_EQ(line(), "Looking for work? Mara and the board pay for it, and I hand out a job or two myself.");
    // The player counts as using a device for as long as the conversation holds him; the same flag
    // must be false again after the close.
    EXPECT_TRUE(player->isUsingDevice());
    // He talks with his hands while the conversation lasts.
    const auto figure = findObject("Tomas/Figure")->getComponent<Animator>();
    EXPECT_TRUE(figure->getBool("Dialogue Active"));
    EXPECT_TRUE(figure->currentStateInfo(figure->layerIndex("Dialogue")).isName("Talking"));
    click("Dialog/Next");
    EXPECT_EQ(line(), "What sort of work suits you?");
    ASSERT_TRUE(shown(answer(5)));
    // A line with answers offers no next-line button, so the only way on is to choose.
    EXPECT_FALSE(shown("Dialog/Next"));
    // The answer names the level it needs, and its bracket the player's: it once read only "(Level -> 1 )", which
    // a player at level 1 took for the level needed.
    EXPECT_EQ(textOf(answer(4)), "Teach me a trick, from level 2 (Level -> 1 )");

    // Answer 4 needs level 2 and the player has level 1, so the click must leave the question
    // standing.
    click(answer(4));
    EXPECT_EQ(line(), "What sort of work suits you?") << "an answer closed by a stat cannot be taken";
    // The same answer is taken twice. Without the item it leads to a refusal and then back to the
    // question; with the battery added it leads to the thanks and on to the farewell.
    click(answer(5));
    EXPECT_EQ(line(), "You have no battery. The shop sells them.");
    click("Dialog/Next");
    EXPECT_EQ(line(), "What sort of work suits you?");
    giveBattery();
    click(answer(5));
    EXPECT_EQ(line(), "A battery! The radio plays again. Thank you.");
    TestUser::screenshot("dialogs_tomas_battery.png");
    click("Dialog/Next");
    EXPECT_EQ(line(), "Good luck out there.");
    ASSERT_TRUE(shown("Dialog/Close"));
    click("Dialog/Close");
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_FALSE(player->isUsingDevice());
    EXPECT_FALSE(figure->getBool("Dialogue Active"));
    // Closing the first conversation at its last line moves the index from 0 to 1, which is why
    // the next talk opens on "Back already?".
    EXPECT_EQ(talker("Tomas")->currentDialogIndex, 1);

    talkTo("Tomas");
    EXPECT_EQ(line(), "Back already?");
    click("Dialog/Next");
    click(answer(1));
    EXPECT_EQ(line(), "The post by the shooting range again? The clock starts as you go.");
    TestUser::screenshot("dialogs_tomas_clock.png");
    // The clock waits while he talks: it once ran down from 01:00 behind the open dialog.
    world.run(3s);
    EXPECT_FALSE(mission("Beat The Clock")->isObjectiveInProcess()) << "the clock runs while the dialog is open";
    ASSERT_TRUE(shown("Dialog/Close"));
    click("Dialog/Close");
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
    // Taking the answer does not start the mission; closing the dialog does. The 3 s spent above
    // with the dialog open must therefore not show on the timer.
    EXPECT_TRUE(mission("Beat The Clock")->isObjectiveInProcess()) << "Tomas gives the board's clock himself";
    // The clock starts at 60 s, and by now click() has run 0.3 s and the line after it 0.5 s, so
    // about 59.2 s should be left. Had it started with the answer, the 3 s wait would have brought
    // it below 57.
    EXPECT_GT(mission("Beat The Clock")->totalSecondsTimer, 59) << "the clock ran before the dialog closed";
}

TEST_F(PlayDialogs, TheDummiesTakenFromTomasAndHisConversationOpenComeBackFromASaveMadeInIt)
{
    start();
    talkTo("Tomas");
    click("Dialog/Next");
    click(answer(2));
    EXPECT_EQ(line(), "Three dummies wait behind me. Knock them down three times, then see the board for your pay.");
    // This mission is already under way while its answer is on the panel, unlike the clock's,
    // which waits for the close.
    ASSERT_TRUE(mission("Down The Dummies")->isObjectiveInProcess());
    click("Dialog/Next");
    click("Dialog/Close");
    world.run(0.5s);

    // Saved with the second conversation open.
    talkTo("Tomas");
    ASSERT_EQ(line(), "Back already?");
    user.press(KeyCode::Escape);
    world.step(2);
    click("Game Buttons/Save And Load");
    click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
    click("Save Menu/Footer/Save");
    click("Save Menu/Footer/Back");
    user.press(KeyCode::Escape);
    world.step(2);

    world.restart();
    start();
    // The new launch must start with nothing remembered. Only then does the index of 1 found
    // further down prove that the load brought it back.
    ASSERT_EQ(talker("Tomas")->currentDialogIndex, 0);
    user.press(KeyCode::Escape);
    world.step(2);
    click("Game Buttons/Save And Load");
    click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
    click("Save Menu/Footer/Load");
    // The load passes through a scene of its own, which waits for a key once the saved scene is
    // ready. Space pressed before loadedAndWaiting holds could be lost, so each stage is awaited
    // in turn.
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
    ASSERT_TRUE(world.runUntil(PauseMenuPlay::loadedAndWaiting));
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
    world.run(1s);
    // The player found by start() belonged to the scene that the load replaced.
    player = findInScene<playerController>();

    EXPECT_EQ(talker("Tomas")->currentDialogIndex, 1);
    EXPECT_TRUE(mission("Down The Dummies")->isObjectiveInProcess());
    ASSERT_TRUE(shown("Dialog")) << "the conversation open in the save is open again";
    EXPECT_EQ(line(), "Back already?");
    EXPECT_TRUE(player->isUsingDevice());
}

namespace {

// The parameter of the suites below, so that one test body runs once for each way of playing.
enum class Hand { mouse, gamepad, finger };

/// A scene played by one kind of hand, which saves in the first slot, quits and loads it again.
class PlayDialogsByHand : public PlayDialogs, public testing::WithParamInterface<Hand> {
protected:
    void startByHand(std::string_view scene)
    {
        // The device is set up before start() because the scene has to begin with it; a mouse
        // needs no setup.
        if (GetParam() == Hand::finger) TestUser::usePhone();
        if (GetParam() == Hand::gamepad) user.plugInGamepad();
        start(scene);
    }

    // The scene named must be the one being played, as the new launch starts in it and the
    // gamepad's path waits for it to be active again. A failed ASSERT in the helpers does not stop
    // the test, so callers check the active scene's name themselves afterwards.
    void saveQuitAndLoad(std::string_view scene = "Training Ground")
    {
        if (GetParam() == Hand::gamepad) {
            menus.saveInFirstSlotByGamepad();
        } else {
            menus.pause(GetParam() == Hand::finger);
            menus.saveInFirstSlot();
        }
        if (GetParam() == Hand::gamepad)
            quitAndLoadFirstSlotByGamepad(scene);
        else
            menus.quitAndLoadFirstSlot(scene, GetParam() == Hand::finger);
        player = findInScene<playerController>();
    }

    /// A new launch played by the gamepad, whose pause menu loads the first slot; A passes the loading screen.
    void quitAndLoadFirstSlotByGamepad(std::string_view scene)
    {
        world.restart();
        // The gamepad is plugged in for the new launch as well, and before the scene loads, as in
        // startByHand().
        user.plugInGamepad();
        // The scene is loaded without start(), which would look up a player that the load is about
        // to replace; saveQuitAndLoad() finds the right one at the end.
        world.loadScene(scene);
        world.run(0.6s);
        menus.pressPad(GamepadButton::Start);
        menus.moveTo("Game Buttons/Save And Load", {0, -1});
        menus.pressPad(GamepadButton::A);
        menus.moveTo("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1", {0, 1});
        menus.pressPad(GamepadButton::A);
        // Load is reached in two directions, first down towards the footer and then right along
        // it.
        menus.moveTo("Save Menu/Footer/Load", {0, -1});
        menus.moveTo("Save Menu/Footer/Load", {1, 0});
        menus.pressPad(GamepadButton::A);
        ASSERT_TRUE(world.runUntil(PauseMenuPlay::loadedAndWaiting));
        user.press(GamepadButton::A);
        ASSERT_TRUE(world.runUntil([&] { return Scenes::activeName() == scene; }));
        world.run(1s);
    }

    PauseMenuPlay menus{world, user};
};

/// Tomas's question put by one kind of hand, saved on it, the game quit and the save loaded; the hand then goes on.
class PlayDialogSavedOnALine : public PlayDialogsByHand {
protected:
    // Each branch ends at the same place, Tomas's question with its answers shown. The gamepad's A
    // needs no moveTo() first, because the next-line button has the focus when the panel opens.
    void startTalking()
    {
        startByHand("Training Ground");
        standBefore("Tomas");
        if (GetParam() == Hand::gamepad) {
            press(GamepadButton::Y);
            world.run(0.6s);
            press(GamepadButton::A);
        } else {
            if (GetParam() == Hand::finger)
                user.click("General/Use");
            else
                user.press(KeyCode::E);
            world.run(0.7s);
            click("Dialog/Next");
        }
    }

    /// The third answer, "Errands", by the hand that asked.
    void takeTheErrands()
    {
        // A mouse or a finger goes straight to the answer, while the gamepad has to bring the
        // focus down to it before A can take it.
        if (GetParam() != Hand::gamepad) {
            click(answer(3));
            return;
        }
        moveTo(answer(3), {0, -1});
        press(GamepadButton::A);
    }
};

// Names the test cases and also the screenshots, where the tests build the info themselves with an
// index of 0, which is not read. GoogleTest takes only letters, digits and underscores in such
// names.
std::string handName(const testing::TestParamInfo<Hand>& info)
{
    return info.param == Hand::mouse ? "Mouse" : info.param == Hand::gamepad ? "Gamepad" : "Finger";
}

}

TEST_P(PlayDialogSavedOnALine, ALoadOpensTomasAgainOnTheQuestionSavedAndItsAnswersGoOn)
{
    startTalking();
    // The question and the answer are read from the panel before the save and compared after the
    // load, so this part of the test does not depend on their wording.
    const std::string question = line();
    ASSERT_TRUE(shown(answer(3)));
    const std::string errands = textOf(answer(3));
    ASSERT_FALSE(question.empty());
    saveQuitAndLoad();
    ASSERT_EQ(Scenes::activeName(), "Training Ground");

    ASSERT_TRUE(shown("Dialog"));
    EXPECT_EQ(line(), question);
    EXPECT_EQ(textOf(answer(3)), errands);
    EXPECT_EQ(textOf("Dialog/Speaker"), "Tomas");
    EXPECT_TRUE(player->isUsingDevice());
    // The first conversation was saved before its end, so it does not yet count as held and the
    // index stays at 0.
    EXPECT_EQ(talker("Tomas")->currentDialogIndex, 0);
    TestUser::screenshot(fmt::format("dialogs_loaded_on_a_line_{}.png", handName({GetParam(), 0})));

    takeTheErrands();
    EXPECT_EQ(line(), "Errands are Mara's. She stands by the fence with a parcel to fetch.")
        << "the answer taken after the load goes on";
}

TEST_F(PlayDialogs, InSpanishALoadOpensTomasAgainOnTheQuestionSaved)
{
    start();
    chooseSpanish();
    talkTo("Tomas");
    click("Dialog/Next");
    const std::string question = line();
    ASSERT_TRUE(shown(answer(3)));
    // Makes sure the game really is in Spanish; otherwise all that follows could pass in English
    // and prove nothing about the other language.
    ASSERT_NE(question, "What sort of work suits you?");
    PauseMenuPlay menus{world, user};
    menus.pause(false);
    menus.saveInFirstSlot();

    // The loading screen waits in Spanish too.
    menus.quitAndLoadFirstSlot("Training Ground", false);
    ASSERT_EQ(Scenes::activeName(), "Training Ground");

    ASSERT_TRUE(shown("Dialog"));
    EXPECT_EQ(line(), question);
    TestUser::screenshot("dialogs_loaded_on_a_line_spanish.png");
    click(answer(3));
    // It is enough here that the answer leads on to another line; the Spanish wording has a test
    // of its own.
    EXPECT_NE(line(), question);
}

TEST_F(PlayDialogs, TomasOpenedAgainByALoadByMouseTakesTheFocusOfAGamepadPluggedInAfter)
{
    start();
    talkTo("Tomas");
    click("Dialog/Next");
    ASSERT_EQ(line(), "What sort of work suits you?");
    PauseMenuPlay menus{world, user};
    menus.pause(false);
    menus.saveInFirstSlot();
    menus.quitAndLoadFirstSlot("Training Ground", false);
    ASSERT_TRUE(shown("Dialog"));
    ASSERT_EQ(line(), "What sort of work suits you?");

    // Played on by the gamepad, the panel has the focus that it has when the gamepad opens it.
    user.plugInGamepad();
    world.run(1s);
    // The focus has to arrive without any press, as a player who picks up the gamepad would have
    // nothing to move from. The moves down to the third answer then start from the first.
    EXPECT_EQ(Widgets::selected(), findObject(answer(1))) << "the first answer has the focus";
    moveTo(answer(3), {0, -1});
    ASSERT_EQ(Widgets::selected(), findObject(answer(3)));
    TestUser::screenshot("dialogs_loaded_by_mouse_gamepad_focus.png");
    press(GamepadButton::A);
    EXPECT_EQ(line(), "Errands are Mara's. She stands by the fence with a parcel to fetch.");
    // This A takes the next-line button under "Errands", which brings the last line, where the
    // close button has the focus in its place.
    press(GamepadButton::A);
    EXPECT_EQ(Widgets::selected(), findObject("Dialog/Close"));
    press(GamepadButton::A);
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayDialogSavedOnALine, testing::Values(Hand::mouse, Hand::gamepad, Hand::finger),
                         handName);

TEST_F(PlayDialogs, AGamepadMovesBetweenTomassAnswersAndTakesOne)
{
    user.plugInGamepad();
    start();
    standBefore("Tomas");
    press(GamepadButton::Y);
    world.run(0.6s);
    ASSERT_TRUE(shown("Dialog"));
    // With the focus given on opening, A works at once. It then has to follow the panel: next-line
    // button, first answer, and at the end the close button.
    EXPECT_EQ(Widgets::selected(), findObject("Dialog/Next")) << "the next-line button has the focus";
    press(GamepadButton::A);
    ASSERT_EQ(line(), "What sort of work suits you?");
    EXPECT_EQ(Widgets::selected(), findObject(answer(1)));
    moveTo(answer(3), {0, -1});
    ASSERT_EQ(Widgets::selected(), findObject(answer(3)));
    press(GamepadButton::A);
    EXPECT_EQ(line(), "Errands are Mara's. She stands by the fence with a parcel to fetch.");
    press(GamepadButton::A);
    EXPECT_EQ(line(), "Good luck out there.");
    EXPECT_EQ(Widgets::selected(), findObject("Dialog/Close"));
    press(GamepadButton::A);
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_FALSE(player->isUsingDevice());
}

TEST_F(PlayDialogs, TheGamepadsYThatStartsTalkingGoesOnToTheNextLineAndClosesWithoutStartingAgain)
{
    user.plugInGamepad();
    start();
    standBefore("Tomas");
    press(GamepadButton::Y);
    world.run(0.6s);
    ASSERT_TRUE(shown("Dialog"));
    press(GamepadButton::Y);
    ASSERT_EQ(line(), "What sort of work suits you?");
    // Y means "go on" only where there is one way on. On the question it must neither choose the
    // focused answer nor close the panel.
    press(GamepadButton::Y);
    EXPECT_EQ(line(), "What sort of work suits you?") << "a line of answers waits for one";
    moveTo(answer(3), {0, -1});
    press(GamepadButton::A);
    ASSERT_EQ(line(), "Errands are Mara's. She stands by the fence with a parcel to fetch.");
    press(GamepadButton::Y);
    ASSERT_EQ(line(), "Good luck out there.");
    press(GamepadButton::Y);
    // The player still stands before Tomas, where Y starts a conversation. The 0.8 s leave time
    // for a press counted twice to open the panel again, which the checks below would catch.
    world.run(0.8s);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_FALSE(player->isUsingDevice());
}

TEST_F(PlayDialogs, AFingerTalksPabloIntoInessMissionWhichHeRemembersOnceItIsDone)
{
    TestUser::usePhone();
    start("Quiet Yard");
    ASSERT_NO_FATAL_FAILURE(tapOnToPablosQuestion());
    click(answer(2));
    EXPECT_EQ(line(), "The wind does it anyway, she says, so it may as well be you.");
    click("Dialog/Next");
    // Answer 2 was only a question and leads back to the list, now without it. Answer 1 keeps its
    // number and takes the mission.
    EXPECT_FALSE(shown(answer(2))) << "the question asked once is not offered again";
    click(answer(1));
    const auto sweep = mission("Sweep The Yard");
    EXPECT_TRUE(sweep->isObjectiveInProcess());
    click("Dialog/Close");
    world.run(0.5s);
    EXPECT_EQ(talker("Pablo")->currentDialogIndex, 1);

    // Each heap is visited by putting the player on it and then 4 units to the side, so that he
    // leaves one before he comes to the next. All three are needed for the mission to complete.
    for (const char* heap : {"North Heap", "Bench Heap", "Gate Heap"}) {
        const Vec3 place = findObject(heap)->transform()->position();
        player->playerTransform->setPose(place, player->playerTransform->rotation());
        world.run(0.4s);
        player->playerTransform->setPose(place + Vec3(0, 0, 4), player->playerTransform->rotation());
        world.run(0.3s);
    }
    ASSERT_TRUE(sweep->isObjectiveComplete());
    world.run(4s);
    standBefore("Pablo");
    user.click("General/Use");
    world.run(0.7s);
    // What Pablo says now depends on the finished mission, so this line shows that he knows of it
    // and not only that he has been spoken to.
    EXPECT_EQ(line(), "Look at that mess. Ines is delighted, or says she is.");
}

// On a desktop the conversation, as it closed, gave the player the phone's movement stick, which stood on the screen
// from then on and did nothing under the keys: it shows only once the controls are switched to touch.
TEST_F(PlayDialogs, ADesktopIsGivenNoTouchStickByAConversationAndASwitchToTouchShowsIt)
{
    start("Quiet Yard");
    // Checked before the talk too, so that a stick found afterwards could be put down to the
    // conversation.
    EXPECT_FALSE(shown("Touch Sticks/Movement Stick"));
    talkTo("Pablo");
    ASSERT_TRUE(shown("Dialog"));
    click("Dialog/Next");
    click(answer(3));
    EXPECT_EQ(line(), "The leaves will wait. So will she.");
    click("Dialog/Close");
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
    TestUser::screenshot("pablo_closed_desktop.png");
    EXPECT_FALSE(shown("Touch Sticks/Movement Stick"));
    EXPECT_FALSE(shown("Touch Sticks/Camera Pad"));

    user.press(KeyCode::Escape);
    world.run(0.3s);
    click("Settings Buttons/Controls");
    click("Switch Controls");
    world.run(0.3s);
    // The same path that had to be hidden on the desktop has to be shown here, which also proves
    // that the checks above looked for a widget that exists.
    EXPECT_TRUE(shown("General/Pause"));
    EXPECT_TRUE(shown("Touch Sticks/Movement Stick")) << "the touch controls have no stick";
}

// On a phone the dialog panel covers the lower half of the screen, where the buttons of play lay half under it and did
// nothing while Pablo talked: while it is open only the general buttons stay, clear of it, on a phone's screen and on
// a long one, and once it closes the buttons of play come back as they were.
class PlayDialogsOnAPhoneOfSize : public PlayDialogs, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlayDialogsOnAPhoneOfSize, OnlyTheGeneralButtonsStayAndClearOfThePanelWhilePabloTalks)
{
    TestUser::usePhone();
    start("Quiet Yard");
    // The size is changed once the scene is running, and half a second is left for the layout to
    // follow before anything is measured.
    Screen::setResolution(GetParam().first, GetParam().second, false);
    world.run(0.5s);
    ASSERT_NO_FATAL_FAILURE(tapOnToPablosQuestion());
    TestUser::screenshot(fmt::format("pablo_phone_{}.png", GetParam().first));

    // Measured with the question open, so the box is that of the panel as it stands with its
    // answers.
    const campaign::Box panel = campaign::boxOf(findObject("Dialog"));
    std::vector<std::string> buttons;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
        // Only buttons on the screen count; the hidden ones may lie under the panel. Each one left
        // must be clear of the panel and belong to the general group.
        if (!button->object()->activeInHierarchy()) continue;
        buttons.push_back(button->object()->name());
        EXPECT_FALSE(panel.overlaps(campaign::boxOf(button->object()))) << button->object()->path();
        EXPECT_TRUE(button->transform()->isChildOf(findObject("Touch Buttons/General")->transform()))
            << button->object()->path() << " does nothing while he talks";
    }
    // The loop above would pass with no button shown at all, so at least the pause button has to
    // be among those found.
    EXPECT_TRUE(std::ranges::find(buttons, "Pause") != buttons.end()) << "the way to the menus stays";
    EXPECT_FALSE(shown("Touch Sticks/Movement Stick"));

    click(answer(3));
    EXPECT_EQ(line(), "The leaves will wait. So will she.");
    click("Dialog/Close");
    world.run(0.5s);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_FALSE(player->isUsingDevice());
    // One button from each of four groups stands for the controls that have to come back.
    for (const char* button : {"General/Use", "On Foot/Jump", "Weapons/Draw Weapon", "Close Combat/Punch"})
        EXPECT_TRUE(shown(button)) << button;

    // And the stick, pulled back, takes him away from Pablo.
    ASSERT_TRUE(shown("Touch Sticks/Movement Stick"));
    const Vec3 before = player->transform()->position();
    // A point given in shares of the screen, so it falls in the lower left at both sizes: (192,
    // 216) on 1280x720 and (351, 324) on 2340x1080.
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    user.fingerDown(0, thumb);
    for (int frame = 1; frame <= 10; frame++) {
        // The thumb slides down by 9 pixels a frame, 90 after ten frames, always measured from
        // where it touched. On 1280x720 it ends at a height of 126, still on the screen, and is
        // held there for a second.
        user.fingerMove(0, thumb - Vec2{0, 9.0f * frame});
        world.step();
    }
    world.run(1s);
    user.fingerUp(0);
    // Only the distance over the ground counts, so a change in height cannot pass for walking.
    EXPECT_GT((player->transform()->position() - before).xz().length(), 1.5f);
}

// The size names each case, as in "1280x720", and its width also names the screenshot, so two
// sizes of the same width would write to one file.
INSTANTIATE_TEST_SUITE_P(, PlayDialogsOnAPhoneOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(PlayDialogs, TomasAndPabloSpeakSpanish)
{
    start();
    chooseSpanish();
    talkTo("Tomas");
    EXPECT_EQ(line(), "¿Buscas trabajo? Mara y el tablón pagan por ello, y yo también doy algún encargo.");
    click("Dialog/Next");
    EXPECT_EQ(textOf(answer(1)), "Algo contra el reloj");
    // The bracket with the player's level reads the same in both languages; only the words before
    // it change.
    EXPECT_EQ(textOf(answer(4)), "Enséñame un truco, desde el nivel 2 (Level -> 1 )");
    TestUser::screenshot("dialogs_tomas_spanish.png");
    click(answer(1));
    EXPECT_EQ(line(),
              "Hay un poste junto al campo de tiro. Llega en menos de un minuto; el reloj empieza cuando te vayas.");

    world.restart();
    start("Quiet Yard");
    chooseSpanish();
    talkTo("Pablo");
    EXPECT_EQ(line(),
              "Ines amontonó las hojas, y ahora quiere que vuelvan a estar esparcidas. No me preguntes por qué.");
    TestUser::screenshot("dialogs_pablo_spanish.png");
}

namespace {

// In the order he says them and without the "Rui: " that the panel puts before each. The number of
// lines is also the number of inputs hearRuiOut() makes, so a line added to his talk must be added
// to both lists.
const std::vector<std::string> ruiInEnglish{"Off to the town? Mind the crossing, the drivers there never look.",
                                            "Ines pays in thanks, Pablo in advice. I pay in neither.",
                                            "Go on, then. I only watch the gate."};
const std::vector<std::string> ruiInSpanish{"¿Vas al pueblo? Cuidado en el cruce, allí los conductores nunca miran.",
                                            "Ines paga con las gracias, Pablo con consejos. Yo, con nada.",
                                            "Anda, ve. Yo solo vigilo la puerta."};

}

TEST_F(PlayDialogs, AGamepadHearsRuiOutLineByLineWithYInBothLanguages)
{
    user.plugInGamepad();
    start("Quiet Yard");
    hearRuiOut(
        ruiInEnglish, [&] { press(GamepadButton::Y); }, "dialogs_rui_gamepad.png");
    // Rui does not hold the player as Tomas and Pablo do, so he is never marked as using a device.
    EXPECT_FALSE(player->isUsingDevice());

    // Spanish, chosen in the pause menu and kept with the settings, for a game played by gamepad again.
    world.restart();
    // This launch has no gamepad plugged in, because chooseSpanish() works by keyboard and mouse.
    // The next launch plugs it in again and relies on the language having been kept.
    start("Quiet Yard");
    chooseSpanish();
    world.restart();
    user.plugInGamepad();
    start("Quiet Yard");
    hearRuiOut(
        ruiInSpanish, [&] { press(GamepadButton::Y); }, "dialogs_rui_gamepad_spanish.png");
}

TEST_F(PlayDialogs, AFingerHearsRuiOutOnTheNextLineButtonShownWhileHeTalks)
{
    TestUser::usePhone();
    start("Quiet Yard");
    EXPECT_FALSE(shown("General/Next Line"));
    hearRuiOut(
        ruiInEnglish,
        [&] {
            // The button is checked before each tap, as it must stay for every line and not only
            // for the first.
            ASSERT_TRUE(shown("General/Next Line"));
            user.click("General/Next Line");
        },
        "dialogs_rui_finger.png");
    EXPECT_FALSE(shown("General/Next Line")) << "the button goes with the conversation";

    world.restart();
    TestUser::usePhone();
    start("Quiet Yard");
    // The same way to Spanish as chooseSpanish(), but by touch alone: the pause button stands in
    // for the first Escape and Resume for the second. The order is that of the menus, each tap
    // opening what the next one needs.
    for (const char* widget : {"General/Pause", "Settings Buttons/Language", "Language Menu/Body/Spanish",
                               "Language Menu/Footer/Back", "Game Buttons/Resume"}) {
        user.click(widget);
        world.run(0.5s);
    }
    hearRuiOut(
        ruiInSpanish, [&] { user.click("General/Next Line"); }, "dialogs_rui_finger_spanish.png");
}

namespace {

/// Rui's second line said on the one-line panel by one kind of hand, the game saved on it, quit and loaded.
class PlayRuiSavedOnALine : public PlayDialogsByHand {
protected:
    /// The next line by the hand: F10, Y or the touch button.
    void next()
    {
        if (GetParam() == Hand::gamepad)
            press(GamepadButton::Y);
        else if (GetParam() == Hand::finger)
            user.click("General/Next Line");
        else
            user.press(KeyCode::F10);
        // The same wait that hearRuiOut() leaves after each input, so the new line, or the panel's
        // closing, can be checked right after the call.
        world.run(0.6s);
    }

    std::string said() const { return textOf("Said/Text"); }
};

}

TEST_P(PlayRuiSavedOnALine, ALoadSaysRuisLineAgainAndTheHandHearsHimOutFromIt)
{
    startByHand("Quiet Yard");
    walkUpToRui();
    next();
    // One input from the start brings the second line. Saving there and not on the first tells a
    // line brought back by the load from a talk that merely began again.
    ASSERT_EQ(said(), "Rui: " + ruiInEnglish[1]);
    saveQuitAndLoad("Quiet Yard");
    ASSERT_EQ(Scenes::activeName(), "Quiet Yard");

    ASSERT_TRUE(shown("Said")) << "the line said when the game was saved is said again";
    EXPECT_EQ(said(), "Rui: " + ruiInEnglish[1]);
    EXPECT_FALSE(player->isUsingDevice()) << "the player walks on while he talks";
    // The touch button has to come back with the line, or a finger would have no way to go on.
    if (GetParam() == Hand::finger) EXPECT_TRUE(shown("General/Next Line"));
    TestUser::screenshot(fmt::format("dialogs_rui_loaded_on_a_line_{}.png", handName({GetParam(), 0})));
    next();
    EXPECT_EQ(said(), "Rui: " + ruiInEnglish[2]);
    // Two inputs finish the talk from the second line: the first brings the third line, this one
    // closes the panel.
    next();
    EXPECT_FALSE(shown("Said"));
    EXPECT_FALSE(shown("General/Next Line"));
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayRuiSavedOnALine, testing::Values(Hand::mouse, Hand::gamepad, Hand::finger),
                         handName);

TEST_F(PlayDialogs, InSpanishALoadSaysRuisLineAgain)
{
    start("Quiet Yard");
    chooseSpanish();
    walkUpToRui();
    user.press(KeyCode::F10);
    world.run(0.6s);
    // Compared with the Spanish text itself, so the test stops here if the language did not
    // change.
    ASSERT_EQ(textOf("Said/Text"), "Rui: " + ruiInSpanish[1]);
    PauseMenuPlay menus{world, user};
    menus.pause(false);
    menus.saveInFirstSlot();
    menus.quitAndLoadFirstSlot("Quiet Yard", false);
    ASSERT_EQ(Scenes::activeName(), "Quiet Yard");

    ASSERT_TRUE(shown("Said"));
    EXPECT_EQ(textOf("Said/Text"), "Rui: " + ruiInSpanish[1]);
    TestUser::screenshot("dialogs_rui_loaded_on_a_line_spanish.png");
    user.press(KeyCode::F10);
    world.run(0.6s);
    // The talk goes on from the restored line in the same language, and not from its beginning.
    EXPECT_EQ(textOf("Said/Text"), "Rui: " + ruiInSpanish[2]);
}

}
