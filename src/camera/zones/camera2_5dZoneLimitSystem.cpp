/*
 * Hands width, height and depth limits, along with this object's position, to the camera of one or
 * more players. Each player is first resolved to its controller and camera, which are stored and
 * then read by the step that applies the limits, so with several players each replaces the one
 * before. At start this runs only if the zone is set to begin with its limit.
 */
#include "camera/zones/camera2_5dZoneLimitSystem.h"

#include "camera/rig/playerCamera.h"
#include "camera/zones/characterOrDriver.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void camera2_5dZoneLimitSystem::onStart()
{
    if (!startGameWithThisLimit) return;
    if (!useMultiplePlayers) return setCameraLimitOnPlayer(playerForView);

    for (const Ref<SceneObject> player : playerForViewList) setCameraLimitOnPlayer(player);
}

void camera2_5dZoneLimitSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    if (!newPlayer) {
        return Log::warning("WARNING: the zone limit system is trying to assign an empty player, make sure the system "
                            "is properly configured");
    }

    currentPlayer = characterOrDriver(newPlayer);
    const auto registry = currentPlayer->getComponent<playerComponentsManager>();
    playerControlerManager = registry ? registry->mainPlayerController : nullptr;
    // Stays null without a controller, and the limits are then skipped.
    playerCameraManager = playerControlerManager ? registry->mainPlayerCamera : nullptr;
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer(Ref<SceneObject> newPlayer)
{
    setCurrentPlayer(newPlayer);
    // An empty player leaves the previous one stored, so without this check that one would be
    // limited again.
    if (newPlayer) setCameraLimitOnPlayer();
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer()
{
    if (!currentPlayer || !playerCameraManager) return;

    playerCameraManager->setCameraLimit(useCameraLimit, useWidthLimit, widthLimitRight, widthLimitLeft, useHeightLimit,
                                        heightLimitUpper, heightLimitLower, transform()->position(), useDepthLimit,
                                        depthLimitFront, depthLimitBackward);
    if (setCameraForwardPosition) playerCameraManager->setNewCameraForwardPosition(cameraForwardPosition);
}

}
