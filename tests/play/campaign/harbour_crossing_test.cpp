// Level 17, the harbour crossing, by keys: a player who walks off the lookout without opening the glider.
#include "character/controller/playerController.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/swimSystem.h"
#include "play/campaign/crowding.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

/// Level 17 started, its objective closed by its button, and the player on the lookout's top.
struct OnTheLookout {
    TestWorld world;
    TestUser user{world};
    const bool started = bool(startLevel(world, 16));
    Steps steps{world, user};
    const Ref<playerController> player = steps.player();
    const Ref<swimSystem> swim = player ? player->getComponent<swimSystem>() : nullptr;
    const Ref<paragliderSystem> glider = player ? player->getComponent<paragliderSystem>() : nullptr;

    OnTheLookout()
    {
        world.run(1s);
        steps.click("Objective/OK");
    }
};

}

// He was told when to open the glider only by the objective he had closed, and, still holding W from the walk off
// the edge, he sank to the harbour's floor and swam along it. Now a caption before him on the lookout says when, and
// the water brings him up to swim at its surface, W held or not.
TEST(HarbourCrossing, WalkedOffWithoutTheGliderThePlayerIsToldWhenToOpenItAndComesUpToSwimAtTheSurface)
{
    OnTheLookout at;
    ASSERT_TRUE(at.started);
    auto& [world, user, started, steps, player, swim, glider] = at;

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
        OnTheLookout at;
        ASSERT_TRUE(at.started);
        auto& [world, user, started, steps, player, swim, glider] = at;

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

namespace {

/// Frame by frame, whether the weight panel, shown by a floating crate within reach, lies over the parcel's marker or
/// its distance.
class WeightOverTheParcelsMarker : public Component {
public:
    std::vector<std::string> over;

protected:
    void onLateUpdate() override
    {
        const Ref<SceneObject> weight = findObject("Secondary HUD/Weight Panel");
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        if (!weight || !weight->activeInHierarchy() || !viewer) return;
        const Box panel = boxOf(weight);
        for (const auto& marker : viewer->objectiveList) {
            if (!marker->mapObject || marker->mapObject->name() != "Parcel") continue;
            std::vector<Ref<SceneObject>> parts{marker->onScreenIcon};
            if (marker->iconText) parts.push_back(marker->iconText->object());
            for (const Ref<SceneObject>& part : parts)
                if (part && part->activeInHierarchy() && panel.overlaps(boxOf(part))) {
                    if (over.empty()) TestUser::screenshot("harbour_crossing_weight_over_marker.png");
                    over.push_back(fmt::format("{} at {:.1f} s, the player at {}", part->name(), Time::sinceSceneLoad(),
                                               toText(findObject("Player 1/Character")->transform()->position())));
                }
        }
    }
};

}

// The weight panel, over the view's middle, showed "20Kg" over the parcel's marker as the player swam past a crate
// afloat on the way from where the glide ends to the pontoon. The crates and barrels now float off the ways to it, from
// where the glide ends and from the lookout's foot, where one who walks off without it comes down.
TEST(HarbourCrossing, NoFloatingCratesWeightLiesOverTheParcelsMarkerOnTheWayToThePontoon)
{
    {
        SCOPED_TRACE("by the route");
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevel(world, 16));
        const Ref<WeightOverTheParcelsMarker> watch = world.add<WeightOverTheParcelsMarker>("Weight Watch");
        EXPECT_TRUE(playLevel17(world, user));
        EXPECT_THAT(watch->over, testing::IsEmpty());
    }
    SCOPED_TRACE("walked off without the glider, and swum straight to the pontoon");
    OnTheLookout at;
    ASSERT_TRUE(at.started);
    auto& [world, user, started, steps, player, swim, glider] = at;
    const Ref<WeightOverTheParcelsMarker> watch = world.add<WeightOverTheParcelsMarker>("Weight Watch");
    steps.lookAt({60, 6, 44});
    steps.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return swim->swimSystemActive; }, 5s)) << "he did not land in the harbour";
    steps.keyUp(KeyCode::W);
    world.run(2.5s);
    constexpr Vec3 offThePontoonsNorthEdge{55, -0.35f, 10.3f};
    steps.lookAt(offThePontoonsNorthEdge, 4);
    EXPECT_TRUE(steps.walkTo(offThePontoonsNorthEdge, 0.3f, 40s));
    EXPECT_THAT(watch->over, testing::IsEmpty());
}

}
