#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BezierSpline;
class camera2_5dZoneLimitSystem;
class playerCamera;

/// The locked cameras of a level, which its triggers hand to the player's camera rig.
class lockedCameraSystem : public Component {
public:
    /// One locked camera. Ranges are least and greatest; a "fraction" is the part of the way covered in a second.
    struct cameraAxis {
        enum class numberOfAimDirection { eight = 8, four = 4, two = 2 };

        // Placement
        std::string name;
        Ref<Transform> lockedCameraPivot;  ///< Optional parent of the axis; the part that follows the player.
        Ref<Transform> axis;  ///< Carries the yaw.
        Ref<Transform> cameraPosition;  ///< Under the axis. Triggers name the camera by it.
        bool useDifferentCameraFov = false;
        float fovValue = 0;
        Ref<Transform> cameraParentTransform;
        Ref<Transform> cameraTriggerParentTransform;
        List<Ref<Transform>> triggerTransform;

        // Entering and leaving
        bool smoothCameraTransition = false;
        float cameraTransitionSpeed = 0;  ///< Glides a second: 2 takes half a second.
        bool useZeroCameraTransition = false;  ///< The pivot starts where following would take it.
        bool putCameraOutsideOfPivot = false;  ///< The view stays where it entered, whatever the pivot does.
        bool canChangeCameraToFreeViewByInput = false;
        bool useTransparetSurfaceSystem = false;
        bool useCameraLimitSystem = false;
        Ref<camera2_5dZoneLimitSystem> mainCamera2_5dZoneLimitSystem;
        bool disablePreviousCameraLimitSystem = false;
        bool useEngineEvent = false;
        bool useEngineEventOnEnter = false;
        Event<> engineEventOnEnter;
        bool useEngineEventOnExit = false;
        Event<> engineEventOnExit;

        // Starting the scene in this camera
        bool startGameWithThisView = false;
        Ref<SceneObject> playerForView;
        bool useMultiplePlayers = false;
        List<Ref<SceneObject>> playerForViewList;
        bool smoothTransitionAtStart = false;
        bool previoslyUseSmoohtTransitionState = false;
        bool setAIToStartOn2_5DView = false;
        List<Ref<SceneObject>> AIForViewList;
        bool setViewOnAllAIOnScene = false;

        // Following the player
        bool followPlayerPosition = false;
        bool followPlayerPositionSmoothly = false;
        float followPlayerPositionSpeed = 0;  ///< A smoothing time; with the next one, metres a second.
        bool useLerpToFollowPlayerPosition = false;
        bool useSeparatedVerticalHorizontalSpeed = false;
        float verticalFollowPlayerPositionSpeed = 0;  ///< These two are smoothing times.
        float horizontalFollowPlayerPositionSpeed = 0;
        bool followFixedCameraPosition = false;  ///< For an axis that something else moves.

        // Following along a path
        bool useWaypoints = false;
        bool useRaycastToPlaceWaypoints = false;
        List<Ref<Transform>> waypointList;
        Ref<Transform> waypointParentTransform;
        bool useSpline = false;
        Ref<BezierSpline> mainSpline;
        float splineAccuracy = 100;

        // Following a box that the player pushes along; widths are along x and depths along z
        bool useBoundToFollowPlayer = false;
        float heightBoundTop = 0;
        float widthBoundRight = 0;
        float widthBoundLeft = 0;
        float depthBoundFront = 0;
        float depthBoundBackward = 0;
        Vec3 boundOffset;

        // Showing more of where the player faces, standing and moving; the speeds are smoothing times
        bool useHorizontalOffsetOnFaceSide = false;
        float horizontalOffsetOnFaceSide = 0;
        float inputToleranceOnFaceSide = 0;
        float horizontalOffsetOnFaceSideSpeed = 0;
        bool useHorizontalOffsetOnFaceSideOnMoving = false;
        float horizontalOffsetOnFaceSideOnMoving = 0;
        float inputToleranceOnFaceSideOnMoving = 0;
        float horizontalOffsetOnFaceSideOnMovingSpeed = 0;

        // Looking at the player, or at something else
        bool lookAtPlayerPosition = false;
        float lookAtPlayerPositionSpeed = 0;  ///< A fraction.
        bool lookAtCustomTarget = false;
        Ref<Transform> customTargetToLook;
        bool lookAtCustomMultipleTargets = false;
        List<Ref<Transform>> lookAtCustomMultipleTargetsList;
        bool useRotationLimits = false;
        Vec2 rotationLimitsX{-90, 90};  ///< Pitch.
        Vec2 rotationLimitsY{-90, 90};  ///< Yaw, against the pivot's.
        bool usePositionOffset = false;
        Vec3 positionOffset;  ///< Of the point looked from, along the axis' own axes.

        // Moving in and out with the player's distance from something
        bool useDistanceToTransformToMoveCameraCloserOrFarther = false;
        Ref<Transform> transformToCalculateDistance;
        float moveCameraCloserOrFartherSpeed = 0;  ///< A fraction.
        bool useDistanceDirectlyProportional = false;  ///< Backs away as the distance grows.
        bool useClampCameraForwardDirection = false;  ///< Never ahead of where it started.
        bool useClampCameraBackwardDirection = false;
        float clampCameraBackwardDirection = 0;
        float cameraDistanceMultiplier = 1;

        // Turning by the look input
        bool cameraCanRotate = false;
        Vec2 rangeAngleX{-90, 90};  ///< Pitch.
        Vec2 rangeAngleY{-90, 90};  ///< Yaw.
        bool smoothRotation = false;
        float rotationSpeed = 0;  ///< A fraction.
        bool useSpringRotation = false;  ///< Turns back once left alone; needs `smoothRotation`.
        float springRotationDelay = 0;

        // Sliding by the look input
        bool canMoveCamera = false;
        float moveCameraSpeed = 0;  ///< Metres for each unit of input.
        Vec2 moveCameraLimitsX{-2, 2};
        Vec2 moveCameraLimitsY{-2, 2};
        bool smoothCameraMovement = false;
        float smoothCameraSpeed = 0;  ///< Metres a second.
        bool useSpringMovement = false;  ///< Slides back once left alone; needs `smoothCameraMovement`.
        float springMovementDelay = 0;

        // Orbiting the player
        bool canRotateCameraHorizontally = false;
        float horizontalCameraRotationSpeed = 0;  ///< Degrees a second.
        bool useMouseInputToRotateCameraHorizontally = false;  ///< Otherwise by the two turn buttons.
        bool useFixedRotationAmount = false;  ///< One press turns by these amounts.
        float fixedRotationAmountToRight = 0;
        float fixedRotationAmountToLeft = 0;
        float fixedRotationAmountSpeed = 0;  ///< Degrees a second.

        // Zooming
        bool canUseZoom = false;
        float zoomValue = 0;  ///< The zoomed field of view.
        bool useZoomByMovingCamera = false;
        Vec2 zoomCameraOffsets;  ///< The range of that move.
        float zoomByMovingCameraSpeed = 0;  ///< A fraction.
        float zoomByMovingCameraAmount = 1;  ///< Metres for each press.
        bool zoomByMovingCameraDirectlyProportional = true;  ///< A larger value is farther back.

        // How the player moves. Each `change...` or `set...` says whether the setting after it applies.
        bool changeLockedCameraDirectionOnInputReleased = true;  ///< The old directions hold until the stick is let go.
        bool useTankControls = false;
        bool playerCanMoveOnAimInTankMode = true;
        bool useRelativeMovementToLockedCamera = true;
        bool usePointAndClickSystem = false;
        bool changeRootMotionActive = false;
        bool useRootMotionActive = true;
        bool setDeactivateRootMotionOnStrafeActiveOnLockedViewValue = false;
        bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
        bool setCanMoveWhileAimLockedCameraState = false;
        bool canMoveWhileAimLockedCamera = false;

        // The 2.5D side view, where the player keeps to a line through the pivot
        bool use2_5dView = false;
        bool moveInXAxisOn2_5d = false;  ///< Otherwise along z.
        Ref<Transform> pivot2_5d;  ///< The middle of the aim's range.
        Ref<Transform> lookDirection2_5d;
        bool useDefaultZValue2_5d = false;  ///< Walks the player onto the line on entry.
        float adjustPlayerPositionToFixed2_5dPosition = 5;  ///< Metres a second.
        bool rotatePlayerToward2dCameraOnTriggerEnter = false;
        bool use2_5dVerticalOffsetOnMove = false;  ///< Up and down peek.
        float verticalTopOffsetOnMove = 0;
        float verticalBottomOffsetOnMove = 0;
        float verticalOffsetOnMoveSpeed = 0;  ///< A smoothing time.
        bool reverseMovementDirection = false;  ///< Of the cursor, for a camera on the far side.
        Vec2 moveCameraLimitsX2_5d{-3, 3};  ///< The aim's range along the line, and up and down.
        Vec2 moveCameraLimitsY2_5d{-3, 3};
        bool clampAimDirections = false;
        numberOfAimDirection numberOfAimDirections = numberOfAimDirection::eight;
        bool useCircleCameraLimit2_5d = false;
        float circleCameraLimit2_5d = 0;
        bool scaleCircleCameraLimitWithDistanceToCamera2_5d = false;
        Vec2 circleCameraLimitScaleClamp2_5d;
        bool moveReticleInFixedCircleRotation2_5d = true;  ///< Always on the circle, never inside it.

        // The top-down view
        bool useTopDownView = false;
        Ref<Transform> topDownPivot;  ///< The middle of the aim's range.
        Ref<Transform> topDownLookDirection;
        Vec2 moveCameraLimitsXTopDown{-4, 4};  ///< The aim's range sideways, and ahead.
        Vec2 moveCameraLimitsYTopDown{-3, 3};
        bool use8DiagonalAim = false;  ///< The aim starts in one of eight directions.
        float extraTopDownYRotation = 0;
        bool useCircleCameraLimitTopDown = false;
        float circleCameraLimitTopDown = 0;
        bool scaleCircleCameraLimitWithDistanceToCamera = false;
        Vec2 circleCameraLimitScaleClamp;
        bool moveReticleInFixedCircleRotationTopDown = true;
        bool useCustomPivotHeightOffset = false;
        float customPivotOffset = 1.52f;  ///< The height aimed at.
        bool useOldSchoolAim = false;  ///< Forward and back raise and lower it.
        float aimOffsetUp = 0;
        float aimOffsetDown = 0;
        float aimOffsetChangeSpeed = 0;  ///< A fraction.
        float reticleOffset = 0;  ///< Lowers the point aimed at.

        // The cursor and locking on
        float moveCameraCursorSpeed = 0.1f;  ///< For each unit of look input: metres, or pixels under a plain camera.
        bool checkPossibleTargetsBelowCursor = true;
        bool showCameraCursorWhenNotAiming = false;
        bool useAimAssist = true;
        bool canUseManualLockOn = false;
        bool lookOnlyIfTargetOnScreen = false;
        bool lookOnlyIfTargetVisible = false;

        // As the scene started
        float originalPivotRotationY = 0;  ///< The axis' local yaw.
        float originalCameraRotationX = 0;  ///< The camera's local pitch.
        Vec3 originalCameraAxisLocalPosition;
        Vec3 originalLockedCameraPivotPosition;  ///< In the world.
        Vec3 originalCameraLocalPosition;
        Vec3 originalCameraForward;  ///< In the axis' frame.
    };

    /// A zone: a group of cameras.
    struct cameraElement {
        std::string name;
        Ref<Transform> parentList;  ///< The object above its cameras.
        List<Shared<cameraAxis>> cameraTransformList;
        bool isCurrentCameraTransform = false;  ///< For the designer: the camera last entered is one of these.
        bool setCameraToFree = false;  ///< Its cameras give the free camera back, facing their way.
        bool showGizmo = true;
    };

    List<Shared<cameraElement>> lockedCameraList;

    // The player who entered last
    Ref<playerCamera> playerCameraManager;
    Ref<SceneObject> currentPlayer;

    // A trigger makes these two calls, in this order.

    /// Takes a character, or a vehicle for its driver.
    void getPlayerGameObject(Ref<SceneObject> objectToCheck);
    /// Switches that player to the camera whose `cameraPosition` is this object.
    void setCameraTransform(Ref<SceneObject> cameraTransform);

    void findPlayerOnScene();
    void checkStartGameWithView();

    // The targets that the first camera of the first zone keeps in view
    void addLookAtCustomMultipleTargetsList(Ref<Transform> target);
    void removeLookAtCustomMultipleTargetsList(Ref<Transform> target);
    void addOrRemoveLookAtCustomMultipleTargetsList(Ref<Transform> target, bool state);

    // One setting, on every camera
    void setAllCamerasAsPointAndClickOrFree(bool state);
    void setCanChangeCameraToFreeViewByInputInAllCameras(bool state);
    void setAllCamerasAsTankControlsOrRegular(bool state);
    void setAllCamerasAsRelativeMovementsOrRegular(bool state);
    void setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state);

    // ---- Design time (authoring.cpp). `zone` and `camera` are indices. ----

    Ref<SceneObject> cameraTransformPrefab;  ///< A camera with its first trigger and a `cameraAxisComponentsInfo`.
    Ref<SceneObject> cameraTriggerPrefab;
    Vec3 eventTriggerScale;  ///< The local scale given to the triggers of a camera added at design time.
    LayerMask layerToPlaceNewCamera;
    bool useRaycastToPlaceCameras = false;  ///< New cameras go on the ground below this object, not after the last.

    bool showGizmo = false;
    bool showGizmoOnPlaying = false;
    Color gizmoColor;
    Color gizmoLabelColor;
    float gizmoRadius = 0.3f;
    float gizmoArrowLength = 1.4f;
    float gizmoArrowLineLength = 3.4f;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor;
    bool useFreeHandle = false;
    float handleRadius = 0.1f;
    Color handleGizmoColor;
    Color boundColor = Color::red;
    bool showDoPositionHandles = false;
    bool showButtons = true;
    float buttonsSize = 0.1f;
    bool showFloorTriggersCubes = false;
    Color floorTriggersCubesColor;
    bool showWaypointList = false;
    Color waypointListColor;

    void addNewCameraZone();
    void removeCameraZone(int zone);
    void removeAllCameraZones();
    /// Names the zone's object after the zone.
    void setCameraParentListName(int zone);

    void addNewCameraTransformElememnt(int zone);
    void duplicateLockedCamera(int zone, int camera);
    void removeNewCameraTransformElememnt(int zone, int camera);
    void removeAllCameraTransformElements(int zone);

    void addCameraTrigger(int zone, int camera);
    void removeCameraTrigger(int zone, int camera, int trigger);
    void removeAllCameraTriggers(int zone, int camera);
    /// Makes every trigger act in the step in which it is entered.
    void updateTriggers();

    void addWaypoint(int zone, int camera);
    void removeWaypoint(int zone, int camera, int waypoint);
    void removeAllWaypoints(int zone, int camera);

    void addLockedCameraPivot(int zone, int camera);
    void addLockedCameraPivot2_5d(int zone, int camera);
    void addLockedCameraPivotTopDown(int zone, int camera);

    /// Has the first camera of the first zone start the game with this player.
    void assignPlayerToStartOnLockedCamera(Ref<SceneObject> player);
    void setGizmosState(bool state) { showGizmo = state; }

protected:
    void onStart() override;

private:
    Routine applyStartViews();
    void startWithView(cameraAxis& camera);
    Shared<cameraAxis> firstCamera() const;
    void setOnAllCameras(bool cameraAxis::*setting, bool state);

    Shared<cameraElement> zoneAt(int zone) const;
    Shared<cameraAxis> cameraAt(int zone, int camera) const;
    Vec3 placeForNewCamera(const cameraElement& zone) const;
    void wireTrigger(Transform& trigger, const cameraAxis& camera);
};

}
