// The Controls tutorial, opened from the pause menu's Controls page of a level, names on each page the controls of
// the device that is played, and no other's, and promises no page that the pause menu does not have.
#include "missions/tutorials/tutorialUISystem.h"
#include "platform/scene/search.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

enum class Device { desktop, gamepad, phone };

struct ControlsCard {
    Device device;
    const char* name;
    const char* textWidget;  ///< The page's text that the device shows.
    std::vector<const char*> named;
    std::vector<const char*> notNamed;
};

std::string shownText(std::string_view widget)
{
    const Ref<SceneObject> found = findObject(widget, Inactive::include);
    if (!found || !found->activeInHierarchy()) return "";
    return found->getComponent<Text>()->text();
}

class ControlsTutorialOfALevel : public testing::TestWithParam<ControlsCard> {};

}

TEST_P(ControlsTutorialOfALevel, NamesTheDevicesOwnControlsOnEachPage)
{
    const ControlsCard& card = GetParam();
    TestWorld world;
    TestUser user(world);
    if (card.device == Device::phone) TestUser::usePhone();
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself.

    if (card.device == Device::gamepad) {
        // A plugged gamepad steers the pause menu's cursor, which the test's mouse does not reach: its first press
        // makes it the device shown, and the card opens as the Controls page's button opens it.
        user.plugInGamepad();
        world.run(0.6s);
        user.press(GamepadButton::X);
        world.run(0.2s);
        findInScene<tutorialUISystem>()->activateTutorialByName("Controls");
    } else {
        if (card.device == Device::phone)
            user.click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.run(0.5s);
        user.click("Settings Buttons/Controls");
        world.step(3);
        user.click("Watch Tutorial");
    }
    world.run(1.2s);

    std::string all;
    for (const char* page : {"Moving", "Using", "Menus"}) {
        SCOPED_TRACE(page);
        const std::string text = shownText(fmt::format("Tutorials/Controls/Pages/{}/{}", page, card.textWidget));
        ASSERT_FALSE(text.empty()) << "the page shows the device's own text";
        for (const char* word : card.notNamed) EXPECT_THAT(text, testing::Not(testing::HasSubstr(word)));
        all += text + "\n";
        if (std::string_view(page) == "Menus") TestUser::screenshot(fmt::format("controls_card_{}.png", card.name));
        if (card.device == Device::phone)
            user.click("Tutorials/Controls/Footer/Next");
        else if (card.device == Device::gamepad)
            user.press(GamepadButton::A);
        else
            user.press(KeyCode::Space);
        world.run(1.2s);
    }
    for (const char* word : card.named) EXPECT_THAT(all, testing::HasSubstr(word));
    EXPECT_FALSE(findObject("Tutorials/Controls", Inactive::include)->activeInHierarchy())
        << "the last page closes the card";
    EXPECT_TRUE(world.takeFaults().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDevice, ControlsTutorialOfALevel,
                         testing::Values(ControlsCard{Device::desktop,
                                                      "desktop",
                                                      "Text",
                                                      {"W, A, S and D", "mouse", "Space", "E uses", "Escape",
                                                       "M opens the map"},
                                                      {"stick", "finger", "Start", " button", "Y", "missions"}},
                                         ControlsCard{Device::gamepad,
                                                      "gamepad",
                                                      "Gamepad Text",
                                                      {"left stick", "A jumps", "Y uses", "Start", "bumper"},
                                                      {"mouse", "finger", "Escape", "Space", "missions"}},
                                         ControlsCard{Device::phone,
                                                      "phone",
                                                      "Phone Text",
                                                      {"Jump button", "Use button", "Pause button", "Map button"},
                                                      {"mouse", "Escape", "Space", "W, A", "Start", "missions"}}),
                         [](const testing::TestParamInfo<ControlsCard>& info) { return std::string(info.param.name); });

}
