/*
 * Runs the common course of pickups that take only what fits. `check` works out the amount and
 * deducts it from the object, `give` hands that amount over, and `finish` reports and cleans up,
 * so they must run in that order.
 */
#include "inventory/pickups/kinds/limitedPickup.h"

#include "inventory/pickups/pickUpObject.h"

namespace Torvane::limitedPickup {

bool check(pickupType& kind, bool servesVehicles, const amountQuery& query)
{
    if (kind.storePickupOnInventory) return kind.storeInInventory();
    if (!kind.mainPickupObject) return false;

    pickUpObject& owner = *kind.mainPickupObject;
    Ref<SceneObject> target = owner.object();
    if (kind.finderIsPlayer)
        target = kind.player;
    else if (kind.finderIsVehicle && servesVehicles)
        target = kind.vehicle;
    else if (kind.finderIsCharacter)
        target = kind.npc;

    // The cast drops fractions: if 50 is offered and the query answers 12.7, 12 is taken and 38
    // stays. An answer below 1 becomes 0 and refuses the pickup.
    kind.amountTaken = target ? static_cast<int>(query(target, static_cast<float>(owner.amount))) : 0;
    kind.canPickCurrentObject = kind.amountTaken > 0;
    owner.amount -= kind.amountTaken;
    return kind.canPickCurrentObject;
}

void give(pickupType& kind, const addition& add)
{
    if (kind.storePickupOnInventory) return;
    const auto amount = static_cast<float>(kind.amountTaken);
    // These tests are independent, so each finder set gets the full amount, not a share.
    if (kind.finderIsPlayer && kind.player) add(amount, kind.player);
    if (kind.finderIsVehicle && kind.vehicle) add(amount, kind.vehicle);
    if (kind.finderIsCharacter && kind.npc) add(amount, kind.npc);
}

void finish(pickupType& kind, std::string fixedText, const std::function<void()>& afterSound)
{
    kind.showTakenMessage(std::move(fixedText));
    if (kind.mainPickupObject) kind.mainPickupObject->playPickupSound();
    if (afterSound) afterSound();
    kind.removeOrKeepRest();
}

}
