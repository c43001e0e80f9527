#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Relays this object's collisions and trigger contacts to events, and by name to methods of another object.
class checkCollisionType : public Component {
public:
    bool checkCollisionsEnabled = true;
    Ref<SceneObject> parent;  ///< Gets the calls by name; this object when empty.
    Ref<SceneObject> objectToCollide;  ///< When set, other objects count only as they leave.

    // Which contacts are relayed. Asset files leave the underscores out.
    bool onCollisionEnter_ = false;
    bool onCollisionExit_ = false;
    bool onTriggerEnter_ = false;
    bool onTriggerExit_ = false;
    bool onTriggerStay_ = false;

    // The methods of `parent` that get the other object
    std::string onCollisionEnterFunctionName;
    std::string onCollisionExitFunctionName;
    std::string onTriggerEnterFunctionName;
    std::string onTriggerExitFunctionName;
    std::string onTriggerStayFunctionName;

    // Events
    bool useEvents = false;
    Event<> onCollisionEnterEvent;
    Event<> onCollisionExitEvent;
    Event<> onTriggerEnterEvent;
    Event<> onTriggerExitEvent;
    Event<> onTriggerStayEvent;

    // Events that pass the other object. These need `useEvents` too.
    bool useOnCollisionEnterEventWithObject = false;
    eventParameters::eventToCallWithGameObject onCollisionEnterEventWithObject;
    bool useOnCollisionExitEventWithObject = false;
    eventParameters::eventToCallWithGameObject onCollisionExitEventWithObject;
    bool useOnTriggerEnterEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerEnterEventWithObject;
    bool useOnTriggerExitEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerExitEventWithObject;
    bool useOnTriggerStayEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerStayEventWithObject;

    // State
    bool active = false;  ///< A contact has been relayed.

    void setCheckCollisionsEnabledState(bool state) { checkCollisionsEnabled = state; }

    /// As if the object had entered or left the trigger.
    void checkTriggerWithGameObject(Ref<SceneObject> obj, bool isEnter);

    static void callEvent(const Event<>& event) { event(); }
    static void callEventWithObject(const eventParameters::eventToCallWithGameObject& event, Ref<SceneObject> other)
    {
        event(other);
    }

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;

private:
    struct Route;

    void relayTouch(Ref<SceneObject> other, const Route& route);
    void relayExit(Ref<SceneObject> other, const Route& route);
    void relay(Ref<SceneObject> other, const Route& route) const;
};

}
