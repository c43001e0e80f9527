#include "weapons/firearms/firing/weaponLaser.h"

namespace Torvane {

void weaponLaser::InitializeAudioElements() {}

void weaponLaser::enableWeaponLaser() {}

void weaponLaser::disableWeaponLaser() {}

void weaponLaser::setWeaponLaserState(bool state) {}

void weaponLaser::playWeaponSoundEffect() {}

void weaponLaser::damageTarget(Ref<SceneObject> objectToDamage, Vec3 laserDirection, Vec3 hitPoint) {}

void weaponLaser::connectLasers(Ref<SceneObject> hitObject) {}

void weaponLaser::setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laser, Vec3 pos) {}

void weaponLaser::removeLaserInfo() {}

void weaponLaser::setColor() {}

void weaponLaser::initializeComponents() {}

void weaponLaser::onStart() {}

void weaponLaser::onUpdate() {}

void weaponLaser::updateReflectingBeam() {}

void weaponLaser::updateStraightBeam() {}

void weaponLaser::placeHitEffects(Vec3 point, Vec3 normal, Vec3 smokeOffset) {}

void weaponLaser::hideHitEffects() {}

}
