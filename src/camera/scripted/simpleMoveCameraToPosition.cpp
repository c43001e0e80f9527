/*
 * Moves a player's camera by changing its parent and then bringing its local pose to zero, so one
 * target serves both ways: the placed point going out, the old parent coming back.
 * `setCurrentPlayer` has to find the camera first; `moveCamera` then swaps the parent and either
 * snaps the camera or leaves the rest to `glideCamera`. A filled `cameraParentTransform` marks the
 * camera as away.
 */
#include "camera/scripted/simpleMoveCameraToPosition.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/gliding.h"
#include "core/utilities/objects.h"

namespace Torvane {

void simpleMoveCameraToPosition::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    mainPlayerComponentsManager = componentOf<playerComponentsManager>(player);
    if (!mainPlayerComponentsManager) return;

    playerCameraManager = mainPlayerComponentsManager->mainPlayerCamera;
    mainCamera = playerCameraManager->getMainCamera();
}

void simpleMoveCameraToPosition::moveCamera(bool toPoint)
{
    moveCameraActive = toPoint;
    if (!cameraPosition) cameraPosition = object();
    mainCameraTargetPosition = Vec3::zero;
    mainCameraTargetRotation = Quat::identity;
    if (!cameraMovementActive || !mainCamera) return;

    const Ref<Transform> camera = mainCamera->transform();
    // Home is saved only on the first move out. Without the check, a second call while away would
    // save the placed point as home.
    if (toPoint && !cameraParentTransform) {
        cameraParentTransform = camera->parent();
        camera->setParent(cameraPosition->transform());
    } else if (!toPoint && cameraParentTransform) {
        // Emptying the saved parent here lets the next move out save it afresh.
        camera->setParent(std::exchange(cameraParentTransform, nullptr));
    }

    if (smoothCameraMovement)
        restart(glideRoutine, glideCamera());
    else
        camera->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
}

void simpleMoveCameraToPosition::stopMovement()
{
    stopRoutine(glideRoutine);
    // A stopped glide never reaches its own last line, so the flag is lowered here.
    movingCamera = false;
}

Routine simpleMoveCameraToPosition::glideCamera()
{
    const Ref<Transform> camera = mainCamera->transform();
    movingCamera = true;

    if (useFixedLerpMovement) {
        co_await glideEvenly(camera, mainCameraTargetPosition, mainCameraTargetRotation, fixedLerpMovementSpeed);
    } else {
        // Read once, so a change of view during the glide does not alter its speed.
        const bool firstPerson = playerCameraManager->isFirstPersonActive();
        co_await glideEased(camera,
                            {.position = mainCameraTargetPosition,
                             .rotation = mainCameraTargetRotation,
                             .distance = Vec3::distance(camera->localPosition(), mainCameraTargetPosition),
                             .speed = firstPerson ? cameraMovementSpeedFirstPerson : cameraMovementSpeedThirdPerson});
    }
    movingCamera = false;
}

}
