#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;
class playerCamera;
class playerInputManager;
class timeBullet;

/// Takes the main camera from the player's rig and flies it freely for a photo: moved by the movement axes, turned
/// and tilted by the look axes, rolled, raised and lowered. Leaving glides it back into the rig, which turns to where
/// the photo camera faced.
class photoModeSystem : public Component {
public:
    // Settings
    float rotationSpeed = 0;  ///< Look-axis factor for turning and tilting.
    /// A second of real time, the share of the way that the tilt follows the look.
    float smoothCameraRotationSpeedVertical = 0;
    float smoothCameraRotationSpeedHorizontal = 0;  ///< The same for the turn.
    Vec2 clampTiltX{60, 60};  ///< The tilt stays between -x and y degrees.
    float movementSpeed = 0;  ///< Units a second; also the speed of the glide back.
    float sidesRotationSpeed = 1;  ///< Degrees of roll for each roll input.
    bool clampCameraDistance = false;
    float maxCameraRadius = 0;  ///< From where the camera was on entry.
    bool setCustomTimeScale = false;
    float customTimeScale = 0;
    bool freezeAllCharactersOnScene = false;
    bool canUseTurboEnabled = true;
    float turboSpeedMultiplier = 2;  ///< Times the movement speed while turbo is held.
    bool cameraRotationActive = true;

    Event<> eventOnPhotoModeActive;
    Event<> eventOnPhotoModeDeactive;  ///< After the glide back.
    Event<> eventOnTakePhoto;

    // Scene
    Ref<Transform> mainTransform;  ///< The photo camera's root: position and turn.
    Ref<Transform> pivotTransform;  ///< Its child: tilt.
    Ref<Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> mainPlayerCamera;
    Ref<timeBullet> mainTimeBullet;
    Ref<menuPause> pauseManager;

    // State
    bool photoModeActive = false;
    bool photoModeInputActive = false;
    bool turboActive = false;
    bool resetingCamera = false;
    Vec2 movementAxisValues;
    Vec2 mouseAxisValues;
    Vec2 currentLookAngle;  ///< x: turn for each step; y: tilt in degrees.
    Quat currentPivotRotation;
    float currentCameraUpRotation = 0;  ///< The smoothed turn.
    Vec3 moveInput;
    bool movingCameraUp = false;
    bool movingCameraDown = false;
    bool rotatingCameraToRight = false;
    bool rotatingCameraToLeft = false;
    Vec3 lastCameraPosition;
    Ref<Transform> previousMainCameraParent;
    float previosScaleTime = 1;

    void setPhotoModeActiveState(bool state);
    void enableOrDisablePhotoMode() { setPhotoModeActiveState(!photoModeActive); }
    void inputEnableOrDisablePhotoMode() { enableOrDisablePhotoMode(); }
    void takePhoto() { eventOnTakePhoto(); }
    void inputTakePhoto();
    void inputToogleCameraRotation();
    void inputSetTurboMode(bool state);
    void inputMoveCameraUp();
    void inputMoveCameraDown();
    void inputRotategCameraToRight();
    void inputRotateCameraToLeft();
    void resetCameraPosition();
    void setCameraDirection();

private:
    RoutineHandle photoModeCoroutine;
    RoutineHandle resetCameraCoroutine;

    void enterPhotoMode();
    void setTimeScale(bool state);
    Routine flyCamera();
    void flyCameraStep();
    void turnCamera();
    void moveCamera();
    Routine returnCamera();
};

}
