#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class padlockSystem;

/// On each character: the padlock it uses, events when that use starts and ends, and the mouse wheel passed on.
class padlockSystemPlayerManagement : public Component {
public:
    bool usingPadlock = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<padlockSystem> currentPadlockSystem;

    void inputRotateWheel(bool directionUp);
    void setUsingPadlockState(bool state);
    void setCurrentPadlockSystem(Ref<padlockSystem> newPadlock) { currentPadlockSystem = newPadlock; }
};

}
