#pragma once
#include "platform/ui/events/PointerEvent.h"

namespace Torvane {

// Hands widget events to an object's components and to its `PointerEventTrigger`. A missing object is ignored.

void dispatch(Ref<SceneObject> object, Callback callback, const PointerEvent& event);
void dispatchSelection(Ref<SceneObject> object, bool selected);

/// The nearest object, from this one upwards, that handles any of the callbacks.
Ref<SceneObject> findHandler(Ref<SceneObject> object, std::initializer_list<Callback> callbacks);

Ref<SceneObject> parentOf(Ref<SceneObject> object);

}
