#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabObjects;
class otherPowers;

/// A power of the character: one press lifts every grabbable object around (or the one the camera aims at) and keeps
/// them floating about carry points on the character; holding the launch input charges a force, and letting go throws
/// them all at the aimed point, or drops them when the charge stayed low.
class grabObjectsPowerSystem : public Component {
public:
    /// One lifted object.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        Ref<Transform> objectToFollowFirstPerson;
        Ref<Transform> objectToFollowThirdPerson;
        Tag objectTag;
        int objectLayer = 0;
        Ref<Rigidbody> mainRigidbody;
        Ref<Collider> objectCollider;
    };

    bool grabObjectsEnabled = false;

    // What is lifted
    float grabRadius = 10;  ///< Metres.
    List<Tag> ableToGrabTags;
    LayerMask layerToDetectObjects;
    LayerMask layerToDamage;  ///< Of the aim ray, for a single lift and for the launch point.
    bool grabSingleObjectOnCameraView = false;

    // Carrying and launching
    float carryObjectsSpeed = 5;  ///< Per second: velocity toward the carry point per metre away from it.
    float minForceToLaunchObjects = 300;  ///< A release above this charge launches; below it drops.
    float maxForceToLaunchObjects = 3500;
    float addForceToLaunchObjectsSpeed = 1200;  ///< Charge gained per second.
    float waitTimeToDropObjects = 1;  ///< Seconds after the lift before charging or releasing works.
    bool useCarryObjectsPositionOffset = false;
    Vec3 carryObjectsPositionOffset;

    // Events
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;
    bool useEventsOnThrowObjects = false;
    Event<> eventOnThrowObjects;
    Event<> eventOnDropObjects;
    Event<> eventOnGrabObject;

    // Where they float
    Ref<Transform> carryObjectsTransform;  ///< The search is centred one metre above it.
    List<Ref<Transform>> carryObjectsTransformFirstPersonList;
    List<Ref<Transform>> carryObjectsTransformThirdPersonList;
    bool useCarryObjectsAnimation = true;
    Ref<ClipPlayer> carryObjectsTransformAnimation;
    std::string carryObjectsAnimationName = "grabObjects";

    Ref<Slider> slider;  ///< The power bar.
    Ref<grabObjects> grabObjectsManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> mainPlayerCollider;

    // State
    bool carryingObjects = false;
    List<Shared<grabbedObject>> grabbedObjectList;
    bool firstPersonActive = false;
    bool firstPersonPreviouslyActive = false;
    float currentForceToLaunchObjects = 0;  ///< The charge.
    float lastTimeObjectsGrabbed = 0;
    bool playerCurrentlyBusy = false;
    bool canMove = true;

    // Input
    void inputGrabObjects();
    void inputHoldToLaunchObjects();
    void inputReleaseToLaunchObjects();

    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }

    /// Drops that one object, with no launch point, and forgets it.
    void checkIfDropObject(Ref<SceneObject> objectToCheck);

protected:
    void onPhysicsStep() override;

private:
    void grabObjectsAround();
    void grabSingleObject();
    void checkObjectToGrab(Ref<Collider> currentCollider, int ignoreRaycastLayerIndex);
    void dropObjects();
    void dropObject(grabbedObject& currentGrabbedObject, Vec3 launchPoint);
    /// What the view's middle rests on, past the character's own collider.
    bool aimedHit(RaycastHit& hit) const;
    bool canUsePower() const;
};

}
