/*
 * Finds a movement mode's entry by name and applies its settings as the mode starts or ends:
 * inputs paused, events fired, firearm and melee weapon handled. The start stores what the end
 * needs, each input's earlier state in that input's entry and the carried firearm in the manager,
 * so the two calls belong in pairs.
 */
#include "movement/externalControllerBehaviorManager.h"

#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void externalControllerBehaviorManager::setExternalControllerState(const std::string& nameToCheck, bool state)
{
    if (nameToCheck.empty()) return;
    if (showDebugPrint) Log::info("External Controller state  {} {}", nameToCheck, state ? "True" : "False");

    const Shared<externalControllerInfo> info = externalControllerInfoList.findByName(nameToCheck);
    if (!info) return;
    if (showDebugPrint) Log::info("{} state found", nameToCheck);

    checkInputListToPauseDuringAction(info->customInputToPauseOnActionInfoList, state);
    if (info->useEventsOnStateChange) (state ? info->eventOnStateActive : info->eventOnStatDeactive)();

    if (state) {
        if (mainPlayerWeaponsManager) putFirearmAway(*info);
        if (info->keepMeleeWeaponGrabbed) TVN_Utils::keepMeleeWeaponGrabbed(playerTransform->object());
    } else {
        // putFirearmAway sets this flag only when there is a weapons manager, which
        // takeFirearmBack then uses without asking again.
        if (carryingWeaponsPreviously) takeFirearmBack(*info);
        if (info->drawMeleeWeaponGrabbedOnActionEnd) TVN_Utils::drawMeleeWeaponGrabbed(playerTransform->object());
    }
}

void externalControllerBehaviorManager::checkInputListToPauseDuringAction(
    const List<Shared<inputToPauseOnActionIfo>>& inputList, bool state)
{
    for (const auto& input : inputList) {
        if (state) {
            // Remembered so that an input which was already off before the mode stays off after
            // it.
            input->previousActiveState =
                mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, input->inputName);
        } else if (input->previousActiveState) {
            mainPlayerInputManager->setPlayerInputMultiAxesState(true, input->inputName);
        }
    }
}

void externalControllerBehaviorManager::putFirearmAway(const externalControllerInfo& info)
{
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    // Both are read before the calls below can change them. With nothing carried, the false stored
    // here makes the end skip the firearm too.
    carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
    aimingWeaponsPrevously = weapons.isAimingWeapons();
    if (!carryingWeaponsPreviously) return;

    if (weapons.isCharacterShooting()) {
        weapons.resetWeaponFiringAndAimingIfPlayerDisabled();
        weapons.setHoldShootWeaponState(false);
    }
    if (aimingWeaponsPrevously) weapons.setAimWeaponState(false);

    // The first setting wins: with both on, the IK is not switched off here.
    if (info.keepWeaponsDuringAction) {
        weapons.checkIfDisableCurrentWeapon();
        weapons.resetWeaponHandIKWeight();
    } else if (info.disableIKWeaponsDuringAction) {
        weapons.enableOrDisableIKOnWeaponsDuringAction(false);
    }
}

void externalControllerBehaviorManager::takeFirearmBack(const externalControllerInfo& info)
{
    // Drawing the weapon takes the place of switching its IK back on; with neither setting the
    // firearm is left as it is.
    if (info.drawWeaponsAfterAction)
        mainPlayerWeaponsManager->checkIfDrawSingleOrDualWeapon();
    else if (info.disableIKWeaponsDuringAction)
        mainPlayerWeaponsManager->enableOrDisableIKOnWeaponsDuringAction(true);
    // Cleared so that a second end without a new start does not bring the firearm out again.
    carryingWeaponsPreviously = false;
}

}
