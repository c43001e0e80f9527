/*
 * Tests the animator from controller text to the pose it writes, then two parts beneath it: the
 * memory layout of layer players and the reading ahead of clip files. In the Controller tests,
 * clips and a controller are registered as assets, an object is built from them, and the world is
 * stepped or the animator advanced by hand. Marker clips hold children at known x positions, so a
 * position tells which states are blended and by how much, while a journal keeps the order of
 * calls. Frames last a sixtieth of a second.
 */
#include "platform/animation/animationProbes.h"
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/animation/internal/controller/LayerPlayer.h"
#include "platform/assets/loading.h"
#include "platform/scene/internal/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each clip holds both markers at the x of its name, so that a position reads as the blend.
constexpr const char* markerClips = R"(
zero: {wrap: loop, length: 1, tracks: {A:position: {0: 0}, B:position: {0: 0}}}
ten: {wrap: loop, length: 1, tracks: {A:position: {0: 10}, B:position: {0: 10}}}
twenty: {length: 1, tracks: {A:position: {0: 20}, B:position: {0: 20}}}
ramp: {tracks: {A:position: {0: 0, 1: 1}}}
steps: {wrap: loop, length: 1, events: [{time: 0, call: note, argument: left}, {time: 0.5, call: count, argument: 2}]}
)";

// The animator is null until start has registered the assets and built the object, so a test calls
// start, or builds an animator itself, before it uses marker, isIn or journal.
class Controller : public testing::Test {
protected:
    /// The text follows one line of its own, and its first line is empty.
    void start(const std::string& controller)
    {
        Assets::addFile("clips/markers.yaml", markerClips);
        Assets::addFile("animators/test.yaml", "clips: clips/markers\n" + controller);
        animator = world.build<Animator>("{components: {Animator: {controller: animators/test}, CallJournal: {}},"
                                         " children: {A: {}, B: {}}}");
    }

    float marker(const char* name = "A") const { return animator->transform()->find(name)->localPosition().x; }
    // isName takes the bare name or the layer's name with it, as in "Base.Rest". During a fade the
    // state being left still counts as current.
    bool isIn(const char* state) const { return animator->currentStateInfo(0).isName(state); }
    std::string journal() const { return Strings::join(animator->getComponent<CallJournal>()->calls, ", "); }

    TestWorld world;
    Ref<Animator> animator;
};

TEST_F(Controller, FadesWhenAllConditionsHoldAndLeavesAtTheEnd)
{
    start(R"(
parameters: {Action ID: int, Grounded: {bool: true}}
layers:
  Base:
    states:
      Rest: {clip: zero, behaviours: {JournalBehaviour: {label: rest}}}
      Act: {clip: twenty, next: Rest, behaviours: {JournalBehaviour: {label: act}}}
    transitions: [{from: any, to: Act, when: [Action ID == 86329461, Grounded], duration: 0.5}]
)");
    animator->setInteger("Action ID", 86329460);
    world.step(5);
    EXPECT_FALSE(animator->isInTransition(0));

    animator->setInteger(Animator::stringToHash("Action ID"), 86329461);
    // 0.25 s into a fade of 0.5 s the pose is half of 0 and half of 20. Rest stays current and Act
    // is next until the fade is over.
    world.step(15);
    EXPECT_NEAR(marker(), 10, 0.01);
    EXPECT_TRUE(isIn("Base.Rest"));
    EXPECT_TRUE(animator->nextStateInfo(0).isName("Act"));

    // Act has run since the fade began, 45 frames in all, hence 0.75. The transition from any
    // state has had its conditions met all this time; a restart right after the fade would show
    // about 0.25.
    world.step(30);
    EXPECT_NEAR(animator->currentStateInfo(0).normalizedTime, 0.75, 0.01) << "a held condition must not restart it";

    // Act ends at 1 s and goes to Rest by its next entry. With Grounded still true, the transition
    // from any state would call it straight back.
    animator->setBool("Grounded", false);
    world.run(0.6s);
    EXPECT_TRUE(isIn("Rest"));
    // Entering is noted when a fade starts and leaving when it ends, so Act is entered before Rest
    // is left, and the other way round on the way back.
    EXPECT_EQ(journal(), "enter rest, enter act, exit rest, enter rest, exit act");
}

TEST_F(Controller, OneTriggerReachesEveryLayerOnceAndMasksLimitALayer)
{
    start(R"(
parameters: {Go: trigger}
layers:
  Base:
    states: {Rest: zero, Moved: ten}
    transitions: [{from: Rest, to: Moved, when: Go, duration: 0}, {from: Moved, to: Rest, when: Go}]
  Upper:
    mask: [B]
    states: {Empty: null, Raised: twenty}
    transitions: [{from: Empty, to: Raised, when: Go, duration: 0}]
)");
    // Both layers take the same trigger in one pass. It must be spent after that, or Base would go
    // from Moved back to Rest by its second transition and A would not stay at 10.
    animator->setTrigger("Go");
    world.step(30);
    EXPECT_FLOAT_EQ(marker("A"), 10);
    EXPECT_FLOAT_EQ(marker("B"), 20);

    // Upper now covers a quarter of what Base gives B: 10 + 0.25 * (20 - 10) = 12.5.
    animator->setLayerWeight(animator->layerIndex("Upper"), 0.25f);
    world.step();
    EXPECT_FLOAT_EQ(marker("B"), 12.5f);

    // Even at full weight, a state with no clip has to let Base's 10 through. No layer is named in
    // the call to play, and Upper is the one that has a state called Empty.
    animator->setLayerWeight(1, 1);
    animator->play("Empty");
    world.step();
    EXPECT_FLOAT_EQ(marker("B"), 10);
}

TEST_F(Controller, ALayerAtRestLeavesInThePassAfterWhatItsConditionsReadChangesHoweverItChanged)
{
    start(R"(
parameters: {Speed: float, Flag: bool, Armed: bool, Go: trigger}
layers:
  Base:
    states: {Rest: zero, Moved: ten, Held: twenty}
    transitions:
      - {from: Rest, to: Moved, when: Speed > 0.5, duration: 0}
      - {from: Rest, to: Held, when: Flag, exitTime: 3, duration: 0}
      - {from: [Moved, Held], to: Rest, when: Go, duration: 0}
  Upper:
    mask: [B]
    states: {Waiting: zero, Raised: twenty}
    transitions: [{from: Waiting, to: Raised, when: [Armed, Go], duration: 0}]
)");
    // Speed goes to 0 first, since a value above 0.5 would send Rest on to Moved again. The ten
    // steps then let the layer settle.
    const auto restAgain = [&] {
        animator->setFloat("Speed", 0);
        animator->play("Rest", 0);
        world.step(10);
        ASSERT_TRUE(isIn("Rest"));
    };

    world.step(10);
    animator->setFloat("Speed", 0.4f);
    world.step(10);
    EXPECT_TRUE(isIn("Rest")) << "a change that meets no condition";
    animator->setFloat("Speed", 0.6f);
    world.step();
    EXPECT_TRUE(isIn("Moved")) << "set by gameplay";

    restAgain();
    // Speed nears 1 a little per frame, and the loop stops once Rest is left. The limit of sixty
    // frames makes a missed crossing fail the check.
    for (int frame = 0; frame < 60 && isIn("Rest"); ++frame) {
        animator->setFloat("Speed", 1, 0.2f, 1 / 60.0f);
        world.step();
    }
    EXPECT_TRUE(isIn("Moved")) << "damped across the bound";

    restAgain();
    animator->setFloat("Speed", 0.6f);
    animator->crossFade("Rest", 0.2f, 0);
    world.step();
    EXPECT_TRUE(isIn("Rest")) << "the pass that carries out an order to go on reads no transitions";
    world.step();
    EXPECT_TRUE(isIn("Moved")) << "but the next one does";

    restAgain();
    // The clip zero lasts 1 s, so exit time 3 is reached 3 s after Rest began. Counting
    // restAgain's ten steps, the first check comes at 0.17 + 2.5 = 2.67 s and the second at 3.27
    // s. No parameter changes in between, so passing time alone has to make the layer leave.
    animator->setBool("Flag", true);
    world.run(2.5s);
    EXPECT_TRUE(isIn("Rest")) << "before its exit time";
    world.run(0.6s);
    EXPECT_TRUE(isIn("Held")) << "at its exit time, its condition holding all along";

    // Half of Upper's conditions hold now, so it stays in Waiting. B reads 0, though Base is at 20
    // in Held, because Upper covers B at full weight.
    animator->setBool("Armed", true);
    world.step(10);
    EXPECT_FLOAT_EQ(marker("B"), 0);
    animator->setTrigger("Go");
    world.step();
    EXPECT_TRUE(isIn("Rest"));
    EXPECT_FLOAT_EQ(marker("B"), 20) << "a trigger that one layer takes reaches another at rest in the same pass";
}

TEST_F(Controller, ALayerAtRestHearsOfAChangeToAnyOfManyParameters)
{
    std::string parameters;
    for (int index = 0; index < 130; ++index) parameters += fmt::format("P{}: float, ", index);
    start("parameters: {" + parameters + R"(Flag: bool}
layers:
  Base:
    states: {Rest: zero, Moved: ten}
    transitions: [{from: Rest, to: Moved, when: P129 > 0.5, duration: 0}, {from: Moved, to: Rest, when: Flag}]
)");
    // Flag would bring the layer back to Rest if an earlier round had moved it. It is cleared five
    // frames before the change, so that P is the one thing that is new. The indices 1, 65 and 129
    // lie 64 apart, and 128 is the neighbour of the one that the condition reads.
    for (const int changed : {1, 65, 128, 129}) {
        animator->setBool("Flag", true);
        world.step(5);
        animator->setBool("Flag", false);
        world.step(5);
        animator->setFloat(fmt::format("P{}", changed), 1);
        world.step();
        EXPECT_EQ(isIn("Moved"), changed == 129) << changed;
        animator->setFloat(fmt::format("P{}", changed), 0);
    }
}

TEST_F(Controller, FragmentsAddToTreesAndLayers)
{
    // Registered before start, because building the animator reads the controller together with
    // what its include pattern matches. Y and Style are declared in this fragment alone, yet the
    // main text blends by them.
    Assets::addFile("animators/test/extra.yaml", R"(
parameters: {X: float, Y: float, Style: float}
trees: {Idle: {motions: [{at: 1, clip: clips/markers#twenty}]}}
layers: {Base: {states: {Extra: clips/markers#ramp}}}
)");
    start(R"(
include: [test/*]
parameters: {X: float}
trees: {Idle: {blend: Style, motions: [{at: 0, clip: zero}]}}
layers:
  Base:
    states:
      Move:
        blend: [X, Y]
        motions: [{at: [0, 0], tree: Idle}, {at: [1, 0], clip: ten}, {at: [0, 1], clip: twenty}]
)");
    EXPECT_TRUE(animator->hasState("Extra"));

    struct Case {
        float x, y, style, expected;
    };
    // With both sources merged, Idle runs from 0 to 20 as Style goes from 0 to 1, so 0.25 gives 5.
    // Values outside the range are held at its edge: Y = 7 counts as the motion at [0, 1]. In the
    // last case Style 9 gives Idle 20, and X = 0.5 mixes it with ten: 0.5 * 20 + 0.5 * 10 = 15.
    for (const Case& blend : {Case{0, 0, 0, 0},
                              {1, 0, 0, 10},
                              {0.5f, 0, 0, 5},
                              {0, 7, 0, 20},
                              {0, 0, 0.25f, 5},
                              {0, 0, 0.75f, 15},
                              {0, 0, -3, 0},
                              {0.5f, 0, 9, 15}}) {
        animator->setFloat("X", blend.x);
        animator->setFloat("Y", blend.y);
        animator->setFloat("Style", blend.style);
        animator->advance(0);
        EXPECT_NEAR(marker(), blend.expected, 1e-3) << blend.x << ", " << blend.y << ", " << blend.style;
    }
}

TEST_F(Controller, InterruptedFadesDoNotJump)
{
    start("layers: {Base: {states: {Zero: zero, Ten: ten, Twenty: twenty}}}");
    world.step();
    // Ten frames are a third of a fade of 0.5 s, so the later orders cut in while a fade is under
    // way. An even fade over the whole span moves 20 / 30 = 0.67 a frame, within the bound of 1;
    // dropping the half-blended pose could move the marker several units at once.
    for (const char* state : {"Twenty", "Ten", "Zero", "Twenty"}) {
        animator->crossFadeInFixedTime(state, 0.5f);
        for (int frame = 0; frame < 10; ++frame) {
            const float before = marker();
            world.step();
            EXPECT_NEAR(marker(), before, 1);
        }
    }
    world.run(0.5s);
    EXPECT_FLOAT_EQ(marker(), 20);
}

TEST_F(Controller, FollowsSpeedTimeScaleAndDisabling)
{
    start("layers: {Base: {states: {Ramp: ramp, Back: {clip: ramp, speed: -2}}}}");
    animator->setSpeed(0.5f);
    world.step(30);
    EXPECT_NEAR(marker(), 0.25, 1e-3);

    world.setTimeScale(0);
    world.step(30);
    EXPECT_NEAR(marker(), 0.25, 1e-3);

    // Unscaled time goes on while the time scale is 0, so another 0.5 * 0.5 = 0.25 is added to
    // where Ramp stood.
    animator->setUseUnscaledTime(true);
    animator->play("Ramp");
    world.step(30);
    EXPECT_NEAR(marker(), 0.5, 1e-3) << "playing the current state must not restart it";

    // World steps pass a disabled animator by, which leaves A where the test puts it. The direct
    // calls to advance further down still pose it.
    animator->setEnabled(false);
    animator->transform()->find("A")->setLocalPosition({7, 0, 0});
    world.step();
    EXPECT_FLOAT_EQ(marker(), 7);

    // A state of negative speed starts at its end. The animator's own speed of 0.5 counts as well:
    // 1 - 0.25 * 0.5 * 2 = 0.75.
    animator->play("Back");
    animator->advance(0.25f);
    EXPECT_NEAR(marker(), 0.75, 1e-3);

    animator->rebind();
    animator->advance(0);
    EXPECT_TRUE(isIn("Ramp"));
    EXPECT_FLOAT_EQ(marker(), 0);
}

TEST_F(Controller, LeavesADestroyedBoneAloneAndPosesTheRest)
{
    start("layers: {Base: {states: {Ten: ten}}}");
    world.step();
    ASSERT_FLOAT_EQ(marker("B"), 10);

    // Its memory outlasts it until the end of the frame, so a pass that still wrote to it would show there.
    Transform* const gone = animator->transform()->find("B").get();
    gone->setLocalPosition({3, 0, 0});
    destroyNow(gone->object());
    animator->transform()->find("A")->setLocalPosition({4, 0, 0});
    animator->advance(0.1f);
    EXPECT_FLOAT_EQ(gone->localPosition().x, 3);
    EXPECT_FLOAT_EQ(marker("A"), 10);

    // The destroyed transform's memory ends with the frame, so gone must not be read from here on.
    world.step(3);
    EXPECT_FLOAT_EQ(marker("A"), 10);
    EXPECT_FALSE(animator->transform()->find("B"));
}

TEST_F(Controller, PosesTheBoneThatReplacedOneMidPassAndNoneThatWentAndKeepsItsBonesAsOthersComeAndGo)
{
    // The level is written between the markers, when it differs, and what its write runs changes the second
    // marker's bone.
    Assets::addFile("clips/swap.yaml",
                    "go: {wrap: loop, length: 1, tracks: {A:position: {0: 10}, FieldWriteProbe.level: {0: 5},"
                    " B:position: {0: 10}}}");
    Assets::addFile("animators/swap.yaml", "clips: clips/swap\nlayers: {Base: {states: {Go: go}}}");
    animator = world.build<Animator>(
        "{components: {Animator: {controller: animators/swap}, FieldWriteProbe: {}}, children: {A: {}, B: {}}}");
    const Ref<FieldWriteProbe> probe = animator->getComponent<FieldWriteProbe>();
    world.step();
    ASSERT_FLOAT_EQ(marker("B"), 10);

    // Objects made, renamed, moved, reordered, switched off and stripped of components elsewhere leave every
    // transform that a handle led to where it was.
    const Hierarchy& hierarchy = runtime().hierarchy;
    // The overall count grows with the loss of a transform whoever used it, the watched one with
    // losses that concern this animator's watcher. Comparing the two shows that a loss took place
    // and yet left the animator's bones alone.
    const uint32_t watcher = Hierarchy::lossWatcherOf(animator->object());
    const uint64_t losses = hierarchy.transformLossVersion();
    const Ref<SceneObject> other = createObject("Other");
    const Ref<SceneObject> below = createObject("Below", other->transform());
    createObject("Beside", other->transform());
    below->setName("Renamed");
    below->transform()->setAsLastSibling();
    below->transform()->setParent(animator->transform());
    other->setActive(false);
    destroyNow(other->addComponent<CallJournal>());
    EXPECT_EQ(hierarchy.transformLossVersion(), losses);
    // Nor does a transform that no animator found, though it is lost.
    const uint64_t watchedLosses = hierarchy.watchedTransformLossVersion(watcher);
    destroyNow(createObject("Gone"));
    EXPECT_GT(hierarchy.transformLossVersion(), losses);
    EXPECT_EQ(hierarchy.watchedTransformLossVersion(watcher), watchedLosses);
    for (const char* name : {"A", "B"}) animator->transform()->find(name)->setLocalPosition({3, 0, 0});
    animator->advance(0.1f);
    EXPECT_FLOAT_EQ(marker("A"), 10);
    EXPECT_FLOAT_EQ(marker("B"), 10);

    // A bone's transform replaced while the pass is under way: the pass writes the one that took its place.
    Transform* const replaced = animator->transform()->find("B").get();
    probe->action = [&] {
        probe->action = nullptr;
        // Adding a RectTransform gives the object a new transform, while the old one stays in
        // memory for the rest of the frame.
        replaced->object()->addComponent<RectTransform>();
    };
    // The clip gives 5, so a level of 0 makes the write happen and with it the action. By then A
    // is written and B is still to come.
    probe->level = 0;
    for (const char* name : {"A", "B"}) animator->transform()->find(name)->setLocalPosition({3, 0, 0});
    animator->advance(0.1f);
    EXPECT_GT(hierarchy.watchedTransformLossVersion(watcher), watchedLosses);
    const Ref<Transform> replacement = animator->transform()->find("B");
    ASSERT_NE(replacement.get(), replaced);
    EXPECT_TRUE(replacement.as<RectTransform>());
    EXPECT_FLOAT_EQ(replaced->localPosition().x, 3);
    EXPECT_FLOAT_EQ(replacement->localPosition().x, 10);

    // And destroyed while it is under way: the pass writes nothing to the memory that it leaves until the frame ends.
    const uint64_t beforeDestruction = hierarchy.watchedTransformLossVersion(watcher);
    Transform* const gone = replacement.get();
    probe->action = [&] {
        probe->action = nullptr;
        destroyNow(gone->object());
    };
    gone->setLocalPosition({3, 0, 0});
    probe->level = 0;
    animator->advance(0.1f);
    EXPECT_GT(hierarchy.watchedTransformLossVersion(watcher), beforeDestruction);
    EXPECT_FLOAT_EQ(gone->localPosition().x, 3);
    EXPECT_FALSE(animator->transform()->find("B"));

    world.step(3);
    EXPECT_FLOAT_EQ(marker("A"), 10);
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
}

TEST_F(Controller, LooksItsBonesUpAgainForTheLossOfItsOwnOrOfOneThatOthersWatchTooAndNotForAnothersAlone)
{
    start("layers: {Base: {states: {Ten: ten}}}");
    const Ref<Animator> mine = animator;
    const Ref<Animator> other =
        world.build<Animator>("{components: {Animator: {controller: animators/test}}, children: {A: {}, B: {}}}");
    world.step();
    Hierarchy& hierarchy = runtime().hierarchy;
    const uint32_t myWatcher = Hierarchy::lossWatcherOf(mine->object());
    const uint32_t othersWatcher = Hierarchy::lossWatcherOf(other->object());
    ASSERT_NE(myWatcher, othersWatcher);
    const auto versions = [&] {
        return std::pair{hierarchy.watchedTransformLossVersion(myWatcher),
                         hierarchy.watchedTransformLossVersion(othersWatcher)};
    };

    // Another's bone goes: his count grows, and mine stays, while my bones are posed as before.
    const auto [mine0, others0] = versions();
    destroyNow(other->transform()->find("B")->object());
    EXPECT_EQ(versions().first, mine0);
    EXPECT_GT(versions().second, others0);
    for (const char* name : {"A", "B"}) mine->transform()->find(name)->setLocalPosition({3, 0, 0});
    world.step();
    EXPECT_FLOAT_EQ(marker("A"), 10);
    EXPECT_FLOAT_EQ(marker("B"), 10);
    EXPECT_FLOAT_EQ(other->transform()->find("A")->localPosition().x, 10);

    // One that both of us watch counts for both, and so does one that someone with no object of his own watches.
    const Ref<Transform> shared = mine->transform()->find("A");
    hierarchy.watchForLoss(*shared, othersWatcher);
    const Ref<Transform> anyones = createObject("Anyone's")->transform();
    hierarchy.watchForLoss(*anyones, Hierarchy::lossWatcherOf(nullptr));
    for (const Ref<Transform> gone : {shared, anyones}) {
        const auto [mine1, others1] = versions();
        destroyNow(gone->object());
        EXPECT_GT(versions().first, mine1);
        EXPECT_GT(versions().second, others1);
    }
    world.step();
    EXPECT_FALSE(mine->transform()->find("A"));
    EXPECT_FLOAT_EQ(marker("B"), 10);

    // A transform made later in the slot of one that went is nobody's until it is found.
    const auto [mine2, others2] = versions();
    for (int made = 0; made < 4; ++made) destroyNow(createObject("Passing"));
    EXPECT_EQ(versions(), std::pair(mine2, others2));
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
}

TEST_F(Controller, APassRunInsideAnothersWritingLeavesTheOuterPoseAsItWas)
{
    // The outer writes its level first and its marker after it; the inner pass, run from the level's write, mixes a
    // pose of other channels and values in the meantime.
    Assets::addFile("clips/nested.yaml", R"(
outer: {wrap: loop, length: 1, tracks: {FieldWriteProbe.level: {0: 5}, A:position: {0: 10}}}
inner: {wrap: loop, length: 1, tracks: {B:position: {0: 30}, A:position: {0: 20}}}
)");
    Assets::addFile("animators/outer.yaml", "clips: clips/nested\nlayers: {Base: {states: {Go: outer}}}");
    Assets::addFile("animators/inner.yaml", "clips: clips/nested\nlayers: {Base: {states: {Go: inner}}}");
    const Ref<Animator> outer = world.build<Animator>(
        "{components: {Animator: {controller: animators/outer}, FieldWriteProbe: {}}, children: {A: {}}}");
    const Ref<Animator> inner =
        world.build<Animator>("{components: {Animator: {controller: animators/inner}}, children: {A: {}, B: {}}}");
    // Counted to prove that the inner pass did run from within the write, since the positions
    // below would come out the same without it. The step changes the level once, from 0 to 5.
    int nested = 0;
    outer->getComponent<FieldWriteProbe>()->action = [&] {
        ++nested;
        inner->advance(0);
    };

    world.step();
    ASSERT_EQ(nested, 1);
    EXPECT_FLOAT_EQ(outer->getComponent<FieldWriteProbe>()->level, 5);
    // Written after the inner pass has returned. If both passes mixed into the same storage,
    // inner's 20 or 30 could turn up here.
    EXPECT_FLOAT_EQ(outer->transform()->find("A")->localPosition().x, 10);
    EXPECT_FLOAT_EQ(inner->transform()->find("A")->localPosition().x, 20);
    EXPECT_FLOAT_EQ(inner->transform()->find("B")->localPosition().x, 30);
}

TEST_F(Controller, EachAnimatorKeepsTheRestPoseOfItsOwnBones)
{
    // "ramp" moves only A, so B shows its rest; the second and third share their rest, the first has its own.
    start(R"(
parameters: {Go: trigger}
layers: {Base: {states: {Ramp: ramp, Ten: ten}, transitions: [{from: Ramp, to: Ten, when: Go, duration: 0}]}}
)");
    const auto make = [&](float restOfB) {
        const Ref<Animator> made = world.build<Animator>(
            "{components: {Animator: {controller: animators/test}}, children: {A: {}, B: {position: [" +
            std::to_string(restOfB) + ", 0, 0]}}}");
        return made;
    };
    // Done before the first step, so that 3 is the rest of this animator's B.
    animator->transform()->find("B")->setLocalPosition({3, 0, 0});
    const std::array<Ref<Animator>, 2> others{make(7), make(7)};

    world.step(3);
    EXPECT_FLOAT_EQ(marker("B"), 3);
    for (const Ref<Animator>& other : others) EXPECT_FLOAT_EQ(other->transform()->find("B")->localPosition().x, 7);

    // One of the two with the same rest pose leaves for Ten. Its B goes to 10 and the other's has
    // to stay at 7, so what they share must not take in the current pose of either.
    others[0]->setTrigger("Go");
    world.step();
    EXPECT_FLOAT_EQ(others[0]->transform()->find("B")->localPosition().x, 10);
    EXPECT_FLOAT_EQ(others[1]->transform()->find("B")->localPosition().x, 7);
}

TEST_F(Controller, ClipEventsFireOnceACycle)
{
    start("layers: {Base: {states: {Walk: steps}}}");
    // In 1.9 s the loop of 1 s passes its events at 0, 0.5, 1 and 1.5; the next would come at 2.
    // The argument 2 reaches count as a number and is written down as text.
    world.run(1.9s);
    EXPECT_EQ(journal(), "left, 2, left, 2");
}

TEST_F(Controller, DampedFloatClosesInAndArrives)
{
    start("parameters: {Speed: float}");
    // Ten calls of 0.02 s make 0.2 s, one damping time, after which 1 - 1/e = 0.63 of the way is
    // covered.
    for (int i = 0; i < 10; ++i) animator->setFloat("Speed", 1, 0.2f, 0.02f);
    EXPECT_NEAR(animator->getFloat("Speed"), 0.63, 0.03);
    for (int i = 0; i < 200; ++i) animator->setFloat("Speed", 1, 0.2f, 0.02f);
    EXPECT_EQ(animator->getFloat("Speed"), 1);
}

TEST_F(Controller, ReportsEachMistakeWithItsLineAndRunsTheRest)
{
    start(R"(
parameters: {Grounded: bool}
layers:
  Base:
    states:
      Rest: ten
      Jump: twenti
      Fall: {clip: zero, behaviours: {JournalBehavior: {}}}
    transitions:
      - {from: Rest, to: Jumb, when: Grounded}
      - {from: Rest, to: Jump, when: not Grunded}
)");
    world.step();
    EXPECT_FLOAT_EQ(marker(), 10);
    EXPECT_THAT(world.takeFaults(), ElementsAre(AllOf(HasSubstr("test.yaml:8"), HasSubstr("'twenty'")),
                                                AllOf(HasSubstr("test.yaml:9"), HasSubstr("'JournalBehaviour'")),
                                                AllOf(HasSubstr("test.yaml:11"), HasSubstr("'Jump'")),
                                                AllOf(HasSubstr("test.yaml:12"), HasSubstr("'Grounded'"))));
}

}

TEST(LayerPlayers, ALayerRestingInOneStateKeepsToTwoCacheLines)
{
    Animation::Layer layer;
    layer.states.emplace_back();
    const Animation::ParameterValues parameters({});
    std::vector<Animation::LayerPlayer> players;
    for (int index = 0; index < 3; ++index) players.emplace_back(layer, index, parameters);

    // Measured after the vector has grown, since growth moves the players. One player could be
    // aligned by luck; neighbours also need a size that is a multiple of 64.
    for (const Animation::LayerPlayer& player : players) {
        const auto start = reinterpret_cast<std::uintptr_t>(&player);
        // The end of the first playback, which has to lie in the player's own memory. At an
        // address below start, the unsigned difference would wrap round to a huge number and fail
        // as well.
        const auto end = reinterpret_cast<std::uintptr_t>(player.playbacks().data() + 1);
        EXPECT_EQ(start % 64, 0u);
        EXPECT_LE(end - start, 128u) << "the head and the first visit";
    }
}

TEST(ClipFiles, ReadAheadOnOtherThreadsGiveWhatReadingInPlaceGives)
{
    TestWorld world;
    const std::string bytes = Assets::readFile("clips/air.glb");
    Assets::addFile("clips/read_ahead.glb", bytes);
    // Holds at most the first 4000 bytes, so reading it has to fail; the third path is registered
    // nowhere. Prefetching lets neither stop the test here, and the faults come out of loadClip.
    Assets::addFile("clips/cut_short.glb", bytes.substr(0, 4000));
    Animation::prefetchClipFiles({"clips/read_ahead.glb", "clips/cut_short.glb", "clips/nowhere.glb"});

    const Animation::ClipFile inPlace = Animation::readGltfClips("clips/air.glb", bytes, "");
    // With no names the loop would pass without comparing anything.
    ASSERT_FALSE(inPlace.names.empty());
    for (size_t index = 0; index < inPlace.names.size(); ++index) {
        const auto ahead = Animation::loadClip("clips/read_ahead.glb#" + inPlace.names[index]);
        const Animation::ClipData& expected = *inPlace.clips[index];
        EXPECT_EQ(ahead->length, expected.length);
        EXPECT_EQ(ahead->wrap, expected.wrap);
        // Stops here on a mismatch, because the loop below indexes the tracks read ahead by the
        // expected count.
        ASSERT_EQ(ahead->tracks.size(), expected.tracks.size());
        for (size_t track = 0; track < expected.tracks.size(); ++track) {
            EXPECT_EQ(ahead->tracks[track].channel, expected.tracks[track].channel);
            EXPECT_EQ(ahead->tracks[track].times, expected.tracks[track].times);
            EXPECT_EQ(ahead->tracks[track].values, expected.tracks[track].values);
        }
        EXPECT_EQ(ahead->events.size(), expected.events.size());
    }

    // What cannot be read is reported where it is wanted, each time, as without reading ahead.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { Animation::loadClip("clips/cut_short.glb"); },
                    testing::ThrowsMessage<Fault>(HasSubstr("clips/cut_short.glb")));
        EXPECT_THAT([] { Animation::loadClip("clips/nowhere.glb"); },
                    testing::ThrowsMessage<Fault>(HasSubstr("unknown asset 'clips/nowhere.glb'")));
    }
}

}
