#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Activates or deactivates an optional part of the controls.
inline void showIfPresent(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

}
