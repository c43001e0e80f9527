#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

namespace Torvane::campaign {

// The opening flight over the roof and OK on the objective; then into the gang's off-roader, whose gun takes down the
// gunmen at the foot of the ramp, up the ramp onto the roof, and the gun again on the roof's gunmen and its turret,
// with the friends following on foot; any that hide from the gun are shot on foot.
bool playLevel12(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The opening flight.
    steps.click("Objective/OK");
    world.run(0.5s);
    const Ref<SceneObject> car = steps.find("Armed Car/Off-Roader");
    if (!car || !steps.getIn(car->getComponent<vehicleHUDManager>())) return false;
    world.run(1s);

    // The gun takes what it can reach within a range.
    const auto fireAtAll = [&](std::string_view group, float range) {
        for (const Ref<Transform>& child : steps.find(group)->transform()->children()) {
            const Ref<Transform> body = child->find("Character");
            const Ref<SceneObject> target = body ? body->object() : child->object();
            if (Vec3::distance(target->transform()->position(), car->transform()->position()) < range)
                steps.fireVehicleGunAt(target, 10s);
        }
    };
    if (!steps.driveTo({0, 0, -49.5f}, 2, 6, true, 20s)) return false;
    fireAtAll("Gang", 16);  // The two at the foot of the ramp.
    if (!steps.driveTo({10, 0.5f, -49}, 2, 6, false, 15s) || !steps.driveTo({27, 4, -49}, 2, 7, true, 20s))
        return false;
    fireAtAll("Gang", 30);
    fireAtAll("Turret", 30);
    if (!Steps::won()) {
        user.press(KeyCode::E);
        world.runUntil([&] { return !steps.vehicle(); }, 5s);
        world.run(1s);
        if (!steps.shootAll("Gang") || !steps.shootAll("Turret")) return false;
    }
    return steps.awaitWin();
}

}
