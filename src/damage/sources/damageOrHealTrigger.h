#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A trigger that gives or takes health, fuel or energy, step by step, from the last thing that entered it: a healing
/// pad, a harmful floor, a filling station. Rates are the seconds between steps, on one timer that all three share.
class damageOrHealTrigger : public Component {
public:
    // Whom it takes
    bool useWithPlayer = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    List<Tag> tagToAffectList;  ///< For vehicles and characters.

    // What it does
    bool addAmountEnabled = false;
    bool removeAmountEnabled = false;
    bool applyValueAtOnce = false;
    bool canHeal = false;
    float healRate = 0;  ///< Seconds between two health steps.
    /// Health points of each step, given or taken; with `applyValueAtOnce` the whole health instead.
    float healtAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;  ///< Seconds between two energy steps.
    float energyAmount = 0;  ///< Energy of each step; with `applyValueAtOnce` the whole of it.
    bool canRefillFuel = false;
    float fuelRate = 0;  ///< Seconds between two fuel steps.
    float fuelAmount = 0;  ///< Fuel of each step; with `applyValueAtOnce` the whole tank.

    // Its damage
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    // State
    Ref<SceneObject> player;
    Ref<SceneObject> objectWithHealth;
    bool objectInside = false;
    float lastTime = 0;
    float valueToAdd = 0;  ///< The amount of the step in progress.

    void changeTriggerState(bool inside, Ref<SceneObject> obj, float time);
    bool isInTagToAffectList(Ref<SceneObject> objectToCheck) const;

protected:
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool isAffectedPlayer(Ref<SceneObject> candidate) const { return useWithPlayer && candidate->hasTag("Player"); }
    bool isAffectedOther(Ref<SceneObject> candidate) const;
    bool takeStep(bool enabled, float rate);

    // These tell whether there is more to do.
    bool give(Ref<SceneObject> target);
    bool take(Ref<SceneObject> target);
    void hurt(Ref<SceneObject> target);
};

}
