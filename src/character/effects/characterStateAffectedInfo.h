#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of a character's status effects, which its `characterPropertiesSystem` starts by name.
class characterStateAffectedInfo : public Component {
public:
    bool stateEnabled = true;
    std::string stateAffectedName;
    bool stateAffectedActive = false;

    /// Starts the effect for so many seconds, at a strength.
    virtual void activateStateAffected(float /*stateDuration*/, float /*stateAmount*/) {}
    /// Switches the effect on or off.
    virtual void activateStateAffected(bool /*state*/) {}
    bool isStateAffectedActive() const { return stateAffectedActive; }
};

}
