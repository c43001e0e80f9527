/*
 * Both look-ups rest on the hierarchy's audience slot, taken from the object's handle, which keys
 * its change count.
 */
#include "platform/scene/componentChanges.h"

#include "platform/scene/internal/Runtime.h"

namespace Torvane {

uint64_t componentsVersion(const SceneObject& object)
{
    return runtime().hierarchy.audienceVersion(objectSlot(object));
}

uint32_t objectSlot(const SceneObject& object)
{
    return Hierarchy::audienceSlot(object.handle());
}

}
