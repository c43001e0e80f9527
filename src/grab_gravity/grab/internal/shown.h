#pragma once
#include "platform/gameplay.h"

namespace Torvane::grabbing {

/// Shows or hides an optional widget or effect, when it exists.
inline void setShown(Ref<SceneObject> object, bool state)
{
    if (object && object->activeSelf() != state) object->setActive(state);
}

inline bool isShown(Ref<SceneObject> object)
{
    return object && object->activeSelf();
}

}
