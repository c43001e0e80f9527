/*
 * Keeps the targets and the players' displays in step, whichever of them registers first: a new
 * target is announced to the displays, and a new display is told of the targets. Amounts and
 * removals then go out to the displays by target ID. While the registry is off, calls do nothing
 * and are not caught up later.
 */
#include "damage/display/damageOnScreenInfoSystem.h"

#include "damage/display/playerDamageOnScreenInfoSystem.h"

namespace Torvane {

int damageOnScreenInfoSystem::addNewTarget(Ref<Transform> newTarget, bool removeDamageInScreenOnDeathValue,
                                           Vec3 iconOffset)
{
    if (!showDamageActive) return -1;

    // Targets and displays draw on one counter, so their IDs never coincide: two targets get 0 and
    // 1, a display 2, the next target 3.
    const auto target =
        share(targetInfo{newTarget->name(), newTarget, iconOffset, currentID++, removeDamageInScreenOnDeathValue});
    target->useIconOffset = iconOffset != Vec3::zero;
    targetInfoList.add(target);
    for (const auto display : playerDamageOnScreenInfoSystemList)
        if (display) display->addNewTarget(*target);
    return target->ID;
}

void damageOnScreenInfoSystem::addNewPlayer(Ref<playerDamageOnScreenInfoSystem> display)
{
    if (!showDamageActive) return;

    display->damageOnScreenId = currentID++;
    playerDamageOnScreenInfoSystemList.add(display);
    for (const auto& target : targetInfoList) display->addNewTarget(*target);
}

void damageOnScreenInfoSystem::setDamageInfo(int objectId, const amountInfo& change)
{
    if (!showDamageActive) return;
    for (const auto display : playerDamageOnScreenInfoSystemList)
        if (display) display->setDamageInfo(objectId, change);
}

void damageOnScreenInfoSystem::removeElementFromTargetListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer)
{
    if (!showDamageActive) return;

    // The calling player's display is passed over; a null player means that every display drops
    // the target.
    for (const auto display : playerDamageOnScreenInfoSystemList)
        if (display && (!currentPlayer || display->playerGameObject != currentPlayer))
            display->removeElementFromList(objectId);
    // Removed here too, or a display added later would be told of it again.
    targetInfoList.removeIf([&](const auto& target) { return target->ID == objectId; });
}

}
