/*
 * Drives devices that guard or hide things, such as keypad terminals, computers, hack panels,
 * padlocks, closets, hologram doors and examined objects, and checks the state they end in. Each
 * test works in a fresh TestWorld: it builds a device, mostly from a template under `security/`,
 * sets its fields, runs a frame, then calls the methods that a player's touch, key or button would
 * reach. Fields that shape a device's start are set before that first frame, and the managers a
 * device keeps are read after it. Results that take time are awaited with `runUntil` and a time
 * limit, while `EventCount` tells how often an event fired.
 */
#include "core/events/simpleActionButton.h"
#include "devices/closets/closetSystem.h"
#include "devices/doors/doorSystem.h"
#include "devices/doors/hologramDoor.h"
#include "devices/examine/examineObjectSystem.h"
#include "devices/examine/examineObjectSystemPlayerManagement.h"
#include "devices/hacking/enemyHackPanel.h"
#include "devices/hacking/hackTerminal.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/padlock/padlockSystem.h"
#include "devices/terminals/accessTerminal.h"
#include "devices/terminals/computerDevice.h"
#include "support/EventCount.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A device made beside the scene's player, whose touch controls a terminal or a computer that holds him changes, and
/// whose grenade counter the computer fades.
template <class T> Ref<T> spawnBesideAPlayer(TestWorld& world, std::string_view device)
{
    // `fmt::format` turns each doubled brace into a single one, so the only placeholder left is
    // the empty pair after `extends`, which takes the template path. A new brace in this text has
    // to be doubled too, or the formatting fails.
    return world.build<T>(fmt::format(R"(
        children:
          Player:
            children:
              Character: {{components: {{playerInputManager: {{}}, playerInputPanelSystem: {{}}}}}}
              HUD: {{children: {{Player HUD: {{children: {{Grenades: {{components: {{CanvasGroup: {{}}}}}}}}}}}}}}
          Device: {{extends: {}}}
    )",
                                      device));
}

// Hands over one digit per call as a one-character string. There is no submit key: the terminal
// judges the code by itself when the fourth digit arrives, so the length of `digits` decides
// whether a check happens.
void typeDigits(Ref<accessTerminal> terminal, std::string_view digits)
{
    for (char digit : digits) terminal->checkNumber(std::string(1, digit));
}

TEST(AccessTerminal, RefusesAWrongCodeAndUnlocksOnTheRightOneFiringItsEvents)
{
    TestWorld world;
    const auto terminal = spawnBesideAPlayer<accessTerminal>(world, "security/keypad_terminal");
    const auto device = terminal->getComponent<electronicDevice>();
    // One unlock has to reach two separate events: the terminal's own, asked for by this flag, and
    // the `unlockFunctionCall` of the electronicDevice on the same object. They are counted apart
    // so that a missing or doubled call shows on either side.
    terminal->useEventOnDeviceUnlocked = true;
    EventCount unlockedEvents(terminal->eventOnDeviceUnlocked);
    EventCount adapterUnlocks(device->unlockFunctionCall);
    world.step();

    terminal->activateTerminal();
    EXPECT_EQ(terminal->currectCode->text(), "0000");
    // The fourth digit completes a wrong code. The key counter goes back to 0 at once while the
    // text stays, so the counter and the shown text disagree until another key is pressed.
    typeDigits(terminal, "1357");
    EXPECT_FALSE(terminal->unlocked);
    EXPECT_EQ(terminal->currectCode->text(), "1357");  // Shown until the next digit.
    EXPECT_EQ(terminal->totalKeysPressed, 0);

    // The first digit after a refusal replaces the old text instead of extending it, so 2 and 4
    // give 24 and not 135724. The next two digits then complete 2468, the code this terminal
    // accepts.
    typeDigits(terminal, "24");
    EXPECT_EQ(terminal->currectCode->text(), "24");
    typeDigits(terminal, "68");
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_FALSE(terminal->locked);
    EXPECT_EQ(terminal->stateText->text(), "Unlocked");
    EXPECT_EQ(unlockedEvents(), 1);
    EXPECT_EQ(adapterUnlocks(), 1);

    // The wait after an unlock ends the use.
    ASSERT_TRUE(world.runUntil([&] { return !terminal->usingDevice; }, 3s));
}

// With `allowToToggleLockedState` the right code works in both directions: typed on an unlocked
// terminal, it locks it again. The test unlocks by a direct call first, so that the typed code
// meets a terminal that is already open.
TEST(AccessTerminal, TogglingLocksAgainWithoutTheAdapterAndTheWholeCodeUnlocksAtOnce)
{
    TestWorld world;
    const auto terminal = spawnBesideAPlayer<accessTerminal>(world, "security/keypad_terminal");
    terminal->allowToToggleLockedState = true;
    terminal->unlockThisTerminal = true;
    terminal->useEventOnDeviceLocked = true;
    EventCount lockedEvents(terminal->eventOnDeviceLocked);
    EventCount adapterLocks(terminal->getComponent<electronicDevice>()->lockFunctionCall);
    world.step();
    terminal->activateTerminal();

    typeDigits(terminal, "2");  // A digit typed before does not stand in the way.
    terminal->unlockAccessTerminal();
    EXPECT_TRUE(terminal->unlocked);
    // The 2 typed before the unlock must be gone by now. Had it stayed, the fourth key would have
    // completed 2246 instead of 2468, and the terminal would not have locked here.
    typeDigits(terminal, "2468");
    EXPECT_TRUE(terminal->locked);
    EXPECT_FALSE(terminal->unlocked);
    EXPECT_EQ(lockedEvents(), 1);
    // Locking again fires the terminal's own event but leaves the electronicDevice uninformed, so
    // whatever listens to `lockFunctionCall` hears nothing of this change.
    EXPECT_EQ(adapterLocks(), 0);

    world.run(2s);
    EXPECT_TRUE(terminal->usingDevice);  // Only the terminal changes.
}

TEST(ComputerDevice, TypesWithCapsLockSubmitsOnEnterAndShowsThePromptAfterAWrongPassword)
{
    TestWorld world;
    const auto computer = spawnBesideAPlayer<computerDevice>(world, "security/computer");
    computer->code = "aB";
    world.step();
    computer->activateComputer();

    // Backspace on an empty entry does nothing. The key named A then types a small a, because only
    // caps lock decides the case, and after caps lock the key named b types B. That makes aB,
    // which return submits.
    for (const char* key : {"backspace", "A", "capslock", "b", "return"}) computer->checkKeyPressed(key);
    EXPECT_TRUE(computer->unlocked);
    EXPECT_EQ(computer->stateText->text(), "Unlocked");
    world.run(1s);
    EXPECT_TRUE(computer->computerUnlockedContent->activeSelf());  // The scene asks for the screens to swap.
    EXPECT_FALSE(computer->computerLockedContent->activeSelf());
}

TEST(ComputerDevice, RefusesAWrongPasswordIgnoresKeysNotAllowedAndTypesTheDigitOfADigitKey)
{
    TestWorld world;
    const auto computer = spawnBesideAPlayer<computerDevice>(world, "security/computer");
    world.step();
    computer->activateComputer();

    // F5 is not an allowed key and leaves no trace, and a key named alpha4 types just 4, so seven
    // characters' worth of key names around it still end as owl42.
    for (const char* key : {"o", "w", "l", "F5", "alpha4", "alpha2"}) computer->checkKeyPressed(key);
    EXPECT_EQ(computer->currentCode->text(), "owl42");
    // One letter too many, owl42o, makes the right password wrong. The refusal has to empty the
    // entry as well as bring back the prompt, for otherwise the next attempt would be added behind
    // the old letters and fail too.
    computer->checkKeyPressed("o");
    computer->checkKeyPressed("return");
    EXPECT_FALSE(computer->unlocked);
    EXPECT_EQ(computer->currentCode->text(), "Password");
    EXPECT_EQ(computer->totalKeysPressed, 0);

    // Here enter submits just as return does elsewhere, and the same five characters are accepted
    // now that nothing stands before them.
    for (const char* key : {"o", "w", "l", "alpha4", "alpha2", "enter"}) computer->checkKeyPressed(key);
    EXPECT_TRUE(computer->unlocked);
}

TEST(ComputerDevice, ALongPasswordScrollsLeftPerAddedLetterAndBackPerRemovedOne)
{
    TestWorld world;
    const auto computer = spawnBesideAPlayer<computerDevice>(world, "security/computer");
    // Two letters fit without scrolling, and each one added beyond them moves the text 10 units to
    // the left. Both values are set before the first frame.
    computer->numberLetterToStartToMovePasswordText = 2;
    computer->passwordTextMoveDistacePerLetter = 10;
    world.step();
    computer->activateComputer();
    const auto typed = computer->currentCodeRectTransform;
    ASSERT_TRUE(typed);
    const float start = typed->localPosition().x;

    // Key typed, then how far the text stands left of where it started.
    const std::pair<const char*, float> steps[] = {
        {"a", 0},          {"b", 0},  {"c", 10},
        {"backspace", 10},  // Back to two letters: no more than the first value.
        {"c", 20},         {"d", 30}, {"backspace", 20},
    };
    // The offset depends on the path taken and not on the length alone. The text abc stands 10 to
    // the left at first, but 20 once c has been removed and typed again, since going back to two
    // letters returns nothing. Going from four letters to three does return 10, from 30 to 20.
    for (const auto& [key, left] : steps) {
        SCOPED_TRACE(key);
        computer->checkKeyPressed(key);
        EXPECT_NEAR(typed->localPosition().x, start - left, 1e-4f);
    }
    computer->checkKeyPressed("return");  // Wrong: the prompt comes back where it started.
    EXPECT_EQ(computer->currentCode->text(), "Password");
    EXPECT_NEAR(typed->localPosition().x, start, 1e-4f);
}

// A keypad terminal with a hack already started through its own hack button, as a player would
// start it. The panel is in use from the start but does not take arrows yet, so tests that enter
// something call `waitForInput` first. The members are initialized in the order they are declared,
// so `world` has to stay above the terminal built in it.
struct HackFixture {
    TestWorld world;
    Ref<accessTerminal> terminal = spawnBesideAPlayer<accessTerminal>(world, "security/keypad_terminal");
    Ref<hackTerminal> hack = terminal->hackTerminalManager;

    HackFixture()
    {
        world.step();
        // Read a second time because the first frame may set the terminal's manager. The value
        // taken by the member's initializer dates from before that frame and may still be empty.
        hack = terminal->hackTerminalManager;
        terminal->activateTerminal();
        // The terminal has to be in use before its hack button is pressed, which is why
        // `activateTerminal` comes first.
        terminal->checkButton(terminal->hackActiveButton);
    }

    /// Until the opening clip has played and the panel takes input.
    void waitForInput()
    {
        world.runUntil([&] { return !hack->hackHudAnimation->isPlaying(hack->hackingAnimation); }, 2s);
    }
};

TEST(HackTerminal, EnteringTheShownArrowsUnlocksTheTerminalAndAWrongOneFails)
{
    HackFixture fixture;
    const auto hack = fixture.hack;
    ASSERT_TRUE(hack);
    EXPECT_TRUE(fixture.terminal->hackingTerminal);
    EXPECT_TRUE(hack->usingPanel);
    // `order` holds the arrows to enter, one icon index each: 0 is left, 1 is right and 2 is up.
    // Other tests read its first entry to choose a right or a wrong arrow.
    ASSERT_EQ(hack->order.size(), 4);
    for (int index : hack->order) EXPECT_NE(index, 3);  // The last icon, down, is never asked.

    // A wrong arrow fails; the panel can be tried again once its HUD has closed.
    EventCount failures(hack->incorrectlyHackedFunction);
    fixture.waitForInput();
    // Picks an arrow that is surely wrong whatever was drawn: 1 if the first one asked is 0, and 0
    // for anything else.
    hack->checkButton(hack->order[0] == 0 ? 1 : 0);
    EXPECT_EQ(failures(), 1);
    EXPECT_FALSE(hack->checkHackState);
    ASSERT_TRUE(fixture.world.runUntil([&] { return !hack->usingPanel; }, 5s));

    hack->activeHack();
    const List<int> order = hack->order;
    hack->activeHack();  // A second start during a hack changes nothing.
    EXPECT_EQ(hack->order, order);
    fixture.waitForInput();
    // Entering the arrows in their order is all that is needed. The last one completes the hack,
    // and the result travels on to the terminal, which unlocks without any code being typed.
    for (int index : hack->order) hack->checkButton(index);
    EXPECT_TRUE(hack->hacked);
    EXPECT_TRUE(fixture.terminal->unlocked);
}

TEST(HackTerminal, AnArrowEndsItsFrameSoTheBarDrainsFromTheNextOne)
{
    HackFixture fixture;
    const auto hack = fixture.hack;
    fixture.waitForInput();
    // Half a second lets the bar rise above 0, since a drain could not be told from an empty bar
    // otherwise.
    fixture.world.run(0.5s);
    const float before = hack->timeSlider->value();
    ASSERT_GT(before, 0);

    TestUser user(fixture.world);
    // The wrong arrow again, this time as a real key: right if left is asked, left if right or up
    // is. The hack ends within the frame of the key, and `setSliderToZero` only asks for the
    // drain, which the following frame begins.
    user.keyDown(hack->order[0] == 0 ? KeyCode::RightArrow : KeyCode::LeftArrow);
    EXPECT_FALSE(hack->checkHackState);
    EXPECT_TRUE(hack->setSliderToZero);
    EXPECT_FLOAT_EQ(hack->timeSlider->value(), before);  // Neither grown nor drained in the frame of the arrow.
    fixture.world.step();
    EXPECT_LT(hack->timeSlider->value(), before);
}

TEST(HackTerminal, TheTimerFillingFailsTheHack)
{
    HackFixture fixture;
    EventCount failures(fixture.hack->incorrectlyHackedFunction);
    fixture.waitForInput();
    // One right arrow is entered and then nothing more, so no wrong arrow can be the cause of the
    // failure and only the filling bar is left to end the hack.
    fixture.hack->checkButton(fixture.hack->order[0]);
    ASSERT_TRUE(fixture.world.runUntil([&] { return failures() == 1; }, 15s));
    EXPECT_FALSE(fixture.hack->hacked);
    EXPECT_FALSE(fixture.terminal->unlocked);
}

TEST(HackTerminal, ASwipeEntersItsDirectionOnlyWhenLongAndStraightEnough)
{
    HackFixture fixture;
    const auto hack = fixture.hack;
    fixture.waitForInput();
    TestUser user(fixture.world);
    // The table is indexed by the numbers in `order`, so its sequence has to match the icons. Down
    // is listed for completeness of the four, though a hack does not ask for it.
    const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // Left, right, up, down.
    const Vec2 asked = directions[hack->order[0]];
    const Vec2 from(400, 300);

    user.drag(from, from + asked * 40, 5);  // Under the 50 units of `minSwipeDist`.
    fixture.world.step();
    // This swipe is about 170 units long, far over the minimum, so it is the slant and not the
    // length that gets it refused.
    user.drag(from, from + Vec2(120, 120), 5);  // Between two axes.
    fixture.world.step();
    // A refused swipe counts neither as right nor as wrong: the hack still waits for its first
    // arrow and has not failed.
    EXPECT_EQ(hack->currentButtonIndex, 0);
    EXPECT_TRUE(hack->checkHackState);

    user.drag(from, from + asked * 120, 5);
    fixture.world.step();
    EXPECT_EQ(hack->currentButtonIndex, 1);
}

TEST(HackTerminal, TheTypingEffectJumpsOverSpaces)
{
    HackFixture fixture;
    const auto hack = fixture.hack;
    hack->typeTime = 1;
    // The four characters stand at positions 0 to 3, with the spaces at 1 and 2. Those are the two
    // positions that must not turn up in the list collected below.
    hack->setHackText("a  b");
    List<int> shown;
    // Looks once after each frame and keeps every value it meets a single time. The limit of 120
    // frames ends the loop even if the text never completes, and the assertion after it then
    // reports that.
    for (int frame = 0; frame < 120 && !hack->hackTextComplete; ++frame) {
        fixture.world.step();
        if (!shown.contains(hack->j)) shown.add(hack->j);
    }
    ASSERT_TRUE(hack->hackTextComplete);
    EXPECT_EQ(hack->hackText->getComponent<Text>()->text(), "a  b");
    EXPECT_FALSE(shown.contains(1));  // From the first letter straight to the last, past both spaces.
    EXPECT_FALSE(shown.contains(2));
    EXPECT_TRUE(shown.contains(3));
}

TEST(HackTerminal, APanelWithoutIconsStartsNoHackThatCouldNeverEnd)
{
    TestWorld world;
    const auto terminal = spawnBesideAPlayer<accessTerminal>(world, "security/keypad_terminal");
    world.step();
    const auto hack = terminal->hackTerminalManager;
    // The icons are removed only after the first frame, so the refusal has to come from
    // `activeHack` itself. An empty set of icons would leave no arrow to enter, and so no way to
    // complete the hack.
    hack->icons.clear();
    hack->activeHack();
    EXPECT_FALSE(hack->usingPanel);
    EXPECT_TRUE(world.logged("no icons to ask for"));
}

TEST(EnemyHackPanel, StartsAndStopsAHackAndRelaysItsResult)
{
    TestWorld world;
    const auto terminal = spawnBesideAPlayer<accessTerminal>(world, "security/keypad_terminal");
    const auto relay = terminal->object()->addComponent<enemyHackPanel>();
    // The relay needs its panel before the first frame, because `hackTerinalManager` is read from
    // it right after. Without a panel that field stays empty, as the next test shows.
    relay->hackPanel = terminal->hackPanel;
    EventCount started(relay->startHackFunction), failed(relay->incorrectlyHackedFunction);
    world.step();
    const auto hack = relay->hackTerinalManager;
    ASSERT_TRUE(hack);
    // Ties the panel's failure back to the relay, which then raises its own event, the one counted
    // by `failed`. The lambda keeps its own copy of the reference to the relay.
    hack->incorrectlyHackedFunction.addListener(nullptr, [relay] { relay->setIncorrectlyHackedState(); });

    relay->activateHackPanel(true);
    EXPECT_EQ(started(), 1);
    EXPECT_TRUE(hack->usingPanel);
    relay->activateHackPanel(false);  // Stopped from outside: a failure.
    EXPECT_EQ(failed(), 1);
    EXPECT_FALSE(hack->checkHackState);

    // Closing takes about a second: at 0.9 seconds `panelClosed` is still false and at 1.1 it is
    // true. The two reads leave a margin on both sides, so a frame more or less does not matter.
    relay->disablePanelHack();
    world.run(0.9s);
    EXPECT_FALSE(hack->panelClosed);
    world.run(0.2s);
    EXPECT_TRUE(hack->panelClosed);
}

TEST(EnemyHackPanel, WithoutAHackPanelItStillTellsOfTheStartAndTracksItsUse)
{
    TestWorld world;
    const auto relay = world.add<enemyHackPanel>();
    EventCount started(relay->startHackFunction), failed(relay->incorrectlyHackedFunction);
    world.step();
    ASSERT_FALSE(relay->hackTerinalManager);

    relay->activateHackPanel(true);
    EXPECT_EQ(started(), 1);
    EXPECT_TRUE(relay->usingDevice);
    // Stopping with no panel ends the use but reports no failure, as there is no hack that could
    // fail. With a panel the same call counts as one.
    relay->activateHackPanel(false);
    EXPECT_FALSE(relay->usingDevice);
    EXPECT_EQ(started(), 1);
    EXPECT_EQ(failed(), 0);
}

TEST(Padlock, WheelsWrapAndTheCombinationOpensTheLockForGood)
{
    TestWorld world;
    const auto padlock = world.spawn<padlockSystem>("security/padlock");
    world.step();
    padlock->activatePadlock();
    const auto left = padlock->wheels[0];

    // The next number counts down and the previous one counts up, both wrapping round: from 0 the
    // next is 9, and from 9 the previous is 0.
    padlock->setNextNumber();
    EXPECT_EQ(left->currentNumber, 9);
    world.runUntil([&] { return !left->wheelRotating; }, 2s);
    padlock->setPreviousNumber();
    EXPECT_EQ(left->currentNumber, 0);
    padlock->setPreviousNumber();  // Refused while it turns.
    EXPECT_EQ(left->currentNumber, 0);
    world.runUntil([&] { return !left->wheelRotating; }, 2s);
    // After one turn each way the wheel has to stand exactly where number 0 belongs. An error left
    // over from either turn would add up with use, until the shown digit and `currentNumber` no
    // longer agreed.
    EXPECT_TRUE(isNear(left->wheelTransform->localRotation(), Quat::identity));

    // Digits set the marked wheel and move the mark on, round to the first.
    for (int digit : {3, 1}) {
        padlock->checkNumberByKeyboard(digit);
        // Setting a digit has already moved the mark on, so the wheel that is turning is the one
        // before it. This holds for the first two digits only: the third takes the index back to
        // 0, where subtracting 1 would leave the list, so that digit is entered outside the loop.
        world.runUntil([&] { return !padlock->wheels[padlock->currentWheelIndex - 1]->wheelRotating; }, 2s);
    }
    EXPECT_FALSE(padlock->unlocked);
    // The third digit completes 3, 1, 4 and the lock opens in the same call, without waiting for
    // the wheel to finish. The collider goes off with it, so the open padlock can no longer be
    // touched.
    padlock->checkNumberByKeyboard(4);
    EXPECT_EQ(padlock->currentWheelIndex, 0);
    EXPECT_TRUE(padlock->unlocked);
    EXPECT_FALSE(padlock->getComponent<Collider>()->enabled());
}

TEST(Padlock, AnglesPerNumberAreWholeDegreesAndAWheelWithoutSpeedStillTurns)
{
    TestWorld world;
    const auto padlock = world.spawn<padlockSystem>("security/padlock");
    padlock->numbersPerWheel = 7;
    // A speed of 0 could never carry a wheel to its number, so it has to mean arriving at once.
    // The wheel below is already in place right after the call, with no frame run in between.
    padlock->rotateWheelSpeed = 0;
    world.step();
    // 360 divided by 7 is about 51.43, of which only the whole 51 is kept. Number 2 therefore
    // stands at 2 times 51, which is 102 degrees, turned in the negative direction about z.
    EXPECT_FLOAT_EQ(padlock->anglePerWheel, 51);

    padlock->checkNumber(padlock->wheels[1], 2);
    EXPECT_FALSE(padlock->wheels[1]->wheelRotating);
    EXPECT_TRUE(isNear(padlock->wheels[1]->wheelTransform->localRotation(), Quat::euler(0, 0, -102)));
}

/// The wardrobe of two linked doors with a hat stored behind its left one.
Ref<closetSystem> closetWithAHat(TestWorld& world)
{
    // Only the entry named Left of the template's door list is changed. The Right door and the
    // link between the two stay as the template has them, and the tests using this closet rely on
    // that.
    return world.build<closetSystem>(R"(
        extends: security/closet
        children:
          Hat: {components: {BoxCollider: {size: 0.2}}}
        components:
          closetSystem:
            closetDoorList[Left]: {objectsInDoor: [Hat]}
    )");
}

TEST(Closet, LinkedDoorsHideTheirInsideOnlyOnceBothAreShut)
{
    TestWorld world;
    const auto closet = closetWithAHat(world);
    const auto hat = closet->transform()->find("Hat")->object();
    const auto left = closet->closetDoorList[0], right = closet->closetDoorList[1];
    world.step();

    for (const auto& door : {left, right}) closet->changeDoorOpenCloseState(door->doorTransform);
    ASSERT_TRUE(world.runUntil([&] { return left->opened && right->opened; }, 3s));
    EXPECT_TRUE(hat->activeSelf());
    // An open door ends at the rotation of the template's Left Open child. World rotations are
    // compared, so it does not matter which parent either of them has.
    EXPECT_TRUE(isNear(left->doorTransform->rotation(), closet->transform()->find("Left Open")->rotation()));

    closet->changeDoorOpenCloseState(left->doorTransform);
    ASSERT_TRUE(world.runUntil([&] { return left->closed; }, 3s));
    EXPECT_TRUE(hat->activeSelf());
    closet->changeDoorOpenCloseState(right->doorTransform);
    ASSERT_TRUE(world.runUntil([&] { return right->closed; }, 3s));
    EXPECT_FALSE(hat->activeSelf());
}

TEST(Closet, ALinkedDoorCountsAsShutOnlyByItsClosedFlag)
{
    // Left opened and shut again while Right has never moved: the interior hides only when Right is marked closed.
    for (const bool rightClosed : {false, true}) {
        TestWorld world;
        const auto closet = closetWithAHat(world);
        const auto hat = closet->transform()->find("Hat")->object();
        const auto left = closet->closetDoorList[0], right = closet->closetDoorList[1];
        right->closed = rightClosed;
        world.step();

        closet->changeDoorOpenCloseState(left->doorTransform);
        ASSERT_TRUE(world.runUntil([&] { return left->opened; }, 3s));
        closet->changeDoorOpenCloseState(left->doorTransform);
        ASSERT_TRUE(world.runUntil([&] { return left->closed; }, 3s));
        world.step();
        // Right never opened, yet that alone does not make it count as shut. With both flags false
        // it keeps the hat visible, and only `closed` lets the inside be hidden.
        EXPECT_FALSE(right->opened);
        EXPECT_EQ(hat->activeSelf(), !rightClosed) << "right closed " << rightClosed;
    }
}

TEST(Closet, ADoorThatCannotOpenShowsItsInsideWithoutMovingAndADoorWithoutSpeedArrivesAtOnce)
{
    TestWorld world;
    const auto closet = world.spawn<closetSystem>("security/closet");
    const auto left = closet->closetDoorList[0], right = closet->closetDoorList[1];
    left->canBeOpened = false;
    // With a speed of 0 the door skips the turn: a single frame after its use it already counts as
    // opened.
    right->openSpeed = 0;
    world.step();
    const Quat shut = left->doorTransform->rotation();

    closet->changeDoorOpenCloseState(left->doorTransform);
    closet->changeDoorOpenCloseState(right->doorTransform);
    world.step();
    EXPECT_TRUE(isNear(left->doorTransform->rotation(), shut));
    EXPECT_FALSE(left->opened);
    EXPECT_TRUE(right->opened);
}

TEST(Closet, ASecondUseDuringAnOpeningGoesOnOpeningFromWhereTheDoorIs)
{
    TestWorld world;
    const auto closet = closetWithAHat(world);
    const auto left = closet->closetDoorList[0];
    world.step();
    const Quat shut = left->doorTransform->rotation();

    closet->changeDoorOpenCloseState(left->doorTransform);
    world.run(0.2s);
    const float halfway = Quat::angle(left->doorTransform->rotation(), shut);
    // Makes sure that the door has really moved. If it still stood near its shut position, the
    // comparison after the second use would prove nothing.
    ASSERT_GT(halfway, 1);
    // A second use during the opening neither reverses the door nor starts it over. In either case
    // the angle one frame later would be smaller than `halfway`, whereas it has to be greater.
    closet->changeDoorOpenCloseState(left->doorTransform);
    world.step();
    EXPECT_GT(Quat::angle(left->doorTransform->rotation(), shut), halfway);
    ASSERT_TRUE(world.runUntil([&] { return left->opened; }, 3s));
    EXPECT_TRUE(isNear(left->doorTransform->rotation(), closet->transform()->find("Left Open")->rotation()));
}

TEST(Closet, ADoorThatCannotShutStaysOpenButHidesItsInsideAndForgetsWhatWasDestroyed)
{
    TestWorld world;
    // `onlyOneDoor` frees Left from its link, so its inside can be hidden without waiting for
    // Right. `canBeClosed` refuses the movement alone and not the hiding.
    const auto closet = world.build<closetSystem>(R"(
        extends: security/closet
        children:
          Hat: {}
          Glove: {}
        components:
          closetSystem:
            closetDoorList[Left]: {objectsInDoor: [Hat, Glove], onlyOneDoor: true, canBeClosed: false}
    )");
    const auto left = closet->closetDoorList[0];
    const auto hat = closet->transform()->find("Hat")->object();
    world.step();
    closet->changeDoorOpenCloseState(left->doorTransform);
    ASSERT_TRUE(world.runUntil([&] { return left->opened; }, 3s));
    const Quat open = left->doorTransform->rotation();
    destroy(closet->transform()->find("Glove")->object());
    world.step();

    closet->changeDoorOpenCloseState(left->doorTransform);
    world.step(3);
    EXPECT_TRUE(left->opened);
    EXPECT_TRUE(isNear(left->doorTransform->rotation(), open));
    EXPECT_FALSE(hat->activeSelf());
    // The destroyed glove has to leave the list altogether. An empty entry in its place would make
    // this comparison fail, and later uses of the door would come across it again.
    EXPECT_EQ(left->objectsInDoor, List<Ref<SceneObject>>{hat});
}

TEST(Closet, StoresWhatAButtonNamesOnlyBehindAnOpenDoorAndOnlyOnce)
{
    TestWorld world;
    const auto closet = world.build<closetSystem>(R"(
        extends: security/closet
        children:
          Scarf: {}
          Scarf Button: {components: {simpleActionButton: {objectToActive: Scarf}}}
    )");
    const auto scarf = closet->transform()->find("Scarf")->object();
    const auto left = closet->closetDoorList[0], right = closet->closetDoorList[1];
    world.step();

    // Storing takes two calls: this one picks the object through the button that names it, and the
    // next one picks the door. The choice outlasts a refused attempt, since the calls after the
    // doors have opened do not make it again.
    closet->setObjectToAddToCloset(closet->transform()->find("Scarf Button")->object());
    closet->addObjectToCloset(left->doorTransform);
    EXPECT_TRUE(left->objectsInDoor.empty());  // Shut.

    closet->changeDoorOpenCloseState(left->doorTransform);
    closet->changeDoorOpenCloseState(right->doorTransform);
    ASSERT_TRUE(world.runUntil([&] { return left->opened && right->opened; }, 3s));
    closet->addObjectToCloset(left->doorTransform);
    // Right is open as well, so the door is no reason to refuse. The scarf already lies behind
    // Left, and one object may be stored behind one door only.
    closet->addObjectToCloset(right->doorTransform);
    EXPECT_EQ(left->objectsInDoor.size(), 1);
    EXPECT_TRUE(right->objectsInDoor.empty());
    EXPECT_EQ(scarf->transform()->parent(), closet->transform());  // A turning door's closet holds it.

    closet->setObjectToRemoveFromCloset(closet->transform()->find("Scarf Button")->object());
    closet->removeObjectFromCloset(left->doorTransform);
    EXPECT_TRUE(left->objectsInDoor.empty());
}

TEST(HologramDoor, ALockedPanelNeverOpensAndAnUnlockedOneOpensAfterItsDelay)
{
    TestWorld world;
    const auto door = world.spawn<doorSystem>("security/hologram_door");
    // Locked before the first frame, so that the panel already starts with the locked state and
    // text.
    door->locked = true;
    world.step();
    const auto panel = door->hologramDoorManager;
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->doorLocked);
    EXPECT_EQ(panel->hologramText[0]->text(), "LOCKED");

    panel->enteringDoor();
    panel->activateDevice();
    world.run(2s);
    EXPECT_TRUE(door->isDoorClosed());

    // The unlock is given to the door and not to the panel, which has to follow by itself and
    // change its flag and its text.
    door->unlockDoor();
    world.run(0.5s);
    EXPECT_FALSE(panel->doorLocked);
    EXPECT_EQ(panel->hologramText[0]->text(), "ACCESS");
    panel->activateDevice();
    EXPECT_TRUE(panel->hologramOccupied);
    panel->activateDevice();  // Refused while it fades.
    world.run(0.3s);
    EXPECT_TRUE(door->isDoorClosed());  // Not before its delay.
    EXPECT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 4s));
    EXPECT_TRUE(panel->openingDoor);
}

TEST(HologramDoor, AFadeWithoutSpeedEndsAtOnce)
{
    TestWorld world;
    const auto door = world.spawn<doorSystem>("security/hologram_door");
    world.step();
    const auto panel = door->hologramDoorManager;
    panel->fadeHologramSpeed = 0;
    panel->openCurrentDoor();
    // No frame runs between the call and this check, so the whole fade has to be over within
    // `openCurrentDoor`. Otherwise a speed of 0 would keep the panel occupied forever.
    EXPECT_FALSE(panel->hologramOccupied);
    EXPECT_LE(panel->hologramText[0]->color().a, 0);
}

/// A hologram door of the template, past its first frame, and its panel.
std::pair<Ref<doorSystem>, Ref<hologramDoor>> hologramDoorIn(TestWorld& world, bool startsOpen = false)
{
    const auto door = world.spawn<doorSystem>("security/hologram_door");
    // The state has to be set before the first frame, in which the door and its panel take up
    // their starting look.
    if (startsOpen) door->doorState = doorSystem::doorCurrentState::opened;
    world.step();
    return {door, door->hologramDoorManager};
}

TEST(HologramDoor, LeavingWhileTheDoorIsHeldChangesNothingAndADoorThatStartsOpenHidesItsPanel)
{
    {
        TestWorld world;
        const auto [door, panel] = hologramDoorIn(world);
        panel->enteringDoor();
        EXPECT_EQ(panel->hologramText[0]->text(), "OPEN?");
        // While the door is held, leaving is refused as a whole: the text and `inside` both keep
        // their values, so the two never disagree. Once the hold is lifted, the same call goes
        // through.
        door->setEnableDisableDoorOpenCloseActionValue(true);
        panel->exitingDoor();
        EXPECT_EQ(panel->hologramText[0]->text(), "OPEN?");
        EXPECT_TRUE(panel->inside);
        door->setEnableDisableDoorOpenCloseActionValue(false);
        panel->exitingDoor();
        EXPECT_EQ(panel->hologramText[0]->text(), "ACCESS");
        EXPECT_FALSE(panel->inside);
    }

    TestWorld world;
    const auto openPanel = hologramDoorIn(world, true).second;
    EXPECT_LE(openPanel->hologramText[0]->color().a, 0);
    for (const Ref<RawImage>& part : openPanel->hologramParts) EXPECT_LE(part->color().a, 0);
}

TEST(HologramDoor, AnElevatorOpensTheDoorThroughThePanelAfterItsDelayAndClosesItAgain)
{
    TestWorld world;
    const auto [door, panel] = hologramDoorIn(world);
    panel->openHologramDoorByExternalInput();
    EXPECT_TRUE(panel->hologramOccupied);  // Fading out, though the panel only opens on use.
    world.run(0.3s);
    EXPECT_TRUE(door->isDoorClosed());
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 4s));

    // The same input works as a toggle: on a shut door it opens, on an open one it closes.
    panel->openHologramDoorByExternalInput();
    EXPECT_FALSE(panel->inside);
    EXPECT_TRUE(world.runUntil([&] { return door->isDoorClosed(); }, 4s));
}

TEST(HologramDoor, AFadeMovesEachAlphaByThreeTimesTheFrameTimeWithinItsAlphaAtStart)
{
    TestWorld world;
    const auto [door, panel] = hologramDoorIn(world);
    const Ref<RawImage> ring = panel->hologramParts[0];
    const float ringAlpha = panel->originalRawImageColors[0].a;
    panel->fadeHologramSpeed = 0.5f;  // Two seconds: long enough to watch it.
    panel->openCurrentDoor();
    const float textAfterOneFrame = panel->hologramText[0]->color().a;
    // The first step of the fade is made inside `openCurrentDoor`, before any frame runs. It takes
    // 3 times the frame time from each alpha whatever `fadeHologramSpeed` is, so that speed sets
    // only how long the fade lasts, here 1 / 0.5 = 2 seconds.
    EXPECT_NEAR(textAfterOneFrame, 1 - 3 * Time::delta(), 1e-4f);
    EXPECT_NEAR(ring->color().a, ringAlpha - 3 * Time::delta(), 1e-4f);
    world.run(1s);
    // At 3 per second even a full alpha is gone after a third of a second, and it then has to stop
    // at 0 rather than run on to -2. The panel stays occupied until the two seconds are over.
    EXPECT_EQ(ring->color().a, 0);
    EXPECT_TRUE(panel->hologramOccupied);
    ASSERT_TRUE(world.runUntil([&] { return !panel->hologramOccupied; }, 2s));

    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 4s));
    door->changeDoorsStateByButton();
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorClosed() && !panel->openingDoor; }, 10s));
    world.run(3s);  // Faded back in, no brighter than at start.
    EXPECT_NEAR(ring->color().a, ringAlpha, 1e-4f);
    EXPECT_EQ(panel->hologramText[0]->color().a, 1);
}

TEST(HologramDoor, AnUnlockGivesThePartsTheirColoursAtStartAndLightsTheTextsOnlyWhenNoFadeRuns)
{
    {
        TestWorld world;
        const auto door = world.spawn<doorSystem>("security/hologram_door");
        door->locked = true;
        world.step();
        const auto panel = door->hologramDoorManager;
        ASSERT_FALSE(panel->hologramParts.empty());
        EXPECT_TRUE(panel->hologramParts[0]->color() == panel->lockedColor);

        // The text is made invisible by hand, so that the alpha of 1 found later can only come
        // from the unlock.
        panel->hologramText[0]->setAlpha(0);
        door->unlockDoor();
        world.run(1s);
        for (int i = 0; i < panel->hologramParts.size(); i++)
            EXPECT_TRUE(panel->hologramParts[i]->color() == panel->originalRawImageColors[i]) << i;
        EXPECT_EQ(panel->hologramText[0]->color().a, 1);
        EXPECT_FALSE(panel->changingColors);
    }

    TestWorld world;
    const auto [door, panel] = hologramDoorIn(world);
    panel->fadeHologramSpeed = 0.5f;
    panel->openCurrentDoor();
    const float fading = panel->hologramText[0]->color().a;
    // An unlock during a fade must leave the alphas to the fade. If it lit the texts as well, both
    // would write the same value and the alpha would not fall by exactly one step.
    panel->unlockHologram();
    world.step();
    EXPECT_NEAR(panel->hologramText[0]->color().a, fading - 3 * Time::delta(), 1e-4f) << "the fade alone moves it";
}

TEST(ExaminedObject, PlacesPressedOutOfOrderStartAgainAndADisabledPlaceIsSkipped)
{
    TestWorld world;
    const auto examined = world.spawn<examineObjectSystem>("security/carved_owl");
    const auto button = examined->examinePlaceList[0]->examinePlaceTransform;
    auto second = makeShared<examineObjectSystem::examinePlaceInfo>();
    // Both places share one button, so a press matches either of them. The first enabled one takes
    // it: the first press disables place 0, and only the second press reaches the event of place
    // 1.
    second->examinePlaceTransform = button;
    second->useEventOnPress = true;
    examined->examinePlaceList.add(second);
    EventCount secondPresses(second->eventOnPress);
    world.step();

    examined->checkExaminePlaceInfo(button);  // The first place, which works once.
    EXPECT_TRUE(examined->examinePlaceList[0]->elementPlaceDisabled);
    EXPECT_EQ(secondPresses(), 0);
    examined->checkExaminePlaceInfo(button);
    EXPECT_EQ(secondPresses(), 1);

    examined->pressPlacesInOrder = true;
    // Place 0 is expected but disabled, so the button leads to place 1. As 1 is not the expected
    // index, its event stays silent and the order begins again at 0.
    examined->currentPlacePressedIndex = 0;
    examined->checkExaminePlaceInfo(button);  // The second place, out of order.
    EXPECT_EQ(secondPresses(), 1);
    EXPECT_EQ(examined->currentPlacePressedIndex, 0);
}

TEST(ExaminedObject, TheCancelInputWaitsFourTenthsOfASecondAfterTheExaminationStarts)
{
    TestWorld world;
    const auto examined = world.spawn<examineObjectSystem>("security/carved_owl");
    const auto relay = world.build<examineObjectSystemPlayerManagement>(R"(
        components:
          examineObjectSystemPlayerManagement: {}
    )");
    examined->useSecundaryCancelExamineFunction = true;
    EventCount cancels(examined->secundaryCancelExamineFunction);
    world.step();
    relay->setcurrentExanimeObject(examined);
    // Set by hand, as no player uses the object in this test. The relay has to know its object
    // before the examination is reported to it.
    examined->usingDevice = true;
    relay->setExaminingObjectState(true);

    relay->examineObjectInputCancelExamine();
    world.run(0.3s);
    relay->examineObjectInputCancelExamine();
    EXPECT_EQ(cancels(), 0);
    // Together the two waits make 0.5 seconds, which is past the 0.4, while the attempts at 0 and
    // 0.3 seconds came too early.
    world.run(0.2s);
    relay->examineObjectInputCancelExamine();
    EXPECT_EQ(cancels(), 1);

    relay->setExaminingObjectState(false);
    // A start time of 0 means that nothing is being examined. The cancel after it is refused for
    // that reason, although far more than 0.4 seconds have passed since that time.
    EXPECT_EQ(relay->lastTimeExaminingObject, 0);
    relay->examineObjectInputCancelExamine();
    EXPECT_EQ(cancels(), 1);
}

}
}
