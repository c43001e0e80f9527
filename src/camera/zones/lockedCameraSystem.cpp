/*
 * Switches a player's camera rig between the cameras placed in a level. At start it records how
 * each camera stands, then after a short wait puts the chosen players and AI into their opening
 * views. Later switches take two calls: getPlayerGameObject stores whose rig is meant, and
 * setCameraTransform finds the camera by its transform and hands it to that rig. The stored rig is
 * shared by all callers, so the two calls belong together and in that order. The remaining methods
 * edit settings, on the first camera or on every one.
 */
#include "camera/zones/lockedCameraSystem.h"

#include "ai/brain/findObjectivesSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/zones/camera2_5dZoneLimitSystem.h"
#include "camera/zones/characterOrDriver.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

using cameraAxis = lockedCameraSystem::cameraAxis;

constexpr float startViewDelay = 0.01f;  ///< Lets the players and their rigs start first.

bool checkAxis(const cameraAxis& camera, std::string_view zoneName)
{
    if (camera.axis) return true;

    Log::warning("WARNING: camera axis on {} {} not found, check the locked camerasystem inspector", zoneName,
                 camera.name);
    return false;
}

// A missing axis or camera position is logged and its fields keep their defaults, so one
// incomplete camera doesn't stop the others from being recorded.
void recordStartingPose(cameraAxis& camera, std::string_view zoneName)
{
    if (checkAxis(camera, zoneName)) camera.originalPivotRotationY = camera.axis->localEulerAngles().y;
    if (checkAxis(camera, zoneName)) camera.originalCameraAxisLocalPosition = camera.axis->localPosition();

    if (camera.cameraPosition) {
        camera.originalCameraRotationX = camera.cameraPosition->localEulerAngles().x;
        camera.originalCameraLocalPosition = camera.cameraPosition->localPosition();
        // Kept relative to the axis, so the value still holds after the axis has turned.
        if (camera.axis)
            camera.originalCameraForward = camera.axis->inverseTransformDirection(camera.cameraPosition->forward());
    } else {
        Log::warning("WARNING: camera position on {} {} not found, check the locked camerasystem inspector", zoneName,
                     camera.name);
    }

    if (camera.lockedCameraPivot) camera.originalLockedCameraPivotPosition = camera.lockedCameraPivot->position();
}

// Needs a camera with a `cameraPosition`; checkStartGameWithView skips those without one.
void putAIOnLine(const cameraAxis& camera)
{
    List<Ref<findObjectivesSystem>> brains;
    if (camera.setViewOnAllAIOnScene) {
        brains = findAllInScene<findObjectivesSystem>();
    } else {
        for (const Ref<SceneObject> character : camera.AIForViewList)
            if (character) brains.add(character->getComponentInChildren<findObjectivesSystem>());
    }

    // Every brain gets the same point, the camera's own position, so they all share one line.
    // Listed characters without a brain are passed over here.
    const Vec3 pivot = camera.cameraPosition->position();
    for (const Ref<findObjectivesSystem> brain : brains)
        if (brain) brain->enableOrDisable2_5ModeOnAIWithPivotPositionValues(true, pivot, camera.moveInXAxisOn2_5d);
}

}

// Starting

void lockedCameraSystem::onStart()
{
    // Recorded before the start views are applied, so the poses are those of the untouched scene.
    for (const auto& zone : lockedCameraList)
        for (const auto& camera : zone->cameraTransformList) recordStartingPose(*camera, zone->name);

    startRoutine(applyStartViews());
}

Routine lockedCameraSystem::applyStartViews()
{
    co_await Wait::seconds(startViewDelay);
    checkStartGameWithView();
}

void lockedCameraSystem::checkStartGameWithView()
{
    // Goes in list order: if two cameras name the same player, the later one is applied last.
    for (const auto& zone : lockedCameraList) {
        for (const auto& camera : zone->cameraTransformList) {
            if (!camera->cameraPosition) continue;
            if (camera->startGameWithThisView) startWithView(*camera);
            if (camera->setAIToStartOn2_5DView) putAIOnLine(*camera);
        }
    }
}

void lockedCameraSystem::startWithView(cameraAxis& camera)
{
    // With no smooth start wanted, gliding is switched off just while the players are handed over.
    // A camera set to glide has true saved here, shows false during the loop and gets true back
    // below, so later entries glide again.
    if (!camera.smoothTransitionAtStart)
        camera.previoslyUseSmoohtTransitionState = std::exchange(camera.smoothCameraTransition, false);

    // A single player is wrapped in a list so that both cases share the loop; an unassigned one is
    // skipped there.
    const auto players = camera.useMultiplePlayers ? camera.playerForViewList : List{camera.playerForView};
    for (const Ref<SceneObject> player : players) {
        if (!player) continue;
        getPlayerGameObject(player);
        setCameraTransform(camera.cameraPosition->object());
    }

    if (!camera.smoothTransitionAtStart) camera.smoothCameraTransition = camera.previoslyUseSmoohtTransitionState;
}

// Changing camera

void lockedCameraSystem::getPlayerGameObject(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;

    // Entering in a driven vehicle stores the driver, because the rig is looked up on the
    // character.
    currentPlayer = characterOrDriver(objectToCheck);
    if (const auto registry = currentPlayer->getComponent<playerComponentsManager>())
        playerCameraManager = registry->mainPlayerCamera;
}

void lockedCameraSystem::findPlayerOnScene()
{
    getPlayerGameObject(TVN_Utils::findMainPlayerOnScene());
}

void lockedCameraSystem::setCameraTransform(Ref<SceneObject> cameraTransform)
{
    const Ref<playerCamera> rig = playerCameraManager;
    // Entering the camera that the rig already uses changes nothing, so neither the switch nor the
    // limit is repeated.
    if (!rig || !cameraTransform || rig->lockedCameraPosition == cameraTransform->transform()) return;

    // The search doesn't stop at a match, because the flags of the remaining zones must still be
    // cleared. If no camera matches, every flag ends up false and the rig keeps its view.
    for (const auto& zone : lockedCameraList) {
        zone->isCurrentCameraTransform = false;
        for (const auto& camera : zone->cameraTransformList) {
            if (camera->cameraPosition != cameraTransform->transform()) continue;

            zone->isCurrentCameraTransform = true;
            using type = playerCamera::typeOfCamera;
            rig->setCameraToFreeOrLocked(zone->setCameraToFree ? type::free : type::locked, camera);

            // The limit is applied after the switch, and to the player that the rig itself
            // controls. A zone that frees the camera applies none.
            if (!zone->setCameraToFree && camera->useCameraLimitSystem && camera->mainCamera2_5dZoneLimitSystem)
                camera->mainCamera2_5dZoneLimitSystem->setCameraLimitOnPlayer(rig->playerControllerGameObject);
        }
    }
}

// Changing settings

Shared<cameraAxis> lockedCameraSystem::firstCamera() const
{
    // Looks at the first zone only: if that one is empty the result is null, even when a second
    // zone has cameras.
    if (lockedCameraList.empty() || lockedCameraList.first()->cameraTransformList.empty()) return nullptr;
    return lockedCameraList.first()->cameraTransformList.first();
}

void lockedCameraSystem::addLookAtCustomMultipleTargetsList(Ref<Transform> target)
{
    addOrRemoveLookAtCustomMultipleTargetsList(target, true);
}

void lockedCameraSystem::removeLookAtCustomMultipleTargetsList(Ref<Transform> target)
{
    addOrRemoveLookAtCustomMultipleTargetsList(target, false);
}

void lockedCameraSystem::addOrRemoveLookAtCustomMultipleTargetsList(Ref<Transform> target, bool state)
{
    const Shared<cameraAxis> camera = firstCamera();
    // Without a first camera the request is dropped silently.
    if (!camera) return;

    if (state)
        camera->lookAtCustomMultipleTargetsList.addOnce(target);
    else
        camera->lookAtCustomMultipleTargetsList.remove(target);
}

// Takes a pointer to the member, so one loop serves every bool setting. It only writes the values
// and makes no call to a rig.
void lockedCameraSystem::setOnAllCameras(bool cameraAxis::*setting, bool state)
{
    for (const auto& zone : lockedCameraList)
        for (const auto& camera : zone->cameraTransformList) (*camera).*setting = state;
}

// In these names, true selects what stands before "Or" and false what stands after it.
void lockedCameraSystem::setAllCamerasAsPointAndClickOrFree(bool state)
{
    setOnAllCameras(&cameraAxis::usePointAndClickSystem, state);
}

void lockedCameraSystem::setCanChangeCameraToFreeViewByInputInAllCameras(bool state)
{
    setOnAllCameras(&cameraAxis::canChangeCameraToFreeViewByInput, state);
}

void lockedCameraSystem::setAllCamerasAsTankControlsOrRegular(bool state)
{
    setOnAllCameras(&cameraAxis::useTankControls, state);
}

void lockedCameraSystem::setAllCamerasAsRelativeMovementsOrRegular(bool state)
{
    setOnAllCameras(&cameraAxis::useRelativeMovementToLockedCamera, state);
}

void lockedCameraSystem::setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state)
{
    setOnAllCameras(&cameraAxis::changeRootMotionActive, state);
}

// Matters only on cameras whose `changeRootMotionActive` is on, so the two settings are used
// together.
void lockedCameraSystem::setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state)
{
    setOnAllCameras(&cameraAxis::useRootMotionActive, state);
}

// Leaves each camera's own `numberOfAimDirections` as it was.
void lockedCameraSystem::setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state)
{
    setOnAllCameras(&cameraAxis::clampAimDirections, state);
}

}
