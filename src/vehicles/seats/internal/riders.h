#pragma once
#include "vehicles/seats/IKDrivingSystem.h"

// What a vehicle's seats and a mount's single seat do alike to the character who rides.

namespace Torvane::riders {

/// The rider's components, with its status, idle and strafe ids saved and set to 0 and whether it carried weapons.
Shared<IKDrivingSystem::passengerComponents> gatherPassengerComponents(Ref<SceneObject> rider);

/// The rider's status, idle and strafe ids given back from its record, and shown on its animator.
void restoreAnimatorIDs(const IKDrivingSystem::passengerComponents& rider);

/// Hides the rider's body and weapons while riding (`state` true), or shows them; in first person only the body.
void showRiderInVehicle(bool state, const IKDrivingSystem::passengerComponents& rider);

/// Shows or hides the weapons that the rider carries on its body.
void showCarriedWeapons(bool state, const IKDrivingSystem::passengerComponents& rider);

/// Turns a camera object about the world's up until it looks the way `forward` does.
void turnCameraToForward(Ref<Transform> cameraObject, Vec3 forward);

}
