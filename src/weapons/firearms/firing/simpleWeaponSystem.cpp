#include "weapons/firearms/firing/simpleWeaponSystem.h"

namespace Torvane {

void simpleWeaponSystem::inputShootWeaponOnPress() {}
void simpleWeaponSystem::shootWeaponExternally() {}
void simpleWeaponSystem::shootWeapon(bool state) {}
void simpleWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {}
void simpleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {}
void simpleWeaponSystem::setHoldShootWeaponState(bool state) {}
void simpleWeaponSystem::stopUpdateHoldShootWeaponRoutine() {}
Routine simpleWeaponSystem::updateHoldShootWeaponRoutine()
{
    co_return;
}
void simpleWeaponSystem::checkWeaponAbility(bool keyDown) {}
void simpleWeaponSystem::checkSendProjectileOnEventFire() {}
void simpleWeaponSystem::addExternalProjectileToFire(Ref<SceneObject> projectile)
{
    externalProjectileToFire = projectile;
    externalProjectileToFireAssigned = projectile != nullptr;
}
void simpleWeaponSystem::removeExternalProjectileToFire(Ref<SceneObject> projectile)
{
    if (externalProjectileToFire && externalProjectileToFire == projectile) addExternalProjectileToFire(nullptr);
}
void simpleWeaponSystem::sendRemoteEventToExternalProjectile(std::string remoteEventName) {}
void simpleWeaponSystem::setCustomprojectilePosition(const List<Ref<Transform>>& newProjectilePosition) {}
void simpleWeaponSystem::setCustomTagsToIgnore(const List<Tag>& newList) {}
void simpleWeaponSystem::setCustomTagsToIgnore() {}
Shared<projectileInfo> simpleWeaponSystem::setProjectileInfo()
{
    return {};
}
Vec3 simpleWeaponSystem::setProjectileSpread()
{
    return {};
}
Ref<SceneObject> simpleWeaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    return {};
}
void simpleWeaponSystem::launchCurrentProjectile(Ref<SceneObject> projectile, Ref<Rigidbody> projectileRigidbody,
                                                 Vec3 cameraDirection)
{}
Vec3 simpleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    return {};
}
void simpleWeaponSystem::manualReload() {}
void simpleWeaponSystem::reloadWeapon(float waitTimeAmount) {}
Routine simpleWeaponSystem::waitToReload(float waitTimeAmount)
{
    co_return;
}
void simpleWeaponSystem::checkRemainingAmmo() {}
void simpleWeaponSystem::useAmmo() {}
void simpleWeaponSystem::useAmmo(int amount) {}
void simpleWeaponSystem::getAmmo(int amount) {}
std::string simpleWeaponSystem::getCurrentAmmoText() const
{
    return {};
}
void simpleWeaponSystem::createShells() {}
void simpleWeaponSystem::checkDroppedShellsRemoval() {}
void simpleWeaponSystem::createMuzzleFlash() {}
void simpleWeaponSystem::enableMuzzleFlashLight() {}
Routine simpleWeaponSystem::enableMuzzleFlashRoutine()
{
    co_return;
}
void simpleWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {}
void simpleWeaponSystem::playSound(const Shared<AudioElement>& sound) {}
void simpleWeaponSystem::checkWeaponShootNoise() {}
void simpleWeaponSystem::InitializeAudioElements() {}
void simpleWeaponSystem::getImpactListInfo() {}
void simpleWeaponSystem::onStart() {}
void simpleWeaponSystem::onUpdate() {}

}
