/*
 * Builds a finished vehicle out of a template while the game is not playing: part meshes are
 * swapped or destroyed, objects renamed, previews forgotten and stored settings sent out through
 * events. The order of the build counts. Meshes are settled before the HUD manager updates its
 * parts, and preview references are dropped only once a preview may have become the part's real
 * mesh. The other design-time calls work on the same part list, to cancel previews or to record
 * the resting pose of the mesh parents.
 */
#include "vehicles/builder/vehicleBuilder.h"

#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {
/// Destroys a part's current mesh and its extra meshes, and forgets them.
void removePartMeshes(vehicleBuilder::vehiclePartInfo& part)
{
    if (part.currentVehicleMesh) destroyNow(part.currentVehicleMesh);
    part.currentVehicleMesh = nullptr;
    for (const auto& extra : part.extraVehiclePartMeshesList)
        if (extra) destroyNow(extra);
    // An emptied list keeps later passes, such as the one that shows the extras again, away from
    // destroyed objects.
    part.extraVehiclePartMeshesList.clear();
}
}

void vehicleBuilder::buildVehicle()
{
    // Building destroys meshes at once, so nothing may run on a vehicle that is being played.
    if (isPlaying()) return;

    buildVehicleParts();
    nameVehicleObjects();
    resetPartPreviews();
    adjustVehicleSettingsFromEditor();
    updateComponent("New Vehicle Created");
}

// A part ends in one of three ways: dropped, swapped, or left as it is when it is used but has no
// new mesh. Its event is raised in all three cases, if enabled.
void vehicleBuilder::buildVehicleParts()
{
    for (const auto& part : vehiclePartInfoList) {
        if (!part) continue;
        if (!part->useVehiclePart)
            removePartMeshes(*part);
        else if (part->newVehicleMesh) {
            removePartMeshes(*part);
            // A preview already standing in the scene is adopted with the pose it has; only a
            // fresh instance is set to its parent's origin. If no instance is created, the part is
            // left without a current mesh.
            if (part->temporalVehicleMeshInstantiated)
                part->currentVehicleMesh = part->temporalNewVehicleMesh;
            else if (const auto created = instantiate(part->newVehicleMesh, {.parent = part->vehicleMeshParent})) {
                created->transform()->setLocalPosition(Vec3::zero);
                created->transform()->setLocalRotation(Quat::identity);
                part->currentVehicleMesh = created;
            }
        }
        // Whether it was used or dropped, the part's new mesh has been dealt with.
        part->newVehicleMesh = nullptr;

        // Raised after the swap, so a listener that reads the part finds its final mesh.
        if (part->useVehiclePart && part->useEventOnUseVehiclePartEnabled) part->eventOnUseVehiclePartEnabled();
        if (!part->useVehiclePart && part->useEventOnUseVehiclePartDisabled) part->eventOnUseVehiclePartDisabled();
    }
}

void vehicleBuilder::nameVehicleObjects()
{
    if (mainVehicleHUDManager) mainVehicleHUDManager->vehicleName = vehicleName;
    if (vehicle) vehicle->setName(vehicleName + " Controller");
    if (vehicleCamera) vehicleCamera->setName(vehicleName + " Camera");
    object()->setName(vehicleName);

    if (mainVehicleHUDManager) {
        mainVehicleHUDManager->setVehicleParts();
        Log::info("New Vehicle Build: " + mainVehicleHUDManager->vehicleName);
    }
    if (placeVehicleInScene) placeInFrontOfEditorCamera();
}

void vehicleBuilder::placeInFrontOfEditorCamera()
{
    // There is no editor view while a bake runs: where the vehicle stands is where its asset file puts it.
}

void vehicleBuilder::resetPartPreviews()
{
    for (const auto& part : vehiclePartInfoList) {
        if (!part) continue;
        // Only the references are dropped. An adopted preview is now the part's current mesh, and
        // destroying it here would remove it from the new vehicle.
        part->temporalVehicleMesh = nullptr;
        part->temporalNewVehicleMesh = nullptr;
        part->temporalVehicleMeshInstantiated = false;
        part->newVehicleMeshPositionOffset = Vec3::zero;
        part->newVehicleMeshEulerOffset = Vec3::zero;
    }
}

void vehicleBuilder::adjustVehicleSettingsFromEditor()
{
    for (const auto& setting : vehicleSettingsInfoList) {
        if (!setting) continue;
        // The two flags are independent: a setting with both sends the bool and then the float,
        // one with neither sends nothing.
        if (setting->useBoolState) setting->eventToSetBoolState(setting->boolState);
        if (setting->useFloatValue) setting->eventToSetFloatValue(setting->floatValue);
    }
}

// Cancels a preview instead of building it: the preview objects are destroyed, the part counts as
// used again and its own meshes are shown. After a build the preview references are already null,
// so an adopted mesh is not touched.
void vehicleBuilder::removeTemporalVehicleParts()
{
    for (const auto& part : vehiclePartInfoList) {
        if (!part) continue;
        if (part->temporalVehicleMesh) destroyNow(part->temporalVehicleMesh);
        if (part->temporalNewVehicleMesh) destroyNow(part->temporalNewVehicleMesh);
        part->temporalVehicleMesh = nullptr;
        part->temporalNewVehicleMesh = nullptr;
        part->temporalVehicleMeshInstantiated = false;
        part->newVehicleMeshPositionOffset = Vec3::zero;
        part->newVehicleMeshEulerOffset = Vec3::zero;
        part->useVehiclePart = true;
        if (part->currentVehicleMesh) part->currentVehicleMesh->setActive(true);
        for (const auto& extra : part->extraVehiclePartMeshesList)
            if (extra) extra->setActive(true);
    }
}

void vehicleBuilder::getMeshParentTransformValues()
{
    for (const auto& part : vehiclePartInfoList)
        if (part && part->vehicleMeshParent) {
            // Local values, so they stay valid wherever the vehicle itself is moved.
            part->originalMeshParentPosition = part->vehicleMeshParent->localPosition();
            part->originalMeshParentEulerAngles = part->vehicleMeshParent->localEulerAngles();
        }
}

void vehicleBuilder::alignViewWithVehicleCameraPosition()
{
    setEditorCameraPosition(vehicleViewTransform);
}

void vehicleBuilder::setEditorCameraPosition(Ref<Transform> transformToUse)
{
    // Aligns an editor's view; a bake has none to align.
}

void vehicleBuilder::updateComponent(std::string_view change)
{
    // Only marks the component and the scene as changed for an editor; a bake writes the values themselves.
    Log::info(std::string{change});
}

}
