/*
 * Casts a ray onto the chosen layers and moves the listed objects to the point it meets. The ray
 * comes from the editor's camera or from above a reference object, and both ways end in
 * `adjustToSurface`. Hits on the listed objects themselves are stepped past before anything moves.
 * The remaining methods turn the objects or prepare the list, the layers and the offset that the
 * next placement uses.
 */
#include "character/builders/placeObjectInCameraEditorPositionSystem.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

// Lets the ray find a surface that lies up to 2 units above the reference's origin.
constexpr float rayStartHeight = 2;
// Starts the next ray just beyond the last hit, so that it doesn't meet the same surface point
// again.
constexpr float stepPastHit = 0.08f;
// Bounds the search, since a hit with nothing beyond it stays the same from pass to pass.
constexpr int mostPasses = 201;

}

void placeObjectInCameraEditorPositionSystem::moveObjects()
{
    const Ref<Camera> editorCamera = TVN_Utils::getCameraEditor();
    if (!editorCamera) return;

    const Ref<Transform> view = editorCamera->transform();
    adjustToSurface(view->position(), view->forward());
}

void placeObjectInCameraEditorPositionSystem::snapToGrounSurface()
{
    const Ref<Transform> reference = useCustomObjectToSnap ? customObjectToSnap : transform();
    // Casts along the reference's own down, so a tilted reference looks along its tilt. Upright at
    // height 5, it casts down from height 7.
    adjustToSurface(reference->position() + reference->up() * rayStartHeight, -reference->up());
}

void placeObjectInCameraEditorPositionSystem::adjustToSurface(Vec3 raycastPosition, Vec3 raycastDirection)
{
    RaycastHit hit;
    if (!Physics::raycast(raycastPosition, raycastDirection, hit, Math::infinity, layerToPlaceElements)) return;

    if (objectsToMoveList.contains(hit.collider->transform()))
        castBeyond(hit, raycastDirection);
    else
        passThroughOwnObjects(hit, raycastDirection);

    // The objects all go to the same point, whatever their distance from each other was.
    for (const Ref<Transform> moved : objectsToMoveList) moved->setPosition(hit.point + positionOffset);
}

/// Replaces the hit with the next one along the ray, if there is any, and tells whether there was.
bool placeObjectInCameraEditorPositionSystem::castBeyond(RaycastHit& hit, Vec3 direction) const
{
    // A separate result keeps `hit` intact when the cast finds nothing.
    RaycastHit next;
    if (!Physics::raycast(hit.point + direction * stepPastHit, direction, next, Math::infinity, layerToPlaceElements))
        return false;

    hit = next;
    return true;
}

// Each pass looks at every listed object in turn, and steps past each that the ray meets.
void placeObjectInCameraEditorPositionSystem::passThroughOwnObjects(RaycastHit& hit, Vec3 direction) const
{
    for (int pass = 0; pass < mostPasses; ++pass) {
        bool metOwnObject = false;
        for (const Ref<Transform> listed : objectsToMoveList) {
            if (!hit.collider->transform()->isChildOf(listed)) continue;
            metOwnObject = true;
            castBeyond(hit, direction);
        }
        // The hit can change in the middle of a pass, so only a pass that met no listed object
        // ends the search.
        if (!metOwnObject) return;
    }
    Log::info("{}", mostPasses);
}

void placeObjectInCameraEditorPositionSystem::rotateObject(int direction)
{
    for (const Ref<Transform> moved : objectsToMoveList) moved->rotate(Vec3::up, rotationAmount * direction);
}

void placeObjectInCameraEditorPositionSystem::resetObjectRotation()
{
    for (const Ref<Transform> moved : objectsToMoveList) moved->setRotation(Quat::identity);
}

void placeObjectInCameraEditorPositionSystem::addObjectToList(Ref<SceneObject> newObject)
{
    // A second entry would make `rotateObject` turn the object twice.
    if (newObject) objectsToMoveList.addOnce(newObject->transform());
}

void placeObjectInCameraEditorPositionSystem::setDefaultLayermask()
{
    // Adds to the layers already chosen rather than replacing them.
    layerToPlaceElements = layerToPlaceElements | LayerMask::named({"Default", "Terrain"});
}

void placeObjectInCameraEditorPositionSystem::setOffsetFromRendererBound()
{
    if (positionOffset.y != 0) return;

    const auto measure = [&](const SceneMember& candidate) {
        if (const auto renderer = candidate.getComponentInChildren<Renderer>())
            positionOffset.y = renderer->bounds().extents.y;
    };
    // Each renderer found overwrites the height, so the last one counts, and `objectToSelect`
    // comes after the list. Bounds 2 units high give an offset of 1.
    for (const Ref<Transform> moved : objectsToMoveList) measure(*moved);
    if (objectToSelect) measure(*objectToSelect);
}

}
