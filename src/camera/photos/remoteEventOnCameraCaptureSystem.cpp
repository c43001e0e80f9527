/*
 * Finds what the camera is pointed at and raises the capture events on it. A ray along the
 * camera's forward axis comes first; its hit is either reported directly or used as the far end of
 * a capsule that gathers everything around the line. Both ways end in checkObjectDetected.
 */
#include "camera/photos/remoteEventOnCameraCaptureSystem.h"

#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void remoteEventOnCameraCaptureSystem::checkCapture()
{
    if (!checkObjectFoundOnCaptureEnabled || !cameraTransform) return;
    const Vec3 origin = cameraTransform->position();
    // A miss ends the check in capsule mode too, as the capsule needs the hit point for its far
    // end.
    if (!Physics::raycast(origin, cameraTransform->forward(), hit, maxRaycastDistance, layermaskToUse)) return;

    if (!useCapsuleRaycast) {
        checkObjectDetected(hit.collider->object());
        return;
    }
    // Everything around the line from the camera to what it hit, not only the first.
    const Vec3 towardCamera = (origin - hit.point).normalized();
    // The centres are pulled in by the radius so that the round ends stop at the camera and the
    // hit point: for a hit 10 m away and a radius of 1, they lie at 1 m and 9 m.
    const float radius = capsuleCastRadius;
    hits = Physics::capsuleCastAll(origin - towardCamera * radius, hit.point + towardCamera * radius, radius,
                                   towardCamera, 0, layermaskToUse);
    for (const RaycastHit& each : hits) checkObjectDetected(each.collider->object());
}

void remoteEventOnCameraCaptureSystem::checkObjectDetected(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    // A hit may land on a part of a character or vehicle, so the component is looked up on the
    // owner, and on the hit object itself just when there is no owner.
    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(objectToCheck);
    if (!target) target = objectToCheck;
    const Ref<eventObjectFoundOnCaptureSystem> events = target->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!events) return;
    events->callEventOnCapture();
    if (sendObjectOnSurfaceDetected) events->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected);
}

}
