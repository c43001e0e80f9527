#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class customCharacterControllerBase;
class playerController;

/// A wolf that is ridden like a vehicle. The wolf is a whole character of its own, a controller with a custom body:
/// in each physics step the rider's input becomes that controller's axes and the body's forward and turn amounts, and
/// the body's mesh pivot leans with the slope.
class wolfCharacterController : public vehicleController {
public:
    // Settings
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    Ref<playerController> mainPlayerController;  ///< The wolf's own.
    Ref<Transform> vehicleTransform;  ///< The wolf's root.
    Ref<Transform> vehicleCameraTransform;

    // Slope alignment of the mesh pivot
    bool rotateCharacterModelToSurfaceEnabled = false;
    float maxCharacterRotationToSurface = 40;  ///< Degrees.
    float minSurfaceRotation = 5;  ///< Smaller tilts count as flat, degrees.
    float characterRotationToSurfaceSpeed = 10;
    float characterPositionAdjustmentToSurfaceSpeed = 10;
    float characterRotationToSurfaceRaycastDistance = 2.5f;
    Ref<Transform> characterPivotTransform;
    LayerMask surfaceRotationLayermask;

    // State
    float turnAmount = 0;  ///< Radians.
    float forwardAmount = 0;
    Ref<Transform> currentCameraPivotTransform;  ///< Whose forward steers.
    Ref<Transform> currentMainCameraTranform;  ///< Whose right steers.
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool addExtraRotationPaused = false;
    bool playerUsingInput = false;
    Vec3 currentMoveInput;
    Vec3 currentForwardDirection;
    Vec3 currentRightDirection;
    RaycastHit hit;

    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void setTurnOnState() override {}
    void inputHoldOrReleaseBrake(bool holdingButton) override {}
    bool isDrivingActive() const override { return driving; }
    void setNewMainCameraTransform(Ref<Transform> newTransform) override;
    void setNewPlayerCameraTransform(Ref<Transform> newTransform) override;
    void setUseForwardDirectionForCameraDirectionState(bool state) override;
    void setUseRightDirectionForCameraDirectionState(bool state) override;
    void setAddExtraRotationPausedState(bool state) override;
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void passInputToWolf();
    void alignPivotToSurface();
};

}
