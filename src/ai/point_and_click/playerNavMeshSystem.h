/*
 * Declares the component that links target choice, path following and steering for the player,
 * along with the state these stages share. Private methods turn input into a target, walk towards
 * it and adjust the direction around obstacles, while public methods let other systems set the
 * target, switches and distances directly. The inline setters store a value and do nothing else,
 * so their effect appears when another method later reads that value. The state is kept in public
 * fields, which outside code can change between two steps of a walk.
 */
#pragma once
#include "character/controller/AINavMeshMoveInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

// Forward declarations are enough because these types appear here through Ref or a plain
// reference. A source file that calls their members needs their full headers.
class LineRenderer;
class NavAgent;
class menuPause;
class playerCamera;
class playerController;
class pointAndClickElement;
class usingDevicesSystem;

/// Point-and-click control of the player: a tap on the ground walks the character there on the navigation mesh; a tap
/// on a point-and-click element walks it to the element, and at a device the panel's buttons use it. Other systems
/// also send the character to a point or along waypoints through it.
class playerNavMeshSystem : public Component {
public:
    // What a tap can hit
    LayerMask layerToPress;
    LayerMask layerForGround;
    LayerMask layerForElements;  ///< Also the hover ray's mask.
    LayerMask layerToFindGround;  ///< Ground searched below elements and steep surfaces.
    bool searchCorrectSurfaceOnHighAngle = false;
    // Because the angle is taken from the character's own up axis, the limit tilts with the
    // character. For an upright one, level ground measures 0 and a vertical wall 90, so the
    // default of 80 still admits very steep slopes.
    float maxSurfaceAngle = 80;  ///< Degrees from the character's up axis.
    float lookAtTargetSpeed = 15;
    float targetChangeTolerance = 1;

    // Stop distances and path keeping
    float minDistanceToFriend = 0;  ///< Metres from a friend at which the walk ends.
    float minDistanceToEnemy = 0;  ///< Metres from an enemy at which the walk ends.
    float minDistanceToObjects = 0;  ///< Also whether a device tap needs walking.
    float minDistanceToSurface = 0;  ///< Metres from a tapped point of the ground at which the walk ends.
    float maxDistanceToRecalculatePath = 1;
    bool smoothSpeedWhenCloseToTarget = true;
    float updateNavMeshPositionRate = 0.5f;
    float calculatePathRate = 0.5f;

    bool useDoubleClickToMoveTowardDevices = false;
    float timeBetweenClicks = 0;
    bool debugMoveEnabled = true;  ///< The move record reaches the controller.
    bool useCheckHoverPointAndClickElements = false;

    // The information panel and the device buttons
    bool usePointAndClickPanel = false;
    Ref<SceneObject> pointAndClickPanel;
    bool disablePointAndClickPanelOnSurfacePressed = false;
    // The switch and the text reference below it are set separately; turning the switch on does
    // not supply the text object.
    bool useElementInfoText = false;
    Ref<Text> elementInfoText;
    bool useElementNameText = false;
    Ref<Text> elementNameText;
    bool useDeviceButtons = false;
    Ref<SceneObject> startUseDeviceButton;
    Ref<SceneObject> stopToUseDeviceButton;
    Ref<Text> startUseDeviceButtonText;
    Ref<Text> stopToUseDeviceButtonText;
    Ref<Transform> transformToFollow;  ///< The marker at the tapped point.
    Ref<SceneObject> particlesInTransformToFollow;
    bool useParticlesToTargetPosition = true;
    std::string cancelActionName = "Cancel";

    // Obstacle avoidance
    bool useDynamicObstacleDetection = false;
    LayerMask dynamicObstacleLayer;
    float dynamicAvoidSpeed = 4;
    // Reach differs by direction: with the defaults, an obstacle 2 units away is within the
    // forward reach of 3 but beyond the diagonal reach of 0.5 and the side reach of 1.
    float dynamicRaycastDistanceForward = 3;
    float dynamicRaycastDistanceDiagonal = 0.5f;
    float dynamicRaycastDistanceSides = 1;
    float dynamicRaycastDistanceAround = 4;

    // Jumps across off-mesh links
    bool checkOffMeshLinkJumpsEnabled = true;
    // Three separate measures of a link, each with its own switch and minimum. A link spanning 3
    // across and 4 down measures 5 in a straight line, 3 horizontally and 4 vertically. A minimum
    // of 0 rules out no link, since a distance cannot be negative.
    bool checkDistanceOnOffMeshLink = false;
    float minDistanceOnOffMeshLink = 0;
    bool checkHorizontalDistanceOnOffMeshLink = false;
    float minHorizontalDistanceOnOffMeshLink = 0;
    bool checkVerticalDistanceOnOffMeshLink = false;
    float minVerticalDistanceOnOffMeshLink = 0;
    bool adjustJumpPowerToDistance = true;
    float regularJumpPower = 6;
    float maxJumpPower = 15;
    float jumpMultiplierPercentage = 0.5f;

    float minDistanceToNextPoint = 0.5f;
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showPathRenderer = true;

    Ref<Transform> rayCastPosition;  ///< Turned towards the target.
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<NavAgent> agent;
    Ref<LineRenderer> lineRenderer;
    Ref<Transform> playerTransform;

    // State
    bool playerNavMeshEnabled = false;
    // Independent of playerNavMeshEnabled: setting one through its inline setter or directly
    // leaves the other unchanged, so check both when working out why a tap has no effect.
    bool usingPlayerNavmeshExternally = false;  ///< Another system drives it; taps are ignored.
    bool showCursorPaused = false;
    bool touchPlatform = false;
    RaycastHit hit;
    Ray vRay;
    List<Ref<SceneObject>> captureRaycastResults;
    Vec2 currentTouchPosition;
    Ref<SceneObject> currentObjectPressed;
    Vec3 positionToReach;
    Ref<Transform> targetToReach;
    bool targetSelected = false;
    // These three flags are separate booleans, so the type itself does not stop two from being
    // true together. Change them as a group to keep the target's kind unambiguous.
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool targetIsSurface = false;
    Ref<pointAndClickElement> currentPointAndClickElement;
    Ref<SceneObject> currentElementToUse;
    Ref<SceneObject> previousElementToUse;
    float lastTimePressed = 0;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;
    std::string currentElementDeviceActionText;
    bool currentElementUseOnOffDeviceState = false;
    bool playerIsUsingDevice = false;
    bool playerIsUsingDeviceChecked = false;
    Ref<SceneObject> currentHoveredObject;
    Ref<SceneObject> previousHoveredObject;
    Ref<pointAndClickElement> currentHoverPointAndClickElement;
    // Runtime permission, held apart from the useParticlesToTargetPosition setting so that
    // blocking the effect for a while does not overwrite the configured choice.
    bool canUseTargetParticles = true;
    // Written by setPointAndClickDetectedState, whose name does not mention this field.
    bool insideADeviceElement = false;
    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;

    // Walking state
    bool useCustomMinDistance = false;
    // Keeps its last number after disableCustomMinDistance, which clears just the flag. Test
    // useCustomMinDistance before relying on it.
    float customMinDistance = 0;
    bool useCustomNavMeshSpeed = false;
    // Stays at its last value after the custom speed is disabled, so it means something only while
    // useCustomNavMeshSpeed is true.
    float customNavMeshSpeed = 0;
    float navSpeed = 1;
    float positionOffset = 0.1f;
    Vec3 currentPosition;
    Vec3 targetCurrentPosition;
    float currentDistanceToTarget = 0;
    float currentMinDistance = 0;
    Vec3 currentTargetPosition;
    Vec3 currentDestinationPosition;
    bool followingTarget = false;
    bool navMeshPaused = false;
    bool checkingToResumeNavmesh = false;
    bool onGround = false;
    bool lookingPathAfterJump = false;
    float lastTimeJumpDetected = 0;
    Vec3 currentNavmeshOffLinkEndPos;
    Vec3 desiredVelocity;
    NavPath currentNavMeshPath;
    // Starts as invalid, so code reading the status before a path has been computed does not
    // mistake the empty path for a usable one.
    NavPathStatus currentNavMeshPathStatus = NavPathStatus::invalid;
    List<Vec3> pathCorners;
    Vec3 lastTargetPosition;
    float lastTimeUpdateNavMeshPosition = 0;
    Vec3 lastPathTargetPosition;
    // This time and the path target above it are separate from the position-update pair, which
    // lets the two kinds of work be throttled at their own intervals.
    float lastTimeCalculatePath = 0;
    // Waypoints are held as transforms, not fixed coordinates, so a waypoint's position can change
    // while the list is in use.
    List<Ref<Transform>> waypointList;
    bool waypointListActive = false;
    Ref<Transform> currentWayPoint;
    // Zero-based position in waypointList. It must be kept in step with the list: after a change
    // to a shorter list, an old index could lie past the end, and an empty list has no valid
    // index.
    int currentPointIndex = 0;
    // The value that setOriginalUseDynamicObstacleDetection restores. While it still holds its
    // initial false, restoring turns avoidance off.
    bool originalUseDynamicObstacleDetection = false;
    Color currentLineRendererColor = Color::white;

    // Steering state
    Vec3 currentUp;
    Vec3 currentForward;
    bool obstacleDetected = false;
    Vec3 avoidDirection;
    bool moveToRight = true;
    bool obstacleOnForward = false;
    bool obstacleOnRightForward = false;
    bool obstacleOnLeftForward = false;
    bool obstacleOnRight = false;
    bool obstacleOnLeft = false;
    int numberOfObstacleDirectionDetected = 0;
    float obstacleDistance = 3;
    Vec3 currentCheckObstalceDirection;
    RaycastHit rayhit;
    Vec3 newMoveDirection;
    Vec3 currentMoveDirection;
    Vec3 currentMovementDirection;
    AINavMeshMoveInfo AIMoveInput;

    // Switching
    void setPlayerNavMeshEnabledState(bool state);
    void enablePlayerNavmeshWithoutPointAndClick(bool state);
    // Stores the flag without stopping a walk or clearing a target. A system that sets it to true
    // has to set it back, or taps stay ignored.
    void setUsingPlayerNavmeshExternallyState(bool state) { usingPlayerNavmeshExternally = state; }
    bool isUsingPlayerNavmeshExternallyActive() const { return usingPlayerNavmeshExternally; }
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    void setShowCursorPausedState(bool state) { showCursorPaused = state; }

    // Targets
    void checkRaycastPositionWithVector3(Vec3 raycastPosition);
    void setPlayerTargetPosition(Vec3 targetPosition);
    // Replaces the reference alone: targetSelected, positionToReach and the target type flags keep
    // their earlier values, so set the type separately when the new target is of another kind.
    void setTarget(Ref<Transform> currentTarget) { targetToReach = currentTarget; }
    void setNewWaypointList(List<Ref<Transform>> newList);
    void removeTarget();
    // The arguments are positional booleans, so swapping two compiles silently. An object target,
    // for example, is (false, true, false).
    void setTargetType(bool isFriendly, bool isObject, bool isSurface);
    // Argument order is attack, follow, wait, hide. The states are separate flags, not one
    // enumerated value, so more than one can be true.
    void setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }
    bool isFollowingTarget() const { return followingTarget; }

    // The device buttons and the panel
    void startToUseDevice();
    void stopToUseDevice();
    void disablePanelInfo();
    void setPointAndClickDetectedState(bool state) { insideADeviceElement = state; }
    void setCanUseTargetParticlesState(bool state) { canUseTargetParticles = state; }

    // Walking
    void enableCustomNavMeshSpeed(float newValue);
    void disableCustomNavMeshSpeed() { useCustomNavMeshSpeed = false; }
    void enableCustomMinDistance(float newValue);
    void disableCustomMinDistance() { useCustomMinDistance = false; }
    // Overrides the setting without touching the stored original: if the original is true, passing
    // false turns avoidance off and setOriginalUseDynamicObstacleDetection turns it on again.
    void setUseDynamicObstacleDetectionState(bool state) { useDynamicObstacleDetection = state; }
    void setOriginalUseDynamicObstacleDetection() { useDynamicObstacleDetection = originalUseDynamicObstacleDetection; }
    void pauseAI(bool state);
    void recalculatePath();
    // Writes the flag straight into the move record and names no target. The flag remains in the
    // record until something overwrites it.
    void lookAtTaget(bool state) { AIMoveInput.lookAtTarget = state; }
    void lootAtTarget(Ref<Transform> objective);
    Vec3 getCurrentMovementDirection() const { return currentMovementDirection; }
    void setOnGroundState(bool state) { onGround = state; }
    void jumpStart() {}
    void jumpEnded();
    void moveNavMesh(Vec3 moveInput, bool crouch, bool jump);
    void setAgentDestination(Vec3 targetPosition);
    bool updateCurrentNavMeshPath(Vec3 targetPosition);

protected:
    void onStart() override;

private:
    void switchAgentAndController(bool state);
    Routine updateRoutine();
    void tick();
    void checkDeviceStateChange();
    void keepGamepadCursorShown();
    bool tapOnPanel(Vec2 position, bool began);
    void checkHover(Ray ray);
    void chooseTargetFromRay(Ray ray);
    bool groundTapAllowed();
    void takeGroundTap();
    void walkToPositionToReach();
    // Takes a plain reference, which cannot be null, so the caller must already have established
    // that an element exists.
    bool refusedByElement(pointAndClickElement& element);
    bool refusedByDevice(pointAndClickElement& element);
    void showDeviceButtons();
    void switchMarkerEffectOn();
    void walk();
    void stopWalking();
    void arrive();
    void followPathByStatus();
    void checkOffMeshLink();
    void showPanel(bool state);
    void showButton(Ref<SceneObject> button, bool state);
    // Works on its own copy of the text and returns the result, so the caller's string is
    // unchanged and the return value must be used.
    std::string translated(std::string text) const;
    void showPathLine(bool state);
    // Hands back the direction to use instead of altering its argument. It is not const, so it may
    // update the steering state above, and calling it is not a mere query.
    Vec3 avoidObstacles(Vec3 requested);
    Routine resumeAfterPause();

    RoutineHandle tickRoutine;
    RoutineHandle resumeRoutine;
};

}
