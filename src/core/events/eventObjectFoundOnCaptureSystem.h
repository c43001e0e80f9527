#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Fires events when an in-game camera or a detector captures this object.
class eventObjectFoundOnCaptureSystem : public Component {
public:
    // Settings
    bool eventEnabled = true;
    bool callEventMultipleTimes = false;  ///< Otherwise each of the two events fires once.
    bool showDebugPrint = false;
    Event<> eventToCallOnCapture;
    bool useEventToSendObject = false;
    eventParameters::eventToCallWithGameObject eventToSendObject;

    // State
    bool eventTriggered = false;
    bool eventTriggeredWithGameObject = false;

    void callEventOnCapture();
    void callEventOnCaptureWithGameObject(Ref<SceneObject> objectToSend);
    void setEventEnabledState(bool state) { eventEnabled = state; }
};

}
