#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class electronicDevice;
class playerComponentsManager;
class playerInputManager;
class securityCamera;

/// The desk of a security camera: a lever dragged with a finger or the mouse (or the movement keys) turns the
/// camera, and two buttons held down zoom it.
class securityCameraControl : public Component {
public:
    // Settings
    LayerMask layer;
    float dragDistance = 1;  ///< Pixels beyond which a drag is a unit direction.
    Vec2 clampTiltX;  ///< Lever front-back from -x to +y degrees.
    Vec2 clampTiltZ;  ///< Lever left-right from -x to +y degrees.
    Ref<SceneObject> securityCameraObject;
    Ref<SceneObject> joystick;
    Ref<Transform> joystickAxisX;
    Ref<Transform> joystickAxisZ;
    Ref<SceneObject> zoomOutButton;
    Ref<SceneObject> zoomInButton;
    Ref<electronicDevice> deviceManager;

    // State
    bool controlEnabled = false;
    bool touchPlatform = false;
    bool touching = false;
    bool zoomIn = false;
    bool zoomOut = false;
    bool securityCameraManagerLocated = false;
    Ref<securityCamera> securityCameraManager;
    int i = 0;
    RaycastHit hit;
    Vec2 currentAxisValue;
    Vec3 beginTouchPosition;
    Vec2 currentTouchPosition;
    Vec2 lookAngle;
    Ref<Camera> mainCamera;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> currentPlayer;

    void activateSecurityControl() { setSecurityCameraControlState(true); }
    void deactivateSecurityCameraControl() { setSecurityCameraControlState(false); }
    void setSecurityCameraControlState(bool state);
    void getMainComponents();
    void rotateCamera(float x, float y);
    void checkButtonTranslation(bool zoomInButtonPressed, Ref<SceneObject> button, bool pressed);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    Routine resetJoystickRotation();
    Routine moveButton(Ref<SceneObject> button, bool pressed);
    Touch currentTouch;
    RoutineHandle zoomInRoutine;
    RoutineHandle zoomOutRoutine;
    RoutineHandle leverRoutine;
};

}
