/*
 * Holds the steps that prepare a player for using a device and undo them afterwards: head bob,
 * weapons, HUD, cursor and the glide of a part into place. Callers use the same settings for start
 * and stop, and must keep the result of `keepWeapons` to hand it to `drawWeaponsAgain`.
 */
#include "devices/interaction/deviceUse.h"

#include "camera/shake/headBob.h"
#include "core/utilities/gliding.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::deviceUse {

namespace {

// With `keepOnlyIfPlayerIsOnFirstPerson` set, a third-person player's weapons are left alone on
// both start and stop.
bool keepsWeapons(bool firstPerson, WeaponKeeping keeping)
{
    return keeping.keepWeaponsIfCarrying && (firstPerson || !keeping.keepOnlyIfPlayerIsOnFirstPerson);
}

}

void pauseHeadBob(Ref<headBob> bob, bool inUse)
{
    if (!bob) return;
    // Bobbing under way is stopped first; the flag then keeps it off until the use ends.
    if (inUse) bob->stopAllHeadbobMovements();
    bob->headBobCanBeUsed = !inUse;
}

bool keepWeapons(playerWeaponsManager& weapons, bool firstPerson, WeaponKeeping keeping)
{
    if (!keepsWeapons(firstPerson, keeping)) return false;

    // Asked before the weapons are put away, since the answer is needed at the stop.
    const bool carrying = weapons.isUsingWeapons();
    if (!carrying) return false;
    if (keeping.disableWeaponsDirectlyOnStart)
        weapons.checkIfDisableCurrentWeapon();
    else
        weapons.checkIfKeepSingleOrDualWeapon();
    return true;
}

void drawWeaponsAgain(playerWeaponsManager& weapons, bool firstPerson, bool carriedBefore, WeaponKeeping keeping)
{
    if (keepsWeapons(firstPerson, keeping) && carriedBefore && keeping.drawWeaponsIfPreviouslyCarrying)
        weapons.checkIfDrawSingleOrDualWeapon();
}

void showHUD(menuPause& pause, bool shown, HUDHiding hiding)
{
    pause.enableOrDisableDynamicElementsOnScreen(shown);
    // `all` wins over `secondary`, so just one of the two HUD calls is made.
    if (hiding.all)
        pause.enableOrDisablePlayerHUD(shown);
    else if (hiding.secondary)
        pause.enableOrDisableSecondaryPlayerHUD(shown);
    if (hiding.touchControls && pause.isUsingTouchControls()) pause.enableOrDisableTouchControlsExternally(shown);
}

void handleCursorController(menuPause& pause, bool inUse, bool setNewSpeed, float newSpeed)
{
    pause.showOrHideMouseCursorController(inUse);
    if (setNewSpeed) {
        if (inUse)
            pause.setMouseCursorControllerSpeedOnGameValue(newSpeed);
        else
            pause.setOriginalMouseCursorControllerSpeedOnGameValue();
    }
}

Routine glide(Ref<Transform> moved, Glide glide)
{
    if (!moved) co_return;

    if (glide.fixedRate) {
        const auto position = glide.movePosition ? std::optional(glide.localPosition) : std::nullopt;
        co_await glideEvenly(moved, position, glide.localRotation, glide.fixedRateSpeed);
        co_return;
    }

    // Without a position to reach, the glide holds the present one, which it has already reached.
    const Vec3 goal = glide.movePosition ? glide.localPosition : moved->localPosition();
    // The distance is measured to the given position even when only the rotation moves. Measured
    // to `goal` it would be 0 then, and the turn would have no duration.
    co_await glideEased(moved, {.position = goal,
                                .rotation = glide.localRotation,
                                .spherical = glide.spherical,
                                .distance = Vec3::distance(moved->localPosition(), glide.localPosition),
                                .speed = glide.speed});
}

}
