#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A switch that fires an event for on and one for off, or the same event at every use.
class simpleEventSystem : public Component {
public:
    bool useEventsOnActivateAndDisabled = true;
    bool useDelayToEvent = false;  ///< Another use during the delay starts it again.
    float delayToEvent = 0;  ///< Seconds of game time.
    bool activated = false;
    bool callOnStart = false;
    Event<> eventToCallOnActivate;
    Event<> eventToCallOnDisable;
    Event<> regularEventToCall;  ///< When the two above are not used.

    void activateDevice();
    void setActivatedState(bool state) { activated = state; }
    void setActivatedStateAndCallEvents(bool state);
    void callEventsForCurrentActivatedState();

protected:
    void onStart() override;

private:
    void fire();
    Routine fireAfterDelay();

    RoutineHandle delayRoutine;
};

}
