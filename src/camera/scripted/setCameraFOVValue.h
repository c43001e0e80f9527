#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Steps or sets a camera's field of view, within limits.
class setCameraFOVValue : public Component {
public:
    bool cameraFOVChangeEnabled = true;  ///< Gates only `increaseFov` and `decreaseFOV`.
    Ref<Camera> mainCamera;
    float changeFOVAmount = 0.4f;  ///< Degrees a step.
    Vec2 FOVClampValue;  ///< The least and the most.

    void enableOrDisableCameraFOVChange(bool state) { cameraFOVChangeEnabled = state; }
    void increaseFov();
    void decreaseFOV();
    void changeFOV(float direction);
    void setCameraFOV(float value);
    void clampFOVValue();
};

}
