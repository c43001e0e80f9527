/*
 * Moves the second part of a dual-wield weapon between the main weapon and the left hand, and
 * prepares its hit trigger for the attack system that holds it. Enabling copies that system's
 * detection settings to the trigger, stores the box's original shape, then mounts the part;
 * disabling turns the trigger off and puts the part back. The scale and offset setters work on the
 * box found while enabling, so they do nothing before that.
 */
#include "melee/armed/dualWieldMeleeWeaponObjectSystem.h"

#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/hits/hitCombat.h"

namespace Torvane {

namespace {

// The parent is set first because a local pose is measured from the current parent. Without a pose
// the part is only reparented.
void placeAtLocalPose(Ref<Transform> part, Ref<Transform> parent, Ref<Transform> pose)
{
    if (!part) return;
    part->setParent(parent);
    if (pose) {
        part->setLocalPosition(pose->localPosition());
        part->setLocalRotation(pose->localRotation());
    }
}

}

void dualWieldMeleeWeaponObjectSystem::enableDualWieldMeleeweapobObject(
    Ref<grabbedObjectMeleeAttackSystem> newGrabbedObjectMeleeAttackSystem, bool useEventsOnDamageDetected)
{
    // A null system is still stored, but the trigger and the part then stay as they were.
    currentGrabbedObjectMeleeAttackSystem = newGrabbedObjectMeleeAttackSystem;
    if (!currentGrabbedObjectMeleeAttackSystem) return;
    const grabbedObjectMeleeAttackSystem& combat = *currentGrabbedObjectMeleeAttackSystem;

    if (mainHitCombat) {
        if (combat.useCustomLayerToDetectSurfaces)
            mainHitCombat->setCustomLayerMask(combat.customLayerToDetectSurfaces);
        // The tags are written either way, so a list left by an earlier holder is cleared; the
        // layer mask is replaced only when its flag is set.
        mainHitCombat->setCustomTagsToIgnore(combat.useCustomIgnoreTags ? combat.customTagsToIgnoreList
                                                                        : List<std::string>{});
        mainHitCombat->setCustomDamageCanBeBlockedState(true);

        // The cast gives null for a collider of another shape, which turns the size and centre
        // setters into no-ops.
        currentHitCombatBoxCollider = mainHitCombat->getMainCollider().as<BoxCollider>();
        if (currentHitCombatBoxCollider) {
            originalHitCombatColliderCenter = currentHitCombatBoxCollider->center();
            originalHitCombatColliderSize = currentHitCombatBoxCollider->size();
        }

        // The collider goes on only after the filters and the owner are set, so the first contact
        // already uses them.
        mainHitCombat->getOwner(combat.playerControllerGameObject);
        mainHitCombat->setMainColliderEnabledState(true);
        mainHitCombat->setSendMessageOnDamageDetectedState(useEventsOnDamageDetected);
        if (useEventsOnDamageDetected) {
            mainHitCombat->useCustomObjectToSendMessage = true;
            mainHitCombat->setCustomObjectToSendMessage(combat.object());
        }
    }

    leftHandMountPoint = combat.leftHandMountPoint;
    placeAtLocalPose(meleeWeaponObject, leftHandMountPoint, meleeWeaponHandTransformReference);
    enableOrDisableDualWieldMeleeWeaponObject(true);
}

void dualWieldMeleeWeaponObjectSystem::disableDualWieldMeleeweapobObject()
{
    // The trigger goes off before the part moves, so the trip back to the main weapon strikes
    // nothing.
    if (mainHitCombat) mainHitCombat->setMainColliderEnabledState(false);
    // The part may have been hidden while in the hand; it must show again on the main weapon.
    enableOrDisableDualWieldMeleeWeaponObject(true);
    placeAtLocalPose(meleeWeaponObject, meleeWeaponParent, meleeWeaponTransformReference);
}

void dualWieldMeleeWeaponObjectSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state)
{
    if (meleeWeaponObject) meleeWeaponObject->object()->setActive(state);
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatScale(Vec3 newScale)
{
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setSize(newScale);
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatOffset(Vec3 newCenter)
{
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setCenter(newCenter);
}

void dualWieldMeleeWeaponObjectSystem::setOriginalHitCombatScale()
{
    setHitCombatScale(originalHitCombatColliderSize);
}

void dualWieldMeleeWeaponObjectSystem::setOriginalHitCombatOffset()
{
    setHitCombatOffset(originalHitCombatColliderCenter);
}

}
