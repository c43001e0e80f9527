// The objective popup of the campaign's later levels waits for its OK, which a desktop player clicks with the mouse.
#include "character/controller/playerController.h"
#include "core/events/onEnableCheckSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "platform/scene/search.h"
#include "platform/ui/text/Text.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {
namespace {

TEST(ObjectivePopup, FromLevelElevenOnItWaitsForItsOKWhichTheMouseCanClick)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 11);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_EQ(game->levelno, 11);
    // The cut-scene has ended and the popup stays; the pointer is free to press its OK.
    world.run(6s);
    ASSERT_TRUE(game->objectivescreen->activeSelf());
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());

    user.click("Objective/OK");
    EXPECT_FALSE(game->objectivescreen->activeSelf());
    EXPECT_TRUE(game->HUD_element->activeSelf());
    // Back to play: the cursor is the camera's again.
    EXPECT_EQ(Cursor::lockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
}

// Escape over the popup pauses into the player's pause menu, which lies under the level's screens: the popup goes while
// the menu is open, so that the middle of the menu, where its questions ask, can be pressed, and comes back with play.
TEST(ObjectivePopup, GivesWayToThePauseMenuOpenedOverItAndComesBackOnResume)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 11);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(12s);

    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->objectivescreen->activeSelf());
    const Ref<SceneObject> restartQuestion = findObject("Pause Screens/Restart Menu", Inactive::include);
    ASSERT_TRUE(restartQuestion);

    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_EQ(Time::scale(), 0);
    user.click("Leave Buttons/Restart");
    ASSERT_TRUE(restartQuestion->activeInHierarchy());
    // The question's buttons lie where the popup stands.
    user.click("Restart Menu/Footer/Back");
    EXPECT_FALSE(restartQuestion->activeInHierarchy()) << "the popup took the click";

    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_EQ(Time::scale(), 1);
    EXPECT_TRUE(game->objectivescreen->activeSelf());
    user.click("Objective/OK");
    EXPECT_FALSE(game->objectivescreen->activeSelf()) << "the popup is not back within reach";
}

// A player killed before he has pressed the popup's OK (in the harbour's water, say) finds the death menu clear of it:
// its Continue, where the popup stands, stands him up, and the popup is back, still waiting for its OK.
TEST(ObjectivePopup, GivesWayToTheDeathMenuAndComesBackWhenThePlayerIsUp)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 18);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->objectivescreen->activeInHierarchy());

    const Ref<playerController> player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    player->playerTransform->setPosition({54, -0.5f, 32});
    world.run(2s);
    applyDamage::killCharacter(player->object());
    const Ref<menuPause> menus = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 8s));
    user.click("Retry Buttons/Continue");
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerDead(); }, 5s)) << "the popup took the click";
    EXPECT_FALSE(menus->dieMenu->activeInHierarchy());
    EXPECT_TRUE(game->objectivescreen->activeInHierarchy());
    user.click("Objective/OK");
    EXPECT_FALSE(game->objectivescreen->activeSelf());
}

// The presses that work the popup are the popup's: a gamepad's A, whose first press takes the OK, does not jump as
// well, nor the mouse's click on the OK punch. Back in play A jumps again.
TEST(ObjectivePopup, ThePressesThatWorkItAreNotPlayedToo)
{
    for (const bool gamepad : {true, false}) {
        SCOPED_TRACE(gamepad ? "gamepad" : "mouse");
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        if (gamepad) user.plugInGamepad();
        world.run(1s);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        const Ref<Transform> player = game->playercontroller->transform();
        ASSERT_TRUE(game->objectivescreen->activeSelf());
        const Vec3 start = player->position();
        float highest = start.y;
        const auto watch = [&](TestWorld::Seconds duration) {
            world.runUntil([&] { return (highest = std::max(highest, player->position().y)), false; }, duration);
        };

        if (gamepad) {
            user.press(GamepadButton::A);
        } else {
            user.click("Objective/OK");
        }
        ASSERT_FALSE(game->objectivescreen->activeSelf());
        watch(1s);
        EXPECT_LT(highest, start.y + 0.05f) << "jumped at the popup";
        EXPECT_FALSE(game->playercontroller->getComponent<closeCombatSystem>()->isAttackInProcess())
            << "punched at the OK";

        if (gamepad)
            user.press(GamepadButton::A);
        else
            user.press(KeyCode::Space);
        watch(0.5s);
        EXPECT_GT(highest, start.y + 0.5f) << "no jump in play";
    }
}

// The objectives that name what to press name a phone's own buttons on a phone, and no key, mouse button or gamepad's
// button, which it does not have; a desktop's name its keys.
TEST(ObjectivePopup, OnAPhoneNamesNoKeyOrGamepadButton)
{
    const std::string_view desktops[] = {"W A S D", "(E",    "mouse button", "trigger", "D-pad",
                                         "bumpers", "Space", "(C",           "(X"};
    for (const bool phone : {false, true})
        for (const int level : {1, 2, 3, 10}) {
            SCOPED_TRACE(fmt::format("level {} on a {}", level + 1, phone ? "phone" : "desktop"));
            TestWorld world;
            if (phone) TestUser::usePhone();
            Preferences::setInt("tutorial", 1);
            Preferences::setInt("LevelSelected", level);
            world.loadScene("AI to hide and get on vehicles Demo");
            world.step();
            const std::string objective = GamePlayManager::Instance->lh->objective;
            int named = 0;
            for (const std::string_view key : desktops) named += objective.find(key) != std::string::npos;
            if (phone)
                EXPECT_EQ(named, 0) << objective;
            else
                EXPECT_GT(named, 0) << objective;
            // A phone's name its buttons in their place.
            if (phone) EXPECT_NE(objective.find("button"), std::string::npos) << objective;
        }
}

// The driving course's popup names the controls of the device in hand and no other's. A desktop's, a gamepad plugged
// in but not yet pressed among them, names the keys; a phone's the touch buttons; and a gamepad, from its first press
// on the popup, its own buttons, in the popup as it shows, until the mouse brings the keys' back. The desktop's popup
// once named the gamepad's and the phone's buttons beside the keys.
TEST(ObjectivePopup, TheDrivingCoursesNamesTheControlsOfTheDeviceInHandAlone)
{
    struct Words {
        const char* device;
        std::vector<std::string_view> named, unnamed;
    };
    const Words desktop{"desktop", {"(E)", "W A S D", "Space"}, {"stick", "button", "(Y", "A or", "A is"}};
    const Words phone{
        "phone", {"(the Use button)", "The stick", "the Brake button"}, {"(E", "W A S D", "Space", "(Y", "left"}};
    const Words gamepad{
        "gamepad", {"(Y)", "The left stick", "A is the hand brake"}, {"(E", "W A S D", "Space", "button"}};
    const auto popupSays = [&](const Words& words) {
        SCOPED_TRACE(words.device);
        const Ref<SceneObject> line = findObject("Objective/Line");
        ASSERT_TRUE(line && line->activeInHierarchy()) << "no popup";
        const std::string shown = line->getComponent<Text>()->text();
        EXPECT_EQ(shown, GamePlayManager::Instance->lh->objective);
        for (const std::string_view word : words.named) EXPECT_TRUE(Strings::contains(shown, word)) << word;
        for (const std::string_view word : words.unnamed) EXPECT_FALSE(Strings::contains(shown, word)) << word;
    };
    for (const char* device : {"desktop", "desktop with a gamepad plugged in", "phone", "gamepad"}) {
        SCOPED_TRACE(device);
        const std::string_view name = device;
        TestWorld world;
        TestUser user(world);
        if (name == "phone") TestUser::usePhone();
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", 2);
        world.loadScene("AI to hide and get on vehicles Demo");
        if (name != "desktop" && name != "phone") user.plugInGamepad();
        world.run(1s);
        ASSERT_TRUE(GamePlayManager::Instance->objectivescreen->activeSelf());
        if (name == "phone") {
            popupSays(phone);
            continue;
        }
        popupSays(desktop);
        if (name != "gamepad") continue;

        // The first press of the D-pad takes the OK, and the popup speaks to the gamepad.
        user.moveAxis(GamepadAxis::DPadY, -1);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
        world.step(2);
        popupSays(gamepad);
        user.moveMouseBy({3, 0});
        world.step(2);
        popupSays(desktop);
        user.press(GamepadButton::A);
        world.run(0.5s);
        EXPECT_FALSE(GamePlayManager::Instance->objectivescreen->activeSelf()) << "A did not close it";
    }
}

// Every level's objective speaks to each device in its own words, as the driving course's does: a desktop's names keys
// and the mouse's buttons and no gamepad's or touch button, a phone's its touch buttons and no key, and a gamepad's
// its own buttons and no key. The desktop's of the fist fight, the sneak, the flight and the later levels once named
// the keys, the gamepad's buttons and the phone's all together, and the first level's hints a stick and triggers too.
TEST(ObjectivePopup, EachLevelsObjectiveNamesTheControlsOfTheDeviceAlone)
{
    const std::vector<std::string_view> notOnADesktop = {"stick", "trigger", "bumper", "D-pad", "gamepad", "button",
                                                         "RT)",   "LT)",     "RB)",    "(Y",    "A or",    "A at"};
    // Keys that no gamepad has a button of the same name for.
    const std::vector<std::string_view> keys = {"W A S D", "Space",   "Ctrl",       "mouse",       "click",
                                                "F6",      "(E",      "Down arrow", "Right arrow", "(C",
                                                "(W",      "Kick: F", "Z and C",    "R and F"};
    std::vector<std::string_view> notOnAPhone = keys;
    notOnAPhone.insert(notOnAPhone.end(), {"trigger", "bumper", "D-pad", "gamepad", "left stick", "(Y", "(A", "(B",
                                           "(X", "(RB", "(LT", "(RT", ": X", "A at"});
    std::vector<std::string_view> notOnAGamepad = keys;
    notOnAGamepad.insert(notOnAGamepad.end(), {"button", "key", "side arrows", "down arrows"});
    const auto says = [](const std::string& text, const std::vector<std::string_view>& unnamed) {
        // A desktop's mouse buttons are its own.
        const std::string read = Strings::replace(text, "mouse button", "mouse");
        for (const std::string_view word : unnamed) EXPECT_FALSE(Strings::contains(read, word)) << word << ": " << text;
    };

    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<Transform> levels = GamePlayManager::Instance->levelsmode[0]->transform();
    int spoken = 0;
    for (int level = 0; level < levels->childCount(); ++level) {
        const Ref<SceneObject> each = levels->child(level)->object();
        SCOPED_TRACE(each->name());
        const Ref<LevelHandler> handler = each->getComponent<LevelHandler>();
        ASSERT_TRUE(handler);
        // The objective as the level holds it is the desktop's.
        says(handler->objective, notOnADesktop);
        const auto objectiveOf = [&](const char* device) -> std::optional<std::string> {
            const Ref<Transform> child = each->transform()->find(device);
            if (!child) return std::nullopt;
            const Ref<onEnableCheckSystem> setter = child->getComponent<onEnableCheckSystem>();
            if (!setter) return std::nullopt;
            const std::string before = handler->objective;
            setter->eventOnEnabled();
            const std::string set = handler->objective;
            handler->objective = before;
            return set;
        };
        const std::optional<std::string> desktop = objectiveOf("Desktop Objective");
        const std::optional<std::string> phone = objectiveOf("Phone Objective");
        const std::optional<std::string> gamepad = objectiveOf("Gamepad Objective");
        // A level that names a control on one device names them on all three.
        EXPECT_EQ(desktop.has_value(), phone.has_value());
        EXPECT_EQ(desktop.has_value(), gamepad.has_value());
        if (!desktop || !phone || !gamepad) continue;
        ++spoken;
        EXPECT_EQ(*desktop, handler->objective);
        says(*desktop, notOnADesktop);
        says(*phone, notOnAPhone);
        says(*gamepad, notOnAGamepad);
        EXPECT_NE(*desktop, *gamepad);
        EXPECT_NE(*desktop, *phone);
    }
    EXPECT_EQ(spoken, 11);

    // The first level's hints: the desktop's line, which is its only text without a gamepad or a phone, names keys.
    for (const char* hint : {"Move", "Draw", "Aim", "Shoot"}) {
        SCOPED_TRACE(hint);
        const Ref<SceneObject> line = findObject(fmt::format("Tutorial Hints/{}/Line", hint), Inactive::include);
        const Ref<SceneObject> pad = findObject(fmt::format("Tutorial Hints/{}/Pad Line", hint), Inactive::include);
        const Ref<SceneObject> touch = findObject(fmt::format("Tutorial Hints/{}/Phone Line", hint), Inactive::include);
        ASSERT_TRUE(line && pad && touch);
        says(line->getComponent<Text>()->text(), notOnADesktop);
        says(pad->getComponent<Text>()->text(), notOnAGamepad);
        says(touch->getComponent<Text>()->text(), notOnAPhone);
    }
}

// The popup of each level that names controls follows the device in hand by real input, as the driving course's does:
// the fist fight, the sneak, the fire escape and the boat. A desktop's popup names the keys; a gamepad's first press
// turns it to the gamepad's buttons, and the mouse back to the keys; a phone's names its touch buttons.
TEST(ObjectivePopup, EachLevelsPopupFollowsTheDeviceInHand)
{
    const auto objectiveOf = [](const char* device) {
        const Ref<LevelHandler> handler = GamePlayManager::Instance->lh;
        const Ref<Transform> child = handler->transform()->find(device);
        EXPECT_TRUE(child) << device;
        if (!child) return std::string();
        const std::string before = handler->objective;
        child->getComponent<onEnableCheckSystem>()->eventOnEnabled();
        const std::string set = handler->objective;
        handler->objective = before;
        return set;
    };
    const auto shown = [] {
        const Ref<SceneObject> line = findObject("Objective/Line");
        return line && line->activeInHierarchy() ? line->getComponent<Text>()->text() : std::string("no popup");
    };
    for (const int level : {1, 3, 13, 18})
        for (const bool phone : {false, true}) {
            SCOPED_TRACE(fmt::format("level {} on a {}", level + 1, phone ? "phone" : "desktop"));
            TestWorld world;
            TestUser user(world);
            if (phone) TestUser::usePhone();
            Preferences::setInt("tutorial", 1);
            Preferences::setInt("LevelSelected", level);
            world.loadScene("AI to hide and get on vehicles Demo");
            if (!phone) user.plugInGamepad();
            world.runUntil([] { return GamePlayManager::Instance->objectivescreen->activeSelf(); }, 12s);
            ASSERT_TRUE(GamePlayManager::Instance->objectivescreen->activeSelf());
            world.step(2);
            const std::string popupName = fmt::format("objective_level{}_{}", level + 1, phone ? "phone" : "desktop");
            if (phone) {
                EXPECT_EQ(shown(), objectiveOf("Phone Objective"));
                TestUser::screenshot(popupName + ".png");
                continue;
            }
            EXPECT_EQ(shown(), objectiveOf("Desktop Objective"));
            TestUser::screenshot(popupName + ".png");
            user.moveAxis(GamepadAxis::DPadY, -1);
            world.step(2);
            user.moveAxis(GamepadAxis::DPadY, 0);
            world.step(2);
            EXPECT_EQ(shown(), objectiveOf("Gamepad Objective"));
            TestUser::screenshot(fmt::format("objective_level{}_gamepad.png", level + 1));
            user.moveMouseBy({3, 0});
            world.step(2);
            EXPECT_EQ(shown(), objectiveOf("Desktop Objective"));
        }
}

}

// A phone with a gamepad plugged in: over the popup the stick, pushed any way, stays on its OK, and A takes the OK; the
// pause panel and the pause menu stay shut, and the touch controls come up for play.
TEST(ObjectivePopup, OnAPhoneAGamepadsStickStaysOnTheOKWhichAClosesWithoutPausing)
{
    for (const int level : {1, 11}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        TestUser::usePhone();
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        user.plugInGamepad();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 12s));
        world.run(0.6s);
        for (const Vec2 push : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
            user.moveLeftStick(push);
            world.run(0.2s);
            user.moveLeftStick({});
            world.run(0.2s);
        }
        ASSERT_TRUE(game->objectivescreen->activeSelf());
        user.press(GamepadButton::A);
        world.run(0.5s);
        EXPECT_FALSE(game->objectivescreen->activeSelf()) << "A did not take the OK";
        EXPECT_FALSE(game->pause_panel->activeSelf()) << "A opened the pause panel";
        EXPECT_FALSE(findInScene<menuPause>()->gamePaused) << "A opened the pause menu";
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_TRUE(game->touch_panel->activeSelf());
    }
}

}
