// The security station behind Lot 12, played by keyboard and mouse, by gamepad and by finger.
#include "devices/closets/closetSystem.h"
#include "devices/doors/doorSystem.h"
#include "devices/doors/hologramDoor.h"
#include "devices/examine/examineObjectSystem.h"
#include "devices/hacking/hackTerminal.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/padlock/padlockSystem.h"
#include "devices/terminals/accessTerminal.h"
#include "devices/terminals/computerDevice.h"
#include "platform/input/Screen.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeldTouchButtons.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Plays the Security station's terminal, computer, padlock, wardrobe, owl and hologram door by
// keyboard and mouse, by gamepad and by touch. SecurityStation finds the devices and carries the
// helpers; the fixtures combine it with the test framework, and the phone ones start the session
// with touch controls. A test stands before a device, uses it, waits for its usingDevice flag and
// then for the camera to arrive, and only then presses keys on its screen. The last tests repeat
// the phone's layout on two screen sizes.
constexpr float facingTheDevices = -90;  // The devices face the lot, +x.

// Searches the named object and its children, including inactive ones. The object itself must
// exist, but the component may be missing, which some tests check first.
template <class T> Ref<T> part(std::string_view name)
{
    return findObject(name)->getComponentInChildren<T>(Inactive::include);
}

// Not a test fixture by itself: it is a plain session, so that the keyboard and the phone fixtures
// can each add the test base to it.
class SecurityStation : public PlaySession {
protected:
    explicit SecurityStation(bool phone = false) : PlaySession(60, phone) {}

    /// Stands before a device of the station, at its distance across from it, and lets the prompt find it.
    void standBefore(std::string_view device, float distance = 1.2f)
    {
        const auto station = findObject("Security")->transform();
        // The device's place in the station's own frame, where the devices face +x. One at x 2, z
        // 3 with a distance of 1.2 puts the player at 3.2, 0, 3, on the floor and turned towards
        // it.
        const Vec3 at = station->inverseTransformPoint(findObject(device)->transform()->position());
        goTo("Security", {at.x + distance, 0, at.z}, facingTheDevices);
        world.run(0.5s);
    }

    /// A widget's centre on the screen, on a device's world canvas.
    static Vec2 onScreen(Ref<SceneObject> widget) { return widget->getComponent<RectTransform>()->screenCenter(); }

    void clickWidget(Ref<SceneObject> widget)
    {
        // The centre is worked out at each click, because a widget on a world canvas moves on the
        // screen with the camera.
        user.clickAt(onScreen(widget));
        world.step(2);
    }

    void tapWidget(Ref<SceneObject> widget)
    {
        user.fingerDown(1, onScreen(widget));
        // The press and the release fall in different frames, so that both are seen as a tap.
        world.step();
        user.fingerUp(1);
        world.step(2);
    }

    /// The keys shown while something is examined.
    static Ref<SceneObject> examineScreen()
    {
        return findObject("Action Screens")->transform()->find("Screens/Examine Object")->object();
    }

    // These are filled after the PlaySession base is built, when the scene and the player already
    // exist.
    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<accessTerminal> terminal = part<accessTerminal>("Security/Terminal");
    Ref<computerDevice> computer = part<computerDevice>("Security/Computer");
    Ref<padlockSystem> padlock = part<padlockSystem>("Security/Padlock");
    Ref<closetSystem> wardrobe = part<closetSystem>("Security/Wardrobe");
    Ref<examineObjectSystem> owl = part<examineObjectSystem>("Security/Owl");
    Ref<doorSystem> hologramDoor = part<doorSystem>("Security/Hologram Door");
};

class PlaySecurity : public testing::Test, public SecurityStation {};

class PhoneSecurity : public testing::Test, public SecurityStation {
protected:
    PhoneSecurity() : SecurityStation(true) {}
};

TEST_F(PlaySecurity, TheTerminalRefusesAWrongCodeByMouseTakesTheRightOneByKeysAndUnlocksTheHologramDoor)
{
    ASSERT_TRUE(terminal && hologramDoor);
    EXPECT_TRUE(hologramDoor->locked);
    standBefore("Security/Terminal");
    // The prompt must have picked this terminal, or E would use something else or nothing.
    ASSERT_TRUE(devices->objectToUse == terminal->object());
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return terminal->usingDevice; }, 2s));
    world.run(1.5s);  // The camera reaches the screen.

    const auto keys = terminal->keys->transform();
    // Four wrong digits stay on the display and unlock nothing. The four that follow start a new
    // code and are not added to the old one.
    for (int press = 0; press < 4; press++) clickWidget(keys->find("1")->object());
    EXPECT_EQ(terminal->currectCode->text(), "1111");
    EXPECT_FALSE(terminal->unlocked);

    for (KeyCode key : {KeyCode::Alpha2, KeyCode::Alpha4, KeyCode::Alpha6, KeyCode::Alpha8}) {
        user.press(key);
        world.step(2);
    }
    EXPECT_TRUE(terminal->unlocked);
    // The door's lock follows the terminal's, though not necessarily in the same frame.
    ASSERT_TRUE(world.runUntil([&] { return !hologramDoor->locked; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !terminal->usingDevice; }, 3s));  // The use ends by itself.

    // The hologram panel, now unlocked, opens its door when used.
    world.run(1.5s);
    standBefore("Hologram Door/Panel", 1.4f);
    const auto panel = hologramDoor->hologramDoorManager;
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == panel->object(); }, 2s));
    EXPECT_EQ(panel->hologramText[0]->text(), "OPEN?");
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return hologramDoor->isDoorOpened(); }, 4s));
}

// The parameter is false for the arrow keys and true for the gamepad's stick.
class HackByEachDevice : public PlaySecurity, public testing::WithParamInterface<bool> {};

TEST_P(HackByEachDevice, TheHackPanelsArrowsAreEnteredByTheArrowKeysOrTheGamepadsStick)
{
    const bool gamepad = GetParam();
    standBefore("Security/Terminal");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return terminal->usingDevice; }, 2s));
    world.run(1.5s);
    // The hack is started with the mouse in both cases; only the entry of the arrows differs.
    clickWidget(terminal->hackActiveButton);
    if (gamepad) {
        user.plugInGamepad();  // Picked up for the arrows.
        world.run(0.6s);
    }
    const auto hack = terminal->hackTerminalManager;
    // The arrows count only once the hack has begun to check them.
    ASSERT_TRUE(world.runUntil([&] { return hack->checkHackState; }, 2s));
    world.run(0.5s);

    // Walks over a copy of the order, so the loop does not depend on the hack's own list while
    // input is being handled. Each index means left, right, up or down, from 0 to 3, in both
    // tables below.
    for (int index : List<int>(hack->order)) {
        if (gamepad) {
            const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
            user.moveLeftStick(directions[index]);
            world.step(2);
            // The stick returns to the centre between arrows, so that two equal arrows in a row
            // are two pushes and not one long one.
            user.moveLeftStick({0, 0});
            world.step(2);
        } else {
            const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
            user.press(arrows[index]);
            world.step(2);
        }
    }
    EXPECT_TRUE(hack->hacked);
    EXPECT_TRUE(terminal->unlocked);
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndGamepad, HackByEachDevice, testing::Bool());

TEST_F(PlaySecurity, TheComputerTakesItsPasswordFromTheKeyboardAfterRefusingAWrongOne)
{
    standBefore("Security/Computer");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return computer->usingDevice; }, 2s));
    world.run(1.5s);

    // Lacks the digits at the end, so Return refuses it. The prompt word comes back, and the
    // player stays at the computer to try again.
    user.type("owl");
    user.press(KeyCode::Return);
    world.step(2);
    EXPECT_FALSE(computer->unlocked);
    EXPECT_EQ(computer->currentCode->text(), "Password");
    EXPECT_TRUE(computer->usingDevice);
    world.run(0.5s);

    // The same word with 42 after it, this time by single keys, digits included.
    for (KeyCode key : {KeyCode::O, KeyCode::W, KeyCode::L, KeyCode::Alpha4, KeyCode::Alpha2, KeyCode::Return}) {
        user.press(key);
        world.step(2);
    }
    EXPECT_TRUE(computer->unlocked);
    EXPECT_TRUE(world.runUntil([&] { return computer->computerUnlockedContent->activeInHierarchy(); }, 3s));
}

TEST_F(PlaySecurity, ThePadlockOpensByDigitsAfterTheMouseWheelTurnsAWrongNumber)
{
    standBefore("Security/Padlock");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return padlock->usingDevice; }, 2s));
    world.run(1.5s);

    user.scroll(-1);
    world.run(0.5s);
    // One step of the wheel takes the first wheel from 0 to 1, which is not yet the code.
    EXPECT_EQ(padlock->wheels[0]->currentNumber, 1);
    EXPECT_FALSE(padlock->unlocked);

    // Each digit sets one wheel in turn, the first again among them, so the 1 left there becomes
    // 3. The pause lets a wheel turn before the next digit.
    for (KeyCode key : {KeyCode::Alpha3, KeyCode::Alpha1, KeyCode::Alpha4}) {
        user.press(key);
        world.run(0.4s);
    }
    EXPECT_TRUE(padlock->unlocked);
    EXPECT_TRUE(world.runUntil([&] { return !padlock->usingDevice; }, 3s));
}

TEST_F(PlaySecurity, TheWardrobesNoteShowsOnlyWhileADoorIsOpenAndTheOwlTurnsUnderTheMouse)
{
    const auto note = wardrobe->transform()->find("Note")->object();
    EXPECT_FALSE(note->activeSelf());
    standBefore("Wardrobe/Left Door", 1.4f);
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == findObject("Security/Wardrobe/Left Door"); }, 2s));
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return wardrobe->closetDoorList[0]->opened; }, 3s));
    EXPECT_TRUE(note->activeSelf());
    // The player has not moved, so the same door must still be offered, or the next E could not
    // close it.
    world.run(0.5s);
    ASSERT_TRUE(devices->objectToUse) << "nothing to use";
    EXPECT_EQ(devices->objectToUse->name(), "Left Door");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return wardrobe->closetDoorList[0]->closed; }, 3s));
    EXPECT_FALSE(note->activeSelf());

    standBefore("Security/Owl");
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return owl->usingDevice; }, 2s));
    world.run(1.5s);
    EXPECT_TRUE(examineScreen()->activeInHierarchy());  // Its keys are shown.
    const Quat before = owl->objectTransform->rotation();
    // A fifth of the screen's width to the right: from 640 to 896 on a screen 1280 wide.
    user.drag(Vec2(Screen::width() * 0.5f, Screen::height() * 0.5f),
              Vec2(Screen::width() * 0.7f, Screen::height() * 0.5f));
    world.step(2);
    EXPECT_FALSE(isNear(owl->objectTransform->rotation(), before));

    user.press(KeyCode::F2);
    world.step(2);
    EXPECT_TRUE(owl->showingMessage);
    // E ends the examining while the message is still up, so leaving must clear the message and
    // the key hints too.
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return !owl->usingDevice; }, 2s));
    EXPECT_FALSE(owl->showingMessage);
    EXPECT_FALSE(examineScreen()->activeInHierarchy());
}

// A gamepad types the computer's password by its cursor, which the right stick moves, and A, as the station's sign
// says; the terminal, whose Hack key has the focus, it hacks.
TEST_F(PlaySecurity, TheGamepadsCursorTypesTheComputersPassword)
{
    user.plugInGamepad();
    // Time for the game to notice the gamepad and take its input.
    world.run(0.6s);
    standBefore("Security/Computer");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return computer->usingDevice; }, 2s));
    world.run(1.5s);
    // The names are those of the key widgets, so the digits are spelt alpha4 and alpha2.
    for (const char* key : {"o", "w", "l", "alpha4", "alpha2"}) {
        steerCursorTo(onScreen(computer->keyboard->transform()->find(key)->object()));
        user.press(GamepadButton::A);
        world.step(2);
    }
    TestUser::screenshot("computer_gamepad.png");
    // Read before the return key is pressed, so that the text is checked on its own, apart from
    // whether it is accepted.
    EXPECT_EQ(computer->currentCode->text(), "owl42");
    steerCursorTo(onScreen(computer->keyboard->transform()->find("return")->object()));
    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_TRUE(computer->unlocked);
}

TEST_F(PlaySecurity, TheGamepadsSticksOpenThePadlockAndTurnTheOwl)
{
    user.plugInGamepad();
    world.run(0.6s);
    standBefore("Security/Padlock");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return padlock->usingDevice; }, 2s));
    world.run(1.5s);

    // A short push and a release make one step. The wait after it lets the wheel finish turning
    // before the next.
    const auto push = [&](Vec2 stick) {
        user.moveLeftStick(stick);
        world.step(2);
        user.moveLeftStick({0, 0});
        world.run(0.3s);
    };
    for (int step = 0; step < 3; step++) push({0, 1});  // The marked wheel up to 3.
    // A push to the right marks the next wheel. From wheels at 0, three pushes up, then one, then
    // four spell 314.
    push({1, 0});
    push({0, 1});
    push({1, 0});
    for (int step = 0; step < 4; step++) push({0, 1});
    EXPECT_EQ(padlock->currentCodeOnWheels, "314");
    EXPECT_TRUE(padlock->unlocked);
    ASSERT_TRUE(world.runUntil([&] { return !padlock->usingDevice; }, 3s));

    // The player is let go from the padlock before he is moved to the owl.
    world.run(1s);
    standBefore("Security/Owl");
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return owl->usingDevice; }, 2s));
    world.run(1.5s);
    const Quat before = owl->objectTransform->rotation();
    user.moveRightStick({1, 0});
    world.run(0.3s);
    user.moveRightStick({0, 0});
    EXPECT_FALSE(isNear(owl->objectTransform->rotation(), before));
    user.press(GamepadButton::Y);
    EXPECT_TRUE(world.runUntil([&] { return !owl->usingDevice; }, 2s));
}

TEST_F(PhoneSecurity, FingersTypeTheComputersPasswordOnItsScreen)
{
    standBefore("Security/Computer");
    // On a phone the Use button on the screen takes the place of the E key.
    user.fingerDown(1, TestUser::centreOf("General/Use"));
    world.step();
    user.fingerUp(1);
    ASSERT_TRUE(world.runUntil([&] { return computer->usingDevice; }, 2s));
    world.run(1.5s);
    const auto keyboard = computer->keyboard->transform();
    tapWidget(keyboard->find("o")->object());
    EXPECT_EQ(computer->currentCode->text(), "o");
    // Clears the single letter. Left in place, it would make the next word start with two of them.
    tapWidget(keyboard->find("backspace")->object());
    // Typed to the end and sent: owl41 is refused and the text goes back to the prompt.
    for (const char* key : {"o", "w", "l", "alpha4", "alpha1", "return"}) tapWidget(keyboard->find(key)->object());
    EXPECT_FALSE(computer->unlocked);  // The wrong last digit.
    EXPECT_EQ(computer->currentCode->text(), "Password");
    EXPECT_TRUE(computer->usingDevice);
    world.run(0.5s);
    for (const char* key : {"o", "w", "l", "alpha4", "alpha2"}) tapWidget(keyboard->find(key)->object());
    EXPECT_EQ(computer->currentCode->text(), "owl42");
    tapWidget(keyboard->find("return")->object());
    EXPECT_TRUE(computer->unlocked);
}

TEST_F(PhoneSecurity, AFingerHeldOnEachWheelTurnsItUntilThePadlockOpens)
{
    standBefore("Security/Padlock");
    user.fingerDown(1, TestUser::centreOf("General/Use"));
    world.step();
    user.fingerUp(1);
    ASSERT_TRUE(world.runUntil([&] { return padlock->usingDevice; }, 2s));
    world.run(1.5s);

    const int combination[] = {3, 1, 4};
    for (int wheel = 0; wheel < 3; wheel++) {
        const auto& info = padlock->wheels[wheel];
        user.fingerDown(1, onScreen(info->wheelTransform->object()));
        // The finger stays down while the wheel turns by itself, and is lifted as soon as the
        // wheel shows its digit.
        EXPECT_TRUE(world.runUntil([&] { return info->currentNumber == combination[wheel]; }, 3s)) << wheel;
        user.fingerUp(1);
        // The next wheel is touched only after this one has stopped. If it had not stopped in
        // time, the lock's state below would show it.
        world.runUntil([&] { return !info->wheelRotating; }, 1s);
        world.step(2);
    }
    EXPECT_TRUE(padlock->unlocked);
}

// On a phone the buttons of play did nothing while a screen held the player: while the terminal or the computer is
// used only the general buttons stay, Use to step back and Pause among them, with no stick, on a phone's screen and on
// a long one; and every button of play comes back as the use ends, whether the code ends it or Use does.
class PhoneSecurityOfSize : public PhoneSecurity, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void tapUse()
    {
        user.fingerDown(1, TestUser::centreOf("General/Use"));
        world.step();
        user.fingerUp(1);
    }
};

TEST_P(PhoneSecurityOfSize, TheTerminalAndTheComputerLeaveOnlyTheGeneralButtonsWhileUsed)
{
    Screen::setResolution(GetParam().first, GetParam().second, false);
    // Lets the canvases lay themselves out again for the new size.
    world.run(0.5s);
    standBefore("Security/Terminal");
    using namespace heldTouchButtons;
    // Checked before the use as well, to show that the buttons hidden later were there to begin
    // with.
    expectButtonsOfPlay("walking up");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return terminal->usingDevice; }, 2s));
    world.run(1.5s);
    TestUser::screenshot(fmt::format("terminal_phone_{}.png", GetParam().first));
    expectOnlyGeneralButtons("the terminal");
    for (const char* key : {"2", "4", "6", "8"}) tapWidget(terminal->keys->transform()->find(key)->object());
    EXPECT_TRUE(terminal->unlocked);
    ASSERT_TRUE(world.runUntil([&] { return !terminal->usingDevice; }, 3s));  // The code ends the use.
    world.run(1s);
    expectButtonsOfPlay("the terminal");

    standBefore("Security/Computer");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return computer->usingDevice; }, 2s));
    world.run(1.5s);
    TestUser::screenshot(fmt::format("computer_phone_{}.png", GetParam().first));
    expectOnlyGeneralButtons("the computer");
    tapWidget(computer->keyboard->transform()->find("o")->object());
    // The same Use button that began the use ends it, this time with nothing unlocked.
    EXPECT_EQ(computer->currentCode->text(), "o") << "the screen's keys still take a finger";
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return !computer->usingDevice; }, 3s));
    world.run(1s);
    expectButtonsOfPlay("the computer");
    TestUser::screenshot(fmt::format("computer_left_phone_{}.png", GetParam().first));
}

/// Where a widget lies on the screen, on the HUD's canvas or on a device's world canvas seen by the main camera.
Rect screenRectOf(Ref<SceneObject> widget)
{
    const Ref<Camera> view = Camera::main();
    const auto canvas = widget->getComponentInParent<Canvas>();
    // Corners on a world canvas are points in the scene and must pass through the camera. Those on
    // the HUD's canvas are already in screen pixels.
    const bool inTheWorld = canvas && canvas->renderMode() == Canvas::RenderMode::world;
    // Starts inside out, so that the first corner sets both ends. A key seen at an angle gets the
    // upright rectangle around its four corners, which is never smaller than the key.
    Vec2 low{Math::infinity, Math::infinity}, high{-Math::infinity, -Math::infinity};
    for (const Vec3& corner : widget->getComponent<RectTransform>()->worldCorners()) {
        const Vec2 point = inTheWorld ? view->worldToScreenPoint(corner).xy() : corner.xy();
        low = Vec2::min(low, point);
        high = Vec2::max(high, point);
    }
    return Rect::fromMinMax(low, high);
}

// The computer's screen lay under the grenade counter, whose panel covered the Shift key, and under a phone's Use
// button, which covered the 0: every key now lies whole on the screen and clear of whatever the HUD shows, and the
// counter is back as the player steps away.
TEST_P(PhoneSecurityOfSize, EveryKeyOfTheComputerLiesOnTheScreenClearOfTheHudAndTheButtons)
{
    Screen::setResolution(GetParam().first, GetParam().second, false);
    world.run(0.5s);
    standBefore("Security/Computer");
    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return computer->usingDevice; }, 2s));
    world.run(1.5s);

    const auto counter = findObject("Player HUD/Grenades");
    // The counter is hidden by its alpha and not switched off, so activeInHierarchy would not
    // tell. It is therefore checked here and left out of the list below.
    EXPECT_EQ(counter->getComponent<CanvasGroup>()->alpha(), 0);
    std::vector<std::string> shown;
    for (const char* path : {"Touch Buttons/General/Use", "Touch Buttons/General/Map", "Player HUD/Quick Access Bar",
                             "Player HUD/Status Bars", "Map/Compass", "Map/Map Window"}) {
        const auto widget = findObject(path);
        // Only what is there and active can cover a key; the map's parts, for example, may be
        // absent.
        if (widget && widget->activeInHierarchy()) shown.push_back(path);
    }
    // With an empty list the overlap checks below would pass without testing anything.
    ASSERT_GE(shown.size(), 3u) << "the Use button, the quick access bar and the bars at least";

    const Rect screen = Rect::fromMinMax({0, 0}, {float(Screen::width()), float(Screen::height())});
    const auto keys = computer->keyboard->transform();
    // Every child of the keyboard is taken as a key, so one added later is checked too.
    for (int index = 0; index < keys->childCount(); index++) {
        const auto key = keys->child(index)->object();
        const Rect place = screenRectOf(key);
        // The far corner is moved in by a pixel, so a key that ends exactly at the screen's edge
        // still passes: at 1280 on a screen 1280 wide, 1279 is tested.
        EXPECT_TRUE(screen.contains(place.min()) && screen.contains(place.max() - Vec2{1, 1})) << key->name();
        for (const auto& path : shown)
            EXPECT_FALSE(place.overlaps(screenRectOf(findObject(path)))) << key->name() << " under " << path;
    }

    tapUse();
    ASSERT_TRUE(world.runUntil([&] { return !computer->usingDevice; }, 3s));
    EXPECT_EQ(counter->getComponent<CanvasGroup>()->alpha(), 1);
}

// A common phone shape and a longer one, about 1.78 and 2.17 times as wide as high. The tests are
// named by size, such as 1280x720.
INSTANTIATE_TEST_SUITE_P(, PhoneSecurityOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}
}
