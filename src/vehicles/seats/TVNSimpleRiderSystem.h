#pragma once
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

/// The seat of a mount for one rider.
class TVNSimpleRiderSystem : public mainRiderSystem {
public:
    float vehicleRadius = 0;

    // TODO(vehicles): seat the player as the game starts
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player) {}
};

}
