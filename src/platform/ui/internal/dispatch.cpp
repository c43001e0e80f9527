/*
 * Delivers pointer and selection events to one scene object, and finds which object should get
 * them. A table ties each pointer callback to a Component method and to an event list of
 * PointerEventTrigger, so delivery and search agree on what belongs together. Delivery calls the
 * object's components first and its trigger second. Nothing travels up the tree by itself: a
 * caller that wants an ancestor to respond uses findHandler first and dispatches to the result.
 */
#include "platform/ui/internal/dispatch.h"

#include "platform/ui/events/PointerEventTrigger.h"

namespace Torvane {
namespace {

using EventList = Event<> PointerEventTrigger::*;

struct Route {
    Callback callback;
    void (Component::*method)(const PointerEvent&);
    EventList list;
};

// A new pointer callback needs a row here before it can be dispatched or searched for.
constexpr Route routes[] = {
    {Callback::onPointerEnter, &Component::onPointerEnter, &PointerEventTrigger::eventOnPointerEnter},
    {Callback::onPointerExit, &Component::onPointerExit, &PointerEventTrigger::eventOnPointerExit},
    {Callback::onPointerDown, &Component::onPointerDown, &PointerEventTrigger::eventOnPointerDown},
    {Callback::onPointerUp, &Component::onPointerUp, &PointerEventTrigger::eventOnPointerUp},
    {Callback::onPointerClick, &Component::onPointerClick, &PointerEventTrigger::eventOnPointerClick},
    {Callback::onBeginDrag, &Component::onBeginDrag, &PointerEventTrigger::eventOnBeginDrag},
    {Callback::onDrag, &Component::onDrag, &PointerEventTrigger::eventOnDrag},
    {Callback::onEndDrag, &Component::onEndDrag, &PointerEventTrigger::eventOnEndDrag},
    {Callback::onDrop, &Component::onDrop, &PointerEventTrigger::eventOnDrop},
    {Callback::onScroll, &Component::onScroll, &PointerEventTrigger::eventOnScroll},
};

// The callback must have a row in the table, because the result of the search is dereferenced
// directly. onSelect and onDeselect have none, which is why dispatchSelection names their methods
// itself.
const Route& routeOf(Callback callback)
{
    return *std::ranges::find(routes, callback, &Route::callback);
}

// A trigger counts only if it is active and has a listener on this very list, so one that listens
// for clicks alone does not stop a search for a drag handler.
const PointerEventTrigger* listeningTrigger(Ref<SceneObject> object, EventList list)
{
    const PointerEventTrigger* trigger = object ? object->getComponent<PointerEventTrigger>().get() : nullptr;
    return trigger && trigger->isActiveAndEnabled() && (trigger->*list).hasListeners() ? trigger : nullptr;
}

void fireTrigger(Ref<SceneObject> object, EventList list)
{
    if (const auto* trigger = listeningTrigger(object, list)) guarded(*trigger, trigger->*list);
}

}

void dispatch(Ref<SceneObject> object, Callback callback, const PointerEvent& event)
{
    if (!object) return;

    const Route& route = routeOf(callback);
    object->send(callback, Disabled::skip, route.method, event);
    // The trigger is looked up after the components have run, so it is judged by the state they
    // leave behind.
    fireTrigger(object, route.list);
}

void dispatchSelection(Ref<SceneObject> object, bool selected)
{
    if (!object) return;

    if (selected) {
        object->send(Callback::onSelect, Disabled::skip, &Component::onSelect);
        fireTrigger(object, &PointerEventTrigger::eventOnSelect);
    } else {
        object->send(Callback::onDeselect, Disabled::skip, &Component::onDeselect);
        fireTrigger(object, &PointerEventTrigger::eventOnDeselect);
    }
}

Ref<SceneObject> findHandler(Ref<SceneObject> object, std::initializer_list<Callback> callbacks)
{
    // All callbacks are tried on one object before its parent, so a nearer object wins whatever
    // the order of the callbacks.
    for (; object; object = parentOf(object)) {
        for (Callback callback : callbacks) {
            if (object->handles(callback) || listeningTrigger(object, routeOf(callback).list)) return object;
        }
    }
    return nullptr;
}

Ref<SceneObject> parentOf(Ref<SceneObject> object)
{
    const Ref<Transform> parent = object->transform()->parent();
    return parent ? parent->object() : nullptr;
}

}
