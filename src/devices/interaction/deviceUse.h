#pragma once
#include "platform/gameplay.h"

// What the camera mover and the device mover both do to a player who starts or stops using a device.

namespace Torvane {

class menuPause;
class playerWeaponsManager;

namespace deviceUse {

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
