/*
 * Holds the vehicle's health, boost and fuel, spends and refills them, and shows them on the
 * driver's panel. onStart settles the limits, and onUpdate then drives the controller,
 * regeneration while someone is driving, and the wreck. Regeneration goes through getHealth,
 * getEnergy and getFuel, which keep the bars and the running copies in step with the pools. The
 * panel elements arrive through getHUDBars and are kept for later updates; until then the bar
 * updates do nothing.
 */
#include "camera/vehicle/vehicleCameraController.h"
#include "damage/display/damageInScreen.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "inventory/places/useInventoryObject.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {
// Leaves a panel alone if it is missing or already in the wanted state, so binding the HUD again
// does not switch panels needlessly.
void showPanel(Ref<SceneObject> panel, bool state)
{
    if (panel && panel->activeSelf() != state) panel->setActive(state);
}
}

void vehicleHUDManager::onStart()
{
    // Room for the blows of a burst, so that the first knock of a drive allocates nothing.
    constexpr int expectedBlowsAtOnce = 16;
    projectilesReceived.reserve(expectedBlowsAtOnce);

    InitializeAudioElements();
    mainRigidbodyLocated = mainRigidbody != nullptr;

    // A limit of zero means that the starting amount is the limit: 100 health with no limit gives
    // a maximum of 100. This has to come before the running copies take their values from the
    // limits.
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    if (maxBoostAmount == 0) maxBoostAmount = boostAmount;
    if (maxFuelAmount == 0) maxFuelAmount = fuelAmount;

    // The running copies start at the limits, not at the pools.
    auxPowerAmount = maxBoostAmount;
    auxHealthAmount = maxHealthAmount;
    auxFuelAmount = maxFuelAmount;

    // Fires start switched off; the last line of this method lights them again for a vehicle that
    // begins badly damaged.
    if (useDamageParticles && damageParticles)
        for (const auto fire : fireParticles)
            if (fire && fire->object()->activeSelf()) fire->object()->setActive(false);

    // Emptied after the limit is settled. Starting with 50 fuel and no limit, the maximum is 50
    // and the tank is empty; the other way round, the maximum would be 0.
    if (startWithGasTankEmpty) fuelAmount = 0;
    if (gasTankGameObject) setGasTankState(startWithGasTankEmpty);

    mainVehicleControllerFound = mainVehicleController != nullptr;
    mainVehicleGravityControlFound = vehicleGravitymanager != nullptr;

    if (usedByAI && !isBeingDriven) activaAIVehicle();
    // Lets a vehicle that starts damaged show it. Starting health of 40 counts as a blow of 4,
    // which adds 0.2 to the particle size if 40 is at or below the fire threshold.
    if (healthAmount < maxHealthAmount && useDamageParticles) changeDamageParticlesValue(true, healthAmount / 10);
}

void vehicleHUDManager::InitializeAudioElements()
{
    destroyedAudioElement.adopt(destroyedSound, destroyedSource);
}

void vehicleHUDManager::onUpdate()
{
    constexpr float repeatedHitWindow = 0.4f;

    // The flag is taken in onStart, so assigning a controller later does not by itself start these
    // updates.
    if (mainVehicleControllerFound && mainVehicleController && mainVehicleController->callVehicleUpdateEachFrame)
        mainVehicleController->vehicleUpdate();

    // Pools regenerate and seats update just while the vehicle is driven; a parked vehicle does
    // not recover.
    if (isBeingDriven) {
        if (healthAmount < maxHealthAmount)
            manageBarInfo(healthStatName, regenerateHealth, constantHealthRegenerate, regenerateHealthSpeed,
                          regenerateHealthTime, regenerateHealthAmount, healthAmount, maxHealthAmount, lastDamageTime);
        if (boostAmount < maxBoostAmount)
            manageBarInfo(energyStatName, regenerateBoost, constantBoostRegenerate, regenerateBoostSpeed,
                          regenerateBoostTime, regenerateBoostAmount, boostAmount, maxBoostAmount, lastBoostTime);
        if (fuelAmount < maxFuelAmount)
            manageBarInfo(fuelStatName, regenerateFuel, constantFuelRegenerate, regenerateFuelSpeed, regenerateFuelTime,
                          regenerateFuelAmount, fuelAmount, maxFuelAmount, lastFuelTime);
        if (IKDrivingManager) IKDrivingManager->updateSeatsStates();
    }

    // Received projectiles are forgotten 0.4 seconds after lastDamageTime. With that time at 10.0,
    // the list is cleared on the first frame past 10.4.
    if (projectilesListContainsElements && Time::now() > lastDamageTime + repeatedHitWindow) {
        projectilesReceived.clear();
        projectilesListContainsElements = false;
    }

    if (destroyed && !vehicleDisabled) updateWreck();
}

// Refills one pool after a delay since lastTime, which is the pool's own timestamp passed by
// reference. A continuous speed of 5 adds 0.1 in a frame of 0.02 seconds. A stepped amount of 10
// with a delay of 3 adds 10 about once in 3 seconds, since the timestamp moves forward after a
// step.
void vehicleHUDManager::manageBarInfo(std::string_view statName, bool regenerate, bool constantRegenerate,
                                      float regenerateSpeed, float regenerateTime, float regenerateAmount,
                                      float currentAmount, float maxAmount, float& lastTime)
{
    if (!regenerate || destroyed) return;
    if (currentAmount >= maxAmount || Time::now() <= lastTime + regenerateTime) return;
    // Without a positive speed a continuous refill would add nothing or drain the pool, so it
    // stops here.
    if (constantRegenerate && regenerateSpeed <= 0) return;

    const float gain = constantRegenerate ? regenerateSpeed * Time::delta() : regenerateAmount;
    if (statName == healthStatName)
        getHealth(gain);
    else if (statName == energyStatName)
        getEnergy(gain);
    else if (statName == fuelStatName)
        getFuel(gain);

    // A continuous gain keeps going every frame; a step waits for the next delay.
    if (!constantRegenerate) lastTime = Time::now();
}

// The pool is capped, but the particles and the on-screen number get the amount asked for: adding
// 10 to 95 out of 100 gives 100 and shows 10.
void vehicleHUDManager::getHealth(float amount)
{
    if (destroyed) return;
    healthAmount = std::min(healthAmount + amount, maxHealthAmount);
    updateHealthSlider(healthAmount);
    if (useDamageParticles) changeDamageParticlesValue(false, amount);
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(amount, false, Vec3::zero, healthAmount, 0);
    // Brings the running copy back to the real pool, which ends the claims made by
    // getHealthAmountToPick.
    auxHealthAmount = healthAmount;
}

void vehicleHUDManager::getEnergy(float amount)
{
    if (destroyed) return;
    boostAmount = std::min(boostAmount + amount, maxBoostAmount);
    updateEnergySlider(boostAmount);
    auxPowerAmount = boostAmount;
}

void vehicleHUDManager::getFuel(float amount)
{
    if (destroyed) return;
    fuelAmount += amount;
    // An overfull tank is cut back to its limit and its trigger is switched off, since no more
    // fuel fits.
    if (fuelAmount > maxFuelAmount) {
        fuelAmount = maxFuelAmount;
        setGasTankState(false);
    }
    updateFuelSlider(fuelAmount);
    auxFuelAmount = fuelAmount;
}

void vehicleHUDManager::removeEnergy(float amount)
{
    boostAmount = std::max(0.0f, boostAmount - amount);
    updateEnergySlider(boostAmount);
    auxPowerAmount = boostAmount;
}

// Takes fuel in one lump, unlike useFuel, which spends by time. Falling below the limit turns the
// tank's trigger on, so the vehicle can be refuelled.
void vehicleHUDManager::removeFuel(float amount)
{
    if (!vehicleUseFuel) return;
    if (infiniteFuel)
        fuelAmount = maxFuelAmount;
    else if (fuelAmount > 0) {
        fuelAmount -= amount;
        auxFuelAmount = fuelAmount;
        fuelAmount = std::max(0.0f, fuelAmount);
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
}

// The result tells the caller whether boost applies this frame. The last drop still counts: with
// 0.1 left, a rate of 10 and a frame of 0.02 seconds, the pool falls to -0.1, is raised to 0 and
// the answer is true; the next frame gives false.
bool vehicleHUDManager::useBoost(bool moving)
{
    if (!moving) return false;
    bool spent = true;
    if (infiniteBoost)
        boostAmount = maxBoostAmount;
    else if (boostAmount > 0) {
        boostAmount -= Time::delta() * boostUseRate;
        auxPowerAmount = boostAmount;
    } else
        spent = false;
    // An empty tank is never left below nothing, even one that a direct setter emptied too far.
    boostAmount = std::max(0.0f, boostAmount);
    if (!spent) return false;
    updateEnergySlider(boostAmount);
    // Restarts the regeneration delay, so boost does not refill while it is being used.
    lastBoostTime = Time::now();
    return true;
}

// True means that the vehicle may run. That includes vehicles that use no fuel or have its use
// paused; false is left for an empty tank.
bool vehicleHUDManager::useFuel()
{
    if (!vehicleUseFuel || pauseVehicleUseFuel) return true;
    if (infiniteFuel)
        fuelAmount = maxFuelAmount;
    else {
        if (fuelAmount <= 0) return false;
        fuelAmount -= Time::delta() * fuelUseRate;
        auxFuelAmount = fuelAmount;
        fuelAmount = std::max(0.0f, fuelAmount);
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
    lastFuelTime = Time::now();
    return true;
}

// Claims room for a pickup without healing yet, so several pickups taken together do not exceed
// the limit. With a maximum of 100 and a running copy of 80, requests of 15 get 15, then 5, then
// 0. healthAmount changes when getHealth is called.
float vehicleHUDManager::getHealthAmountToPick(float amount)
{
    const float room = maxHealthAmount - auxHealthAmount;
    if (room <= 0) return 0;
    const float taken = std::min(room, amount);
    auxHealthAmount += taken;
    return taken;
}

void vehicleHUDManager::setGasTankState(bool state)
{
    if (gasTankManager) gasTankManager->enableOrDisableTrigger(state);
}

void vehicleHUDManager::refillFuelTank()
{
    // Adds what the tank's trigger reports as used; a report of zero leaves the pool untouched.
    if (gasTankManager && gasTankManager->currentAmountUsed > 0) getFuel(gasTankManager->currentAmountUsed);
}

void vehicleHUDManager::refillFuelTankByInventoryObject()
{
    if (!isBeingDriven || !gasTankManager) return;
    const auto previousType = gasTankManager->useInventoryType;
    // Switched to automatic just while the driver is handed to the tank, then put back, so later
    // uses of the tank work as before.
    gasTankManager->setUseInventoryType(useInventoryObject::useInventoryObjectType::automatic);
    gasTankManager->setCharacterDirectly(getCurrentDriver());
    gasTankManager->setUseInventoryType(previousType);
}

void vehicleHUDManager::getHUDBars(Ref<playerHUDManager> hudInfo,
                                   const playerHUDManager::vehicleHUDElements& hudElements, bool drivingState)
{
    currentVehicleHUDInfo = hudInfo;
    currentHUDElements = hudElements;
    vehicleHealth = hudElements.vehicleHealth;
    vehicleBoost = hudElements.vehicleBoost;
    vehicleAmmo = hudElements.vehicleAmmo;
    vehicleFuel = hudElements.vehicleFuel;
    ammoAmountText = hudElements.ammoInfo;
    weaponNameText = hudElements.weaponName;
    currentSpeed = hudElements.currentSpeed;

    // The driver's bars are shared by every vehicle: they take this one's limits before its values.
    if (vehicleHealth && maxHealthAmount > 0) vehicleHealth->setMaxValue(maxHealthAmount);
    if (vehicleBoost && maxBoostAmount > 0) vehicleBoost->setMaxValue(maxBoostAmount);
    updateHealthSlider(healthAmount);
    updateEnergySlider(boostAmount);

    // Weapon state is changed here just when the HUD has both an ammo panel and a cursor.
    if (hudElements.ammoContent && hudElements.vehicleCursor) {
        const bool hasWeapons = weaponsManager && weaponsManager->isWeaponsEnabled();
        if (hasWeapons) weaponsManager->changeWeaponState(drivingState);
        // The seats bind the HUD again as the driver gets out: the cursor, which stands apart from the vehicle panel
        // that getting out hides, must go with the weapons that it aims.
        showPanel(hudElements.ammoContent, hasWeapons && drivingState);
        showPanel(hudElements.vehicleCursor, hasWeapons && drivingState);
    }
    showPanel(hudElements.healthContent, !invincible);
    const bool showFuel = vehicleUseFuel && !infiniteFuel;
    showPanel(hudElements.fuelContent, showFuel);
    // Sets the fuel bar's limit together with its value, because the bar may still carry another
    // vehicle's limit.
    if (showFuel) setFuelInfo();
    showPanel(hudElements.energyContent, vehicleUseBoost && !infiniteBoost);
    showPanel(hudElements.speedContent, showVehicleSpeed);
}

void vehicleHUDManager::updateHealthSlider(float value)
{
    if (vehicleHealth) vehicleHealth->setValue(value);
}

void vehicleHUDManager::updateEnergySlider(float value)
{
    if (vehicleBoost) vehicleBoost->setValue(value);
}

void vehicleHUDManager::updateFuelSlider(float value)
{
    if (vehicleFuel) vehicleFuel->setValue(value);
}

void vehicleHUDManager::setFuelInfo()
{
    if (!vehicleFuel) return;
    vehicleFuel->setMaxValue(maxFuelAmount);
    vehicleFuel->setValue(fuelAmount);
}

// Just the speed is rounded; the maximum is printed as given, so 2.5 and 120.5 read 3 / 120.5.
void vehicleHUDManager::getSpeed(float speed, float maxSpeed)
{
    // Whole numbers with halves away from zero, as the panel's other figures: 2.5 reads 3.
    if (currentSpeed) currentSpeed->setText(fmt::format("{} / {}", toText(speed, 0), maxSpeed));
}

// A stored HUD is not enough, as the player may have moved to another vehicle since. The HUD must
// still point to this manager, and its vehicle panel must be showing.
bool vehicleHUDManager::showsItsPanelToADriver() const
{
    const auto hud = currentVehicleHUDInfo;
    return hud && hud->currentVehicleHUDManager == this && hud->vehicleHUD && hud->vehicleHUD->activeSelf();
}

// The bar's limit comes from ammoPerClip and its value from clipSize: 30 and 12 show 12 out of 30.
// Without a name text, the bar is left alone too.
void vehicleHUDManager::setWeaponName(std::string name, int ammoPerClip, int clipSize)
{
    if (!weaponNameText) return;
    weaponNameText->setText(name);
    if (vehicleAmmo) {
        vehicleAmmo->setMaxValue(ammoPerClip);
        vehicleAmmo->setValue(clipSize);
    }
}

// A remainder of -1 stands for endless ammunition: 12 and -1 read 12/Inf, while 12 and 90 read
// 12/90.
void vehicleHUDManager::useAmmo(int clipSize, int remainAmmo)
{
    if (!ammoAmountText) return;
    ammoAmountText->setText(remainAmmo == -1 ? fmt::format("{}/Inf", clipSize)
                                             : fmt::format("{}/{}", clipSize, remainAmmo));
    if (vehicleAmmo) vehicleAmmo->setValue(clipSize);
}

void vehicleHUDManager::getAmmo(std::string ammoName, int amount)
{
    if (weaponsManager && weaponsManager->isWeaponsEnabled()) weaponsManager->getAmmo(ammoName, amount);
}

// Switches the panels stored by getHUDBars along with the weapons, so the cursor does not stay on
// screen without them.
void vehicleHUDManager::setWeaponState(bool state)
{
    if (!weaponsManager || !weaponsManager->isWeaponsEnabled()) return;
    weaponsManager->changeWeaponState(state);
    showPanel(currentHUDElements.ammoContent, state);
    showPanel(currentHUDElements.vehicleCursor, state);
}

void vehicleHUDManager::activateHorn()
{
    if (useHornEvent) hornEvent();
    callToFriends();
}

// The first entry with the name wins if there are duplicates. The result is null when none
// matches, so callers have to check it.
Ref<AudioSource> vehicleHUDManager::getAudioSourceElement(std::string_view sourceName) const
{
    for (const auto& entry : audioSourceList)
        if (entry && entry->audioSourceName == sourceName) return entry->audioSource;
    return nullptr;
}

Vec3 vehicleHUDManager::currentVehicleVelocity() const
{
    return mainRigidbody ? mainRigidbody->velocity() : Vec3::zero;
}

// This and the controller queries below answer with zero or false when there is no controller, so
// callers need no check of their own.
float vehicleHUDManager::getCurrentSpeed() const
{
    return mainVehicleController ? mainVehicleController->getCurrentSpeed() : 0;
}

bool vehicleHUDManager::isVehicleOnGround() const
{
    return mainVehicleController && mainVehicleController->isVehicleOnGround();
}

void vehicleHUDManager::passengerGettingOnOff()
{
    if (mainVehicleController) mainVehicleController->passengerGettingOnOff();
}

void vehicleHUDManager::startBrakeVehicleToStopCompletely()
{
    if (mainVehicleController) mainVehicleController->startBrakeVehicleToStopCompletely();
}

void vehicleHUDManager::endBrakeVehicleToStopCompletely()
{
    if (mainVehicleController) mainVehicleController->endBrakeVehicleToStopCompletely();
}

float vehicleHUDManager::getHorizontalAxis() const
{
    return mainVehicleController ? mainVehicleController->getHorizontalAxis() : 0;
}

float vehicleHUDManager::getVerticalAxis() const
{
    return mainVehicleController ? mainVehicleController->getVerticalAxis() : 0;
}

// Gives the separate target object, the one destroyVehicle switches off, or null when the vehicle
// has none.
Ref<SceneObject> vehicleHUDManager::getPlaceToShootObjectWithHealthManagement() const
{
    return placeToShoot ? placeToShoot->object() : nullptr;
}

Ref<vehicleHUDManager> vehicleHUDManager::getVehicleHUDManagerWithHealthManagement() const
{
    return this;
}

}
