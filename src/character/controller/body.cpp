// The character's meshes and colliders.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "damage/health/healthManagement.h"

namespace Torvane {

namespace {

// Shows and hides the character's meshes and shapes its capsule and colliders. Mesh changes go
// through setCharacterMeshGameObjectState, which gathers generated meshes on its first call and
// then switches either the external list or the character's own meshes, skipping null entries.
// Height changes go through setPlayerColliderCapsuleScale, which also moves the centre. Extra
// colliders sit in a list with a flag that tells whether it is in use, and the collision methods
// read both through getExtraColliderList.
void setAllActive(const List<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject> object : objects)
        if (object) object->setActive(active);
}

}

// Meshes

void playerController::setCharacterMeshGameObjectState(bool state)
{
    if (!checkCharacterMeshIfGeneratedOnStartInitialized) {
        if (checkCharacterMeshIfGeneratedOnStart) collectGeneratedMeshes();
        // Set even when the option is off, so switching the option on after the first call gathers
        // nothing.
        checkCharacterMeshIfGeneratedOnStartInitialized = true;
    }

    if (usingExternalCharacterMeshList) {
        // The external list replaces the character's own meshes here; those keep whatever state
        // they had.
        setAllActive(externalCharacterMeshList, state);
    } else {
        if (characterMeshGameObject) characterMeshGameObject->setActive(state);
        setAllActive(extraCharacterMeshGameObject, state);
    }

    if (!useEventsOnEnableDisableCharacterMeshes) return;
    if (isPlaying())
        (state ? eventOnEnableCharacterMeshes : eventOnDisableCharacterMeshes)();
    else
        (state ? eventOnEnableCharacterMeshesOnEditor : eventOnDisableCharacterMeshesOnEditor)();
}

void playerController::collectGeneratedMeshes()
{
    if (!objectToCheckCharacterIfGeneratedOnStart) return;
    // The meshes join the extra list, so the normal loop switches them from then on. The list
    // takes duplicates here, which is why the caller lets this run only once.
    for (const Ref<Transform> child : objectToCheckCharacterIfGeneratedOnStart->transform()->children())
        if (child->getComponent<SkinnedMeshRenderer>()) extraCharacterMeshGameObject.add(child->object());
}

void playerController::setCharacterMeshGameObjectStateOnlyIfThirdPersonActive(bool state)
{
    if (!firstPersonActive) setCharacterMeshGameObjectState(state);
}

void playerController::changeHeadScale(bool state)
{
    // The head keeps its scale during remote driving and with full body awareness, and
    // headScaleChanged stays as it was.
    if (drivingRemotely || fullBodyAwarenessActive || playerCameraManager->isFullBodyAwarenessEnabled()) return;

    headScaleChanged = state;
    // A scale of zero hides the head without deactivating its object.
    if (head) head->setLocalScale(state ? Vec3::zero : Vec3::one);
}

// The capsule

void playerController::scaleCapsule(bool crouched)
{
    setPlayerColliderCapsuleScale(crouched ? capsuleHeightOnCrouch : originalHeight);
    // Has to follow the height change, which sets the centre itself and would overwrite a custom
    // one.
    if (setCustomCapsuleCenter) capsule->setCenter(crouched ? customCapsuleCenterOnCrouch : customCapsuleCenter);
}

void playerController::setPlayerColliderCapsuleScale(float height)
{
    capsule->setHeight(height);
    // Half the height keeps the bottom at the local origin: a height of 1.8 puts the centre at
    // 0.9, so the capsule spans 0 to 1.8.
    capsule->setCenter(Vec3::up * (height * 0.5f));
    currentHeight = capsule->height();
}

void playerController::setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive()
{
    // A crouching character keeps its low capsule, and only the point to shoot at is set for the
    // crouch.
    if (crouching)
        healthManager->changePlaceToShootPosition(true);
    else
        scaleCapsule(false);
}

void playerController::setPlayerColliderCapsuleCenter(Vec3 center)
{
    capsule->setCenter(center);
}

void playerController::setPlayerCapsuleColliderDirection(int axis)
{
    // The clamp keeps the cast within the three axes: 5 becomes 2 and -1 becomes 0.
    capsule->setDirection(static_cast<CapsuleCollider::Axis>(Math::clamp(axis, 0, 2)));
}

void playerController::setPlayerCapsuleColliderRadius(float radius)
{
    capsule->setRadius(radius);
}

// The main collider

bool playerController::isMainColliderEnabled() const
{
    return mainCollider->enabled();
}

void playerController::setMainColliderState(bool state)
{
    // Switching off always works, but switching on needs canRagdollMove.
    if (!state || canRagdollMove) mainCollider->setEnabled(state);
}

void playerController::setMainColliderTriggerState(bool state)
{
    mainCollider->setTrigger(state);
}

void playerController::reactivateColliderIfPossible()
{
    // A collider that is already off stays off; only an enabled one is switched off and on again.
    if (!isMainColliderEnabled()) return;
    setMainColliderState(false);
    setMainColliderState(true);
}

// Extra colliders

void playerController::addOrRemoveExtraColliders(Ref<Collider> collider, bool add)
{
    if (!collider) return;

    if (add && extraColliderList.addOnce(collider)) useExtraColliderList = true;
    // The flag falls with the last collider: after two were added, removing one leaves it set and
    // removing the other clears it.
    if (!add && extraColliderList.remove(collider) && extraColliderList.empty()) useExtraColliderList = false;
}

const List<Ref<Collider>>& playerController::getExtraColliderList() const
{
    // The method returns a reference, so the empty result needs a list that outlives the call.
    static const List<Ref<Collider>> none;
    return useExtraColliderList ? extraColliderList : none;
}

void playerController::setIgnoreCollisionOnExternalCollider(Ref<Collider> collider, bool ignore)
{
    Physics::ignoreCollision(mainCollider, collider, ignore);
    setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(collider, ignore);
}

void playerController::setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(Ref<Collider> collider,
                                                                                     bool ignore)
{
    for (const Ref<Collider> extra : getExtraColliderList()) Physics::ignoreCollision(extra, collider, ignore);
}

// The point that enemies aim at

void playerController::setPlaceToShootPositionOffset(float offset)
{
    // An offset of zero or less puts the point back to its place for a character that is not
    // crouching.
    if (offset > 0)
        healthManager->setPlaceToShootPositionOffset(offset);
    else
        healthManager->changePlaceToShootPosition(false);
}

void playerController::setPlaceToShootLocalPosition(Vec3 position)
{
    healthManager->setPlaceToShootLocalPosition(position);
}

}
