/*
 * Builds the damage triggers of a character and keeps their settings in step with the combat
 * component. The build places a copy of the template on each foot and hand bone found, records it
 * in the limb list, and then pushes owner, layers, damage, ids and radius to the triggers. The
 * position of a limb in the list becomes its trigger id, which the hit handling uses to find the
 * limb again, so the settings must be pushed after any change to the list.
 */
#include "melee/hits/hitCombat.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// One row per trigger to build: the bone that carries it, the limb type used to select it for an
// attack, whether it takes leg or arm damage, and the name of the new object.
struct basicLimb {
    HumanBone bone;
    closeCombatSystem::colliderPlace limbType;
    bool leg;
    const char* objectName;
};

// The triggers that `assignBasicCombatTriggers` builds, in the order of the limb list.
constexpr basicLimb basicLimbs[] = {
    {HumanBone::leftFoot, closeCombatSystem::colliderPlace::left_leg, true, "Hit Combat Left Foot"},
    {HumanBone::rightFoot, closeCombatSystem::colliderPlace::right_leg, true, "Hit Combat Right Foot"},
    {HumanBone::leftHand, closeCombatSystem::colliderPlace::left_arm, false, "Hit Combat Left Hand"},
    {HumanBone::rightHand, closeCombatSystem::colliderPlace::right_arm, false, "Hit Combat Right Hand"},
};

}

// Template and animator are checked before the list is cleared, so a failed call leaves the
// existing limbs as they were.
void closeCombatSystem::assignBasicCombatTriggers()
{
    if (!hitCombatPrefab) {
        Log::info("Assign the hit combat template to build the combat triggers");
        return;
    }
    // The character model is expected under the first child; an animator elsewhere in the
    // hierarchy is not considered for the bones.
    const Ref<Transform> firstChild = transform()->childCount() > 0 ? transform()->child(0) : nullptr;
    const Ref<Animator> characterAnimator =
        firstChild ? firstChild->getComponentInChildren<Animator>(Inactive::include) : nullptr;
    if (!characterAnimator) {
        Log::info("Animator not found in character, make sure it has one assigned");
        return;
    }

    // Empties the records only. The trigger objects of an earlier build are destroyed by
    // removeLimbParts.
    combatLimbList.clear();
    for (const basicLimb& basic : basicLimbs) {
        const Ref<Transform> bone = characterAnimator->boneTransform(basic.bone);
        if (!bone) {
            Log::warning("WARNING: the character's animator has no bone for {}; that limb gets no trigger.",
                         basic.objectName);
            // A missing bone shortens the list, so later limbs move up: without a left foot, the
            // right foot becomes index 0.
            continue;
        }
        const Ref<SceneObject> limbObject = instantiate(hitCombatPrefab, bone->position(), bone->rotation(), bone);
        // Zero offsets place the trigger exactly on the bone, whatever the template's own
        // transform holds.
        limbObject->transform()->setLocalPosition(Vec3{});
        limbObject->transform()->setLocalRotation(Quat{});
        limbObject->setName(basic.objectName);
        const float damage = basic.leg ? defaultLegHitDamage : defaultArmHitDamage;
        addCombatPlace(bone->name(), damage, limbObject, basic.limbType);
        if (const auto trigger = limbObject->getComponent<hitCombat>()) {
            trigger->getMainCollider();
            // The trigger rests disabled until an attack arms it; otherwise it could touch things
            // while the character is idle.
            trigger->setMainColliderEnabledState(false);
            trigger->hitDamage = damage;
        }
    }

    animator = getComponentInChildren<Animator>(Inactive::include);
    udpateHitCombatInfo();
}

// A null limb still gets a record, but without trigger or collider, and the methods that work on
// triggers skip it.
void closeCombatSystem::addCombatPlace(std::string limbName, float hitDamage, Ref<SceneObject> limb,
                                       colliderPlace limbType)
{
    auto newLimb = makeShared<combatLimbInfo>();
    newLimb->name = std::move(limbName);
    newLimb->hitDamage = hitDamage;
    newLimb->limb = limb;
    newLimb->limbType = limbType;
    if (limb) {
        newLimb->hitCombatManager = limb->getComponent<hitCombat>();
        newLimb->trigger = limb->getComponent<Collider>();
    }
    // This radius is what arming and disarming restore after an attack has used its own.
    newLimb->originalTriggerRadius = 0.15f;
    combatLimbList.add(newLimb);
}

// The limb record is the source and the trigger the copy: a damage value edited on the trigger
// alone is overwritten here. Must run while the triggers sit on their own bones, because their
// current parent and local position are stored as the originals.
void closeCombatSystem::udpateHitCombatInfo()
{
    for (int index = 0; index < combatLimbList.size(); index++) {
        combatLimbInfo& limb = *combatLimbList[index];
        if (!limb.hitCombatManager) {
            Log::warning("WARNING: the limb {} of {} has no hit trigger; rebuild the combat triggers.", limb.name,
                         path());
            continue;
        }
        hitCombat& trigger = *limb.hitCombatManager;
        trigger.getOwner(object());
        trigger.layerMask = layerMaskToDamage;
        trigger.hitDamage = limb.hitDamage;
        trigger.addForceMultiplier = addForceMultiplier;
        // Skipped limbs still use up an index, so ids stay equal to list positions.
        trigger.triggerId = index;
        trigger.setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        limb.originalParent = trigger.transform()->parent();
        limb.originalLocalPosition = trigger.transform()->localPosition();
        trigger.setCustomTagsToIgnore(useCustomIgnoreTags ? customTagsToIgnoreList : List<std::string>{});
    }
    Log::info("Info in hit triggers for combat updated");
}

// Destroys the listed limbs first, then searches the children for triggers that were not in the
// list.
void closeCombatSystem::removeLimbParts()
{
    for (const auto& limb : combatLimbList)
        if (limb->limb) destroyNow(limb->limb);
    // Destroying one object also takes its children, so a trigger found by the search may already
    // be gone when its turn comes; hence the check.
    for (const auto& trigger : getComponentsInChildren<hitCombat>(Inactive::include))
        if (trigger) destroyNow(trigger->object());
    combatLimbList.clear();
}

void closeCombatSystem::setCustomIgnoreTagsForCharacterFromEditor()
{
    useCustomIgnoreTags = true;
    // Replaces the whole list with this object's own tag. The triggers receive it the next time
    // udpateHitCombatInfo runs.
    customTagsToIgnoreList = {tag()};
}

}
