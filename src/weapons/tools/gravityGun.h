#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class artificialObjectGravity;
class grabbedObjectState;
class grabObjectProperties;
class playerCamera;
class playerController;
class playerWeaponSystem;
class simpleAnimationSystem;
class vehicleGravityControl;

/// Beside a firearm of the player: turns the weapon into a physics tool. While the weapon is active it aims along the
/// camera; a rigid body, character or vehicle that it may grab becomes the focused object. The grab input pulls it to
/// a hold point before the camera and keeps it floating there; holding fire charges a throw shown on a slider, and
/// letting go throws it along the aim. It can also give the held object a new direction of gravity. The weapon's input
/// and state events reach it from the scene.
class gravityGun : public Component {
public:
    enum class grabMode {
        powers,  ///< Marks the object as held by the player and allows the charged throw.
        realistic,  ///< Holds it without the marker and without a charge; `throwRealisticGrabbedObject` throws it.
    };

    // Reach
    float holdDistance = 3;  ///< Metres before the hold transform at which the object floats.
    float maxDistanceHeld = 4;  ///< Part of the free hold's distance limit.
    float maxDistanceGrab = 10;  ///< Length of the aim ray, in metres.
    float holdSpeed = 10;  ///< Velocity per metre between the hold point and the object.
    float rotationSpeed = 0;  ///< Rate of the held object's turn toward the camera.
    grabMode currentGrabMode = grabMode::powers;

    // Marks and rays
    Tag grabbedObjectTag;  ///< Given to the held object while held.
    std::string grabbedObjectLayer;
    LayerMask layer;  ///< What the aim ray hits.
    LayerMask gravityObjectsLayer;  ///< What an object with new gravity lands on.
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true;
    List<Tag> ableToGrabTags;

    // Rotor
    float rotorRotationSpeed = 20;  ///< Degrees per second while holding.
    float rotorRotationSpeedOnThrowCharge = 40;  ///< And while charging.

    // Charge: units of force, not seconds
    float minTimeToIncreaseThrowForce = 300;  ///< The charge must pass this for a charged throw.
    float increaseThrowForceSpeed = 1500;  ///< Added per second of holding fire.
    float extraThorwForce = 10;
    float maxThrowForce = 3500;  ///< The charge grows only below this; the slider's maximum.
    ForceMode powerForceMode = ForceMode::force;

    // Throw aim
    bool useThrowObjectsLayer = true;  ///< Throw toward what the aim hits, not straight along the camera.
    LayerMask throwObjectsLayerToCheck;

    // Realistic mode
    float throwPower = 0;  ///< Force per unit of mass.
    ForceMode realisticForceMode = ForceMode::force;

    // Fixed hold
    bool grabInFixedPosition = false;  ///< Keep the object where it was grabbed, relative to the camera.
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;

    // Remote events sent to the grabbed object
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;

    // Push on a release without a charged throw, per unit of mass
    bool useForceWhenObjectDropped = false;
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;

    // Looks and noise
    float alphaTransparency = 0.5f;
    bool enableTransparency = true;
    Ref<Shader> pickableShader;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;  ///< Least force magnitude that makes noise.

    bool canUseWeapon = true;
    bool showDebugPrint = false;

    // Events
    bool useEventOnObjectFound = false;
    Event<> eventOnObjectFound;
    Event<> eventOnObjectLost;
    bool useEventOnObjectGrabbedDropped = false;
    Event<> eventOnObjectGrabbed;
    Event<> eventOnObjectDropped;
    bool useEventOnLaunchObjects = false;
    Event<> eventOnLaunchObjects;
    bool useEventOnChangeGravityGunActiveState = false;
    Event<> eventOnGravityGunActive;
    Event<> eventOnGravityGunDeactivate;
    Event<> secondaryFunctionEventPressDown;
    Event<> secondaryFunctionEventPress;
    Event<> secondaryFunctionEventPressUp;

    // Links
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;
    Ref<simpleAnimationSystem> animationSystem;  ///< Shows the focus.
    Ref<Slider> powerSlider;
    bool useRotor = true;
    Ref<Transform> rotor;
    Ref<PhysicMaterial> highFrictionMaterial;  ///< Handed to an object with new gravity.

    // State
    bool weaponActive = false;
    bool objectFocus = false;
    Ref<SceneObject> currentObjectToGrabFound;
    Ref<SceneObject> objectHeld;
    Ref<Rigidbody> objectHeldRigidbody;
    Ref<SceneObject> currentCharacterGrabbed;  ///< Receives the remote events; a held character's body changes layer.
    bool objectIsVehicle = false;
    bool grabbedObjectIsRagdoll = false;  ///< A character held by its hips.
    bool grabbed = false;  ///< The grab has settled.
    float timer = 0;  ///< Seconds since the grab began, until it settles.
    float holdTimer = 0;  ///< The throw charge.
    bool chargingThrowObject = false;
    float currentMaxDistanceHeld = 0;
    float currentDistanceToGrabbedObject = 0;
    float orignalHoldDistance = 0;
    float currentGrabExtraDistance = 0;
    Ref<Transform> currentHoldTransform;
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    Ref<Transform> fixedGrabedTransform;  ///< "Fixed Grabbed Transform", made on the first grab and kept.
    bool grabbedObjectTagLayerStored = false;
    Tag originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    List<int> currentObjectGrabbedLayerList;
    RigidbodyConstraints objectHeldRigidbodyConstraints = RigidbodyConstraints::none;  ///< none: nothing saved.
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<vehicleGravityControl> currentVehicleGravityControl;
    Ref<grabbedObjectState> currentGrabbedObjectState;
    bool currentObjectWasInsideGravityRoom = false;
    Ref<SceneObject> currentObjectToThrow;
    Vec3 throwObjectDirection;  ///< Zero while unset.
    bool componentsInitialized = false;

    // Input, from the weapon's events
    void inputGrabObject();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputResetFixedGrabedTransformPosition();
    void activateSecondaryFunctionPressDown();
    void activateSecondaryFunctionPress();
    void activateSecondaryFunctionPressUp();

    // States
    void setWeaponActiveState(bool state);
    void setCanUseWeaponState(bool state);
    void initializeComponents();

    // Holding and throwing
    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    void addForceToLaunchObject();
    void launchObject();
    void dropObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void throwRealisticGrabbedObject();
    void setNewGravityToGrabbedObject();
    void addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force);
    void rotateRotor(float speed);
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPosition();

    // Queries
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    bool isGrabbedObject() const { return static_cast<bool>(objectHeld); }
    bool isCarryingObject() const { return grabbed; }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> objectToCheck) const
    {
        return objectToCheck && currentObjectToGrabFound == objectToCheck;
    }
    bool checkTypeObject(Ref<SceneObject> objectToCheck) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // The grab's steps
    bool chooseObjectToHold(Ref<SceneObject> objectToGrab, Ref<grabObjectProperties>& properties);
    void storeTagAndLayer();
    void takeBodyOutOfGravity();
    void markAsHeld();
    void placeHoldAnchor();

    // Each frame
    void checkAim();
    void setFocus(bool state);
    void holdObject();
    Vec3 holdPoint() const;
    void computeThrowDirection();
    bool acceptsThrowHit(const RaycastHit& throwHit) const;
    void restoreTagAndLayer();
    void pushWithDropForce();
    void checkNoise(Ref<SceneObject> thrownObject, float forceMagnitude) const;
    Ray aimRay() const;
    void debugPrint(std::string_view text) const;

    Routine resetFixedGrabedTransformRoutine();
    RoutineHandle holdResetRoutine;
};

}
