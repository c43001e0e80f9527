#include "character/controller/playerController.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/swimSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

// The lookout's top, 8 m up at the quay's edge (x = 48) and z = 44, and the harbour south of it, x 48 to 60. The
// pontoon lies in the water at x 52 to 58, z 2 to 10, and the parcel at its south end.
constexpr Vec3 overTheWater{60, 6, 44};
constexpr Vec3 downTheHarbour{54, -2, 6};
// Points at the water's height keep the swimmer's view level, so that he swims at the surface rather than diving.
constexpr float surface = -0.35f;
constexpr Vec3 offThePontoonsNorthEdge{55, surface, 10.3f};
constexpr Vec3 onThePontoon{55, surface, 7};
constexpr Vec3 parcel{55, 0, 4};

}

// Off the lookout to the east, the glider opened in the air and steered south down the harbour, until the water takes
// the glider's place; a swim to the pontoon's north edge, the climb out at it, and the parcel at its far end.
bool playLevel17(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<playerController> player = steps.player();
    const Ref<paragliderSystem> glider = player->getComponent<paragliderSystem>();
    const Ref<swimSystem> swim = player->getComponent<swimSystem>();

    steps.lookAt(overTheWater);
    steps.keyDown(KeyCode::W);
    if (!world.runUntil([&] { return !player->isPlayerOnGround(); }, 4s)) {
        steps.keyUp(KeyCode::W);
        ADD_FAILURE() << "the player did not walk off the lookout; he is at " << toText(steps.position());
        return false;
    }
    steps.press(KeyCode::LeftControl);
    if (!world.runUntil([&] { return glider->paragliderModeActive; }, 1.5s)) {
        steps.keyUp(KeyCode::W);
        ADD_FAILURE() << "the glider did not open; the player is at " << toText(steps.position());
        return false;
    }
    steps.lookAt(downTheHarbour, 4);
    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
        world.run(0.6s);
        TestUser::screenshot(fmt::format("{}/level_17_glider.png", shots));
    }
    const bool inTheWater = world.runUntil([&] { return swim->swimSystemActive; }, 10s);
    steps.keyUp(KeyCode::W);
    if (!inTheWater) {
        ADD_FAILURE() << "the glide did not end in the harbour; the player is at " << toText(steps.position());
        return false;
    }
    world.run(0.8s);

    // Up to the surface, if the plunge took him under, and along it to the pontoon's edge, facing it.
    const auto surfaceAgain = [&] {
        steps.keyDown(KeyCode::Space);
        const bool up = world.runUntil([&] { return swim->currentlyOnSurface; }, 5s);
        steps.keyUp(KeyCode::Space);
        return up;
    };
    steps.lookAt(offThePontoonsNorthEdge, 4);
    if (!surfaceAgain() || !steps.walkTo(offThePontoonsNorthEdge, 0.15f, 30s)) return false;
    steps.lookAt(onThePontoon, 4);
    world.run(0.3s);
    if (!swim->currentlyOnSurface && !surfaceAgain()) {
        ADD_FAILURE() << "the swimmer is not at the surface by the pontoon; he is at " << toText(steps.position());
        return false;
    }
    // Swimming on into the edge turns him square to it; Jump there climbs out.
    steps.keyDown(KeyCode::W);
    world.run(0.6s);
    steps.press(KeyCode::Space);
    world.run(0.3s);
    steps.keyUp(KeyCode::W);
    const bool out = world.runUntil([&] { return !swim->swimSystemActive && player->isPlayerOnGround(); }, 6s);
    if (!out || steps.position().y < -0.1f) {
        ADD_FAILURE() << "the swimmer did not climb out onto the pontoon; he is at " << toText(steps.position());
        return false;
    }
    world.run(0.5s);
    if (!steps.walkTo(parcel, 0.5f)) return false;
    return steps.awaitWin();
}

}
