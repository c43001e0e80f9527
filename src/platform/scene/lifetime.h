#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Torvane {

/// An empty, active object, at the origin of its parent or of the world.
Ref<SceneObject> createObject(std::string name, Ref<Transform> parent = nullptr);

/// Where a copy goes. Without a position and rotation, both in the world, it keeps the original's local pose.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Ref<Transform> parent;
};

/// Copies a template or a live object with all its children. References and listeners inside the copied tree lead to
/// the copy. Its creation and enable callbacks run inside this call; `onStart` comes later.
Ref<SceneObject> instantiate(Ref<SceneObject> original, const Placement& placement = {});
Ref<SceneObject> instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

/// Destroys an object with its children, a component or a run-time asset at the end of the frame, or of the first
/// frame after a delay in game time. A missing target is ignored.
void destroy(Ref<Object> target, float delay = 0);

/// Disable and destroy callbacks run inside this call, and every `Ref` to the target is missing after it.
void destroyNow(Ref<Object> target);

/// False while an asset file's bake calls run.
bool isPlaying();

}
