#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

class vehicleCameraController;

class playerCamera;

/// The hub of a vehicle: its health, boost, fuel and passengers.
class vehicleHUDManager : public healthManagement {
public:
    int impactDecalIndex = 0;
    bool isBeingDriven = false;
    Ref<SceneObject> currentPassenger;  ///< Set by the device user of the character that uses the vehicle.
    Ref<vehicleCameraController> vehicleCameraManager;

    // TODO(vehicles): ask the seats
    Ref<SceneObject> getCurrentDriver() const { return {}; }
    // TODO(vehicles): give that weapon of the vehicle's enabled weapon system the ammunition
    void getAmmo(std::string weaponName, int amount) {}
    // TODO(vehicles): hang the view from the vehicle's camera
    void setPlayerCameraParentAndPosition(Ref<Transform> view, Ref<playerCamera> rig) {}
    // TODO(vehicles): remove the vehicle and its camera
    void destroyVehicleAtOnce() {}

    float vehicleRadius = 0;

    // TODO(vehicles): the first collider part that carries a vehicle damage receiver
    Ref<Collider> getVehicleCollider() const { return {}; }
    // TODO(vehicles): ask the seats whether every one is taken
    bool isVehicleFull() const { return false; }
    float maxBoostAmount = 0;
    float maxFuelAmount = 0;
    float auxPowerAmount = 0;
    float auxFuelAmount = 0;

    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }

    // TODO(vehicles): find the named source
    Ref<AudioSource> getAudioSourceElement(std::string_view sourceName) const { return {}; }
    // TODO(vehicles): switch the trigger for getting on
    void setVehicleInteractionTriggerState(bool state) {}
    // TODO(vehicles): throw out every passenger
    void ejectFromVehicle() {}
    // TODO(vehicles): explode after the delay
    void activateSelfDestructionOnVehicleExternally(float delay) {}
    // TODO(vehicles): change the vehicle's gravity
    void setNewVehicleGravityForce(float force) {}
    // TODO(vehicles): restore the vehicle's gravity
    void setOriginalGravityForce() {}
    // TODO(vehicles): slow the vehicle down
    void setReducedVehicleSpeed(float multiplier) {}
};

}
