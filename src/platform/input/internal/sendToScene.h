#pragma once

#include "platform/core.h"

namespace Torvane {

/// Delivers a callback to every component that overrides it on an active object, enabled or not.
template <class... Args> void sendToScene(Callback callback, void (Component::*method)(Args...), Args... args)
{
    for (const Ref<Transform> transform : findAllInScene<Transform>()) {
        if (transform) transform->object()->send(callback, Disabled::include, method, args...);
    }
}

}
