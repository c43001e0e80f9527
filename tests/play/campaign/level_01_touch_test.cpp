// Level 1 on a phone: the tutorial by its own hooks (the stick, a weapon slot, the Aim and Shoot buttons), then the
// way round to the depot and its three gunmen, shot down with the thumbs alone.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "play/campaign/crowding.h"
#include "play/campaign/level_01_way.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {
namespace {

constexpr int padFinger = 1;
constexpr int aimFinger = 2;
constexpr int shootFinger = 3;

class LevelOneByTouch : public testing::Test {
protected:
    LevelOneByTouch()
    {
        TestUser::usePhone();
        screenFromEnvironment();
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        game = GamePlayManager::Instance;
        weapons = game->playercontroller->getComponent<playerWeaponsManager>();
    }

    bool timeStopped() const { return Time::scale() == 0; }

    static Vec2 centreOf(Ref<SceneObject> widget) { return widget->getComponent<RectTransform>()->screenCenter(); }

    /// Pushes the stick ahead until a tutorial zone stops time.
    bool walkToTheNextZone()
    {
        Keys keys(user);
        const float start = Time::unscaledNow();
        while (!timeStopped()) {
            if (Time::unscaledNow() - start > 8) return false;
            keys.move({0, 1});
            world.step();
        }
        keys.move(Vec2::zero);
        return true;
    }

    static Vec3 chestOf(Ref<SceneObject> body) { return body->transform()->position() + Vec3(0, 1.2f, 0); }

    /// Slides a thumb up or down the camera pad until the reticle is level with the point.
    bool pitchTowards(Vec3 point)
    {
        const Ref<Transform> view = weapons->getMainCameraTransform();
        const Vec2 start = Vec2(Screen::size()) * Vec2(0.62f, 0.55f);
        Vec2 at = start;
        user.fingerDown(padFinger, at);
        bool level = false;
        for (int attempt = 0; attempt < 40 && !level; attempt++) {
            const Vec3 wanted = (point - view->position()).normalized();
            const float error = (Math::asin(Math::clamp(wanted.y, -1.0f, 1.0f)) -
                                 Math::asin(Math::clamp(view->forward().y, -1.0f, 1.0f))) *
                                Math::radToDeg;
            level = Math::abs(error) < 0.8f;
            // The view follows the thumb with a lag: a small slide, then a moment to settle.
            at.y += Math::clamp(error * 0.6f, -6.0f, 6.0f);
            user.fingerMove(padFinger, at);
            world.step(3);
        }
        user.fingerUp(padFinger);
        world.step();
        return level;
    }

    void tap(int finger, Vec2 at)
    {
        user.fingerDown(finger, at);
        world.step();
        user.fingerUp(finger);
        world.step();
    }

    TestWorld world;
    TestUser user{world};
    Ref<GamePlayManager> game;
    Ref<playerWeaponsManager> weapons;
};

}

TEST_F(LevelOneByTouch, TheTutorialThenTheThreeGunmenWinTheLevel)
{
    const Ref<HudCrowding> crowding = crowdingFromEnvironment(world);
    // Pictures of the way, for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    const auto picture = [](const char* name) {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_01_touch_{}.png", folder, name));
    };
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 2s));
    world.run(1s);
    picture("objective");
    user.click("Objective/OK");
    EXPECT_TRUE(game->tutorialobjs[0]->activeInHierarchy());
    picture("first_hint");

    // The level starts with the pistol in the hands; put away again, it is to be drawn at the draw zone.
    const auto settled = [&] { return !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving(); };
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon() && settled(); }, 3s));
    tap(0, TestUser::centreOf("Touch Buttons/Weapons/Draw Weapon"));
    ASSERT_TRUE(world.runUntil([&] { return !weapons->isPlayerCarringWeapon() && settled(); }, 3s));

    // The stick's first drag takes the first step, and the draw zone ahead stops time.
    ASSERT_TRUE(walkToTheNextZone());
    EXPECT_EQ(game->tutorialCount, 1);
    EXPECT_TRUE(game->tutorialobjs[1]->activeInHierarchy());
    picture("draw_hint");

    // A tap on the first weapon slot starts time again; the weapon button draws the pistol.
    const auto bar = game->playercontroller->getComponent<inventoryQuickAccessSlotsSystem>();
    tap(0, centreOf(bar->getCurrentQuickAccessList()[0]->slot));
    ASSERT_FALSE(timeStopped());
    EXPECT_EQ(game->tutorialCount, 2);
    EXPECT_FALSE(game->tutorialobjs[1]->activeInHierarchy());
    // The slot draws its gun once it is chosen; the weapon button only if it did not.
    if (!world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 1.5s))
        tap(0, TestUser::centreOf("Touch Buttons/Weapons/Draw Weapon"));
    ASSERT_TRUE(
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s));

    // The aim zone stops time until Aim is pressed; Shoot ends the tutorial.
    ASSERT_TRUE(walkToTheNextZone());
    EXPECT_TRUE(game->tutorialobjs[2]->activeInHierarchy());
    user.fingerDown(aimFinger, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    ASSERT_FALSE(timeStopped());
    EXPECT_TRUE(game->tutorialobjs[3]->activeInHierarchy());
    picture("shoot_hint");
    tap(shootFinger, TestUser::centreOf("Touch Buttons/Weapons/Shoot"));
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 1);
    for (const Ref<SceneObject>& hint : game->tutorialobjs) EXPECT_FALSE(hint->activeInHierarchy());

    // Each gunman in turn, where the way round the fences meets him: the stick walks there, the pad turns the view
    // onto him while Aim is held, and Shoot is tapped.
    const auto meet = [&](const char* name, std::span<const Vec3> way) {
        ASSERT_TRUE(level01::walk(world, user, way, {.within = 0.8f, .limit = 20s})) << "on the way to " << name;
        const Ref<SceneObject> body = findObject(std::string("Levels/Level 1/Gunmen/") + name + "/Character");
        const Ref<health> life = body->getComponent<health>();
        const bool down = world.runUntil(
            [&] {
                if (life->dead) return true;
                const playerWeaponSystem& pistol = *weapons->getWeaponSystemByName("Pistol");
                if (pistol.getWeaponClipSize() == 0 && !pistol.reloading)
                    tap(shootFinger, TestUser::centreOf("Touch Buttons/Weapons/Reload"));
                else if (lookAt(world, user, chestOf(body), 1.0f, 2s) && pitchTowards(chestOf(body)))
                    tap(shootFinger, TestUser::centreOf("Touch Buttons/Weapons/Shoot"));
                world.run(0.25s);
                return false;
            },
            30s);
        ASSERT_TRUE(down) << name << " still stands";
        picture(name);
    };
    meet("Gunman 1", level01::toFirst);
    meet("Gunman 2", level01::toSecond);
    meet("Gunman 3", level01::toThird);
    if (HasFatalFailure()) return;
    user.fingerUp(aimFinger);
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 6s));
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), 1);
    if (crowding) fmt::print("level 1 by touch, {}x{}:\n{}", Screen::size().x, Screen::size().y, crowding->report());
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/level_01_touch_won.png");
}

// The hint of the draw step names the slot, but the touch controls' Draw button, with the pistol on it, is where a
// thumb goes too: it put the pistol in the hands while time stayed stopped, with the player frozen in his stride under
// the hint to draw what he was drawing. It takes the step as the slot does.
TEST_F(LevelOneByTouch, TheDrawButtonTakesTheDrawStepAsTheSlotDoes)
{
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 2s));
    world.run(1s);
    user.click("Objective/OK");
    const auto settled = [&] { return !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving(); };
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon() && settled(); }, 3s));
    tap(0, TestUser::centreOf("Touch Buttons/Weapons/Draw Weapon"));
    ASSERT_TRUE(world.runUntil([&] { return !weapons->isPlayerCarringWeapon() && settled(); }, 3s));

    ASSERT_TRUE(walkToTheNextZone());
    ASSERT_EQ(game->tutorialCount, 1);
    ASSERT_TRUE(game->tutorialobjs[1]->activeInHierarchy());
    tap(0, TestUser::centreOf("Touch Buttons/Weapons/Draw Weapon"));
    world.step(2);
    EXPECT_FALSE(timeStopped()) << "the game stays stopped at the draw step";
    EXPECT_EQ(game->tutorialCount, 2);
    EXPECT_FALSE(game->tutorialobjs[1]->activeInHierarchy()) << "the hint to draw stays up";
    EXPECT_TRUE(
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s))
        << "the pistol did not come up into the hands";

    // The aim step follows as it does after the slot.
    ASSERT_TRUE(walkToTheNextZone());
    EXPECT_TRUE(game->tutorialobjs[2]->activeInHierarchy());
}

}
