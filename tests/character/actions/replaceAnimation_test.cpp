/*
 * Checks that a baked replaceAnimationAction swaps the clip of a state in an animator controller.
 * The fixture registers two clips and a controller whose state Rest plays the clip ten, then
 * builds an animator whose bake asks for twenty in its place. Both clips move the child A, so its
 * local x tells which one is playing: 10 for the old, 20 for the new. Each test steps the world
 * before it reads that x.
 */
#include "character/actions/actionSystem.h"
#include "platform/assets/loading.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// Each clip holds the marker at the x of its name.
constexpr const char* clips = R"(
ten: {wrap: loop, length: 1, tracks: {A:position: {0: 10}}}
twenty: {length: 1, tracks: {A:position: {0: 20}}}
)";

struct ReplacedClip {
    TestWorld world;

    ReplacedClip()
    {
        Assets::addFile("clips/replacing.yaml", clips);
        Assets::addFile("animators/replacing.yaml",
                        "clips: clips/replacing\nlayers: {Base Layer: {states: {Rest: ten}}}");
    }

    // The settings go inside the braces of actionSystem, so they are a comma-separated run of
    // fields without braces of their own; doubled braces are how fmt writes a literal one.
    Ref<Animator> build(std::string_view settings)
    {
        return world.build<Animator>(fmt::format(R"(
            components:
              Animator: {{controller: animators/replacing}}
              actionSystem: {{mainAnimator: ., newAnimationClip: clips/replacing#twenty, {}}}
            bake: [actionSystem.replaceAnimationAction]
            children: {{A: {{}}}}
        )",
                                                 settings));
    }

    float marker(const Ref<Animator>& animator) const { return animator->transform()->find("A")->localPosition().x; }
};

TEST(ReplaceAnimationAction, ABakeGivesTheStateItsNewClipForEveryAnimatorAfterIt)
{
    ReplacedClip f;
    const auto animator = f.build("activateAnimationReplace: true, actionNameToReplace: Rest, numberOfLoops: 1");
    f.world.step(3);
    EXPECT_NEAR(f.marker(animator), 20, 0.01);
    EXPECT_TRUE(f.world.logged("The state Rest of animators/replacing plays clips/replacing#twenty"));

    // The controller itself has changed: an animator that starts on it later plays the new clip too.
    const auto later =
        f.world.build<Animator>("{components: {Animator: {controller: animators/replacing}}, children: {A: {}}}");
    f.world.step(3);
    EXPECT_NEAR(f.marker(later), 20, 0.01);

    // While the game runs the call does nothing.
    const auto action = animator->getComponent<actionSystem>();
    // The action now holds the clip ten, so a replacement made here would bring the marker back to
    // 10.
    action->newAnimationClip = Assets::load<AnimationClip>("clips/replacing#ten");
    action->replaceAnimationAction();
    f.world.step(3);
    EXPECT_NEAR(f.marker(animator), 20, 0.01);
}

TEST(ReplaceAnimationAction, RefusesWithAWarningWhatItCannotReplace)
{
    struct Case {
        std::string settings;
        std::string warning;
    };
    const std::vector<Case> cases{
        {"activateAnimationReplace: true, actionNameToReplace: Jump", "the layer Base Layer has no state Jump"},
        {"activateAnimationReplace: true, actionNameToReplace: Rest, animationLayerName: Arms",
         "there is no layer Arms"},
        {"activateAnimationReplace: true, actionNameToReplace: Rest, newAnimationSpeed: 0", "at a speed of 0"},
        {"activateAnimationReplace: false, actionNameToReplace: Rest", ""},
    };
    for (const Case& c : cases) {
        // A replacement changes the controller itself, so each case starts from a newly registered
        // one, with Rest on ten.
        ReplacedClip f;
        const auto animator = f.build(c.settings);
        f.world.step(3);
        EXPECT_NEAR(f.marker(animator), 10, 0.01) << c.settings;
        if (!c.warning.empty()) EXPECT_TRUE(f.world.logged(c.warning)) << c.settings;
    }
}

}
}
