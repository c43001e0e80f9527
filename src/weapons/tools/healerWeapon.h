#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponSystem;

/// Beside a firearm of the player: a beam, while fire is held, that heals, refuels and recharges what it rests on, a
/// character or a vehicle, spending the weapon's loaded rounds; or, in its drain mode, damages it and takes its fuel
/// and energy, gaining rounds. Its steps share one timer. The weapon's events reach it from the scene.
class healerWeapon : public Component {
public:
    LayerMask layer;  ///< What the beam's ray hits.

    // Effects: each a flag, seconds between steps and an amount
    bool canHeal = false;
    float healRate = 0;  ///< Seconds between two heals.
    float healtAmount = 0;  ///< Health points each heal gives.
    bool canDamage = false;
    float damageRate = 0;  ///< Seconds between two hits.
    float damageAmount = 0;  ///< Health points each hit takes.
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;  ///< Seconds between two refills.
    float fuelAmount = 0;  ///< Fuel each refill gives.

    // Whether a step spends (or, draining, gains) rounds
    bool canGatherHealth = false;
    bool canGatherEnergy = false;
    bool canGatherFuel = false;

    bool useWithVehicles = false;
    bool useWithCharacters = false;
    bool healModeActive = false;  ///< Heals; false drains.

    // Damage of the drain mode
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;

    Ref<playerWeaponSystem> weaponManager;

    // State
    bool searchinTargets = false;  ///< Fire is held.
    Ref<SceneObject> currentObjectToCheck;
    Ref<SceneObject> currentHealthElement;  ///< The target.
    bool targetFound = false;
    Ref<Transform> mainCameraTransform;
    float lastTime = 0;  ///< The steps' shared timer.
    RaycastHit hit;
    bool componentsInitialized = false;

    void downButtonAction();
    void upButtonAction();
    void changeMode();
    void checkTarget(Ref<SceneObject> target);
    void changeTriggerState(bool inside, Ref<SceneObject> target, float time);

    bool isSearching() const { return searchinTargets; }

protected:
    void onUpdate() override;

private:
    void initializeComponents();
    void searchTarget();
    void healTarget();
    void drainTarget();
    bool stepDue(float rate) const;
    void dropTarget();
    void spendEnergy(float amount);
    void gainEnergy(float amount);
};

}
