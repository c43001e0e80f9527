/*
 * Registers the object with the scene's registry of floating numbers at start, then passes each
 * change in health on under the ID it was given.
 */
#include "damage/display/damageInScreen.h"

#include "core/utilities/TVN_Utils.h"
#include "damage/display/damageOnScreenInfoSystem.h"

namespace Torvane {

void damageInScreen::onStart()
{
    if (!targetTransform) targetTransform = transform();

    damageOnScreenInfoManager = TVN_Utils::findOrCreateMainManager<damageOnScreenInfoSystem>(mainManagerName);
    damageOnScreenInfoManagerLocated = static_cast<bool>(damageOnScreenInfoManager);
    // A registry that is switched off answers -1, which is kept as the ID. With no registry at
    // all, showing is turned off.
    if (damageOnScreenInfoManagerLocated)
        damageOnScreenId =
            damageOnScreenInfoManager->addNewTarget(targetTransform, removeDamageInScreenOnDeath, iconOffset);
    else
        showScreenInfoEnabled = false;
}

void damageInScreen::showScreenInfo(float amount, bool damage, Vec3 direction, float healthAmount,
                                    float criticalDamageProbability)
{
    // The reference is still null before `onStart`, so an amount that arrives that early is
    // dropped.
    if (!showScreenInfoEnabled || pauseDamageInScreen || !damageOnScreenInfoManager) return;
    damageOnScreenInfoManager->setDamageInfo(damageOnScreenId,
                                             {amount, damage, direction, healthAmount, criticalDamageProbability});
}

}
