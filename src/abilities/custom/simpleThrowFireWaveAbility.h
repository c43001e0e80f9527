#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A switch of two states, each with its event list, for abilities to flip.
class simpleThrowFireWaveAbility : public Component {
public:
    bool currentState = false;
    Event<> eventOnActivateState;
    Event<> eventOnDeactivateState;

    /// An unchanged state fires nothing.
    void setCurrentState(bool state)
    {
        if (state == currentState) return;
        currentState = state;
        if (state)
            eventOnActivateState();
        else
            eventOnDeactivateState();
    }
    void toggleCurrentState() { setCurrentState(!currentState); }
};

}
