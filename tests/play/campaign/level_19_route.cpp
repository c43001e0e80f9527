#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

// The opening view down the lane and OK on the objective; a step back to the gun post's open back and Use to man it;
// then its gun swung onto each raider in turn, the nearest first, by the view, and fired until he is down. Whoever the
// gun cannot reach is shot on foot.
bool playLevel19(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(5s);  // The opening view.
    steps.click("Objective/OK");
    world.run(0.5s);
    const Ref<SceneObject> post = steps.find("Gun Post");
    if (!post || !steps.getIn(post->getComponent<vehicleHUDManager>())) return false;
    world.run(1s);
    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_19_manned.png", shots));

    // The gun's aim is held for a while of the clock on the wall, which a busy machine turns into less of the game's:
    // round again over whoever still stands.
    const auto standing = [&] {
        List<Ref<SceneObject>> alive;
        for (const Ref<Transform>& raider : steps.find("Raiders")->transform()->children()) {
            const Ref<SceneObject> body = raider->find("Character")->object();
            const Ref<health> life = body->getComponent<health>();
            if (life && !life->dead) alive.add(body);
        }
        return alive;
    };
    for (int round = 0; round < 4 && !standing().empty(); round++)
        for (const Ref<SceneObject>& body : standing()) {
            steps.fireVehicleGunAt(body, 15s);
            if (steps.dead()) {
                ADD_FAILURE() << "the gunner was shot down at the post";
                return false;
            }
        }
    // One whom the gun cannot reach, behind a fallen man's body, is shot on foot.
    if (!standing().empty()) {
        steps.press(KeyCode::E);
        world.runUntil([&] { return !steps.vehicle(); }, 5s);
        world.run(1s);
        if (!steps.shootAll("Raiders")) return false;
    }
    if (!steps.awaitWin(8s)) {
        if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_19_not_won.png", shots));
        for (const Ref<Transform>& raider : steps.find("Raiders")->transform()->children()) {
            const Ref<health> life = raider->find("Character")->object()->getComponent<health>();
            ADD_FAILURE() << raider->object()->name() << (life && life->dead ? " is down" : " still stands") << " at "
                          << toText(raider->find("Character")->position());
        }
        return false;
    }
    // The closing view, and then the panel.
    return world.runUntil([] { return GamePlayManager::Instance->complete_panel->activeInHierarchy(); }, 15s);
}

}
