/*
 * Configures the player before play: the player mode to start in, the modes that are enabled, and
 * a first or third person view. The mode methods write settings that are read once play begins.
 * The view methods switch the camera rig first and then pass one flag on to the components that
 * depend on the view. Requests made while the game is playing are ignored.
 */
#include "character/states/playerStatesManager.h"

#include "abilities/oxygenSystem.h"
#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "damage/display/damageInScreen.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void playerStatesManager::setInitialPlayerModeByNameFromEditor(const std::string& modeName)
{
    // The name is stored together with a flag; chooseFirstPlayerMode compares it with the modes
    // when play starts.
    if (!isPlaying()) setInitialPlayersModeOnStart(modeName);
}

void playerStatesManager::enableOrDisablePlayerModeByNameFromEditor(const std::string& modeName, bool state)
{
    if (isPlaying()) return;

    // An unknown name changes nothing, and modes that share a name are changed together.
    for (const Shared<playerMode>& mode : playersMode)
        if (mode->nameMode == modeName) mode->modeEnabled = state;
}

void playerStatesManager::enablePlayerModeByNameFromEditor(const std::string& modeName)
{
    enableOrDisablePlayerModeByNameFromEditor(modeName, true);
}

void playerStatesManager::disablePlayerModeByNameFromEditor(const std::string& modeName)
{
    enableOrDisablePlayerModeByNameFromEditor(modeName, false);
}

void playerStatesManager::setThirdPersonStateOnEditor(bool thirdPerson)
{
    if (thirdPerson)
        setThirdPersonEditor();
    else
        setFirstPersonEditor();
}

void playerStatesManager::setFirstPersonEditor()
{
    if (isPlaying()) return;

    if (playerCameraManager->fullBodyAwarenessEnabled) {
        // The body stays in view, so to the other components this is third person.
        playerCameraManager->activeFullBodyAwarenessEditor();
        updateCameraComponents(false);
        Log::info("Player's view configured as First Person FBA");
    } else {
        playerCameraManager->activateFirstPersonCameraEditor();
        updateCameraComponents(true);
        Log::info("Player's view configured as First Person");
    }
}

void playerStatesManager::setThirdPersonEditor()
{
    if (isPlaying()) return;

    // Tests whether full body awareness is active, not whether it is enabled as
    // setFirstPersonEditor does, since it is the present view that must be undone.
    if (playerCameraManager->fullBodyAwarenessActive)
        playerCameraManager->deactiveFullBodyAwarenessEditor();
    else
        playerCameraManager->deactivateFirstPersonCameraEditor();
    updateCameraComponents(false);
    Log::info("Player's view configured as Third Person");
}

// Each component is optional, so a character without powers or weapons can still switch view. The
// check for play is left to the callers.
void playerStatesManager::updateCameraComponents(bool firstPerson)
{
    if (gravityManager) gravityManager->setFirstPersonView(firstPerson);
    if (headBobManager) headBobManager->firstPersonMode = firstPerson;
    if (grabManager) grabManager->setAimingState(firstPerson);
    if (powersManager) powersManager->changeCameraToThirdOrFirstView(firstPerson);
    if (weaponsManager) weaponsManager->setCurrentWeaponsParent(firstPerson);
    if (mainOxygenSystem) mainOxygenSystem->setFirstPersonActiveState(firstPerson);
    if (damageInScreenManager) damageInScreenManager->pauseOrPlayDamageInScreen(firstPerson);
}

}
