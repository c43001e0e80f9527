#pragma once
#include "grab_gravity/grab/grabObjects.h"
#include "movement/modes/zipline.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

class OnAnimatorIKComponent;
class otherPowers;
class playerController;
class playerWeaponsManager;
struct IKWeaponInfo;
struct IKWeaponsPosition;

/// The one place where a humanoid's inverse kinematics is written. It sits beside the animator and places the limbs for
/// whatever the character is doing: aiming a power, holding a weapon, driving, hanging, carrying or floating. Then it
/// gives the hands on surfaces, the feet and the head their turns.
class IKSystem : public Component {
public:
    enum class aimMode { hands, weapons };

    /// The weights of a look-at; see `Animator::setLookAtWeight`.
    struct IKSettings {
        float weight = 0;  ///< 0 to 1: the whole look-at.
        float bodyWeight = 0;  ///< 0 to 1: spine and chest, times `weight`.
        float headWeight = 0;  ///< 0 to 1: neck and head, times `weight`.
        float eyesWeight = 0;
        /// 0 to 1: how far the turn is held back; 0 not at all, 0.5 to 90 degrees, 1 to no turn.
        float clampWeight = 0;
    };

    /// One limb of a full-body state. It follows a target that bobs, and leans against the movement.
    struct IKBodyInfo {
        std::string Name;
        bool IKBodyPartEnabled = true;
        Ref<Transform> targetToFollow;  ///< Moved in its parent's space.
        LimbGoal IKGoal = LimbGoal::leftFoot;
        bool isHand = false;  ///< Released while the hands are needed for something else.
        bool useIKHint = false;  ///< Writes `IKHint` instead of the goal.
        LimbHint IKHint = LimbHint::leftKnee;
        float weightLerpSpeed = 0;  ///< Weight a second towards the target weight, while the limb is not busy.
        bool useSin = true;  ///< Otherwise it bobs on a cosine.
        float limbsMovementSpeed = 0;  ///< How fast the goal follows the lean: a fraction of the way a second.
        float limbMovementAmount = 0;  ///< Metres of bob, either way.
        float limbVerticalMovementSpeed = 0;  ///< Radians of bob a second, without movement input.
        float slowLimbVerticalMovementSpeed = 0.2f;  ///< The same, with input.
        Vec2 minClampPosition;  ///< Bounds of the lean, along the local x and z.
        Vec2 maxClampPosition;  ///< Along the local x and z.

        // State
        bool bodyPartBusy = false;
        float currentIKWeight = 0;
        float IKBodyWeigthTarget = 0;
        float currentLimbVerticalMovementSpeed = 0;
        float posTargetY = 0;  ///< The present bob.
        Vec3 originalPosition;
        Vec3 IKGoalPosition;
        Quat IKGoalRotation;
    };

    /// How the body floats in one movement mode, such as "Zero Gravity Mode" or "Jetpack Mode".
    struct IKBodyInfoState {
        std::string Name;
        List<Shared<IKBodyInfo>> IKBodyInfoList;
        float IKBodyCOMRotationAmountX = 20;  ///< Degrees of tilt at full input.
        float IKBodyComRotationAmountY = 20;  ///< Degrees the body leans forward at full forward input.
        float IKBodyCOMRotationSpeed = 2;
        bool increaseRotationAmountWhenHigherSpeed = false;
        float increasedIKBodyCOMRotationAmountX = 20;
        float increasedIKBodyComRotationAmountY = 20;
        float increasedIKBodyCOMRotationSpeed = 2;
        float busyBodyPartWeightLerpSpeed = 3;  ///< How fast a limb is released.
        float delayForVerticalMovement = 1;  ///< Seconds until the limbs start to bob.
        float verticalMovementTransitionSpeed = 5;  ///< Higher makes the starting bob settle more slowly.
        float extraVerticalPositionAtStart = 0.5f;  ///< The bob that each limb starts with.
        float extraVerticalPositionAtStartMultiplier = 0.5f;  ///< Metres above its rest where each target starts.

        // State
        bool currentlyActive = false;
        float currentIKBodyCOMRotationAmountX = 0;
        float currentIKBodyCOMRotationAmountY = 0;
        float currentIKBodyCOMRotationSpeed = 2;
    };

    // ---- What every pass reads, first: a crowd's men each read it anew every frame ----

    Ref<Animator> animator;
    Ref<playerWeaponsManager> weaponsManager;
    float IKSpeed = 0;  ///< Weight a second, for the aiming arm, the weapon hands and the zipline.
    // Those who follow in the pass, in this order. Each may be left empty.
    Ref<OnAnimatorIKComponent> handsOnSurfaceIKComponent;
    Ref<OnAnimatorIKComponent> IKFootSystemComponent;
    Ref<OnAnimatorIKComponent> headTrackIKComponent;
    Ref<OnAnimatorIKComponent> bulletTimeIKComponent;
    Ref<OnAnimatorIKComponent> temporalOnAnimatorIKComponent;
    // Whether each was set before the first frame; one set later is not called.
    bool handsOnSurfaceIKComponentLocated = false;
    bool IKFootSystemComponentLocated = false;
    bool headTrackIKComponentLocated = false;
    bool bulletTimeIKComponentLocated = false;
    bool temporalOnAnimatorIKComponentAssigned = false;
    bool usingHands = false;  ///< This component has the hands, for whatever reason.
    bool isThirdPersonView = false;
    bool fullBodyAwarenessActive = false;
    // Of the topics below
    bool usingArms = false;
    bool headLookStateEnabled = false;
    bool driving = false;
    bool usingZipline = false;
    bool objectGrabbed = false;
    bool IKSystemEnabledToGrab = false;
    bool IKBodyInfoActive = false;
    bool usingWeapons = false;
    bool usingDualWeapon = false;
    bool disableWeapons = false;  ///< A single weapon's hands are fading out.
    bool disablingDualWeapons = false;
    int handsDisabled = 0;  ///< Hands that have let go in this pass while fading out.
    float IKWeight = 0;  ///< Of the aiming arm, or of the limbs on a zipline.
    float currentHeadWeight = 0;  ///< Shared by the looks of powers and weapons.
    float headWeightTarget = 0;
    float fireWeaponsHeadWeight = 1;  ///< The overall weight of the look while aiming.
    float fireWeaponsBodyWeight = 0;
    Shared<IKWeaponInfo> IKWeaponsSettings;
    Shared<IKWeaponsPosition> currentIKWeaponsPosition;  ///< The hand last handled.

private:
    bool resetIKCOMRotationChecked = false;  ///< The body may be tilted.

public:
    // ---- The character and the pass (IKSystem.cpp) ----

    // The animator, the weapons hub, those who follow in the pass and whether the hands are in use lie at the front,
    // with what every pass reads.

    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    std::string rightHandGrabbingIDName = "Right Hand Grabbing ID";  ///< The animator's choice of grip.
    std::string leftHandGrabbingIDName = "Left Hand Grabbing ID";
    bool showDebugPrint = false;

    // Places where others attach things
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> rightLowerArmMountPoint;
    Ref<Transform> leftLowerArmMountPoint;

    bool componentEnabled = true;

    bool getUsingHands() const { return usingHands; }
    Ref<Transform> getRightHandMountPoint() const { return rightHandMountPoint; }
    Ref<Transform> getLeftHandMountPoint() const { return leftHandMountPoint; }
    Ref<Transform> getRightLowerArmMountPoint() const { return rightLowerArmMountPoint; }
    Ref<Transform> getLeftLowerArmMountPoint() const { return leftLowerArmMountPoint; }
    void setIsThirdPersonViewState(bool state) { isThirdPersonView = state; }
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }

    /// Chooses a hand's grip; 0 is none.
    void setGrabbingHandState(int grabbingHandID, bool isRightHand);

    /// A deactivated component stays plugged in: it is only told, and goes on getting its turn.
    void setTemporalOnAnimatorIKComponent(Ref<OnAnimatorIKComponent> component, bool state);
    void setTemporalOnAnimatorIKComponentActive(Ref<OnAnimatorIKComponent> component);
    void setTemporalOnAnimatorIKComponentDeactivate(Ref<OnAnimatorIKComponent> component);

    void enableOrDisableIKSystemManagerState(bool state);

    /// Leaves every mode at once.
    void disableAllIKStates();
    void stopAllMovementCoroutines();

    // ---- Aiming a power (powerAim.cpp) ----

    // `usingArms`, `IKWeight`, `headLookStateEnabled` and the head's weights lie at the front, with what every pass
    // reads.

    aimMode currentAimMode = aimMode::hands;
    LayerMask layer;  ///< What makes the aiming arm pull back.
    Ref<Transform> rightHandIKPos;
    Ref<Transform> leftHandIKPos;
    Ref<Transform> currentHandIKPos;  ///< What the aiming hand follows. Its local y is the reach.
    Ref<Transform> rightElbowIKPos;
    Ref<Transform> leftElbowIKPos;
    Ref<Transform> currentElbowIKPos;

    LimbGoal currentHand = LimbGoal::rightHand;
    LimbHint currenElbow = LimbHint::rightElbow;
    float IKWeightTargetValue = 0;
    float originalDist = 0;  ///< The full reach.
    float hitDist = 0;  ///< The reach that obstacles allow.
    float currentDist = 0;
    float originalCurrentDist = 0;  ///< The reach before the recoil.

    bool disableHeadLookState = false;  ///< The look is fading out.
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;

    /// "Weapons" or "Powers".
    void setCurrentAimModeType(std::string_view newAimModeTypeName);

    /// Raises the arm with 1, and lowers it with 0.
    void changeArmState(float value);
    void disableArmsState();

    /// True for the right arm.
    void changeArmSide(bool value);
    void startRecoil(float recoilSpeed, float recoilAmount);
    void setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget);
    float getHeadWeight() const { return currentHeadWeight; }

    // ---- Seats, ziplines and carried objects (holds.cpp) ----

    // `driving`, `usingZipline`, `objectGrabbed` and `IKSystemEnabledToGrab` lie at the front, with what every pass
    // reads.

    IKSettings settings;  ///< For a driver's look along the steering direction.

    Shared<IKDrivingSystem::IKDrivingInformation> IKDrivingSettings;
    float currentDriveIkWeightValue = 0;
    Vec3 drivingBodyRotation;

    Shared<zipline::IKZiplineInfo> IKZiplineSettings;

    List<Shared<grabObjects::handInfo>> handInfoList;

    void setDrivingState(bool state, Shared<IKDrivingSystem::IKDrivingInformation> IKPositions);
    void ziplineState(bool state, Shared<zipline::IKZiplineInfo> IKPositions);
    void setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                              const List<Shared<grabObjects::handInfo>>& handInfo);

    // ---- Hands on firearms (weaponHands.cpp, and weaponHandTravel.cpp for drawing and keeping) ----

    // Whether weapons are held, the head's weights while aiming and `IKWeaponsSettings` lie at the front, with what
    // every pass reads.

    Shared<IKWeaponInfo> IKWeaponsRightHandSettings;
    Shared<IKWeaponInfo> IKWeaponsLeftHandSettings;

    /// Sends the hands along their waypoints, to the weapon or away from it. A draw moves only those hands whose
    /// `usedToDrawWeapon` equals `useHandToDrawWeapon`.
    void setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon,
                          std::string weaponName);

    // Drawing and keeping without travel
    void quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions);
    void quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon);
    void quickKeepWeaponState() { setDisableWeaponsState(true); }

    /// Lets go at once, without a fade.
    void stopIKWeaponsActions();
    void stopIKWeaponHandMovementCoroutine(Shared<IKWeaponsPosition> IKWeaponPositionToCheck);

    /// Marks the hold data once its hands have all arrived, or all left.
    void checkHandsInPosition(bool drawingWeapon);

    /// Whether the weapon is left to the animation while it is not aimed.
    bool checkIfDeactivateIKIfNotAimingActive(Shared<IKWeaponInfo> IKPositions) const;
    void checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID, int grabbingHandID, bool isRightHand);

    bool isUsingWeapons() const { return usingWeapons; }
    void setUsingWeaponsState(bool state) { usingWeapons = state; }
    void setDisableWeaponsState(bool state);
    void setDisableSingleWeaponState(bool state) { disableWeapons = state; }
    void setDisableDualWeaponsState(bool state) { disablingDualWeapons = state; }

    /// False lets the pair fade out; `disableUsingDualWeaponState` ends it at once.
    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState();
    void setIKWeaponsRightHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsRightHandSettings = IKPositions; }
    void setIKWeaponsLeftHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsLeftHandSettings = IKPositions; }

    void resetWeaponHandIKWeight();
    void setElbowsIKTargetValue(float leftValue, float rightValue);
    void setIKHandTargetValue(Shared<IKWeaponsPosition> IKWeaponPositionToCheck, float newTargetValue);
    void setFireWeaponsHeadWeight(float newValue) { fireWeaponsHeadWeight = newValue; }

    /// Ends the head's look at once.
    void disableIKWeight();

    // ---- Floating and flying (bodyStates.cpp) ----

    // `IKBodyInfoActive` lies at the front, with what every pass reads.

    List<Shared<IKBodyInfoState>> IKBodyInfoStateList;
    Ref<Transform> IKBodyCOM;  ///< The parent of the model, tilted by the movement.

    Shared<IKBodyInfoState> currentIKBodyInfoState;  ///< The one last named.
    List<Shared<IKBodyInfo>> currentIKBodyInfoList;  ///< Its limbs.
    Vec2 playerInputAxis;  ///< The character's movement axes, copied each pass.
    Vec3 targetRotation;  ///< Euler angles, in degrees, that the body tilts towards.
    bool disablingIKBodyInfoActive = false;
    bool IKBodyPaused = false;
    float lastTimeIkBodyStateActive = 0;

    void setIKBodyState(bool state, std::string_view IKBodyStateName);
    void setIKBodyPausedState(bool state) { IKBodyPaused = state; }

    /// Brings the body upright again, over time.
    void resetBodyRotation();

    /// Notes where the limbs' targets rest. Only the first call counts.
    void setIKBodyInfoListOriginalPosition();
    Ref<Transform> getIKBodyCOM() const { return IKBodyCOM; }

protected:
    void onStart() override;
    void onInverseKinematics() override;
    void onLateUpdate() override;

private:
    using WeaponHand = Shared<IKWeaponsPosition>;

    struct HandTravel {
        bool keeping = false;
        bool deactivate = false;  ///< The supporting hand lets go while the weapon is not aimed.
        bool isRightWeapon = false;
        bool quick = false;
        std::string weaponName;
    };

    void handOver();
    void releaseGrips();
    float stepWeight(float weight, float target) const;

    void updateArmReach();
    void writeArmGoal();
    void updatePowerHeadLook();
    Routine recoilMovementBack(float recoilSpeed, float recoilAmount);
    Routine recoilMovementForward(float recoilSpeed);
    Routine easeReach(float reach, float speed);

    void updateSeat();
    void writeSeatLimbs(const IKDrivingSystem::IKDrivingInformation& seat);
    void updateSeatLooks(const IKDrivingSystem::IKDrivingInformation& seat);
    void shakeSeatedBody(IKDrivingSystem::IKDrivingInformation& seat);
    void updateSteeringWheel(IKDrivingSystem::IKDrivingInformation& seat);
    void turnSeatedHead();
    void updateZipline();
    void updateCarryingHands();

    WeaponHand dualHand(bool isRightWeapon) const;
    WeaponHand activeDualHand(bool isRightWeapon) const;
    bool animationMovesHands(const IKWeaponInfo& hold) const;
    void updateWeaponWeights();
    bool stepWeaponHand(IKWeaponsPosition& hand, bool mayIgnoreWeight);
    void writeWeaponGoals();
    void writeWeaponHand(const WeaponHand& hand);
    void updateWeaponHeadLook();
    void stopWeaponHands();
    void stopSingleWeaponHands();
    void snapDualHandToGrip();
    void checkSingleHandsInPosition(bool drawingWeapon);
    void sendHandsToWeapon(bool useHandToDrawWeapon, HandTravel travel);
    void takeHandsOffWeapon(HandTravel travel);
    void startHandTravel(const WeaponHand& hand, const HandTravel& travel);
    Routine moveThroughWaypoints(WeaponHand hand, HandTravel travel);
    void skipUnusedHand(IKWeaponsPosition& hand, const HandTravel& travel);
    void finishKeeping(IKWeaponsPosition& hand, const HandTravel& travel);
    void finishDrawing(IKWeaponsPosition& hand, const HandTravel& travel);
    void reportDrawHandReady(bool isRightWeapon, bool directly);

    /// False when the state has just ended, which also ends the pass.
    bool updateBodyState();
    void updateLimbBusy(IKBodyInfo& limb);
    void moveLimbTarget(IKBodyInfo& limb);
    void writeLimb(const IKBodyInfo& limb);
    void tiltBody();
    void turnBodyTowards(Quat rotation, float fraction);
    Routine resetBodyRotationCoroutine();

    RoutineHandle powerHandRecoil;
    RoutineHandle bodyRotationCoroutine;
    Ref<Transform> playerHead;
    bool drivingGoalApplied = false;
    bool IKBodyInfoStateListOriginalPositionAssigned = false;
};

}
