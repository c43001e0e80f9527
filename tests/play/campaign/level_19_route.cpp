#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "game/GamePlayManager.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

namespace {

// Down the harbour from its head, east of the crane's legs, and alongside the docks' steps (their east face at
// x 52.4, z 12 to 18), north of the pontoon; off the steps onto the quay, and round the gun post's west side to its
// back.
constexpr Vec3 downTheHarbour{54, 0, 26};
constexpr Vec3 alongsideTheSteps{54.1f, 0, 16.5f};
constexpr Vec3 upTheSteps{47, 0, 14};
constexpr Vec3 westOfThePost{42.8f, 0, 10};
constexpr Vec3 behindThePost{42.8f, 0, 3};

void snap(const char* name)
{
    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/{}.png", shots, name));
}

}

bool boardLevel19Boat(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(5s);  // The opening view.
    steps.click("Objective/OK");
    world.run(0.5s);

    const Ref<SceneObject> boatObject = steps.find("Boat");
    const Ref<vehicleHUDManager> boat = boatObject ? boatObject->getComponent<vehicleHUDManager>() : nullptr;
    if (!boat) {
        ADD_FAILURE() << "the level has no boat";
        return false;
    }
    const Ref<usingDevicesSystem> devices = steps.player()->getComponent<usingDevicesSystem>();
    world.runUntil([&] { return !devices || devices->objectToUse == boatObject; }, 3s);
    steps.press(KeyCode::E);
    if (!world.runUntil([&] { return boat->isBeingDriven; }, 5s)) {
        ADD_FAILURE() << "did not board the boat from " << toText(steps.position());
        return false;
    }
    const Ref<SceneObject> raiders = steps.find("Raiders");
    if (!raiders || !raiders->activeInHierarchy()) {
        ADD_FAILURE() << "the raiders did not come on as the boat was boarded";
        return false;
    }
    return true;
}

// The opening view down the harbour and OK on the objective; Use from the landing stage behind the boat's stern, which
// brings the raiders on; the boat motored down the harbour and brought up alongside the docks' steps, and Use again to
// step off onto them; a walk round to the gun post's open back and Use to man it; then its gun swung onto each raider
// in turn, the nearest first, by the view, and fired until he is down. Whoever the gun cannot reach is shot on foot.
bool playLevel19(TestWorld& world, TestUser& user)
{
    if (!boardLevel19Boat(world, user)) return false;
    Steps steps(world, user);
    const Ref<vehicleHUDManager> boat = steps.find("Boat")->getComponent<vehicleHUDManager>();
    const Ref<SceneObject> raiders = steps.find("Raiders");
    world.run(0.5s);

    if (!steps.driveTo(downTheHarbour, 2, 6)) return false;
    snap("level_19_crossing");
    if (!steps.driveTo(alongsideTheSteps, 1, 3, true)) return false;
    const Ref<Rigidbody> hull = boat->getComponent<Rigidbody>();
    world.runUntil([&] { return !hull || hull->velocity().length() < 0.4f; }, 5s);
    snap("level_19_at_the_steps");
    steps.press(KeyCode::E);
    if (!world.runUntil([&] { return !steps.vehicle(); }, 5s)) {
        ADD_FAILURE() << "did not get off the boat at " << toText(boat->transform()->position());
        return false;
    }
    world.run(0.8s);
    if (steps.position().x > 52.4f || steps.position().y < -0.1f) {
        ADD_FAILURE() << "got off the boat into the water, at " << toText(steps.position());
        return false;
    }
    if (!steps.walkThrough({upTheSteps, westOfThePost, behindThePost}, 0.6f)) return false;

    const Ref<SceneObject> post = steps.find("Gun Post");
    if (!post || !steps.getIn(post->getComponent<vehicleHUDManager>())) return false;
    world.run(1s);
    snap("level_19_manned");

    // The gun's aim is held for a while of the clock on the wall, which a busy machine turns into less of the game's:
    // round again over whoever still stands.
    const auto standing = [&] {
        List<Ref<SceneObject>> alive;
        for (const Ref<Transform>& raider : raiders->transform()->children()) {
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
        snap("level_19_not_won");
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
