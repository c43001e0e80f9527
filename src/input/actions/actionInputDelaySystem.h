#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns a binding's press and release events into a long press or a short tap.
class actionInputDelaySystem : public Component {
public:
    enum class pressType {
        hold,  ///< Fires once while held, after the delay.
        up,  ///< Fires on release.
    };

    // Settings
    bool checkInputEnabled = true;
    float actionDelay = 0;  ///< Seconds of game time.
    bool useLowerDelay = false;  ///< Fire on a release before the delay, instead of after it.
    pressType pressTypeCheck = pressType::hold;
    Event<> actionEvent;

    // State
    bool pressedDown = false;
    bool previousPressedDown = false;
    bool eventTriggered = false;
    float lastTimePressedDown = 0;

    /// Call it on the press, or in every frame while the button is held.
    void inputSetPressedDownState();
    void inpuSetPressedUpState();

private:
    void fire();
};

}
