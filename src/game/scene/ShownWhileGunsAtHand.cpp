#include "game/scene/ShownWhileGunsAtHand.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void ShownWhileGunsAtHand::apply()
{
    const bool shown = gunsAtHand();
    for (const Ref<SceneObject>& button : buttons)
        if (button && button->activeSelf() != shown) button->setActive(shown);
}

bool ShownWhileGunsAtHand::gunsAtHand()
{
    if (!weaponsManager || !input)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>()) {
                if (!weaponsManager) weaponsManager = parts->getPlayerWeaponsManager();
                if (!input) input = parts->getPlayerInputManager();
            }
    if (!weaponsManager || !input) return true;
    return weaponsManager->getNumberOfWeaponsAvailable() > 0 && input->getPlayerInputMultiAxesState(inputGroup);
}

}
