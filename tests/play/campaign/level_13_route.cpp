#include "character/controller/playerController.h"
#include "devices/doors/doorSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/place/putObjectSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// Back across the yard to the fuse on its pallet by the west edge, grabbed and carried in the hands up to
// the fuse box between the depot's shutters and set down under it; then in through the east shutter, once it has
// rolled up, to the takings at the back of the shed.
bool playLevel13(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");

    const Ref<SceneObject> fuse = steps.find("Fuse");
    const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
    if (!fuse || !hands) {
        ADD_FAILURE() << "no fuse, or no hands to carry it";
        return false;
    }
    if (!steps.walkThrough({{-4, 0, -6}, {-9.7f, 0, -6.3f}}, 0.4f)) return false;
    steps.lookAt(fuse->transform()->position());
    steps.press(KeyCode::B);
    if (!world.runUntil([&] { return hands->carryingPhysicalObject; }, 2s)) {
        ADD_FAILURE() << "the fuse was not taken in the hands";
        return false;
    }

    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
        world.run(0.5s);
        TestUser::screenshot(fmt::format("{}/level_13_carried.png", shots));
    }
    const Ref<putObjectSystem> fuseBox = steps.find("Environment/Fuse Box")->getComponent<putObjectSystem>();
    if (!steps.walkThrough({{-4, 0, 4}, {0, 0, 20}, {0, 0, 22.6f}}, 0.4f)) return false;
    steps.lookAt({0, 1.3f, 24});
    world.run(0.5s);
    steps.press(KeyCode::B);  // A tap sets it down, in the box's reach.
    if (!world.runUntil([&] { return fuseBox->objectPlaced; }, 3s)) {
        ADD_FAILURE() << "the fuse box did not take the fuse";
        return false;
    }

    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
        world.run(1.5s);
        TestUser::screenshot(fmt::format("{}/level_13_placed.png", shots));
    }
    const Ref<doorSystem> shutter = steps.find("Environment/East Shutter")->getComponent<doorSystem>();
    if (!world.runUntil([&] { return shutter->isDoorOpened(); }, 8s)) {
        ADD_FAILURE() << "the east shutter did not roll up";
        return false;
    }
    if (!steps.walkThrough({{5.5f, 0, 21}, {5.5f, 0, 30}, {5.5f, 0, 39}})) return false;
    return steps.awaitWin();
}

}
