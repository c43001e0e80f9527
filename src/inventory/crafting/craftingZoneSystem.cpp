/*
 * Sets whether placing is paused when a tagged object enters a trigger volume, and asks crafting
 * for its original pause state when it leaves. Both go through one check, which ignores everything
 * while the zone is switched off.
 */
#include "inventory/crafting/craftingZoneSystem.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "inventory/crafting/craftingSystem.h"

namespace Torvane {

void craftingZoneSystem::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void craftingZoneSystem::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void craftingZoneSystem::checkTriggerInfo(Ref<Collider> other, bool entering)
{
    if (!setCraftingZoneEnabledState || !other || other->object()->tag() != tagToCheck) return;
    currentPlayer = other->object();

    const auto registry = componentOf<playerComponentsManager>(currentPlayer);
    const Ref<craftingSystem> crafting = registry ? registry->mainCraftingSystem : nullptr;
    if (!crafting) return;
    // The call takes a paused state, so the flag is inverted: a zone that allows placement passes
    // false.
    if (entering)
        crafting->setPlacementActivePausedState(!craftingZoneEnabledState);
    else
        crafting->setOriginalPlacementActivePausedState();
}

}
