#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

// The opening view down the lane and OK on the objective; a step back to the gun post's open back and Use to man it;
// then its gun swung onto each raider in turn, the nearest first, by the view, and fired until he is down.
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

    for (int round = 0; round < 3; round++)
        for (const Ref<Transform>& raider : steps.find("Raiders")->transform()->children()) {
            const Ref<SceneObject> body = raider->find("Character")->object();
            const Ref<health> life = body->getComponent<health>();
            if (life && !life->dead) steps.fireVehicleGunAt(body, 15s);
            if (steps.dead()) {
                ADD_FAILURE() << "the gunner was shot down at the post";
                return false;
            }
        }
    if (!steps.awaitWin(8s)) return false;
    // The closing view, and then the panel.
    return world.runUntil([] { return GamePlayManager::Instance->complete_panel->activeInHierarchy(); }, 15s);
}

}
