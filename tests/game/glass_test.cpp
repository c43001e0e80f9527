// The shop glass that a car breaks, and the list of whole hierarchies that a scene collects.
#include "game/scene/BreakGlass.h"
#include "game/scene/GlassBreaker.h"
#include "game/scene/SelkIgnoreTransformAndChilds.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The pieces of broken glass in the scene.
List<Ref<Rigidbody>> shards()
{
    List<Ref<Rigidbody>> found;
    for (const Ref<Rigidbody>& body : findAllInScene<Rigidbody>())
        if (body->object()->name().starts_with("Shard")) found.add(body);
    return found;
}

struct GlassHit {
    Ref<BreakGlass> pane;
    Ref<Rigidbody> body;
};

/// A pane of shop glass, and a heavy box sliding at it over the floor at that speed.
GlassHit slideAt(TestWorld& world, float speed)
{
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}");
    const auto pane = world.spawn<BreakGlass>("city/glass_pane", {0, 0, 0});
    const auto box = world.build(R"(
        position: [0, 0.6, -3]
        components:
          BoxCollider: {size: 1}
          Rigidbody: {mass: 800, useGravity: false}
          GlassBreaker: {}
    )");
    const auto body = box->getComponent<Rigidbody>();
    body->setVelocity({0, 0, speed});
    return {pane, body};
}

TEST(Glass, AHardHitShattersThePaneIntoShardsThatAreGoneLater)
{
    TestWorld world;
    const GlassHit hit = slideAt(world, 8);
    ASSERT_TRUE(world.runUntil([&] { return !hit.pane; }, 2s));

    // The broken copy has the material and the mass that the pane gives its shards.
    const List<Ref<Rigidbody>> pieces = shards();
    ASSERT_EQ(pieces.size(), 12);
    EXPECT_FLOAT_EQ(pieces[0]->mass(), 2);
    // The hitter keeps on, slowed by the glass.
    EXPECT_GT(hit.body->velocity().z, 0);
    EXPECT_LT(hit.body->velocity().z, 8 * 0.6f + 0.5f);

    world.run(9s);
    EXPECT_TRUE(shards().empty());
}

TEST(Glass, AHitBelowTheBreakingSpeedLeavesThePaneWhole)
{
    TestWorld world;
    const GlassHit hit = slideAt(world, 1.5f);
    world.run(3s);
    EXPECT_TRUE(hit.pane);
    EXPECT_TRUE(shards().empty());
    EXPECT_LT(hit.body->transform()->position().z, 0);
}

TEST(Glass, TheIgnoreListTakesWholeHierarchiesInactiveChildrenToo)
{
    TestWorld world;
    const auto root = world.build(R"(
        children:
          First: {children: {Inner: {active: false, children: {Deepest: {}}}}}
          Second: {}
    )");
    const auto list = world.add<SelkIgnoreTransformAndChilds>();
    list->childsToIgnore = {root->transform()->find("First"), root->transform()->find("Second")};
    list->setChildrenList();
    EXPECT_EQ(list->numberOfChilds, 4);
    EXPECT_EQ(list->getChildrenList()[2]->object()->name(), "Deepest");

    list->removeChildList();
    EXPECT_EQ(list->numberOfChilds, 0);
    EXPECT_TRUE(list->getChildrenList().empty());
}

}
}
