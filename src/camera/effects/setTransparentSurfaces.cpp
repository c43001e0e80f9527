/*
 * Finds the surfaces between two points each frame and claims them for one player in the shared
 * surface manager. A frame goes from the capsule cast to the found and lost events, then to the
 * device check, the claims and the releases. `surfaceGameObjectList` holds what this frame hit,
 * while `currentSurfaceGameObjectFoundList` remembers claims across frames. The manager does the
 * fading and counts players, so a surface stays see-through while another player still claims it.
 */
#include "camera/effects/setTransparentSurfaces.h"

#include "camera/effects/setTransparentSurfacesSystem.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void setTransparentSurfaces::onStart()
{
    setTransparentSurfacesManager = findInScene<setTransparentSurfacesSystem>();
    // A manager already in the scene is preferred, so that several players share one surface list
    // and one count of claims.
    if (!setTransparentSurfacesManager)
        setTransparentSurfacesManager =
            TVN_Utils::findOrCreateMainManager<setTransparentSurfacesSystem>(mainManagerName);

    if (playerControllerManager) {
        playerID = playerControllerManager->getPlayerID();
        playerLocated = true;
    }
    if (checkSurfaceActiveAtStart) setCheckSurfaceActiveState(true);
}

void setTransparentSurfaces::setCheckSurfaceActiveState(bool state)
{
    if (!checkSurfaceEnabled) return;

    checkSurfaceActive = state;
    if (!state) {
        // Switching off drops this player's claims first, because `onUpdate` no longer runs the
        // release step once the flag is down.
        checkSurfacesToRemove();
        if (useEventsOnStopCheckSurface) eventOnStopCheckSurface();
        return;
    }
    if (useEventsOnStartCheckSurface) eventOnStartCheckSurface();
}

List<int> setTransparentSurfaces::claimedSurfaceIndices() const
{
    List<int> claimed;
    // The manager is used unchecked here; both callers test it beforehand. They also act on the
    // indices only through calls that leave `surfaceInfoList` at its length, so the numbers stay
    // valid throughout their loops.
    const auto& surfaces = setTransparentSurfacesManager->surfaceInfoList;
    for (int index = 0; index < surfaces.size(); ++index) {
        const auto& surface = *surfaces[index];
        if (currentSurfaceGameObjectFoundList.contains(surface.surfaceGameObject) &&
            surface.playerIDs.contains(playerID))
            claimed.add(index);
    }
    return claimed;
}

void setTransparentSurfaces::checkSurfacesToRemove()
{
    if (!setTransparentSurfacesManager) return;

    for (const int index : claimedSurfaceIndices())
        setTransparentSurfacesManager->removePlayerIDToSurface(playerID, index);
    // Giving up a claim only lowers the count. This second call starts the fade back for the
    // surfaces that nobody claims now.
    setTransparentSurfacesManager->checkSurfacesToRemove();
}

void setTransparentSurfaces::changeSurfacesToTransparentOrRegularTemporaly(bool state)
{
    if (!setTransparentSurfacesManager) return;

    for (const int index : claimedSurfaceIndices())
        setTransparentSurfacesManager->changeSurfacesToTransparentOrRegularTemporaly(playerID, index, state);
}

void setTransparentSurfaces::onUpdate()
{
    if (!checkSurfaceActive || !setTransparentSurfacesManager) return;

    currentRayOriginPosition = lockedCameraActive ? rayOriginPositionLockedCamera : rayOriginPositionFreeCamera;
    currentRayTargetPosition = lockedCameraActive ? rayTargetPositionLockedCamera : rayTargetPositionFreeCamera;
    if (!currentRayOriginPosition || !currentRayTargetPosition) return;

    const Vec3 origin = currentRayOriginPosition->position();
    const Vec3 target = currentRayTargetPosition->position();
    distanceToTarget = Vec3::distance(origin, target);
    rayDirection = (origin - target).normalized();

    // The direction points from target to origin, so both centres move inwards by one radius and
    // the round caps end at the two points. With the origin at 0, the target at 10 and a radius of
    // 0.3, the centres lie at 0.3 and 9.7.
    point1 = origin - rayDirection * capsuleCastRadius;
    point2 = target + rayDirection * capsuleCastRadius;
    Physics::capsuleCastAll(point1, point2, capsuleCastRadius, rayDirection, hits, 0, layer);

    surfaceFound = !hits.empty();
    // Events fire only on a change. The remembered state starts as false, so a first frame with a
    // clear view fires nothing.
    if (surfaceFound != surfaceFoundPreviously) {
        surfaceFoundPreviously = surfaceFound;
        if (surfaceFound && useEventOnSurfaceFound) eventOnSurfaceFound();
        if (!surfaceFound && useEventOnNoSurfaceFound) eventOnNoSurfaceFound();
    }

    checkDeviceUse();
    // Claiming must come before releasing, which compares the manager's surfaces with the list
    // filled here.
    claimSurfacesInTheWay();
    releaseSurfacesOutOfTheWay();
}

void setTransparentSurfaces::checkDeviceUse()
{
    if (!playerLocated || !playerControllerManager) return;

    playerIsUsingDevices = playerControllerManager->isUsingDevice();
    if (playerIsUsingDevices == playerIsUsingDevicesPreviously) return;

    playerIsUsingDevicesPreviously = playerIsUsingDevices;
    // Starting to use a device brings the claimed surfaces back to their regular look for the time
    // being, and leaving it makes them see-through again. The claims themselves stay.
    changeSurfacesToTransparentOrRegularTemporaly(!playerIsUsingDevices);
}

void setTransparentSurfaces::claimSurfacesInTheWay()
{
    surfaceGameObjectList.clear();
    for (const RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        currentSurfaceGameObjectFound = hit.collider->object();

        // A listed surface may be on its way back to solid, so it is turned round instead of being
        // listed twice. The custom shader therefore counts only for the player who finds a surface
        // first.
        if (setTransparentSurfacesManager->listContainsSurface(currentSurfaceGameObjectFound))
            setTransparentSurfacesManager->checkSurfaceToSetTransparentAgain(currentSurfaceGameObjectFound);
        else
            setTransparentSurfacesManager->addNewSurface(currentSurfaceGameObjectFound,
                                                         useCustomShader ? customShader : nullptr);

        // The claim follows the listing above, since the manager can only add a player to an entry
        // it already has.
        if (!currentSurfaceGameObjectFoundList.contains(currentSurfaceGameObjectFound)) {
            currentSurfaceGameObjectFoundList.add(currentSurfaceGameObjectFound);
            setTransparentSurfacesManager->addPlayerIDToSurface(playerID, currentSurfaceGameObjectFound);
        }
        surfaceGameObjectList.add(currentSurfaceGameObjectFound);
    }
}

void setTransparentSurfaces::releaseSurfacesOutOfTheWay()
{
    // Backwards: a surface whose fade has finished may leave the list while it is walked.
    auto& surfaces = setTransparentSurfacesManager->surfaceInfoList;
    for (int index = surfaces.size() - 1; index >= 0; --index) {
        if (!surfaces.hasIndex(index)) continue;
        currentSurfaceInfo = surfaces[index];
        const auto& surface = currentSurfaceInfo;
        if (surfaceGameObjectList.contains(surface->surfaceGameObject)) continue;

        if (surface->playerIDs.contains(playerID))
            setTransparentSurfacesManager->removePlayerIDToSurface(playerID, index);
        currentSurfaceGameObjectFoundList.remove(surface->surfaceGameObject);

        // The second condition keeps a fade that is already running from being started again every
        // frame.
        if (surface->numberOfPlayersFound < 1 && !surface->changingToOriginalActive)
            setTransparentSurfacesManager->setSurfaceToRegular(index, true);
    }
}

}
