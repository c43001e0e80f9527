#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of every component that `IKSystem` gives a turn in the animation pass.
class OnAnimatorIKComponent : public Component {
public:
    bool updateIKEnabled = true;  ///< Not consulted for the hands on surfaces and the feet.

    /// Writes this component's goals.
    virtual void updateOnAnimatorIKState() {}

    /// Called when it is plugged in or out as the temporary component.
    virtual void setActiveState(bool state) {}

    void setUpdateIKEnabledState(bool state) { updateIKEnabled = state; }
};

}
