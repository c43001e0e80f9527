/*
 * Reads the object in the player's hands afresh at each check, while the manager of those hands is
 * kept once found.
 */
#include "game/scene/ShownWhileCutsAimable.h"

#include "character/playerComponentsManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

bool ShownWhileCutsAimable::shownNow()
{
    if (!hands)
        if (const Ref<playerComponentsManager> parts = playerParts())
            hands = parts->getGrabbedObjectMeleeAttackSystem();
    // Being carried is not enough: a weapon reported as thrown hides the button too.
    if (!hands || !hands->isCarryingObject() || hands->isCurrentWeaponThrown()) return false;
    // What the button's press asks of the weapon in the hand.
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = hands->getCurrentGrabPhysicalObjectMeleeAttackSystem();
    return weapon && weapon->canActivateCuttingMode;
}

}
