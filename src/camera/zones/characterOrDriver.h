#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Whose camera an object in a zone stands for: the driver of a driven vehicle, and otherwise the object itself.
Ref<SceneObject> characterOrDriver(Ref<SceneObject> entering);

}
