#include "game/scene/ShownWhileMeleeWeaponCarried.h"

#include "character/playerComponentsManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

void ShownWhileMeleeWeaponCarried::setShown(bool state)
{
    wanted = state;
    apply();
}

bool ShownWhileMeleeWeaponCarried::weaponKept()
{
    if (!roster)
        if (const Ref<playerComponentsManager> parts = playerParts()) roster = parts->getMeleeWeaponsGrabbedManager();
    if (!roster) return false;
    // What the button's press does: call a thrown weapon back, or draw or put away one that is kept.
    return roster->isMeleeWeaponsGrabbedManagerActive() &&
           (roster->isCurrentWeaponThrown() || roster->getCurrentNumberOfWeaponsAvailable() > 0);
}

}
