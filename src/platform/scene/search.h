#pragma once
#include "platform/scene/SceneObject.h"

// Scene-wide look-ups. Components come in the order of their making, objects in the order of the hierarchy.

namespace Torvane {

Ref<Component> findInScene(const ClassInfo& wanted, Inactive inactive = Inactive::skip);
List<Ref<Component>> findAllInScene(const ClassInfo& wanted, Inactive inactive = Inactive::skip);

template <class T> Ref<T> findInScene(Inactive inactive = Inactive::skip)
{
    return Ref<T>::unchecked(findInScene(classOf<T>(), inactive));
}

template <class T> List<Ref<T>> findAllInScene(Inactive inactive = Inactive::skip)
{
    List<Ref<T>> result;
    for (Ref<Component> found : findAllInScene(classOf<T>(), inactive)) result.add(Ref<T>::unchecked(found));
    return result;
}

/// By name, or by a path whose first name may lie at any depth; a leading slash starts at the roots.
Ref<SceneObject> findObject(std::string_view path, Inactive inactive = Inactive::skip);

/// Active objects only.
Ref<SceneObject> findObjectWithTag(std::string_view tag);
List<Ref<SceneObject>> findObjectsWithTag(std::string_view tag);

List<Ref<SceneObject>> rootObjects();

}
