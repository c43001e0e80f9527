/*
 * Fires an object's two capture events, the plain one and the one that passes an object along,
 * each held back by a used-up flag of its own.
 */
#include "core/events/eventObjectFoundOnCaptureSystem.h"

namespace Torvane {

void eventObjectFoundOnCaptureSystem::callEventOnCapture()
{
    if (!eventEnabled || eventTriggered) return;

    eventToCallOnCapture();
    if (showDebugPrint) Log::info("Event Called on Capture");
    if (!callEventMultipleTimes) eventTriggered = true;
}

void eventObjectFoundOnCaptureSystem::callEventOnCaptureWithGameObject(Ref<SceneObject> objectToSend)
{
    if (!eventEnabled || !useEventToSendObject || !objectToSend || eventTriggeredWithGameObject) return;

    if (showDebugPrint) Log::info("Event Called on Capture With GameObject");
    eventToSendObject(objectToSend);
    // Reached only after a send, so a call with a null object leaves the event unspent.
    if (!callEventMultipleTimes) eventTriggeredWithGameObject = true;
}

}
