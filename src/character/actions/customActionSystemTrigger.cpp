/*
 * Turns a character's entering or leaving into a request to its action system. Both handlers share
 * one activation method, which tests the character's facing and then either stops the named action
 * or starts it.
 */
#include "character/actions/customActionSystemTrigger.h"

#include "character/actions/playerActionSystem.h"

namespace Torvane {

void customActionSystemTrigger::setPlayerOnEnter(Ref<SceneObject> player)
{
    if (activateActionOnEnter) activateCustomAction(player);
}

void customActionSystemTrigger::setPlayerOnExit(Ref<SceneObject> player)
{
    if (activateActionOnExit) activateCustomAction(player);
}

void customActionSystemTrigger::activateCustomAction(Ref<SceneObject> player)
{
    if (!player || !checkActionCondition(player->transform())) return;

    const Ref<playerActionSystem> actionPlayer = playerActionSystem::of(player);
    if (!actionPlayer) return;
    if (stopActionActive) return actionPlayer->stopCustomAction(actionToActivateName);

    // The transform goes first, so that the action already has it when it starts.
    if (setCustomActionSystemTransform)
        actionPlayer->setCustomActionTransform(actionToActivateName, customActionSystemTransform);
    actionPlayer->activateCustomAction(actionToActivateName);
}

bool customActionSystemTrigger::checkActionCondition(Ref<Transform> playerTransform)
{
    if (!useMinAngleToActivateAction) return true;
    if (!actionSystemDirectionTransform) actionSystemDirectionTransform = transform();

    const float angle = Vec3::angle(playerTransform->forward(), actionSystemDirectionTransform->forward());
    // With a limit of 30, an angle of 170 fails the first test but passes the second, since 180 -
    // 170 is 10.
    return angle <= minAngleToActivateAction || (checkOppositeAngle && 180 - angle <= minAngleToActivateAction);
}

}
