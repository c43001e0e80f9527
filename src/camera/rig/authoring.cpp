// What a scene can have the rig do as a bake call.

#include "camera/rig/playerCamera.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Returns null after a warning when there is no prefab, so callers can pass a failed lookup
// straight in. The placed object is given the prefab's own name.
Ref<SceneObject> placeInLevel(Ref<SceneObject> prefab)
{
    if (!prefab) {
        Log::warning("WARNING: prefab of the selected camera doesn't exist or is not configured on this list, make "
                     "sure a prefab is assigned");
        return nullptr;
    }
    const Ref<SceneObject> placed = instantiate(prefab);
    placed->setName(prefab->name());
    return placed;
}

}

// The view to start in

void playerCamera::activateFirstPersonCameraEditor()
{
    // Raised just around the call, so that whatever reads the flag during the switch sees an
    // editor change; it has to come down again before play.
    changingCameraViewOnEditor = true;
    activateFirstPersonCamera();
    changingCameraViewOnEditor = false;
}

void playerCamera::deactivateFirstPersonCameraEditor()
{
    changingCameraViewOnEditor = true;
    deactivateFirstPersonCamera();
    changingCameraViewOnEditor = false;
}

void playerCamera::activeFullBodyAwarenessEditor()
{
    startInFullBodyAwareness(true);
}

void playerCamera::deactiveFullBodyAwarenessEditor()
{
    startInFullBodyAwareness(false);
}

// Leaves first person whether awareness goes on or off. The flag is set before that switch, and
// the two local positions are reset last, after the weapons manager has been handed the pivot.
void playerCamera::startInFullBodyAwareness(bool state)
{
    fullBodyAwarenessActive = state;
    deactivateFirstPersonCameraEditor();
    if (weaponsManager) weaponsManager->setFullBodyAwarenessActiveState(state, true, pivotCameraTransform);
    resetMainCameraTransformLocalPosition();
    resetPivotCameraTransformLocalPosition();
}

void playerCamera::setFirstOrThirdPersonInEditor(bool state)
{
    (state ? setFirstPersonInEditorEvent : setThirdPersonInEditorEvent)();
}

void playerCamera::updateCameraStateValuesOnEditor(int index)
{
    // A copy, because `assignCameraStateValues` writes into the record it is called on; sharing
    // the entry would let a later glide alter the configured state.
    if (playerCameraStates.hasIndex(index))
        lerpState = playerCameraStates[index]->copy();
    else
        Log::warning("WARNING: the camera has no state number " + toText(index));
}

// Placing locked cameras

void playerCamera::addNewLockedCameraSystemToLevel()
{
    placeInLevel(lockedCameraSystemPrefab);
}

void playerCamera::addNewLockedCameraLimitSystemToLevel()
{
    placeInLevel(lockedCameraLimitSystemPrefab);
}

void playerCamera::addNewLockedCameraPrefabTypeLevel(int index)
{
    // An index out of range becomes a null prefab and ends in the same warning as an entry without
    // one.
    placeInLevel(lockedCameraPrefabsTypesList.hasIndex(index) ? lockedCameraPrefabsTypesList[index]->lockedCameraPrefab
                                                              : nullptr);
}

// First of two calls: the name stays stored until
// setTemporalLockedCameraPrefabToPlaceOnSceneFromEditor looks it up.
void playerCamera::setTemporalLockedCameraPrefabNameToPlaceOnSceneFromEditor(std::string_view prefabName)
{
    temporaLockedCameraPrefabNmeToPlaceOnScene = prefabName;
}

void playerCamera::setTemporalLockedCameraPrefabToPlaceOnSceneFromEditor()
{
    // Upper and lower case don't matter. No match leaves `type` null, which places nothing.
    const Shared<lockedCameraPrefabsTypes> type =
        lockedCameraPrefabsTypesList.find([&](const Shared<lockedCameraPrefabsTypes>& entry) {
            return Strings::equalIgnoringCase(entry->Name, temporaLockedCameraPrefabNmeToPlaceOnScene);
        });
    const Ref<SceneObject> placed = placeInLevel(type ? type->lockedCameraPrefab : nullptr);
    // Past this line `type` can't be null, since an object was placed from its prefab; the log
    // below relies on that.
    if (!placed) return;

    if (const Ref<lockedCameraSystem> zones = placed->getComponentInChildren<lockedCameraSystem>())
        zones->assignPlayerToStartOnLockedCamera(playerControllerGameObject);
    Log::info("Placing Locked Camera Prefab on Scene: " + type->Name);
}

}
