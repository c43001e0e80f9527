#pragma once
#include "platform/scene/Component.h"

namespace Torvane {

/// Passes over the component's `onPhysicsStep`, `onUpdate` and `onLateUpdate` while it runs, or calls them again. One
/// that has nothing to do in them, and will not until it says so, rests them: it keeps its place in their order, and
/// the passes skip it without reading its memory, which a crowd's characters, each with a few such components, spare.
void setTicksResting(Component& component, bool resting);
bool ticksResting(const Component& component);

}
