/*
 * Passes a character's switch request on to playerCharactersManager, unless a menu, a pause or a
 * device other than a vehicle holds the character.
 */
#include "core/startup/switchCompanionSystem.h"

#include "character/controller/playerController.h"
#include "core/startup/playerCharactersManager.h"

namespace Torvane {

void switchCompanionSystem::inputSwitchToNextCharacter()
{
    const auto character = playerControllerManager;
    if (!switchCompanionEnabled || !character) return;
    if (character->playerMenuActive || character->gamePaused) return;
    if (character->usingDevice && !character->isPlayerDriving()) return;

    // A manager found once is kept for later requests.
    if (!mainPlayerCharactersManager) mainPlayerCharactersManager = findInScene<playerCharactersManager>();
    if (mainPlayerCharactersManager) mainPlayerCharactersManager->inputSetNextCharacterToControl();
}

}
