/*
 * Passes the making, copying and destroying of objects on to the current world's `Hierarchy`. The
 * one choice made here is whether a destruction waits or happens inside the call.
 */
#include "platform/scene/lifetime.h"

#include "platform/scene/internal/Runtime.h"

namespace Torvane {

Ref<SceneObject> createObject(std::string name, Ref<Transform> parent)
{
    return runtime().hierarchy.create(std::move(name), parent);
}

Ref<SceneObject> instantiate(Ref<SceneObject> original, const Placement& placement)
{
    return runtime().hierarchy.clone(*original, placement);
}

Ref<SceneObject> instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent)
{
    return instantiate(original, {position, rotation, parent});
}

// While the hierarchy is constructing, `delay` has no effect and the target is handled inside this
// call.
void destroy(Ref<Object> target, float delay)
{
    // No frame ends during a bake.
    if (isPlaying())
        runtime().hierarchy.destroyLater(target, delay);
    else
        destroyNow(target);
}

void destroyNow(Ref<Object> target)
{
    if (target) runtime().hierarchy.destroyNow(*target);
}

bool isPlaying()
{
    return !runtime().hierarchy.isConstructing();
}

}
