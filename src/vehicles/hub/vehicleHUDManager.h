#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

/// The hub of a vehicle: its health, boost, fuel and passengers.
class vehicleHUDManager : public healthManagement {
public:
    int impactDecalIndex = 0;
    bool isBeingDriven = false;

    // TODO(vehicles): ask the seats
    Ref<SceneObject> getCurrentDriver() const { return {}; }
    // TODO(vehicles): remove the vehicle and its camera
    void destroyVehicleAtOnce() {}
};

}
