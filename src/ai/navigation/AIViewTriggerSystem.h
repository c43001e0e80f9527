#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class findObjectivesSystem;

/// The trigger of an AI's view: passes what enters and leaves it to the brain's suspect check.
class AIViewTriggerSystem : public Component {
public:
    bool checkTriggerEnabled = true;
    bool onTriggerEnter_ = false;  ///< React to colliders entering.
    bool onTriggerExit_ = false;  ///< React to colliders leaving.
    bool useEvents = false;
    Event<> onTriggerEnterEvent;
    Event<> onTriggerExitEvent;
    bool useOnTriggerEnterEventWithObject = false;
    Event<Ref<SceneObject>> onTriggerEnterEventWithObject;
    bool useOnTriggerExitEventWithObject = false;
    Event<Ref<SceneObject>> onTriggerExitEventWithObject;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;

    void setCheckTriggerEnabledState(bool state) { checkTriggerEnabled = state; }
    void callEvent(Event<>& eventToCall) { eventToCall(); }
    void callEventWithObject(Event<Ref<SceneObject>>& eventToCall, Ref<SceneObject> objectToSend)
    {
        eventToCall(objectToSend);
    }

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
