/*
 * Follows objects from creation to their end: taken from and returned to a pool, removed by
 * timers, dissolved, faded or produced by a spawner. The fixture makes inactive prefabs and hands
 * out instances through the pool. Tests keep references across a removal, so a reference that
 * turns null means destroyed, while an inactive object means put away for reuse. Timed effects are
 * checked shortly before and after they are due.
 */
#include "core/looks/changeObjectColors.h"
#include "core/looks/dissolveObject.h"
#include "core/looks/fadeObject.h"
#include "core/objects/destroyGameObject.h"
#include "core/objects/spawnObject.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class ObjectLifetime : public testing::Test {
protected:
    static Ref<SceneObject> spawn(Ref<SceneObject> prefab, Vec3 position = {})
    {
        return TVN_PoolingSystem::Spawn(prefab, position, Quat::identity);
    }

    Ref<SceneObject> prefab(std::string_view yaml)
    {
        const Ref<SceneObject> object = world.build(yaml);
        // The pattern is switched off before the world steps again, so its own timers and
        // renderers play no part in the scene; instances taken from it come out active.
        object->setActive(false);
        return object;
    }

    TestWorld world;
    // Has to stay below the world, because prefab() builds in it during initialisation.
    Ref<SceneObject> shell = prefab("name: Shell");
};

TEST_F(ObjectLifetime, APoolReusesTheLastReturnedAndSkipsTheDestroyed)
{
    const auto first = spawn(shell);
    const auto second = spawn(shell);
    TVN_PoolingSystem::Despawn(first);
    TVN_PoolingSystem::Despawn(second);
    EXPECT_FALSE(second->activeSelf());

    // The last one returned comes out first, moved to the new position and active again.
    EXPECT_TRUE(spawn(shell, {1, 2, 3}) == second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->position(), Vec3(1, 2, 3));

    destroyNow(first);
    // The pool still held first when it was destroyed, so it must pass over it and make a new
    // object. The number counts objects created, not those alive: this is the third.
    EXPECT_EQ(spawn(shell)->name(), "Shell (3)");
}

TEST_F(ObjectLifetime, AnObjectReturnedTwiceIsHandedOutOnce)
{
    const auto instance = spawn(shell);
    TVN_PoolingSystem::Despawn(instance);
    TVN_PoolingSystem::Despawn(instance);

    EXPECT_TRUE(spawn(shell) == instance);
    // Had the second return been stored too, two callers would now share one object.
    EXPECT_FALSE(spawn(shell) == instance);
}

TEST_F(ObjectLifetime, AForeignObjectIsDestroyedUnlessTimeStandsStill)
{
    // The same shell serves both passes, so the scale of 0, which spares it, has to come before
    // the scale of 1, which destroys it.
    for (float scale : {0.0f, 1.0f}) {
        world.setTimeScale(scale);
        world.step();
        TVN_PoolingSystem::Despawn(shell);
        world.step();
        EXPECT_EQ(shell != nullptr, scale == 0);
    }
}

TEST_F(ObjectLifetime, PreloadingLeavesInactiveInstances)
{
    world.build("components: {TVN_SimplePoolPreloadSystem: {poolObjectPreloadInfoList: [[$city/crate, 5]]}}");
    world.step();

    EXPECT_EQ(findAllInScene<Rigidbody>(Inactive::include).size(), 5);
    // A search that leaves out inactive objects finds none, so the five found above are all
    // switched off.
    EXPECT_FALSE(findInScene<Rigidbody>());
}

TEST_F(ObjectLifetime, APooledObjectsTimerRunsAgainAfterAnEarlyReturn)
{
    const auto spark = prefab(R"(
        components:
          destroyGameObject:
            {destroyObjectOnEnable: true, disableInsteadOfDestroyActive: true, sendObjectToPoolSystemToDisable: true}
    )");
    const auto instance = spawn(spark);
    world.run(0.3s);
    TVN_PoolingSystem::Despawn(instance);

    ASSERT_TRUE(spawn(spark) == instance);
    // The first use was cut off after 0.3 s. Being active 0.5 s into the second and gone at 0.7 s
    // shows a full new run, not the remainder of the old one.
    world.run(0.5s);
    EXPECT_TRUE(instance->activeSelf());
    world.run(0.2s);
    EXPECT_FALSE(instance->activeSelf());
}

TEST_F(ObjectLifetime, ATimerDestroysItsObjectOrJustTheActiveChildren)
{
    const auto whole = world.build("components: {destroyGameObject: {}}");
    const auto parent = world.build(R"(
        components: {destroyGameObject: {destroyJustAllChildObjects: true}}
        children: {Shown: {}, Hidden: {active: false}}
    )");
    world.run(0.7s);

    EXPECT_FALSE(whole);
    // Stops the test here if the count is wrong, since the next line reads child 0.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->child(0)->name(), "Hidden");
}

TEST_F(ObjectLifetime, OnlyAPhysicalObjectDissolvesAndCancellingRestoresIt)
{
    const auto dissolver = world.add<dissolveObject>();
    dissolver->shaderToApply = Shader::find("dissolve");
    const auto crate = world.build<Renderer>("components: {MeshRenderer: {mesh: cube}, BoxCollider: {}}");
    const auto original = crate->material()->shader();

    dissolver->activateDissolve(crate->object());
    world.run(1s);
    EXPECT_TRUE(crate->material()->shader() == original);

    // Without a Rigidbody the crate is not taken up at all; adding one is what lets the next call
    // through.
    EXPECT_TRUE(dissolver->rendererParts.empty());

    crate->object()->addComponent<Rigidbody>();
    dissolver->activateDissolve(crate->object());
    EXPECT_EQ(dissolver->rendererParts, List<Ref<Renderer>>{crate});
    world.run(0.5s);
    EXPECT_NEAR(crate->material()->getFloat("_Amount"), 0.1f, 0.01f);
    dissolver->cancelDissolve();
    world.run(1s);
    EXPECT_TRUE(crate->material()->shader() == original);

    dissolver->activateDissolve(crate->object());
    world.run(0.88s);
    // Half a second brought 0.1, so the rate is 0.2 per second. Cancelling restored the shader but
    // kept the amount: 0.88 s more adds about 0.18 to that 0.1, and the crate is gone within the
    // next 0.1 s.
    EXPECT_NEAR(crate->material()->getFloat("_Amount"), 0.1f + 0.18f, 0.01f);
    world.run(0.1s);
    EXPECT_FALSE(crate);
}

TEST_F(ObjectLifetime, AFadedObjectReturnsToItsPoolAndStartsOpaqueAgain)
{
    const auto print =
        prefab("components: {MeshRenderer: {mesh: quad}, fadeObject: {sendObjectToPoolSystemToDisable: true}}");
    for (int use = 0; use < 2; ++use) {
        const auto instance = spawn(print);
        instance->getComponent<fadeObject>()->activeVanish(1);
        world.run(0.5s);
        // In the second round this also proves the reset: an instance that kept its faded colour
        // would be near 0 here instead of 0.5.
        EXPECT_NEAR(instance->getComponent<Renderer>()->material()->color().a, 0.5f, 0.05f);
        world.run(0.6s);
        EXPECT_FALSE(instance->activeSelf());
    }
}

TEST_F(ObjectLifetime, ColoursReturnWithinThreeSeconds)
{
    const auto material = Material::create(Shader::find("lit"));
    world.add<changeObjectColors>()->setCurrentColors({material}, {Color::black});
    world.run(3.1s);
    EXPECT_EQ(material->color(), Color::black);
}

TEST_F(ObjectLifetime, ASpawnerKeepsToItsLimitAndDropsThroughBodiesOntoTheGround)
{
    world.build("components: {BoxCollider: {size: [20, 2, 20]}}");
    world.spawn("city/crate", {0, 3, 0});
    const auto spawner = world.build<spawnObject>(R"(
        position: [0, 6, 0]
        components:
          spawnObject:
            spawnAmountOfSameObject: true
            amountOfSameObjectToSpawn: 3
            storeSpawnedObjects: true
            useSpawnLimitAmount: true
            spawnLimitAmount: 2
            useRaycastToSpawnObject: true
            useInfiniteRaycastDistance: true
            layerToSpawnObject: all
            ignoreRigidbodiesOnRaycast: true
    )");
    const EventCount reached(spawner->eventOnLimitReached);
    // Nothing has been assigned to spawn yet, so this call logs a message and does not count
    // towards the limit.
    spawner->activateSpawnObject();
    EXPECT_TRUE(world.logged("There is no any object to spawn"));

    spawner->objectToSpawn = shell;
    spawner->activateSpawnObject();
    EXPECT_EQ(spawner->spawnedObjectList.size(), 2);
    // The ground is 2 high and centred on the origin, so its top is at y = 1, and the object
    // appears 0.1 above it. The crate at y = 3 lies in the ray's path but is passed through.
    EXPECT_NEAR(spawner->getLastObjectSpawned()->transform()->position().y, 1.1f, 0.01f);

    destroyNow(spawner->getLastObjectSpawned());
    spawner->activateSpawnObject();
    EXPECT_EQ(spawner->currentNumberOfSpawnObjects, 2);
    // Three were asked for with room for two, so the first round hit the limit once. Destroying
    // one freed a place; the next round filled it and hit the limit again.
    EXPECT_EQ(reached(), 2);
}

TEST_F(ObjectLifetime, ASpawnersSurfaceNormalLastsUntilTheNewObjectHasBeenHandedOn)
{
    world.build("rotation: [0, 0, 30]\ncomponents: {BoxCollider: {size: [20, 2, 20]}}");
    const auto spawner = world.build<spawnObject>(R"(
        position: [0, 6, 0]
        components:
          spawnObject:
            useRaycastToSpawnObject: true
            useInfiniteRaycastDistance: true
            layerToSpawnObject: all
            adjustSpawnedObjectToSurfaceNormal: true
            sendSpawnedObjectOnEvent: true
    )");
    spawner->objectToSpawn = shell;
    List<Vec3> normals;
    // The normal is read inside the event because the spawner clears it afterwards; after the call
    // it would be zero even for a hit.
    spawner->eventToSendSPawnedObject.addListener(nullptr,
                                                  [&](Ref<SceneObject>) { normals.add(spawner->raycastNormal); });

    spawner->activateSpawnObject();
    // At x = 40 there is no ground below. The object is still spawned and handed on, but with a
    // zero normal, not the slope left from the first.
    spawner->spawnPosition = world.build("position: [40, 6, 0]")->transform();
    spawner->activateSpawnObject();

    const Vec3 slope = Quat::euler({0, 0, 30}) * Vec3::up;
    ASSERT_EQ(normals.size(), 2);
    EXPECT_NEAR(Vec3::distance(normals[0], slope), 0, 0.001f);
    EXPECT_EQ(normals[1], Vec3::zero);
    EXPECT_EQ(spawner->raycastNormal, Vec3::zero);
}

}
}
