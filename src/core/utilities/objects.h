#pragma once
#include "platform/gameplay.h"

// Small steps on scene objects that may be missing.

namespace Torvane {

/// The component on an object, or beside another component. Missing when either is.
template <class T> Ref<T> componentOf(Ref<SceneMember> member)
{
    return member ? member->getComponent<T>() : nullptr;
}

/// A copy that bears its template's name, so that a search by that name finds it.
inline Ref<SceneObject> instantiateWithName(Ref<SceneObject> original, Vec3 position, Quat rotation)
{
    const Ref<SceneObject> copy = instantiate(original, position, rotation);
    copy->setName(original->name());
    return copy;
}

}
