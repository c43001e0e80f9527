/*
 * Waits for one piece to enter the trigger, checks its turn and distance where those limits are in
 * use, then glides it into this object's pose and raises objectPlacedEvent. The trigger callbacks
 * record whether the piece is inside, and onUpdate retries the placing each frame while it is.
 * Once objectPlaced is set, further attempts are ignored until resetNumberObjectsPlaced.
 */
#include "devices/puzzles/placeObjectSystem.h"

#include "devices/puzzles/puzzleSystem.h"

namespace Torvane {

bool placeObjectSystem::belongsHere(Ref<Collider> other) const
{
    if (!objectToPlace) return false;
    const Ref<SceneObject> entering = other->object();
    // A piece may carry its colliders on child objects, so a child of it counts as the piece.
    return entering == objectToPlace || entering->transform()->isChildOf(objectToPlace->transform());
}

void placeObjectSystem::onTriggerEnter(Ref<Collider> other)
{
    if (objectPlaced || !belongsHere(other)) return;
    if (!useRotationLimit && !usePositionLimit) checkIfCanBePlaced();
    objectInsideTrigger = true;
}

void placeObjectSystem::onTriggerExit(Ref<Collider> other)
{
    if (!objectPlaced && belongsHere(other)) objectInsideTrigger = false;
}

void placeObjectSystem::onUpdate()
{
    if (!objectInsideTrigger || objectPlaced || !objectToPlace) return;
    const Ref<Transform> piece = objectToPlace->transform();
    // Forward alone would let the piece roll about that axis, and up alone would let it spin, so
    // both angles must be within their limits.
    if (useRotationLimit)
        objectInCorrectRotation = Vec3::angle(transform()->forward(), piece->forward()) <= maxForwardRotationAngle &&
                                  Vec3::angle(transform()->up(), piece->up()) <= maxUpRotationAngle;
    if (usePositionLimit)
        objectInCorrectPosition = Vec3::distance(piece->position(), transform()->position()) <= maxPositionDistance;
    if ((!useRotationLimit || objectInCorrectRotation) && (!usePositionLimit || objectInCorrectPosition))
        checkIfCanBePlaced();
}

void placeObjectSystem::checkIfCanBePlaced()
{
    if (objectPlaced || !objectToPlace) return;
    // The count must match exactly: with 2 needed before, a count of 1 refuses the piece for now
    // and onUpdate tries again next frame.
    if (needsOtherObjectPlacedBefore && currentNumberObjectsPlaced != numberOfObjectsToPlaceBefore) return;
    // The piece is let go before it glides; while held, the puzzle's drag would keep giving its
    // body a velocity toward the pointer.
    if (puzzleManager) puzzleManager->checkIfObjectGrabbed(objectToPlace);
    if (const auto body = objectToPlace->getComponent<Rigidbody>()) body->setKinematic(true);
    restart(placingRoutine, moveObjectToPlace());
    objectPlaced = true;
}

Routine placeObjectSystem::moveObjectToPlace()
{
    const Ref<Transform> piece = objectToPlace->transform();
    const float distance = Vec3::distance(piece->position(), transform()->position());
    // No speed or no way to go: the piece arrives at once rather than never.
    const float duration = placeObjectPositionSpeed > 0 ? distance / placeObjectPositionSpeed : 0;
    const float start = Time::now();
    float t = 0;
    // Three seconds is the longest the glide may last, and the event below is raised even if the
    // pose does not match by then.
    while ((t < 1 || piece->position() != transform()->position() || piece->rotation() != transform()->rotation()) &&
           Time::now() < start + 3) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        piece->setPosition(Vec3::moveTowards(piece->position(), transform()->position(), t));
        piece->setRotation(Quat::slerp(piece->rotation(), transform()->rotation(), t));
        co_await Wait::nextFrame();
    }
    if (objectPlacedEvent.hasListeners()) objectPlacedEvent();
}

void placeObjectSystem::resetNumberObjectsPlaced()
{
    // A glide still running would go on moving the piece and raise objectPlacedEvent after the
    // reset.
    stopRoutine(placingRoutine);
    currentNumberObjectsPlaced = 0;
    objectPlaced = false;
    objectInsideTrigger = false;
}

}
