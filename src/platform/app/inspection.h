#pragma once

#include "platform/core.h"

namespace Torvane {

/// The object of that name or path, active or not. Throws a `Fault` when there is none.
Ref<SceneObject> requireObject(std::string_view path);

/// The value of a component's field, as text. Dots lead on into records, references and lists:
/// "weaponList.0.Name". Throws a `Fault` for a name that leads nowhere.
std::string describeField(SceneObject& object, std::string_view component, std::string_view field);

}
