/*
 * Feeds device events to the input system and checks what gameplay reads of them frame by frame.
 * Events posted directly wait until world.step, whereas the tests read the result of most TestUser
 * calls without a step of their own. Several changes of one key or finger that arrive together are
 * spread over the following frames, which the tap, click and finger tests depend on. The fixture
 * gives each test a new world and user.
 */
#include "support/testing.h"

#include "platform/app/AllocationCounter.h"
#include "platform/input/InputProbe.h"
#include "platform/input/internal/InputSystem.h"

namespace Torvane {
namespace {

class InputTest : public testing::Test {
protected:
    static void post(DeviceEvent event) { InputSystem::current().post(std::move(event)); }

    /// Of the next frames: D went down, H held, U went up, - at rest.
    std::string history(KeyCode key, int frames)
    {
        std::string result;
        for (int frame = 0; frame < frames; ++frame) {
            world.step();
            // Press and release are asked before the hold, so a frame in which both a press and a
            // hold are true counts as D.
            result += Input::keyDown(key) ? 'D' : Input::keyUp(key) ? 'U' : Input::key(key) ? 'H' : '-';
        }
        return result;
    }

    TestWorld world;
    // Declared after the world it refers to: members are built in order and destroyed in reverse,
    // so the user never outlives its world.
    TestUser user{world};
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen)
{
    // The three changes are applied one per frame, so the four frames read down, up, down and
    // held.
    for (bool down : {true, false, true}) post(KeyEvent{KeyCode::Space, down});
    EXPECT_FALSE(Input::key(KeyCode::Space));
    EXPECT_EQ(history(KeyCode::Space, 4), "DUDH");
}

TEST_F(InputTest, ARepeatIsNoNewPress)
{
    user.keyDown(KeyCode::Backspace);
    // A second down without an up between is a repeat: the key stays held, but no press is
    // reported.
    user.keyDown(KeyCode::Backspace);
    EXPECT_TRUE(Input::keyRepeat(KeyCode::Backspace));
    EXPECT_FALSE(Input::keyDown(KeyCode::Backspace));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, KeyCodesAscendAndConvertToAndFromNames)
{
    EXPECT_TRUE(std::ranges::is_sorted(allKeyCodes()));
    // Each code must come back from its own name in lower case, so lookup ignores case and no two
    // codes can share a name.
    for (KeyCode key : allKeyCodes()) EXPECT_EQ(findKeyCode(Strings::lower(keyCodeName(key))), key);
    EXPECT_EQ(findKeyCode("7"), KeyCode::Alpha7);
    EXPECT_EQ(findKeyCode("Spacebar"), std::nullopt);

    // A bindings file may hold any number.
    for (int code : {-1, 200, 340, 100000}) EXPECT_FALSE(Input::key(static_cast<KeyCode>(code)));
}

TEST_F(InputTest, MovementAxesEaseEvenWhilePausedAndSnapWhenReversed)
{
    world.setTimeScale(0);
    user.keyDown(KeyCode::D);
    EXPECT_EQ(Input::axisRaw("Horizontal"), 1);
    // One frame moves the axis by 0.1 although the time scale is zero, so easing runs on unscaled
    // time.
    EXPECT_NEAR(Input::axis("Horizontal"), 0.1f, 1e-4f);

    world.run(0.5s);
    EXPECT_EQ(Input::axis("Horizontal"), 1);

    user.perform({KeyEvent{KeyCode::D, false}, KeyEvent{KeyCode::LeftArrow, true}});
    // The axis drops from 1 to 0 at once and eases on from there; without the snap it would read
    // 0.9.
    EXPECT_NEAR(Input::axis("Horizontal"), -0.1f, 1e-4f);
    EXPECT_THROW(Input::axis("Horizontl"), Fault);
    EXPECT_THROW(Input::axis("DPad Xtra"), Fault);
}

TEST_F(InputTest, EachGamepadHasItsOwnButtonsAndAxes)
{
    user.plugInGamepad(1, "First");
    user.plugInGamepad(2, "Second");
    // The slight 0.1 sideways must be swallowed as Horizontal X2 reads 0 below, while the full -1
    // comes through.
    user.moveLeftStick({0.1f, -1}, 2);
    user.moveAxis(GamepadAxis::RightTrigger, 1, 2);
    user.buttonDown(GamepadButton::Y, 2);

    EXPECT_TRUE(Input::keyDown("joystick 2 button 3"));
    // This code names no gamepad, so the press on the second one shows through it as well.
    EXPECT_TRUE(Input::keyDown(KeyCode::JoystickButton3));
    for (const char* other : {"joystick 1 button 3", "joystick 0 button 3", "joystick 2 button 19", ""}) {
        EXPECT_FALSE(Input::key(other)) << other;
    }

    // Gamepad numbers 0 and 99 give zero where a misspelt axis would fault, and plain Vertical
    // does not follow the second stick.
    const std::pair<const char*, float> axes[] = {
        {"Vertical Y2", -1}, {"Horizontal X2", 0}, {"Right Trigger 2", 1}, {"Vertical Y1", 0},
        {"Vertical Y0", 0},  {"Vertical Y99", 0},  {"Vertical", 0},
    };
    for (const auto& [name, value] : axes) EXPECT_EQ(Input::axis(name), value) << name;
}

TEST_F(InputTest, UnpluggingAGamepadReleasesItAndKeepsTheOthersNumbers)
{
    user.plugInGamepad(1, "First");
    user.plugInGamepad(2, "Second");
    // Without a number the stick and the button go to the first gamepad, as the checks after its
    // unplugging show.
    user.moveLeftStick({1, 0});
    user.buttonDown(GamepadButton::A);

    user.unplugGamepad(1);
    EXPECT_TRUE(Input::keyUp("joystick 1 button 0"));
    EXPECT_EQ(Input::axis("Horizontal X1"), 0);
    // The first gamepad's place in the list is kept, so that the second does not change its
    // number; once that one goes too, the list is empty.
    EXPECT_EQ(Input::gamepadNames(), (List<std::string>{"", "Second"}));

    user.unplugGamepad(2);
    EXPECT_TRUE(Input::gamepadNames().empty());
}

TEST_F(InputTest, AFingerShowsEachPhaseHoweverFastItIs)
{
    // Touches are listed by arrival, not by finger number: finger 3 came first and is touch 0,
    // finger 0 is touch 1.
    user.fingerDown(3, {500, 500});
    post(TouchEvent{0, TouchPhase::Began, {10, 10}});
    post(TouchEvent{0, TouchPhase::Moved, {12, 10}});
    post(TouchEvent{0, TouchPhase::Moved, {15, 10}});
    post(TouchEvent{0, TouchPhase::Ended, {15, 10}});

    // The two moves, from 10 to 12 and on to 15, fold into one frame with a motion of 5, while the
    // beginning and the end each get a frame of their own.
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::Began, 0}, {TouchPhase::Moved, 5}, {TouchPhase::Ended, 0}};
    for (const auto& [phase, motion] : frames) {
        world.step();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
        EXPECT_EQ(Input::touch(1).phase, phase);
        EXPECT_EQ(Input::touch(1).deltaPosition.x, motion);
    }

    world.step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_THROW(Input::touch(1), Fault);
}

TEST_F(InputTest, AClickIsSeenWhereItWasMade)
{
    post(MouseMoveEvent{{}, Vec2(100, 100)});
    post(KeyEvent{KeyCode::Mouse0, true});
    // This later move must wait for another frame, or the click would seem to land at 300, 300.
    post(MouseMoveEvent{{}, Vec2(300, 300)});
    world.step();
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));
}

TEST_F(InputTest, ALockedCursorGivesOnlyMotionAndAWarpGivesNone)
{
    Cursor::setLockMode(CursorLockMode::Locked);
    user.moveMouseBy({50, -20});
    EXPECT_EQ(Input::mousePosition(), Screen::size() / 2);
    // The mouse axes give a tenth of the motion: 50 becomes 5 and -20 becomes -2.
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 5);
    EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -2);

    Cursor::setLockMode(CursorLockMode::None);
    // The target lies outside the screen and is held to its edge, so -40 becomes 0 and 30 stands.
    // The jump must not read as mouse motion.
    Cursor::warp({-40, 30});
    world.step();
    EXPECT_EQ(Input::mousePosition(), Vec2(0, 30));
    EXPECT_EQ(Input::axis("Mouse X"), 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingAndPausesAPhone)
{
    TestUser::usePhone();
    const auto probe = world.add<InputProbe>();
    user.keyDown(KeyCode::W);
    user.fingerDown(0, {10, 10});

    user.setFocus(false);
    EXPECT_TRUE(Input::keyUp(KeyCode::W));
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);

    user.setFocus(true);
    // On a phone each change of focus brings a change of pause right after it.
    EXPECT_EQ(probe->notices, (List<std::string>{"blur", "pause", "focus", "resume"}));
}

TEST_F(InputTest, VirtualControlsAreSharedByNameAndGoWithTheWorld)
{
    VirtualInput::registerAxis("Move Horizontal")->value = 0.5f;
    VirtualInput::pressButton("Sprint");
    EXPECT_EQ(VirtualInput::axis("Move Horizontal"), 0.5f);
    EXPECT_TRUE(VirtualInput::buttonDown("Sprint"));

    world.step();
    VirtualInput::pressButton("Sprint");
    // The button was not released since the first press, so pressing it again is no new press.
    EXPECT_FALSE(VirtualInput::buttonDown("Sprint"));

    world.restart();
    EXPECT_FALSE(VirtualInput::axisExists("Move Horizontal"));
    EXPECT_FALSE(VirtualInput::button("Sprint"));
}

TEST_F(InputTest, SteadyInputAllocatesNothing)
{
    const auto playAFrame = [&] {
        user.moveMouseBy({1, 0});
        return Input::axis("Right Trigger 1") + Input::key("joystick 1 button 0") + Input::key("1") + Input::anyKey();
    };
    // The first frame may allocate while things are set up; a second frame like it must not.
    playAFrame();

    const AllocationCounter allocations;
    playAFrame();
    EXPECT_EQ(allocations.count(), 0);

    // Shows that the counter notices input that does allocate, so the zero above means something.
    user.type(std::string(100, 'a'));
    EXPECT_GT(allocations.count(), 0);
}

}
}
