#include "game/scene/ShownWhileMeleeWeaponCarried.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

void ShownWhileMeleeWeaponCarried::setShown(bool state)
{
    wanted = state;
    apply();
}

void ShownWhileMeleeWeaponCarried::apply()
{
    if (!button) return;
    const bool shown = wanted && weaponKept();
    if (button->activeSelf() != shown) button->setActive(shown);
}

bool ShownWhileMeleeWeaponCarried::weaponKept()
{
    if (!roster)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                roster = parts->getMeleeWeaponsGrabbedManager();
    if (!roster) return false;
    // What the button's press does: call a thrown weapon back, or draw or put away one that is kept.
    return roster->isMeleeWeaponsGrabbedManagerActive() &&
           (roster->isCurrentWeaponThrown() || roster->getCurrentNumberOfWeaponsAvailable() > 0);
}

}
