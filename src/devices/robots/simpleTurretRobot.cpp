/*
 * Toggles two weapons between folded and unfolded by running one clip per weapon forwards or
 * backwards; a weapon without a clip player is skipped.
 */
#include "devices/robots/simpleTurretRobot.h"

namespace Torvane {

void simpleTurretRobot::onStart()
{
    if (machineGun && !machineGunAnim) machineGunAnim = machineGun->getComponent<ClipPlayer>();
    if (cannon && !cannonAnim) cannonAnim = cannon->getComponent<ClipPlayer>();
}

void simpleTurretRobot::pressButton()
{
    activated = !activated;
    if (activated)
        activateWeapon();
    else
        deactivateWeapon();
}

void simpleTurretRobot::activateWeapon()
{
    for (const auto& [player, name] :
         {std::pair{machineGunAnim, "activateMachineGun"}, {cannonAnim, "activateCannon"}}) {
        if (!player) continue;
        player->state(name).speed = 1;
        player->crossFade(name);
    }
}

void simpleTurretRobot::playBackwards(ClipPlayer& player, const std::string& name)
{
    auto& clip = player.state(name);
    clip.speed = -1;
    // Caught while still playing, the clip turns round from its present time instead of jumping to
    // its end.
    if (player.isPlaying(name)) {
        player.crossFade(name);
        return;
    }
    // A clip at rest has to start from its end; from time 0 it would have nothing to play
    // backwards.
    clip.time = clip.length();
    player.play(name);
}

void simpleTurretRobot::deactivateWeapon()
{
    if (cannonAnim) playBackwards(*cannonAnim, "activateCannon");
    if (machineGunAnim) playBackwards(*machineGunAnim, "activateMachineGun");
}

void simpleTurretRobot::stopAnimations()
{
    if (machineGunAnim) machineGunAnim->stop();
    if (cannonAnim) cannonAnim->stop();
}

}
