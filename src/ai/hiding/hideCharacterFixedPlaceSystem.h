#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterFactionManager;
class electronicDevice;
class hideCharacterFixedPlaceSystemPlayerManagement;
class moveCameraToDevice;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatesManager;
class usingDevicesSystem;

/// A place the player enters through the device adapter to hide from enemies: the camera moves in, the character
/// becomes invisible to the computer-controlled characters, and the player may look around, shift and zoom the view
/// within limits until leaving, or until discovered when so set.
class hideCharacterFixedPlaceSystem : public Component {
public:
    // View
    bool cameraCanRotate = true;
    float rotationSpeed = 10;  ///< Degrees per unit of input per step.
    Vec2 rangeAngleX = Vec2(-90, 90);  ///< Pitch offset limits, degrees.
    Vec2 rangeAngleY = Vec2(-90, 90);  ///< Yaw offset limits, degrees.
    bool useSpringRotation = false;
    float springRotationDelay = 1;  ///< Seconds without look input before the view turns back.
    float smoothCameraRotationSpeed = 5;
    bool cameraCanMove = true;
    float moveCameraSpeed = 10;  ///< Metres of shift per unit of input per step, within the limits below.
    float smoothMoveCameraSpeed = 5;
    Vec2 moveCameraLimitsX = Vec2(-2, 2);
    Vec2 moveCameraLimitsY = Vec2(-2, 2);
    bool useSpringMovement = false;
    float springMovementDelay = 1;
    bool checkIfDetectedWhileHidden = false;  ///< Discovery throws the player out; the collider then stays on.
    bool setHiddenFov = false;
    float hiddenFov = 20;
    bool zoomEnabled = false;
    float zoomSpeed = 10;  ///< Degrees a second.
    float maxZoom = 10;  ///< The narrowest field of view.
    float minZoom = 90;  ///< The widest field of view.
    Ref<Transform> cameraTransform;  ///< Pitch.
    Ref<Transform> pivotTransform;  ///< Yaw and shift.
    float hideEventDelay = 0;
    float visibleEventDelay = 0;
    bool canResetCameraRotation = true;
    bool canResetCameraPosition = true;
    bool useCharacterStateIcon = true;
    std::string visibleCharacterStateName = "Visible";
    std::string notVisibleCharacterStateName = "Not Visible";
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Hide System";
    bool useMessageWhenUnableToHide = false;
    std::string unableToHideMessage;
    float showMessageTime = 0;  ///< Seconds the message stays; at 0 it stays until something closes it.
    Event<> hidenEvent;
    Event<> visbleEvent;
    Ref<moveCameraToDevice> moveCameraManager;
    Ref<electronicDevice> electronicDeviceManager;
    bool showGizmo = false;

    // State
    bool hidingCharacter = false;
    bool characterIsDetected = false;
    bool characterFoundInsideHidePlace = false;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<Collider> currentPlayerCollider;
    Ref<playerStatesManager> statesManager;
    Ref<characterFactionManager> currentfactionManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<playerInputManager> playerInput;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> mainHideCharacterFixedPlaceSystemPlayerManagement;
    bool currentPlayerCameraIsFree = false;
    float originalCameraRotationX = 0;
    float originalPivotRotationY = 0;
    Vec3 originalCameraLocalPosition;
    Vec2 currentLookAngle;
    Quat currentCameraRotation;
    Quat currentPivotRotation;
    Vec2 currentMoveCameraPosition;
    Vec3 currentCameraMovementPosition;
    float lastTimeSpringRotation = 0;
    float lastTimeSpringMovement = 0;
    float horizontalMouse = 0;
    float verticalMouse = 0;
    float horizontalInput = 0;
    float verticalInput = 0;
    Vec2 axisValues;
    bool increaseZoom = false;
    bool decreaseZoom = false;
    float currentFovValue = 0;
    float lastTimeMouseWheelUsed = 0;
    bool mouseWheelUsedPreviously = false;

    void enableOrDisableHideState();
    void checkIfDetected();
    void showUnableToHideMessage();
    void setCurrentPlayer(Ref<SceneObject> player);
    void inputResetCameraTransform();
    void changeResetCameraTransfrom();
    void inputSetIncreaseZoomStateByButton(bool state);
    void inputSetDecreaseZoomStateByButton(bool state);
    void inputSetZoomValueByMouseWheel(bool state);
    void setCharacterState();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool viewCanBeControlled() const;
    bool playerDiscovered() const;
    void resetViewInput();
    Routine fireEventAfterDelay(bool hidden);
    RoutineHandle eventRoutine;
};

}
