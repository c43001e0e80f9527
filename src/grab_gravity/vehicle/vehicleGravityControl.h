/*
 * Holds a vehicle's own gravity: its settings, its running state and the calls that change them.
 * The state turns on currentNormal, which getCurrentNormal() hands out through the
 * gravityObjectManager base and isUsingRegularGravity() compares with regularGravity. The pull has
 * a strength in gravityForce, with originalGravityForce as the value to return to, and two
 * separate switches, useGravity and gravityForcePaused. The inline setters below only store their
 * argument, so a change counts from the next time the state is read.
 */
#pragma once
#include "grab_gravity/gravity/gravityObjectManager.h"

namespace Torvane {

// Forward declarations are enough, since the class holds these four types only through Ref.
class vehicleController;
class vehicleCameraController;
class vehicleHUDManager;
class inputActionManager;

/// Gives a vehicle a gravity of its own: a down force along the reverse of its current normal, the ground ray, the
/// gravity power that flies it to another surface, and riding on curved and moving objects.
class vehicleGravityControl : public gravityObjectManager {
public:
    struct otherSettings {
        LayerMask layer;  ///< Of every ray of the component.
        float speed = 10;  ///< Flight speed factor of the power.
        float accelerateSpeed = 20;
        float velocityToSearch = 10;  ///< Falling speed that starts a search below.
        float gravityMultiplier = 1;
        // Starts at zero, as vehicleRadius does, so a ray has no reach until the scene or code
        // gives it a length.
        float rayDistance = 0;  ///< Of the ground ray.
        float vehicleRadius = 0;  ///< Of the surface-search ray.
        Ref<Transform> centerOfMass;
        bool canUseGravityControl = false;
        float massDivider = 1000;
        Tag tagForCircumnavigate = "sphere";
        Tag tagForMovingObjects = "moving";
    };

    // Settings
    bool useGravity = true;
    float gravityForce = 9.8f;
    bool searchNewSurfaceOnHighFallSpeed = true;
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 10;
    bool checkSurfaceBelowOnRegularState = false;
    float timeToSetNullParentOnAir = 0.5f;  ///< Seconds a vehicle stays on a moving object after leaving it.
    bool changeDriverGravityWhenGetsOff = true;
    float circumnavigateRotationSpeed = 10;
    bool circumnavigateCurrentSurfaceActive = false;
    bool useLerpRotation = false;
    bool checkSurfaceBelowLedge = false;
    float surfaceBelowLedgeRaycastDistance = 3;
    float belowLedgeRotationSpeed = 10;
    float minAngleDifferenceToAdhereToSurface = 4;  ///< Degrees.
    // An up direction, not a pull. It has the same default as currentNormal, so
    // isUsingRegularGravity() is true until one of the two changes.
    Vec3 regularGravity{0, 1, 0};
    // Points away from the surface: with (0, 1, 0) the vehicle is pulled along (0, -1, 0).
    Vec3 currentNormal{0, 1, 0};
    bool startWithNewGravity = false;
    bool useVehicleRotation = false;
    bool adjustRotationToSurfaceFound = false;
    Vec3 newGravityToStart;
    otherSettings settings;
    Ref<Transform> gravityAdherenceRaycastParent;
    Ref<Transform> surfaceBelowRaycastTransform;
    Ref<vehicleController> mainVehicleController;
    Ref<Collider> gravityCenterCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<inputActionManager> actionManager;
    // Can be replaced while the game runs, through getCurrentCameraPivot().
    Ref<Transform> pivot;
    bool showGizmo = false;

    // State
    float originalGravityForce = 9.8f;
    bool gravityControlEnabled = false;
    bool OnGround = false;
    bool onGroundChecked = false;
    bool gravityPowerActive = false;
    bool powerActivated = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;
    bool searchAround = false;
    bool recalculatingSurface = false;
    bool rotating = false;
    bool circumnavigableSurfaceFound = false;
    bool useCenterPointActive = false;
    Ref<Transform> currentCenterPoint;
    bool surfaceFound = false;
    RaycastHit currentSurfaceFound;
    Vec3 surfaceNormal;
    Vec3 previousNormalDetected;
    float currentCircumnagivateRotationSpeed = 0;
    bool conservateSpeed = false;
    bool accelerating = false;
    Vec3 forwardAxisCamera;
    Vec3 rightAxisCamera;
    Vec3 forwardAxisMovement;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;
    Vec3 previousVelocity;
    bool addPreviousVelocityMagnitude = false;
    float previousVelocityMagnitude = 0;
    Ref<SceneObject> fatherDetected;
    Ref<SceneObject> currentObjectBelowVehicle;
    Ref<SceneObject> previousSurfaceBelowVehicle;
    float lastTimeParentFound = 0;
    bool gravityForcePaused = false;
    bool checkDownSpeedActive = true;
    Vec3 currentPosition;
    Vec3 currentUp;
    Vec3 rayPosition;
    Vec3 rayDirection;
    float gravityAdherenceRaycastParentAngleRotation = 0;
    float lastTimeRotateVehicleToRaycastDirection = 0;
    Ref<Transform> vehicleCamera;
    bool mainVehicleControllerLocated = false;

    Vec3 getCurrentNormal() const override { return currentNormal; }
    void setCustomNormal(Vec3 normal);
    void activateGravityPower(Vec3 dir, Vec3 right);
    void deactivateGravityPower();
    void changeGravityControlState(bool state);
    void inputEnableOrDisableGravityControl(bool state);
    void inputIncreasOrDecreaseGravitySpeed(bool state);
    void setCollisionDetected(const Collision& currentCollision);
    void rotateVehicleToRaycastDirection(Vec3 raycastDirection);
    void rotateVehicleToLandSurface(Vec3 hitNormal);
    void setUseCenterPointActiveState(bool state, Ref<Transform> newCenterPoint);
    // The argument is the reverse of the flag: true clears useGravity and false sets it. The
    // earlier value is not remembered, so unpausing a vehicle that was set up with useGravity off
    // turns it on.
    void pauseDownForce(bool state) { useGravity = !state; }
    // Independent of pauseDownForce(): each call writes its own flag, so a pause made with one is
    // not lifted by the other.
    void setGravityForcePausedState(bool state) { gravityForcePaused = state; }
    float getGravityForce() const { return gravityForce; }
    // Stores the value as given, with no range check, and leaves originalGravityForce alone so
    // that setOriginalGravityForce() can undo the change.
    void setNewGravityForce(float newValue) { gravityForce = newValue; }
    // Copies whatever originalGravityForce holds at that moment. With 9.8 there, a force set to 3
    // goes back to 9.8; calling it twice does no more than calling it once.
    void setOriginalGravityForce() { gravityForce = originalGravityForce; }
    // Compares directions only: a vehicle that was given a custom normal equal to regularGravity
    // counts as using regular gravity too.
    bool isUsingRegularGravity() const { return currentNormal == regularGravity; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    bool isGravityControlEnabled() const { return gravityControlEnabled; }
    bool changeDriverGravityWhenGetsOffActive() const { return changeDriverGravityWhenGetsOff; }
    void setCheckDownSpeedActiveState(bool state) { checkDownSpeedActive = state; }
    // Stores the pivot it is given and returns nothing, in spite of the "get" in its name.
    void getCurrentCameraPivot(Ref<Transform> newPivot) { pivot = newPivot; }
    void addParent(Ref<SceneObject> obj);
    void removeParent();
    void moveInTheAir(Vec3 newVel, float speedMultiplier, float massMultiplier, Vec3 movementDirection);

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

private:
    void searchSurface();
    void checkHighFallSpeed();
    void followSurface();
    void checkObjectsBelow();
    void landOn(const RaycastHit& hit);
    void setFatherDetectedAsParent();
    void setNullParent();
    void setNormalOnController(Vec3 normal);
    void setGravityControlUseOnController(bool state);
    void startCameraShake(std::string_view shakeName);
    void stopCameraShake();
    // Being const, it can only work out the rotation and return it; turning the target is left to
    // the caller.
    Quat alignedRotation(Ref<Transform> target, Vec3 normal) const;
    bool belongsToRiddenObject(Ref<SceneObject> obj) const;
    void restartRotation(Vec3 normal, int rotationSpeed);
    // The arguments are taken by value, so a rotation that runs over several frames keeps its own
    // copies and does not depend on variables of the caller.
    Routine rotateToSurface(Vec3 normal, int rotationSpeed);
    Routine rotateToLandSurface(Vec3 hitNormal);
    Routine activateCollider();

    RoutineHandle rotateRoutine;
    RoutineHandle colliderRoutine;
    bool firstCallAccepted = false;
};

}
