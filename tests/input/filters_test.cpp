/*
 * Feeds presses, clicks and touches to the components that sit between the input and the game, and
 * checks when their events fire or what they leave switched on. The first three tests call the
 * components themselves in an empty world; the later ones build a touch button or start a
 * ControlsRig. Events are counted through countInto(), whose counters the tests then compare.
 */
#include "input/ControlsRig.h"
#include "input/actions/actionInputDelaySystem.h"
#include "input/actions/inputDoubleClickEventSystem.h"
#include "input/components/playerInputPauseSystem.h"
#include "input/components/pressMultipleKeysActionInputSystem.h"
#include "input/components/showPlayerInputValues.h"
#include "input/components/touchButtonEventSystem.h"
#include "input/components/touchScreenPinchSystem.h"

namespace Torvane {
namespace {

// The listener holds a reference to the counter, so the counter has to live as long as the event
// can fire.
void countInto(int& counter, Event<>& event)
{
    event.addListener(nullptr, [&counter] { ++counter; });
}

TEST(InputFilters, TellALongPressFromATap)
{
    using enum actionInputDelaySystem::pressType;
    struct Case {
        actionInputDelaySystem::pressType mode;
        bool wantsTap;
        int heldFrames;
        int fired;
    };
    TestWorld world;
    // With hold, 18 frames are too short for the delay and 60 fire once, not once a frame. With
    // up, the release decides: useLowerDelay asks for a press shorter than the delay, so 6 frames
    // fire and 40 do not, and without it 40 frames do.
    for (const Case& test : {Case{hold, false, 18, 0}, Case{hold, false, 60, 1}, Case{up, true, 6, 1},
                             Case{up, true, 40, 0}, Case{up, false, 40, 1}}) {
        const auto filter = world.add<actionInputDelaySystem>();
        filter->actionDelay = 0.5f;
        filter->pressTypeCheck = test.mode;
        filter->useLowerDelay = test.wantsTap;
        int fired = 0;
        countInto(fired, filter->actionEvent);

        for (int frame = 0; frame < test.heldFrames; ++frame) {
            filter->inputSetPressedDownState();
            world.step();
        }
        filter->inpuSetPressedUpState();
        EXPECT_EQ(fired, test.fired) << test.heldFrames;
    }
}

TEST(InputFilters, CountClicksByGapOrBySeries)
{
    struct Case {
        bool wholeSeries;
        std::vector<double> gaps;
        int fired;
    };
    TestWorld world;
    // The first gap only sets a click apart from what came before. By gap, each wait is judged
    // alone, and 0.5 is already too long. By series, the waits are added up against the limit of 1
    // s: 0.45 + 0.45 = 0.9 fires, 0.6 + 0.6 = 1.2 does not.
    for (const Case& test : {Case{false, {2, 0.3, 0.3}, 1}, Case{false, {2, 0.5, 0.3}, 0},
                             Case{true, {2, 0.45, 0.45}, 1}, Case{true, {2, 0.6, 0.6}, 0}}) {
        const auto filter = world.add<inputDoubleClickEventSystem>();
        filter->numberOfClicksToActivateInput = 3;
        filter->useMaxTimeDuringAllClicks = test.wholeSeries;
        filter->maxTimeForAllClicks = 1;
        int fired = 0;
        countInto(fired, filter->eventOnActivateInput);

        for (double gap : test.gaps) {
            world.run(TestWorld::Seconds(gap));
            filter->checkClickInput();
        }
        EXPECT_EQ(fired, test.fired) << test.gaps[1];
    }
}

TEST(InputFilters, ACombinationNeedsItsOrderAndCanBeRepeated)
{
    TestWorld world;
    const auto keys = world.add<pressMultipleKeysActionInputSystem>();
    keys->numberOfKeysToPress = 3;
    keys->resetNumberOfKeysPressedAtEnd = true;
    keys->resetNumberOfKeysPressedIfNotCorrectOrder = true;
    int fired = 0;
    countInto(fired, keys->eventToUseOnKeysPressed);

    // 0 is right, but 2 comes too early and starts the count again, and 1 cannot be first; the
    // last three keys, 0, 1, 2, complete the combination.
    for (int key : {0, 2, 1, 0, 1, 2}) keys->setPressedKeyStateInOrder(key);
    EXPECT_EQ(fired, 1);
    // The second firing needs the reset at the end, and the three releases must not use up the
    // presses that follow them.
    for (bool down : {false, false, false, true, true, true}) keys->setPressedKeyState(down);
    EXPECT_EQ(fired, 2);
}

TEST(InputFilters, AHiddenEventButtonIsReleasedOnce)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    const auto button = world.build<touchButtonEventSystem>(R"(
        extends: ui/canvas
        children:
          Pad:
            components:
              Image: {}
              touchButtonColorChangeSystem: {mainImage: ., regularColor: "#ffffff", pressedColor: "#ff0000"}
              touchButtonEventSystem:
                eventEnabled: true
                eventOnPressDown: [touchButtonColorChangeSystem.setPressedColor]
                eventOnPressUp: [touchButtonColorChangeSystem.setRegularColor])");
    int releases = 0;
    countInto(releases, button->eventOnPressUp);
    world.step();

    user.fingerDown(0, {100, 100});
    EXPECT_EQ(button->getComponent<Image>()->color(), Color::red);
    // Hiding the button under the finger counts as the release, which also brings the regular
    // colour back; the finger's own lift afterwards must not count again.
    button->object()->setActive(false);
    user.fingerUp(0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button->getComponent<Image>()->color(), Color::white);
}

TEST(InputFilters, APinchIsMeasuredFromWhenTheSecondFingerLands)
{
    ControlsRig rig(ControlsRig::Device::phone);
    const auto pinch = rig.world.add<touchScreenPinchSystem>();
    int closer = 0;
    int farther = 0;
    countInto(closer, pinch->eventOnPinchIn);
    countInto(farther, pinch->eventOnPinchOut);

    rig.user.fingerDown(0, {300, 400});
    rig.user.fingerDown(1, {600, 400});
    // The fingers land 300 pixels apart and this brings them to 288, so they come closer. Measured
    // from 0 instead, the same distance would count as moving apart.
    rig.user.fingerMove(1, {588, 400});
    EXPECT_EQ(std::pair(closer, farther), std::pair(1, 0));
}

TEST(InputFilters, ResumingACategoryLeavesOffWhatWasOff)
{
    ControlsRig rig;
    const auto pause = rig.world.build<playerInputPauseSystem>(R"(
        components:
          playerInputPauseSystem: {inputCategoryInfoList: [{Name: Body, inputInfoList: [Movement, Weapons]}]})");
    pause->mainPlayerInputManager = rig.player;
    // Switched off before the pause, so resuming has to bring back the state each group had when
    // the category was paused and not switch on its whole list.
    rig.player->disablePlayerInputMultiAxes("Weapons");

    pause->pauseInputByCategory("Body");
    EXPECT_FALSE(rig.player->getPlayerInputMultiAxesState("Movement"));
    pause->resumeInputByCategory("Body");
    EXPECT_TRUE(rig.player->getPlayerInputMultiAxesState("Movement"));
    EXPECT_FALSE(rig.player->getPlayerInputMultiAxesState("Weapons"));
}

TEST(InputFilters, TheMovementAxisCanBeShownAsText)
{
    ControlsRig rig;
    const auto display = rig.world.add<showPlayerInputValues>();
    display->inputText = rig.world.spawn<Text>("ui/label");
    display->playerInput = rig.player;

    rig.user.keyDown(KeyCode::W);
    // Gives the axis time to reach 1, as the text shows its value to two decimals.
    rig.world.run(0.5s);
    EXPECT_EQ(display->inputText->text(), "(0.00, 1.00)");
}

}
}
