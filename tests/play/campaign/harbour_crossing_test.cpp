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

// The drop from the lookout lasts under a second. The glider opened 0.6 s after its press, so that one pressed as
// the player saw himself fall, half a second into the drop, never opened before the water. Now it opens at once on
// its press, and a late press still glides him some way down the harbour.
TEST(HarbourCrossing, TheGliderPressedLateInTheDropStillOpensAndGlidesDownTheHarbour)
{
    struct Case {
        float late;  // Seconds into the drop.
        float landsSouthOf;  // The z that the glide passes before the water.
    };
    for (const Case c : {Case{0.1f, 30}, Case{0.4f, 36}, Case{0.6f, 42}}) {
        SCOPED_TRACE(fmt::format("pressed {} s into the drop", c.late));
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevel(world, 16));
        Steps steps(world, user);
        world.run(1s);
        steps.click("Objective/OK");
        const Ref<playerController> player = steps.player();
        const Ref<swimSystem> swim = player->getComponent<swimSystem>();
        const Ref<paragliderSystem> glider = player->getComponent<paragliderSystem>();

        steps.lookAt({60, 6, 44});
        steps.keyDown(KeyCode::W);
        ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround(); }, 4s));
        world.run(TestWorld::Seconds(c.late));
        steps.press(KeyCode::LeftControl);
        steps.lookAt({54, -2, 6}, 4);
        bool glided = false;
        ASSERT_TRUE(world.runUntil(
            [&] {
                glided = glided || glider->paragliderModeActive;
                return swim->swimSystemActive;
            },
            10s));
        steps.keyUp(KeyCode::W);
        if (c.late > 0.5f) TestUser::screenshot("harbour_crossing_late_glide.png");
        EXPECT_TRUE(glided) << "the glider never opened";
        EXPECT_LT(player->transform()->position().z, c.landsSouthOf)
            << "he came down at " << toText(player->transform()->position());
    }
}

}
