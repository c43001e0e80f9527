#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows a flare for a moment.
class simpleLensFlareSystem : public Component {
public:
    float lensActiveDuration = 2;  ///< Seconds of game time.
    Ref<SceneObject> lensFlareGameObject;

    /// Shows it whatever the argument, so that any on-and-off event can be wired here.
    void enableOrDisableLesnFlare(bool state);

private:
    Routine showFlare();

    RoutineHandle flareRoutine;
};

}
