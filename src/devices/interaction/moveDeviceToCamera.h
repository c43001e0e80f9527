#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class examineObjectSystem;
class footStepManager;
class headBob;
class menuPause;
class playerCamera;
class playerController;
class playerWeaponsManager;
class usingDevicesSystem;

/// Brings a small device or object in front of the camera to be examined, turned and zoomed, and puts it back.
class moveDeviceToCamera : public Component {
public:
    /// An object under the device and the layer it had before the first frame.
    struct layerInfo {
        Ref<SceneObject> gameObject;
        int layerNumber = 0;
    };

    // The move
    Ref<SceneObject> deviceGameObject;  ///< The object that moves. This object when empty.
    float distanceFromCamera = 0;  ///< In front of the camera.
    bool rotateObjectOnCameraDirectionEnabled = true;  ///< It turns to face the camera.
    bool smoothCameraMovement = true;
    bool useFixedLerpMovement = true;
    float fixedLerpMovementSpeed = 2;  ///< Whole ways a second.
    float cameraMovementSpeedThirdPerson = 2;  ///< Units a second, when the move goes by distance.
    float cameraMovementSpeedFirstPerson = 1;

    // The cursor
    bool setNewMouseCursorControllerSpeed = false;
    float newMouseCursroControllerSpeed = 0;
    bool hideMouseCursorIfUsingGamepad = false;

    // Zoom
    float maxZoomDistance = 0;  ///< Metres from the camera.
    float minZoomDistance = 0;  ///< Wins over the maximum when larger.
    float zoomSpeed = 0;  ///< Units a second.

    // Examining
    std::string layerToExaminateDevices;  ///< The layer the object is put on while examined.
    bool activateExaminateObjectSystem = false;
    Ref<examineObjectSystem> examineObjectManager;  ///< From this object when empty.
    bool objectHasActiveRigidbody = false;  ///< Its body is frozen while examined.
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> deviceTrigger;  ///< Off while examined.
    bool ignoreDeviceTriggerEnabled = false;  ///< And kept off afterwards.
    bool useListOfDisabledObjects = false;
    List<Ref<SceneObject>> disabledObjectList;  ///< Switched off before the first frame.
    List<Ref<Collider>> colliderListToDisable;  ///< Off while examined.
    List<Ref<Collider>> colliderListButtons;  ///< Buttons on the object, which must not push the player.
    bool useBlurUIPanel = false;  ///< A blurred backdrop behind a render of the object.

    // The body
    bool disablePlayerMeshGameObject = true;
    bool ignoreFBAActiveIfDisablePlayerMesh = false;

    // Weapons
    bool keepWeaponsIfCarrying = false;
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;
    bool disableWeaponsDirectlyOnStart = false;

    // What is hidden while in use
    bool disableSecondaryPlayerHUD = true;
    bool disableAllPlayerHUD = false;
    bool disableInteractionTouchButtonOnUsingDevice = true;

    // State
    bool deviceEnabled = false;
    Ref<Transform> deviceTransform;
    Vec3 originalPosition;  ///< Local, like the rotation.
    Quat originalRotation;
    Ref<Transform> originalDeviceParentTransform;
    float originalDistanceFromCamera = 0;
    Vec3 devicePositionTarget;
    Quat deviceRotationTarget;
    List<Shared<layerInfo>> layerList;
    bool previouslyActivated = false;
    bool previouslyIconButtonActive = false;
    bool originalKinematicValue = false;
    bool originalUseGravityValue = false;
    bool ignoreObjectRotation = false;
    bool previousCursorVisibleState = false;
    bool carryingWeaponsPreviously = false;
    bool firstPersonActive = false;

    // The player's parts
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCamera;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<headBob> headBobManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<footStepManager> stepManager;
    Ref<menuPause> pauseManager;
    Ref<Collider> playerCollider;
    Ref<SceneObject> examineObjectRenderTexturePanel;
    Ref<Transform> examineObjectBlurPanelParent;

    void setCurrentPlayer(Ref<SceneObject> player);
    void moveCamera(bool state);

    // Zoom and reset
    void changeDeviceZoom(bool zoomIn);
    void resetRotation();
    void resetRotationAndPosition();

    // For designer-wired events
    void setIgnoreDeviceTriggerEnabledState(bool state) { ignoreDeviceTriggerEnabled = state; }
    void setRigidbodyState(bool state);
    void setColliderListState(bool state);
    void setLayerListState(bool state);

protected:
    void onStart() override;

private:
    void enterUsingDeviceState();
    void leaveUsingDeviceState();
    void takeObjectToCamera();
    void showBody(bool shown);
    void handleCursor();
    void endExamination(bool withRigidbody);
    float currentSpeed() const;

    Routine moveDevice();
    RoutineHandle deviceRoutine;
};

}
