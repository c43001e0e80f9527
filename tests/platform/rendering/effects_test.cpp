/*
 * Runs particle systems, trails and terrain in a small world and checks them by counts, bounds and
 * sampled values. Time moves only through the world's run and step calls, so the expected counts
 * follow from rate, lifetime and time passed. One test also counts heap allocations, after a
 * warm-up that gives the effects and the world's lists their room.
 */
#include "platform/app/AllocationCounter.h"
#include "support/testing.h"

namespace Torvane {

TEST(Particles, ABurstRunsItsCourseAndThenDestroysTheObject)
{
    TestWorld world;
    const auto sparks = world.build<ParticleSystem>(R"(
        components:
          ParticleSystem: {loop: false, duration: 0.1, emissionRate: 0, bursts: [[0, 12]], variation: 0,
                           stopAction: destroy}
    )");
    world.run(0.5s);
    // Emission ended at 0.1 s, but the system counts as playing while its particles live. The stop
    // action waits for the last of them.
    EXPECT_EQ(sparks->particleCount(), 12);
    EXPECT_TRUE(sparks->isPlaying());

    world.run(0.6s);
    EXPECT_FALSE(sparks);
}

TEST(Particles, ALoopEndsByItselfOnceItNoLongerLoopsAndCanBePlayedAgain)
{
    TestWorld world;
    const auto smoke = world.build<ParticleSystem>("components: {ParticleSystem: {emissionRate: 30, variation: 0}}");
    world.run(3.5s);
    // At 30 a second, with each particle living about a second, some 30 are alive at any time once
    // the first have begun to die.
    EXPECT_NEAR(smoke->particleCount(), 30, 1);

    smoke->loop = false;
    world.run(1.6s);
    EXPECT_FALSE(smoke->isPlaying());

    smoke->play();
    world.run(0.5s);
    // Played anew it starts from none: 30 a second for 0.5 s gives 15.
    EXPECT_NEAR(smoke->particleCount(), 15, 1);
}

TEST(Particles, AnEffectShownAgainOrForTheFirstTimeAfterItWasMadeAllocatesNothing)
{
    // A muzzle flash or a puff of grit taken from a pool: made inactive, switched on once as it is made, then on and
    // off again with each shot.
    TestWorld world;
    const auto flash = world.build<ParticleSystem>(R"(
        active: false
        components:
          ParticleSystem: {loop: false, duration: 0.05, emissionRate: 0, bursts: [[0, 3]], startLifetime: 0.06}
    )");
    const auto smoke = world.build<ParticleSystem>(R"(
        active: false
        components: {ParticleSystem: {emissionRate: 30, startLifetime: 1}}
    )");
    for (const auto& effect : {flash, smoke}) {
        effect->object()->setActive(true);
        effect->object()->setActive(false);
    }
    // The world's lists of what draws and what ticks have room for both, as a scene's have.
    List<Ref<ParticleSystem>> bystanders;
    // Eight more systems make those lists grow; destroying them leaves the room behind for the two
    // effects.
    for (int other = 0; other < 8; ++other)
        bystanders.add(world.build<ParticleSystem>("components: {ParticleSystem: {emissionRate: 0}}"));
    world.step();
    for (const auto& bystander : bystanders) destroyNow(bystander->object());
    world.step();

    for (int showing = 0; showing < 2; ++showing) {
        const AllocationCounter allocations;
        for (const auto& effect : {flash, smoke}) effect->object()->setActive(true);
        world.run(0.03s);
        // Read at 0.03 s, within the flash's lifetime of 0.06 s; after the next 1.5 s its
        // particles are gone.
        const int flashed = flash->particleCount();
        world.run(1.5s);
        for (const auto& effect : {flash, smoke}) effect->object()->setActive(false);
        // The count is taken before the expectations, so that nothing the test framework allocates
        // is charged to the effects.
        const std::int64_t counted = allocations.count();
        EXPECT_EQ(flashed, 3);
        EXPECT_EQ(counted, 0) << "showing " << showing;
    }
}

TEST(Particles, BounceOffCollidersAndReportWhereTheyHit)
{
    TestWorld world;
    const auto wall = world.build("{position: [0, 0, 1.5], components: {BoxCollider: {size: [9, 9, 1]}}}");
    const auto spray = world.build<ParticleSystem>(
        "components: {ParticleSystem: {emissionRate: 0, bursts: [[0, 5]], startSpeed: 5, collide: true}}");

    List<ParticleCollision> hits;
    ASSERT_TRUE(world.runUntil([&] { return spray->getCollisionEvents(wall, hits) > 0; }, 1s));
    // The wall is 1 m thick about z = 1.5, so its near face lies at z = 1.
    EXPECT_NEAR(hits[0].intersection.z, 1, 1e-3);

    world.run(0.3s);
    // Had the particles gone through the wall, their centre would lie beyond that face by now.
    EXPECT_LT(spray->bounds().center.z, 1);
}

TEST(Trails, ShrinkAwayOnceTheObjectStops)
{
    TestWorld world;
    const auto trail = world.add<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        trail->transform()->translate({0.2f, 0, 0});
        world.step();
    }
    // The object has gone 60 * 0.2 = 12 m, but only the newest 6 m of the trail are left; the
    // older points have run out.
    EXPECT_NEAR(trail->bounds().size().x, 6, 0.3);

    world.run(0.6s);
    EXPECT_LT(trail->bounds().size().x, 0.2f);
}

TEST(Terrain, GivesHeightsAndLayerWeights)
{
    TestWorld world;
    const auto terrain = world.add<Terrain>();
    // One texture of two texels serves as both maps. The first texel is pure green and the second
    // pure red, so layer 1, the green one, has full weight at the left end and none at 99.
    terrain->heightMap = terrain->weightMap = Texture::create(Picture{2, 1, {0, 255, 0, 0, 255, 0, 0, 0}});
    terrain->layerColors = {Color::red, Color::green};
    // The maps and colours are plain fields, so the terrain is rebuilt after they are set and
    // before it is asked for anything.
    terrain->rebuild();

    EXPECT_NEAR(terrain->heightAt({25, 0, 50}), 2.5f, 1e-4);
    EXPECT_EQ(terrain->bounds().size(), terrain->size);
    EXPECT_EQ(terrain->layerWeight(0, 0, 1), 1);
    EXPECT_EQ(terrain->layerWeight(99, 0, 1), 0);
}

}
