#pragma once
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "platform/gameplay.h"

namespace Torvane {

class IKSystem;
class artificialObjectGravity;
class grabbedObjectMeleeAttackSystem;
class grabObjectProperties;
class grabbedObjectState;
class gravitySystem;
class movableDoor;
class otherPowers;
class outlineObjectSystem;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatsSystem;
class playerWeaponsManager;
class railMechanism;
class usingDevicesSystem;

/// The character's hands for loose objects: it finds something to pick up, holds it floating in front of the camera
/// or carries it in both hands, lets the player turn it and bring it nearer, and drops or throws it again.
///
/// Two sources offer things to pick up. While the character is in grab aim (first person, or a power's aim), a ray
/// from the camera finds the object in the middle of the view. Without aim, the carry triggers of the objects
/// (`grabPhysicalObjectSystem`) that the character stands beside offer themselves, and the nearest wins. An object
/// whose carry component allows it is carried in the hands, with the hands placed on it; anything else floats.
///
/// Sources by topic: `grabObjects.cpp` (the frame and the small operations), `holding.cpp` (grabbing, the floating
/// hold, zoom, turning and the drop), `throwing.cpp`, `carrying.cpp` (in the hands) and `candidates.cpp` (what to
/// pick up, its outline, icon, prompt and weight).
class grabObjects : public Component {
public:
    /// `powers` holds telekinetically beside the powers, with rails, gears, smoke and charged throws; `realistic` is a
    /// plain hold whose power fire throws with a fixed power.
    enum class grabMode { powers = 0, realistic = 1 };

    /// One hand's hold on the carried object, read by the character's inverse kinematics.
    struct handInfo {
        std::string Name;
        LimbGoal IKGoal = LimbGoal::leftHand;  ///< The right-hand goal takes a carry's right-hand values.
        LimbHint IKHint = LimbHint::leftElbow;
        float currentHandWeight = 0;
        float weightLerpSpeed = 0;  ///< Not read: a carry's hand takes its full weight at once.
        bool useHand = false;
        Ref<Transform> handTransform;  ///< The target on the carried object.
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
        bool useAnimationGrabbingHand = false;
        int grabbingHandID = 0;  ///< The grip pose.
    };

    // ---- Holding (holding.cpp) ----

    grabMode currentGrabMode = grabMode::powers;
    bool grabObjectsEnabled = false;  ///< Finding and grabbing by aim.
    bool grabObjectsPhysicallyEnabled = true;  ///< Carry triggers may offer their objects.
    bool usedByAI = false;  ///< No frame or step work: the AI grabs by calls.
    float holdDistance = 3;  ///< Metres in front of the hold point at which a held object floats.
    float maxDistanceHeld = 4;  ///< Metres an object may lag behind before it is dropped.
    float maxDistanceGrab = 10;  ///< Length of the aim ray.
    float holdSpeed = 10;  ///< A held body's velocity is its offset from the target times this, per second.
    LayerMask layer;  ///< What the aim ray hits.
    List<Tag> ableToGrabTags;
    bool canGrabVehicles = true;
    Tag grabbedObjectTag;  ///< Worn by a held object while held.
    std::string grabbedObjectLayer;  ///< By name.
    bool objectCanBeRotated = false;
    float rotateSpeed = 0;  ///< Turn per unit of look input while the rotate input is held.
    float rotationSpeed = 0;  ///< How fast a held object turns to the camera's rotation.
    bool rotateToCameraInFreePosition = false;
    bool rotateToCameraInFixedPosition = false;
    bool grabInFixedPosition = false;  ///< The object keeps where it was, relative to the camera, when grabbed.
    float closestHoldDistanceInFixedPosition = 0;  ///< Metres; the nearest that zoom pulls a fixed hold.
    bool useGrabbedObjectOffsetThirdPerson = false;
    Vec3 grabbedObjectOffsetThirdPerson;  ///< Along the hold point's right, up and forward axes.
    bool canUseZoomWhileGrabbed = false;
    float zoomSpeed = 0;  ///< Metres a second of zoom input, and the speed of the fixed hold's reset.
    float maxZoomDistance = 0;
    float minZoomDistance = 0;
    bool enableTransparency = true;  ///< A floating object is made see-through.
    float alphaTransparency = 0.5f;
    Ref<Shader> pickableShader;  ///< Looked up by `defaultShaderName` when empty.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useGrabbedParticles = false;  ///< Powers mode: smoke follows the held object.
    List<Ref<SceneObject>> particles;  ///< 0 grab effect, 1 charge effect, 2 launch effect, 3 smoke template.
    Ref<Transform> grabZoneTransform;  ///< Where the smoke aims and the launch effect appears.
    bool useInfiniteStrength = true;  ///< Weight is ignored.
    float strengthAmount = 0;  ///< Kilograms; anything heavier cannot be grabbed.
    std::string strengthAmountStatName = "Strength";
    Ref<playerStatsSystem> playerStatsManager;
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;  ///< Read by the camera.
    bool useEventOnCheckIfDropObject = false;
    Event<Ref<SceneObject>> eventOnCheckIfDropObject;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;  ///< Sent to what is grabbed.
    List<std::string> remoteEventNameListOnDropObject;

    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKManager;
    Ref<Collider> mainCollider;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    // State
    Ref<SceneObject> objectHeld;
    Ref<Rigidbody> objectHeldRigidbody;
    bool grabbed = false;  ///< The hold has settled.
    bool regularObject = false;
    bool rail = false;
    bool gear = false;
    bool usingDoor = false;
    bool rotatingObject = false;
    float timer = 0;  ///< Seconds since the grab, until it settles.
    float orignalHoldDistance = 0;
    float currentGrabExtraDistance = 0;
    float currentMaxDistanceHeld = 0;
    Ref<Transform> currentHoldTransform;
    Ref<Transform> fixedGrabedTransform;
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    float currentDistanceToGrabbedObject = 0;
    RigidbodyConstraints objectHeldRigidbodyConstraints = RigidbodyConstraints::none;
    bool objectUsesConfigurableJoint = false;
    Ref<ConfigurableJoint> currentConfigurableJoint;
    Ref<movableDoor> currentMovableDoor;
    Ref<railMechanism> currentRailMechanism;
    float railAngle = 0;
    bool objectIsVehicle = false;
    bool grabbedObjectIsRagdoll = false;
    Ref<SceneObject> currentCharacterGrabbed;
    List<int> currentObjectGrabbedLayerList;
    bool grabbedObjectTagLayerStored = false;
    Tag originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    int secondaryOriginalGrabbedObjectLayer = 0;
    Ref<grabbedObjectState> currentGrabbedObjectState;
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    bool currentObjectWasInsideGravityRoom = false;
    bool currentObjectUsingTransparency = false;
    Ref<SceneObject> smoke;
    bool grabObjectsInputPaused = false;  ///< Melee attacks pause it while they run.
    bool grabObjectsInputDisabled = false;
    float lastTimeGrabbedObjectInput = 0;

    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    void grabPhysicalObjectExternally(Ref<SceneObject> objectToGrab);
    void dropObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    /// Drops when nothing is held or the object is carried in the hands.
    void checkIfDropObject();
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    void checkIfDropObjectIfPhysical();
    /// False only while that object is in the hands and not yet settled.
    bool checkIfObjectCanBePlaced(Ref<SceneObject> objectToCheck) const;
    bool checkTypeObject(Ref<SceneObject> objectToCheck) const;
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    bool isGrabbedObject() const { return static_cast<bool>(objectHeld); }
    bool isFirstPersonActive() const;
    bool isPauseCameraMouseWheelWhileObjectGrabbedActive() const { return pauseCameraMouseWheelWhileObjectGrabbed; }
    /// Neither in a close-combat attack nor using a generic model.
    bool canUseInput() const;

    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }
    bool isGrabObjectsEnabled() const { return grabObjectsEnabled; }
    void setGrabObjectsPhysicallyEnabledState(bool state) { grabObjectsPhysicallyEnabled = state; }
    bool isGrabObjectsPhysicallyEnabled() const { return grabObjectsPhysicallyEnabled; }
    void setGrabObjectsInputPausedState(bool state) { grabObjectsInputPaused = state; }
    void setGrabObjectsInputDisabledState(bool state) { grabObjectsInputDisabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setUseInfiniteStrengthState(bool state) { useInfiniteStrength = state; }

    void initializeStrengthAmount(float newValue) { strengthAmount = newValue; }
    /// The stat's number is not needed: this is the one stat that the component follows.
    void updateStrengthAmountWithoutUpdatingStatManager(int statId, float amount) { strengthAmount = amount; }
    void increaseStrengthAmount(float newValue) { strengthAmount += newValue; }
    void increaseStrengthAmountAndUpdateStat(float newValue);

    void inputGrabObject();
    void inputSetRotateObjectState(bool rotationEnabled);
    void inputZoomObject(bool zoomIn);
    void inputResetFixedGrabedTransformPosition();

    // ---- Throwing (throwing.cpp) ----

    float minTimeToIncreaseThrowForce = 300;  ///< A charge, not seconds: above it a release is a charged throw.
    float increaseThrowForceSpeed = 1500;  ///< Charge a second while the launch input is held.
    float extraThorwForce = 10;  ///< Added to the charge at release.
    float maxThrowForce = 3500;  ///< Charging stops here; also the power bar's top.
    ForceMode powerForceMode = ForceMode::force;
    bool takeObjectMassIntoAccountOnThrowEnabled = false;  ///< The force is divided by the mass, not scaled by it.
    float objectMassDividerOnThrow = 1;
    bool useThrowObjectsLayer = true;  ///< Throw at the point the camera looks at.
    LayerMask throwObjectsLayerToCheck;
    bool useForceWhenObjectDropped = false;  ///< An uncharged release pushes the object.
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    /// For each kilogram, the push of a release in first person, along the aim, in `powerForceMode`'s units.
    float forceWhenObjectDroppedOnFirstPerson = 0;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnThirdPerson = 0;  ///< The same in third person.
    float throwPower = 0;  ///< Realistic throw: force per kilogram.
    ForceMode realisticForceMode = ForceMode::force;
    bool changeGravityObjectsEnabled = true;  ///< Power fire in powers mode gives the object a gravity of its own.
    std::string layerForCustomGravityObject;
    LayerMask gravityObjectsLayer;
    Ref<PhysicMaterial> highFrictionMaterial;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;
    bool useLoadThrowParticles = false;
    Ref<Slider> powerSlider;

    // State
    float holdTimer = 0;  ///< The charge.
    bool holdingLaunchInputActive = false;
    Ref<SceneObject> currentObjectToThrow;
    Vec3 throwObjectDirection;
    bool carryingPhysicalObjectPreviously = false;
    bool useCustomMassToThrowActive = false;
    float currentCustomMassToThrow = 0;
    float currentCustomObjectMassDividerOnThrow = 1;

    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void launchObject();
    void addForceToLaunchObject();
    void setPowerSliderState(bool state);
    void addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force);
    void checkJointsInObject(Ref<SceneObject> objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed);
    /// Power fire while holding.
    void checkGrabbedObjectAction();
    void throwRealisticGrabbedObject();

    // ---- Carrying in the hands (carrying.cpp) ----

    List<Shared<handInfo>> handInfoList;
    Ref<Transform> placeToCarryPhysicalObjectsThirdPerson;
    Ref<Transform> placeToCarryPhysicalObjectsFirstPerson;
    float translatePhysicalObjectSpeed = 5;  ///< Metres a second of the first-person settling move.
    Ref<Transform> positionToKeepObject;  ///< Where a kept object hangs when no bone applies.
    Ref<Transform> grabbedObjectClonnedColliderTransform;
    Ref<BoxCollider> grabbedObjectClonnedCollider;  ///< Stands in for the carried object's colliders.
    bool ignoreDropMeleeWeaponIfCarried = false;  ///< The grab and launch inputs leave a carried melee weapon be.

    // State
    bool carryingPhysicalObject = false;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    Ref<Transform> currentReferencePosition;
    bool carryObjectOutOfPlayerBody = false;
    Ref<Transform> transformParentToCarryObjectOutOfPlayerBody;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    bool carryingWeaponsPreviously = false;
    List<Ref<Collider>> grabeObjectColliderList;

    void grabPhysicalObject(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> newGrabPhysicalObjectInfo);
    void dropPhysicalObject();
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);
    void keepOrCarryGrabbebObject(bool keepGrabbedObject);
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    Ref<SceneObject> getCurrentPhysicalObjectGrabbed() const { return currentPhysicalObjectGrabbed; }
    bool isIKSystemEnabledOnCurrentGrabbedObject() const { return IKSystemEnabledOnCurrentGrabbedObject; }
    bool isCarryingMeleeWeapon() const;
    bool isCarryingRegularPhysicalObject() const;
    void checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    void activateReturnProjectilesOnContact();
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void translatePhysicalObject(Vec3 worldPosition);
    void stopTranslatePhysicalObject() { stopRoutine(translateRoutine); }
    void stopGrabPhysicalObjectCoroutine() { stopRoutine(grabPhysicalRoutine); }
    void stopDropPhysicalObjectCoroutine() { stopRoutine(dropPhysicalRoutine); }
    void stopEnableClonnedColliderCoroutine() { stopRoutine(clonnedColliderRoutine); }
    void checkEnableOrDisableTransparencyOnPhysicalObject(bool state);

    // ---- Candidates (candidates.cpp) ----

    bool getClosestDeviceToCameraCenter = false;  ///< With a free camera, nearest the screen's middle wins.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels, with the depth in front of the camera.
    bool useObjectToGrabFoundShader = false;  ///< Outline the candidate.
    Ref<Shader> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;  ///< Width of the outline, in pixels of a 720-pixel-high picture.
    Color shaderOutlineColor{0, 0, 0, 0};
    bool showCurrentObjectWeight = false;
    Ref<SceneObject> weightPanel;
    Ref<Text> currentObjectWeightText;
    Color regularWeightTextColor{0, 0, 0, 0};
    Color tooHeavyWeightTextColor{0, 0, 0, 0};
    bool useCursor = true;
    Ref<SceneObject> cursor;  ///< The general aim cursor.
    Ref<RectTransform> cursorRectTransform;  ///< The grab cursor.
    Ref<SceneObject> foundObjectToGrabCursor;  ///< Shown while the aim rests on something grabbable.
    Ref<SceneObject> grabbedObjectCursor;  ///< Shown while holding.
    bool showGrabObjectIconEnabled = false;
    Ref<SceneObject> grabObjectIcon;  ///< Over the nearest carry candidate.
    Ref<RectTransform> iconRectTransform;
    Ref<Text> keyText;
    Ref<SceneObject> touchButtonIcon;  ///< Shown in place of the key with touch controls.
    std::string grabObjectActionName = "Grab Object";
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";

    // State
    bool aiming = false;
    bool objectFocus = false;  ///< The aim rests on something grabbable.
    Ref<SceneObject> currentObjectToGrabFound;
    List<Ref<SceneObject>> physicalObjectToGrabFoundList;
    bool elementsOnPhysicalObjectsFoundList = false;
    Ref<SceneObject> currentPhysicalObjectToGrabFound;
    Ref<SceneObject> currentPhysicsObjectElement;
    int currentPhysicalObjectIndex = -1;
    float minDistanceToTarget = 0;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    float currentObjectWeight = 0;
    bool weigthPanelActive = false;
    bool grabObjectIconActive = false;
    bool grabObjectIconLocated = false;
    Vec2 screenSize;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;

    void setAimingState(bool state);
    void addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab);
    void removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab);
    void clearPhysicalObjectToGrabFoundList();
    bool objectInphysicalObjectToGrabFoundList(Ref<SceneObject> objectToCheck) const;
    bool physicalObjectToGrabFound() const { return static_cast<bool>(currentPhysicalObjectToGrabFound); }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> objectToCheck) const;
    int getClosestPhysicalObjectToGrab();
    void enableOrDisableGeneralCursorFromExternalComponent(bool state);
    void setUseObjectToGrabFoundShaderState(bool state) { useObjectToGrabFoundShader = state; }
    /// Design-time: switches the candidate's outline as a template is made, as a designer does in the editor.
    void setUseObjectToGrabFoundShaderStateFromEditor(bool state)
    {
        setUseObjectToGrabFoundShaderState(state);
        updateComponent();
    }
    void updateComponent() {}

    void checkObjectWeight(Ref<SceneObject> objectToCheck);
    void checkDisableWeightPanel();
    void checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> objectToCheck);
    void checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    void setKeyText(bool state);
    void enableOrDisableIconButton(bool state);
    void enableOrDisableFoundObjectToGrabCursor(bool state);
    void enableOrDisableGrabObjectCursor(bool state);

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onDisable() override;

private:
    // holding.cpp
    bool findObjectToHold(Ref<SceneObject> objectToGrab, Ref<grabObjectProperties>& properties);
    bool takeHeldObjectWeight(grabObjectProperties& properties);
    void takeHeldObjectPhysics(const Ref<grabObjectProperties>& properties);
    void freezeHeldBody();
    void chooseHoldKind();
    void showHoldStarted();
    void placeFixedHold();
    void takeInHandsIfAllowed();
    void updateFloatingHold();
    void moveRegularObject();
    void moveRail();
    void moveDoor();
    void updateSmoke();
    void setHeldObjectTagAndLayer();
    void restoreHeldObjectTagAndLayer();
    void computeThrowObjectDirection();
    void setHeldObjectTransparency(bool state);
    Routine resetFixedGrabedTransformPosition();
    RoutineHandle resetFixedRoutine;

    // carrying.cpp
    void grabPhysicalObjectDirectly(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> info);
    void updateCarrying();
    Ref<Transform> carryParentWithoutIK(const grabPhysicalObjectSystem& carried, Ref<Transform> place) const;
    void chooseReferencePosition(const grabPhysicalObjectSystem& carried, bool firstPerson);
    void ignoreCarriedObjectColliders();
    void placeHandsOnCarriedObject(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info);
    void limitMovementWhileCarrying(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info);
    void placeFollowerForView(Ref<Transform>& parent);
    void enableClonnedColliderStep();
    void releaseCarriedObject();
    Routine grabPhysicalObjectRoutine(Shared<grabPhysicalObjectSystem::grabPhysicalObjectInfo> info);
    Routine dropPhysicalObjectRoutine();
    Routine translatePhysicalObjectRoutine(Vec3 worldPosition);
    Routine enableClonnedColliderAfterDelay();
    RoutineHandle grabPhysicalRoutine;
    RoutineHandle dropPhysicalRoutine;
    RoutineHandle translateRoutine;
    RoutineHandle clonnedColliderRoutine;
    bool grabbedObjectClonnedColliderTransformLocated = false;

    // candidates.cpp
    void placeGrabObjectIcon();
    void searchAimedObject();
    void loseAimFocus();
    void upkeepAimWidgets();
    Ref<SceneObject> shownCandidate(Ref<SceneObject> hitObject) const;
    void giveUpPhysicalCandidate();
};

}
