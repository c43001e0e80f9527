#include "vehicles/weapons/internal/vehicleWeaponShot.h"

#include "weapons/firearms/firing/internal/shotEffects.h"

namespace Torvane::vehicleWeaponShot {

namespace {

Vec3 turned(Vec3 direction, Vec3 spread)
{
    return spread == Vec3::zero ? direction : Quat::euler(spread) * direction;
}

}

rayShotPlan rayShot(const aimInfo& aim)
{
    rayShotPlan plan{aim.muzzlePosition, aim.weaponForward};
    if (aim.aimingCorrectly && !aim.fireWeaponForward) plan = {aim.cameraPosition, aim.aimDirection};

    if (!aim.cameraUsesRotationInput) {
        if (!aim.fireWeaponForward) plan = {aim.lookPosition, aim.aimDirection};
        if (!aim.hasBaseRotation) plan.direction = aim.weaponForward;
    }

    plan.direction = turned(plan.direction, aim.spread);
    return plan;
}

rayShotPlan rayPastVehicle(const aimInfo& aim)
{
    rayShotPlan plan;
    if (aim.cameraUsesRotationInput)
        plan = aim.aimingCorrectly ? rayShotPlan{aim.cameraPosition, aim.aimDirection}
                                   : rayShotPlan{aim.muzzlePosition, aim.weaponForward};
    else
        plan = {aim.lookPosition, aim.hasBaseRotation ? aim.aimDirection : aim.cameraForward};

    plan.direction = turned(plan.direction, aim.spread);
    return plan;
}

void fillProjectileInfo(const vehicleWeaponSystem::vehicleWeapons& s, projectileInfo& p)
{
    shotEffects::copyCoreProjectileSettings(s, p);
    p.projectileDamage = s.projectileDamage;
    p.impactDecalIndex = s.impactDecalIndex;
    p.damageTypeID = s.damageTypeID;
    p.damageCanBeBlocked = s.damageCanBeBlocked;
    p.projectileCanBeDeflected = s.projectileCanBeDeflected;

    shotEffects::copySwitchedProjectileSettings(s, p);
    if (s.useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = s.remoteEventNameList;
    }
    if (s.useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = s.remoteEventNameOnExplosion;
    }
}

}
