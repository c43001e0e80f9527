/*
 * Builds a ragdoll from a plan of body parts, registers it with the ragdoll activator, and
 * switches its parts between animation and physics. All of it runs on `bones`, a flat list in
 * which parts refer to their parent and children by index. A build strips the old parts, fills and
 * checks the list, then adds colliders, bodies, joints and masses in that order. The list can also
 * be filled from bodies that already exist, which is enough for registering and switching but sets
 * up no hierarchy for building.
 */
#include "character/builders/genericRagdollBuilder.h"

#include "character/ragdoll/ragdollActivator.h"
#include "core/utilities/objects.h"

namespace Torvane {

// ---- Building ----

void genericRagdollBuilder::buildRagdoll()
{
    // Tested before anything is removed, so a missing bone leaves an existing ragdoll untouched.
    if (!checkAllBonesFound()) {
        warnOfMissingBones();
        return;
    }

    // Also empties `bones`, which must happen before `PrepareBones`: the plan's parent indices
    // count from the start of the list.
    removeRagdoll();
    PrepareBones();
    const std::string problem = CheckConsistency();
    Log::info(problem.empty() ? "True" : "False");
    if (!problem.empty()) {
        Log::warning(problem);
        bones.clear();
        return;
    }
    CalculateAxes();

    BuildCapsules();
    addTorsoBoxes(1);
    // The old collider goes at once, before the sphere is added, so that the two don't stand side
    // by side on the head.
    if (const Ref<Collider> oldCollider = head->getComponent<Collider>()) destroyNow(oldCollider);
    addHeadSphere();
    // Joints link bodies, so the bodies come first; the masses come last, as they are read from
    // and written to those bodies.
    BuildBodies();
    BuildJoints();
    CalculateMass();
    updateRagdollActivatorParts(true);
}

void genericRagdollBuilder::removeRagdoll()
{
    // Two passes: the recorded bones, which are reached even without `characterBody`, and then
    // everything under it, inactive objects included, to catch parts that the list doesn't know.
    for (const auto& bone : bones) stripBone(bone->anchor);
    bones.clear();

    if (!characterBody) return;
    for (const Ref<Transform> member : characterBody->getComponentsInChildren<Transform>(Inactive::include))
        stripBone(member);
}

void genericRagdollBuilder::PrepareBones()
{
    setWorldAxes({right, up, forward});
    for (const PartPlan& plan : planBody()) AddJoint(plan);
    // Relies on the plan giving the root first, and each parent before its children, because
    // `AddJoint` looks the parent up in the list built so far.
    rootBone = bones.first();
}

void genericRagdollBuilder::AddJoint(const PartPlan& plan)
{
    struct Values {
        const char* name;
        float radiusScale;
        float density;
    };
    static constexpr Values bySegment[] = {
        {"Pelvis", 0, 2.5f}, {"Hips", 0.3f, 1.5f}, {"Knee", 0.25f, 1.5f}, {"Middle Spine", 1, 2.5f},
        {"Arm", 0.25f, 1},   {"Elbow", 0.2f, 1},   {"Head", 1, 1},
    };
    // The segment's number picks the row, so the table must keep the order of the enum. Number 4
    // on the side "left " gives "Left Arm", with radius scale 0.25 and density 1.
    const Values& values = bySegment[static_cast<int>(plan.segment)];
    const std::string side = plan.side.empty() ? "" : plan.side == "left " ? "Left " : "Right ";

    // Must precede the `add` below: the current size is the index that the new part is about to
    // get. With three parts in the list, the parent records child 3.
    if (plan.parent >= 0) bones[plan.parent]->children.add(bones.size());
    bones.add(share(BoneInfo{.name = side + values.name,
                             .anchor = plan.bone,
                             .parent = plan.parent,
                             .minLimit = plan.joint.lowTwist,
                             .maxLimit = plan.joint.highTwist,
                             .swingLimit = plan.joint.swing,
                             .axis = plan.joint.twistAxis,
                             .normalAxis = plan.joint.swingAxis,
                             .radiusScale = values.radiusScale,
                             .colliderType = plan.hasCapsule() ? ColliderType::capsule : ColliderType::none,
                             .density = values.density}));
}

/// The first thing wrong with the parts' bones; empty when all is well.
std::string genericRagdollBuilder::CheckConsistency() const
{
    // A part is a duplicate when an earlier one already uses its bone. If "Left Arm" and "Left
    // Elbow" share one, the arm finds itself and passes, while the elbow finds the arm and is
    // reported. Unassigned bones are passed over here, or two of them would count as sharing; the
    // second loop reports them.
    for (const auto& bone : bones) {
        const Shared<BoneInfo> firstUser = bones.find([&](const auto& other) { return other->anchor == bone->anchor; });
        if (bone->anchor && firstUser != bone)
            return fmt::format("{0} and {1} may not be assigned to the same bone.", bone->name, firstUser->name);
    }
    for (const auto& bone : bones) {
        if (!bone->anchor) return fmt::format("{0} has not been assigned yet.\n", bone->name);
    }
    return {};
}

void genericRagdollBuilder::CalculateAxes()
{
    const BodyAxes axes = measureBodyAxes();
    right = axes.right;
    up = axes.up;
    // Only the forward axis is turned round; right and up stay as measured.
    forward = flipForward ? -axes.forward : axes.forward;
}

void genericRagdollBuilder::BuildCapsules()
{
    for (const auto& bone : bones) {
        if (bone->colliderType != ColliderType::capsule) continue;

        // Null for a part with no child or with several, where no single child marks the far end
        // of the limb.
        const Ref<Transform> onlyChild = bone->children.size() == 1 ? bones[bone->children[0]]->anchor : nullptr;
        // The parent is used without a test, so a part with a capsule must have one; the root
        // can't be given a capsule.
        addCapsule(*bone->anchor, *bones[bone->parent]->anchor, onlyChild, bone->radiusScale);
    }
}

void genericRagdollBuilder::BuildBodies()
{
    for (const auto& bone : bones) {
        const Ref<Rigidbody> body = bone->anchor->object()->getOrAddComponent<Rigidbody>();
        // A provisional mass: the densities set the proportions between parts, and `CalculateMass`
        // scales them to the total.
        if (setMassOnRagdoll) body->setMass(bone->density);
    }
}

void genericRagdollBuilder::BuildJoints()
{
    for (const auto& bone : bones) {
        // The root has no parent to hang from, so it gets a body but no joint.
        if (bone->parent < 0) continue;

        bone->joint = addJoint(*bone->anchor, *bones[bone->parent]->anchor,
                               {bone->axis, bone->normalAxis, bone->minLimit, bone->maxLimit, bone->swingLimit});
    }
}

void genericRagdollBuilder::CalculateMass()
{
    CalculateMassRecurse(*rootBone);
    if (!setMassOnRagdoll) return;

    // Keeps the proportions while reaching `totalMass`. Masses of 2.5, 1.5 and 1 add up to 5; for
    // a total of 20 the scale is 4, giving 10, 6 and 4.
    const float massScale = totalMass / rootBone->summedMass;
    for (const auto& bone : bones) {
        const Ref<Rigidbody> body = bone->anchor->getComponent<Rigidbody>();
        body->setMass(body->mass() * massScale);
    }
    // The sums still hold the masses from before scaling, so they are taken again.
    CalculateMassRecurse(*rootBone);
}

void genericRagdollBuilder::CalculateMassRecurse(BoneInfo& bone)
{
    // Starts with the part's own mass and adds each child's finished sum, so the root ends with
    // the whole body's. Every part needs a body by now.
    bone.summedMass = bone.anchor->getComponent<Rigidbody>()->mass();
    for (const int child : bone.children) {
        CalculateMassRecurse(*bones[child]);
        bone.summedMass += bones[child]->summedMass;
    }
}

void genericRagdollBuilder::getRagdollElementsOnBoneListManually()
{
    bones.clear();
    for (const Ref<Rigidbody> body : characterBody->getComponentsInChildren<Rigidbody>()) {
        // Parent, children and limits are not filled in, so the build steps can't run on this
        // list. A body without a joint, such as the root's, records a null one.
        bones.add(share(BoneInfo{.name = fmt::format("Bone {}", bones.size() + 1),
                                 .anchor = body->transform(),
                                 .joint = body->getComponent<CharacterJoint>()}));
    }
    updateRagdollActivatorParts(true);
}

// ---- Using it ----

List<Ref<Transform>> genericRagdollBuilder::boneTransforms() const
{
    List<Ref<Transform>> transforms;
    for (const auto& bone : bones) transforms.add(bone->anchor);
    return transforms;
}

void genericRagdollBuilder::updateRagdollActivatorParts(bool addingRagdollOnEditorTime)
{
    if (!mainRagdollActivator) return;

    List<Ref<Rigidbody>> bodies;
    List<Ref<Collider>> colliders;
    for (const auto& bone : bones) {
        const Ref<Rigidbody> body = componentOf<Rigidbody>(bone->anchor);
        // Skipping here keeps `bodies` and `colliders` matched index by index. The transforms
        // passed below cover all bones, so their positions can differ when a bone has no body.
        if (!body) continue;
        bodies.add(body);
        colliders.add(body->getComponent<Collider>());
    }

    mainRagdollActivator->addNewExtraRagdollInfo(characterBody, ragdollName, boneTransforms(), bodies, colliders,
                                                 pelvis, rotationYOffset, addingRagdollOnEditorTime);
    if (addingRagdollOnEditorTime) reportRegistered();
}

void genericRagdollBuilder::setActiveRagdollElements(bool state)
{
    for (const auto& bone : bones) {
        if (const Ref<Collider> collider = componentOf<Collider>(bone->anchor)) collider->setEnabled(state);
        // A kinematic body follows the animation instead of forces, so the inactive state pairs
        // disabled colliders with kinematic bodies.
        if (const Ref<Rigidbody> body = componentOf<Rigidbody>(bone->anchor)) body->setKinematic(!state);
    }
}

void genericRagdollBuilder::activateRagdollState()
{
    // Sets the flag and tests its old value in one step, so a repeated call does nothing.
    if (std::exchange(ragdollActivated, true)) return;

    setActiveRagdollElements(true);
    for (const auto& bone : bones) {
        const Ref<Collider> collider = componentOf<Collider>(bone->anchor);
        if (collider && useListToIgnoreOnRagdollActivated) {
            for (const Ref<Collider> other : colliderListToIgnoreOnRagdollActivated)
                Physics::ignoreCollision(collider, other);
        }
        if (componentOf<Rigidbody>(bone->anchor)) bone->anchor->object()->setLayer(Layers::ignoreRaycast);
    }
    // Detached so that the fallen body no longer moves with its former parent.
    if (characterBody) characterBody->transform()->setParent(nullptr);
}

void genericRagdollBuilder::activateEventToSendBonesList()
{
    eventToSentBonesList(boneTransforms());
}

}
