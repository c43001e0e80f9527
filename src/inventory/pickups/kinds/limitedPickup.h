#pragma once
#include "inventory/pickups/pickupType.h"

/// What the pickups that refill a pool (health, energy, shield, stamina, oxygen) share: they take what fits, and keep
/// the rest when used by hand.
namespace Torvane::limitedPickup {

/// How much of `amount` the target can still take; the query reserves it.
using amountQuery = std::function<float(Ref<SceneObject> target, float amount)>;
/// Gives the amount to the finder.
using addition = std::function<void(float amount, Ref<SceneObject> target)>;

/// The check: the storing attempt when the kind stores, else the amount the finder can take.
bool check(pickupType& kind, bool servesVehicles, const amountQuery& query);

/// Gives what was taken to every finder that the attempt set, unless it was stored.
void give(pickupType& kind, const addition& add);

/// The message, the sound, then `afterSound`, and the removal rule.
void finish(pickupType& kind, std::string fixedText, const std::function<void()>& afterSound = {});

}
