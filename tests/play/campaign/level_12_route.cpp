#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

// The opening flight over the roof and OK on the objective; then into the gang's off-roader, whose gun takes down the
// gunmen on the square from before the ramp. The next wave comes out from under the deck: the car backs round and
// rolls up the square's side to see in between the pillars and guns it down too. Then round to the foot of the ramp, up
// it onto the roof, and the gun on the last stand and its turret, with the friends following on foot: its gunmen duck
// behind their barriers and rise over them to shoot, and the gun fires at each as he rises. Whoever hides from the gun
// is shot on foot.
bool playLevel12(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The opening flight.
    steps.click("Objective/OK");
    world.run(0.5s);
    return fightLevel12FromTheCar(world, user);
}

bool fightLevel12FromTheCar(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    const Ref<SceneObject> car = steps.find("Armed Car/Off-Roader");
    if (!car || !steps.getIn(car->getComponent<vehicleHUDManager>())) return false;
    world.run(1s);

    // The gun takes what it can reach within a range.
    // The living of a wave; a turret's wreck is gone from it.
    const auto standing = [&](std::string_view group) {
        List<Ref<SceneObject>> targets;
        for (const Ref<Transform>& child : steps.find(group)->transform()->children()) {
            const Ref<Transform> body = child->find("Character");
            const Ref<SceneObject> target = body ? body->object() : child->object();
            const Ref<health> life = target->getComponent<health>();
            if (life && !life->dead) targets.add(target);
        }
        return targets;
    };
    // One who has ducked behind his cover is waited for, the gun on him, until he rises again to shoot.
    const auto fireAtAll = [&](std::string_view group, float range) {
        for (const Ref<SceneObject>& target : standing(group)) {
            // A wreck is left behind.
            if (!car || !steps.vehicle()) return;
            const Ref<playerController> man = target ? target->getComponent<playerController>() : nullptr;
            if (target && Vec3::distance(target->transform()->position(), car->transform()->position()) < range)
                steps.fireVehicleGunAt(target, 10s, [&] { return man && man->crouching; });
        }
    };
    // A wave comes out once the last is down.
    const auto awaitWave = [&](std::string_view group) {
        const Ref<SceneObject> wave = steps.find(group);
        const bool out = world.runUntil([&] { return wave->activeInHierarchy(); }, 10s);
        if (!out) ADD_FAILURE() << group << " did not come out";
        world.run(1s);
        return out;
    };
    // Any of the wave that the gun could not reach is shot on foot, and the player gets back in.
    const auto finishOnFoot = [&](std::string_view group) {
        const auto hub = car->getComponent<vehicleHUDManager>();
        if (standing(group).empty()) return true;
        steps.press(KeyCode::E);
        world.runUntil([&] { return !steps.vehicle(); }, 5s);
        world.run(1s);
        if (!steps.shootAll(group)) return false;
        return Steps::won() || steps.getIn(hub);
    };

    if (!steps.driveTo({0, 0, -49.5f}, 2, 6, true, 20s)) return false;
    fireAtAll("Gang/Square Wave", 20);
    if (!finishOnFoot("Gang/Square Wave") || !awaitWave("Gang/Ground Floor Wave")) return false;

    // Up the square's north side, to look in under the deck. The car stopped facing the wall at the square's foot,
    // more or less squarely as the wave's shots and the friends' steps had it: swung round forwards from there, it
    // went wide between that wall, the car park and its parking sign, and was boxed in among them. Backed round
    // into the open square first, it sets off with the way ahead of it.
    if (!steps.backRoundTo({3, 0, -44}) || !steps.driveTo({3, 0, -44}, 2, 5, false, 15s) ||
        !steps.driveTo({14, 0, -38.5f}, 2, 5, true, 15s))
        return false;
    fireAtAll("Gang/Ground Floor Wave", 30);
    if (!finishOnFoot("Gang/Ground Floor Wave") || !awaitWave("Gang/Roof Wave")) return false;

    // Round in a loop over the avenue to the foot of the ramp, and up it.
    if (!steps.driveTo({22, 0, -33}, 3, 5, false, 15s) || !steps.driveTo({14, 0, -27}, 3, 6, false, 15s) ||
        !steps.driveTo({3, 0, -31}, 3, 6, false, 15s) || !steps.driveTo({0, 0, -40}, 3, 5, false, 15s) ||
        !steps.driveTo({2, 0, -47.5f}, 2, 4, false, 15s) || !steps.driveTo({10, 0.5f, -49}, 2, 5, false, 15s) ||
        !steps.driveTo({27, 4, -49}, 2, 7, true, 20s))
        return false;
    fireAtAll("Gang/Roof Wave", 30);
    // One who comes right up to the car is under its gun: back off a little down the ramp and fire again. One that the
    // gun could not get from there, the last stand keeping to its barriers, is shot on foot from the roof.
    const auto upClose = [&] {
        for (const Ref<SceneObject>& target : standing("Gang/Roof Wave")) {
            Vec3 offset = target->transform()->position() - car->transform()->position();
            offset.y = 0;
            if (offset.length() < 5) return true;
        }
        return false;
    };
    for (int tries = 0; tries < 3 && steps.vehicle() && upClose(); ++tries) {
        steps.keyDown(KeyCode::S);
        world.run(1.2s);
        steps.keyUp(KeyCode::S);
        steps.keyDown(KeyCode::Space);
        world.run(1s);
        steps.keyUp(KeyCode::Space);
        fireAtAll("Gang/Roof Wave", 30);
    }
    if (!Steps::won()) {
        if (steps.vehicle()) {
            steps.press(KeyCode::E);
            world.runUntil([&] { return !steps.vehicle(); }, 5s);
        }
        world.run(1s);
        if (!steps.shootAll("Gang/Roof Wave")) return false;
    }
    return steps.awaitWin();
}

}
