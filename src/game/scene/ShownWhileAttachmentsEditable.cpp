#include "game/scene/ShownWhileAttachmentsEditable.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void ShownWhileAttachmentsEditable::setShown(bool state)
{
    wanted = state;
    apply();
}

void ShownWhileAttachmentsEditable::apply()
{
    if (!button) return;
    const bool shown = wanted && editable();
    if (button->activeSelf() != shown) button->setActive(shown);
}

bool ShownWhileAttachmentsEditable::editable()
{
    if (!weaponsManager)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                weaponsManager = parts->getPlayerWeaponsManager();
    if (!weaponsManager) return true;
    // The editor opens only with the gun lowered; once open it shuts by the same button.
    return weaponsManager->isEditinWeaponAttachments() || !weaponsManager->isAimingWeapons();
}

}
