/*
 * Carries out one requested cut within a single call, keeping no state of its own between calls.
 * `processObjectToSlice` filters by the surface's switch and delay, then `sliceCurrentObject`
 * marks the cut on a dead character or hands a living one to `processCharacter`. That method drops
 * and kills the character and sends a copy of the request, aimed at the nearest body part, back to
 * the start.
 */
#include "melee/slicing/sliceSystemUtils.h"

#include "melee/slicing/internal/cutting.h"
#include "melee/slicing/simpleSliceSystem.h"

namespace Torvane {

namespace {

/// Half the side of the box in which a projectile's cut looks for a body part of the character it dropped.
constexpr float bodyPartSearchHalfSize = 0.2f;
/// How far from the cut's point its plane's three points lie.
constexpr float planePointOffset = 0.2f;
/// Farther than any body part that a cut's box can find.
constexpr float farthestBodyPart = 1000;

}

void sliceSystemUtils::processObjectToSlice(const sliceRequest& request)
{
    if (!request.objectToSlice) return;
    const auto surface = request.objectToSlice->getComponent<surfaceToSlice>();
    // The body part that `processCharacter` sends back meets this filter too, so it needs an
    // enabled surface of its own whose delay has passed.
    if (!surface || !surface->cutSurfaceEnabled || !surface->sliceCanBeActivated(request.minDelayToSliceSameObject))
        return;
    sliceCurrentObject(surface, nullptr, request);
}

void sliceSystemUtils::sliceCurrentObject(Ref<surfaceToSlice> surface, Ref<Material> crossSectionMaterial,
                                          const sliceRequest& request)
{
    if (!surface || !surface->objectIsCharacter) return;

    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(request.objectToSlice);
    if (character && !applyDamage::checkIfDead(character)) {
        processCharacter(character, request);
        return;
    }

    const Vec3 position = request.slicePosition;
    // Two points along the right axis and one behind the cut span its plane. For a cut at the
    // origin with right (1, 0, 0) and forward (0, 0, 1) they are (-0.2, 0, 0), (0.2, 0, 0) and (0,
    // 0, -0.2). The two axes must not be zero or parallel, or the points fall on one line and
    // define no plane.
    const Vec3 point1 = position - request.sliceRightDirection * planePointOffset;
    const Vec3 point2 = position + request.sliceRightDirection * planePointOffset;
    const Vec3 point3 = position - request.sliceForwardDirection * planePointOffset;
    if (surface->mainSimpleSliceSystem)
        surface->mainSimpleSliceSystem->activateSlice(
            request.objectCollider, Cutting::planeCentre(point1, point2, point3),
            Cutting::planeNormal(point1, point2, point3), position, true, Cutting::bodyVelocity(request.objectToSlice));
    surface->checkEventOnCut();
    surface->checkTimeBulletOnCut();
}

void sliceSystemUtils::processCharacter(Ref<SceneObject> character, const sliceRequest& request)
{
    if (!character) return;
    // The drop comes before the search, in the same call and with no frame between them.
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character);

    const Vec3 halfSize(bodyPartSearchHalfSize, bodyPartSearchHalfSize, bodyPartSearchHalfSize);
    const List<Ref<Collider>> found =
        Physics::overlapBox(request.slicePosition, halfSize, request.sliceRotation, request.targetToDamageLayer);
    if (request.showSliceGizmo) {
        Log::info("objects detected amount {}", found.size());
        for (const auto& collider : found) Log::info("{}", collider->object()->name());
    }

    Ref<Collider> nearest;
    float nearestDistance = farthestBodyPart;
    for (const auto& collider : found) {
        if (!applyDamage::isCharacter(collider->object())) continue;
        const float distance = Vec3::distance(collider->transform()->position(), request.slicePosition);
        if (distance < nearestDistance) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    // An empty search releases the character alive; the kill comes only once there is a part to
    // cut.
    if (!nearest) {
        Cutting::releaseDroppedCharacter(character);
        return;
    }

    applyDamage::killCharacter(character);
    if (request.showSliceGizmo) Log::info("body part detected {}", nearest->object()->name());
    // A character that the kill left alive would be dropped and cut again, without end.
    if (!applyDamage::checkIfDead(character)) return;
    // Only the target and its collider change, so the part is cut at the same point, along the
    // same axes and with the same delay as the first request.
    sliceRequest bodyPart = request;
    bodyPart.objectToSlice = nearest->object();
    bodyPart.objectCollider = nearest;
    processObjectToSlice(bodyPart);
}

sliceResult sliceSystemUtils::sliceObject(Vec3 slicePosition, Ref<SceneObject> objectToSlice, Vec3 cutDirection,
                                          Ref<Material> crossSectionMaterial)
{
    return {};
}

List<Ref<SceneObject>> sliceSystemUtils::shatterObject(Ref<SceneObject> objectToShatter, Vec3 shatterPosition,
                                                       Ref<Material> crossSectionMaterial, bool shatterActive)
{
    return {};
}

}
