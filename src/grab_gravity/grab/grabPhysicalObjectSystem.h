#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;

/// Lets an object, or a fallen character, be carried in the hands. A character whose grabbing allows carrying is
/// offered the object while it stands in the grab trigger; when it grabs, it is handed a record of how to hold the
/// object, and for the time of the carry the object's masses, layers, kinematic bodies and main collider change.
class grabPhysicalObjectSystem : public Component {
public:
    /// How the carrier holds the object: a copy of the settings of the same names, made anew on every grab.
    struct grabPhysicalObjectInfo {
        Ref<SceneObject> objectToGrab;
        bool IKSystemEnabled = true;
        bool changeAnimationSpeed = false;
        float animationSpeed = 1;
        bool setNewMovementTreeID = false;
        int newMovementTreeID = 0;
        bool applyAnimatorVelocityWithoutMoving = false;
        bool disableJumpOnGrabbedObject = false;
        bool disableRunOnGrabbedObject = false;
        bool disableCrouchOnGrabbedObjet = false;
        Ref<Transform> rightHandPosition;
        Ref<Transform> lefHandPosition;
        bool useRightHand = true;
        bool useLeftHand = true;
        bool useRightElbow = false;
        bool useLeftElbow = false;
        Ref<Transform> rightElbowPosition;
        Ref<Transform> lefElbowPosition;
        bool useRightHandForObjectParent = true;
        bool useAnimationGrabbingHand = false;
        int rightGrabbingHandID = 0;
        int leftGrabbingHandID = 0;
    };

    // Who may carry it
    bool grabObjectPhysically = true;  ///< Off: the trigger still sees users but offers nothing.
    LayerMask layerForUsers;

    // The object while carried
    Vec3 colliderScale;  ///< Size of the box that the carrier enables in the object's place.
    Vec3 colliderOffset;  ///< Metres from the object's place, in its axes, to the centre of that box.
    bool setRigidbodyMassValue = false;  ///< Every body gets `rigidbodyMassValue` and the layer "Ignore Raycast".
    float rigidbodyMassValue = 1;  ///< Kilograms.
    Tag tagForObjectWhenActive;  ///< "box" once first used empty.
    Tag tagForObjectWhenInactive;  ///< "Untagged" once first used empty.
    bool carryObjectOutOfPlayerBody = false;  ///< In third person it follows the carry place from outside the body.
    bool disableObjectColliderWhileGrabbed = false;

    // The carrier while carrying
    bool changeAnimationSpeed = false;
    float animationSpeed = 1;
    bool setNewMovementTreeID = false;
    int newMovementTreeID = 0;
    bool applyAnimatorVelocityWithoutMoving = false;
    bool disableJumpOnGrabbedObject = false;
    bool disableRunOnGrabbedObject = false;
    bool disableCrouchOnGrabbedObjet = false;

    // Views
    bool checkViewToGrabObject = false;
    bool canBeGrabbedOnFirstPerson = true;
    bool canBeGrabbedOnThirdPerson = true;

    // Poses under the carry parent
    Ref<Transform> referencePosition;
    bool useReferencePositionForEveryView = false;
    Ref<Transform> referencePositionFirstPerson;
    Ref<Transform> referencePositionThirdPerson;
    Ref<Transform> referencePositionFBA;  ///< Third person with full-body awareness; not for melee weapons.
    Ref<Transform> referencePositionToKeepObject;  ///< While put away on the body.
    bool useBoneToKeepObject = false;
    HumanBone boneToKeepObject = HumanBone::hips;
    bool useMountPointToKeepObject = false;
    std::string mountPointTokeepObjectName;

    // Hands
    bool IKSystemEnabled = true;  ///< Off: the object hangs from a hand bone.
    bool useRightHand = true;
    bool useLeftHand = true;
    Ref<Transform> rightHandPosition;
    Ref<Transform> lefHandPosition;
    bool useRightElbow = false;
    bool useLeftElbow = false;
    Ref<Transform> rightElbowPosition;
    Ref<Transform> lefElbowPosition;
    bool useAnimationGrabbingHand = false;
    int rightGrabbingHandID = 0;  ///< Grip pose of the right hand while carrying, as the animator numbers them.
    int leftGrabbingHandID = 0;  ///< The same for the left hand.
    bool useRightHandForObjectParent = true;

    bool setExtraListKinematic = false;
    List<Ref<Rigidbody>> extraListKinematic;

    // A melee weapon
    bool useMeleeAttackSystem = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;
    bool enableTransparencyOnFBA = false;

    // A limp character
    bool objectIsCharacter = false;
    Ref<SceneObject> character;  ///< The one with the ragdoll, which may not carry itself.
    Ref<Transform> characterBody;  ///< What the carried part returns under on the drop.

    // Events
    bool useEventsOnGrabDrop = false;
    Event<> eventOnGrab;
    Event<> eventOnDrop;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnStart;  ///< Sent to the user on the grab.
    List<std::string> remoteEventNameListOnEnd;  ///< Sent to the user on the drop.

    // Design-time only
    bool objectMeshInsideMainParent = false;
    Ref<Transform> objectMeshMainParent;
    bool useMeshCollider = false;
    bool useBoxCollider = false;
    bool showGizmo = false;
    Color gizmoColor{1, 0, 0, 1};

    Ref<SceneObject> objectToGrabParent;  ///< What is carried; this object when empty.
    Ref<Collider> grabObjectTrigger;
    Ref<Collider> mainCollider;

    // State
    bool objectGrabed = false;
    bool keepGrabbedObjectState = false;  ///< Put away on the body rather than held in the hands.
    List<Ref<grabObjects>> grabObjectsList;  ///< The users inside the trigger.
    Ref<Transform> currentObjectParent;
    Ref<grabObjects> grabObjectsManager;  ///< The carrier.
    Ref<SceneObject> currentUser;
    Ref<grabObjects> currentGrabObjectDetected;
    List<Ref<Rigidbody>> rigidbodyList;
    List<float> rigidbodyMassList;
    List<int> layerMaskList;
    Vec3 lastPositionBeforeGrabbed;
    Quat lastRotationBeforeGrabbed;
    Vec3 lastPositionBeforeDropped;
    Quat lastRotationBeforeDropped;
    Ref<Transform> lastParentAssigned;

    // Carrying
    void grabObject(Ref<SceneObject> currentPlayer);
    void dropObject();
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);

    /// Treats the character's first collider as entering the trigger now.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);

    void setGrabObjectTriggerState(bool state);
    void setMainColliderEnabledState(bool state);
    void removeAllGrabObjectsFound();
    void disableGrabPhysicalObject();
    void disableGrabPhysicalObjectComponent();
    void setActiveOrInactiveObjectState(bool state);
    void setGrabObjectPhysicallyEnabledState(bool state) { grabObjectPhysically = state; }
    void setKeepOrCarryGrabbebObjectState(bool state);
    void assignObjectParent(Ref<Transform> newParent) { currentObjectParent = newParent; }
    Ref<Transform> getCurrentObjectParent() const { return currentObjectParent; }
    void setLastParentAssigned(Ref<Transform> newParent) { lastParentAssigned = newParent; }
    Ref<Transform> getLastParentAssigned() const { return lastParentAssigned; }
    void activateReturnProjectilesOnContact();

    // Events
    void checkEventsOnGrabDrop(bool state);
    void checkRemoteEvents(bool state);
    void checkRemoteEventOnStart();
    void checkRemoteEventOnEnd();

    /// The carrier calls these after parenting the object; they leave it as it is.
    void checkParentAssignedState() {}
    void checkNewParentAssignedState(Ref<Transform> newParent) {}

    // Queries
    bool isGrabObjectPhysicallyEnabled() const { return grabObjectPhysically; }
    bool isCanBeGrabbedOnFirstPersonEnabled() const { return canBeGrabbedOnFirstPerson; }
    bool isCanBeGrabbedOnThirdPersonEnabled() const { return canBeGrabbedOnThirdPerson; }
    bool isUseReferencePositionForEveryViewActive() const { return useReferencePositionForEveryView; }
    Ref<Transform> getReferencePosition() const { return referencePosition; }
    Ref<Transform> getReferencePositionFirstPerson() const { return referencePositionFirstPerson; }
    Ref<Transform> getReferencePositionThirdPerson() const { return referencePositionThirdPerson; }
    Ref<Transform> getReferencePositionFBA() const { return referencePositionFBA; }
    bool hasObjectMeleeAttackSystem() const { return useMeleeAttackSystem; }
    Ref<grabPhysicalObjectMeleeAttackSystem> getMainGrabPhysicalObjectMeleeAttackSystem() const
    {
        return mainGrabPhysicalObjectMeleeAttackSystem;
    }
    Vec3 getLastPositionBeforeGrabbed() const { return lastPositionBeforeGrabbed; }
    Quat getLastRotationBeforeGrabbed() const { return lastRotationBeforeGrabbed; }
    Vec3 getLastPositionBeforeDropped() const { return lastPositionBeforeDropped; }
    Quat getLastRotationBeforeDropped() const { return lastRotationBeforeDropped; }

    // Design-time tools
    void setCharacter(Ref<SceneObject> newCharacter) { character = newCharacter; }
    void setCharacterBody(Ref<Transform> newBody) { characterBody = newBody; }
    void setObjectToGrabParent(Ref<SceneObject> newParent) { objectToGrabParent = newParent; }
    void setGrabObjectPhysicallyEnabledStateFromEditor(bool state) { grabObjectPhysically = state; }
    void setGrabObjectTriggerStateFromEditor(bool state) { setGrabObjectTriggerState(state); }
    void updateComponent() {}

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    void assignObjectToGrabParentIfNull();
    void setRigidbodyList();
};

}
