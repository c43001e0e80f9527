/*
 * Describes a vehicle's seats and riders and declares the operations that move a character between
 * the two states. IKVehiclePassengersList holds one entry per seat, each with a shared seatInfo
 * naming its occupant, while two parallel lists hold the riders and their components. Getting on
 * and getting off share startOrStopVehicle and setPassengerOnVehicleState, whose private steps
 * pass one seatChange along; the animated variant is a routine with an enterExitAction of its own.
 * Whoever changes an occupant has to keep the seat, both rider lists and the driver record in
 * agreement.
 */
#pragma once
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

// Forward declarations are enough here because these classes appear only behind Ref or as
// reference parameters. A source file that calls into one of them has to include its header.
// vehicleGravityControl is not in this list and comes in through the include above.
class vehicleHUDManager;
class vehicleCameraController;
class vehicleWeaponSystem;
class inputActionManager;
class actionSystem;
class playerController;
class usingDevicesSystem;
class gravitySystem;
class playerCamera;
class playerWeaponsManager;
class meleeWeaponsGrabbedManager;
class IKSystem;
class footStepManager;
class health;
class playerStatesManager;
class menuPause;
class playerHUDManager;
class mapSystem;
class ragdollActivator;
class inventoryManager;
class playerComponentsManager;
class remoteEventSystem;
class playerActionSystem;

/// The seats of a vehicle: which seat a character takes, who sits where, where a leaving passenger is put
/// down, and the change of a passenger's state, at once or through an animated enter or exit action.
class IKDrivingSystem : public mainRiderSystem {
public:
    // Left has the value 0, so a zero-initialised side means left, the same as the default of
    // getOffPlace.
    enum class getOffSide { left = 0, right = 1 };

    /// One seat.
    struct seatInfo {
        Ref<SceneObject> currentPassenger;  ///< Empty when free.
        // Occupancy is kept twice, here and in currentPassenger. Change both together: a free seat
        // has an empty reference and this flag set, which is how a new seat starts.
        bool seatIsFree = true;
        Ref<Transform> seatTransform;  ///< Its right axis gives the sides to get off.
        Ref<Transform> rightGetOffPosition;
        Ref<Transform> leftGetOffPosition;
        float getOffDistance = 0;  ///< Length of the ground ray under a place to get off.
        getOffSide getOffPlace = getOffSide::left;  ///< The side tried first.
        bool isDriverSeat = false;
        bool isPassengerAI = false;
        bool useGrabbingHandID = false;
        int rightGrabbingHandID = 1;
        int leftGrabbingHandID = 1;
        bool currentlyOnFirstPerson = false;

        // Animated getting on and off
        bool useActionSystemToEnterExitSeat = false;
        Event<> eventOnActionToEnter;
        Event<> eventOnActionToExit;
        Event<> eventToCancelActionEnterAndExit;
        // Enter, exit and jump each have their own action system, so a seat can be given one
        // animation and lack another.
        Ref<actionSystem> actionSystemToEnterVehicle;
        Ref<actionSystem> actionSystemToExitVehicle;
        Ref<actionSystem> actionSystemToJumpOffFromVehicle;
        // These two names are plain strings, so the compiler cannot notice when one of them
        // differs from the name that the receiving side listens for.
        std::string remoteEventToCancelActionEnterExitInsideVehicle = "Cancel Action Enter Exit Inside Vehicle";
        std::string remoteEventToCancelActionEnterExitOutsideVehicle = "Cancel Action Enter Exit Outside Vehicle";
        bool cancelActionEnterExitVehicleIfSpeedTooHigh = true;
        float minSpeedToCancelActionEnterExitVehicle = 40;
        // With the defaults, a speed of 35 lies above this limit and below the 40 at which an
        // action counts as too fast, so the two thresholds leave a band between them. Keep that
        // relation in mind when changing either one.
        float minSpeedToJumpOffFromVehicle = 30;  ///< Faster than this, leaving is a jump.
        float delayToStartJumpOff = 0.5f;
        // Run-time state among settings. It belongs to the seat, so an action on one seat does not
        // mark the others as busy.
        bool enterExitActionInProcess = false;
    };

    // Ties one hand or foot goal to a place in the vehicle. A new entry starts as the left foot,
    // so the limb has to be chosen for every other use; the type does not prevent two entries for
    // the same limb.
    struct IKDrivingPositions {
        std::string Name;
        LimbGoal limb = LimbGoal::leftFoot;
        Ref<Transform> position;
    };

    // The counterpart for joints: in inverse kinematics a goal says where the end of a limb goes,
    // and a hint says toward which side its middle joint bends.
    struct IKDrivingKneePositions {
        std::string Name;
        LimbHint knee = LimbHint::leftKnee;
        Ref<Transform> position;
    };

    /// How a passenger sits in one seat; the character's IK reads it while the passenger sits.
    struct IKDrivingInformation {
        std::string Name;
        bool setNewScaleOnPassenger = false;
        Vec3 newScaleOnPassenger;
        bool showIKPositionsGizmo = true;

        // Limbs
        bool useIKOnVehicle = true;
        // The entries are shared pointers, so a copied IKDrivingInformation still points at the
        // same limb entries, and editing one through the copy changes the original too.
        List<Shared<IKDrivingPositions>> IKDrivingPos;
        List<Shared<IKDrivingKneePositions>> IKDrivingKneePos;

        // Head
        bool useSteerDirection = false;
        // This and the two head options below each pair a flag with a transform of their own.
        // Nothing in the type ties them together, so a flag can be on while its transform is
        // empty.
        Ref<Transform> steerDirecion;
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;

        // Each new seat description gets its own seatInfo, but copying a description copies only
        // the pointer: both copies would then report the same occupant. Code that duplicates a
        // seat must give the duplicate a fresh seatInfo.
        Shared<seatInfo> vehicleSeatInfo = makeShared<seatInfo>();
        bool adjustPassengerPositionActive = true;  ///< Keeps the passenger on the seat's transform.
        bool disableIKOnPassengerSmoothly = false;
        // Kept per seat, so one passenger's IK can fade while the others hold theirs. It starts at
        // 1, which is full weight.
        float currentDriveIkWeightValue = 1;

        // Leaning into turns, and shaking after a collision
        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        // This and the two vectors below change during the ride and belong to the seat, so
        // passengers can lean and shake independently of one another.
        Vec3 currentSeatUpRotation;
        Vec3 currentSeatShake;
        Vec3 currentAngularDirection;
        float stabilitySpeed = 0;
        float shakeSpeed = 0;
        float shakeFadeSpeed = 0;
        // The bounds are set per axis. On each axis the minimum must not exceed the maximum below,
        // or the range between them is empty.
        Vec3 shakeForceDirectionMinClamp{-6, -6, -6};
        Vec3 shakeForceDirectionMaxClamp{6, 6, 6};
        Vec3 forceDirection = Vec3::one;

        bool useAnimationActionIDOnDriveIdle = false;
        int animationActionID = 666778;  ///< The action ID that the passenger's action system plays while seated: an
                                         ///< identifier, not a quantity.

        // Steering
        bool setSteeringWheelAnimationFromInput = false;
        std::string horizontalAnimatorName = "Horizontal Action";
        // Belongs to horizontalAnimatorName. The value -1 marks it as not yet looked up, so a name
        // changed after the first use also needs this put back to -1.
        int horizontalAnimatorID = -1;  ///< Until it is first needed.
        float currentSteeringWheelInputValue = 0;

        bool showGizmo = true;

        // Events
        bool useEventOnGetOnOff = false;
        // The general, AI and player pairs have independent switches, so a seat can have the
        // general pair active together with either of the others.
        Event<> eventOnGetOn;
        Event<> eventOnGetOff;
        bool useEventOnGetOnOffAI = false;
        Event<> eventOnGetOnAI;
        Event<> eventOnGetOffAI;
        bool useEventOnGetOnOffPlayer = false;
        Event<> eventOnGetOnPlayer;
        Event<> eventOnGetOffPlayer;
    };

    /// The components of one riding character, with what it had before it got on.
    struct passengerComponents {
        Ref<SceneObject> currentPassenger;
        Ref<playerController> playerControllerManager;
        Ref<usingDevicesSystem> usingDevicesManager;
        Ref<SceneObject> playerCameraGameObject;
        Ref<gravitySystem> playerGravityManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerWeaponsManager> playerWeaponManager;
        Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
        Ref<Camera> mainCamera;
        Ref<Transform> mainCameraTransform;
        Ref<Rigidbody> mainRigidbody;
        Ref<IKSystem> IKManager;
        Ref<footStepManager> mainFootStepManager;
        Ref<health> healthManager;
        Ref<playerStatesManager> statesManager;
        Ref<menuPause> pauseManager;
        bool passengerPhysicallyOnVehicle = false;  ///< False for a player who drives from afar.
        bool carryingFireWeaponsPrevioulsy = false;
        bool carryingMeleeWeaponsPreviously = false;
        // Has to be recorded before the camera is attached to anything in the vehicle; read
        // afterwards, it would name the vehicle's side as the place to return to.
        Ref<Transform> originalCameraParentTransform;
        bool passengerOnDriverSeat = false;
        Ref<playerHUDManager> mainPlayerHUDManager;
        Ref<mapSystem> mapManager;
        Ref<ragdollActivator> mainRagdollActivator;
        Ref<inventoryManager> mainInventoryManager;
        Ref<playerComponentsManager> mainPlayerComponentsManager;
        Ref<remoteEventSystem> mainRemoteEventSystem;
        Ref<playerActionSystem> mainPlayerActionSystem;
        // This and the next two IDs hold what the character had before it got on. They must be
        // read before the riding values are set, or getting off would bring the riding values
        // back.
        int previousPlayerStatusID = 0;
        int previousIdleID = 0;
        int previousStrafeID = 0;
        // Each rider has its own two handles, so one rider's animation or camera move can be
        // stopped without touching another's.
        RoutineHandle actionSystemCoroutine;
        RoutineHandle moveCameraCoroutine;

        passengerComponents() = default;
        // Unlike the assignment, this constructor is not defaulted here, so check whether it must
        // handle a field that you add. Lists of passengers that are passed by value are built
        // through it.
        passengerComponents(const passengerComponents& other);
        passengerComponents& operator=(const passengerComponents&) = default;
    };

    // Settings
    Ref<SceneObject> vehicle;
    Ref<SceneObject> vehicelCameraGameObject;
    bool useCustomVehicleGameObject = false;
    Ref<SceneObject> customVehicleGameObject;
    IKDrivingInformation IKDrivingInfo;  ///< Editor only.
    // The length of this list is the number of seats, which isVehicleFull relies on.
    List<Shared<IKDrivingInformation>> IKVehiclePassengersList;
    bool hidePlayerFromNPCs = false;
    bool playerVisibleInVehicle = true;
    bool ejectPlayerWhenDestroyed = false;
    // Per unit of mass means that mass does not matter: at 10, a rider of 60 kg and one of 90 kg
    // both leave at 10 m/s, from impulses of 600 and 900.
    float ejectingPlayerForce = 0;  ///< Take-off speed, m/s, that an ejected passenger is thrown with along the
                                    ///< ground's normal (an impulse per unit mass).

    // The explosion of the wreck
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0;  ///< Metres of the blast when the vehicle is destroyed.
    float explosionForce = 0;  ///< Push on what the blast reaches, in `forceMode` (newtons by default).
    float explosionDamage = 0;  ///< Health points that the blast takes from what it reaches.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;

    // Editor
    bool showGizmo = false;
    Color gizmoLabelColor;
    float gizmoRadius = 0.1f;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool usePositionHandle = true;

    bool controlsMenuOpened = false;
    bool hidePlayerWeaponsWhileDriving = false;
    bool showSettings = false;
    bool resetCameraRotationWhenGetOn = true;
    bool resetCameraRotationWhenGetOff = false;
    bool startGameInThisVehicle = false;
    Ref<SceneObject> playerForVehicle;
    bool playerIsAlwaysDriver = true;
    bool pushCharactersOnExplosion = true;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool killObjectsInRadius = false;
    // Decides what explosionForce means. A value of 1000 applied as a force for one step of 0.02 s
    // adds a momentum of 20, while the same value as an impulse adds 1000, so adjust the two
    // together.
    ForceMode forceMode = ForceMode::force;
    bool useLayerMask = false;
    LayerMask layer;
    bool canBeDrivenRemotely = false;
    // setCanBeDrivenRemotelyState leaves this field alone, so the value stored here outlasts such
    // a call.
    bool originalCanBeDrivenRemotelyValue = false;
    bool isBeingDrivenRemotely = false;
    bool activateFreeFloatingModeOnEject = false;
    float activateFreeFloatingModeOnEjectDelay = 0.5f;
    // A switch apart from the setting activateFreeFloatingModeOnEject: its setter below changes
    // this flag only and leaves the configured choice as it was.
    bool activateFreeFloatingModeOnEjectEnabled = false;
    bool checkIfPlayerStartInVehicle = false;
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;

    // Riders shake with collisions and lean with turns
    bool addCollisionForceDirectionToPassengers = false;
    Vec3 extraCollisionForceAmount = Vec3::one;
    bool addAngularDirectionToPassengers = false;
    float vehicleStabilitySpeed = 1;
    Vec3 extraAngularDirectioAmount;
    bool useMinCollisionForce = false;
    float minCollisionForce = 0;
    Vec3 debugCollisionForce;

    bool activateActionScreen = false;
    std::string actionScreenName;
    bool useEventOnDriverGetOn = false;
    // The driver events pass an object to their listeners, unlike the get-on and get-off events of
    // a seat, which carry nothing.
    Event<Ref<SceneObject>> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    Event<Ref<SceneObject>> eventOnDriverGetOff;
    bool sendPlayersEnterExitTriggerToEvent = false;
    Event<Ref<SceneObject>> eventToSendPlayersEnterTriggerToEvent;
    Event<Ref<SceneObject>> eventToSendPlayersExitTriggerToEvent;
    bool setPlayerCameraStateOnGetOff = false;
    bool setPlayerCameraStateOnFirstPersonOnGetOff = false;
    std::string playerCameraStateOnGetOff;
    bool setVehicleCameraStateOnGetOn = false;
    bool setVehicleCameraStateOnFirstPersonOnGetOn = false;
    std::string vehicleCameraStateOnGetOn;
    int resetAnimatorDrivingStateID = 666777;

    // Stealing
    bool vehicleCanBeStolen = false;
    bool checkIfStealerSelectingDriverSeat = false;
    bool useRemoteEventsOnPreviuosDriverOnSteal = false;
    List<std::string> remoteEventsOnPreviuosDriverOnStealList;

    // Neighbours
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleWeaponSystem> currentVehicleWeaponSystem;
    Ref<vehicleGravityControl> vehicleGravityManager;
    Ref<Collider> mainCollider;  ///< The trigger that characters use the vehicle through.
    bool useRemoteEventsOnPassengers = false;
    List<std::string> remoteEventNameListGetOn;
    List<std::string> remoteEventNameListGetOff;
    bool showDebugPrint = false;

    // State
    List<Ref<SceneObject>> passengerGameObjectList;
    // Add and remove at the same index in both lists. If one falls out of step, a rider is matched
    // with the components of somebody else.
    List<Shared<passengerComponents>> passengerComponentsList;  ///< Same order as the list above.
    // A record of who last took the seat, not proof that somebody is driving now; ask
    // getcurrentDriver for that.
    Shared<passengerComponents> currentPassengerDriverComponents;  ///< The last to take a driver seat.
    bool passengersOnVehicle = false;
    Quat mainCameraTargetRotation = Quat::identity;
    Vec3 mainCameraTargetPosition;
    bool vehicleDestroyed = false;
    // Has to be lowered again after the placement, or the next character to get on would be forced
    // into the driver seat as well.
    bool getDriverPosition = false;  ///< Only while a driver is placed from outside: forces the driver seat.
    bool cursorUnlocked = false;
    List<Ref<usingDevicesSystem>> usingDevicesManagerDetectedList;
    Vec3 predictedUp;
    Vec3 newAngularDirection;
    List<Ref<SceneObject>> passengersInsideTrigger;
    RoutineHandle CollidersStateCoroutine;

    // Rider system
    Ref<SceneObject> getVehicleCameraGameObject() const override;
    Ref<vehicleGravityControl> getVehicleGravityControl() const override { return vehicleGravityManager; }
    Ref<SceneObject> getVehicleGameObject() const override { return vehicle; }
    void setTriggerToDetect(Ref<Collider> newCollider) override;
    // This setter and the two after it only store the choice. The call itself changes nothing for
    // passengers who are already seated.
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    void setResetCameraRotationWhenGetOnState(bool state) override { resetCameraRotationWhenGetOn = state; }
    void setEjectPlayerWhenDestroyedState(bool state) override { ejectPlayerWhenDestroyed = state; }
    Ref<Transform> getCustomVehicleTransform() override;
    // The rider system's virtual name for the same question. It differs from getcurrentDriver only
    // in one capital letter and forwards to it, so change the search there and both names follow.
    Ref<SceneObject> getCurrentDriver() const override { return getcurrentDriver(); }

    // Seats and passengers
    Vec3 getPassengerGetOffPosition(Ref<SceneObject> currentPassenger);
    // Serves both directions. No parameter says whether the character gets on or off, so that has
    // to come from the state already held about it.
    bool startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                            Vec3 nextPlayerPos);
    // With four seats, three riders give false and four give true. A vehicle without seats counts
    // as full, since 0 equals 0. The test is for equality, so the rider list must not grow beyond
    // the number of seats.
    bool isVehicleFull() const { return passengerGameObjectList.size() == IKVehiclePassengersList.size(); }
    Ref<SceneObject> getcurrentDriver() const;
    bool currentDriverIsAI() const;
    void getOffFromVehicleToDriverAI();
    void getOffFromVehicle();
    int getDriverSeatPassengerIndex() const;
    int getClosestSeatToPassengerIndexWithoutStateCheck(Ref<SceneObject> currentPassenger) const;
    Shared<IKDrivingInformation> getIKVehiclePassengerInfo(Ref<SceneObject> passenger) const;
    bool checkIfNotDrivenRemotely(bool currentPassengerIsPlayer) const;
    // Stores the permission only; isBeingDrivenRemotely, the state of a remote drive under way, is
    // not changed here.
    void setCanBeDrivenRemotelyState(bool state) { canBeDrivenRemotely = state; }
    bool getCanBeDrivenRemotelyValue() const { return canBeDrivenRemotely; }
    void setActivateFreeFloatingModeOnEjectEnabledState(bool state) { activateFreeFloatingModeOnEjectEnabled = state; }
    void setDriverExternally(Ref<SceneObject> currentDriver);
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> newPlayer);
    void checkStartGameInVehicle();
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void disableVehicle();
    void destroyVehicle();
    void ejectVehiclePassengers(bool ejectPassenger, float ejectForce);
    /// A wreck's colliders: for a while they let its thrown riders through, then the wreck, on "Ignore Raycast" since
    /// it blew up, goes back to "Default". Without riders only the layer changes.
    void checkIgnorPassengersCollidersState(const List<passengerComponents>& passengers);
    void checkIgnorPassengersCollidersState();
    void ejectVehiclePassengersOnSelfDestruct(float ejectPassengerFoce)
    {
        // The fixed true means that a caller of this shortcut chooses only the force, not whether
        // the riders are ejected.
        ejectVehiclePassengers(true, ejectPassengerFoce);
    }
    // Returns the live list, not a copy. A loop that makes riders get off changes the list under
    // itself, so such a loop should run over a copy.
    const List<Ref<SceneObject>>& getPassengerGameObjectList() const { return passengerGameObjectList; }
    Ref<Collider> getMainCollider() const { return mainCollider; }
    Ref<vehicleHUDManager> getHUDManager() const { return HUDManager; }
    Vec3 getGetOffPosition(const IKDrivingInformation& seat) const;
    void removePassengerInfo(IKDrivingInformation& seat);

    // The passenger's state, the camera hand-over and the riding motion
    bool setPassengerOnVehicleState(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                                    Vec3 nextPlayerPos, Shared<passengerComponents> currentPassengerComponents,
                                    Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
                                    bool passengerIsGettingOn, bool isPlayer, bool passengerOnDriverSeat,
                                    bool useActionSystemToEnterExitSeat, bool isBeingDriven);
    void enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passenger);
    void checkActivateActionScreen(bool state, Ref<playerController> controller);
    void checkCameraTranslation(bool state, passengerComponents& passenger);
    void setPlayerCameraDirectionWithVehicleCameraDirection(const passengerComponents& passenger);
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    void checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> playerCameraManager);
    void stopCameraTranslationByPlayerCamera(Ref<playerCamera> playerCameraManager);
    // Takes the handle by reference so that the stored one, such as a passenger's
    // moveCameraCoroutine, can be changed and not just a copy of it.
    void stopCheckCameraTranslation(RoutineHandle& handle);
    void updateSeatsStates();
    void setNewAngularDirection(Vec3 newValue);
    void setCollisionForceDirectionToPassengers(Vec3 forceDirection);
    void setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck);

    // Controls menu, cursor and pauses of a seated driver
    void openOrCloseControlsMenu(bool state);
    void inputOpenOrCloseControlsMenu(bool state);
    void checkDisableShowControlsMenu();
    bool setUnlockCursorState(bool state);
    void setCameraAndWeaponsPauseState(bool state);
    void pauseOrPlayVehicleCamera(bool state);

    // Design time
    void addPassenger();

protected:
    void onStart() override;

private:
    Vec3 getSeatGetOffPosition(const IKDrivingInformation& seat) const;
    bool checkGetOffSide(const IKDrivingInformation& seat, getOffSide side, bool otherSide) const;
    int getClosestFreeSeatIndex(Ref<SceneObject> currentPassenger) const;
    Vec3 setPassengerInfo(Ref<SceneObject> currentPassenger, int seatIndex);
    Shared<passengerComponents> setPassengerComponents(Ref<SceneObject> currentPassenger);
    // Returns the shared entry, so a change made through it reaches the stored passenger. The
    // passenger lists taken by checkIgnorPassengersCollidersState hold separate objects instead.
    Shared<passengerComponents> getPassengerComponents(Ref<SceneObject> currentPassenger) const;
    void turnCameraToVehicleForward(Ref<Transform> cameraObject) const;
    void debugPrint(std::string_view message) const;

    // The steps of a passenger's getting on or off (passengerState.cpp)
    struct seatChange;
    // The steps work on one seatChange. Those that take it by plain reference may write into it
    // and those that take it as const only read it, so moving a step can leave a later one without
    // a value it needs.
    void handOverControls(seatChange& change);
    void giveVehicleCameraThePassenger(seatChange& change);
    void showPassengerHUD(const seatChange& change);
    void settlePassengerBody(seatChange& change);
    void seatPassenger(const seatChange& change);
    void keepVehicleAsDeviceOf(usingDevicesSystem& user);
    void releasePassenger(const seatChange& change);
    void setDownReleasedPassenger(const seatChange& change);
    void givePlayerCameraBack(const seatChange& change);
    void finishSeatChange(const seatChange& change);

    // The steps of an animated getting on or off (enterExit.cpp)
    struct enterExitAction;
    // Cancelled is kept apart from finished because both end the wait but call for different
    // endings.
    enum class enterExitProgress { goingOn, finished, cancelled };
    void markEnterExitActionInProcess(enterExitAction& action);
    void startGetOnAction(enterExitAction& action);
    bool hasVehicleStoppedForGetOff(enterExitAction& action);
    void startGetOffAction(enterExitAction& action);
    // The camera comes as a reference, so the caller must already have checked that the passenger
    // has one.
    void leaveDriverSeatByJump(enterExitAction& action, playerCamera& camera, bool passengerOnDriverSeat);
    enterExitProgress checkEnterExitActionProgress(enterExitAction& action);
    void cancelEnterExitAction(enterExitAction& action);
    bool endEnterExitAction(enterExitAction& action);

    Routine startGameInVehicleAfterADelay();
    // The references are passed by value because the routine goes on after the call that started
    // it has returned.
    Routine adjustCamera(bool state, Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager,
                         bool passengerOnDriverSeat);
    // Takes the arguments of setPassengerOnVehicleState except the flag that asks for the action
    // system. The shared pointers are held by value, which keeps the passenger's components and
    // the seat alive while the animation runs, even if the lists drop them.
    Routine enterExitActionSystemOnPassengerCoroutine(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent,
                                                      Vec3 normal, Vec3 nextPlayerPos,
                                                      Shared<passengerComponents> currentPassengerComponents,
                                                      Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
                                                      bool passengerIsGettingOn, bool isPlayer,
                                                      bool passengerOnDriverSeat, bool isBeingDriven);
    // The list is a copy on purpose: by the time the routine resumes, the caller's list may have
    // been emptied or destroyed, and a reference to it would dangle.
    Routine setVehicleColliderStateCoroutine(List<passengerComponents> passengers, bool withPassengers);
};

}
