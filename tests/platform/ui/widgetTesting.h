#pragma once
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

/// The component on the first object of that name below a root, active or not.
template <class T> Ref<T> widget(Ref<SceneObject> root, std::string_view name)
{
    return root->transform()->findDescendant(name)->getComponent<T>();
}

inline Vec2 centerOf(Ref<SceneObject> root, std::string_view name)
{
    return widget<RectTransform>(root, name)->screenCenter();
}

inline testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f)
{
    return isNear(Vec3(actual), Vec3(expected), tolerance);
}

}
