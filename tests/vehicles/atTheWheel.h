#pragma once
#include "input/actions/inputActionManager.h"
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

/// Starts the engine with a driver in the seat and holds the given (steer, throttle), and the hand brake.
inline void drive(vehicleController& vehicle, Vec2 input, float handBrake = 0)
{
    if (!vehicle.driving) vehicle.driving = true;
    if (!vehicle.isTurnedOn) vehicle.turnOnOrOff(true, false);
    vehicle.mainInputActionManager->overrideInputValues(input, input.y, handBrake, true);
}

/// Metres a second along the vehicle's own forward; below zero while it backs.
inline float forwardSpeed(const vehicleController& vehicle)
{
    return vehicle.transform()->inverseTransformDirection(vehicle.mainRigidbody->velocity()).z;
}

}
