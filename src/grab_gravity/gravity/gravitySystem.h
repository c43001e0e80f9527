#pragma once
#include "grab_gravity/gravity/gravityObjectManager.h"
#include "platform/gameplay.h"

namespace Torvane {

class otherPowers;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class setGravity;
class zeroGravityRoomSystem;

/// Gives a character a gravity direction of its own, so that it can stand on walls and ceilings, walk around spheres
/// and float. A "normal" is always the character's up direction.
///
/// The gravity power lifts the character, lets it hover while the player aims the camera, flies it that way, and
/// turns it to stand on the surface that it meets. Switching the power off turns it back to regular gravity.
class gravitySystem : public gravityObjectManager {
public:
    // ---- What every frame reads, first: a crowd's men each read it anew every frame ----

    Ref<playerController> playerControllerManager;
    bool usedByAI = false;
    bool onGround = false;
    bool gravityPowerActive = false;  ///< The normal is not the regular one, or the power is in use.
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool arrowLocated = false;
    bool cursorLocated = false;
    bool lifting = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;  ///< The search is a fast fall's.
    bool choosingDirection = false;
    bool powerActivated = false;  ///< Lifting, hovering or flying.
    bool rotating = false;
    bool recalculatingSurface = false;  ///< The normal follows the surface.
    bool circumnavigableSurfaceFound = false;
    bool playerIsChildOfParentActive = false;
    bool updateCurrentNormalByExternalTransformActive = false;
    bool ignoreRecalculateSurface = false;
    bool circumnavigateCurrentSurfaceActive = false;  ///< Also in regular gravity.
    bool checkCircumnavigateSurfaceOnZeroGravity = true;
    bool checkSurfaceBelowOnRegularState = false;  ///< Also ride moving objects in regular gravity.
    Ref<Transform> currentSurfaceBelowPlayer;
    Ref<Transform> previousSurfaceBelowPlayer;

    // ---- Links ----

    Ref<otherPowers> powers;
    Ref<playerInputManager> playerInput;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<playerCamera> playerCameraManager;
    Ref<SceneObject> playerCameraGameObject;  ///< The camera rig, which is turned with the body.
    Ref<Transform> pivotCameraTransform;  ///< Where the ray that looks for a surface starts.
    Ref<Transform> mainCameraTransform;
    Ref<Transform> gravityCenter;  ///< The child that carries the body mesh.
    Ref<SphereCollider> gravityCenterCollider;  ///< Stands in for the capsule during a flight.
    Ref<CapsuleCollider> playerCollider;

    // ---- The normal (gravitySystem.cpp) ----

    LayerMask layer;  ///< The surfaces that every probe may hit.
    Vec3 regularGravity{0, 1, 0};
    bool startWithNewGravity = false;
    bool usePlayerRotation = false;  ///< Take the first normal from how the character was placed...
    bool adjustRotationToSurfaceFound = false;  ///< ...or from the surface under its feet.
    Vec3 newGravityToStart;
    bool showGizmo = false;

    Vec3 currentNormal{0, 1, 0};
    Vec3 currentRotatingNormal;  ///< The normal being turned to, or else the current one.
    bool dead = false;
    bool firstPersonView = false;
    float normalGravityMultiplier = 0;  ///< The controller's, as the designer gave it.
    Ref<setGravity> currentSetGravityManager;  ///< The gravity zone that last claimed the character.

    /// Stands the character and its camera rig on the normal at once.
    void setNormal(Vec3 normal);
    Vec3 getCurrentNormal() const override { return currentNormal; }
    /// Touches neither the controller nor the body.
    void setCurrentNormal(Vec3 newValue) { currentNormal = newValue; }
    Vec3 getRegularGravity() const { return regularGravity; }
    bool isUsingRegularGravity() const { return currentNormal == regularGravity; }
    Vec3 getCurrentRotatingNormal() const { return currentRotatingNormal; }
    void updateCurrentRotatingNormal(Vec3 newNormal) { currentRotatingNormal = newNormal; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    Ref<Transform> getGravityCenter() const override { return gravityCenter; }
    Ref<setGravity> getCurrentSetGravityManager() const { return currentSetGravityManager; }
    void setCurrentSetGravityManager(Ref<setGravity> currentSetGravity)
    {
        currentSetGravityManager = currentSetGravity;
    }
    void onGroundOrOnAir(bool state) override;
    /// Dying switches the power off.
    void death(bool state);
    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

    /// The rotation that stands a transform on a normal, keeping its heading as far as possible.
    static Quat alignedToNormal(const Transform& subject, Vec3 normal);

    // ---- What shows the change: colour, arrow and cursor (gravitySystem.cpp) ----

    Ref<Renderer> playerRenderer;
    bool changeModelColor = false;
    List<bool> materialToChange;  ///< For each of the renderer's materials, whether to colour it.
    Color powerColor;
    Ref<SceneObject> arrow;
    bool checkGravityArrowStateActive = true;  ///< Show the arrow only while the gravity is changed.
    Ref<SceneObject> cursor;  ///< Shown while the player chooses a direction.

    Color originalPowerColor;
    bool gravityArrowCurrentlyActive = false;
    bool cursorActive = false;

    /// Fades the body to the power's colour (true) or back to white.
    void changeColor(bool state);
    void setMeshCharacter(Ref<SkinnedMeshRenderer> currentMeshCharacter);
    void setGravityArrow(Ref<SceneObject> obj) { arrow = obj; }
    void setGravityArrowState(bool state);
    /// The arrow is hidden in first person (true).
    void changeCameraView(bool state);
    void setFirstPersonView(bool state) { firstPersonView = state; }

    // ---- The gravity power (power.cpp) ----

    bool gravityPowerEnabled = false;
    bool gravityPowerInputEnabled = false;
    bool liftToSearchEnabled = false;  ///< Hover and choose first; otherwise fly at once where the camera looks.
    bool randomRotationOnAirEnabled = false;  ///< The body also tumbles in a fast fall.
    bool stopAimModeWhenSearchingSurface = false;
    float searchSurfaceSpeed = 5;  ///< The flight's speed is this times the character's weight.
    float accelerateSpeed = 20;  ///< Added while accelerating.
    float airControlSpeed = 5;  ///< Of steering during the flight.
    float highGravityMultiplier = 0;  ///< The controller's gravity multiplier while accelerating.
    float hoverSpeed = 0;  ///< The bobbing's frequency, in radians a second.
    float hoverAmount = 0;  ///< Metres up and down of the bobbing while hovering.
    float hoverSmooth = 0;  ///< The bobbing's top speed.
    float rotateAmount = 40;  ///< The tumbling's degrees a second.
    bool searchNewSurfaceOnHighFallSpeed = true;  ///< A fast fall in changed gravity lands on whatever it meets.
    float minSpeedToSearchNewSurface = 15;
    bool pauseSearchNewSurfaceOnHighFallSpeedOnReverseGravityInput = true;
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 15;  ///< m/s of fall in changed gravity beyond which the camera shakes.
    bool cameraShakeCanBeUsed = true;
    bool useEventsOnUseGravityPowerStateChange = false;
    Event<> eventsOnUseGravityPowerStateEnabled;
    Event<> eventsOnUseGravityPowerStateDisabled;

    static constexpr float liftDuration = 0.75f;

    bool hovering = false;
    bool searchAround = false;  ///< A contact may still redirect the flight.
    bool searchNewSurfaceOnHighFallSpeedPaused = false;
    bool turning = false;  ///< The body mesh tumbles.
    bool accelerating = false;
    float timer = liftDuration;  ///< Seconds of lift left.
    Vec3 gravityDirection;  ///< Of the flight.
    Vec3 rightAxis;
    Vec3 turnDirection;  ///< The tumbling's axis.

    void inputSetGravityPowerState(bool enablePower);
    void inputChangeGravitySpeed(bool increaseSpeed);
    void inputToggleReverseGravity();
    void setGravityPowerState(bool enablePower);
    /// The first use lifts or hovers, and the second flies.
    void activateGravityPower();
    /// Turns back to regular gravity.
    void deactivateGravityPower();
    /// Ends the power at once and stands the body upright, but leaves the normal as it is.
    void stopGravityPower();
    void disableGravityPowerIfOnAir();
    /// Flies along `dir` until a surface is met.
    void changeOnTrigger(Vec3 dir, Vec3 right);
    void changeMovementVelocity(bool value);
    /// Turns to a new normal on the spot.
    void changeGravityDirectionDirectly(Vec3 normal, bool preserveVelocity);
    /// The same, given the new down direction.
    void changeGravityDirectionDirectlyInvertedValue(Vec3 down, bool preserveVelocity);
    void setPowerActivateState(bool state);
    void setHoverState(bool state) { hovering = state; }
    void setGravityPowerEnabledState(bool state) { gravityPowerEnabled = state; }
    void setGravityPowerInputEnabledState(bool state) { gravityPowerInputEnabled = state; }
    void setCameraShakeCanBeUsedState(bool state);
    bool isSearchingSurface() const override { return searchingSurface; }
    bool isPlayerSearchingGravitySurface() const override { return powerActivated; }

    // ---- Turning to a new normal (rotation.cpp) ----

    float rotateToSurfaceSpeed = 2;  ///< A turn lasts one over its speed, in seconds.
    float rotateToRegularGravitySpeed = 2;
    bool preserveVelocityWhenDisableGravityPower = false;

    Ref<Transform> externalGravityCenter;  ///< The pivot from which the character and its rig hang during a turn.
    bool preservingVelocity = false;
    Vec3 previousRigidbodyVelocity;
    float extraMultiplierPreserveVelocity = 0;  ///< How much of that velocity comes back after the turn.

    /// Turns about the gravity centre.
    void checkRotateToSurface(Vec3 normal, float rotSpeed);
    /// Turns about the feet.
    void checkRotateToSurfaceWithoutParent(Vec3 normal, float rotSpeed);
    void stopRotateToSurfaceCoroutine() { stopRoutine(surfaceRotationRoutine); }
    void stopRotateToSurfaceWithOutParentCoroutine() { stopRoutine(surfaceRotationRoutine); }
    /// Turns only the body mesh; the zero vector puts it back to rest.
    void checkRotateCharacter(Vec3 normal);
    bool isCharacterRotatingToSurface() const { return rotating; }

    // ---- Curved and moving surfaces (surfaces.cpp) ----

    Tag tagForCircumnavigate{"sphere"};  ///< Surfaces that the character walks all the way around.
    Tag tagForMovingObjects{"moving"};  ///< Surfaces that it rides on.
    float circumnavigateRotationSpeed = 10;
    bool useLerpRotation = false;
    float raycastDistanceToCheckBelowPlayer = 10;  ///< While in the air.
    bool useInfiniteRaycastDistanceToCheckBelowPlayer = false;
    float timeToSetNullParentOnAir = 0.5f;

    Ref<Transform> gravityAdherenceRaycastParent;  ///< Carries the next two probes, and turns with the move input.
    bool checkSurfaceBelowLedge = false;  ///< Roll over edges.
    Ref<Transform> surfaceBelowRaycastTransform;
    float surfaceBelowLedgeRaycastDistance = 3;
    float belowLedgeRotationSpeed = 10;
    bool checkSurfaceInFront = false;  ///< Climb onto what stands ahead.
    Ref<Transform> surfaceInFrontRaycastTransform;
    float surfaceInFrontRaycastDistance = 0.5f;
    float surfaceInFrontRotationSpeed = 10;

    bool surfaceFound = false;
    RaycastHit currentSurfaceFound;
    Vec3 surfaceNormal{0, 1, 0};
    float currentCircumnagivateRotationSpeed = 0;
    float gravityAdherenceRaycastParentAngleRotation = 0;
    Ref<SceneObject> fatherDetected;  ///< What the character rides on.
    float lastTimeParentFound = 0;
    Ref<Transform> currentUpdateCurrentNormalByExternalTransform;

    bool isCurcumnavigating() const { return circumnavigableSurfaceFound; }
    Ref<Transform> getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer; }
    void setCircumnavigateSurfaceState(bool state);
    void setCheckSurfaceInFrontState(bool state) { checkSurfaceInFront = state; }
    void setCheckSurfaceBelowLedgeState(bool state) { checkSurfaceBelowLedge = state; }
    void setIgnoreRecalculateSurfaceState(bool state) { ignoreRecalculateSurface = state; }
    /// While on, the normal is that transform's up axis.
    void setUpdateCurrentNormalByExternalTransformState(bool state, Ref<Transform> newTransform,
                                                        bool ignoreRecalculateSurfaceValue);
    /// Rides on the object, or on the one that its `parentAssignedSystem` names.
    void addParent(Ref<SceneObject> obj);
    void removeParent();
    /// Re-parents both the character and its camera rig.
    void setNewParent(Ref<Transform> newParent);
    /// Back under what the character rides on, or under nothing.
    void setCorrectParent();
    void setFatherDetectedAsParent();
    void setExternalGravityCenterAsParent() { setNewParent(externalGravityCenter); }
    void setNullParent() { setNewParent(nullptr); }

    // ---- Zero gravity and free floating (weightless.cpp) ----

    bool startWithZeroGravityMode = false;
    bool canResetRotationOnZeroGravityMode = false;
    float resetRotationZeroGravitySpeed = 0;  ///< The turn upright, or onto a surface flown to, takes 1/this seconds.
    bool canAdjustToForwardSurface = false;
    Ref<Transform> forwardSurfaceRayPosition;
    float maxDistanceToAdjust = 0;  ///< Metres ahead within which a surface can be flown to.
    float adjustToForwardSurfaceSpeed = 0;  ///< m/s of the flight to that surface.
    bool setOnGroundStateOnTeleportToSurfaceOnZeroGravity = false;
    bool useEventsOnZeroGravityModeStateChange = false;
    Event<> evenOnZeroGravityModeStateEnabled;
    Event<> eventOnZeroGravityModeStateDisabled;
    bool canActivateFreeFloatingMode = false;
    bool useEventsOnFreeFloatingModeStateChange = false;
    Event<> evenOnFreeFloatingModeStateEnabled;
    Event<> eventOnFreeFloatingModeStateDisabled;

    bool teleportInProcess = false;
    bool playerInsideGravityRoom = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    /// Switching it off turns the character back to regular gravity.
    void setZeroGravityModeOnState(bool state);
    void setZeroGravityModeOnStateWithOutRotation(bool state);
    bool isZeroGravityModeOn() const { return zeroGravityModeOn; }
    /// Refused in zero gravity.
    void setfreeFloatingModeOnState(bool state);
    void changeFreeFloatingModeOnState() { setfreeFloatingModeOnState(!freeFloatingModeOn); }
    void setfreeFloatingModeOnStateWithDelay(float delayAmount, bool state);
    void stopSetfreeFloatingModeOnStateWithDelayCoroutine() { stopRoutine(freeFloatingRoutine); }
    void setCanActivateFreeFloatingModeState(bool state) { canActivateFreeFloatingMode = state; }
    void inputResetRotationOnZeroGravity();
    void inputAdjustToSurfaceOnZeroGravity();
    void rotateCharacterInZeroGravityMode(Vec3 normal, float rotSpeed);
    /// Despite its name, glides there, turning to the normal on the way.
    void teleportPlayer(Vec3 teleportPosition, float teleportSpeed, Vec3 normal, float rotSpeed);
    /// Gives the control back, but leaves the character hanging from its pivot.
    void stopTeleporting();
    bool isTeleportInProcess() const { return teleportInProcess; }
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> gravityRoom);
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }
    bool isPlayerInsiderGravityRoom() const { return playerInsideGravityRoom; }
    void addObjectToCurrentZeroGravityRoomSystem(Ref<SceneObject> objectToAdd);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Ref<Transform> cameraRig() const { return playerCameraGameObject->transform(); }
    /// Makes it the current normal, here and on the controller.
    void adoptNormal(Vec3 normal);
    /// Only the level's own solid geometry can be stood on.
    static bool isFixedSurface(const Collider& collider);
    void applyStartingNormal();
    void updateArrow();
    void updateCursor();
    Routine fadeBodyColor(bool toPowerColor);

    bool canUsePower() const;
    bool carriesWeapon() const;
    bool isUpperBodyBusy() const;
    bool canRotatePlayer() const;
    void setFlyingState(bool state);
    void setFlightColliders(bool state);
    void startHovering();
    void startFlight(Vec3 direction, Vec3 right);
    void leaveSurface();
    void clearPowerPhases();
    void updateLift();
    void updateSearch();
    void steerFlight();
    void landOn(const RaycastHit& hit);
    void endSearch();
    void checkFastFall();
    void rotateMeshPlayer();
    void enableCameraShake();
    void disableCameraShake();
    void checkKeepPower();
    void checkKeepWeapons();
    void checkEventsOnUseGravityPowerStateChange(bool state);

    bool isTurningOnPivot() const;
    void keepVelocityAcrossTurn(float multiplier);
    void hangFromPivot(Vec3 position, Quat rotation);
    void leavePivot();
    void finishSurfaceRotation(Vec3 normal);
    void setRotatingToSurfaceState(bool state);
    void checkOnGroundOrAirState();
    Routine rotateToSurface(Vec3 normal, float rotSpeed);
    Routine rotateToSurfaceWithoutParent(Vec3 normal, float rotSpeed);
    Routine rotateBodyMesh(Vec3 normal);

    bool isWeightless() const { return zeroGravityModeOn || freeFloatingModeOn; }
    bool sticksToSurfaces() const;
    void probe(Vec3 origin, Vec3 direction, float distance, float rotationSpeed);
    void followSurface();
    void probeSurfaces();
    Vec3 aimProbes();
    void turnTowardSurfaceNormal();
    void trackSurfaceBelow();
    void trackSurfaceInChangedGravity();
    void trackSurfaceInRegularGravity();
    void leaveParentUnlessOn(Ref<Transform> surface);

    bool canUseZeroGravityInput() const;
    void applyZeroGravityMode(bool state);
    void setPlayerControlState(bool state);
    void checkEventsOnZeroGravityModeStateChange(bool state);
    void checkEventsOnFreeFloatingModeStateChange(bool state);
    Routine setFreeFloatingAfter(float delay, bool state);
    Routine rotateInZeroGravity(Vec3 normal, float rotSpeed);
    Routine flyToSurface(Vec3 target, float speed, Vec3 normal, float rotSpeed);

    RoutineHandle surfaceRotationRoutine;
    RoutineHandle meshRotationRoutine;
    RoutineHandle colorRoutine;
    RoutineHandle freeFloatingRoutine;
    RoutineHandle zeroGravityRotationRoutine;
    RoutineHandle teleportRoutine;
};

}
