#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class artificialObjectGravity;
class vehicleGravityControl;

/// A zone that changes the gravity of what enters or leaves it. A character can be given regular gravity, zero
/// gravity, a new direction (fixed, the zone's up axis, or toward a centre), a flight to a surface, its probes
/// switched, or another gravity force. A vehicle's gravity control is driven; any other rigid body gets an object
/// gravity of its own. Teleport platforms, quick-travel stations and player-state triggers hand it a collider.
class setGravity : public Component {
public:
    enum class triggerType { enter, exit, both };

    // ---- What it affects ----

    bool useWithPlayer = false;  ///< Characters tagged `playerTag`.
    bool useWithNPC = false;  ///< Characters tagged `friendTag` or `enemyTag`.
    bool useWithVehicles = false;  ///< Vehicles with a gravity control.
    bool useWithAnyRigidbody = false;
    bool rotateVehicleToGravityDirection = false;
    bool useCenterPointOnVehicle = false;
    Tag playerTag{"Player"};
    Tag friendTag{"friend"};
    Tag enemyTag{"enemy"};
    /// Only bodies that carry `objectToUseArtificialGravitySystem` or already have an object gravity.
    bool checkOnlyForArtificialGravitySystem = false;
    triggerType typeOfTrigger = triggerType::enter;

    // ---- Gravity force ----

    bool setCustomGravityForce = false;
    float customGravityForce = 0;  ///< m/s², given to rigid bodies, and to characters with the next flag.
    bool setCustomGravityForceOnCharactersEnabled = false;

    // ---- What it does to a character: the first of these that is on ----

    bool setGravityMode = true;  ///< The character's gravity is changed at all.
    bool setRegularGravity = false;
    bool setZeroGravity = false;
    bool disableZeroGravity = false;
    bool movePlayerToGravityPosition = false;  ///< Fly to the surface that the probe below finds.
    Ref<Transform> raycastPositionToGetGravityPosition;  ///< Looks along its forward axis.
    LayerMask layermaskToGetGravityPosition;
    float teleportSpeed = 0;  ///< m/s of that flight.
    float rotationSpeed = 0;  ///< Of the turn during it.

    // ---- The direction ----

    bool useCustomGravityDirection = false;
    Vec3 customGravityDirection;  ///< The way things fall.
    bool useCenterPoint = false;  ///< Fall toward a centre.
    Ref<Transform> centerPoint;  ///< The zone's own transform when empty.
    bool useCenterPointList = false;  ///< Fall toward the closest of several centres.
    Shared<List<Ref<Transform>>> centerPointList = makeShared<List<Ref<Transform>>>();
    bool useCenterIfPointListTooClose = true;  ///< `centerPoint` wins over a list entry that is nearer than it.
    bool useCenterPointForRigidbodies = false;
    bool useCenterPointListForRigidbodies = false;
    bool useInverseDirectionToCenterPoint = false;

    // ---- How a character takes it ----

    bool changeGravityDirectionActive = false;  ///< Turn on the spot, instead of flying along the direction.
    bool rotateToSurfaceSmoothly = true;  ///< Fly along the direction and land; else stand on it at once.
    bool setCircumnavigateSurfaceState = false;
    bool circumnavigateSurfaceState = false;
    bool setCheckSurfaceInFrontState = false;
    bool checkSurfaceInFrontState = false;
    bool setCheckSurfaceBelowLedgeState = false;
    bool checkSurfaceBelowLedgeState = false;
    bool preservePlayerVelocity = true;  ///< The turn on the spot keeps the momentum.
    bool storeSetGravityManager = true;  ///< The zone claims the character, and does nothing more while it holds it.
    bool setTargetParent = false;  ///< After a turn on the spot the character rides on `targetParent`.
    Ref<SceneObject> targetParent;
    bool setRigidbodiesParent = false;  ///< Rigid bodies are parented to `targetParent`, else to nothing.

    // ---- Indicator, held objects, objects at start ----

    bool useAnimation = true;
    std::string animationName = "arrowAnim";
    Ref<ClipPlayer> mainAnimation;  ///< The zone's own when empty.
    bool dropObjectIfGabbed = true;  ///< A held object that enters is dropped first...
    bool dropObjectOnlyIfNotGrabbedPhysically = false;  ///< ...unless it is carried in the hands.
    bool useInitialObjectsOnGravityList = false;  ///< Treated as entering on the first frame.
    List<Ref<SceneObject>> initialObjectsOnGravityList;
    bool showDebugPrint = false;

    // ---- State ----

    List<Ref<artificialObjectGravity>> artificialObjectGravityList;  ///< The object gravities that it configured.
    List<Ref<SceneObject>> vehicleGameObjectList;  ///< The vehicles inside.
    Ref<SceneObject> objectToChangeGravity;  ///< The one being handled.
    Ref<SceneObject> currentGrabbedObject;
    Ref<vehicleGravityControl> currentVehicleGravityControl;
    bool initialObjectLisChecked = false;

    // ---- Operations ----

    /// Solid colliders only: a character's detection sphere never sets the zone off.
    void checkTriggerType(Ref<Collider> col, bool isEnter);
    void checkObjectGravityOnEnter(Ref<SceneObject> objectToCheck);
    void checkObjectGravityOnExit(Ref<SceneObject> objectToCheck);
    void checkObjectOnGravitySystem(Ref<SceneObject> objectToCheck, bool isEnter);
    /// The way things at that position fall.
    Vec3 getGravityDirection(Vec3 objectPosition);
    void reverseGravityDirection();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool isCharacter(const SceneObject& candidate) const;
    void checkCharacter(SceneObject& character, bool isEnter);
    void changeCharacterGravity(SceneObject& character);
    void checkRigidbody(SceneObject& candidate, bool isEnter);
    void dropIfHeld(SceneObject& candidate);
    void checkVehicle(SceneObject& vehicle, bool isEnter);
    void checkObjectGravity(SceneObject& body);
    void setRigidbodyParent(SceneObject& body);
};

}
