#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleCameraController;
class vehicleController;
class vehicleHUDManager;

/// A rail: a chain of waypoints that takes over a driven vehicle touching one of its triggers, carries it from point
/// to point (the throttle speeds it up or slows it down), drags its camera along and lets it go at the end with a
/// push forward. The driver leaves it at any time by jumping.
class hoverBoardWayPoints : public Component {
public:
    struct wayPointsInfo {
        std::string Name;
        Ref<Transform> wayPoint;
        Ref<Transform> direction;  ///< First child of the waypoint; faces the next one, and is where vehicles go.
        Ref<CapsuleCollider> trigger;
        Ref<SceneObject> railMesh;
    };

    // Settings
    float movementSpeed = 0;  ///< Metres a second along the rail at a speed factor of 1.
    bool moveInOneDirection = false;  ///< Kept for designers; nothing reads it.
    float extraRotation = 0;  ///< Added to each segment's Euler angles, weighted by the vehicle's up.
    float forceAtEnd = 0;  ///< Forward push per kilogram as the ride ends.
    float railsOffset = 0;  ///< Design time: local height of each rail mesh.
    float extraScale = 0;  ///< Design time: extra length of each segment, as a fraction.
    float triggerRadius = 0;  ///< Design time: radius of each waypoint's trigger.
    std::string vehicleTag = "vehicle";
    bool modifyMovementSpeedEnabled = true;  ///< The throttle changes the speed.
    float maxMovementSpeed = 2;  ///< Speed factor with the throttle forward.
    float minMovementSpeed = 0.1f;  ///< Speed factor with the throttle back.
    float modifyMovementSpeed = 5;  ///< Fraction a second by which the factor follows the throttle.
    List<Shared<wayPointsInfo>> wayPoints;

    // State
    bool inside = false;

    // Design time
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::clear;
    bool showVertexHandles = false;
    Ref<SceneObject> wayPointElement;  ///< Template of a new waypoint.

    // State
    int i = 0;
    Ref<Transform> currentVehicleTransform;
    Ref<Transform> currentvehicleCameraTransform;
    RoutineHandle movement;
    bool moving = false;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<vehicleController> currentVehicleController;
    Ref<vehicleCameraController> currentVehicleCameraController;
    float currentVerticalDirection = 0;
    float speedMultiplier = 1;  ///< Kept from one ride to the next.
    float currentMovementSpeed = 0;

    /// Takes the current vehicle onto the rail (state true), or lets it go, with the end push when `auto_`.
    void pickOrReleaseVehicle(bool state, bool auto_);

    // Design time: building the chain. The game never calls these.
    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void removeWaypoint(int index);
    void renameAllWaypoints();
    void updateComponent();
    /// Turns each waypoint's direction toward the next and stretches it over the gap; sizes triggers, lifts meshes.
    void drawRail();

    /// Where a ride that starts at `position` begins: the nearest waypoint, or the one after it when already past.
    int startIndexFor(Vec3 position) const;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Routine moveThroughWayPoints();
    Quat segmentRotation(Ref<Transform> direction) const;
    Shared<wayPointsInfo> makeWayPoint(Vec3 position, int number);
};

}
