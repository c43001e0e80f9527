// What a phone's player is told to press: only the phone's own stick and buttons, and never a key, a mouse button or
// a gamepad's button, which a phone has not got.
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/scene/ShownForTheDevice.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextMesh.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

#include <regex>

namespace Torvane::campaign {
namespace {

/// A key, a mouse button or a gamepad's button. "A", "B", "X" and "Y" alone are left out: a gamepad's caption names
/// them, and "A" begins sentences too, so they count only with the word "press" or in a bracket as a key.
const std::regex& namesAKey()
{
    static const std::regex key(
        R"(\b(W A S D|[C-WZ]\b(?![-']\w)|Space|Esc|Escape|Shift|Ctrl|Tab|Return|Enter|mouse|(left|right) button|D-pad|trigger|bumper|left stick|right stick|Start button)\b|(press|Press|hold|Hold) [ABXY]\b|\([ABXY][,)])");
    return key;
}

/// What a phone never shows, or what tells of no key to press though it reads like one, each for its reason.
constexpr std::string_view neverOnAPhone[] = {
    // The pause menu offers the key bindings only to a desktop (CampaignHud.OnlyADesktopsPauseMenuOffers...).
    "Pause Screens/Bindings Menu/",
    // The panels of the keys for examining and for puzzles show only without touch controls.
    "Player 1/Action Screens/",
    // The use prompt hides its key on a phone.
    "Use Prompt/Use Key",
    // The compass's N, E, S and W, the aeroplane's instrument panel's among them, and the game's name in spaced
    // capitals.
    "Compass/Elements/",
    "Instrument Panel/Canvas/Frame/Compass/",
    "/Game Name",
    // The security computer's own keyboard on its screen, whose keys a finger presses there.
    "Screen/Locked/Keyboard/",
};

/// Whether the text is one that the phone never shows: a desktop's or a gamepad's version of something that has a
/// phone's beside it, or one of the above.
bool shownOffAPhoneOnly(const Ref<Transform>& text, const std::vector<Ref<Transform>>& offAPhone)
{
    const std::string path = text->path();
    if (std::ranges::any_of(neverOnAPhone, [&](std::string_view part) { return Strings::contains(path, part); }))
        return true;
    for (Ref<Transform> at = text; at; at = at->parent())
        if (std::ranges::find(offAPhone, at) != offAPhone.end()) return true;
    return false;
}

/// Every text of the scene, shown or not, that a phone may show and that names a key.
std::vector<std::string> phoneTextsNamingKeys()
{
    std::vector<Ref<Transform>> offAPhone;
    for (const Ref<ShownForTheDevice>& device : findAllInScene<ShownForTheDevice>(Inactive::include)) {
        for (const Ref<SceneObject>& shown : device->desktop)
            if (shown) offAPhone.push_back(shown->transform());
        for (const Ref<SceneObject>& shown : device->gamepad)
            if (shown) offAPhone.push_back(shown->transform());
    }
    std::vector<std::string> naming;
    const auto check = [&](const Ref<Transform>& where, const std::string& text) {
        if (std::regex_search(text, namesAKey()) && !shownOffAPhoneOnly(where, offAPhone))
            naming.push_back(where->path() + ": " + text);
    };
    for (const Ref<Text>& text : findAllInScene<Text>(Inactive::include)) check(text->transform(), text->text());
    for (const Ref<TextMesh>& text : findAllInScene<TextMesh>(Inactive::include))
        check(text->transform(), text->text());
    return naming;
}

// Each level's hints, captions, signs, panels and objective, shown or still to show: on a phone none names a key, a
// mouse button or a gamepad's button. The first hint named W A S D and the mouse's buttons, and the driving course's
// objective the keys and a gamepad's buttons.
TEST(PhoneWords, NoTextOfAnyLevelNamesAKeyOrAGamepadsButton)
{
    int levels = 1;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser::usePhone();
        Preferences::setInt("tutorial", level == 0 ? 0 : 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(1s);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(game);
        levels = game->levelCount();
        EXPECT_FALSE(std::regex_search(game->lh->objective, namesAKey())) << game->lh->objective;
        EXPECT_THAT(phoneTextsNamingKeys(), testing::IsEmpty());
    }
}

// The home menu, the Training Ground and the Quiet Yard, with their captions, signs, tutorials and panels, read the
// same way on a phone.
TEST(PhoneWords, NoTextOfTheHomeMenuOrTheTrainingGroundNamesAKeyOrAGamepadsButton)
{
    for (const char* scene : {"MainMenu", "Training Ground", "Quiet Yard"}) {
        SCOPED_TRACE(scene);
        TestWorld world;
        TestUser::usePhone();
        world.loadScene(scene);
        world.run(1s);
        EXPECT_THAT(phoneTextsNamingKeys(), testing::IsEmpty());
    }
}

// The test's own reading: a desktop's texts name their keys, and the phone's of the same hint do not.
TEST(PhoneWords, TheReadingFindsTheKeysOfADesktopsHints)
{
    for (const char* text : {"Walk to the yellow mark: W A S D", "Aim: hold the right mouse button",
                             "Get into the car by its door (E)", "Press E to open", "Draw the gun: D-pad down"})
        EXPECT_TRUE(std::regex_search(std::string(text), namesAKey())) << text;
    for (const char* text : {"Walk to the yellow mark: drag the stick on the left", "Aim: press Aim", "LAP 1  GATE 2",
                             "Get into the car by its door (the Use button)", "A new job", "Level 3", "X-ray"})
        EXPECT_FALSE(std::regex_search(std::string(text), namesAKey())) << text;
}

}
}
