#include "ai/turrets/AITurret.h"

namespace Torvane {

void AITurret::setOnSpottedState(bool state) {}

void AITurret::setWeapon() {}

void AITurret::setWeapon(int weaponNumber) {}

void AITurret::setRandomWeapon() {}

void AITurret::activateWeapon() {}

void AITurret::deactivateWeapon() {}

void AITurret::enableOrDisableWeapons(bool state) {}

void AITurret::chooseNextWeapon() {}

void AITurret::choosePreviousWeapon() {}

void AITurret::inputSetNextOrPreviousWeapon(bool state) {}

void AITurret::inputSetWeaponsState() {}

void AITurret::inputSetShootState(bool state) {}

void AITurret::overrideTurretControlState(bool state) {}

void AITurret::disableOverrideAfterDelay(float delayDuration) {}

void AITurret::stopDisableOverrideAfterDelayRoutine() {}

void AITurret::setReducedVelocity(float speedMultiplierValue) {}

void AITurret::setNormalVelocity() {}

void AITurret::setDeathState() {}

void AITurret::lootAtTurretTarget(Ref<Transform> objective) {}

void AITurret::shootWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast) {}

void AITurret::onStart() {}

void AITurret::onUpdate() {}

bool AITurret::deployClipPlaying() const
{
    return false;
}

void AITurret::stowClip(const Ref<ClipPlayer>& player, const std::string& clipName) {}

void AITurret::removeShells() {}

void AITurret::updateManualControl() {}

void AITurret::checkUprightAndGround() {}

Routine AITurret::disableOverrideRoutine(float delayDuration)
{
    co_return;
}

Routine AITurret::adjustOnSurface(Vec3 point, Vec3 normal)
{
    co_return;
}

Routine AITurret::rotateToRest(Ref<Transform> element)
{
    co_return;
}

}
