/*
 * Builds small UI scenes from inline text in a TestWorld, then drives the menu components through
 * direct calls or a TestUser and checks labels, component fields and engine settings. Objects in
 * the scene text refer to each other by name, and the tests fetch them with findObject, which
 * yields nothing for an object that is switched off. Several tests step the world first so that
 * start-up is over before they act; a few call a component earlier on purpose. Time, Screen and
 * QualitySettings are reached through static calls rather than through the world, so what one test
 * sets there is not tied to its scene.
 */
#include "support/TestUser.h"
#include "support/testing.h"
#include "ui/hud/TVNUIManager.h"
#include "ui/hud/resetScrollRectOnEnable.h"
#include "ui/hud/setCanvasParentSystem.h"
#include "ui/menus/TVNLoadingScreenSystem.h"
#include "ui/menus/graphicQualitySettingsSystem.h"
#include "ui/menus/homeMenu.h"
#include "ui/menus/ingameMenuPanel.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/openMenuSystem.h"
#include "ui/menus/playerOptionsEditorSystem.h"

using namespace Torvane;

namespace {

/// A loading screen that starts at once, with its bar "Bar" and its percentage "Percentage".
Ref<TVNLoadingScreenSystem> buildLoadingScreen(TestWorld& world, float fakeLoadSpeed)
{
    // The text passes through fmt::format, so each literal brace is doubled and the single {}
    // takes fakeLoadSpeed; a brace added here must be doubled too. The bar's maximum of 100 lets
    // its value be read directly as a percentage.
    return world.build<TVNLoadingScreenSystem>(fmt::format(R"(
        extends: ui/canvas
        components:
          TVNLoadingScreenSystem: {{activateLoadOnStart: true, fakeLoadSpeed: {}, mainSlider: Bar, percentegeText: Percentage}}
        children:
          Bar: {{extends: ui/bar, with: {{max: 100}}}}
          Percentage: {{extends: ui/label}})",
                                                           fakeLoadSpeed));
}

}

// The engine's progress rests at 0.9 until activation: only the made-up progress takes the bar past it.
TEST(LoadingScreen, WithoutAFakeSpeedStopsAtNinetyPerCentAndNeverSwitches)
{
    TestWorld world;
    const auto screen = buildLoadingScreen(world, 0);

    // Thirty simulated seconds give the bar time to settle, so a value of 90 is where it rests and
    // not a point it is passing.
    world.run(30s);
    EXPECT_FALSE(screen->sceneLoaded);
    EXPECT_FLOAT_EQ(screen->currentProgressPercentage, 90);
    EXPECT_NEAR(findObject("Bar")->getComponent<Slider>()->value(), 90, 1e-3f);
    // The text is stricter than the bar's tolerance: a bar at 89.9995 would pass the check above,
    // yet truncated it would read "89 %".
    EXPECT_EQ(findObject("Percentage")->getComponent<Text>()->text(), "90 %");
}

// With the default lerp speed 10 and a fake speed of 1, the shown value moves 0.2 points a frame at a step of 0.02 s,
// and half that at half speed; the percentage is the shown value truncated.
TEST(LoadingScreen, ShowsItsProgressAtTheLerpSpeedTimesThePhysicsStep)
{
    struct Case {
        float timeScale, pointsPerFrame;
    };
    // The expected movement is 10 times the physics step: 10 * 0.02 = 0.2 at full speed, 10 * 0.01
    // = 0.1 at half speed.
    for (const Case& each : {Case{1, 0.2f}, Case{0.5f, 0.1f}}) {
        SCOPED_TRACE(each.timeScale);
        TestWorld world;
        // As slow motion leaves them.
        Time::setScale(each.timeScale);
        // The step shrinks together with the time scale. With the scale alone halved, the step
        // would stay 0.02 and the bar would still move 0.2 a frame.
        Time::setPhysicsStep(0.02f * each.timeScale);
        const auto screen = buildLoadingScreen(world, 1);
        const Ref<Slider> bar = findObject("Bar")->getComponent<Slider>();
        // These frames get the loading under way, so the differences measured below leave out
        // start-up.
        world.step(3);

        for (int frame = 0; frame < 5; ++frame) {
            const float before = bar->value();
            world.step();
            EXPECT_NEAR(bar->value() - before, each.pointsPerFrame, 1e-3f);
        }
        // Stopping just above 99.5 tells truncation from rounding: the label must still read "99
        // %" where rounding would give 100. It also catches the screen before the bar is full,
        // when the scene must not have switched yet.
        ASSERT_TRUE(world.runUntil([&] { return bar->value() > 99.5f; }, 200s));
        EXPECT_FALSE(screen->sceneLoaded);
        EXPECT_EQ(findObject("Percentage")->getComponent<Text>()->text(), "99 %");
        EXPECT_TRUE(world.runUntil([&] { return screen->sceneLoaded; }, 10s));
        // The time settings are static, so the normal values go back before the next case or test.
        Time::setScale(1);
        Time::setPhysicsStep(0.02f);
    }
}

TEST(PlayerOptions, ASavedChoiceThatNoLongerExistsFallsBackToTheDefault)
{
    TestWorld world;
    // Index 7 lies outside the three choices, whose indices are 0 to 2, so the default index 1 has
    // to take over. Gain names a text but no slider, so its value must be shown without one.
    const auto options = world.build<playerOptionsEditorSystem>(R"(
        extends: ui/canvas
        components:
          playerOptionsEditorSystem:
            optionInfoList:
              - {Name: Size, useDropDown: true, dropDown: Choice, currentDropDownValue: 7, defaultDropDownValue: 1,
                 stringOptionEvent: [Sent:Text.setText]}
              - {Name: Gain, useSlider: true, currentSliderValue: 0.75, showSliderText: true, sliderText: Gain}
        children:
          Choice: {extends: ui/dropdown, with: {options: [Small, Medium, Large]}}
          Sent: {extends: ui/label}
          Gain: {extends: ui/label})");
    world.step(3);

    // The string event carries the choice's caption and not its index: index 1 of Small, Medium,
    // Large arrives in the label as "Medium".
    EXPECT_EQ(findObject("Sent")->getComponent<Text>()->text(), "Medium");
    EXPECT_EQ(options->optionInfoList[0]->currentDropDownValue, 1);
    EXPECT_EQ(findObject("Gain")->getComponent<Text>()->text(), "0.8");
    // Gain is the last entry in the list, and the start-up pass leaves it as the current option.
    EXPECT_EQ(options->currentOptionInfo, options->optionInfoList[1]);
}

// A choice already current changes nothing and fires nothing; the windowed switch keeps the current entry's size; an
// anti-aliasing text that is no number is ignored; switched off, the component applies nothing.
TEST(GraphicQualitySettings, AppliesOnlyChangesAndKeepsTheCurrentSizeWhenWindowed)
{
    TestWorld world;
    // Level and resolution are set before the component is built, so that it starts from a known
    // state matching the entries Low and 1280 x 720.
    QualitySettings::setLevel(0);
    Screen::setResolution(1280, 720, false);
    const auto graphics = world.build<graphicQualitySettingsSystem>(R"(
        components:
          graphicQualitySettingsSystem:
            qualitySettingInfoList:
              - {Name: Low, qualityValue: 0, useEventsOnStateChange: true}
              - {Name: High, qualityValue: 2, useEventsOnStateChange: true}
            resolutionSettingInfoList:
              - {Name: 1280 x 720, resolutionValues: [1280, 720]})");
    world.step(2);
    int highChanges = 0;
    // Added after the first frames, the listener counts only changes caused by the calls below.
    graphics->qualitySettingInfoList[1]->eventOnStateChange.addListener(graphics, [&] { ++highChanges; });

    graphics->setGraphicQualityValue("High");
    EXPECT_EQ(QualitySettings::level(), 2);
    // The index is the entry's place in the list, not its quality level: High is entry 1 and
    // carries level 2.
    EXPECT_EQ(graphics->currentSettingIndex, 1);
    EXPECT_FALSE(graphics->qualitySettingInfoList[0]->isCurrentSetting);
    graphics->setGraphicQualityValue("High");
    // No entry is called Ultra, so the call must leave both the level and the index alone.
    // Together with the repeated High, the count stays at 1.
    graphics->setGraphicQualityValue("Ultra");
    EXPECT_EQ(highChanges, 1);
    EXPECT_EQ(graphics->currentSettingIndex, 1);

    graphics->setGameWindowedState(true);
    EXPECT_TRUE(Screen::fullScreen());
    graphics->setGameWindowedState(false);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));

    // Picks a sample count that differs from the current one, 2 if it is 4 and otherwise 4, so
    // that applying it is a visible change and ignoring "four" can be told apart from it.
    const int samples = QualitySettings::antiAliasing() == 4 ? 2 : 4;
    graphics->setAntiAliasingState("four");
    EXPECT_NE(QualitySettings::antiAliasing(), samples);
    graphics->setAntiAliasingState(toText(samples));
    EXPECT_EQ(QualitySettings::antiAliasing(), samples);

    graphics->graphicSettingsEnabled = false;
    graphics->setGraphicQualityValue("Low");
    graphics->setGameWindowedState(true);
    EXPECT_EQ(QualitySettings::level(), 2);
    EXPECT_FALSE(Screen::fullScreen());
    // The quality level is static too. Levels count from 0, so this leaves the highest one
    // selected for whatever runs next.
    QualitySettings::setLevel(QualitySettings::levelCount - 1);
}

// Without a load only the options marked to send at start send; a switch snaps at 0.5, and nothing is taken before the
// start-up pass.
TEST(PlayerOptions, ASwitchSnapsAtAHalfAndANewGameSendsOnlyWhatIsMarkedToSend)
{
    TestWorld world;
    const auto options = world.build<playerOptionsEditorSystem>(R"(
        extends: ui/canvas
        components:
          playerOptionsEditorSystem:
            initializeOptionsOnlyWhenLoadingGame: true
            optionInfoList:
              - {Name: Music, scrollBar: Bar, currentScrollBarValue: true, optionEvent: [ProbeA:SceneObject.setActive]}
              - Name: Quiet
                scrollBar: Bar2
                useOppositeBoolValue: true
                currentScrollBarValue: true
                initializeAlwaysValueOnStart: true
                optionEvent: [ProbeB:SceneObject.setActive]
        children:
          Bar: {extends: ui/scrollbar}
          Bar2: {extends: ui/scrollbar}
          ProbeA: {extends: ui/label}
          ProbeB: {extends: ui/label})");
    // Both probes are fetched while active: once ProbeB is switched off by the start-up pass,
    // findObject would no longer return it.
    const Ref<SceneObject> a = findObject("ProbeA");
    const Ref<SceneObject> b = findObject("ProbeB");
    const Ref<Scrollbar> bar = findObject("Bar")->getComponent<Scrollbar>();
    bar->setValue(0.2f);
    // Taken now, 0.2 would snap to off and store false. The stored true must survive because the
    // start-up pass has not run yet.
    options->setOptionByScrollBar(bar);
    EXPECT_TRUE(options->optionInfoList[0]->currentScrollBarValue);
    world.step(3);
    EXPECT_TRUE(options->valuesInitialized);
    EXPECT_TRUE(a->activeSelf()) << "not sent";
    // Quiet holds true and asks for the opposite, so its event sends false and switches ProbeB
    // off.
    EXPECT_FALSE(b->activeSelf()) << "sent negated";
    // The start-up pass writes the stored value to the bar even for an option it does not send,
    // replacing the 0.2 set earlier with 1.
    EXPECT_FLOAT_EQ(bar->value(), 1);

    // Values below a half snap to 0 and a half itself snaps to 1. After start-up the event fires
    // on each of these changes, and ProbeA follows the value directly because Music does not
    // negate it.
    bar->setValue(0.49f);
    options->setOptionByScrollBar(bar);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FALSE(options->optionInfoList[0]->currentScrollBarValue);
    EXPECT_FALSE(a->activeSelf());
    bar->setValue(0.5f);
    options->setOptionByScrollBar(bar);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_TRUE(a->activeSelf());
}

// A slider sends its value as it is and shows it with at most one decimal; the defaults go through the same path.
TEST(PlayerOptions, ASliderSendsItsValueAndShowsAtMostOneDecimal)
{
    TestWorld world;
    // The slider's maximum is 2 so that it can hold the largest case below without being clamped.
    const auto options = world.build<playerOptionsEditorSystem>(R"(
        extends: ui/canvas
        components:
          playerOptionsEditorSystem:
            optionInfoList:
              - {Name: Volume, useScrollBar: false, useSlider: true, slider: Slider, currentSliderValue: 0.3, defaultSliderValue: 1, showSliderText: true, sliderText: Value}
        children:
          Slider: {extends: ui/slider, with: {max: 2}}
          Value: {extends: ui/label})");
    const Ref<Slider> slider = findObject("Slider")->getComponent<Slider>();
    const Ref<Text> shown = findObject("Value")->getComponent<Text>();
    List<float> sent;
    // Added before the first frame, the listener is in place when the start-up pass sends the
    // stored value.
    options->optionInfoList[0]->floatOptionEvent.addListener(options, [&](float value) { sent.add(value); });
    world.step(3);
    ASSERT_TRUE(options->valuesInitialized);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_EQ(shown->text(), "0.3");

    struct Case {
        float value;
        const char* text;
    };
    // 0.75 and 0.25 are exact in binary, so they are true ties: both round up, where rounding to
    // even would show 0.25 as "0.2". For 1.04 the decimal is zero and is dropped, giving "1". The
    // event and the stored value keep the unrounded number in every case.
    for (const Case c : {Case{0.75f, "0.8"}, Case{0.25f, "0.3"}, Case{1.04f, "1"}, Case{2, "2"}, Case{0, "0"}}) {
        sent.clear();
        slider->setValue(c.value);
        options->setOptionBySlider(slider);
        ASSERT_FALSE(sent.empty());
        // Checks the last value sent rather than the number of sends, so setting the slider may
        // itself cause one.
        EXPECT_FLOAT_EQ(sent.last(), c.value);
        EXPECT_FLOAT_EQ(options->optionInfoList[0]->currentSliderValue, c.value);
        EXPECT_EQ(shown->text(), c.text) << c.value;
    }

    options->setDefaultValues();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(sent.last(), 1);
    EXPECT_EQ(shown->text(), "1");
}

TEST(HomeMenu, ListsItsScenesLoadsTheChosenOneAndGoesBackOnEscape)
{
    TestWorld world;
    TestUser user(world);
    // The slot's button passes itself, written as a dot, to loadScene, which is how the loader
    // learns which scene was chosen. Hidden is kept out of the list but stays in sceneInfoList
    // ahead of Town.
    const auto home = world.build<homeMenu>(R"(
        extends: ui/canvas
        components:
          homeMenu:
            submenuInfoList: [{Name: Main Menu, menuGameObject: Main}, {Name: Scenes, menuGameObject: List, isSubMenu: true}]
          sceneLoadSystem:
            sceneLoadMenu: List
            sceneSlotPrefab: Slot
            sceneSlotsParent: Content
            sceneInfoList: [{Name: Hidden, addSceneToList: false}, {Name: Town}]
        children:
          Main: {extends: ui/panel}
          List:
            extends: ui/scroll_view
            components: {ScrollView: remove, preventClickDrag: {content: Content}}
          Slot:
            extends: ui/button
            with: {onClick: [sceneLoadSystem.loadScene: .]}
            components:
              sceneSlot: {sceneSlotInfo: {sceneNameText: Label, sceneDescriptionText: About, sceneImage: Picture, sceneButton: .}}
            children:
              About: {extends: ui/label}
              Picture: {components: {RawImage: {}}})");
    world.step(2);

    home->openPauseMenuByName("Scenes");
    // Town is the second entry, so its slot is number 2: the unlisted Hidden still counts in the
    // numbering.
    EXPECT_EQ(findObject("Scene Slot 2/Label")->getComponent<Text>()->text(), "1 - Town");
    // Escape in a submenu returns to the main panel, which findObject can see again only because
    // it is active.
    user.press(KeyCode::Escape);
    EXPECT_TRUE(findObject("Main"));
    EXPECT_FALSE(home->subMenuActive);

    home->openPauseMenuByName("Scenes");
    world.step();
    user.click("Scene Slot 2");
    EXPECT_EQ(Scenes::activeIndex(), 0);
}

TEST(IngameMenuPanel, ADraggedPanelKeepsItsMarginAndGoesHomeWhenTheMenuCloses)
{
    TestWorld world;
    TestUser user(world);
    const auto menu = world.build<ingameMenuPanel>(R"(
        extends: ui/canvas
        components:
          ingameMenuPanel: {menuPanelObject: Page, movePanelsEnabled: true, mainPanelToMoveTransform: Holder}
        children:
          Page: {extends: ui/panel, children: {Card: {extends: ui/panel}}}
          Holder: {extends: ui/image})");
    const auto card = findObject("Card")->getComponent<RectTransform>();

    // The menu is opened before the drag starts, as the panel is dragged within an open menu.
    menu->openOrCloseMenuFromTouch();
    menu->enableMovePanel(card);
    user.moveMouseTo({2, 719});
    // On a 1280 x 720 screen with a margin of 20, x = 2 is raised to 20 and y = 719 is lowered to
    // 720 - 20 = 700. The touch keeps the raw pointer, so only the panel's target is limited.
    EXPECT_EQ(menu->newPosition, Vec2(20, 700));
    EXPECT_EQ(menu->currentTouch.position, Vec2(2, 719)) << "the mouse, read as a touch";

    // The drag is still going on here, so closing the menu must itself return Card to the Page it
    // was taken from.
    menu->closeMenuPanelIfOpened();
    EXPECT_EQ(card->parent()->name(), "Page");
}

// On the 1280 x 720 test screen, with a margin of 20 and, when asked for, 5, 6, 7 and 8 more at the left, right, top
// and bottom: x stays within 20 to 1260 (25 to 1254), y within 20 to 700 (28 to 693).
TEST(IngameMenuPanel, ADraggedPanelStaysWithinTheMarginsOfEachEdge)
{
    // The field held is the position expected after limiting, and margins is the value expected in
    // currentScreenLimitOffset: 20 on both axes with the common margin, zero when each edge has
    // its own.
    struct Case {
        bool useScreenLimitOffsets;
        Vec2 pointer;
        Vec2 held;
        Vec2 margins;
    };
    // With per-edge offsets, pointer (2, 719) gives x = 20 + 5 = 25 and y = 720 - 20 - 7 = 693.
    // The opposite corner gives x = 1280 - 20 - 6 = 1254 and y = 20 + 8 = 28. The centre pointer
    // must pass through unchanged.
    const Case cases[] = {
        {false, {2, 719}, {20, 700}, {20, 20}},    {false, {1279, 1}, {1260, 20}, {20, 20}},
        {false, {640, 360}, {640, 360}, {20, 20}}, {true, {2, 719}, {25, 693}, {0, 0}},
        {true, {1279, 1}, {1254, 28}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "per edge " << c.useScreenLimitOffsets << ", pointer " << c.pointer.x << ", "
                                        << c.pointer.y);
        TestWorld world;
        TestUser user(world);
        const auto menu = world.build<ingameMenuPanel>(R"(
            extends: ui/canvas
            components:
              ingameMenuPanel: {menuPanelObject: Page, movePanelsEnabled: true, mainPanelToMoveTransform: Holder,
                                leftScreenLimitOffset: 5, rightScreenLimitOffset: 6, upScreenLimitOffset: 7,
                                downScreenLimitOffset: 8}
            children:
              Page: {extends: ui/panel, children: {Card: {extends: ui/panel}}}
              Holder: {extends: ui/image})");
        // The scene lists the four offsets for every case, so the cases with the switch off also
        // prove that the offsets are then ignored.
        menu->useScreenLimitOffsets = c.useScreenLimitOffsets;

        menu->openOrCloseMenuFromTouch();
        menu->enableMovePanel(findObject("Card")->getComponent<RectTransform>());
        user.moveMouseTo(c.pointer);
        EXPECT_EQ(menu->newPosition, c.held);
        EXPECT_EQ(menu->currentScreenLimitOffset, c.margins);
    }
}

TEST(UISwitchboard, SwitchesElementsByNameAndFiresTheirEvents)
{
    TestWorld world;
    // Enabling Dock fires activateParentChange, which links the two components. Card starts at
    // scale 2 so that the reset to 1 on its new parent can be seen.
    const auto switchboard = world.build<TVNUIManager>(R"(
        extends: ui/canvas
        components:
          setCanvasParentSystem: {panelToChange: Card, newPanelParent: Dock}
          TVNUIManager:
            UIElementInfoList:
              - {Name: Dock, UIGameObject: Dock, eventToEnableUIGameObject: [setCanvasParentSystem.activateParentChange]}
        children:
          Card: {extends: ui/image, scale: 2}
          Dock: {extends: ui/image})");

    switchboard->disableAllUIElement();
    EXPECT_FALSE(findObject("Dock"));

    switchboard->enableUIElement("Dock");
    // The path Dock/Card resolves only if Card has really moved under Dock.
    EXPECT_EQ(findObject("Dock/Card")->transform()->localScale(), Vec3::one);
}

// Shown again, a list goes back to its top only while its reset on showing is on; asked for, it always does.
TEST(ResetScrollRectOnEnable, ShowingResetsWhenAllowedAndARequestAlways)
{
    struct Case {
        bool resetEnabled;
        bool byRequest;
        float position;
    };
    // Position 1 is the top, as set by positionValue, and 0 is the bottom where the test leaves
    // the list. Only the case with the reset off and no request stays at 0.
    const Case cases[] = {{true, false, 1}, {false, false, 0}, {false, true, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reset on showing " << c.resetEnabled << ", by request " << c.byRequest);
        TestWorld world;
        // The component returned sits on the child List, not on the canvas, so its object is the
        // list that gets switched off and on.
        const auto reset = world.build<resetScrollRectOnEnable>(R"(
            extends: ui/canvas
            children:
              List:
                extends: ui/scroll_view
                components: {resetScrollRectOnEnable: {useVerticalPosition: true, positionValue: 1, mainScrollRect: .}})");
        const Ref<ScrollView> view = reset->mainScrollRect;
        // Ten rows of 100 give the content something to scroll; without overflow the normalized
        // position would say nothing.
        for (int row = 0; row < 10; ++row) {
            createObject("Row", view->content)->addComponent<Image>();
            view->content->child(row).as<RectTransform>()->setSizeDelta({100, 100});
        }
        reset->resetEnabled = c.resetEnabled;
        // The frames let the layout and the first reset on showing finish, so that neither
        // disturbs the position set next.
        world.step(3);

        // Starting from the bottom makes a reset visible as a move from 0 to 1.
        view->setVerticalNormalizedPosition(0);
        if (c.byRequest) {
            reset->resetRectTransform();
        } else {
            reset->object()->setActive(false);
            reset->object()->setActive(true);
        }
        // The position is read some frames later, so a reset need not take effect at once.
        world.step(3);
        EXPECT_NEAR(view->verticalNormalizedPosition(), c.position, 1e-3);
    }
}

// A terminal used by one player and then by something that is no player opens no menu of the first one's.
TEST(OpenMenuSystem, TakesThePauseHubOfEachNewUser)
{
    TestWorld world;
    const auto opener = world.build<openMenuSystem>(R"(
        components: {openMenuSystem: {openMenuEnabled: true, menuToOpenName: Pause Menu, openPauseMenu: true}})");
    // The opener reaches the pause hub through the player's playerComponentsManager, and the hub's
    // menuPause sits on a child object.
    const auto player = world.build(R"(
        components: {playerComponentsManager: {mainPauseManager: Hub}}
        children: {Hub: {components: {menuPause: {}}}})");
    // A bare object with no components stands for a user that is no player.
    const auto stranger = world.build("{}");
    world.step();

    opener->setCurrentPlayer(player);
    EXPECT_EQ(opener->mainMenuPause, player->getComponentInChildren<menuPause>());
    // The second user offers no hub, so the one found for the first must be cleared and not merely
    // left in place; otherwise openMenu would open the first player's menu.
    opener->setCurrentPlayer(stranger);
    EXPECT_FALSE(opener->mainMenuPause);

    // Without a hub the call ends in a logged warning and menuOpened stays false, so the terminal
    // does not count as open.
    opener->openMenu();
    EXPECT_FALSE(opener->menuOpened);
    EXPECT_TRUE(world.logged("WARNING: no player assigned in open menu system"));
}
