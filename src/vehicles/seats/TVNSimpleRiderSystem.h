#pragma once
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

class objectToOverrideSystem;

/// The seat of a mount for one rider: an animal or object with a controller and input actions of its own, or one
/// steered by remote control. The mount's object is a device: using it seats the character, or lets it get off, at
/// once or through the seat's enter and exit actions.
class TVNSimpleRiderSystem : public mainRiderSystem {
public:
    using IKDrivingInformation = IKDrivingSystem::IKDrivingInformation;
    using passengerComponents = IKDrivingSystem::passengerComponents;
    using getOffSide = IKDrivingSystem::getOffSide;

    // Settings
    std::string vehicleName;  ///< Handed to the rider's controller.
    float vehicleRadius = 3;  ///< Extra distance, metres, that an AI keeps when it walks to the mount.
    bool playerVisibleInVehicle = true;
    bool hidePlayerWeaponsWhileDriving = false;
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;
    bool resetCameraRotationWhenGetOff = false;
    LayerMask obstacleLayer;  ///< Layers of the get-off obstacle and ground checks.
    bool checkIfDriverIsOnGroundOnGetOff = false;
    int resetAnimatorDrivingStateID = 666777;  ///< An action id, not a quantity.
    Ref<SceneObject> vehicleGameObject;  ///< The mount's object, the device that the rider uses.
    Ref<Transform> passengerParent;  ///< Where the rider is parented and placed.
    Ref<SceneObject> customVehicleGameObject;
    bool startGameInThisVehicle = false;
    bool setCurrentPlayerManually = false;
    bool searchPlayerOnSceneIfNotAssigned = true;
    Ref<SceneObject> playerForVehicle;
    Shared<IKDrivingInformation> IKRiderInfo = makeShared<IKDrivingInformation>();  ///< The single seat; shared with
                                                                                    ///< the rider's IK while it rides.
    bool objectUseOverrideSystem = false;  ///< The mount is steered by remote control.
    Ref<objectToOverrideSystem> mainObjectToOverrideSystem;
    bool changeDriverGravityWhenGetsOff = true;
    Vec3 regularGravity = Vec3::up;
    Vec3 currentNormal = Vec3::up;  ///< The rider's new gravity when the mount's up axis is not used.
    float minAngleDifferenceToRegularGravityToChangeWhenGetOff = 40;  ///< Degrees.
    bool checkVehicleUpDirectionForGravityOnGetOff = false;
    bool showDebugPrint = false;

    // State
    Ref<SceneObject> currentRiderGameObject;
    bool riderActive = false;
    bool passengerIsGettingOn = false;

    // Events
    bool useEventOnDriverGetOn = false;
    Event<Ref<SceneObject>> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    Event<Ref<SceneObject>> eventOnDriverGetOff;
    bool useEventOnStartGame = false;
    float delayToActivateEventsOnStart = 0;  ///< Seconds.
    Event<> eventOnStartGame;
    bool useRemoteEventsOnPassengers = false;
    List<std::string> remoteEventNameListGetOn;
    List<std::string> remoteEventNameListGetOff;

    // Neighbours and the rider
    Ref<inputActionManager> mainInputActionManager;
    Ref<Rigidbody> mainVehicleRigidbody;  ///< May be empty.
    Shared<passengerComponents> currentPassengerComponents = makeShared<passengerComponents>();
    bool checkIfPlayerStartInVehicle = false;
    bool playerAssignedProperly = false;
    Vec3 customPassengerPosition;  ///< One-shot get-off position; zero when unused.
    bool enteringOnVehicleFromDistance = false;  ///< One-shot: the next request skips the enter or exit action.

    // Requests
    void setRiderState(bool state);
    void getRiderGameObject(Ref<SceneObject> newRider) { currentRiderGameObject = newRider; }
    void setDriverExternally(Ref<SceneObject> currentDriver);
    void stopDriveVehicleExternally();
    void getOffFromVehicle();
    void inputGetOffFromVehicle();
    void ejectCharacterFromVehicle();
    void killCharacterOnVehicle();
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);

    // Queries and setters
    bool isBeingDrivenActive() const { return isBeingDriven; }
    Ref<SceneObject> getCurrentDriver() const override;
    const std::string& getVehicleName() const { return vehicleName; }
    float getVehicleRadius() const { return vehicleRadius; }
    void setChangeDriverGravityWhenGetsOffState(bool state) { changeDriverGravityWhenGetsOff = state; }
    void setCurrentNormal(Vec3 normal) { currentNormal = normal; }
    void checkDriverHeadMeshOnCameraViewChange(bool firstPerson);
    void stopEnterExitActionSystemOnPassengerCoroutine(RoutineHandle& routine);
    void enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passenger);
    Vec3 getGetOffPosition(const IKDrivingInformation& seat) const;

    // Rider system
    Ref<SceneObject> getVehicleGameObject() const override { return vehicleGameObject; }
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    Ref<Transform> getCustomVehicleTransform() override;
    void setEnteringOnVehicleFromDistanceState(bool state) override { enteringOnVehicleFromDistance = state; }

    // The steps of a request
    void findPlayerOnScene();
    bool setPassengerInfo();
    void setPassengerComponents();
    Vec3 getPassengerGetOffPosition();
    void startOrStopVehicle();
    void startOrStopObjectToOverride();
    void setPassengerOnVehicleState(Vec3 nextPlayerPos, bool gettingOn, bool useActionSystemToEnterExitSeat);
    void setPassengerGravityState();
    void removePassengerInfo();

protected:
    void onStart() override;

private:
    struct riderChange;
    bool takeOrFreeSeat();
    void handOverControls(const riderChange& change);
    void settleRiderBody(const riderChange& change);
    void seatRider(const riderChange& change);
    void releaseRider(const riderChange& change);
    void finishRiderChange(const riderChange& change);
    void useMountAsDevice(bool resetDeviceList);
    bool checkGetOffSide(getOffSide side, bool otherSide) const;
    void turnCameraToMountForward(Ref<Transform> cameraObject) const;
    void debugPrint(std::string_view message) const;

    Routine startGameAfterADelay();
    Routine fireStartEventsAfterADelay();
    Routine enterExitActionSystemOnPassengerCoroutine(Vec3 nextPlayerPos, bool gettingOn, bool isPlayer,
                                                      bool passengerOnDriverSeat);
};

}
