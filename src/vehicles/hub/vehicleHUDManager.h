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
    Ref<vehicleCameraController> vehicleCameraManager;

    // TODO(vehicles): ask the seats
    Ref<SceneObject> getCurrentDriver() const { return {}; }
    // TODO(vehicles): hang the view from the vehicle's camera
    void setPlayerCameraParentAndPosition(Ref<Transform> view, Ref<playerCamera> rig) {}
    // TODO(vehicles): remove the vehicle and its camera
    void destroyVehicleAtOnce() {}
};

}
