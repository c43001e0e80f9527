#pragma once
#include "platform/gameplay.h"

/// The designer-wired event lists that pass a value to their listeners. One that passes nothing is a plain `Event<>`.
namespace Torvane::eventParameters {

using eventToCallWithAmount = Event<float>;
using eventToCallWithBool = Event<bool>;
using eventToCallWithVector3 = Event<Vec3>;
using eventToCallWithGameObject = Event<Ref<SceneObject>>;
using eventToCallWithTransform = Event<Ref<Transform>>;
using eventToCallWithString = Event<std::string>;
using eventToCallWithInteger = Event<int>;
using eventToCallWithTransformList = Event<List<Ref<Transform>>>;
using eventToCallWithIntAndFloat = Event<int, float>;

}
