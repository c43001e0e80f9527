/*
 * Works the controls menus as a player does, with clicks, key presses, drags and gamepad events,
 * then checks the map's Jump entry, the jumps a key causes or the place of the touch button.
 * Helpers walk from the pause menu to a page, and a row chosen there leaves the map waiting for
 * the next input. What must last is checked after a restart. Other tests write the bindings or
 * layout file themselves and load it, to see what the game makes of bad contents.
 */
#include "input/ControlsRig.h"
#include "input/rebinding/editControlPosition.h"
#include "platform/ui/text/Text.h"

namespace Torvane {
namespace {

constexpr const char* jumpButton = "Touch Buttons/On Foot/Jump";

/// With a gamepad, the menus are worked by their selection.
void choose(ControlsRig& rig, const std::string& widget)
{
    // The widget may belong to a page that the preceding press has just opened, so three frames
    // pass before it is looked up.
    rig.world.step(3);
    if (rig.map->isUsingGamepad()) {
        // The A button acts on the selected widget, so the selection has to come before the press.
        Widgets::select(findObject(widget));
        rig.user.press(GamepadButton::A);
    } else {
        rig.user.click(widget);
    }
    rig.world.step(3);
}

/// By way of the pause menu.
void openPage(ControlsRig& rig, const std::string& button)
{
    if (Application::isPhone())
        rig.user.click("Touch Buttons/General/Pause");
    else
        rig.user.press(KeyCode::Escape);
    choose(rig, "Settings Buttons/Controls");
    choose(rig, "Control Pages/" + button);
}

// Leaves the map waiting for an input: the next key or gamepad button pressed is offered as Jump's
// new binding.
void chooseJump(ControlsRig& rig)
{
    openPage(rig, "Edit Bindings");
    choose(rig, "Rebinding/Bindings/Movement/Viewport/Content/Jump");
}

// Returns the jumps counted so far and sets the counter back to zero, so that a later call counts
// its own press alone.
int jumpsOn(ControlsRig& rig, KeyCode key)
{
    rig.user.press(key);
    return std::exchange(rig.jumpPresses, 0);
}

// The damaged-file test reads this file as soon as the rig is built, so it must exist by then.
std::string bindingsFile(const ControlsRig& rig)
{
    return rig.world.dataFolder() + "/Input/Input File 3-01.txt";
}

// Refusing C leaves the capture open, which is why J can follow without the row being chosen
// again. After the restart Space no longer jumps, so the new key has replaced the old one and not
// joined it.
TEST(Rebinding, ANewKeySurvivesARestartAndATakenOneIsRefused)
{
    ControlsRig rig;
    chooseJump(rig);
    rig.user.press(KeyCode::C);
    EXPECT_TRUE(rig.world.logged("Key C already assigned on the action Crouch"));
    EXPECT_TRUE(rig.map->isEditingInput());
    rig.user.press(KeyCode::J);

    rig.restart();
    EXPECT_EQ(jumpsOn(rig, KeyCode::Space), 0);
    EXPECT_EQ(jumpsOn(rig, KeyCode::J), 1);
}

// The rows show each key by its name in the map, "Space", and the key caught by its own name, "Keypad8", which the menu
// reads back into the map as it stands: it jumps after a restart.
TEST(Rebinding, TheRowsShowEachKeyByItsNameInTheMapAndTheKeyCaughtHolds)
{
    ControlsRig rig;
    openPage(rig, "Edit Bindings");
    // Collects all the texts under the row, its label as well as its key, hence the checks by
    // Contains and not by equality.
    const auto keyShown = [&] {
        std::vector<std::string> texts;
        for (const Ref<Text>& text :
             findObject("Rebinding/Bindings/Movement/Viewport/Content/Jump")->getComponentsInChildren<Text>())
            texts.push_back(text->text());
        return texts;
    };
    EXPECT_THAT(keyShown(), testing::Contains("Space"));
    choose(rig, "Rebinding/Bindings/Movement/Viewport/Content/Jump");
    rig.user.press(KeyCode::Keypad8);
    rig.world.step(3);
    EXPECT_THAT(keyShown(), testing::Contains("Keypad8"));
    EXPECT_THAT(keyShown(), testing::Not(testing::Contains("Num 8")));

    rig.restart();
    EXPECT_EQ(jumpsOn(rig, KeyCode::Keypad8), 1);
    EXPECT_EQ(jumpsOn(rig, KeyCode::Space), 0);
}

// Alpha3 leaves the capture waiting although its name ends in a number, unlike F5 in the next
// test. The trigger then changes the gamepad button alone, and the keyboard key stays Space.
TEST(Rebinding, AGamepadCaptureTakesATriggerAndIgnoresTheDigitRow)
{
    ControlsRig rig;
    rig.plugInGamepad();
    chooseJump(rig);
    rig.user.press(KeyCode::Alpha3);
    EXPECT_TRUE(rig.map->isEditingInput());

    rig.user.moveAxis(GamepadAxis::LeftTrigger, 1);
    rig.world.step(2);
    EXPECT_EQ(rig.jump().joystickButton, inputManager::joystickButtons::LeftTrigger);
    EXPECT_EQ(rig.jump().key, KeyCode::Space);
}

// With a gamepad, the D-pad's vertical axis wins over a trigger held with it, down naming the bottom button, and a key
// whose name ends in a number names the gamepad button of that number.
TEST(Rebinding, AGamepadCaptureTakesTheDPadOverATriggerAndAFunctionKeyAsTheButtonOfItsNumber)
{
    ControlsRig rig;
    rig.plugInGamepad();
    chooseJump(rig);
    // Both axes are sent in one call so that the capture finds them held together and has to
    // choose.
    rig.user.perform({GamepadAxisEvent{1, GamepadAxis::RightTrigger, 1}, GamepadAxisEvent{1, GamepadAxis::DPadY, 1}});
    rig.world.step(2);
    EXPECT_EQ(rig.jump().joystickButton, inputManager::joystickButtons::BottomDPadY);
    // Both axes go back to zero before the second capture, which leaves F5 as its one input.
    rig.user.perform({GamepadAxisEvent{1, GamepadAxis::RightTrigger, 0}, GamepadAxisEvent{1, GamepadAxis::DPadY, 0}});
    rig.world.step(2);

    chooseJump(rig);
    rig.user.press(KeyCode::F5);
    rig.world.step(2);
    EXPECT_TRUE(rig.world.logged("5 1"));
    EXPECT_EQ(rig.jump().joystickButton, inputManager::joystickButtons::RightBumper);
    EXPECT_EQ(rig.jump().key, KeyCode::Space);
}

// Escape opens the pause menu elsewhere, but during a capture it ends the wait and is not itself
// bound to Jump.
TEST(Rebinding, EscapeBacksOutOfACapture)
{
    ControlsRig rig;
    chooseJump(rig);
    rig.user.press(KeyCode::Escape);
    EXPECT_FALSE(rig.map->isEditingInput());
    EXPECT_EQ(rig.jump().key, KeyCode::Space);
}

TEST(Rebinding, ADamagedFileLeavesAPlayableGame)
{
    ControlsRig rig;
    // Read once, before any damage, so that the second case is half of a good file and not half of
    // the first case's rubbish.
    const std::string sound = *Files::read(bindingsFile(rig));
    for (const std::string& damaged : {std::string("rubbish"), sound.substr(0, sound.size() / 2)}) {
        Files::write(bindingsFile(rig), damaged);
        rig.restart();
        EXPECT_EQ(jumpsOn(rig, KeyCode::Space), 1);
    }
}

// The file still loads as a whole, as the log shows, while each impossible value in it gives way
// to the one Jump had before.
TEST(Rebinding, ImpossibleValuesInTheFileFallBackToTheScenes)
{
    ControlsRig rig;
    // A copy, not a reference, so the load below cannot change the values compared against.
    const inputManager::Axes shipped = rig.jump();
    List<Shared<inputManager::multiAxes>> stored;
    ASSERT_TRUE(RecordFile::load(bindingsFile(rig), stored));
    // A reference into the stored list, so the edits below are part of what is saved.
    inputManager::Axes& jump = *stored.first()->axes.findByName("Jump");
    jump.key = static_cast<KeyCode>(99999);
    jump.joystickButton = static_cast<inputManager::joystickButtons>(-7);
    jump.touchButtonIndex = 500;
    RecordFile::save(bindingsFile(rig), stored);

    rig.map->loadOnlyButtonsFromFile = false;
    rig.map->loadButtonsInspectorFromSaveFile();
    EXPECT_TRUE(rig.world.logged("Input File Loaded from"));
    EXPECT_EQ(rig.jump().key, shipped.key);
    EXPECT_EQ(rig.jump().joystickButton, shipped.joystickButton);
    EXPECT_EQ(rig.jump().touchButtonIndex, shipped.touchButtonIndex);
}

// The controls page offers what the device has: a desktop its keys to bind, a phone only its buttons' places.
TEST(ControlsPage, APhoneIsOfferedNoKeyBindingsAndADesktopIs)
{
    for (const auto device : {ControlsRig::Device::phone, ControlsRig::Device::desktop}) {
        const bool phone = device == ControlsRig::Device::phone;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        ControlsRig rig(device);
        if (phone)
            rig.user.click("Touch Buttons/General/Pause");
        else
            rig.user.press(KeyCode::Escape);
        // The walk stops at the controls page, since openPage would go on to click a button that a
        // phone does not have.
        choose(rig, "Settings Buttons/Controls");
        EXPECT_EQ(static_cast<bool>(findObject("Control Pages/Edit Bindings")), !phone);
        EXPECT_TRUE(findObject("Control Pages/Edit Touch Layout"));
    }
}

// Allows a distance of less than 1, as a dragged button need not land on the exact fraction.
void expectJumpAt(Vec2 place)
{
    EXPECT_LT(Vec2::distance(TestUser::centreOf(jumpButton), place), 1);
}

TEST(TouchLayout, ASavedPlaceSurvivesARestartAndAnUnsavedOneIsUndone)
{
    ControlsRig rig(ControlsRig::Device::phone);
    const Vec2 shipped = TestUser::centreOf(jumpButton);
    const Vec2 chosen = Screen::size() * Vec2(0.5f, 0.4f);
    openPage(rig, "Edit Touch Layout");
    rig.user.drag(shipped, chosen);
    rig.user.click("Layout Editor/Save Layout");
    // The button now stands at the saved place, so the second drag starts there. It is not saved,
    // and Back undoes it.
    rig.user.drag(chosen, chosen + Vec2(-90, 0));
    rig.user.click("Touch Layout Menu/Back");
    expectJumpAt(chosen);

    rig.restart();
    expectJumpAt(chosen);

    openPage(rig, "Edit Touch Layout");
    rig.user.click("Layout Editor/Reset Layout");
    expectJumpAt(shipped);
}

TEST(TouchLayout, PlacesOffTheScreenAreIgnored)
{
    ControlsRig rig(ControlsRig::Device::phone);
    const Vec2 shipped = TestUser::centreOf(jumpButton);
    const auto editor = rig.player->getComponent<editControlPosition>();

    for (float impossible : {std::nanf(""), -50.0f, 1e9f}) {
        // One value for each button, so that the layout cannot be turned away for its length and
        // the values themselves are put to the test.
        List<float> places;
        while (places.size() < editor->buttons.size()) places.add(impossible);
        RecordFile::save(rig.world.dataFolder() + "/Touch Buttons Position/Touch Positions 3-01.txt", places, places);
        editor->Load();
        expectJumpAt(shipped);
    }
}

// A layout saved for another number of buttons is passed over in silence, as a missing one is; one whose two lists
// disagree is damaged, and says so.
TEST(TouchLayout, ALayoutForAnotherNumberOfButtonsIsPassedOverInSilence)
{
    ControlsRig rig(ControlsRig::Device::phone);
    const Vec2 shipped = TestUser::centreOf(jumpButton);
    const auto editor = rig.player->getComponent<editControlPosition>();
    const int count = editor->buttons.size();
    // With at least two buttons, the cases with one fewer still save a list that is not empty.
    ASSERT_GT(count, 1);

    struct Case {
        int across, down;
        bool warned;
    };
    // The list across decides first: at count + 1 by count the layout is passed over silently
    // though its lists differ. The warning comes when the list across fits and the one down does
    // not, as in count by count - 1.
    for (const Case& layout : {Case{count + 1, count + 1, false}, Case{count - 1, count - 1, false},
                               Case{count + 1, count, false}, Case{count, count - 1, true}}) {
        SCOPED_TRACE(toText(layout.across) + " by " + toText(layout.down));
        // A possible place on the screen, so that only the lengths of the lists can be the reason
        // for passing it over.
        const Vec2 place = Screen::size() * 0.5f;
        List<float> across, down;
        while (across.size() < layout.across) across.add(place.x);
        while (down.size() < layout.down) down.add(place.y);
        RecordFile::save(rig.world.dataFolder() + "/Touch Buttons Position/Touch Positions 3-01.txt", across, down);

        // Clears what starting the rig or the preceding case logged, which would otherwise count
        // as this case's warning.
        rig.world.forgetLog();
        editor->Load();
        expectJumpAt(shipped);
        EXPECT_EQ(rig.world.logged("WARNING"), layout.warned);
    }
}

}
}
