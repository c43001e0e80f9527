#pragma once
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

/// The seat of a mount for one rider.
class TVNSimpleRiderSystem : public mainRiderSystem {
public:
    float vehicleRadius = 0;
    std::string vehicleName;

    // TODO(vehicles): seat that character as the rider, from outside the mount's own trigger
    void setDriverExternally(Ref<SceneObject> currentDriver) {}

    // TODO(vehicles): seat the player as the game starts
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player) {}
};

}
