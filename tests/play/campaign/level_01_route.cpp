#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane::campaign {

namespace {

constexpr std::string_view gunmen = "Levels/Level 1/Gunmen";

/// Level 1 from the keyboard and mouse: walk, draw, aim and shoot, as its hints say.
class KeyboardRoute {
public:
    KeyboardRoute(TestWorld& world, TestUser& user) : world(world), user(user) {}

    bool play()
    {
        game = GamePlayManager::Instance;
        if (!game || !game->playercontroller) {
            ADD_FAILURE() << "no campaign is running";
            return false;
        }
        weapons = game->playercontroller->getComponent<playerWeaponsManager>();

        // The objective, read and closed, unless it was closed already.
        if (world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 0.5s)) {
            world.run(1s);
            user.click("Objective/OK");
        }

        if (Preferences::getInt("tutorial", 0) == 0 && !playTutorial()) return false;

        // The depot and the street are fenced off from the yard: out by its south-east corner, where the lamp gives
        // cover and the first gunman, by the cafe's tables across the street, comes into sight.
        if (!walkTo({{6, 0, 2}, {10, 0, -7}}) || !shootDown(1)) return false;
        // Up the street for the second, at the parked taxi.
        if (!walkTo({{15, 0, -5}, {15, 0, 7}}) || !shootDown(2)) return false;
        // Past the first-aid kit at the forecourt's corner and round the crates to the shed's east shutter, for the
        // third among the racks inside.
        if (!walkTo({{12.6f, 0, 15}, {12.5f, 0, 22.5f}, {5.5f, 0, 23.5f}}) || !shootDown(3)) return false;
        return world.runUntil([&] { return game->levelWon(); }, 5s) || fail("the last kill did not win the level");
    }

private:
    bool fail(std::string_view why)
    {
        ADD_FAILURE() << "level 1 by keyboard: " << why;
        return false;
    }

    // Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }

    bool timeStopped() const { return Time::scale() == 0; }

    /// Walks through the points with the gun put away, so that the walk is at a run.
    bool walkTo(std::initializer_list<Vec3> points)
    {
        return walkThrough(world, user, points, {.within = 0.8f, .limit = 30s, .stopWhen = [&] { return dead(); }}) &&
               (!dead() || fail("the player was shot on the way"));
    }

    bool dead() const { return weapons->playerManager && weapons->playerManager->isPlayerDead(); }

    bool playTutorial()
    {
        // Walking moves the tutorial on, and the draw zone ahead stops time.
        user.keyDown(KeyCode::W);
        const bool reachedDrawZone = world.runUntil([&] { return timeStopped(); }, 8s);
        user.keyUp(KeyCode::W);
        if (!reachedDrawZone) return fail("the draw zone was never reached");
        if (game->tutorialCount != 1) return fail("walking did not take the first step");

        snap("level_01_draw_hint");
        user.press(KeyCode::H);
        if (!world.runUntil([&] { return !timeStopped() && game->tutorialCount == 2; }, 1s))
            return fail("drawing did not start time again");
        if (!world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s))
            return fail("no weapon in hand");

        user.keyDown(KeyCode::W);
        const bool reachedAimZone = world.runUntil([&] { return timeStopped(); }, 8s);
        user.keyUp(KeyCode::W);
        if (!reachedAimZone) {
            const Vec3 at = game->playercontroller->transform()->position();
            return fail(fmt::format("the aim zone was never reached ({} {} {}), step {}, zone {}", at.x, at.y, at.z,
                                    game->tutorialCount, game->colliderobj[2]->activeInHierarchy()));
        }

        user.keyDown(KeyCode::Mouse1);
        if (!world.runUntil([&] { return !timeStopped() && game->tutorialCount == 3; }, 1s))
            return fail("aiming did not start time again");
        user.press(KeyCode::Mouse0);
        user.keyUp(KeyCode::Mouse1);
        world.run(0.3s);
        return Preferences::getInt("tutorial", 0) == 1 || fail("shooting did not finish the tutorial");
    }

    /// Turns the view with the mouse until the reticle is on the point, as a player's hand does.
    bool lookAt(Vec3 point)
    {
        const Ref<Transform> view = weapons->getMainCameraTransform();
        for (int attempt = 0; attempt < 120; attempt++) {
            const Vec3 wanted = (point - view->position()).normalized();
            const Vec3 forward = view->forward();
            const float yaw = Vec3::signedAngle(Vec3(forward.x, 0, forward.z), Vec3(wanted.x, 0, wanted.z), Vec3::up);
            const float pitch = Math::asin(Math::clamp(wanted.y, -1.0f, 1.0f)) * Math::radToDeg -
                                Math::asin(Math::clamp(forward.y, -1.0f, 1.0f)) * Math::radToDeg;
            if (Math::abs(yaw) < 0.6f && Math::abs(pitch) < 0.6f) return true;
            user.moveMouseBy({Math::clamp(yaw * 3, -40.0f, 40.0f), Math::clamp(pitch * 3, -40.0f, 40.0f)});
            world.step();
        }
        return false;
    }

    bool shootDown(int gunman)
    {
        const Ref<SceneObject> body =
            findObject(std::string(gunmen) + "/Gunman " + std::to_string(gunman) + "/Character");
        if (!body) return fail("a gunman is missing");
        const Ref<health> life = body->getComponent<health>();

        if (!weapons->isPlayerCarringWeapon()) {
            user.press(KeyCode::H);
            world.run(1.2s);
        }
        user.keyDown(KeyCode::Mouse1);
        world.run(0.4s);
        const bool down = world.runUntil(
            [&] {
                if (life->dead) return true;
                if (weapons->playerManager && weapons->playerManager->isPlayerDead()) return true;
                const Vec3 chest = body->transform()->position() + Vec3(0, 1.25f, 0);
                if (lookAt(chest)) {
                    if (gunman == 2) snap("level_01_aimed");
                    user.press(KeyCode::Mouse0);
                    world.run(0.3s);
                }
                return false;
            },
            30s);
        user.keyUp(KeyCode::Mouse1);
        if (!down || !life->dead) return fail("gunman " + std::to_string(gunman) + " still stands");
        return true;
    }

    TestWorld& world;
    TestUser& user;
    Ref<GamePlayManager> game;
    Ref<playerWeaponsManager> weapons;
};

}

bool playLevel01(TestWorld& world, TestUser& user)
{
    return KeyboardRoute(world, user).play();
}

}
