#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "play/campaign/level_01_way.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {

namespace {

constexpr std::string_view gunmen = "Levels/Level 1/Gunmen";

/// Level 1 from the keyboard and mouse, or from a gamepad: walk, draw, aim and shoot, as its hints say.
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
            closePopup(user, "Objective/OK");
        }

        if (Preferences::getInt("tutorial", 0) == 0 && !playTutorial()) return false;

        // The way round the fences from the yard, meeting each gunman in turn.
        if (!walkTo(level01::toFirst) || !shootDown(1)) return false;
        if (!walkTo(level01::toSecond) || !shootDown(2)) return false;
        // On a gamepad, back first to where the fight began: the steps aside taken in it had put the corner of the
        // containers in the way on. The keys' fight ends where the way on is clear.
        if (onGamepad() && !walkTo(std::span(level01::toSecond).last(1))) return false;
        if (!walkTo(level01::toThird) || !shootDown(3)) return false;
        return world.runUntil([&] { return game->levelWon(); }, 5s) || fail("the last kill did not win the level");
    }

private:
    bool fail(std::string_view why)
    {
        ADD_FAILURE() << (onGamepad() ? "level 1 by gamepad: " : "level 1 by keyboard: ") << why;
        return false;
    }

    // Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }

    bool timeStopped() const { return Time::scale() == 0; }

    /// Walks a stretch of the way, or until the player falls.
    bool walkTo(std::span<const Vec3> stretch)
    {
        return level01::walk(world, user, stretch,
                             {.within = 0.8f, .limit = 20s, .stopWhen = [&] { return dead(); }}) &&
               (!dead() || fail("the player was shot on the way"));
    }

    bool dead() const { return weapons->playerManager && weapons->playerManager->isPlayerDead(); }

    /// Whether what lies under the reticle is that character.
    static bool onTarget(const Ref<health>& life)
    {
        const Ref<Camera> camera = Camera::main();
        RaycastHit hit;
        return camera && Physics::raycast(camera->transform()->position(), camera->transform()->forward(), hit, 80) &&
               hit.collider->getComponentInParent<health>() == life;
    }

    bool playTutorial()
    {
        // The level starts with the pistol in the hands, and the draw zone ahead takes that step from one who holds
        // it: walking moves the tutorial on to the aim zone.
        if (!world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s))
            return fail("the level started without the pistol in the hands");
        snap("level_01_pistol_drawn");

        handDown(user, KeyCode::W);
        const bool reachedAimZone = world.runUntil([&] { return timeStopped() && game->tutorialCount == 2; }, 12s);
        handUp(user, KeyCode::W);
        if (!reachedAimZone) {
            const Vec3 at = game->playercontroller->transform()->position();
            return fail(fmt::format("the aim zone was never reached ({} {} {}), step {}, zone {}", at.x, at.y, at.z,
                                    game->tutorialCount, game->colliderobj[2]->activeInHierarchy()));
        }

        handDown(user, KeyCode::Mouse1);
        if (!world.runUntil([&] { return !timeStopped() && game->tutorialCount == 3; }, 1s))
            return fail("aiming did not start time again");
        handPress(user, KeyCode::Mouse0);
        handUp(user, KeyCode::Mouse1);
        world.run(0.3s);
        return Preferences::getInt("tutorial", 0) == 1 || fail("shooting did not finish the tutorial");
    }

    /// Turns the view with the mouse, or the right stick, until the reticle is on the point, as a player's hand does.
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
            handLook(user, {Math::clamp(yaw * 3, -40.0f, 40.0f), Math::clamp(pitch * 3, -40.0f, 40.0f)});
            world.step();
        }
        return false;
    }

    /// What a shot takes from: his health and his shield.
    static float strength(const Ref<health>& life)
    {
        return life->healthAmount + (life->mainShieldSystem ? life->mainShieldSystem->shieldAmount : 0);
    }

    bool shootDown(int gunman)
    {
        const Ref<SceneObject> body =
            findObject(std::string(gunmen) + "/Gunman " + std::to_string(gunman) + "/Character");
        if (!body) return fail("a gunman is missing");
        const Ref<health> life = body->getComponent<health>();

        if (!weapons->isPlayerCarringWeapon()) {
            handPress(user, KeyCode::H);
            world.run(1.2s);
        }
        handDown(user, KeyCode::Mouse1);
        world.run(0.4s);
        int offTarget = 0;
        int shotsUnfelt = 0;
        bool snapped = false;
        const bool down = world.runUntil(
            [&] {
                if (life->dead || dead()) return true;
                // The shot goes where the reticle is: fire whenever it is on him, however the view still
                // sways.
                // Shots that leave him as he was, the reticle on him, strike what stands before the gun: the
                // muzzle is off to the side of the view, behind the corner that the view looks past, where a gamepad's
                // walk stops.
                if (onTarget(life) && (!onGamepad() || shotsUnfelt < 4)) {
                    if (gunman == 2 && !std::exchange(snapped, true)) snap("level_01_aimed");
                    offTarget = 0;
                    const float before = strength(life);
                    handPress(user, KeyCode::Mouse0);
                    world.run(0.2s);
                    shotsUnfelt = strength(life) < before ? 0 : shotsUnfelt + 1;
                    return false;
                }
                const bool shotsStruckElsewhere = std::exchange(shotsUnfelt, 0) >= 4 && onGamepad();
                const Vec3 chest = body->transform()->position() + Vec3(0, 1.25f, 0);
                if (!shotsStruckElsewhere && lookAt(chest) && onTarget(life)) return false;
                // Too close for the view over the shoulder, or something between: a step back and aside.
                if (shotsStruckElsewhere || ++offTarget >= 3) {
                    offTarget = 0;
                    const KeyCode step = sideStep ? KeyCode::D : KeyCode::S;
                    sideStep = !sideStep;
                    handDown(user, step);
                    world.run(0.4s);
                    handUp(user, step);
                }
                return false;
            },
            30s);
        handUp(user, KeyCode::Mouse1);
        if (!down || !life->dead)
            return fail("gunman " + std::to_string(gunman) + " still stands, at " +
                        toText(body->transform()->position()));
        return true;
    }

    TestWorld& world;
    TestUser& user;
    Ref<GamePlayManager> game;
    Ref<playerWeaponsManager> weapons;
    bool sideStep = false;
};

}

bool playLevel01(TestWorld& world, TestUser& user)
{
    return KeyboardRoute(world, user).play();
}

}
