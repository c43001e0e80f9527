#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class IKSystem;
class dashSystem;
class playerCamera;
class playerController;

/// Flying. While on, the body is pushed along the camera's view by the movement input, up and down by their own
/// inputs, and braked without input; the character turns to the camera's heading and a pivot in his body leans with
/// its pitch. A turbo multiplies the push, shakes the camera and widens its view. Designer-wired events turn it on.
class flySystem : public externalControllerBehavior {
public:
    // Settings
    bool flyModeEnabled = true;
    float flyForce = 0;  ///< Push per unit of input.
    float airFriction = 5;  ///< Braking, a second, on the velocity without input.
    float maxFlyVelocity = 50;  ///< Largest push.
    float flyHorizontalSpeedMultiplier = 1;  ///< Weight of sideways input.
    float flyVerticalSpeedMultiplier = 2;  ///< Weight of forward input.
    bool useForceMode = true;  ///< Push with `flyForceMode` rather than a plain force.
    ForceMode flyForceMode = ForceMode::force;
    bool moveUpAndDownEnabled = true;
    float flyMoveUpSpeed = 2;  ///< Push along the character's up while climbing.
    float flyMoveDownSpeed = 2;  ///< Push against the character's up while descending, in `flyForceMode`'s units.
    bool setNewDashID = false;  ///< Dash with another entry while flying.
    int newDashID = 0;
    bool turboEnabled = true;
    float flyTurboSpeed = 0;  ///< Factor on the push during turbo.
    float flyRotationSpeedTowardCameraDirection = 10;  ///< A second, the share of the turn and lean made.
    float flySpeedOnAimMultiplier = 0.5f;
    std::string shakeCameraStateName = "Use Fly Turbo";
    int regularAirID = -1;  ///< The animator's "Air ID" afterwards.
    int flyingID = 4;  ///< "Air ID" while flying.
    std::string flyingModeName = "Flying Mode";  ///< The body's inverse-kinematics state.
    bool useIKFlying = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<IKSystem> IKManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> mainCameraTransform;  ///< The camera, with its pitch.
    Ref<Transform> playerCameraTransform;  ///< The rig's base.
    Ref<Transform> playerTransform;
    Ref<dashSystem> mainDashSystem;
    Ref<Transform> COM;  ///< The pivot in the body that leans.

    // State
    bool flyModeActive = false;
    bool turboActive = false;
    bool playerIsMoving = false;
    bool movingUp = false;
    bool movingDown = false;
    float velocityMagnitude = 0;
    bool flyForcesPaused = false;
    Vec3 totalForce;
    float currentAimSpeedMultipler = 1;
    bool originalFlyModeEnabled = true;
    int previousDashID = -1;  ///< -1: none saved.

    void enableOrDisableFlyingMode(bool state);
    void disableExternalControllerState() override { enableOrDisableFlyingMode(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;
    void checkPauseStateDuringExternalForceOrBehavior() override { flyForcesPaused = true; }
    void checkResumeStateAfterExternalForceOrBehavior() override;
    void setFlyModeEnabledState(bool state);
    void setOriginalFlyModeEnabledState();
    void setEnableExternalForceOnFlyModeState(bool state);
    bool isFlyModeActive() const { return flyModeActive; }

    // Input
    void inputMoveUp(bool state);
    void inputMoveDown(bool state);
    void enableOrDisableVerticalMovementUp(bool state);
    void enableOrDisableVerticalMovementDown(bool state);
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);

    /// The flight, each physics step.
    void updateControllerBehavior() override;
    /// Brings the leaning pivot upright over a quarter of a second.
    void resetCOMRotation();

protected:
    void onStart() override;

private:
    void leanWithCamera(Vec3 direction);
    Routine resetCOMRotationCoroutine();

    RoutineHandle resetCOMRotationRoutine;
};

}
