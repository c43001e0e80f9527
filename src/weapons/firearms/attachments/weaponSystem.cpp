#include "weapons/firearms/attachments/weaponSystem.h"

namespace Torvane {

void weaponSystem::weaponInfo::InitializeAudioElements() {}
void weaponSystem::getWeaponComponents(Ref<playerWeaponsManager> manager)
{
    weaponsManager = manager;
}
void weaponSystem::setUsingWeaponState(bool state)
{
    usingWeapon = state;
}
void weaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {}
void weaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {}
void weaponSystem::checkCarryAndAimStates() {}
void weaponSystem::checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson) {}
void weaponSystem::InitializeAudioElements() {}
int weaponSystem::getClipSize() const
{
    return weaponSettings.clipSize;
}
int weaponSystem::getRemainAmmo() const
{
    return weaponSettings.remainAmmo;
}
std::string weaponSystem::getCurrentAmmoText() const
{
    return {};
}
void weaponSystem::inputShootWeaponOnPressDown() {}
void weaponSystem::inputShootWeaponOnPress() {}
void weaponSystem::inputShootWeaponOnPressUp() {}
void weaponSystem::shootWeapon(bool state) {}
void weaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {}
void weaponSystem::checkWeaponAbility(bool keyDown) {}
void weaponSystem::removeLocatedEnemiesIcons() {}
Shared<projectileInfo> weaponSystem::setProjectileInfo()
{
    return {};
}
Vec3 weaponSystem::setProjectileSpread()
{
    return {};
}
Ref<SceneObject> weaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    return {};
}
void weaponSystem::launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                           Vec3 cameraDirection)
{}
Vec3 weaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    return {};
}
void weaponSystem::useAmmo() {}
void weaponSystem::useAmmo(int amount) {}
void weaponSystem::checkRemainingAmmo() {}
void weaponSystem::getAmmo(int amount) {}
void weaponSystem::getAndUpdateAmmo(int amount) {}
void weaponSystem::manualReload() {}
void weaponSystem::reloadWeapon(float waitTimeAmount) {}
Routine weaponSystem::waitToReload(float waitTimeAmount)
{
    co_return;
}
void weaponSystem::createShells() {}
void weaponSystem::checkDroppedShellsRemoval() {}
void weaponSystem::createMuzzleFlash() {}
void weaponSystem::enableMuzzleFlashLight() {}
Routine weaponSystem::enableMuzzleFlashRoutine()
{
    co_return;
}
void weaponSystem::playWeaponSoundEffect(bool hasAmmo) {}
void weaponSystem::playSound(const Shared<AudioElement>& sound) {}
void weaponSystem::checkWeaponShootNoise() {}
void weaponSystem::getImpactListInfo() {}
void weaponSystem::onStart() {}
void weaponSystem::onUpdate() {}

}
