/*
 * Works the controls of the gallery page with a simulated mouse, keyboard and gamepad, then checks
 * their values, the clicks counted and the selection. The fixture spawns a fresh page for each
 * test, finds widgets by name and aims at their centres on the screen. Many expected results
 * depend on the page itself, such as which control lies below which or the slider's first value,
 * so a change to ui/gallery can call for changes here.
 */
#include "platform/app/AllocationCounter.h"
#include "platform/ui/widgetTesting.h"

namespace Torvane {
namespace {

using testing::ElementsAre;

/// The theme's gallery page.
class Controls : public testing::Test {
protected:
    // The page is already spawned, since members are initialized before this body runs. The steps
    // let it settle before a test asks where a widget is.
    Controls() { world.step(2); }

    template <class T> Ref<T> get(std::string_view name) { return widget<T>(page, name); }
    Vec2 at(std::string_view name) { return centerOf(page, name); }
    static std::string selection() { return Widgets::selected() ? Widgets::selected()->name() : ""; }

    void countClicks(std::string_view button)
    {
        get<Button>(button)->eventOnClick.addListener(nullptr, [this] { ++clicks; });
    }

    void flickStick(Vec2 direction)
    {
        user.moveLeftStick(direction);
        // Back to the centre, so that the next flick counts as a new press and not as a stick
        // still held.
        user.moveLeftStick(Vec2::zero);
    }

    // The order of these members matters: the user and the page need the world, and the counter,
    // declared before it, is still there while the world is destroyed.
    int clicks = 0;
    TestWorld world;
    TestUser user{world};
    Ref<SceneObject> page = world.spawn("ui/gallery");
};

template <class T> std::shared_ptr<std::vector<T>> record(Event<T>& event)
{
    // Shared by the listener and the test, so the listener never writes to a vector that is gone.
    auto values = std::make_shared<std::vector<T>>();
    event.addListener(nullptr, [values](T value) { values->push_back(value); });
    return values;
}

}

TEST_F(Controls, OnlyUsableOnesRespond)
{
    for (const char* button : {"Options", "Locked", "Faded"}) {
        countClicks(button);
        user.clickAt(at(button));
    }
    // Of the three buttons clicked only Options counts.
    EXPECT_EQ(clicks, 1);

    user.clickAt(at("Subtitles"));
    user.clickAt(at("Blood"));
    EXPECT_TRUE(get<Toggle>("Subtitles")->isOn());
    EXPECT_EQ(get<Scrollbar>("Blood")->value(), 1);
    // Working controls with the mouse leaves nothing selected.
    EXPECT_EQ(selection(), "");
}

TEST_F(Controls, ASliderFiresOnlyOnAChange)
{
    auto slider = get<Slider>("Volume");
    auto values = record(slider->eventOnValueChanged);

    slider->setValue(0.6f);
    slider->setValue(7);
    slider->setValue(9);
    slider->setValue(std::nanf(""));
    slider->setMaxValue(0.5f);
    // The slider starts at 0.6, so setting that fires nothing. 7 is clamped to 1 and fires; 9 is
    // clamped to the same 1 and does not; NaN is ignored; the lower maximum pulls the value down
    // to 0.5 and fires.
    EXPECT_THAT(*values, ElementsAre(1, 0.5f));

    user.clickAt(at("Volume"));
    // The middle of a range that now runs from 0 to 0.5.
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_TRUE(isNear(slider->handle->screenCenter(), at("Volume"), 1));
    user.drag(at("Volume"), {0, 0});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(Controls, DraggingAListScrollsItAndClicksNothing)
{
    auto view = get<ScrollView>("Levels");
    countClicks("Level 2");
    const Vec2 start = at("Level 2");

    user.drag(start, start + Vec2(0, 3));
    // A press that moves by only 3 pixels is still a click; the 150 below make it a drag.
    EXPECT_EQ(clicks, 1);

    user.drag(start, start + Vec2(0, 150));
    world.run(2s);
    EXPECT_EQ(clicks, 1);
    // 0 is the bottom of the list and 1 its top.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_NEAR(view->verticalScrollbar->value(), 0, 1e-3);

    view->verticalScrollbar->setValue(1);
    EXPECT_TRUE(isNear(at("Level 2"), start));
    user.moveMouseTo(start);
    user.scroll(-1);
    EXPECT_TRUE(isNear(at("Level 2"), start + Vec2(0, view->wheelStep)));
}

TEST_F(Controls, AListThatShrinksReturnsToItsTop)
{
    auto view = get<ScrollView>("Levels");
    const Vec2 top = at("Level 1");
    // Starts at the bottom, where a list that kept its offset would leave the one remaining row
    // out of place.
    view->setVerticalNormalizedPosition(0);

    while (view->content->childCount() > 1) destroyNow(view->content->child(1)->object());
    world.step(2);
    EXPECT_TRUE(isNear(at("Level 1"), top));
}

TEST_F(Controls, AGamepadMovesTheSelectionAndWorksIt)
{
    user.plugInGamepad();
    // The menu has to work while the game is paused.
    world.setTimeScale(0);
    countClicks("Play");

    // The first press moves on from where the menu starts.
    flickStick(Vec2::down);
    EXPECT_EQ(selection(), "Options");
    flickStick(Vec2::up);
    EXPECT_EQ(selection(), "Play");
    user.press(GamepadButton::A);
    EXPECT_EQ(clicks, 1);

    for (const char* next : {"Options", "Credits", "Music", "Subtitles", "Volume"}) {
        flickStick(Vec2::down);
        EXPECT_EQ(selection(), next);
    }
    flickStick(Vec2::right);
    // On a slider, right changes the value by 0.05 instead of moving the selection.
    EXPECT_FLOAT_EQ(get<Slider>("Volume")->value(), 0.65f);

    get<Button>("Level 1")->select();
    for (int step = 0; step < 7; ++step) flickStick(Vec2::down);
    EXPECT_EQ(selection(), "Level 8");
    // Finding the row under its own centre shows that the list has scrolled along; a row outside
    // the view would not be hit.
    EXPECT_EQ(Widgets::objectAt(at("Level 8")), Widgets::selected());
}

// With nothing selected, the first press acts as if where the menu starts were selected: A or Return presses it, and
// a direction moves on from it, or stays on it where nothing of its panel lies that way: the first press, made before
// the player has seen where it starts, does not leave for another panel.
TEST_F(Controls, AGamepadsFirstPressActsFromWhereTheMenuStarts)
{
    user.plugInGamepad();
    world.setTimeScale(0);
    countClicks("Play");
    ASSERT_EQ(selection(), "");

    user.press(GamepadButton::A);
    EXPECT_EQ(selection(), "Play");
    EXPECT_EQ(clicks, 1);

    // Clearing the selection brings back the state before a first press.
    Widgets::select(nullptr);
    user.press(KeyCode::Return);
    EXPECT_EQ(clicks, 2);

    Widgets::select(nullptr);
    for (int step = 0; step < 3; ++step) flickStick(Vec2::down);
    EXPECT_EQ(selection(), "Music") << "three presses down from Play, past the locked button";

    for (const Vec2 away : {Vec2::left, Vec2::right}) {
        Widgets::select(nullptr);
        flickStick(away);
        EXPECT_EQ(selection(), "Play");
    }
    EXPECT_EQ(clicks, 2);
    // The loop's last flick has already put the selection on Play, so this one is no longer a
    // first press.
    flickStick(Vec2::right);
    EXPECT_NE(selection(), "Play")
        << "a later press, from where the player sees the selection, goes on to the next panel";
}

// A control hidden while it holds the selection, as a menu's buttons are when a question takes their place, hands it to
// where the menu starts, which then shows it and is what A presses; with nowhere to start, the selection waits.
TEST_F(Controls, ASelectionHiddenPassesToWhereTheMenuStarts)
{
    user.plugInGamepad();
    world.setTimeScale(0);
    countClicks("Play");
    get<Button>("Options")->select();
    get<Button>("Options")->object()->setActive(false);
    world.step();
    EXPECT_EQ(selection(), "Play");
    EXPECT_TRUE(get<Button>("Play")->isSelected());
    user.press(GamepadButton::A);
    EXPECT_EQ(clicks, 1);

    get<Button>("Credits")->select();
    // Now the menu has no starting place, so the selection stays on the hidden Credits and shows
    // again once that is back.
    get<Button>("Play")->firstSelected = false;
    get<Button>("Credits")->object()->setActive(false);
    world.step();
    EXPECT_EQ(selection(), "Credits");
    get<Button>("Credits")->object()->setActive(true);
    world.step();
    EXPECT_TRUE(get<Button>("Credits")->isSelected());
}

TEST_F(Controls, ADropdownOpensInFrontAndKeepsTheSelectionToItself)
{
    auto dropdown = get<Dropdown>("Quality");
    auto values = record(dropdown->eventOnValueChanged);
    countClicks("Options");

    user.clickAt(at("Quality"));
    // The list is open, so this click only closes it and must not reach the button beneath.
    user.clickAt(at("Options"));
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(clicks, 0);

    user.clickAt(at("Quality"));
    user.clickAt(at("Low"));
    EXPECT_EQ(dropdown->caption->text(), "Low");

    dropdown->select();
    user.press(KeyCode::Return);
    // More presses than there are entries left: the choice stops at entry 2, and neither these nor
    // the left arrow lead out of the open list.
    for (int step = 0; step < 4; ++step) user.press(KeyCode::DownArrow);
    user.press(KeyCode::LeftArrow);
    user.press(KeyCode::Return);
    EXPECT_THAT(*values, ElementsAre(0, 2));
    EXPECT_EQ(selection(), "Quality");
}

TEST_F(Controls, ATextInputEditsWholeCharacters)
{
    auto input = get<TextInput>("Name");
    auto submitted = record(input->eventOnSubmit);
    input->characterLimit = 4;

    user.type("unheard");
    user.clickAt(at("Name"));
    EXPECT_TRUE(Widgets::isTyping());
    // The limit of 4 counts characters, not bytes, so only the c is refused. Left then puts the
    // caret before the b, and Backspace removes the whole three-byte euro sign, which leaves
    // "aéb".
    user.type("aé€bc");
    user.press(KeyCode::LeftArrow);
    user.press(KeyCode::Backspace);
    user.press(KeyCode::Return);
    EXPECT_THAT(*submitted, ElementsAre("aéb"));
    EXPECT_FALSE(Widgets::isTyping());

    input->setText("");
    input->contentType = TextInput::ContentType::decimal;
    input->beginEditing();
    // The x, the minus after the start and the second point are each refused, which leaves -1.5.
    user.type("-1x.-.5");
    EXPECT_EQ(input->text(), "-1.5");
}

TEST_F(Controls, AnOpenMenuAllocatesNothing)
{
    user.plugInGamepad();
    user.moveMouseTo(at("Level 2"));
    // Gives first-time work, such as growing buffers, time to finish before the count begins.
    world.step(5);

    const AllocationCounter allocations;
    world.step(30);
    EXPECT_EQ(allocations.count(), 0);
}

}
