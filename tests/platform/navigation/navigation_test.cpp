/*
 * Checks path finding, position sampling and agents in scenes small enough to work out by hand.
 * One fixture builds a floor split by a wall, the other two platforms joined by a link, and the
 * tests ask for paths or give an agent a destination. An agent moves its own transform only when
 * movesTransform is set; otherwise walk plays the character that follows its velocity. Each
 * fixture makes its world before any object, since the helpers create objects without being handed
 * one.
 */
#include "support/testing.h"

namespace Torvane {
namespace {

Ref<SceneObject> addBox(Vec3 center, Vec3 size)
{
    const Ref<SceneObject> box = createObject("Box");
    box->transform()->setPosition(center);
    box->addComponent<BoxCollider>()->setSize(size);
    return box;
}

Ref<SceneObject> addFloor(Vec3 top, float width)
{
    // The box is 1 m thick and centred half a metre below the given point, so that its upper face
    // lies at that height: a top at y = 3 fills 2 to 3.
    return addBox(top + Vec3::down / 2, {width, 1, width});
}

Ref<NavAgent> addAgent(Vec3 position)
{
    const Ref<NavAgent> agent = createObject("Agent")->addComponent<NavAgent>();
    agent->warp(position);
    return agent;
}

NavPath pathBetween(Vec3 from, Vec3 to, int areaMask = allNavAreas)
{
    NavPath path;
    NavMesh::calculatePath(from, to, path, areaMask);
    return path;
}

/// Moves the agent by its desired velocity, as a character controller would, until it wants none or meets a link.
float walk(Ref<NavAgent> agent)
{
    float walked = 0;
    // The limit of 200 m turns an agent that never arrives into a wrong distance instead of a
    // hang. The world is not stepped here, so the velocity has to follow the transform as it
    // moves.
    while (walked < 200 && agent->desiredVelocity() != Vec3::zero && !agent->isOnOffMeshLink()) {
        const Vec3 step = agent->desiredVelocity() * 0.02f;
        agent->transform()->translate(step, Space::world);
        walked += step.length();
    }
    return walked;
}

constexpr Vec3 west{-10, 0, 0};
constexpr Vec3 east{10, 0, 0};

/// A floor with a wall, 20 m long, between `west` and `east`.
struct NavigationWall : testing::Test {
    TestWorld world;
    Ref<SceneObject> floor = addFloor(Vec3::zero, 70);
    Ref<SceneObject> wall = addBox({0, 2, 0}, {1, 4, 20});
};

/// Two platforms 3 m apart, with a one-way link from `west`'s to `east`'s.
struct NavigationGap : testing::Test {
    NavigationGap()
    {
        addFloor(west, 17);
        addFloor(east, 17);
        // The platforms end at x = -1.5 and 1.5, so each end of the link stands 0.7 m inside its
        // own.
        link->transform()->setPosition({-2.2f, 0, 3});
        link->end = createObject("Landing")->transform();
        link->end->setPosition({2.2f, 0, 3});
        link->bidirectional = false;
    }

    TestWorld world;
    Ref<OffMeshLink> link = world.add<OffMeshLink>();
};

TEST_F(NavigationWall, PathsGoRoundWallsAndStraightAcrossOpenGround)
{
    const NavPath round = pathBetween(west, east);
    EXPECT_EQ(round.status, NavPathStatus::complete);
    // The wall ends at z = 10 and is 1 m thick, so the tightest way round is 2 * sqrt(9.5² + 10²)
    // + 1, about 28.6 m; keeping clear of the corners adds the rest.
    EXPECT_NEAR(round.length(), 29.5, 1);
    EXPECT_TRUE(isNear(round.corners.last(), east, 0.15f));

    // This line passes x = 0 at z = 22.5, well clear of the wall, so only the start and the end
    // remain as corners.
    EXPECT_EQ(pathBetween({-30, 0, 14}, {30, 0, 31}).corners.size(), 2);
    EXPECT_EQ(pathBetween(west, west).corners.size(), 2);
}

TEST_F(NavigationWall, UnreachableTargetsGivePartialOrInvalidPaths)
{
    // The main floor ends at x = 35 and the island starts at 40, so the path stops at the near
    // edge, about half a metre inside it.
    addFloor({45, 0, 0}, 10);
    const NavPath toIsland = pathBetween(east, {45, 0, 0});
    EXPECT_EQ(toIsland.status, NavPathStatus::partial);
    EXPECT_TRUE(isNear(toIsland.corners.last(), {34.5f, 0, 0}, 0.4f));

    EXPECT_EQ(pathBetween(east, {15, 10, 0}).status, NavPathStatus::partial);
    EXPECT_EQ(pathBetween(east, {200, 0, 0}).status, NavPathStatus::invalid);
    EXPECT_TRUE(pathBetween(east, Vec3::one * Math::infinity).corners.empty());
}

TEST_F(NavigationWall, SamplingFindsTheNearestPointWithinRange)
{
    NavHit hit;
    EXPECT_TRUE(NavMesh::samplePosition({10, 3, 0}, hit, 4));
    EXPECT_TRUE(isNear(hit.position, east, 0.15f));
    // The floor's edge at x = 35 is 3 m across and 3 m down, about 4.24 m away and so just out of
    // range.
    EXPECT_FALSE(NavMesh::samplePosition({38, 3, 0}, hit, 4));
    EXPECT_TRUE(NavMesh::samplePosition({300, 0, 0}, hit, Math::infinity));
}

TEST_F(NavigationWall, OnlySolidSceneryCountsAndChangesAreFollowed)
{
    const Ref<NavAgent> agent = addAgent(west);
    agent->setDestination(east);
    EXPECT_GT(agent->remainingDistance(), 28);

    // Each of the three boxes would block the straight line, but one has a body, one is a trigger
    // and one is ignored. The distance falls to the straight 20 m without a new call to
    // setDestination.
    addBox({5, 2, 0}, {1, 4, 20})->addComponent<Rigidbody>();
    addBox({-5, 2, 0}, {1, 4, 20})->getComponent<Collider>()->setTrigger(true);
    wall->addComponent<NavModifier>()->ignore = true;
    EXPECT_NEAR(agent->remainingDistance(), 20, 0.01);
}

TEST_F(NavigationWall, AnAgentOnlyPlansButItsVelocityLeadsToTheDestination)
{
    const Ref<NavAgent> agent = addAgent(west);
    agent->setDestination(east);
    world.step(10);
    EXPECT_EQ(agent->transform()->position(), west);
    EXPECT_NEAR(agent->desiredVelocity().length(), agent->speed, 1e-3);

    EXPECT_NEAR(walk(agent), 29.5, 1);
    EXPECT_TRUE(isNear(agent->transform()->position(), east, 0.05f));
    EXPECT_LT(agent->remainingDistance(), 0.1);
}

TEST_F(NavigationWall, AnAgentCopesWithBeingThrownStoppedAndDisabled)
{
    const Ref<NavAgent> agent = addAgent(west);
    agent->setDestination(east);
    ASSERT_TRUE(agent->hasPath());

    // Past the wall, the way to x = 10 is a straight 7 m, so the old route round the wall must be
    // given up.
    agent->transform()->setPosition({3, 0, 0});
    EXPECT_NEAR(agent->remainingDistance(), 7, 0.01);

    agent->setStopped(true);
    EXPECT_EQ(agent->desiredVelocity(), Vec3::zero);
    EXPECT_TRUE(agent->hasPath());

    agent->setEnabled(false);
    EXPECT_FALSE(agent->setDestination(west));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationWall, AMovingAgentClimbsStairsToAnotherStorey)
{
    addFloor({20, 3, 0}, 8);
    // Step n is 0.2 * n high and fills z from -8.5 + 0.3 * n to 0.3 further. The last, n = 14,
    // reaches 2.8 m at z = -4, where the upper floor begins at 3 m, so each rise is 0.2 m.
    for (int step = 1; step < 15; ++step) addBox({20, 0.1f * step, -8.35f + 0.3f * step}, {2, 0.2f * step, 0.3f});

    const Ref<NavAgent> agent = addAgent({20, 0, 0});
    agent->movesTransform = true;
    agent->setDestination({20, 3, 0});
    world.run(8s);
    EXPECT_TRUE(isNear(agent->transform()->position(), {20, 3, 0}, 0.2f));
}

TEST_F(NavigationGap, PathsCrossALinkOnlyWhereItIsAllowed)
{
    EXPECT_EQ(pathBetween(west, east).status, NavPathStatus::complete);
    EXPECT_EQ(pathBetween(east, west).status, NavPathStatus::partial);
    EXPECT_EQ(pathBetween(west, east, ~areaBit(NavArea::jump)).status, NavPathStatus::partial);

    link->setEnabled(false);
    EXPECT_EQ(pathBetween(west, east).status, NavPathStatus::partial);
}

TEST_F(NavigationGap, AnAgentStaysOnALinkThroughAJumpAndThenWalksOn)
{
    const Ref<NavAgent> agent = addAgent(west);
    agent->setDestination(east);
    walk(agent);
    ASSERT_TRUE(agent->isOnOffMeshLink());
    EXPECT_TRUE(isNear(agent->currentOffMeshLink().endPosition, link->end->position(), 0.2f));

    // In mid-jump, 2 m above the gap, a new destination must not take the agent off the link. Its
    // velocity stays level towards the far end, although that lies lower.
    agent->transform()->setPosition({-1, 2, 3});
    agent->setDestination({10, 0, 5});
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_TRUE(isNear(agent->desiredVelocity(), Vec3::right * agent->speed, 0.1f));

    // This is 1.3 m beyond the link's end; completing the link must leave the agent there and not
    // pull it back.
    const Vec3 landing{3.5f, 0, 3};
    agent->transform()->setPosition(landing);
    agent->completeOffMeshLink();
    EXPECT_EQ(agent->transform()->position(), landing);
    walk(agent);
    EXPECT_TRUE(isNear(agent->transform()->position(), {10, 0, 5}, 0.05f));
}

TEST_F(NavigationGap, AMovingAgentCrossesALinkByItself)
{
    const Ref<NavAgent> agent = addAgent(west);
    agent->movesTransform = true;
    agent->setDestination(east);
    world.run(8s);
    EXPECT_TRUE(isNear(agent->transform()->position(), east, 0.15f));
}

TEST(Navigation, AnEmptySceneHasNoPaths)
{
    TestWorld world;
    const Ref<NavAgent> agent = addAgent(west);
    agent->setDestination(east);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::invalid);
    EXPECT_EQ(agent->desiredVelocity(), Vec3::zero);
}

}
}
