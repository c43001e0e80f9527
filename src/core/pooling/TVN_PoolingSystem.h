#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Reuses short-lived objects such as projectiles, shells and decals. Each template has a pool, which is made on
/// first use, grows without bound and outlasts scene loads.
class TVN_PoolingSystem {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;  ///< Room reserved in a new pool; not a limit.

    /// The instances of one template. The last one returned is the first one reused.
    class Pool {
    public:
        Pool(Ref<SceneObject> prefab, int capacity);

        Ref<SceneObject> Spawn(Vec3 position, Quat rotation);

        /// An object that is in the pool already is not listed again.
        void Despawn(Ref<SceneObject> instance);

    private:
        Ref<SceneObject> takeInactive();
        Ref<SceneObject> createInstance(Vec3 position, Quat rotation);

        int nextId = 1;
        List<Ref<SceneObject>> inactive;
        Ref<SceneObject> prefab;
    };

    /// Marks an object as made by a pool.
    class PoolMember : public Component {
    public:
        int timesSpawned = 0;  ///< Tells one use of the object from the next.

    private:
        friend TVN_PoolingSystem;
        friend Pool;

        Pool* myPool = nullptr;  ///< Pools last as long as the world. Null on a copy of a pooled object.
        bool returned = false;
    };

    /// Makes sure that the template has a pool.
    static void Init(Ref<SceneObject> prefab, int capacity = DEFAULT_POOL_SIZE);

    /// An active instance at that pose; missing when there is no template.
    static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                                  int capacity = DEFAULT_POOL_SIZE);

    /// Switches the object off and keeps it for reuse. One that no pool made is destroyed, unless time stands still.
    static void Despawn(Ref<SceneObject> instance);

    /// Fills the template's pool up to that many inactive instances.
    static void Preload(Ref<SceneObject> prefab, int count);

private:
    static Pool& poolOf(Ref<SceneObject> prefab, int capacity);
};

}
