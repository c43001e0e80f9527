#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

/// The raiders of the park who are still standing, nearest first.
Ref<health> nearestStanding(const Ref<SceneObject>& level, Vec3 from)
{
    Ref<health> nearest;
    for (const char* name :
         {"Raiders/Raider 1/Character", "Raiders/Raider 2/Character", "Raiders/Raider 3/Character"}) {
        const Ref<Transform> raider = level->transform()->find(name);
        const Ref<health> body = raider ? raider->object()->getComponent<health>() : nullptr;
        if (!body || body->dead) continue;
        if (!nearest ||
            Vec3::distance(raider->position(), from) < Vec3::distance(nearest->transform()->position(), from))
            nearest = body;
    }
    return nearest;
}

}

bool playLevel02(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<Transform> player = playerBody();
    const Ref<health> own = player->object()->getComponent<health>();
    user.click("OK");
    world.run(0.5s);

    // Up the path to whichever raider is nearer, then punch until he drops, and on to the next.
    Keys keys(user);
    const float start = Time::unscaledNow();
    while (!game->levelWon()) {
        if (own->dead) {
            ADD_FAILURE() << "the raiders knocked the player out";
            return false;
        }
        if (Time::unscaledNow() - start > 150) {
            ADD_FAILURE() << "the fight went on for too long";
            return false;
        }
        const Ref<health> raider = nearestStanding(game->lh->object(), player->position());
        if (!raider) {
            world.step();
            continue;
        }
        const Vec3 at = raider->transform()->position();
        // A step towards him turns the body to face him; a blow goes where the body faces.
        const float facing =
            Vec3::signedAngle(player->forward().withY(0), (at - player->position()).withY(0), Vec3::up);
        if (Vec3::distance(at, player->position()) > 1.4f) {
            walkStep(world, user, keys, at);
            continue;
        }
        keys.releaseAll();
        if (Vec3::distance(at, player->position()) < 0.8f) {
            user.hold(KeyCode::S, 0.15s);
            continue;
        }
        if (Math::abs(facing) > 12) {
            lookAt(world, user, at, 4, 1s);
            user.hold(KeyCode::W, 0.1s);
            continue;
        }
        user.press(KeyCode::Mouse0);
        world.run(0.3s);
    }
    keys.releaseAll();
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
