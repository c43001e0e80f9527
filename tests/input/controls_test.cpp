/*
 * Drives the shipped controls with simulated keys, gamepads, mouse and fingers and checks what
 * reaches the player, a vehicle, the panels and the cursor. Apart from two tests that set up a
 * bare world themselves, each starts a ControlsRig, sends input through its user, steps the world
 * so that frames pass, and reads the "Jump" counters, an axis or a component's fields. Gamepad
 * input comes after plugInGamepad(), and touch input needs a rig made for the phone. Where an
 * exact amount per frame matters, the test fixes the frame rate first.
 */
#include "game/GamePlayManager.h"
#include "input/ControlsRig.h"
#include "input/actions/inputActionManager.h"
#include "input/actions/inputManager.h"
#include "input/gamepad/mouseCursorController.h"
#include "input/touch/playerInputPanelSystem.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {
namespace {

constexpr auto phone = ControlsRig::Device::phone;

TEST(PlayerControls, AKeyAndAGamepadButtonFireTheSameAction)
{
    ControlsRig rig;

    rig.user.hold(KeyCode::Space, 0.2s);
    EXPECT_EQ(rig.jumpPresses, 1);
    // The answer follows the device in use: "Space" with the keyboard, "A" once a gamepad is
    // plugged in.
    EXPECT_EQ(rig.map->getButtonKey("Jump"), "Space");

    rig.plugInGamepad();
    rig.user.press(GamepadButton::A);
    EXPECT_EQ(rig.jumpPresses, 2);
    EXPECT_EQ(rig.map->getButtonKey("Jump"), "A");

    // Under the pause neither the button nor the key reaches the binding, so the count stays at 2.
    findInScene<gameManager>()->setGamePauseState(true);
    rig.world.step();
    rig.user.press(GamepadButton::A);
    rig.user.press(KeyCode::Space);
    EXPECT_EQ(rig.jumpPresses, 2);
}

// A key let go under a pause is let go in the game as it goes on, and one still held stays held, whatever the places
// of the player's groups against the map's: here the movement group comes second in the player's list.
TEST(PlayerControls, AKeyHeldThroughAPauseIsLetGoOnceWhereverThePlayersGroupLies)
{
    ControlsRig rig;
    auto& groups = rig.player->multiAxesList;
    std::swap(groups[0], groups[1]);
    rig.player->bakeBindings();
    // The moved group keeps its link to the map's first group, so its place in the player's list
    // is 1 and its index in the map 0. Were the two equal, code that mixes them up would pass
    // unnoticed.
    ASSERT_EQ(groups[1]->multiAxesStringIndex, 0);

    const Ref<gameManager> game = findInScene<gameManager>();
    const auto pauseAndGoOn = [&](bool letGoUnderThePause) {
        game->setGamePauseState(true);
        rig.world.step(3);
        if (letGoUnderThePause) rig.user.keyUp(KeyCode::Space);
        rig.world.step(3);
        game->setGamePauseState(false);
        rig.world.step(3);
    };

    rig.user.keyDown(KeyCode::Space);
    rig.world.step(3);
    pauseAndGoOn(true);
    EXPECT_EQ(std::pair(rig.jumpPresses, rig.jumpReleases), std::pair(1, 1)) << "let go under the pause";

    rig.user.keyDown(KeyCode::Space);
    rig.world.step(3);
    // Going on with the key still down must give neither a release nor another press: only the new
    // keyDown takes the counts from (1, 1) to (2, 1), and the keyUp after the pause makes them (2,
    // 2).
    pauseAndGoOn(false);
    EXPECT_EQ(std::pair(rig.jumpPresses, rig.jumpReleases), std::pair(2, 1)) << "the key is still held";
    rig.user.keyUp(KeyCode::Space);
    rig.world.step(3);
    EXPECT_EQ(std::pair(rig.jumpPresses, rig.jumpReleases), std::pair(2, 2));
}

// A trigger is an axis, so a press has to be made out of its change of value: five frames at 1
// count once, and the return to 0 counts as the one release.
TEST(PlayerControls, ATriggerReportsOnePressAndOneRelease)
{
    ControlsRig rig;
    rig.jump().joystickButton = inputManager::joystickButtons::RightTrigger;
    rig.plugInGamepad();

    rig.user.moveAxis(GamepadAxis::RightTrigger, 1);
    rig.world.step(5);
    EXPECT_EQ(std::pair(rig.jumpPresses, rig.jumpReleases), std::pair(1, 0));

    rig.user.moveAxis(GamepadAxis::RightTrigger, 0);
    rig.world.step(5);
    EXPECT_EQ(std::pair(rig.jumpPresses, rig.jumpReleases), std::pair(1, 1));
}

TEST(PlayerControls, KeysAndSticksMoveThePlayer)
{
    ControlsRig rig;
    rig.user.hold(KeyCode::W, 1s);
    EXPECT_GT(rig.player->transform()->position().z, 1);

    rig.plugInGamepad();
    rig.user.moveLeftStick({1, 0});
    EXPECT_EQ(rig.player->getPlayerMovementAxis(), Vec2(1, 0));

    rig.player->useMovementOrientation = true;
    // With the horizontal orientation set to false the x axis is mirrored: the stick still leans
    // to (1, 0) and the player reads (-1, 0).
    rig.player->setHorizontalMovementOrientationValue(false);
    rig.world.step();
    EXPECT_EQ(rig.player->getPlayerRawMovementAxis(), Vec2(-1, 0));

    // The override takes the place of the movement axis, while getAuxMovementAxis() goes on giving
    // the device's own value, still mirrored from above.
    rig.player->overrideInputValues({0, 0.5f}, true);
    rig.world.step();
    EXPECT_EQ(rig.player->getPlayerMovementAxis(), Vec2(0, 0.5f));
    EXPECT_EQ(rig.player->getAuxMovementAxis(), Vec2(-1, 0));
}

TEST(PlayerControls, AFingerFiresTheActionAndEveryTouchButtonIsFound)
{
    ControlsRig rig(phone);

    rig.user.click("Touch Buttons/On Foot/Jump");
    EXPECT_EQ(rig.jumpPresses, 1);
    EXPECT_FALSE(rig.world.logged("uses the touch button"));
    EXPECT_FALSE(rig.world.logged("trying to use a touch"));
}

TEST(PlayerControls, ATouchButtonsPressAndReleaseStayReportedUntilGameTimeMoves)
{
    ControlsRig rig(phone);
    const auto jump = findObject("Touch Buttons/On Foot/Jump")->getComponent<touchButtonListener>();
    const Vec2 centre = TestUser::centreOf("Touch Buttons/On Foot/Jump");

    // The clearing waits 0.001 s of game time, which does not pass while time stands still.
    rig.world.setTimeScale(0);
    rig.user.fingerDown(0, centre);
    rig.world.step(3);
    EXPECT_TRUE(jump->pressedDown);
    rig.user.fingerUp(0);
    rig.world.step(3);
    // The press flag outlasts the finger: both flags are up together until game time moves again.
    EXPECT_TRUE(jump->pressedDown);
    EXPECT_TRUE(jump->pressedUp);

    rig.world.setTimeScale(1);
    rig.world.step(2);
    EXPECT_FALSE(jump->pressedDown);
    EXPECT_FALSE(jump->pressedUp);

    // The flag is set by the touch itself, with no step between. It is cleared two frames on with
    // the finger still down, so it marks the press and not the hold.
    rig.user.fingerDown(0, centre);
    EXPECT_TRUE(jump->pressedDown);
    rig.world.step(2);
    EXPECT_FALSE(jump->pressedDown);
    rig.user.fingerUp(0);
}

// Switching a held button off clears its three flags and nothing else: its icon keeps the press colour.
TEST(PlayerControls, AHeldTouchButtonSwitchedOffDropsItsFlagsAndKeepsItsColour)
{
    ControlsRig rig(phone);
    const auto jump = findObject("Touch Buttons/On Foot/Jump")->getComponent<touchButtonListener>();
    ASSERT_TRUE(jump->buttonIcon);
    jump->changeColorOnPress = true;
    jump->useCurrentColorForRelease = false;
    jump->releaseColor = Color(1, 1, 1, 1);
    jump->pressColor = Color(1, 0, 0, 1);
    // Fast enough for the icon to reach the exact press colour within the two frames below; with
    // white for release, an icon that changed back would show.
    jump->colorChangeSpeed = 1000;

    rig.user.fingerDown(0, TestUser::centreOf("Touch Buttons/On Foot/Jump"));
    rig.world.step(2);
    ASSERT_TRUE(jump->pressed);
    ASSERT_EQ(jump->buttonIcon->color(), Color(1, 0, 0, 1));

    // The finger is still down here, so the flags are dropped by the switching off and not by a
    // release.
    jump->setEnabled(false);
    rig.world.step(2);
    EXPECT_FALSE(jump->pressed || jump->pressedDown || jump->pressedUp);
    EXPECT_EQ(jump->buttonIcon->color(), Color(1, 0, 0, 1));
    rig.user.fingerUp(0);
}

TEST(PlayerControls, TwoThumbsMoveAndLookAtOnce)
{
    ControlsRig rig(phone);
    const Vec2 left = Screen::size() * Vec2(0.15f, 0.3f);
    const Vec2 right = Screen::size() * Vec2(0.55f, 0.6f);
    rig.user.fingerDown(0, left);
    rig.user.fingerDown(1, right);
    // Finger 0 goes up 200 pixels and stays there, which holds the stick at its full value, y = 1.
    rig.user.fingerMove(0, left + Vec2(0, 200));

    float turned = 0;
    // The look pad reports the move of one frame, so the axis is read after each move of 10 pixels
    // and summed. A total above 2 over four frames means more than 0.5 a frame on average, while
    // the other thumb stays on the stick.
    for (int frame = 1; frame <= 4; ++frame) {
        rig.user.fingerMove(1, right + Vec2(10 * frame, 0));
        turned += rig.player->getPlayerMouseAxis().x;
    }
    EXPECT_GT(turned, 2);
    EXPECT_NEAR(rig.player->getPlayerMovementAxis().y, 1, 0.001);

    rig.player->enableOrDisableTouchControls(false);
    rig.world.step();
    EXPECT_EQ(rig.player->getPlayerMovementAxis(), Vec2::zero);
}

// Taking the last finger to begin, the stick would follow the thumb that landed on the look pad with it.
TEST(PlayerControls, ThumbsLandingInOneFrameEachTakeTheControlUnderThem)
{
    ControlsRig rig(phone);
    const Vec2 left = Screen::size() * Vec2(0.15f, 0.3f);
    const Vec2 right = Screen::size() * Vec2(0.55f, 0.6f);
    // One call brings both touches in the same frame, finger 1 last in the list, where two calls
    // of fingerDown would bring them one after the other.
    rig.user.perform({TouchEvent{0, TouchPhase::Began, left}, TouchEvent{1, TouchPhase::Began, right}});
    rig.user.perform(
        {TouchEvent{0, TouchPhase::Moved, left + Vec2(0, 200)}, TouchEvent{1, TouchPhase::Moved, right + Vec2(10, 0)}});
    rig.world.step();

    EXPECT_EQ(rig.player->touchMovementControl->currentFingerId, 0);
    EXPECT_EQ(rig.player->touchCameraControl->currentFingerId, 1);
    EXPECT_NEAR(rig.player->getPlayerMovementAxis().y, 1, 0.001);
    EXPECT_NEAR(rig.player->getPlayerMovementAxis().x, 0, 0.001);
}

// A stick's value is the finger's offset from the base over the radius, and its image rests on the circle beyond it;
// a pad's value is the finger's move in one frame over the radius, times the pad's own factors.
TEST(PlayerControls, TheSticksCountOffsetsAndMovesInRadii)
{
    ControlsRig rig(phone);
    const Ref<touchJoystick> stick = rig.player->touchMovementControl;
    const Ref<touchJoystick> pad = rig.player->touchCameraControl;
    const Vec2 left = Screen::size() * Vec2(0.15f, 0.3f);
    const Vec2 right = Screen::size() * Vec2(0.55f, 0.6f);

    struct Case {
        float radius;
        Vec2 offset;
        Vec2 value;
        Vec2 resting;  ///< The stick image's offset from the base.
    };
    // (120, 160) is 200 long, beyond the radius of 100, so the value is the direction (0.6, 0.8)
    // and the image rests at (60, 80). A negative radius still gives the value (0, 1) but puts the
    // image on the other side, at (0, -50), and a radius of 0 gives zero instead of a division.
    for (const Case& c : {
             Case{100, {50, 0}, {0.5f, 0}, {50, 0}},
             Case{100, {0, -30}, {0, -0.3f}, {0, -30}},
             Case{100, {300, 0}, {1, 0}, {100, 0}},
             Case{100, {120, 160}, {0.6f, 0.8f}, {60, 80}},
             Case{1, {0, 3}, {0, 1}, {0, 1}},
             Case{-50, {0, 100}, {0, 1}, {0, -50}},
             Case{0, {40, 0}, {0, 0}, {0, 0}},
         }) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", offset " << c.offset.x << " " << c.offset.y);
        stick->dragDistance = c.radius;
        rig.user.fingerDown(0, left);
        rig.user.fingerMove(0, left + c.offset);
        const Vec3 base = stick->stickBase->transform()->position();
        EXPECT_EQ(stick->GetAxis(), c.value);
        EXPECT_EQ(stick->differenceVector, Vec3(c.resting));
        EXPECT_EQ(stick->stick->transform()->position(), base + Vec3(c.resting));
        rig.user.fingerUp(0);
        rig.world.step();
        EXPECT_EQ(stick->GetAxis(), Vec2::zero);
        // -1 means that no finger holds the stick, which leaves it free for the finger of the next
        // case.
        EXPECT_EQ(stick->currentFingerId, -1);
    }

    pad->dragDistance = 10;
    pad->touchPadHorizontalExtraValue = 2;
    pad->touchPadVerticalExtraValue = 0.5f;
    rig.user.fingerDown(1, right);
    // (5, 8) over the radius 10 is (0.5, 0.8), and the factors 2 and 0.5 make it (1, 0.4).
    rig.user.fingerMove(1, right + Vec2(5, 8));
    EXPECT_EQ(pad->difference, Vec3(5, 8, 0));
    EXPECT_EQ(pad->GetAxis(), Vec2(1, 0.4f));
    // The finger is still down but has not moved in this frame; a stick would keep its value here.
    rig.world.step();
    EXPECT_EQ(pad->GetAxis(), Vec2::zero) << "a finger that stays still";
}

// Without the stick, four buttons move the player: at sensitivity 1 and the rate of 5 a second the axis takes 0.2 s to
// reach 1, both sides held bring it back to 0, and the raw axis follows the axis's sign.
TEST(PlayerControls, TheMovementButtonsRampTheAxisAtItsRate)
{
    ControlsRig rig(phone);
    // At 50 frames a second the rate of 5 adds 0.1 a frame: 0.1 after one step, 0.5 after five,
    // and after thirteen it has stopped at 1 and not gone on to 1.3.
    rig.world.setFrameRate(50);
    const Ref<playerInputManager> player = rig.player;
    player->usingTouchMovementJoystick = false;
    player->leftTouchSensitivity = 1;

    player->setPressingTouchHorizontalRightInputState(true);
    rig.world.step();
    EXPECT_NEAR(player->getPlayerMovementAxis().x, 0.1f, 1e-5);
    EXPECT_EQ(player->getPlayerRawMovementAxis(), Vec2(1, 0));
    rig.world.step(4);
    EXPECT_NEAR(player->getPlayerMovementAxis().x, 0.5f, 1e-5);
    rig.world.step(8);
    EXPECT_EQ(player->getPlayerMovementAxis(), Vec2(1, 0));

    // With both sides held the axis heads for 0 by 0.1 a frame. After the first step it is at 0.9,
    // so the raw axis is still 1; the twelve steps more would overshoot by 0.3 if it did not stop
    // at 0.
    player->setPressingTouchHorizontalLeftInputState(true);
    rig.world.step();
    EXPECT_NEAR(player->getPlayerMovementAxis().x, 0.9f, 1e-5);
    EXPECT_EQ(player->getPlayerRawMovementAxis(), Vec2(1, 0));
    rig.world.step(12);
    EXPECT_EQ(player->getPlayerMovementAxis(), Vec2::zero);
    EXPECT_EQ(player->getPlayerRawMovementAxis(), Vec2::zero);
}

TEST(PlayerControls, TouchesStepTheTutorialHoweverFewItsHints)
{
    ControlsRig rig(phone);
    const auto game = createObject("Campaign")->addComponent<GamePlayManager>();
    game->setEnabled(false);
    GamePlayManager::Instance = game;
    rig.map->enableTouchButtonByName("Aim");
    rig.map->enableTouchButtonByName("Shoot");

    rig.user.drag({100, 100}, {100, 200});
    EXPECT_EQ(game->tutorialCount, 1);

    // At this count shooting ends the tutorial only after aiming: the first click on Shoot leaves
    // the preference at 0, and the same click after Aim sets it to 1.
    game->tutorialCount = 2;
    rig.user.click("Weapons/Shoot");
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 0);
    rig.user.click("Weapons/Aim");
    rig.user.click("Weapons/Shoot");
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 1);
}

TEST(PlayerControls, AVehicleTakesItsDriversActionsAndAxes)
{
    ControlsRig rig;
    // The car brings its own bindings but takes the keys from the shipped map. Boost has only a
    // getKeyDown binding, which sets the vertical value to 1 and leaves it there after the key is
    // let go, and with useAxisAsVerticalMovementInput off y comes from that value.
    const auto car = rig.world.build<inputActionManager>(R"(
        components:
          inputActionManager:
            actionMapTemplate: $input/action_map:inputManager
            useAxisAsVerticalMovementInput: false
            multiAxesList:
              - axesName: Vehicles
                axes:
                  - Name: Boost
                    buttonPressType: getKeyDown
                    buttonEvent: [{inputActionManager.setPositiveVerticalMovementAxisValue: 1}]
        bake: [inputActionManager.bakeBindings])");
    car->enableOrDisableInput(true, rig.player->object());
    rig.user.keyDown(KeyCode::D);
    rig.user.press(KeyCode::LeftShift);
    rig.world.run(0.5s);
    EXPECT_EQ(car->getPlayerMovementAxis(), Vec2(1, 1));

    // D is still down, so the axis is zero because the car's input is off. The override below is
    // taken even so.
    car->enableOrDisableInput(false, rig.player->object());
    EXPECT_EQ(car->getPlayerMovementAxis(), Vec2::zero);
    car->overrideInputValues({0.4f, 0.7f}, 0, 0, true);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vec2(0.4f, 0.7f));
}

TEST(PlayerControls, AnActionScreenFollowsTheDevice)
{
    ControlsRig rig;
    const auto screen = rig.world.spawn("input/action_screen");
    const auto panels = rig.player->mainPlayerInputPanelSystem;
    panels->checkInputPanelUISystem();
    panels->screenActionInfoList.add(share(screenActionInfo{
        .screenActionName = "Test",
        .screenActionsGameObject = screen,
        .mainScreenActionGameObject = createObject("Keys"),
        .screenActionsGamepadGameObject = createObject("Buttons"),
    }));

    rig.player->enableOrDisableActionScreen("Test", true);
    // findObject finds active objects only, so it tells here which of the two sets of hints is
    // showing.
    EXPECT_TRUE(screen->activeSelf() && findObject("Keys") && !findObject("Buttons"));

    rig.plugInGamepad();
    rig.user.press(GamepadButton::A);
    EXPECT_TRUE(!findObject("Keys") && findObject("Buttons"));

    // No other screen was shown before this one, so going back just closes it.
    rig.player->enablePreviousActionScreen();
    EXPECT_FALSE(screen->activeSelf());
}

// A scheme shows its panels and hides every other; panels of one name switch together; the scheme before is kept for
// going back, and the main scheme enabled last for returning to.
TEST(PlayerControls, ATouchSchemeShowsItsPanelsAloneAndTheMainOneEnabledLastIsReturnedTo)
{
    TestWorld world;
    const auto panels = world.add<playerInputPanelSystem>("Panels");
    const auto move = createObject("Move"), fireLeft = createObject("Fire Left"),
               fireRight = createObject("Fire Right");
    // Two panels share the name "Fire", to show that a call by name reaches both of them.
    panels->touchPanelsInfoList = {share(touchPanelsInfo{"Move", move}), share(touchPanelsInfo{"Fire", fireLeft}),
                                   share(touchPanelsInfo{"Fire", fireRight})};
    const auto walk =
        share(touchPanelsSchemesInfo{.Name = "Walk", .enabledPanels = {move, fireLeft}, .isMainGameTouchPanel = true});
    const auto drive =
        share(touchPanelsSchemesInfo{.Name = "Drive", .enabledPanels = {fireRight}, .isMainGameTouchPanel = true});
    // Not a main scheme, and it names no panels, so enabling it hides all three.
    const auto menu = share(touchPanelsSchemesInfo{.Name = "Menu"});
    panels->touchPanelsSchemesInfoList = {walk, drive, menu};
    const auto shown = [&] { return std::tuple(move->activeSelf(), fireLeft->activeSelf(), fireRight->activeSelf()); };

    panels->disableTouchPanelByName("Fire");
    EXPECT_EQ(shown(), std::tuple(true, false, false));

    panels->enableTouchPanelSchemeByName("Walk");
    EXPECT_EQ(shown(), std::tuple(true, true, false));
    panels->enableTouchPanelSchemeByName("Drive");
    EXPECT_EQ(shown(), std::tuple(false, false, true));
    EXPECT_TRUE(drive->currentTouchPanelScheme && !walk->currentTouchPanelScheme);
    EXPECT_TRUE(drive->mainGameTouchPanelActive && !walk->mainGameTouchPanelActive);

    // A scheme that is not a main one leaves the main ones' marks alone.
    panels->enableTouchPanelSchemeByName("Menu");
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    EXPECT_TRUE(drive->mainGameTouchPanelActive);
    // Returns to Drive although Menu was enabled after it, and Menu becomes the previous scheme.
    panels->enableCurrentMainTouchPanelScheme();
    EXPECT_EQ(panels->currentTouchPanelsSchemesInfo, drive);
    EXPECT_EQ(panels->previousTouchPanelsSchemesInfo, menu);
    panels->enablePreviousTouchPanelScheme();
    EXPECT_EQ(panels->currentTouchPanelsSchemesInfo, menu);

    // The same scheme twice is both current and previous, and going back enables it again.
    panels->enableTouchPanelSchemeByName("Walk");
    panels->enableTouchPanelSchemeByName("Walk");
    EXPECT_TRUE(panels->currentTouchPanelsSchemesInfo == walk && panels->previousTouchPanelsSchemesInfo == walk);
    // Hidden by hand, so that the panel can only be showing again if going back really enabled the
    // scheme.
    fireLeft->setActive(false);
    panels->enablePreviousTouchPanelScheme();
    EXPECT_EQ(shown(), std::tuple(true, true, false));

    // No scheme has this name: the mark of the current scheme is cleared from all three, while the
    // panels stay as Walk left them.
    panels->enableTouchPanelSchemeByName("Swim");
    EXPECT_FALSE(walk->currentTouchPanelScheme || drive->currentTouchPanelScheme || menu->currentTouchPanelScheme);
    EXPECT_EQ(shown(), std::tuple(true, true, false));
}

// The main game screen gives way to any screen shown in its place and comes back when that one goes; with touch
// controls no screen is shown at all, and the screens' parent comes back only if it was up when they were disallowed.
TEST(PlayerControls, TheMainGameScreenGivesWayToAnotherAndComesBackWhenItGoes)
{
    for (const auto device : {ControlsRig::Device::desktop, phone}) {
        ControlsRig rig(device);
        const auto panels = rig.player->mainPlayerInputPanelSystem;
        panels->checkInputPanelUISystem();
        const auto addScreen = [&](std::string name, bool isMain) {
            const auto root = createObject(name);
            panels->screenActionInfoList.add(share(screenActionInfo{
                .screenActionName = name,
                .screenActionsGameObject = root,
                .isMainGameScreenActionPanel = isMain,
                .mainScreenActionGameObject = createObject(name + " Keys"),
                .screenActionsGamepadGameObject = createObject(name + " Buttons"),
            }));
            root->setActive(false);
            return root;
        };
        const auto main = addScreen("Main", true);
        const auto door = addScreen("Door", false);

        panels->enableSingleActionScreen("Main");
        panels->enableOrDisableActionScreen("Door", true);
        if (device == phone) {
            EXPECT_FALSE(main->activeSelf() || door->activeSelf());
            continue;
        }
        EXPECT_TRUE(door->activeSelf() && !main->activeSelf());
        EXPECT_TRUE(findObject("Door Keys") && !findObject("Door Buttons"));
        panels->enableOrDisableActionScreen("Door", false);
        EXPECT_TRUE(main->activeSelf() && !door->activeSelf());
        EXPECT_EQ(panels->currentScreenActionInfo->screenActionName, "Main");
        EXPECT_EQ(panels->previousScreenActionInfo->screenActionName, "Door");

        // The main screen switched off is no longer brought back.
        panels->disableActionScreen("Main");
        panels->enableOrDisableActionScreen("Door", true);
        panels->enableOrDisableActionScreen("Door", false);
        EXPECT_FALSE(main->activeSelf() || door->activeSelf());

        ASSERT_TRUE(panels->screenActionParent);
        // In the first round the parent is down when the screens are disallowed, so allowing them
        // leaves it down. In the second it is up, so it goes down and comes back.
        panels->screenActionParent->setActive(false);
        panels->setScreenActionPanelsActiveState(false);
        panels->setScreenActionPanelsActiveState(true);
        EXPECT_FALSE(panels->screenActionParent->activeSelf());
        panels->screenActionParent->setActive(true);
        panels->setScreenActionPanelsActiveState(false);
        EXPECT_FALSE(panels->screenActionParent->activeSelf());
        panels->setScreenActionPanelsActiveState(true);
        EXPECT_TRUE(panels->screenActionParent->activeSelf());
    }
}

TEST(PlayerControls, TheGamepadMovesTheCursorAndClicksOnce)
{
    ControlsRig rig;
    rig.plugInGamepad();
    rig.world.run(0.5s);
    const auto button = rig.world.build<Button>(R"(
        extends: ui/canvas
        with: {order: 99}
        children: {Everywhere: {extends: ui/button, with: {anchors: fill, size: 0}}})");
    int clicks = 0;
    button->eventOnClick.addListener(nullptr, [&] { ++clicks; });
    rig.user.press(GamepadButton::Start);
    rig.world.step(3);
    // The button is now both selected and under the cursor, so one press of A could reach it in
    // two ways; clicks has to come out as 1.
    Widgets::select(button->object());
    Cursor::setLockMode(CursorLockMode::None);
    Cursor::warp({300, 100});
    rig.player->getComponent<mouseCursorController>()->showOrHideMouseController(true, true);

    rig.user.moveRightStick({0, 1});
    rig.world.run(0.3s);
    EXPECT_GT(Input::mousePosition().y, 200);
    EXPECT_EQ(Input::mousePosition().x, 300);

    rig.user.press(GamepadButton::A);
    rig.world.step(3);
    EXPECT_EQ(clicks, 1);

    const auto cursor = rig.player->getComponent<mouseCursorController>();
    // At 400 pixels a second and 50 frames a second the cursor steps 8 pixels a frame, however far the stick leans;
    // with time stopped, as under the pause menu, it steps 7.
    const auto stepOf = [&] {
        const float before = cursor->cursorPosition.x;
        rig.world.step();
        return cursor->cursorPosition.x - before;
    };
    cursor->cursorSpeedOnGame = 400;
    cursor->cursorSpeedOnPauseMenu = 7;
    rig.world.setFrameRate(50);
    // From the middle the cursor has room on the right, so no screen edge shortens a step.
    Cursor::warp(Screen::size() / 2);
    cursor->showOrHideMouseController(true, true);
    rig.user.moveRightStick({0.5f, 0});
    // The first measurement needs time standing still: the speed for the pause menu then counts as
    // pixels a frame, 7, while the speed in the game is divided by the frame rate, 400 / 50 = 8.
    ASSERT_EQ(Time::scale(), 0);
    EXPECT_FLOAT_EQ(stepOf(), 7);
    rig.world.setTimeScale(1);
    EXPECT_FLOAT_EQ(stepOf(), 8);
    // The stick is centred first, so that the motion below comes from the mouse alone.
    rig.user.moveRightStick({0, 0});

    // A real mouse's motion of 0.3 and 0.4 takes the cursor from the stick.
    rig.user.moveMouseBy({3, 4});
    // The difference is the squared length of the motion: 0.3 * 0.3 + 0.4 * 0.4 = 0.25.
    EXPECT_FLOAT_EQ(cursor->inputDifference, 0.25f);
    EXPECT_TRUE(cursor->usingActualMouse);
}

}
}

namespace Torvane {
namespace {

// A scene comes with its action map's registry of the player's touch panels and buttons, made as it was built and
// before anything runs, and each touch-bound action points at its button in it.
TEST(PlayerControls, EachPlayersSceneComesWithTheTouchButtonsOfThePlayersPanels)
{
    for (const char* scene : {"Training Ground", "Quiet Yard", "AI to hide and get on vehicles Demo"}) {
        SCOPED_TRACE(scene);
        TestWorld world;
        world.loadScene(scene);
        const Ref<inputManager> input = findInScene<inputManager>();
        ASSERT_TRUE(input);
        EXPECT_TRUE(world.logged("Touch panels and buttons stored properly"));
        ASSERT_FALSE(input->touchButtonsInfoList.empty());
        // The names start with "None", so they are one longer than the panels and their indices
        // one ahead: index 0 means no panel and index 1 the panel at 0.
        EXPECT_EQ(input->touchButtonListString.first(), "None");
        EXPECT_EQ(input->touchButtonListString.size(), input->touchButtonsInfoList.size() + 1);

        int bound = 0;
        for (const auto& group : input->multiAxesList)
            for (const auto& action : group->axes) {
                if (action->touchButtonName.empty()) continue;
                ++bound;
                // Has to hold before the next line takes 1 away: an index of 0 would reach in
                // front of the list. The button's own index is not shifted.
                ASSERT_GT(action->touchButtonPanelIndex, 0) << action->Name;
                const auto& panel = input->touchButtonsInfoList[action->touchButtonPanelIndex - 1];
                EXPECT_EQ(panel->Name, action->touchButtonPanel);
                EXPECT_EQ(panel->touchButtonList[action->touchButtonIndex]->name(), action->touchButtonName);
            }
        // Keeps the test from passing with hardly an action checked.
        EXPECT_GT(bound, 10);
    }
}

// The action map answers each player for his own gamepad, reads the D-pad's sides as buttons, and finds groups by name
// in any letter case but actions for display only by their exact name.
TEST(ActionMap, AnswersEachPlayerForHisOwnGamepadAndReadsTheDPadsSides)
{
    using enum inputManager::buttonType;
    using button = inputManager::joystickButtons;
    ControlsRig rig;
    const Ref<inputManager> map = rig.map;
    const int group = 0;
    const int jump =
        map->multiAxesList.first()->axes.findIndex([](const auto& action) { return action->Name == "Jump"; });
    ASSERT_GE(jump, 0);
    // Asks the map directly for the action's joystick button, by its place in the map's lists, so
    // no binding of the player takes part.
    const auto test = [&](inputManager::buttonType type, int player) {
        return map->getJoystickButtonFromMultiAxesList(group, jump, type, player, false);
    };

    rig.plugInGamepad();
    ASSERT_EQ(map->numberOfGamepads, 1);
    rig.jump().joystickButton = button::LeftDPadX;
    rig.user.moveAxis(GamepadAxis::DPadX, -1);
    rig.world.step();
    EXPECT_TRUE(test(getKey, 1)) << "left is the D-pad's negative side";
    EXPECT_FALSE(test(getKey, 2)) << "player 2 has no gamepad";
    // Only the action's button changes; the D-pad still stands at -1, and the map answers by the
    // new button without a step.
    rig.jump().joystickButton = button::RightDPadX;
    EXPECT_FALSE(test(getKey, 1));
    rig.user.moveAxis(GamepadAxis::DPadX, 0);

    rig.user.moveAxis(GamepadAxis::DPadY, -1);
    rig.world.step();
    rig.jump().joystickButton = button::TopDPadY;
    EXPECT_TRUE(test(getKey, 1)) << "up is the D-pad's negative side";
    rig.jump().joystickButton = button::BottomDPadY;
    EXPECT_FALSE(test(getKey, 1));
    rig.user.moveAxis(GamepadAxis::DPadY, 0);

    map->disableMultiAxesInputByName(map->multiAxesList.first()->axesName);
    EXPECT_FALSE(map->multiAxesList.first()->currentlyActive);
    std::string capitals = map->multiAxesList.first()->axesName;
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    map->enableMultiAxesInputByName(capitals);
    EXPECT_TRUE(map->multiAxesList.first()->currentlyActive);
    EXPECT_EQ(map->getButtonKey("jump"), "");
    EXPECT_TRUE(rig.world.logged("WARNING: no input key found for the action called jump"));
}

}
}
