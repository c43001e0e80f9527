/*
 * Picks the transform that goes out with an attack order. A friend that cannot fight gets none;
 * otherwise the player's locked target is preferred, and the nearest living tagged object is the
 * fallback.
 */
#include "ai/friends/orders/customOrderBehaviorToAttack.h"

#include "ai/brain/findObjectivesSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

bool customOrderBehaviorToAttack::canAIAttack(Ref<Transform> character)
{
    if (!character) return false;
    const auto brain = character->object()->getComponentInChildren<findObjectivesSystem>();
    return brain && brain->attackType != findObjectivesSystem::AIAttackType::none;
}

Ref<Transform> customOrderBehaviorToAttack::getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner)
{
    // With a null result, setOrderByName leaves out the event that carries the target.
    if (!canAIAttack(character) || !orderOwner) return nullptr;

    if (checkIfTargetOnLockOnViewEnabled)
        if (const auto components = orderOwner->object()->getComponent<playerComponentsManager>())
            if (const auto camera = components->getPlayerCamera())
                if (camera->isPlayerLookingAtTarget()) {
                    // A lock on something that is not a character is passed over, and the search
                    // by tag decides instead.
                    const auto locked = camera->getCurrentTargetToLook();
                    if (locked && applyDamage::isCharacter(locked->object())) return locked;
                }

    return getClosestEnemy(orderOwner->position());
}

// Callers pass the player's position, so nearest means nearest to the player, not to the friend.
// Equal distances keep the first one found, and no living candidate gives null.
Ref<Transform> customOrderBehaviorToAttack::getClosestEnemy(Vec3 position)
{
    Ref<Transform> closest;
    float closestDistance = Math::infinity;
    for (const auto& tag : tagToLocate) {
        for (const auto& candidate : findObjectsWithTag(tag)) {
            if (applyDamage::checkIfDead(candidate)) continue;
            const float distance = Vec3::distance(position, candidate->transform()->position());
            if (distance < closestDistance) {
                closestDistance = distance;
                closest = candidate->transform();
            }
        }
    }
    return closest;
}

}
