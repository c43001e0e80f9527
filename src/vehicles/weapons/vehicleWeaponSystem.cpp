#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

void vehicleWeaponSystem::changeWeaponState(bool state) {}

void vehicleWeaponSystem::getCameraInfo(Ref<Transform> cameraTransform, bool useRotationInput) {}

std::string vehicleWeaponSystem::getCurrentWeaponName() const
{
    return {};
}

int vehicleWeaponSystem::getCurrentWeaponClipSize() const
{
    return 0;
}

int vehicleWeaponSystem::getCurrentWeaponRemainAmmo() const
{
    return 0;
}

void vehicleWeaponSystem::inputShootWeapon() {}

void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {}

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon) {}

void vehicleWeaponSystem::setWeaponsEnabledState(bool state) {}

void vehicleWeaponSystem::setWeaponsEnabedStateAndWeaponMeshes(bool state) {}

void vehicleWeaponSystem::setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent) {}

void vehicleWeaponSystem::initializeComponents() {}

void vehicleWeaponSystem::chooseNextWeapon() {}

void vehicleWeaponSystem::choosePreviousWeapon() {}

void vehicleWeaponSystem::weaponChanged() {}

void vehicleWeaponSystem::shootWeapon(bool shootAtKeyDown) {}

void vehicleWeaponSystem::changeWeaponLaserState(bool state) {}

void vehicleWeaponSystem::setParableState(bool state) {}

void vehicleWeaponSystem::removeLocatedEnemiesIcons() {}

Vec3 vehicleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    return {};
}

void vehicleWeaponSystem::getWeaponCursorElements() {}

void vehicleWeaponSystem::checkCurrentWeaponCustomReticle() {}

void vehicleWeaponSystem::checkIfEnableWeaponCursor() {}

void vehicleWeaponSystem::checkIfDisableWeaponCursor() {}

void vehicleWeaponSystem::getAmmo(std::string_view ammoName, int amount) {}

bool vehicleWeaponSystem::checkIfWeaponIsAvailable(std::string_view weaponName) const
{
    return false;
}

bool vehicleWeaponSystem::hasAmmoLimit(std::string_view weaponName) const
{
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(std::string_view weaponName) const
{
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(Shared<vehicleWeaponSystem::vehicleWeapons> weaponToCheck) const
{
    return false;
}

bool vehicleWeaponSystem::canIncreaseRemainAmmo(Shared<vehicleWeaponSystem::vehicleWeapons> weaponToCheck) const
{
    return false;
}

int vehicleWeaponSystem::ammoAmountToMaximumLimit(Shared<vehicleWeaponSystem::vehicleWeapons> weaponToCheck) const
{
    return 0;
}

void vehicleWeaponSystem::addAuxRemainAmmo(Shared<vehicleWeaponSystem::vehicleWeapons> weaponToCheck, int amount) {}

void vehicleWeaponSystem::enableMuzzleFlashLight() {}

void vehicleWeaponSystem::testWeaponShake(int weaponIndex) {}

void vehicleWeaponSystem::useAmmo() {}

void vehicleWeaponSystem::autoReload() {}

void vehicleWeaponSystem::updateAmmo() {}

void vehicleWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {}

void vehicleWeaponSystem::createMuzzleFlash() {}

void vehicleWeaponSystem::createShells() {}

void vehicleWeaponSystem::checkShotShake() {}

void vehicleWeaponSystem::setVehicleWeaponsComponents() {}

void vehicleWeaponSystem::getImpactListInfo() {}

void vehicleWeaponSystem::onStart() {}

void vehicleWeaponSystem::onUpdate() {}

void vehicleWeaponSystem::onPhysicsStep() {}

void vehicleWeaponSystem::aimWeapons() {}

void vehicleWeaponSystem::moveWeaponCursor() {}

void vehicleWeaponSystem::updateProjectileDirection() {}

void vehicleWeaponSystem::checkNumberKeys() {}

void vehicleWeaponSystem::checkSwipes() {}

void vehicleWeaponSystem::checkAutoShootOnTag() {}

void vehicleWeaponSystem::resetAutoShootOnTag() {}

void vehicleWeaponSystem::updateHomingLaserAndLaunch() {}

void vehicleWeaponSystem::lockHomingTargets() {}

void vehicleWeaponSystem::updateLaser() {}

void vehicleWeaponSystem::updateLaunch() {}

void vehicleWeaponSystem::launchCurrentProjectile() {}

void vehicleWeaponSystem::fireProjectile(Ref<Transform> muzzle, int muzzleIndex, Vec3 shotUp) {}

void vehicleWeaponSystem::shootRaycast(Ref<Transform> muzzle, Vec3 spread) {}

void vehicleWeaponSystem::setProjectileInfo() {}

void vehicleWeaponSystem::applyShotShake(const vehicleWeapons& weapon) {}

bool vehicleWeaponSystem::belongsToVehicle(Ref<Collider> collider) const
{
    return false;
}

void vehicleWeaponSystem::cleanShells() {}

void vehicleWeaponSystem::returnToPool(Ref<SceneObject> obj) {}

Routine vehicleWeaponSystem::reloadWeapon(float waitTime)
{
    co_return;
}

Routine vehicleWeaponSystem::muzzleFlashRoutine()
{
    co_return;
}

Routine vehicleWeaponSystem::resetBaseRotation()
{
    co_return;
}

}
