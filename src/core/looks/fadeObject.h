#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fades a renderer out, and then destroys this object or returns it to its pool. The material must be transparent.
class fadeObject : public Component {
public:
    bool vanishEnabled = true;
    float vanishSpeed = 0;  ///< Alpha a second. At 0 the object stays.
    Ref<Renderer> meshRenderer;  ///< The first among the children when empty.
    bool vanishAtOnce = false;  ///< After the delay below, with no fade.
    float delayToVanishAtOnce = 0;
    bool sendObjectToPoolSystemToDisable = false;

    /// A speed of 0 keeps `vanishSpeed`.
    void activeVanish(float newSpeed);

private:
    void restoreColorForReuse();
    Routine vanish();

    Color originalColor;
    bool originalColorStored = false;
    RoutineHandle vanishRoutine;
};

}
