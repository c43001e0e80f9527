// Level 17, the harbour crossing, by keys: a player who walks off the lookout without opening the glider.
#include "character/controller/playerController.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/swimSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

// He was told when to open the glider only by the objective he had closed, and, still holding W from the walk off
// the edge, he sank to the harbour's floor and swam along it. Now a caption before him on the lookout says when, and
// the water brings him up to swim at its surface, W held or not.
TEST(HarbourCrossing, WalkedOffWithoutTheGliderThePlayerIsToldWhenToOpenItAndComesUpToSwimAtTheSurface)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, 16));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<playerController> player = steps.player();
    const Ref<swimSystem> swim = player->getComponent<swimSystem>();
    const Ref<paragliderSystem> glider = player->getComponent<paragliderSystem>();

    const Ref<SceneObject> caption = findObject("Glider Caption/Desktop");
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->activeInHierarchy());
    EXPECT_LT(std::abs(viewAngleTo(caption->transform()->position())), 20) << "not before him as he starts";
    TestUser::screenshot("harbour_crossing_caption.png");

    steps.lookAt({60, 6, 44});
    steps.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return swim->swimSystemActive; }, 5s)) << "he did not land in the harbour";
    EXPECT_FALSE(glider->paragliderModeActive);
    world.run(2.5s);
    EXPECT_TRUE(swim->currentlyOnSurface) << "under water at " << toText(player->transform()->position());
    // Still holding W, he swims on at the surface rather than down to the floor, 3 m under it.
    world.run(2s);
    steps.keyUp(KeyCode::W);
    TestUser::screenshot("harbour_crossing_swimming.png");
    EXPECT_TRUE(swim->currentlyOnSurface);
    EXPECT_GT(player->transform()->position().y, -2) << "down by the floor";
}

}
