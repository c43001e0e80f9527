#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class deviceStringAction;
class electronicDevice;
class playerInputManager;
class puzzleSystemPlayerManagement;

/// A close-up puzzle: while it is used, its pieces are picked with a finger or the mouse, dragged at their distance
/// from the camera, pushed nearer or farther and turned; the places count what they take, and enough placements
/// solve it.
class puzzleSystem : public Component {
public:
    struct grabableObjectsInfo {
        Ref<SceneObject> grabableObject;
        Ref<Transform> grabableTransform;
        Vec3 originalPosition;
        Quat originalRotation;
    };

    // Settings: the pieces
    List<Ref<SceneObject>> dragableElements;
    bool respawnDragableElements = false;  ///< A piece leaving the trigger volume is put back.
    bool respawnDragableElementsInOriginalPosition = false;
    Ref<Transform> respawnPosition;
    float dragVelocity = 8;  ///< A second, the share of the way to the pointer that a dragged piece's velocity closes.
    LayerMask layer;
    float maxRaycastDistance = 0;  ///< Metres that the pointer's ray reaches to pick a piece.
    bool freezeRotationWhenGrabbed = false;
    bool objectCanBeRotated = false;
    float rotateSpeed = 0;  ///< Degrees a frame for a full stick; also the rate of the rotation reset.
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool rotateToCameraInFixedPosition = false;
    float rotationSpeed = 0;
    float changeHoldDistanceSpeed = 2;  ///< Units a second.
    bool useColliderMaterialWhileGrabbed = false;
    Ref<PhysicMaterial> grabbedColliderMaterial;
    bool resetObjectsWhenStopUse = false;
    bool canResetObjectsWhileUsing = false;

    // Settings: solving
    int numberObjectsToPlace = 0;  ///< Pieces placed that solve it.
    bool disableObjectActionAfterResolve = false;
    /// Seconds after it is solved before the view goes back to the player.
    float waitDelayToStopUsePuzzleAfterResolve = 0;

    // Settings: the view
    bool rotateAroundPointEnabled = false;
    float rotateAroundPointSpeed = 0;  ///< Degrees a frame that full movement input turns the view about the point.
    Ref<Transform> rotationPointPivot;  ///< Yaw.
    Ref<Transform> rotationPointCamera;  ///< Pitch.
    Ref<Transform> cameraPosition;
    bool useVerticalRotationLimit = false;
    Vec2 verticalRotationLimit = Vec2(-90, 90);
    bool useHorizontalRotationLimit = false;
    Vec2 horizontalRotationLimit = Vec2(-90, 90);

    // Settings: screen, clues, sound, events
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Puzzle System";
    bool useMeshTextForClues = false;
    Ref<SceneObject> meshTextObject;
    bool usePuzzleSolvedSound = false;
    Ref<AudioClip> puzzleSolvedSound;
    AudioElement puzzleSolvedAudioElement;
    bool useEventOnResetPuzzle = false;
    Event<> resetPuzzleEvent;
    Event<> puzzleSolvedEvent;
    bool useEventAfterResolveDelay = false;
    Event<> eventAfterResolveDelay;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<AudioSource> mainAudioSource;

    // Settings: design-time drawing
    bool showGizmo = false;
    float gizmoRadius = 0.1f;
    float gizmoArrowLineLength = 2.5f;
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;

    // State
    bool puzzleSolved = false;
    bool usingPuzzle = false;
    int currentNumberObjectsPlaced = 0;
    Ref<SceneObject> currentPlayer;
    Ref<playerInputManager> playerInput;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<puzzleSystemPlayerManagement> puzzleSystemPlayerManager;
    bool touchPlatform = false;
    bool touching = false;
    bool movingObject = false;
    Ref<SceneObject> currentGrabbedObject;
    Ref<Rigidbody> currentGrabbedObjectRigidbody;
    Ref<Collider> grabbedObjectCollider;
    Ref<PhysicMaterial> originalGrabbedColliderMaterial;
    float currentDistanceGrabbedObject = 0;
    Vec3 touchPosition;
    Vec3 nextPosition;
    Vec3 currentPosition;
    bool rotatingObject = false;
    bool increaseHoldObjectDistance = false;
    bool decreaseHoldObjectDistance = false;
    bool mouseWheelUsedPreviously = false;
    float lastTimeMouseWheelUsed = 0;
    Vec2 lookAngle;  ///< x yaw, y pitch, degrees.
    Vec2 axisValues;
    Quat originalRotationPointPivotRotation;
    Quat oriinalRotationPointCameraRotation;
    Ref<SceneObject> currentDragableElement;
    List<Shared<grabableObjectsInfo>> grabableObjectsInfoList;

    void startOrStopPuzzle();
    void setCurrentPlayer(Ref<SceneObject> player);
    void increaseNumberObjectsPlaced();
    void resetNumberObjectsPlaced() { currentNumberObjectsPlaced = 0; }
    void solvePuzzle();
    void resetObjects();
    void dropObject();
    void checkIfObjectGrabbed(Ref<SceneObject> objectToCheck);
    void resetCurrentObjectRotation();

    void inputSetRotateObjectState(bool state);
    void inputIncreaseObjectHolDistanceByButton(bool state);
    void inputDecreaseObjectHolDistanceByButton(bool state);
    void inputSetObjectHolDistanceByMouseWheel(bool state);
    void inputResetPuzzle();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Touch currentTouch;
    void handlePointer(const Touch& pointer);
    void turnView();
    Ref<SceneObject> pieceOf(Ref<SceneObject> hitObject) const;
    Shared<grabableObjectsInfo> infoOf(Ref<SceneObject> piece) const;
    Routine rotateObjectToOriginalPosition();
    Routine waitToStopUsing();
    RoutineHandle resetRotationRoutine;
};

}
