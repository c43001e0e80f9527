/*
 * Keeps a pool for each template and finds it by the template's id. Spawning takes an inactive
 * instance or creates one; despawning follows the `PoolMember` on the instance back to the pool
 * that made it. The `returned` mark on that component keeps an instance from being listed twice,
 * and so from being handed to two users.
 */
#include "core/pooling/TVN_PoolingSystem.h"

#include <unordered_map>

namespace Torvane {

namespace {

/// By the id of the template.
PerWorld<std::unordered_map<uint64_t, TVN_PoolingSystem::Pool>> pools;

}

TVN_PoolingSystem::Pool::Pool(Ref<SceneObject> prefab, int capacity) : prefab(prefab)
{
    inactive.reserve(capacity);
}

Ref<SceneObject> TVN_PoolingSystem::Pool::Spawn(Vec3 position, Quat rotation)
{
    Ref<SceneObject> instance = takeInactive();
    if (!instance) instance = createInstance(position, rotation);

    ++instance->getComponent<PoolMember>()->timesSpawned;
    // The pose is set before activation, so components that wake up already find the object in its
    // new place.
    instance->transform()->setPose(position, rotation);
    instance->setActive(true);
    return instance;
}

void TVN_PoolingSystem::Pool::Despawn(Ref<SceneObject> instance)
{
    // Marked first: a component may return its object again from `onDisable`.
    const bool wasReturned = std::exchange(instance->getComponent<PoolMember>()->returned, true);
    instance->setActive(false);
    if (!wasReturned) inactive.add(instance);
}

Ref<SceneObject> TVN_PoolingSystem::Pool::takeInactive()
{
    while (!inactive.empty()) {
        // Instances die with their scene, or with whatever they were attached to.
        const Ref<SceneObject> instance = inactive.takeLast();
        if (!instance) continue;

        // Cleared on the way out, or the next return would not list the object.
        instance->getComponent<PoolMember>()->returned = false;
        return instance;
    }
    return nullptr;
}

Ref<SceneObject> TVN_PoolingSystem::Pool::createInstance(Vec3 position, Quat rotation)
{
    const Ref<SceneObject> instance = instantiate(prefab, position, rotation);
    instance->setName(fmt::format("{} ({})", prefab->name(), nextId++));
    // The template may carry this component already, if it was itself made by a pool.
    instance->getOrAddComponent<PoolMember>()->myPool = this;
    return instance;
}

TVN_PoolingSystem::Pool& TVN_PoolingSystem::poolOf(Ref<SceneObject> prefab, int capacity)
{
    // An existing pool ignores the capacity. The map keeps its elements in place when it grows, so
    // the `myPool` pointers stay valid.
    return pools->try_emplace(prefab.id(), prefab, capacity).first->second;
}

void TVN_PoolingSystem::Init(Ref<SceneObject> prefab, int capacity)
{
    if (prefab) poolOf(prefab, capacity);
}

Ref<SceneObject> TVN_PoolingSystem::Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, int capacity)
{
    return prefab ? poolOf(prefab, capacity).Spawn(position, rotation) : nullptr;
}

void TVN_PoolingSystem::Despawn(Ref<SceneObject> instance)
{
    if (!instance) return;

    const auto member = instance->getComponent<PoolMember>();
    // A copy of a pooled object has the component but no pool, so both are checked.
    if (member && member->myPool) {
        member->myPool->Despawn(instance);
        return;
    }

    Log::info("Object '{}' wasn't spawned from a pool. Destroying it instead.", instance->name());
    if (isPlaying() && Time::delta() > 0) destroy(instance);
}

void TVN_PoolingSystem::Preload(Ref<SceneObject> prefab, int count)
{
    Init(prefab, count);

    // All are held at once, or each spawn would reuse the one before.
    List<Ref<SceneObject>> instances;
    // Inactive instances are used up first: with 2 in the pool and a count of 5, this creates 3.
    for (int index = 0; index < count; ++index) instances.add(Spawn(prefab, Vec3::zero, Quat::identity));
    for (Ref<SceneObject> instance : instances) Despawn(instance);
}

}
