#include "game/scene/ShownWhileAttachmentsEditable.h"

#include "character/playerComponentsManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void ShownWhileAttachmentsEditable::setShown(bool state)
{
    wanted = state;
    apply();
}

bool ShownWhileAttachmentsEditable::editable()
{
    if (!weaponsManager)
        if (const Ref<playerComponentsManager> parts = playerParts()) weaponsManager = parts->getPlayerWeaponsManager();
    if (!weaponsManager) return true;
    // The editor opens only with the gun lowered; once open it shuts by the same button.
    return weaponsManager->isEditinWeaponAttachments() || !weaponsManager->isAimingWeapons();
}

}
