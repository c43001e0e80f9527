/*
 * Casts a ray along a transform's forward axis and reports an object on the cast that newly meets
 * it. Casts come on demand or from a routine, one per physics step. As the switches allow, a
 * report goes to the found object's capture component, then to its remote events, then to this
 * component's own event.
 */
#include "core/events/eventObjectFoundOnRaycastSystem.h"

#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void eventObjectFoundOnRaycastSystem::onStart()
{
    if (checkObjectsOnUpdate) activateRaycastDetectionOnUpdate();
}

void eventObjectFoundOnRaycastSystem::onDisable()
{
    stopAllRoutines();
}

Routine eventObjectFoundOnRaycastSystem::checkEveryStep()
{
    while (true) {
        co_await Wait::physicsStep();
        checkObjectWithRaycast();
    }
}

void eventObjectFoundOnRaycastSystem::checkObjectWithRaycast()
{
    if (!checkObjectsEnabled) return;
    if (showDebugPrint) Log::info("checkObjectWithRaycast called");
    if (!raycastTransform) return;
    raycastTransformLocated = true;

    if (!Physics::raycast(raycastTransform->position(), raycastTransform->forward(), hit, rayDistanceToCheckObjectFound,
                          layerToCheckObjectFound)) {
        // A miss forgets the object, so that meeting it again counts as new: hits on A, A,
        // nothing, A report A twice. The early returns above keep it, so an object still in the
        // ray when checks resume is not reported again.
        currentObjectDetected = nullptr;
        previousObjectDetected = nullptr;
        return;
    }

    currentObjectDetected = hit.collider->object();
    if (showDebugPrint) Log::info("Object Detected On Raycast {}", currentObjectDetected->name());
    if (currentObjectDetected == previousObjectDetected) return;

    // Stored before the reports, so that a listener that casts again and hits the same object does
    // not report it twice.
    previousObjectDetected = currentObjectDetected;
    if (checkEventsOnFoundCaptureSystem) reportCapture(currentObjectDetected);
    if (checkEventsOnRemoteEventSystem) sendRemoteEvents(currentObjectDetected);
    if (useEventToCallObjecObjectDetected) eventToCallOnObjectDetected();
}

void eventObjectFoundOnRaycastSystem::reportCapture(Ref<SceneObject> found) const
{
    if (showDebugPrint) Log::info("Checking if event found on capture system");

    const auto capture = found->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!capture) return;

    if (showDebugPrint) Log::info("currentEventObjectFoundOnCaptureSystem detected");
    capture->callEventOnCapture();
    if (sendObjectOnSurfaceDetected) capture->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected);
}

void eventObjectFoundOnRaycastSystem::sendRemoteEvents(Ref<SceneObject> found) const
{
    if (useRemoteEventList)
        TVN_Utils::activateRemoteEvents(removeEventNameList, found);
    else
        TVN_Utils::activateRemoteEvent(remoteEventToCall, found);
}

}
