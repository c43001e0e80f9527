/*
 * Turns five kinds of contact into one form, a Route, and sends it through a common path. Each
 * callback tests its own flag and passes the matching events and method name; relayTouch() or
 * relayExit() then applies the general conditions, and relay() does the calling. Enter and exit of
 * triggers pass through checkTriggerWithGameObject(), so calls made by hand obey the same flags.
 */
#include "core/objects/checkCollisionType.h"

namespace Torvane {

/// Where one kind of contact goes.
struct checkCollisionType::Route {
    // The references point at members of the component. A Route is built for a single call and
    // used up before it returns, so it must not be stored.
    const Event<>& event;
    bool useEventWithObject;
    const eventParameters::eventToCallWithGameObject& eventWithObject;
    const std::string& functionName;
};

void checkCollisionType::onStart()
{
    if (!parent) parent = object();
}

void checkCollisionType::onCollisionEnter(const Collision& collision)
{
    if (!onCollisionEnter_) return;
    relayTouch(collision.object(), {onCollisionEnterEvent, useOnCollisionEnterEventWithObject,
                                    onCollisionEnterEventWithObject, onCollisionEnterFunctionName});
}

void checkCollisionType::onCollisionExit(const Collision& collision)
{
    if (!onCollisionExit_) return;
    relayExit(collision.object(), {onCollisionExitEvent, useOnCollisionExitEventWithObject,
                                   onCollisionExitEventWithObject, onCollisionExitFunctionName});
}

void checkCollisionType::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerWithGameObject(other->object(), true);
}

void checkCollisionType::onTriggerExit(Ref<Collider> other)
{
    checkTriggerWithGameObject(other->object(), false);
}

void checkCollisionType::onTriggerStay(Ref<Collider> other)
{
    // Stay contacts repeat for as long as the other object remains inside, so the listeners are
    // called again and again.
    if (!onTriggerStay_) return;
    relayTouch(other->object(), {onTriggerStayEvent, useOnTriggerStayEventWithObject, onTriggerStayEventWithObject,
                                 onTriggerStayFunctionName});
}

void checkCollisionType::checkTriggerWithGameObject(Ref<SceneObject> obj, bool isEnter)
{
    if (isEnter && onTriggerEnter_) {
        relayTouch(obj, {onTriggerEnterEvent, useOnTriggerEnterEventWithObject, onTriggerEnterEventWithObject,
                         onTriggerEnterFunctionName});
    } else if (!isEnter && onTriggerExit_) {
        relayExit(obj, {onTriggerExitEvent, useOnTriggerExitEventWithObject, onTriggerExitEventWithObject,
                        onTriggerExitFunctionName});
    }
}

void checkCollisionType::relayTouch(Ref<SceneObject> other, const Route& route)
{
    // An empty objectToCollide lets every object through.
    if (!checkCollisionsEnabled || (objectToCollide && objectToCollide != other)) return;

    // Listeners run before active is set, so during the first touch they still read false.
    // relayExit() sets it beforehand.
    relay(other, route);
    active = true;
}

void checkCollisionType::relayExit(Ref<SceneObject> other, const Route& route)
{
    if (!checkCollisionsEnabled) return;

    active = true;
    relay(other, route);
}

void checkCollisionType::relay(Ref<SceneObject> other, const Route& route) const
{
    if (useEvents) {
        callEvent(route.event);
        if (route.useEventWithObject) callEventWithObject(route.eventWithObject, other);
    }
    // The call by name does not depend on useEvents; an empty name switches it off.
    if (parent && !route.functionName.empty()) parent->callByName(route.functionName, other);
}

}
