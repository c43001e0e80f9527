#pragma once
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "platform/gameplay.h"

// What the camera mover and the device mover both do to a player who starts or stops using a device.

namespace Torvane {

class headBob;
class menuPause;
class playerWeaponsManager;

namespace deviceUse {

/// Fills a mover's links to the player's parts from the player's component registry; the movers name them alike.
/// Gives the registry, or nothing when the object has none.
template <class Mover> Ref<playerComponentsManager> takePlayerParts(Mover& mover, Ref<SceneObject> player)
{
    mover.currentPlayer = player;
    const auto registry = componentOf<playerComponentsManager>(player);
    if (!registry) return nullptr;

    mover.playerControllerManager = registry->mainPlayerController;
    mover.playerCameraManager = registry->mainPlayerCamera;
    if (mover.playerCameraManager)
        if (const auto camera = mover.playerCameraManager->getMainCamera()) mover.mainCamera = camera->transform();
    mover.usingDevicesManager = registry->mainUsingDevicesSystem;
    mover.headBobManager = registry->mainHeadBob;
    mover.weaponsManager = registry->mainPlayerWeaponsManager;
    mover.stepManager = registry->mainFootStepManager;
    mover.pauseManager = registry->mainPauseManager;
    return registry;
}

/// Head bob stops while a device is used, and may start again afterwards.
void pauseHeadBob(Ref<headBob> bob, bool inUse);

struct WeaponKeeping {
    bool keepWeaponsIfCarrying = false;
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;
    bool disableWeaponsDirectlyOnStart = false;
};

/// On a start, puts carried weapons away and tells whether there were any; nothing unless they are kept.
bool keepWeapons(playerWeaponsManager& weapons, bool firstPerson, WeaponKeeping keeping);

/// On a stop, draws again what `keepWeapons` put away.
void drawWeaponsAgain(playerWeaponsManager& weapons, bool firstPerson, bool carriedBefore, WeaponKeeping keeping);

struct HUDHiding {
    bool all = false;
    bool secondary = true;
    bool touchControls = false;
};

/// The dynamic elements, then the whole or the secondary HUD, then the touch controls when they are in use.
void showHUD(menuPause& pause, bool shown, HUDHiding hiding);

/// The gamepad's cursor controller and its speed while in use, and the touch zones.
void handleCursorController(menuPause& pause, bool inUse, bool setNewSpeed, float newSpeed);

struct Glide {
    Vec3 localPosition;  ///< With the speed, it also gives the duration of the move by distance.
    bool movePosition = true;  ///< Without it only the rotation moves.
    Quat localRotation;
    bool fixedRate = true;
    float fixedRateSpeed = 2;  ///< Whole ways a second.
    float speed = 1;  ///< Units a second, for the move by distance.
    bool spherical = false;
};

/// A move of a part of the player or of the device to a local pose, at a fixed rate or by distance.
Routine glide(Ref<Transform> moved, Glide glide);

}

}
