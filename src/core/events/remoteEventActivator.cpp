/*
 * Settles on a receiver, finds its `remoteEventSystem` and sends it one event or a batch. A
 * receiver passed to `callRemoteEvent` is stored first, but a fixed one, when switched on,
 * replaces it in `callEvent`.
 */
#include "core/events/remoteEventActivator.h"

#include "core/events/internal/sendRemoteEvent.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void remoteEventActivator::callRemoteEvent(Ref<SceneObject> target)
{
    setObjectToCall(target);
    callEvent();
}

void remoteEventActivator::callEvent()
{
    if (assignObjectManually) {
        // A player found here stays in `objectToAssign`, so later calls need no search while that
        // is set.
        if (!objectToAssign) findPlayerOnScene();
        if (!objectToAssign) {
            Log::warning("WARNING: no object has been assigned manually on remote event activator");
            return;
        }
        currentObjectToCall = objectToAssign;
    }

    const auto table = componentOf<remoteEventSystem>(currentObjectToCall);
    if (!table) return;

    if (showDebugPrint) Log::info("object detected on remote event activator {}", currentObjectToCall->name());
    sendRemoteEventOrBatch(*table, *this, removeEventInfoList, useSameRemoteEvenToCall);
}

void remoteEventActivator::findPlayerOnScene()
{
    if (searchPlayerOnSceneIfNotAssigned) objectToAssign = TVN_Utils::findMainPlayerOnScene();
}

}
