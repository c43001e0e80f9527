/*
 * Runs one search by name: it gathers the colliders in a sphere, drops those to ignore, and sends
 * the search's event or batch to the `remoteEventSystem` of the others.
 */
#include "core/events/remoteEventSearcher.h"

#include "core/events/internal/sendRemoteEvent.h"

namespace Torvane {

namespace {

// Both lists are compared with the collider's own object, so a child with a collider needs its own
// tag or entry.
bool ignores(const remoteEventSearcher::remoteEventSearcherInfo& search, Ref<SceneObject> found)
{
    if (!search.ignoreCharacters) return false;
    return search.tagsToIgnore.contains(found->tag()) || search.characterObjectToIgnoreList.contains(found);
}

}

void remoteEventSearcher::activateRemoteEventSearcher(std::string_view searcherName)
{
    if (!remoteEventsEnabled) return;

    // The loop runs to the end, so a later duplicate wins. Without a match the index stays as it
    // was, which is 0 at first.
    for (int index = 0; index < remoteEventSearcherInfoList.size(); ++index)
        if (remoteEventSearcherInfoList[index]->Name == searcherName) currentRemoteEventSearcherInfoIndex = index;
    if (!remoteEventSearcherInfoList.hasIndex(currentRemoteEventSearcherInfoIndex)) return;

    const auto search = currentEventInfo = remoteEventSearcherInfoList[currentRemoteEventSearcherInfoIndex];
    if (!search->remoteEventEnabled) return;

    if (!mainTransformCenter) mainTransformCenter = transform();
    List<Ref<Collider>> colliders;
    Physics::overlapSphere(mainTransformCenter->position(), search->radiusToSearch, colliders, search->radiusLayer);

    for (Ref<Collider> collider : colliders) {
        if (!collider || ignores(*search, collider->object())) continue;
        if (const auto table = collider->getComponent<remoteEventSystem>())
            sendRemoteEventOrBatch(*table, *search, search->mainRemoveEventInfoList, search->useSameRemoteEventToCall);
    }
}

}
