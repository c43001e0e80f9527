/*
 * Lets one body collider stand in for its vehicle wherever a damageable target is expected. Most
 * overrides of the healthManagement interface lead to the class's own shorter methods, which hand
 * the call to the hub in hudManager; a few answer straight from the stored references. Damage and
 * heals therefore go to the pools of the entire vehicle. Both references must be set for a part to
 * act on its vehicle and to identify it.
 */
#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

// A forward declaration is enough because the inline bodies below just copy the reference. A
// method that reaches into the hub's members has to be defined in the source file, where the full
// type is included.
class vehicleHUDManager;

/// Sits on a collider part of a vehicle's body and passes what hits it on to the vehicle's hub, scaling damage
/// by its own multiplier.
class vehicleDamageReceiver : public healthManagement {
public:
    float damageMultiplier = 1;  ///< Multiplier of the damage that a hit on this part passes to the vehicle.
    Ref<SceneObject> vehicle;  ///< The vehicle's root object.
    // May be null, in which case the forwarding methods do nothing or return a neutral value. Code
    // that takes it through getHUDManager has to make its own null test.
    Ref<vehicleHUDManager> hudManager;

    void setDamage(const damageInfo& damage);
    void setHeal(float amount);
    float getMaxHealthAmount() const;
    float getAuxHealthAmount() const;
    void addAuxHealthAmount(float amount);
    float getCurrentFuelAmount() const;
    float getMaxFuelAmount() const;
    void getFuel(float amount);
    void removeFuel(float amount);
    void destroyVehicle();
    int getDecalImpactIndex() const;
    void getEnergy(float amount);
    void removeEnergy(float amount);
    float getCurrentEnergyAmount() const;
    float getMaxEnergyAmount() const;
    float getAuxEnergyAmount() const;
    void addAuxEnergyAmount(float amount);
    bool isVehicleDestroyed() const;
    void ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state);
    void setDamageTargetOverTimeState(const damageOverTimeInfo& damage);
    void removeDamagetTargetOverTimeState();
    Ref<vehicleHUDManager> getHUDManager() const { return hudManager; }

    /// Design time.
    void setVehicle(Ref<SceneObject> newVehicle, Ref<vehicleHUDManager> newHUDManager);

    // What the damage hub asks of any target
    void setDamageWithHealthManagement(const damageInfo& damage) override { setDamage(damage); }
    // A part has no dead state of its own: it is dead once the vehicle is destroyed, and a part
    // without a hub counts as alive.
    bool checkIfDeadWithHealthManagement() const override { return isVehicleDestroyed(); }
    bool checkIfMaxHealthWithHealthManagement() const override;
    void setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage) override
    {
        setDamageTargetOverTimeState(damage);
    }
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { removeDamagetTargetOverTimeState(); }
    void setHealWithHealthManagement(float healAmount) override { setHeal(healAmount); }
    float getCurrentHealthAmount() const override;
    float getCurrentHealthAmountWithHealthManagement() const override { return getCurrentHealthAmount(); }
    float getMaxHealthAmountWithHealthManagement() const override { return getMaxHealthAmount(); }
    float getAuxHealthAmountWithHealthManagement() const override { return getAuxHealthAmount(); }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    // The five arguments are dropped and the hub is told to destroy the vehicle directly. The call
    // does not pass through setDamage, so damageMultiplier plays no role.
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override
    {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() const override;
    Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const override;
    bool isVehicleWithHealthManagement() const override;
    // Answers from the part's own reference, so it works even without a hub, and callers get the
    // vehicle's root instead of the part that was hit.
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const override { return vehicle; }
    Ref<SceneObject> getVehicleWithHealthManagement() const override { return vehicle; }
    // Leads to getFuel, where get means that the vehicle receives fuel. It is not a read;
    // getCurrentFuelAmount is the reader.
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() const override { return getCurrentFuelAmount(); }
    bool checkIfMaxFuelWithHealthManagement() const override;
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() const override { return hudManager; }
    Ref<SceneObject> getVehicleDriverWithHealthManagement() const override;
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() const override { return getCurrentEnergyAmount(); }
    bool checkIfMaxEnergyWithHealthManagement() const override;
    int getDecalImpactIndexWithHealthManagement() const override { return getDecalImpactIndex(); }
};

}
