/*
 * Connects a character's crafting to the bench in use and passes crafted units on to the bench's
 * box. Activation and deactivation both find crafting through the character's component registry,
 * and each sets the bench reference before the workbench state, so the state change runs with the
 * new reference in place.
 */
#include "inventory/crafting/craftingWorkbenchSystem.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/trade/inventoryBankSystem.h"

namespace Torvane {

namespace {

// Null when the character has no registry component or its registry holds no crafting; both
// callers then return without changing anything.
Ref<craftingSystem> craftingOf(const Ref<SceneObject>& character)
{
    const auto registry = componentOf<playerComponentsManager>(character);
    return registry ? registry->mainCraftingSystem : nullptr;
}

}

void craftingWorkbenchSystem::activateWorkbench(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    if (!crafting) return;
    crafting->setCurrentcurrentCraftingWorkbenchSystem(this);
    // The bench's list counts only with its flag on; with the flag off an empty list goes out,
    // even if categories are filled in.
    crafting->setOpenFromWorkbenchState(true, setObjectCategoriesToCraftAvailableOnCurrentBench
                                                  ? objectCategoriesToCraftAvailableOnCurrentBench
                                                  : List<std::string>{});
}

void craftingWorkbenchSystem::deactivateWorkBench(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    if (!crafting) return;
    crafting->setCurrentcurrentCraftingWorkbenchSystem(nullptr);
    crafting->setOpenFromWorkbenchState(false, {});
}

void craftingWorkbenchSystem::addInventoryObjectByName(std::string objectName, int amountToMove)
{
    if (mainInventoryBankSystem) {
        mainInventoryBankSystem->addInventoryObjectByName(std::move(objectName), amountToMove);
        return;
    }
    Log::warning("WARNING: The workbench {} has no box to keep {} in", object()->name(), objectName);
}

}
