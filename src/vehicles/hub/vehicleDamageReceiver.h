#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

class vehicleHUDManager;

/// Passes what hits one part of a vehicle on to its hub.
class vehicleDamageReceiver : public healthManagement {
public:
    Ref<vehicleHUDManager> hudManager;
    Ref<SceneObject> vehicle;

    // TODO(vehicles): let the collider pass through the vehicle
    void ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> collider, bool state) {}
};

}
