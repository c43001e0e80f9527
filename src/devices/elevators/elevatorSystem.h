#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class doorSystem;
class mapObjectInformation;
class playerController;

/// A cabin that travels between floors. Each floor is an anchor beside the cabin, under the same parent, whose local
/// pose is where the cabin stops; a floor may have a call switch and a door on its landing. Characters who step into
/// the cabin's trigger ride along with it. Switches call `callElevator` (sending themselves), `nextFloor`,
/// `previousFloor` or `moveBetweenTwoPositions`; the floors panel calls `goToNumberFloor`.
class elevatorSystem : public Component {
public:
    struct floorInfo {
        std::string name;
        int floorNumber = 0;  ///< Shown on the floors panel.
        Ref<Transform> floorPosition;  ///< Its local position and rotation are the cabin's.
        bool hasFloorButton = false;
        Ref<SceneObject> floorButton;  ///< The landing's call switch.
        bool hasOutSideElevatorDoor = false;
        Ref<SceneObject> outsideElevatorDoor;
        Ref<doorSystem> outsideElevatorDoorSystem;
        bool outsideElevatorDoorLocated = false;
        bool useEventsOnMoveStartAndEnd = false;
        Event<> eventOnMoveStart;
        Event<> eventOnMoveEnd;
    };

    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };

    // Settings
    bool elevatorSystemEnabled = true;
    List<Shared<floorInfo>> floors;  ///< A floor's index here is its number for every request.
    int currentFloor = 0;
    float elevatorSpeed = 20;  ///< Metres a second.
    bool hasInsideElevatorDoor = false;
    Ref<SceneObject> insideElevatorDoor;
    bool changeIconFloorWhenMoving = false;
    bool useEventsOnMoveStartAndEnd = false;
    Event<> eventOnMoveStart;
    Event<> eventOnMoveEnd;
    int currentDirectionToMove = 1;  ///< The next step of `moveBetweenTwoPositions`, +1 or -1.

    // The floor builder's
    Ref<SceneObject> elevatorSwitchPrefab;
    Ref<SceneObject> elevatorDoorPrefab;
    bool addSwitchInNewFloors = false;
    bool addDoorInNewFloors = false;
    float floorHeight = 5;  ///< Metres between a new floor and the one below.
    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;

    // State
    bool moving = false;
    bool doorsClosed = true;
    bool inside = false;
    bool lockedElevator = false;  ///< The last call was refused by a locked landing door.
    bool closingDoors = false;
    int previousFloorIndex = 0;
    Shared<floorInfo> currentFloorInfo;
    Ref<doorSystem> insideElevatorDoorSystem;
    bool insideElevatorDoorLocated = false;
    Ref<mapObjectInformation> mapObjectInformationManager;
    RoutineHandle elevatorMovement;
    List<Shared<passengersInfo>> passengersInfoList;

    void nextFloor();
    void previousFloor();
    void moveBetweenTwoPositions();
    void getFloorNumberToMove(int direction);
    bool goToNumberFloor(int floorNumber);
    void callElevator(Ref<SceneObject> button);
    void openOrCloseElevatorDoors();
    void setElevatorSystemEnabledState(bool state) { elevatorSystemEnabled = state; }
    void checkEventsOnMove(bool state);

    // Design time
    void addNewFloor();
    void removeFloor(int floorIndex);
    void removeAllFloors();
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool acceptPassengerRequest(int floorIndex);
    void findOutsideDoor(floorInfo& floor);
    bool doorsReadyToMove();
    void setPassengersParent(bool toCabin);
    void setPassengerParent(passengersInfo& passenger, Ref<Transform> parent);
    Routine moveElevator();
};

}
