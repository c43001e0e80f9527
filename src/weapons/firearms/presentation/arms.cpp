/*
 * Glides the weapon's mesh onto a reference pose and switches between the shared first-person arms
 * and the hand meshes of dual weapons. The glide's handle is swayValueRoutine, which the sway
 * reset also uses, so starting one ends the other. Showing the arms picks one of the two sets and
 * hides the other.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

void setActiveIfDifferent(Ref<SceneObject> target, bool state)
{
    if (target && target->activeSelf() != state) target->setActive(state);
}

}

// ---- The mesh's pose ----

void IKWeaponSystem::setWeaponMeshPositionRotation(Ref<Transform> referenceTransform)
{
    // A null reference still stops the current move; it just starts no new one.
    stopRoutine(swayValueRoutine);
    if (referenceTransform) swayValueRoutine = startRoutine(setWeaponMeshPositionRotationRoutine(referenceTransform));
}

void IKWeaponSystem::stopSetWeaponMeshPositionRotation()
{
    stopRoutine(swayValueRoutine);
}

Routine IKWeaponSystem::setWeaponMeshPositionRotationRoutine(Ref<Transform> referenceTransform)
{
    const Ref<SceneObject> mesh = weaponSystemManager->weaponSettings.weaponMesh;
    if (!mesh) co_return;

    const Ref<Transform> meshTransform = mesh->transform();
    // The pose is read once, so later movement of the reference is not followed.
    const Vec3 position = referenceTransform->localPosition();
    const Quat rotation = referenceTransform->localRotation();
    const float duration = meshGlideDuration();
    const bool landsAtOnce = !glides::hasSpeed(activeView().aimMovementSpeed);

    // The move holds the mesh on its pose for the whole duration and the second after it, while the sway, which
    // goes on meanwhile, moves it too.
    float t = 0;
    for (float timer = 0; timer <= duration + glides::patience; timer += Time::delta()) {
        // Each step starts from the pose just reached while t keeps growing. Steps of 0.2 leave
        // 0.8, 0.48, 0.19, 0.04 and then nothing of the distance.
        t += glides::stepOf(duration);
        meshTransform->setLocalPose(Vec3::lerp(meshTransform->localPosition(), position, t),
                                    Quat::lerp(meshTransform->localRotation(), rotation, t));
        if (landsAtOnce) co_return;
        co_await Wait::nextFrame();
    }
}

void IKWeaponSystem::resetWeaponMeshTransform()
{
    weaponSystemManager->resetWeaponMeshTransform();
}

// ---- The first-person arms ----

void IKWeaponSystem::enableOrDisableFirstPersonArms(bool state)
{
    const bool dualState = isUsingDualWeapon();
    // With dual weapons and state true, the shared arms go off and a single hand mesh comes on;
    // with state false both sets are hidden.
    const bool armsShown = state && !dualState;

    if (firstPersonArms) {
        // Switching only the renderers keeps the arms object and its children active.
        if (disableOnlyFirstPersonArmsMesh) {
            if (firstPersonArmsMesh) firstPersonArmsMesh->setEnabled(armsShown);
            for (const Ref<SkinnedMeshRenderer>& extra : extraFirstPersonArmsMeshes) {
                if (extra) extra->setEnabled(armsShown);
            }
        } else {
            setActiveIfDifferent(firstPersonArms, armsShown);
        }
    }
    enableOrDisableFirstPersonArmsDualWeapons(dualState && state);
}

void IKWeaponSystem::enableOrDisableFirstPersonArmsDualWeapons(bool state)
{
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    // Exactly one hand can be shown, chosen by usingRightHandDualWeapon.
    setActiveIfDifferent(view.rightHandDualWeaopnInfo->firstPersonHandMesh, state && usingRightHandDualWeapon);
    setActiveIfDifferent(view.leftHandDualWeaponInfo->firstPersonHandMesh, state && !usingRightHandDualWeapon);
}

}
