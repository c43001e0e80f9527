/*
 * Relays calls made on one body part to the vehicle's hub, so that a hit or a query on that part
 * acts on the vehicle as a whole. Health, fuel and energy are read from the hub at the moment of
 * the call, with no copy kept here, so parts that share a hub agree on the values. Calls that need
 * the hub test hudManager first: without one, actions do nothing and queries return 0, false, null
 * or -1.
 */
#include "vehicles/manager/vehicleDamageReceiver.h"

#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

// Returns before any work when no hub is set, so the spot's own health check is skipped too. The
// hub receives an amount that already includes this part's multiplier; scaling it there for the
// same part would count the multiplier twice.
void vehicleDamageReceiver::setDamage(const damageInfo& damage)
{
    if (!hudManager) return;
    // A hit of 10 on a part with a multiplier of 2.5 reaches the hub as 25. A multiplier of 0
    // sends 0, but the call is still made.
    const float scaled = damage.damageAmount * damageMultiplier;
    hudManager->setDamage(scaled, damage.fromDirection, damage.damagePos, damage.attacker, damage.projectile,
                          damage.damageConstant, damage.searchClosestWeakSpot, damage.damageCanBeBlocked);
    // Runs after the hub has been given the hit, and works with the same scaled amount, not the
    // raw one.
    if (useHealthAmountOnSpot) checkHealthAmountOnSpot(scaled);
}

void vehicleDamageReceiver::setHeal(float amount)
{
    if (hudManager) hudManager->getHealth(amount);
}
float vehicleDamageReceiver::getMaxHealthAmount() const
{
    return hudManager ? hudManager->maxHealthAmount : 0;
}
float vehicleDamageReceiver::getAuxHealthAmount() const
{
    return hudManager ? hudManager->auxHealthAmount : 0;
}
void vehicleDamageReceiver::addAuxHealthAmount(float amount)
{
    if (hudManager) hudManager->addAuxHealthAmount(amount);
}
float vehicleDamageReceiver::getCurrentFuelAmount() const
{
    return hudManager ? hudManager->fuelAmount : 0;
}
float vehicleDamageReceiver::getMaxFuelAmount() const
{
    return hudManager ? hudManager->maxFuelAmount : 0;
}
void vehicleDamageReceiver::getFuel(float amount)
{
    if (hudManager) hudManager->getFuel(amount);
}
void vehicleDamageReceiver::removeFuel(float amount)
{
    if (hudManager) hudManager->removeFuel(amount);
}
void vehicleDamageReceiver::destroyVehicle()
{
    if (hudManager) hudManager->destroyVehicle();
}
int vehicleDamageReceiver::getDecalImpactIndex() const
{
    // 0 is the hub's default index, so a missing hub needs -1 to be told apart from it.
    return hudManager ? hudManager->impactDecalIndex : -1;
}
void vehicleDamageReceiver::getEnergy(float amount)
{
    if (hudManager) hudManager->getEnergy(amount);
}
void vehicleDamageReceiver::removeEnergy(float amount)
{
    if (hudManager) hudManager->removeEnergy(amount);
}
float vehicleDamageReceiver::getCurrentEnergyAmount() const
{
    // What this interface calls energy is held in the hub's boost fields.
    return hudManager ? hudManager->boostAmount : 0;
}
float vehicleDamageReceiver::getMaxEnergyAmount() const
{
    return hudManager ? hudManager->maxBoostAmount : 0;
}
float vehicleDamageReceiver::getAuxEnergyAmount() const
{
    return hudManager ? hudManager->auxPowerAmount : 0;
}
void vehicleDamageReceiver::addAuxEnergyAmount(float amount)
{
    if (hudManager) hudManager->addAuxEnergyAmount(amount);
}
bool vehicleDamageReceiver::isVehicleDestroyed() const
{
    return hudManager && hudManager->destroyed;
}
void vehicleDamageReceiver::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state)
{
    if (hudManager) hudManager->ignoreCollisionWithSolidVehicleColliderList(colliderToIgnore, state);
}
void vehicleDamageReceiver::setDamageTargetOverTimeState(const damageOverTimeInfo& damage)
{
    // Passed on as received: damageMultiplier is not applied, so the part that was hit does not
    // change the damage over time.
    if (hudManager) hudManager->setDamageTargetOverTimeStateWithHealthManagement(damage);
}
void vehicleDamageReceiver::removeDamagetTargetOverTimeState()
{
    if (hudManager) hudManager->stopDamageOverTime();
}

// The two references serve different calls: vehicle is what the object getters return, while
// hudManager takes the damage and answers the queries. They have to belong to the same vehicle, or
// a part would name one vehicle and damage another.
void vehicleDamageReceiver::setVehicle(Ref<SceneObject> newVehicle, Ref<vehicleHUDManager> newHUDManager)
{
    vehicle = newVehicle;
    hudManager = newHUDManager;
    Log::info("Update Damage Receiver");
}

bool vehicleDamageReceiver::checkIfMaxHealthWithHealthManagement() const
{
    return hudManager && hudManager->checkIfMaxHealth();
}
float vehicleDamageReceiver::getCurrentHealthAmount() const
{
    return hudManager ? hudManager->healthAmount : 0;
}
float vehicleDamageReceiver::getHealthAmountToPickWithHealthManagement(float amount)
{
    return hudManager ? hudManager->getHealthAmountToPick(amount) : 0;
}
Ref<Transform> vehicleDamageReceiver::getPlaceToShootWithHealthManagement() const
{
    return hudManager ? hudManager->placeToShoot : nullptr;
}
Ref<SceneObject> vehicleDamageReceiver::getPlaceToShootObjectWithHealthManagement() const
{
    return hudManager ? hudManager->getPlaceToShootObjectWithHealthManagement() : nullptr;
}
bool vehicleDamageReceiver::isVehicleWithHealthManagement() const
{
    return hudManager && hudManager->isVehicleWithHealthManagement();
}
bool vehicleDamageReceiver::checkIfMaxFuelWithHealthManagement() const
{
    return hudManager && hudManager->checkIfMaxFuel();
}
Ref<SceneObject> vehicleDamageReceiver::getVehicleDriverWithHealthManagement() const
{
    return hudManager ? hudManager->getCurrentDriver() : nullptr;
}
bool vehicleDamageReceiver::checkIfMaxEnergyWithHealthManagement() const
{
    return hudManager && hudManager->checkIfMaxEnergy();
}

}
