#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class objectOnWater;
class windOnObjectState;

/// A boat. It does not float by itself: its floating body (`objectOnWater`) carries it, and the boat hands that
/// body a push along its bow from the throttle and a turn about the camera's up through a chosen point. It creeps
/// forward while turning on the spot, jumps out of the water, brakes across the camera's up, stops pushing while it
/// lies over and rights itself. In sailing mode the throttle trims the sail and the wind on the sail pushes it,
/// weighted by the wind's angle to the sail and, if set, by the heading against the wind. The driver can make it
/// ride lower or higher (its density).
class boatController : public vehicleController {
public:
    struct otherVehicleParts {
        Ref<Transform> COM;  ///< Not read.
        Ref<SceneObject> chassis;  ///< Not read.
        Ref<Transform> SteeringWheel;  ///< Optional; turns about its local z with the steering.
        float steerAngleLimit = 0;  ///< Wheel degrees at full steering.
        float steerRotationSpeed = 0;  ///< Fraction a second by which the wheel follows.
    };

    struct vehicleSettings {
        LayerMask layer;  ///< Not read.
        Ref<SceneObject> vehicleCamera;  ///< Not read.
    };

    // Settings
    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float moveForwardSpeedMultiplier = 0;  ///< Push per unit of forward throttle on water.
    float moveBackwardSpeedMultiplier = 0;  ///< Push per unit of backward throttle on water.
    float forwardMovementLerpSpeed = 0.8f;  ///< Fraction a second the applied push follows; 0 or less: at once.
    float airControlAmount = 0;  ///< Push per unit of throttle out of the water.
    float airControlRotationAmount = 4;  ///< Turn degrees each physics step at full input out of the water.
    float brakeForce = 5;  ///< Fraction a second of the brake's damping.
    float rollRotationSpeed = 5;  ///< Turn degrees each physics step at full input on water.
    bool rollRotationReversed = false;  ///< Turn with +steering instead of -steering.
    float rotationExtraForwardMovement = 0.4f;  ///< Throttle used while turning without throttle (motor mode).
    float rotationLerpSpeed = 0.6f;  ///< Fraction a second the applied turn follows; 0 or less: at once.
    bool changeDensityEnabled = true;
    float densityChangeAmount = 0.05f;  ///< Density step per press.
    Vec2 densityClampValues;  ///< Lowest (x) and highest (y) density.
    float maxAngleRangeForProperOrientationForces = 45;  ///< Pushes and turns only while its roll is below, degrees.
    bool autoOrientateUpOnWater = false;
    float minAngleToAutoOrientateUpOnWater = 0;  ///< Roll, degrees, above which the righting push acts.
    float autoOrientateUpForceAmountOnWater = 0;  ///< Newtons of the righting push along the bow, on the water.
    bool autoOrientateUpOnAir = false;
    float minAngleToAutoOrientateUpOnAir = 0;  ///< Roll, degrees, above which the righting push acts in the air.
    float autoOrientateUpForceAmountOnAir = 0;  ///< Newtons of it in the air.
    bool checkWindState = false;  ///< Sailing mode.
    bool sailActive = false;  ///< The sail is up.
    bool ignoreWindForcesIfNotDrivingBoat = false;
    bool addWindForceIfSailNotActive = false;  ///< The wind pushes the hull while the sail is down.
    /// Times the wind's force, the push on the hull with the sail down.
    float windForceMultiplierIfSailNotActive = 0.5f;
    Ref<Transform> sailTransform;  ///< Turned about its local up as it is trimmed.
    Ref<Transform> sailDirectionTransform;  ///< The sail's facing, for the wind's angle.
    /// Times the wind's force and the sail's efficiency at its angle, the push of the sail.
    float sailWindSpeedMultiplier = 0;
    float sailRotationSpeed = 0;  ///< Fraction a second by which the sail follows its angle.
    float sailRotationClamp = 0;  ///< Widest sail angle, degrees; also the reference angle of the sail's push.
    float sailRotationAmount = 0;  ///< Degrees the sail angle changes each frame the throttle is held.
    bool checkBoatOrientationOnWind = false;  ///< Weaken the push when heading too far off the wind.
    float maxAngleToReduceSpeedOnIncorrectWindDirection = 0;  ///< Degrees off the wind beyond which the push weakens.
    /// Beyond it, the push is multiplied by this times the angle off the wind over 180 degrees.
    float reduceSpeedOnIncorrectWindDirectionMultiplier = 0;
    bool showWindDirectionObject = false;  ///< Turn a marker toward the wind.
    float windDirectionRotationSpeed = 0;  ///< A second, the share of the way that the marker turns to the wind.
    Event<> eventOnActiveWindDetection;
    Event<> eventOnDeactiveWindDetection;
    Event<> eventOnActiveSail;
    Event<> eventOnDeactiveSail;

    // State
    bool anyOnGround = false;  ///< In a water volume, as the floating body reports.
    float normalAngle = 0;  ///< Signed roll, degrees.
    bool properlyOrientedUp = false;
    float windAirSpeedMultiplier = 0;  ///< Sail efficiency, 0 to 1.
    float windAngle = 0;
    float regularWindAngle = 0;
    bool sailLookingRight = false;
    Vec3 forceToApply;
    float reducedSpeedOnIncorrectWindMultiplier = 0;
    float boatAngleWithWind = 0;
    Ref<objectOnWater> mainObjectOnWater;
    Ref<Transform> externalRotationForcePointTransform;  ///< The turn's axis passes through it.
    Ref<windOnObjectState> mainWindOnObjectState;
    Ref<Transform> windDirectionTransform;  ///< The wind marker.
    float originalJumpPower = 0;
    Vec3 moveInput;
    Ref<Transform> vehicleCameraTransform;
    float rotationToApply = 0;
    bool desiredJump = false;
    Vec3 externalRotationForcePoint;
    Vec3 totalForceToApply;
    float totalRotationToApply = 0;
    float forwardInput = 0;
    float currentSteeringWheelZAxisAngle = 0;
    float currentSailYAxisAngle = 0;

    // Driving model
    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}
    bool isDrivingActive() const override { return driving; }
    bool isVehicleOnGround() const override { return anyOnGround; }

    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();

    void inputToggleWindCheckState();
    void setWindCheckState(bool state);
    void checkEventOnWindStateChange(bool state);
    void inputToggleSailActive();
    void setSailActiveState(bool state);
    void checkEventOnSailStateChange(bool state);
    void inputIncreaseDensity();
    void inputDecreaseDensity();

    /// The sail's efficiency for wind `regularWindAngle` degrees off its facing, against the reference angle
    /// `clamp`: full along the facing and from 90 degrees on, none at the reference angle.
    static float sailEfficiency(float regularWindAngle, bool sailLookingRight, float clamp);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    Ref<vehicleGravityControl> gravity() const { return mainVehicleGravityControl; }
    Vec3 surfaceNormal() const;
    Vec3 cameraUp() const;
    void computeInputForces(float dt);
    void computeWindForces(float dt);
    void applyForces(float dt);
};

}
