// The first-play tutorial taught on a gamepad: every step is reached from the pad alone, time starts again at each
// stop, and no hint is left behind.
#include "game/GamePlayManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

#include <functional>

namespace Torvane {
namespace {

/// The first level starts with the pistol in the hands, as every level in shooting mode does: one who keeps it has the
/// draw step as he meets its zone. These put it away again first, to be taught to draw it, by the press given.
void putThePistolAway(TestWorld& world, const std::function<void()>& press)
{
    const auto weapons = GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
    const auto settled = [&] { return !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving(); };
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon() && settled(); }, 3s))
        << "the level started without the pistol in the hands";
    press();
    ASSERT_TRUE(world.runUntil([&] { return !weapons->isPlayerCarringWeapon() && settled(); }, 3s));
}

TEST(Tutorial, AGamepadPlayerIsTaughtEveryStepAndLeftWithNoHint)
{
    TestWorld world;
    TestUser user(world);
    user.plugInGamepad();
    world.loadScene("AI to hide and get on vehicles Demo");
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const auto weapons = game->playercontroller->getComponent<playerWeaponsManager>();
    const auto timeStopped = [] { return Time::scale() == 0; };
    const auto hintShown = [&](int step) { return game->tutorialobjs[step]->activeInHierarchy(); };
    // Between drawing and aiming no hint is shown: a mark on the ground shows the way on.
    const auto aimMarkShown = [&] {
        return game->colliderobj[2]->transform()->find("Mark")->object()->activeInHierarchy();
    };

    // The objective closes by itself, and shows the first hint.
    ASSERT_TRUE(world.runUntil([&] { return hintShown(0); }, 7s));
    const auto dpadDown = [&] {
        user.moveAxis(GamepadAxis::DPadY, 1);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
    };
    putThePistolAway(world, dpadDown);

    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil(timeStopped, 8s)) << "the draw zone was never reached";
    user.moveLeftStick({0, 0});
    EXPECT_EQ(game->tutorialCount, 1);
    EXPECT_FALSE(hintShown(0));
    EXPECT_TRUE(hintShown(1));
    EXPECT_FALSE(aimMarkShown());

    // Down on the D-pad draws the weapon, as the slot would.
    user.moveAxis(GamepadAxis::DPadY, 1);
    user.moveAxis(GamepadAxis::DPadY, 0);
    EXPECT_FALSE(timeStopped());
    EXPECT_EQ(game->tutorialCount, 2);
    EXPECT_FALSE(hintShown(1));
    EXPECT_TRUE(aimMarkShown());
    ASSERT_TRUE(
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s));

    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil(timeStopped, 8s)) << "the aim zone was never reached";
    user.moveLeftStick({0, 0});
    EXPECT_TRUE(hintShown(2));
    EXPECT_FALSE(aimMarkShown());

    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    EXPECT_FALSE(timeStopped());
    EXPECT_TRUE(hintShown(3));
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 1);
    for (int step = 0; step < game->tutorialobjs.size(); step++) EXPECT_FALSE(hintShown(step)) << step;
    EXPECT_EQ(Time::scale(), 1);
}

// A quick player draws the pistol and walks straight on to the mark ahead, and aims as soon as the aim zone stops him:
// that first press must take, on the keyboard and on a phone alike, and the pistol is up when the shoot hint shows.
TEST(Tutorial, AQuickPlayerAimsWithTheFirstPressInTheAimZone)
{
    for (const auto& [touch, framesPerSecond] : {std::pair{false, 60}, {false, 6}, {false, 4}, {true, 60}, {true, 6}}) {
        SCOPED_TRACE(fmt::format("{} at {} fps", touch ? "by touch" : "by keyboard and mouse", framesPerSecond));
        TestWorld world;
        TestUser user(world);
        world.setFrameRate(framesPerSecond);
        if (touch) TestUser::usePhone();
        Preferences::setInt("tutorial", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        const auto weapons = game->playercontroller->getComponent<playerWeaponsManager>();
        const auto timeStopped = [] { return Time::scale() == 0; };
        ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
        putThePistolAway(world, [&] {
            if (touch)
                user.click("Touch Buttons/Weapons/Draw Weapon");
            else
                user.press(KeyCode::H);
        });

        campaign::Keys keys(user);
        const auto walkOnUntilTimeStops = [&] {
            const float start = Time::unscaledNow();
            while (!timeStopped()) {
                if (Time::unscaledNow() - start > 8) return false;
                keys.move({0, 1});
                world.step();
            }
            return true;
        };
        ASSERT_TRUE(walkOnUntilTimeStops()) << "the draw zone was never reached";
        ASSERT_EQ(game->tutorialCount, 1);

        // The draw, with the walk held on: a tap on the pistol's slot, or H.
        if (touch) {
            const auto bar = game->playercontroller->getComponent<inventoryQuickAccessSlotsSystem>();
            const Vec2 slot = bar->getCurrentQuickAccessList()[0]->slot->getComponent<RectTransform>()->screenCenter();
            user.fingerDown(3, slot);
            world.step();
            user.fingerUp(3);
        } else {
            user.press(KeyCode::H);
        }
        world.step();
        ASSERT_FALSE(timeStopped());
        ASSERT_EQ(game->tutorialCount, 2);

        // Straight on: the aim zone reaches from its mark to the fence, so that even at a few frames a second the
        // pistol is up before the player is through it.
        ASSERT_TRUE(walkOnUntilTimeStops()) << "the aim zone was never reached";
        keys.move(Vec2::zero);
        EXPECT_TRUE(game->tutorialobjs[2]->activeInHierarchy());
        EXPECT_TRUE(weapons->currentIKWeapon && weapons->currentIKWeapon->isWeaponHandsOnPositionToAim())
            << "stopped with the pistol still coming up";

        // The first aim press, held.
        if (touch)
            user.fingerDown(4, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
        else
            user.keyDown(KeyCode::Mouse1);
        world.step();
        EXPECT_FALSE(timeStopped());
        EXPECT_TRUE(game->tutorialobjs[3]->activeInHierarchy());
        world.run(1s);
        EXPECT_TRUE(weapons->isAimingWeapons()) << "the first aim press did not take";
        if (touch)
            user.fingerUp(4);
        else
            user.keyUp(KeyCode::Mouse1);
    }
}

// One who has drawn the pistol before the draw step's zone is not told to draw it there, nor made to put it away: the
// step is his as he meets the zone, and the aim mark stops him with the pistol still in his hands, at any frame rate.
TEST(Tutorial, APlayerWhoDrewBeforeTheDrawStepKeepsThePistolAndIsStoppedAtTheAimMark)
{
    for (const int framesPerSecond : {60, 10}) {
        SCOPED_TRACE(fmt::format("at {} fps", framesPerSecond));
        TestWorld world;
        TestUser user(world);
        world.setFrameRate(framesPerSecond);
        Preferences::setInt("tutorial", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        const auto weapons = game->playercontroller->getComponent<playerWeaponsManager>();
        const auto timeStopped = [] { return Time::scale() == 0; };
        const auto settled = [&] { return !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving(); };
        ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));

        user.press(KeyCode::H);
        ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon() && settled(); }, 4s));
        user.keyDown(KeyCode::W);
        bool drawHintSeen = false;
        const bool passedTheDrawZone = world.runUntil(
            [&] {
                drawHintSeen = drawHintSeen || game->tutorialobjs[1]->activeInHierarchy();
                return game->tutorialCount == 2;
            },
            8s);
        user.keyUp(KeyCode::W);
        ASSERT_TRUE(passedTheDrawZone) << "the draw step was never taken, step " << game->tutorialCount;
        EXPECT_FALSE(drawHintSeen) << "told to draw the pistol in his hands";
        EXPECT_FALSE(timeStopped());
        EXPECT_TRUE(weapons->isPlayerCarringWeapon());

        user.keyDown(KeyCode::W);
        EXPECT_TRUE(world.runUntil(timeStopped, 8s)) << "the aim mark let him through";
        user.keyUp(KeyCode::W);
        EXPECT_TRUE(game->tutorialobjs[2]->activeInHierarchy());
        EXPECT_TRUE(weapons->isPlayerCarringWeapon()) << "stopped at the aim mark with empty hands";
    }
}

// Each hint names the controls of the device it shows on: a desktop's keys, mouse buttons and gamepad, and never the
// phone's on-screen stick, slots and buttons; a phone's names those alone, and no key, mouse button or gamepad's.
TEST(Tutorial, EachHintNamesTheControlsOfItsOwnDevice)
{
    // What only a phone has, one for each hint.
    const std::string_view phoneControls[] = {"drag the stick", "tap its slot", "press Aim", "press Shoot"};
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        if (phone) TestUser::usePhone();
        Preferences::setInt("tutorial", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
        ASSERT_EQ(game->tutorialobjs.size(), std::size(phoneControls));
        for (int step = 0; step < game->tutorialobjs.size(); step++) {
            // Each in turn, as the lesson shows them.
            if (step > 0) {
                game->tutorialobjs[step - 1]->setActive(false);
                game->tutorialobjs[step]->setActive(true);
            }
            world.step();
            const List<Ref<Text>> lines = game->tutorialobjs[step]->getComponentsInChildren<Text>();
            ASSERT_EQ(lines.size(), 1) << game->tutorialobjs[step]->name();
            const std::string shown = lines[0]->text();
            EXPECT_EQ(shown.find(phoneControls[step]) != std::string::npos, phone) << shown;
            if (phone)
                for (const std::string_view desktops :
                     {"W A S D", "left stick", "press H", "D-pad", "mouse", "trigger"})
                    EXPECT_EQ(shown.find(desktops), std::string::npos) << shown;
        }
    }
}

TEST(Tutorial, BelongsToTheFirstLevelAlone)
{
    // A newcomer who starts a later level before finishing the tutorial is shown none of its hints or zones.
    for (const int level : {1, 3, 6}) {
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 0);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_EQ(game->levelno, level);
        ASSERT_TRUE(world.runUntil([&] { return !game->objectivescreen->activeInHierarchy(); }, 7s));
        world.run(0.5s);
        for (int step = 0; step < game->tutorialobjs.size(); step++)
            EXPECT_FALSE(game->tutorialobjs[step]->activeInHierarchy()) << "level " << level + 1 << ", hint " << step;
        for (int step = 0; step < game->colliderobj.size(); step++)
            EXPECT_FALSE(game->colliderobj[step]->activeInHierarchy()) << "level " << level + 1 << ", zone " << step;
        EXPECT_EQ(Time::scale(), 1);
    }
}

/// The yellow marks on the ground of the first level's yard that are shown.
int shownYardMarks()
{
    int shown = 0;
    const std::function<void(const Ref<Transform>&)> count = [&](const Ref<Transform>& at) {
        if (at->object()->name() == "Mark" && at->object()->activeInHierarchy()) ++shown;
        for (int i = 0; i < at->childCount(); ++i) count(at->child(i));
    };
    count(findObject("/Levels/Level 1")->transform());
    return shown;
}

// The marks that the lesson sends a newcomer to come and go with its steps, and the first level played again after
// the lesson shows none that would mean nothing.
TEST(Tutorial, MarksTheYardOnlyWhileItSendsThePlayerThere)
{
    for (const int taught : {0, 1}) {
        SCOPED_TRACE(taught ? "after the lesson" : "a newcomer");
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", taught);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_EQ(game->levelno, 0);
        ASSERT_TRUE(world.runUntil([&] { return !game->objectivescreen->activeInHierarchy(); }, 7s));
        world.run(0.5s);
        EXPECT_EQ(shownYardMarks(), taught ? 0 : 1);
        if (taught) continue;

        user.keyDown(KeyCode::W);
        world.run(0.3s);
        EXPECT_EQ(shownYardMarks(), 1) << "the mark went before the player reached it";
        ASSERT_TRUE(world.runUntil([] { return Time::scale() == 0; }, 8s)) << "the draw zone was never reached";
        user.keyUp(KeyCode::W);
        EXPECT_EQ(shownYardMarks(), 0) << "the mark stays on with its zone gone, as the aim's mark does not";
    }
}

// Nor does its draw step answer to the number keys there: a newcomer who takes the bank's rifle before finishing
// the tutorial draws it with its own key, not the pistol of the tutorial's slot.
TEST(Tutorial, LeavesTheNumberKeysOfALaterLevelToTheBar)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 0);
    Preferences::setInt("LevelSelected", 6);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(7s);  // The objective closes by itself.
    campaign::Steps steps(world, user);
    const Ref<SceneObject> rifle = steps.find("Environment/Rifle");
    ASSERT_TRUE(rifle);
    ASSERT_TRUE(steps.walkTo(rifle->transform()->position(), 0.7f));
    world.run(0.3s);
    user.press(KeyCode::E);
    const auto inventory = GamePlayManager::Instance->inventorymanager;
    ASSERT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Rifle") == 1; }, 2s));
    inventory->equipObjectByName("Rifle");
    const auto weapons = GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
    const auto rifleDrawn = [&] {
        return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving() &&
               weapons->getCurrentWeaponName() == "Rifle";
    };
    for (int press = 0; press < 3 && !rifleDrawn(); press++) {
        user.press(KeyCode::Alpha2);
        world.runUntil(rifleDrawn, 1.5s);
    }
    EXPECT_TRUE(rifleDrawn()) << weapons->getCurrentWeaponName();
}

// The pause menu, or the level's own pause panel, stops the game over the tutorial's own stop: no key of the
// tutorial's steps takes it on from under them, and the step is still there once they are closed.
TEST(Tutorial, WaitsUnderThePauseMenuAndTheLevelsPausePanelAndIsStillTakenAfter)
{
    for (const bool levelsPanel : {false, true}) {
        SCOPED_TRACE(levelsPanel ? "the level's pause panel" : "the pause menu");
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 0);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        const Ref<menuPause> menu = findInScene<menuPause>();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
        putThePistolAway(world, [&] { user.press(KeyCode::H); });
        user.keyDown(KeyCode::W);
        ASSERT_TRUE(world.runUntil([] { return Time::scale() == 0; }, 8s)) << "the draw zone was never reached";
        user.keyUp(KeyCode::W);
        ASSERT_EQ(game->tutorialCount, 1);

        if (levelsPanel)
            game->PauseBtn();
        else
            user.press(KeyCode::Escape);
        ASSERT_TRUE(levelsPanel ? game->pause_panel->activeInHierarchy() : menu->isGamePaused());
        for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2}) {
            user.press(key);
            world.run(0.2s);
            EXPECT_EQ(Time::scale(), 0) << keyCodeName(key);
            EXPECT_EQ(game->tutorialCount, 1) << keyCodeName(key);
        }

        if (levelsPanel)
            user.click("Level Screens/Paused/Resume");
        else
            user.press(KeyCode::Escape);
        world.run(0.2s);
        EXPECT_FALSE(menu->isGamePaused() || game->pause_panel->activeInHierarchy());
        EXPECT_EQ(game->tutorialCount, 1);
        EXPECT_TRUE(game->tutorialobjs[1]->activeInHierarchy()) << "the step's hint is still up";
        EXPECT_EQ(Time::scale(), 0) << "the draw zone's stop holds again";

        // And the step is still taken, as it would have been before the pause, and the hint's number draws the pistol
        // at its first press.
        user.press(KeyCode::Alpha1);
        world.run(0.2s);
        EXPECT_EQ(game->tutorialCount, 2);
        EXPECT_FALSE(game->tutorialobjs[1]->activeInHierarchy());
        const auto weapons = game->playercontroller->getComponent<playerWeaponsManager>();
        EXPECT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 2s)) << "1 only chose the pistol";
    }
}

// A gamepad's player paused at a step that stops time, and back, is given his input again: its return after the pause
// menu waited for game time, which the step holds still, and left him stopped there for good.
TEST(Tutorial, AGamepadPlayerPausedAtAStepTakesItOnceBack)
{
    TestWorld world;
    TestUser user(world);
    user.plugInGamepad();
    Preferences::setInt("tutorial", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<menuPause> menu = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
    putThePistolAway(world, [&] {
        user.moveAxis(GamepadAxis::DPadY, 1);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
    });
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([] { return Time::scale() == 0; }, 8s)) << "the draw zone was never reached";
    user.moveLeftStick({0, 0});
    ASSERT_EQ(game->tutorialCount, 1);

    user.press(GamepadButton::Start);
    world.run(0.5s);
    ASSERT_TRUE(menu->isGamePaused());
    user.press(GamepadButton::B);
    world.run(1s);
    ASSERT_FALSE(menu->isGamePaused());
    EXPECT_EQ(Time::scale(), 0) << "the draw zone's stop holds again";

    user.moveAxis(GamepadAxis::DPadY, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.run(0.2s);
    EXPECT_EQ(game->tutorialCount, 2);
    EXPECT_FALSE(game->tutorialobjs[1]->activeInHierarchy());
}

}
}
