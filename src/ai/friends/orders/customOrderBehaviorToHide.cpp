/*
 * Answers a hide order with the listed hide position closest to the friend, ignoring where the
 * player stands.
 */
#include "ai/friends/orders/customOrderBehaviorToHide.h"

#include "ai/components/AIHidePositionsManager.h"

namespace Torvane {

Ref<Transform> customOrderBehaviorToHide::getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner)
{
    return getClosestHidePosition(character);
}

Ref<Transform> customOrderBehaviorToHide::getClosestHidePosition(Ref<Transform> character)
{
    // The flag is set even when the search finds nothing, so later orders do not scan the scene
    // again. A manager assigned by hand is still used.
    if (!mainAIHidePositionsManager && !hidePositionsManagerSearched) {
        mainAIHidePositionsManager = findInScene<AIHidePositionsManager>();
        hidePositionsManagerSearched = true;
    }
    if (!mainAIHidePositionsManager || !character) return nullptr;

    Ref<Transform> closest;
    float closestDistance = Math::infinity;
    for (const auto& position : mainAIHidePositionsManager->hidePositionList) {
        if (!position) continue;
        const float distance = Vec3::distance(character->position(), position->position());
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = position;
        }
    }
    // Null when the list is empty or holds nothing but unset entries.
    return closest;
}

}
