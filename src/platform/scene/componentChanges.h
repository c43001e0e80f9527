#pragma once
#include "platform/scene/SceneObject.h"

// For look-ups made every frame that may keep what they found.

namespace Torvane {

/// Counts the changes to what the object's `getComponent` finds: a component added, destroyed or doomed, and besides
/// them the object switched on or off and whatever an engine service notes as changing who hears it. A component
/// found on the object is the one found again while the count stays the same.
uint64_t componentsVersion(const SceneObject& object);

/// The object's place in the table of living objects, which it keeps for life and which another may take after it.
uint32_t objectSlot(const SceneObject& object);

/// What `getComponent<T>` found on each object asked about, kept until that object's components change. For a
/// search made again and again on objects that carry many components, within one world. It never allocates: an object
/// shares its place with those whose slots lie a multiple of `room` apart, and the one asked about last keeps it.
template <class T> class ComponentsByObject {
public:
    static constexpr size_t room = 1024;

    Ref<T> on(const Ref<SceneObject>& object)
    {
        const uint64_t version = componentsVersion(*object);
        Found& found = found_[objectSlot(*object) % room];
        if (found.version != version || found.object != object)
            found = {.version = version, .object = object, .component = object->getComponent<T>()};
        return found.component;
    }

    void clear() { found_.fill({}); }

private:
    struct Found {
        uint64_t version = 0;
        Ref<SceneObject> object;
        Ref<T> component;
    };
    std::array<Found, room> found_{};
};

}
