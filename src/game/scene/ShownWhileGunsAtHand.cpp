/*
 * Shows the buttons when a gun is available and the input group listens, asking two managers that
 * are kept once found.
 */
#include "game/scene/ShownWhileGunsAtHand.h"

#include "character/playerComponentsManager.h"
#include "input/player/playerInputManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

bool ShownWhileGunsAtHand::shownNow()
{
    if (!weaponsManager || !input)
        if (const Ref<playerComponentsManager> parts = playerParts()) {
            if (!weaponsManager) weaponsManager = parts->getPlayerWeaponsManager();
            if (!input) input = parts->getPlayerInputManager();
        }
    // With either manager still missing the buttons stay shown, so neither condition is tested
    // before both are found.
    if (!weaponsManager || !input) return true;
    return weaponsManager->getNumberOfWeaponsAvailable() > 0 && input->getPlayerInputMultiAxesState(inputGroup);
}

void ShownWhileGunsAtHand::showAs(bool shown)
{
    ShownWhile::showAs(shown);
    show(buttons, shown);
}

}
