/*
 * Turns a humanoid's eleven bones into jointed physical parts and hands them to the ragdoll
 * activator. `createRagdoll` gathers and checks the bones, measures the body's axes, records a
 * part for each entry of the plan, and only then replaces the components on the bones. The records
 * in `bones` refer to each other by index, so their order must stay that of the plan. Removal and
 * the collider switch walk the same records. Both building and removing end by making the
 * activator read its lists again.
 */
#include "character/builders/ragdollBuilder.h"

#include "character/ragdoll/ragdollActivator.h"

namespace Torvane {

namespace {

// The build adds new components to the same bones right afterwards, so the old ones must be gone
// by then.
template <class T> void destroyFirst(const Transform& bone)
{
    if (const Ref<T> component = bone.getComponent<T>()) destroyNow(component);
}

}

bool ragdollBuilder::createRagdoll()
{
    distance = 0;
    direction = 0;
    canBeCreated = true;
    bonesTransforms.clear();
    bones.clear();

    if (animator) {
        if (!assignBonesManually) getCharacterBones();
        // With a bone missing, the build stops before it touches any component, and
        // `assignBonesManually` keeps its value for another try.
        if (!addBonesTransforms()) {
            updateRagdollActivatorParts();
            return false;
        }

        const BodyAxes axes = measureBodyAxes();
        vectorRight = axes.right;
        vectorUp = axes.up;
        vectorForward = axes.forward;
        // Must come before `planBody`, which copies the world axes into the joints.
        setWorldAxes(axes);

        for (const PartPlan& plan : planBody()) createLimb(plan);
        buildRagdollComponents();
        eventOnCreateRagdoll();
    }

    updateRagdollActivatorParts();
    // The next build takes the animator's bones again unless the flag is set anew.
    assignBonesManually = false;
    return static_cast<bool>(animator);
}

void ragdollBuilder::getCharacterBonesFromEditor()
{
    if (animator)
        getCharacterBones();
    else
        Log::warning("WARNING: animator not assigned for the ragdoll builder\n");
    // Runs without an animator too, so bones set by hand are still checked and recorded.
    addBonesTransforms();
}

void ragdollBuilder::getCharacterBones()
{
    pelvis = animator->boneTransform(HumanBone::hips);
    leftHips = animator->boneTransform(HumanBone::leftUpperLeg);
    leftKnee = animator->boneTransform(HumanBone::leftLowerLeg);
    rightHips = animator->boneTransform(HumanBone::rightUpperLeg);
    rightKnee = animator->boneTransform(HumanBone::rightLowerLeg);
    leftArm = animator->boneTransform(HumanBone::leftUpperArm);
    leftElbow = animator->boneTransform(HumanBone::leftLowerArm);
    rightArm = animator->boneTransform(HumanBone::rightUpperArm);
    rightElbow = animator->boneTransform(HumanBone::rightLowerArm);
    middleSpine = animator->boneTransform(HumanBone::chest);
    head = animator->boneTransform(HumanBone::head);
}

/// Records all eleven bones or none, and tells which.
bool ragdollBuilder::addBonesTransforms()
{
    // Cleared first, so that a failed check leaves no bones of an earlier character behind.
    bonesTransforms.clear();
    if (!checkAllBonesFound()) {
        warnOfMissingBones();
        return false;
    }
    bonesTransforms = allBones();
    return true;
}

void ragdollBuilder::createLimb(const PartPlan& plan)
{
    struct Values {
        const char* name;
        float scale;
        float massPercentage;
    };
    // Indexed by the segment's value, so the rows must keep the order of `Segment`. A zero scale
    // marks parts whose collider isn't sized by a limb's radius.
    const Values bySegment[] = {
        {"pelvis", 0, hipsMassPercentage},
        {"hips", upperLegsScale, upperLegsMassPercentage},
        {"knee", lowerLegsScale, lowerLegsMassPercentage},
        {"middle Spine", 0, spineMassPercentage},
        {"arm", upperArmsScale, upperArmsMassPercentage},
        {"elbow", lowerArmsScale, lowerArmsMassPercentage},
        {"head", 0, headMassPercentage},
    };
    const Values& values = bySegment[static_cast<int>(plan.segment)];

    // The size before the add is the index the new part is about to get. The plan lists parents
    // first, so the parent's record exists already.
    if (plan.parent >= 0) bones[plan.parent]->children.add(bones.size());
    bones.add(share(boneParts{.name = std::string(plan.side) + values.name,
                              .boneTransform = plan.bone,
                              .parent = plan.parent,
                              .colliderType = plan.hasCapsule() ? "capsule" : "",
                              .axis = plan.joint.twistAxis,
                              .swingAxis = plan.joint.swingAxis,
                              .limits = {plan.joint.lowTwist, plan.joint.highTwist},
                              .swingLimit = plan.joint.swing,
                              .scale = values.scale,
                              .mass = values.massPercentage}));
}

void ragdollBuilder::buildRagdollComponents()
{
    // Runs after `bones` has been refilled, so it clears the bones of the new plan.
    removeRagdoll();

    // In plan order a parent gets its Rigidbody before its children's joints connect to it.
    for (const auto& part : bones) buildPart(*part);
    addTorsoBoxes(spineScale);
    addHeadSphere();

    // A second loop, because the torso's boxes and the head's sphere exist only now.
    for (const auto& part : bones) {
        part->boneCollider = part->boneTransform->getComponent<Collider>();
        // Reads the percentage before the next line replaces it with kilograms. The default shares
        // add up to 100 over the eleven parts, so with a `totalMass` of 80 the pelvis gets 80 * 20
        // / 100 = 16.
        part->boneRigidbody->setMass(setSameMassToEachBone ? totalMass : totalMass * part->mass / 100);
        part->mass = part->boneRigidbody->mass();
    }
    ragdollAdded = true;
}

void ragdollBuilder::buildPart(boneParts& part)
{
    Transform& bone = *part.boneTransform;
    // Left physical: the character's ragdoll activator puts every part to rest before its first frame.
    part.boneRigidbody = bone.object()->addComponent<Rigidbody>();
    // The pelvis is the root: it has nothing to hang from, and its box comes from `addTorsoBoxes`.
    if (part.parent < 0) return;

    const Transform& parent = *bones[part.parent]->boneTransform;
    if (part.colliderType == "capsule") {
        // A thigh or an upper arm has one child, where its capsule ends. A shin or a forearm has
        // none, and `addCapsule` works out the end itself.
        const Ref<Transform> onlyChild = part.children.size() == 1 ? bones[part.children[0]]->boneTransform : nullptr;
        const CapsuleReach reach = addCapsule(bone, parent, onlyChild, part.scale);
        direction = reach.direction;
        distance = reach.distance;
    }

    part.joint = addJoint(bone, parent, {part.axis, part.swingAxis, part.limits.x, part.limits.y, part.swingLimit});
    part.joint->enableProjection = true;
}

bool ragdollBuilder::removeRagdollFromEditor()
{
    // Must run before the lists are cleared, since it finds the bones through them.
    removeRagdoll();
    bones.clear();
    bonesTransforms.clear();
    updateRagdollActivatorParts();
    return true;
}

void ragdollBuilder::removeRagdoll()
{
    if (!animator) return;

    // Without part records, the recorded transforms are used instead, and `stripBone` takes every
    // joint, body and collider from them.
    if (bones.empty()) {
        for (const Ref<Transform> bone : bonesTransforms) stripBone(bone);
    }
    for (const auto& part : bones) {
        if (!part->boneTransform) continue;
        // The joint goes first, since it depends on the Rigidbody of the same bone.
        destroyFirst<Joint>(*part->boneTransform);
        destroyFirst<Rigidbody>(*part->boneTransform);
        destroyFirst<Collider>(*part->boneTransform);
    }
    ragdollAdded = false;
}

void ragdollBuilder::setRagdollCollidersState(bool state)
{
    if (!animator) return;

    for (const auto& part : bones) {
        if (!part->boneTransform) continue;
        // Looks the collider up afresh instead of using `boneCollider`, and passes over a bone
        // that has none.
        if (const Ref<Collider> collider = part->boneTransform->getComponent<Collider>()) collider->setEnabled(state);
    }
}

void ragdollBuilder::updateRagdollActivatorParts()
{
    if (!mainRagdollActivator) return;

    // It reads the parts from its own builder, which it would otherwise only look for in play.
    if (!mainRagdollActivator->mainRagdollBuilder) mainRagdollActivator->mainRagdollBuilder = this;
    mainRagdollActivator->setBodyColliderList();
    mainRagdollActivator->setBodyRigidbodyList();
    mainRagdollActivator->setBodyParts();
    reportRegistered();
}

}
