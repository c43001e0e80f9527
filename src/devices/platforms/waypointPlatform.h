#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class deviceStringAction;
class playerController;
class vehicleHUDManager;

/// A platform that travels through its waypoints, waiting at each, and carries whoever stands on it: characters and
/// vehicles inside its trigger ride along, and so do objects of the tags listed. The route runs once, back and forth
/// or in circles, from the start, only while a player is aboard, or from a device's button. Two platforms can mirror
/// each other's travel, as a counterweight pair.
class waypointPlatform : public Component {
public:
    struct eventOnWaypointInfo {
        std::string Name;
        int waypointToReach = 0;  ///< Counted from 1 within each pass.
        Event<> eventOnWaypoint;
    };

    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };

    struct vehiclesInfo {
        Ref<Transform> vehicleTransform;
        Ref<vehicleHUDManager> HUDManager;
    };

    // Settings
    bool platformActive = true;
    Ref<Transform> platformTransform;  ///< What moves and carries; its own transform when empty.
    List<Ref<Transform>> wayPoints;
    bool repeatWaypoints = false;
    bool moveInCircles = false;  ///< Always 1, 2, ..., n, 1, 2 instead of back and forth.
    bool stopIfPlayerOutside = false;
    float waitTimeBetweenPoints = 0;  ///< Seconds waited before leaving for each waypoint.
    float movementSpeed = 0;  ///< Metres a second; also the rate of the turn toward each waypoint.
    bool movingForward = true;
    Tag playerTag = "Player";
    Tag vehicleTag = "vehicle";
    bool useJustToMovePlatform = false;  ///< Moved only by the button operations, carrying nobody.
    List<Tag> tagToCheckToMove;
    List<Tag> tagToCheckBelow;
    bool mirrorPlatformMovement = false;
    Vec3 mirrorMovementDirection = Vec3::one;
    Ref<waypointPlatform> platformToMirror;
    bool useEventOnWaypointReached = false;
    List<Shared<eventOnWaypointInfo>> eventOnWaypointReachedList;

    // The waypoint builder's
    Ref<Transform> waypointsParent;
    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;
    float gizmoRadius = 0.3f;
    bool useHandleForVertex = false;
    float handleRadius = 0.5f;
    Color handleGizmoColor = Color::white;
    bool showVertexHandles = false;

    // State
    List<Shared<passengersInfo>> passengersInfoList;
    List<Shared<vehiclesInfo>> vehiclesInfoList;
    List<Ref<SceneObject>> objectsDetectedBelowList;
    Ref<deviceStringAction> deviceStringActionManager;
    List<Ref<Transform>> forwardPath;
    List<Ref<Transform>> inversePath;
    List<Ref<Transform>> currentPath;
    RoutineHandle movement;
    Ref<Transform> currentWaypoint;
    int currentPlatformIndex = 0;  ///< Waypoints reached in the current pass.
    bool activateMovementForward = false;
    Vec3 currentPlatformPosition;
    bool mirroringPlatformActive = false;
    bool settingPositionOnMirrorPlatflorm = false;
    float distanceToMirror = 0;

    void activatePlatformMovement();
    void deactivatePlatformMovement();
    void stopPlatformMovement();
    void activetMovementByButton();
    void disablePlatform();
    void setMirroringPlatformActiveState(bool state);
    void addObjectDetectedBelow(Ref<SceneObject> objectToCheck);
    void removeObjectDetectedBelow(Ref<SceneObject> objectToCheck);
    void setDeviceStringActionState(bool state);

    // Design time
    void addNewWayPoint();
    void updateComponent() { Log::info("Update Waypoint Platform {}", object()->name()); }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void switchMovement(bool play);
    void updateMirroredPair(bool play);
    void fillPath(const List<Ref<Transform>>& path);
    void unparentEveryone();
    Routine moveThroughWaypoints();
    void checkEventsOnWaypointReached(int reached);
};

}
