/*
 * Casts a ray from the player's camera each frame while fire is held, keeps one character or
 * vehicle as the target and works on it in timed steps. downButtonAction opens the search,
 * onUpdate runs searchTarget and then healTarget or drainTarget as healModeActive says, and
 * upButtonAction ends the search and drops the target. The health, fuel and energy steps measure
 * their wait from the same lastTime, so a step of one kind also restarts the wait of the others.
 */
#include "weapons/tools/healerWeapon.h"

#include "damage/applying/applyDamage.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"

namespace Torvane {

void healerWeapon::initializeComponents()
{
    if (componentsInitialized) return;
    // The flag is set even when weaponManager is empty, so a manager assigned after the first
    // input no longer supplies the camera.
    componentsInitialized = true;
    if (weaponManager) mainCameraTransform = weaponManager->mainCameraTransform;
}

void healerWeapon::downButtonAction()
{
    initializeComponents();
    searchinTargets = true;
}

void healerWeapon::upButtonAction()
{
    initializeComponents();
    searchinTargets = false;
    dropTarget();
}

void healerWeapon::changeMode()
{
    initializeComponents();
    healModeActive = !healModeActive;
}

void healerWeapon::checkTarget(Ref<SceneObject> target)
{
    if (!target) return;
    const bool vehicle = useWithVehicles && applyDamage::isVehicle(target);
    const bool character = useWithCharacters && applyDamage::isCharacter(target);
    if (!vehicle && !character) return;
    currentHealthElement = target;
    targetFound = true;
    // Starting the wait here delays the first step by a full rate: with only healing enabled and
    // healRate 0.5, a target found at 10.0 s gets its first heal on the first frame after 10.5 s.
    lastTime = Time::now();
}

// Sets the target directly, past the vehicle and character filter of checkTarget. The time passed
// must be on the clock of Time::now(), because stepDue compares the two.
void healerWeapon::changeTriggerState(bool inside, Ref<SceneObject> target, float time)
{
    targetFound = inside;
    currentHealthElement = target;
    lastTime = time;
}

void healerWeapon::dropTarget()
{
    currentHealthElement = nullptr;
    targetFound = false;
    lastTime = 0;
}

bool healerWeapon::stepDue(float rate) const
{
    return Time::now() > lastTime + rate;
}

void healerWeapon::spendEnergy(float amount)
{
    // The cost is rounded to whole rounds: an amount of 2.6 asks for 3 rounds, and 0.4 asks for
    // none.
    if (weaponManager) weaponManager->useAmmo(Math::roundToInt(amount));
}

void healerWeapon::gainEnergy(float amount)
{
    if (weaponManager) weaponManager->getAndUpdateAmmo(Math::roundToInt(amount));
}

// ---- Each frame ----

void healerWeapon::onUpdate()
{
    if (!searchinTargets) return;
    searchTarget();
    if (!currentHealthElement) return;
    if (healModeActive)
        healTarget();
    else
        drainTarget();
}

void healerWeapon::searchTarget()
{
    if (!mainCameraTransform) return;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity,
                          layer)) {
        targetFound = false;
        return;
    }
    currentObjectToCheck = hit.collider->object();
    if (!currentHealthElement)
        checkTarget(currentObjectToCheck);
    else if (currentHealthElement != currentObjectToCheck)
        dropTarget();
}

void healerWeapon::healTarget()
{
    // Without a weaponManager this is false, so a due step drops the target. Loaded rounds are
    // needed even when the canGather flags are off and nothing is spent.
    const auto energyLeft = [this] { return weaponManager && weaponManager->remainAmmoInClip(); };

    if (canHeal && stepDue(healRate)) {
        if (applyDamage::checkIfMaxHealth(currentHealthElement) || !energyLeft()) {
            dropTarget();
            return;
        }
        applyDamage::setHeal(healtAmount, currentHealthElement);
        lastTime = Time::now();
        if (canGatherHealth) spendEnergy(healtAmount);
    }

    if (canRefillFuel && currentHealthElement && stepDue(fuelRate)) {
        if (applyDamage::checkIfMaxFuel(currentHealthElement) || !energyLeft()) {
            dropTarget();
            return;
        }
        applyDamage::setFuel(fuelAmount, currentHealthElement);
        lastTime = Time::now();
        if (canGatherFuel) spendEnergy(fuelAmount);
    }

    if (canRefillEnergy && currentHealthElement && stepDue(energyRate)) {
        if (applyDamage::checkIfMaxEnergy(currentHealthElement) || !energyLeft()) {
            dropTarget();
            return;
        }
        applyDamage::setEnergy(energyAmount, currentHealthElement);
        lastTime = Time::now();
        if (canGatherEnergy) spendEnergy(energyAmount);
    }
}

void healerWeapon::drainTarget()
{
    if (canDamage && stepDue(damageRate)) {
        // The copy keeps the death check on the object that was hit, even if currentHealthElement
        // changes during the damage call.
        const auto target = currentHealthElement;
        applyDamage::checkHealth({.projectile = object(),
                                  .objectToDamage = target,
                                  .damageAmount = damageAmount,
                                  .direction = Vec3::zero,
                                  .position = target->transform()->position() + target->transform()->up(),
                                  .projectileOwner = object(),
                                  .damageConstant = true,
                                  .searchClosestWeakSpot = true,
                                  .ignoreShield = ignoreShield,
                                  .ignoreDamageInScreen = false,
                                  .damageCanBeBlocked = damageCanBeBlocked,
                                  .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                                  .damageReactionID = damageReactionID,
                                  .damageTypeID = damageTypeID});
        lastTime = Time::now();
        // Credits the set damageAmount, not the health really lost, and comes before the death
        // check so that the killing hit pays too.
        if (canGatherHealth) gainEnergy(damageAmount);
        if (applyDamage::checkIfDead(target)) {
            dropTarget();
            return;
        }
    }

    if (canRefillFuel && currentHealthElement && stepDue(fuelRate)) {
        // An empty tank drops the target, but a nearly empty one does not: with 3 units left and
        // fuelAmount 5, the step still runs and, with canGatherFuel on, asks for 5 rounds.
        if (applyDamage::getCurrentFuelAmount(currentHealthElement) <= 0) {
            dropTarget();
            return;
        }
        applyDamage::removeFuel(fuelAmount, currentHealthElement);
        lastTime = Time::now();
        if (canGatherFuel) gainEnergy(fuelAmount);
    }

    if (canRefillEnergy && currentHealthElement && stepDue(energyRate)) {
        if (applyDamage::getCurrentEnergyAmount(currentHealthElement) <= 0) {
            dropTarget();
            return;
        }
        applyDamage::removeEnergy(energyAmount, currentHealthElement);
        lastTime = Time::now();
        if (canGatherEnergy) gainEnergy(energyAmount);
    }
}

}
