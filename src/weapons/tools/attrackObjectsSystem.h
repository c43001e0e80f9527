#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponSystem;

/// Beside a firearm of the player: pulls every tagged rigid body around the attraction point to that point and keeps
/// them there, then throws them all together toward what the camera aims at, with a force charged by holding fire.
/// Each carried object is marked as held, with this component's object as the holder. The weapon's input events reach
/// it from the scene.
class attrackObjectsSystem : public Component {
public:
    /// One pulled object, and what it was before the pull.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        Tag objectTag;
        int objectLayer = 0;
        Ref<Rigidbody> mainRigidbody;
    };

    // Settings
    bool attractionEnabled = false;
    bool attractionApplyForce = true;  ///< Pull by force; otherwise by setting the velocity.
    float attractionRadius = 20;  ///< Metres around `attractionPosition` that the search covers.
    LayerMask layerToSearch;
    float attractionVelocity = 10;  ///< Gain of the velocity hold.
    float attractionForce = 1000;  ///< Pull per unit of mass and second.
    ForceMode forceMode = ForceMode::force;
    float maxThrowForce = 3500;  ///< The charge grows only below this; the slider's maximum.
    float increaseThrowForceSpeed = 1500;  ///< Charge gained per second.
    List<Tag> tagToLocate;
    LayerMask layerToDamage;  ///< What the throw-aim ray hits.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;
    Event<> eventsOnActivateAttraction;
    Event<> eventOnDeactivateAttraction;
    Ref<Slider> powerSlider;
    Ref<Transform> mainCameraTransform;  ///< Aim origin and direction; the own transform until found.
    Ref<Transform> attractionPosition;
    Ref<Collider> playerCollider;
    Ref<SceneObject> playerGameObject;  ///< The own object until found.
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;

    // State
    bool attractionActive = false;
    bool carryingObjects = false;
    float currentForceToLaunchObjects = 0;  ///< The charge.
    Ref<Rigidbody> currentRigidbody;
    Vec3 attractDirection;
    Vec3 currentPosition;
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    RaycastHit hit;
    List<Shared<grabbedObject>> grabbedObjectList;
    float lastTimeActivateAttraction = 0;
    bool componentsInitialized = false;

    // Input, from the weapon's events
    void inputGrabObjects();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void setAttractionEnabledState(bool state) { attractionEnabled = state; }
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void initializeComponents();

    void checkGrabObject();
    void grabCloseObjects();
    void addForceToLaunchObjects();
    void dropObjects();
    void dropObject(const Shared<grabbedObject>& record, Vec3 aimPoint);

    bool isCarryingObjects() const { return carryingObjects; }

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    void pullObject(const Shared<grabbedObject>& record, Ref<Collider> collider);
    Vec3 throwAimPoint();
    bool holdTimePassed() const;

    Routine grabObjectsAfterDelay();
    RoutineHandle grabRoutine;
};

}
