#include "game/scene/ShownWhileCutsAimable.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

void ShownWhileCutsAimable::apply()
{
    if (!button) return;
    const bool shown = cutsAimable();
    if (button->activeSelf() != shown) button->setActive(shown);
}

bool ShownWhileCutsAimable::cutsAimable()
{
    if (!hands)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                hands = parts->getGrabbedObjectMeleeAttackSystem();
    if (!hands || !hands->isCarryingObject() || hands->isCurrentWeaponThrown()) return false;
    // What the button's press asks of the weapon in the hand.
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = hands->getCurrentGrabPhysicalObjectMeleeAttackSystem();
    return weapon && weapon->canActivateCuttingMode;
}

}
