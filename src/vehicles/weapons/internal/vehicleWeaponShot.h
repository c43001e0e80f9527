#pragma once
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/projectiles/projectileInfo.h"

// The parts of a vehicle weapon's shot that need no scene: where a ray shot starts and points, and what each
// projectile is told.

namespace Torvane::vehicleWeaponShot {

struct aimInfo {
    bool aimingCorrectly = false;
    bool fireWeaponForward = false;
    bool cameraUsesRotationInput = false;
    bool hasBaseRotation = true;
    Vec3 cameraPosition;  ///< The aim origin of the camera, or the aim point of the cursor.
    Vec3 aimDirection;
    Vec3 muzzlePosition;
    Vec3 weaponForward;
    Vec3 lookPosition;  ///< Of the transform that points along the aim.
    Vec3 cameraForward;
    Vec3 spread;  ///< Degrees about each axis.
};

struct rayShotPlan {
    Vec3 origin;
    Vec3 direction;
};

/// The first ray of a ray shot.
rayShotPlan rayShot(const aimInfo& aim);

/// The ray that looks past the own vehicle when the first one hit it.
rayShotPlan rayPastVehicle(const aimInfo& aim);

/// Copies the weapon's projectile settings, the grouped ones only when their switch is on.
void fillProjectileInfo(const vehicleWeaponSystem::vehicleWeapons& weapon, projectileInfo& info);

}
