/*
 * Refuels the character's jetpack through the shared refill routine, with one function for the
 * amount to take and one that adds it.
 */
#include "inventory/items/behaviours/jetpackFuelOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/items/behaviours/refillOnInventory.h"
#include "movement/modes/jetpackSystem.h"

namespace Torvane {

namespace {

// The character must not be null, as it is dereferenced at once. A character without a registry
// gives null.
Ref<jetpackSystem> jetpackOf(Ref<SceneObject> character)
{
    const auto registry = character->getComponent<playerComponentsManager>();
    return registry ? registry->getJetpackSystem() : nullptr;
}

}

void jetpackFuelOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    // The jetpack takes its whole free room, whatever was asked for.
    refillOnInventory::use(*this, currentPlayer, amountToUse,
                           {.amountToTake =
                                [](Ref<SceneObject> character, float) {
                                    const auto jetpack = jetpackOf(character);
                                    // Without a jetpack there is no room, so the amount to take is
                                    // 0.
                                    return jetpack ? jetpack->getJetpackFuelAmountToPick() : 0.0f;
                                },
                            .apply =
                                [](Ref<SceneObject> character, float amount) {
                                    // Looked up again because the two functions capture nothing
                                    // and share no state.
                                    if (const auto jetpack = jetpackOf(character)) jetpack->getJetpackFuel(amount);
                                }});
}

}
