/*
 * Tests what AI characters show and send out: the fan mesh of a field of view, a signal that calls
 * brains to a place, and the icons that rise over a sleeper. Fan and icon tests set the
 * component's fields before the first step and then compare counts and positions worked out by
 * hand. The signal test clears the brain's flag itself and watches whether the signal raises it
 * again. The last test calls one update pass directly, to fix the order in which icons are
 * handled.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/signals/objectSignalForTargetToAI.h"
#include "ai/signals/sleepingStateIconSystem.h"
#include "ai/view/fieldOfViewMeshSystem.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// Sets every field before the step that starts the component and builds the first mesh. Obstacle
// rays stay off here, so a test that wants them has to turn them on and step again.
Ref<fieldOfViewMeshSystem> makeFan(TestWorld& world, float angle, float resolution)
{
    const auto fan = world.add<fieldOfViewMeshSystem>("View");
    fan->fieldOfViewActive = true;
    fan->viewAngle = angle;
    fan->meshResolution = resolution;
    fan->viewRadius = 10;
    fan->obstacleMask = LayerMask::all();
    fan->edgeResolveIterations = 6;
    fan->edgeDstThreshold = 0.5f;
    fan->viewMeshFilter = fan->object()->addComponent<MeshRenderer>();
    world.step();
    return fan;
}

}

TEST(FieldOfViewMesh, CastsOneRayPerStepRoundingHalvesToEven)
{
    TestWorld world;
    // Steps are angle times resolution: 90 * 0.5 = 45, and 90 * 0.25 = 22.5, which goes to the
    // even 22 where rounding up would give 23.
    for (const auto [resolution, steps] : {std::pair{0.5f, 45}, std::pair{0.25f, 22}}) {
        const auto fan = makeFan(world, 90, resolution);
        EXPECT_EQ(fan->stepCount, steps);
        // Steps of 45 need 46 rays to bound them, and the tip of the fan makes 47 points. Each
        // step is one triangle of three indices, 135 in all.
        EXPECT_EQ(fan->vertexCount, steps + 2);
        EXPECT_EQ(fan->triangles.size(), 3 * steps);
        EXPECT_EQ(fan->viewMeshFilter->mesh(), fan->viewMesh);
    }
}

TEST(FieldOfViewMesh, AnObstacleCutsTheFanAtTwoBisectedEdges)
{
    TestWorld world;
    const auto post = createObject("Post")->addComponent<BoxCollider>();
    post->setSize({1, 2, 1});
    post->transform()->setPosition({0, 0, 5});
    const auto fan = makeFan(world, 90, 0.5f);
    EXPECT_EQ(fan->vertexCount, 47) << "without obstacle rays every ray has full length";

    fan->useObstacleRaycast = true;
    world.step();
    // The fan meets the post at a left and a right edge, and each edge adds two points, one on
    // either side of the jump in depth.
    EXPECT_EQ(fan->vertexCount, 47 + 4);
    // Vertex 24 is close to the middle of the 51, so its ray ends on the post's front face, at z =
    // 5 - 0.5 = 4.5. The cutaway distance then pushes the point further in.
    EXPECT_NEAR(fan->vertices[24].z, 4.5f + fan->maskCutawayDst, 0.05f);
}

TEST(FieldOfViewMesh, TooFewRaysDrawNothingAndAnInactiveFanStaysOff)
{
    TestWorld world;
    // 1 * 0.4 rounds to 0 steps, which leaves no triangle to draw.
    const auto fan = makeFan(world, 1, 0.4f);
    EXPECT_EQ(fan->stepCount, 0);
    EXPECT_TRUE(fan->vertices.empty());

    const auto off = world.add<fieldOfViewMeshSystem>("Off");
    world.step();
    EXPECT_FALSE(off->object()->activeSelf());
    // Asking for the active state is not enough, because fieldOfViewActive was never set on this
    // one.
    off->setActiveState(true);
    EXPECT_FALSE(off->object()->activeSelf());
}

TEST(TargetSignal, CallsEveryBrainInRangeAfterEachPhysicsStepUntilStopped)
{
    TestWorld world;
    world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}}}");
    const auto brain = world.build<findObjectivesSystem>(R"(
        name: Listener
        position: [5, 0, 0]
        components:
          CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}
          AINavMesh: {}
          findObjectivesSystem:
            AINavMeshManager: auto
            layerToCheckNoises: all
            raycastDistanceToCheckNoises: 3  # the bait lies on the floor, 2 below where the ray starts
            canHearNoises: false
    )");
    const auto signal = world.build<objectSignalForTargetToAI>(R"(
        name: Bait
        components:
          objectSignalForTargetToAI: {layerDetection: all, activateDetectionAtStart: true}
    )");
    world.run(2.2s);

    // Forced and silent: heard even by a brain that does not listen.
    EXPECT_TRUE(brain->checkingNoiseActive);
    // The place to look at is the bait's own position, raised by 0.3.
    EXPECT_TRUE(isNear(brain->emptyTargetPositionTransform->position(), {0, 0.3f, 0}));

    // With the flag lowered by hand, only a new signal can raise it.
    brain->checkingNoiseActive = false;
    world.step(3);
    EXPECT_TRUE(brain->checkingNoiseActive) << "signalled again at the next physics step";

    // The stop comes before the flag is cleared, so a last signal cannot slip in between and spoil
    // the check.
    signal->stopCheckSignalRoutine();
    brain->checkingNoiseActive = false;
    world.step(3);
    EXPECT_FALSE(brain->checkingNoiseActive);
}

TEST(SleepIcons, RiseForTheirLifeAndAllGoWhenTheSleepEnds)
{
    TestWorld world;
    const auto icon = world.build(R"(
        name: Zzz
        components:
          TextMesh: {text: Z}
    )");
    icon->setActive(false);
    const auto sleeper = world.add<sleepingStateIconSystem>("Sleeper");
    sleeper->sleepIcon = icon;
    sleeper->spawnPosition = sleeper->transform();
    sleeper->maxNumberOfIconsAtTime = 3;
    sleeper->spawnRate = 0.1f;
    sleeper->lifeTime = 1;
    sleeper->movementSpeed = 2;
    sleeper->verticalSpeed = 1;
    world.step();

    sleeper->setSleepState(true);
    world.run(0.5s);
    // At one icon per 0.1 s there was time for more than three, so the limit of 3 is what holds
    // the count.
    ASSERT_EQ(sleeper->sleepIconList.size(), 3);
    // A reference to the icon itself, kept because it turns false when the object is destroyed; a
    // shorter list alone would not prove that.
    const Ref<Transform> first = sleeper->sleepIconList[0]->iconTransform;
    EXPECT_GT(first->position().y, 0.1f);

    // Brings the sleep to 1.2 s, past the first icon's life of 1 s.
    world.run(0.7s);
    EXPECT_FALSE(sleeper->sleepIconList.empty());
    EXPECT_FALSE(first) << "the first expired";

    sleeper->setSleepState(false);
    EXPECT_TRUE(sleeper->sleepIconList.empty());
}

TEST(SleepIcons, AnExpiredIconSendsThePassOnFromTheSecondIcon)
{
    // Each icon the pass reaches rises one unit; the expired one is removed after its rise.
    struct Case {
        int expired;
        std::vector<float> heights;  ///< Of the icons left, in list order.
    };
    const Case cases[] = {
        {0, {0, 1}},  // The new first icon is passed over.
        {1, {1, 1}},
        {2, {1, 2}},  // The second icon is reached twice.
    };
    for (const Case& c : cases) {
        TestWorld world;
        const auto sleeper = world.add<sleepingStateIconSystem>("Sleeper");
        // So fast that an icon covers its whole rise in one pass, however short the frame, and the
        // height then counts how often it was reached.
        sleeper->movementSpeed = 1e6f;
        sleeper->verticalSpeed = 1;
        sleeper->lifeTime = 1;
        world.step();
        for (int i = 0; i < 3; i++) {
            auto icon = makeShared<sleepingStateIconSystem::sleepIconInfo>();
            icon->iconTransform = world.add<Transform>("Icon " + std::to_string(i));
            // Five seconds of age against a life of one makes exactly this icon expire.
            icon->spawnTime = i == c.expired ? Time::now() - 5 : Time::now();
            sleeper->sleepIconList.add(icon);
        }
        // With icon 0 expired, it is removed and the pass goes on at index 1, now icon 2, so icon
        // 1 stays at 0. With icon 2 expired, index 1 is icon 1 again, which rises a second time,
        // to 2.
        sleeper->updateSleepState();
        ASSERT_EQ(sleeper->sleepIconList.size(), 2) << "expired " << c.expired;
        for (int i = 0; i < 2; i++)
            EXPECT_NEAR(sleeper->sleepIconList[i]->iconTransform->position().y, c.heights[i], 1e-4f)
                << "expired " << c.expired << ", icon " << i;
    }
}
