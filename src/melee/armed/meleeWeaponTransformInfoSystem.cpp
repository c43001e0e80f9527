/*
 * Tunes the pose of a melee weapon during play and carries it over to the reference transforms of
 * its weapon type. While editing is on, onUpdate reads the current weapon's pose once and then
 * writes the edited fields back each frame. Copying stores the live poses in two assets, one for
 * the hand and one for the mesh on the body, and pasting applies them to the weapon types whose
 * names match. Copy before pasting, since pasting reads only the assets.
 */
#include "melee/armed/meleeWeaponTransformInfoSystem.h"

#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponTransformData.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

// Picks the transform that the edit, the selection and the gizmo all work on. A carried weapon
// comes first; the active weapon's mesh is used only when nothing is carried. The result is null
// when there is neither, so callers must check it.
Ref<Transform> meleeWeaponTransformInfoSystem::findEditedTransform() const
{
    if (mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->carryingObject)
        return mainGrabbedObjectMeleeAttackSystem->getCurrentGrabbedObjectTransform();
    if (!mainMeleeWeaponsGrabbedManager) return {};
    const std::string weaponName = mainMeleeWeaponsGrabbedManager->getCurrentWeaponActiveName();
    if (weaponName.empty()) return {};
    const auto mesh = mainMeleeWeaponsGrabbedManager->getCurrentWeaponMeshByName(weaponName);
    return mesh ? mesh->transform() : Ref<Transform>{};
}

void meleeWeaponTransformInfoSystem::onUpdate()
{
    if (!editWeaponTransformValuesIngame) return;
    const Ref<Transform> edited = findEditedTransform();
    if (!edited) return;

    // The first frame reads the pose; later frames write the edited fields back, so they can be tuned while playing.
    if (!editedObjectTaken || edited != currentWeaponObjectTransform) {
        // Also reached when the weapon changes during an edit, for example when it is drawn and
        // the hand object replaces the mesh. Reading again keeps the old weapon's pose from being
        // written onto the new one.
        currentWeaponObjectTransform = edited;
        currentWeaponMeshGameObject = edited->object();
        weaponPosition = edited->localPosition();
        weaponRotation = edited->localEulerAngles();
        editedObjectTaken = true;
        return;
    }
    // Written each frame, in local space. If the first frame read x as 0.1 and weaponPosition.x is
    // then set to 0.15, the next update moves the weapon to 0.15.
    edited->setLocalPosition(weaponPosition);
    edited->setLocalEulerAngles(weaponRotation);
}

void meleeWeaponTransformInfoSystem::toggleEditWeaponTransformValuesIngameStateState()
{
    if (isPlaying()) setEditWeaponTransformValuesIngameState(!editWeaponTransformValuesIngame);
}

void meleeWeaponTransformInfoSystem::setEditWeaponTransformValuesIngameState(bool state)
{
    editWeaponTransformValuesIngame = state;
    // Makes the next update read the pose afresh instead of writing values left from an earlier
    // edit. The weapon itself isn't moved back: it stays where the last write put it.
    editedObjectTaken = false;
    currentWeaponObjectTransform = nullptr;
    currentWeaponMeshGameObject = nullptr;
    showGizmo = false;
}

void meleeWeaponTransformInfoSystem::selectCurrentWeaponObjectInGame()
{
    // There is no editor to select it in: the object found is only remembered.
    if (!isPlaying()) return;
    if (const auto edited = findEditedTransform()) currentWeaponMeshGameObject = edited->object();
}

void meleeWeaponTransformInfoSystem::toggleShowHandleGizmo()
{
    if (!isPlaying()) return;
    // Stopping the edit hides the gizmo, so the flip starts from what was shown before it.
    const bool show = !showGizmo;
    // Also clears the remembered transform and object, so this has to run before they are filled
    // in below.
    setEditWeaponTransformValuesIngameState(false);
    showGizmo = show;
    if (showGizmo) {
        currentWeaponObjectTransform = findEditedTransform();
        currentWeaponMeshGameObject =
            currentWeaponObjectTransform ? currentWeaponObjectTransform->object() : Ref<SceneObject>{};
    } else {
        currentWeaponObjectTransform = nullptr;
        currentWeaponMeshGameObject = nullptr;
    }
}

// Stores up to two poses, each under its weapon type's name, which pasting later matches on. The
// hand part and the body part are independent: skipping the first doesn't stop the second.
void meleeWeaponTransformInfoSystem::copyTransformValuesToBuffer()
{
    if (!mainGrabbedObjectMeleeAttackSystem) return;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;

    if (combat.carryingObject && mainMeleeWeaponHandTransformData) {
        if (const auto weapon = combat.getCurrentGrabbedObjectTransform()) {
            meleeWeaponTransformData& hand = *mainMeleeWeaponHandTransformData;
            hand.meleeWeaponName = combat.getCurrentMeleeWeaponTypeName();
            hand.mainObjectTransformInfo->objectPosition = weapon->localPosition();
            // Taken as a quaternion straight from the transform, not from the Euler angles in
            // weaponRotation, so copying works without an edit in progress.
            hand.mainObjectTransformInfo->objectRotation = weapon->localRotation();
            Log::info("Copying melee weapon main positions for {}", hand.meleeWeaponName);
        }
    }

    // From here on, each early return leaves the body asset with what it held before.
    if (!mainMeleeWeaponsGrabbedManager || !mainMeleeWeaponMeshTransformData) return;
    const std::string weaponName = mainMeleeWeaponsGrabbedManager->getCurrentWeaponActiveName();
    if (weaponName.empty()) return;
    const auto mesh = mainMeleeWeaponsGrabbedManager->getCurrentWeaponMeshByName(weaponName);
    if (!mesh) return;

    // The mesh is found by the weapon's name, but pasting compares type names, so the type is
    // looked up through the melee component on the weapon's prefab.
    std::string typeName;
    if (const auto prefab = mainMeleeWeaponsGrabbedManager->getWeaponPrefabByName(weaponName);
        prefab && prefab->weaponPrefab)
        if (const auto weapon = prefab->weaponPrefab->getComponent<grabPhysicalObjectMeleeAttackSystem>())
            typeName = weapon->weaponInfoName;

    meleeWeaponTransformData& body = *mainMeleeWeaponMeshTransformData;
    body.meleeWeaponName = typeName;
    body.mainObjectTransformInfo->objectPosition = mesh->transform()->localPosition();
    body.mainObjectTransformInfo->objectRotation = mesh->transform()->localRotation();
    Log::info("Copying melee weapon mesh positions for type {}", typeName);
}

// Writes to the reference transforms of the matching types, not to the weapon object itself.
void meleeWeaponTransformInfoSystem::pasteTransformValuesToBuffer()
{
    if (!mainGrabbedObjectMeleeAttackSystem) return;
    // The loop doesn't stop at a match: one type can take both poses, and types that share a name
    // all get them.
    for (const auto& type : mainGrabbedObjectMeleeAttackSystem->grabbedWeaponInfoList) {
        if (mainMeleeWeaponHandTransformData && type->Name == mainMeleeWeaponHandTransformData->meleeWeaponName &&
            type->customGrabbedWeaponReferencePosition) {
            const objectTransformInfo& pose = *mainMeleeWeaponHandTransformData->mainObjectTransformInfo;
            type->customGrabbedWeaponReferencePosition->setLocalPosition(pose.objectPosition);
            type->customGrabbedWeaponReferencePosition->setLocalRotation(pose.objectRotation);
            Log::info("Adjusting melee weapon main positions for {}", type->Name);
        }
        // Checked apart from the hand pose, since the two assets can hold different types, such as
        // one weapon in the hand and another on the body.
        if (mainMeleeWeaponMeshTransformData && type->Name == mainMeleeWeaponMeshTransformData->meleeWeaponName &&
            type->customReferencePositionToKeepObjectMesh) {
            const objectTransformInfo& pose = *mainMeleeWeaponMeshTransformData->mainObjectTransformInfo;
            type->customReferencePositionToKeepObjectMesh->setLocalPosition(pose.objectPosition);
            type->customReferencePositionToKeepObjectMesh->setLocalRotation(pose.objectRotation);
            Log::info("Adjusting melee weapon mesh positions for type {}", type->Name);
        }
    }
    Log::info("Adjusting melee weapon positions");
}

void meleeWeaponTransformInfoSystem::cleanPositionsOnScriptable()
{
    // Both assets are given the same pose record, as they were when made.
    const auto emptyPose = makeShared<objectTransformInfo>();
    emptyPose->objectRotation = Quat::identity;
    for (const auto& data : {mainMeleeWeaponHandTransformData, mainMeleeWeaponMeshTransformData}) {
        // An unset asset is skipped so that the other one is still cleared.
        if (!data) continue;
        data->meleeWeaponName.clear();
        data->mainObjectTransformInfo = emptyPose;
    }
}

}
