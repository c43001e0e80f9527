#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class overrideInputManager;

/// A camera on a pan and tilt mount that renders to a monitor, steered from a desk or by remote control.
class securityCamera : public Component {
public:
    // Settings
    float sensitivity = 0;  ///< Degrees a frame for a full desk axis.
    Vec2 clampTiltX;  ///< Tilt from -x to +y degrees.
    Vec2 clampTiltY;  ///< Pan from -x to +y degrees.
    Vec2 zoomLimit;  ///< Field of view (min, max).
    float zoomSpeed = 0;  ///< Degrees of field of view a second.
    float inputRotationSpeed = 5;
    float overrideRotationSpeed = 10;
    Ref<SceneObject> baseX;  ///< Tilts about its own x axis.
    Ref<SceneObject> baseY;  ///< Pans about its own y axis.
    Ref<overrideInputManager> overrideInput;
    Ref<Camera> cam;

    // State
    bool activated = false;
    bool controlOverriden = false;
    Vec2 lookAngle;  ///< x pan, y tilt.
    Vec2 axisValues;
    float originalFov = 0;
    Vec2 currentLookAngle;  ///< x tilt, y pan.
    float horizontalInput = 0;
    float verticalInput = 0;
    Quat currentBaseXRotation;
    Quat currentBaseYRotation;

    void changeCameraState(bool state);
    /// -1 narrows the view, +1 widens it.
    void setZoom(int direction);
    void getLookValue(float x, float y) { axisValues = Vec2(x, y); }
    void startOverride() { overrideControlState(true); }
    void stopOverride() { overrideControlState(false); }
    void overrideControlState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;
};

}
