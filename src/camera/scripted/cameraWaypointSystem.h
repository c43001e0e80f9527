#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BezierSpline;

/// Flies a camera from waypoint to waypoint, or along a spline whose segments they describe.
class cameraWaypointSystem : public Component {
public:
    struct cameraWaypointInfo {
        std::string Name;
        Ref<Transform> waypointTransform;
        bool rotateCameraToNextWaypoint = false;  ///< Look the way that the camera is going.
        bool usePointToLook = false;  ///< Wins over the flag above.
        Ref<Transform> pointToLook;
        bool smoothTransitionToNextPoint = true;  ///< Off, the camera cuts to this point.
        bool useCustomMovementSpeed = false;
        float movementSpeed = 0;
        bool useCustomRotationSpeed = false;
        float rotationSpeed = 0;
        float timeOnFixedPosition = 0;  ///< Seconds to hold after a cut.
        bool useCustomWaitTimeBetweenPoint = false;
        float waitTimeBetweenPoints = 0;
        bool useEventOnPointReached = false;
        Event<> eventOnPointReached;
    };

    // Settings
    Ref<Transform> currentCameraTransform;
    bool searchPlayerOnSceneIfNotAssigned = true;
    List<Shared<cameraWaypointInfo>> waypointList;
    float waitTimeBetweenPoints = 0;  ///< Seconds before setting out for each point.
    float movementSpeed = 0;  ///< Metres a second. On a spline it multiplies the duration instead.
    float rotationSpeed = 0;  ///< Blend per second.
    bool useEventOnEnd = false;
    Event<> eventOnEnd;

    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 10;
    bool snapCameraToFirstSplinePoint = false;  ///< Off, the spline's first point is moved to the camera.
    bool useExternalProgress = false;
    std::function<float()> externalProgress;  ///< The ride ends when this exceeds 1.

    // State
    List<Ref<Transform>> currentPath;  ///< Filled on the first run, and kept.
    int currentWaypointIndex = 0;
    int previousWaypointIndex = 0;
    Ref<Transform> currentWaypoint;
    Shared<cameraWaypointInfo> currentCameraWaypointInfo;
    float currentMovementSpeed = 0;
    float currentRotationSpeed = 0;
    float currentWaitTime = 0;
    Vec3 targetPosition;
    Quat targetRotation;
    Vec3 targetDirection;  ///< A point with no look rule keeps turning towards this.

    void setCurrentCameraTransform(Ref<SceneObject> cameraObject);
    void findPlayerOnScene();

    /// Stops the path; with `play`, starts it again from the first waypoint.
    void checkMovementCoroutine(bool play);
    void stopMoveThroughWayPointsCoroutine() { stopRoutine(movement); }

    // Design time
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandleForWaypoints = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool showWaypointHandles = false;

    void addNewWayPoint();
    void addNewWayPointAfter(int index);
    /// Numbers them "001", "002" and so on.
    void renameAllWaypoints();
    void removeWaypoint(int index);
    void removeAllWaypoints();

private:
    Routine followPath();
    Routine walkWaypoints();
    Routine rideSpline();
    void headFor(int index, Ref<Transform> waypoint);
    void takeSpeeds();
    void glideTowardsWaypoint();
    void cutToWaypoint();
    void updateLookDirection();
    void turnCamera();
    float advanceProgress(float progress) const;
    void firePointReached();

    RoutineHandle movement;
};

}
