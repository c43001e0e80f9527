#pragma once
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;

/// Picks up, carries and throws physical objects.
class grabObjects : public Component {
public:
    /// One hand's hold on the carried object.
    struct handInfo {
        LimbGoal IKGoal = LimbGoal::leftHand;
        LimbHint IKHint = LimbHint::leftElbow;
        float currentHandWeight = 0;
        bool useHand = false;
        Ref<Transform> handTransform;
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
        bool useAnimationGrabbingHand = false;
        int grabbingHandID = 0;
    };

    bool carryingPhysicalObject = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    bool grabObjectsInputPaused = false;
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;
    Ref<SceneObject> objectHeld;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    bool isGrabbedObject() const { return static_cast<bool>(objectHeld); }
    // TODO(grab_gravity): tell whether the held object is a melee weapon being carried
    bool isCarryingMeleeWeapon() const { return false; }

    bool useObjectToGrabFoundShader = false;  ///< It outlines the object that it could grab.
    // TODO(grab_gravity): tell whether that is the object, or physical object, to grab now
    bool isCurrentObjectToGrabFound(Ref<SceneObject> target) const { return false; }

    // TODO(grab_gravity): tell whether the object is free to be placed
    bool checkIfObjectCanBePlaced(Ref<SceneObject> candidate) const { return true; }
    // TODO(grab_gravity): grab the object at once
    void grabPhysicalObjectExternally(Ref<SceneObject> target) {}
    // TODO(grab_gravity): drop the held object
    void dropObject() {}
    // TODO(grab_gravity): drop a physical object
    void checkIfDropObject() {}
    // TODO(grab_gravity): drop the object if it is the one held
    void checkIfDropObject(Ref<SceneObject> target) {}
    // TODO(grab_gravity): drop an object that is held from afar
    void checkIfDropObjectIfNotPhysical(bool disableAim) {}
    // TODO(grab_gravity): drop the object, or put it away if it is a weapon
    void checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon() {}
    // TODO(grab_gravity): put the object away or take it in hand
    void keepOrCarryGrabbebObject(bool keepGrabbedObject) {}
    // TODO(grab_gravity): seat the carried object for the view
    void checkPhysicalObjectGrabbedPosition(bool isFirstPerson) {}
    // TODO(grab_gravity): show or hide the grab cursor
    void setAimingState(bool state) {}
    // TODO(grab_gravity): show or hide the general cursor
    void enableOrDisableGeneralCursorFromExternalComponent(bool state) {}

    // TODO(grab_gravity): raise the carrying strength and its stat
    void increaseStrengthAmountAndUpdateStat(float extraValue) {}

    // Carrying in the hands
    bool grabObjectsPhysicallyEnabled = true;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    // TODO(grab_gravity): carry the object as the record says
    void grabPhysicalObject(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> grabInfo) {}
    // TODO(grab_gravity): let go of the object carried in the hands
    void dropPhysicalObject() {}
    // TODO(grab_gravity): offer the object as a carry candidate, once
    void addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab) {}
    // TODO(grab_gravity): stop offering the object
    void removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab) {}
    // TODO(grab_gravity): let the carried weapon send projectiles back
    void activateReturnProjectilesOnContact() {}

    // TODO(grab_gravity): select the closest physical candidate; -1 while carrying
    int getClosestPhysicalObjectToGrab() { return -1; }
    // TODO(grab_gravity): grab the selected candidate, or what the camera ray hits
    void grabObject() {}
};

}
