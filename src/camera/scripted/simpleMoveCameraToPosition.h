#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerComponentsManager;

/// Takes a player's camera off its rig to a placed point, and brings it back.
class simpleMoveCameraToPosition : public Component {
public:
    // Settings
    bool cameraMovementActive = true;
    Ref<SceneObject> cameraPosition;  ///< Its own object when empty.
    bool smoothCameraMovement = true;
    bool useFixedLerpMovement = true;  ///< The glide takes a fixed time instead of going by distance.
    float fixedLerpMovementSpeed = 2;  ///< 2 takes half a second.
    float cameraMovementSpeedThirdPerson = 1;  ///< Metres a second.
    float cameraMovementSpeedFirstPerson = 0.2f;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<Transform> cameraParentTransform;  ///< The camera's home, while it is away.
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation;
    bool moveCameraActive = false;
    bool movingCamera = false;

    /// Call this before `moveCamera`.
    void setCurrentPlayer(Ref<SceneObject> player);
    void moveCamera(bool toPoint);
    void stopMovement();

private:
    Routine glideCamera();

    RoutineHandle glideRoutine;
};

}
