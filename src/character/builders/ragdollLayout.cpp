/*
 * Works out the shape of a ragdoll from the positions of eleven bones: which part hangs from
 * which, how far each joint may turn, and how large each collider is. Directions are measured in
 * the pelvis's space, carried through the world, and snapped to the nearest axis of each bone,
 * since colliders and joints are set up along a bone's own axes. `setWorldAxes` must run before
 * `planBody` and `addTorsoBoxes`, which read its results. A parent needs its Rigidbody before
 * `addJoint` is called for its child.
 */
#include "character/builders/ragdollLayout.h"

namespace Torvane {

namespace {

/// The index of the component that is greatest in size; of equals, the first.
int largestAxis(Vec3 point)
{
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        if (Math::abs(point[other]) > Math::abs(point[axis])) axis = other;
    }
    return axis;
}

int smallestAxis(Vec3 point)
{
    // The strict comparison lets the first of equals win, as in `largestAxis`.
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        if (Math::abs(point[other]) < Math::abs(point[axis])) axis = other;
    }
    return axis;
}

Vec3 along(int axis, float distance)
{
    Vec3 point;
    point[axis] = distance;
    return point;
}

/// The nearest of the six axis directions.
Vec3 getDirectionAxis(Vec3 point)
{
    // (0.1, -0.9, 0.3) becomes (0, -1, 0). A zero vector gives (-1, 0, 0), so the result is a unit
    // vector in that case too.
    const int axis = largestAxis(point);
    return along(axis, point[axis] > 0 ? 1 : -1);
}

/// In the bone's space, round its origin and all that hangs from it.
Bounds hierarchyBounds(const Transform& bone)
{
    // Starts as a point at the bone's origin, so the origin is inside even when the members lie to
    // one side.
    Bounds bounds;
    for (const Ref<Transform> member : bone.getComponentsInChildren<Transform>())
        bounds.encapsulate(bone.inverseTransformPoint(member->position()));
    return bounds;
}

template <class T> void destroyAll(const Transform& bone)
{
    for (const Ref<T> component : bone.getComponents<T>()) destroyNow(component);
}

}

List<Ref<Transform>> ragdollLayout::allBones() const
{
    // `checkAllBonesFound` tests this list, so a bone added here becomes required.
    return {pelvis,    leftHips, leftKnee,   rightHips,   rightKnee, leftArm,
            leftElbow, rightArm, rightElbow, middleSpine, head};
}

bool ragdollLayout::checkAllBonesFound() const
{
    return !allBones().any([](Ref<Transform> bone) { return !bone; });
}

List<ragdollLayout::PartPlan> ragdollLayout::planBody() const
{
    // The numbers are the lowest twist, the highest twist and the swing, in degrees. A hip turns
    // from -20 to 70 about the body's right and swings by 30, while a knee has no swing and so
    // bends like a hinge.
    const JointPlan hip{worldRight, worldForward, -20, 70, 30};
    const JointPlan knee{worldRight, worldForward, -80, 0, 0};
    const JointPlan waist{worldRight, worldForward, -20, 20, 10};
    const JointPlan shoulder{worldUp, worldForward, -70, 10, 50};
    const JointPlan elbow{worldForward, worldUp, -90, 0, 0};
    const JointPlan neck{worldRight, worldForward, -40, 25, 25};

    List<PartPlan> plan;
    // Returns the new part's index for its children to name as their parent. That forces parents
    // ahead of children, an order on which the building of joints relies.
    const auto add = [&](Segment segment, std::string_view side, Ref<Transform> bone, int parent, JointPlan joint) {
        plan.add({segment, side, bone, parent, joint});
        return plan.size() - 1;
    };

    const int root = add(Segment::pelvis, "", pelvis, -1, {});
    const int leftThigh = add(Segment::hips, "left ", leftHips, root, hip);
    const int rightThigh = add(Segment::hips, "right ", rightHips, root, hip);
    add(Segment::knee, "left ", leftKnee, leftThigh, knee);
    add(Segment::knee, "right ", rightKnee, rightThigh, knee);

    // The chest carries both arms and the head, so it has three children and the limbs at most
    // one.
    const int chest = add(Segment::middleSpine, "", middleSpine, root, waist);
    const int leftUpperArm = add(Segment::arm, "left ", leftArm, chest, shoulder);
    const int rightUpperArm = add(Segment::arm, "right ", rightArm, chest, shoulder);
    add(Segment::elbow, "left ", leftElbow, leftUpperArm, elbow);
    add(Segment::elbow, "right ", rightElbow, rightUpperArm, elbow);
    add(Segment::head, "", head, chest, neck);
    return plan;
}

ragdollLayout::BodyAxes ragdollLayout::measureBodyAxes() const
{
    // The head, seen from the pelvis, tells which of the pelvis's axes runs up the body.
    const Vec3 up = getDirectionAxis(pelvis->inverseTransformPoint(head->position()));
    // Flattening removes the upward part, which could otherwise win. With up at (0, 1, 0), an
    // elbow at (0.3, 0.5, 0.05) becomes (0.3, 0, 0.05) and gives (1, 0, 0). The cross product then
    // gives (0, 0, 1) as forward.
    const Vec3 right =
        getDirectionAxis(Vec3::projectOnPlane(pelvis->inverseTransformPoint(rightElbow->position()), up));
    return {right, up, Vec3::cross(right, up)};
}

void ragdollLayout::setWorldAxes(const BodyAxes& axes)
{
    worldRight = pelvis->transformDirection(axes.right);
    worldUp = pelvis->transformDirection(axes.up);
    worldForward = pelvis->transformDirection(axes.forward);
}

ragdollLayout::CapsuleReach ragdollLayout::addCapsule(Transform& bone, const Transform& parent,
                                                      Ref<Transform> onlyChild, float radiusScale)
{
    // Without a child, the limb is taken to be as long as its parent: with the parent at height 1
    // and the bone at 0.5, the end is at 0.
    const Vec3 end = onlyChild ? onlyChild->position() : bone.position() * 2 - parent.position();
    const Vec3 localEnd = bone.inverseTransformPoint(end);
    const int direction = largestAxis(localEnd);
    // Keeps its sign, which tells on which side of the bone the limb lies.
    float distance = localEnd[direction];

    // A last limb with bones below it, such as a forearm with a hand, reaches to the furthest of
    // them on the same side. If the guess was -0.25 and the bones go to -0.4, the distance becomes
    // -0.4.
    if (!onlyChild && bone.childCount() > 0) {
        const Bounds reach = hierarchyBounds(bone);
        distance = distance > 0 ? reach.max()[direction] : reach.min()[direction];
    }

    const Ref<CapsuleCollider> capsule = bone.object()->addComponent<CapsuleCollider>();
    capsule->setDirection(static_cast<CapsuleCollider::Axis>(direction));
    // The signed half puts the capsule between the bone and the end, while height and radius need
    // the plain size. A distance of -0.4 with a scale of 0.2 gives a centre at -0.2, a height of
    // 0.4 and a radius of 0.08.
    capsule->setCenter(along(direction, distance / 2));
    capsule->setHeight(Math::abs(distance));
    capsule->setRadius(Math::abs(distance * radiusScale));
    return {direction, distance};
}

void ragdollLayout::addTorsoBoxes(float scale) const
{
    const auto addBox = [&](const Transform& bone, bool below) {
        // Both boxes start from the same four limb roots and are cut at the middle spine: the
        // pelvis keeps the lower part and the chest the upper, so they meet there.
        const Bounds bounds = adjustColliderScale(getColliderSize(bone), bone, *middleSpine, below);
        const Ref<BoxCollider> box = bone.object()->addComponent<BoxCollider>();
        box->setCenter(bounds.center);
        // Scales about an unchanged centre, so any scale but 1 also moves the face at the cut.
        box->setSize(bounds.size() * scale);
    };
    addBox(*pelvis, false);
    addBox(*middleSpine, true);
}

/// The torso between the roots of the four limbs. They lie in a plane, so it gets half its length as its depth.
Bounds ragdollLayout::getColliderSize(const Transform& relativeTo) const
{
    Bounds bounds;
    for (const Ref<Transform> limbRoot : {leftHips, rightHips, leftArm, rightArm})
        bounds.encapsulate(relativeTo.inverseTransformPoint(limbRoot->position()));

    Vec3 size = bounds.size();
    // A size of (0.4, 0.6, 0.02) becomes (0.4, 0.6, 0.3), with the centre kept.
    size[smallestAxis(size)] = size[largestAxis(size)] / 2;
    return {bounds.center, size};
}

/// Cuts away what lies below `clipAt`, or what lies above it.
Bounds ragdollLayout::adjustColliderScale(Bounds bounds, const Transform& relativeTo, const Transform& clipAt,
                                          bool below) const
{
    const int axis = largestAxis(bounds.size());
    Vec3 min = bounds.min();
    Vec3 max = bounds.max();

    // A bone's axis may point down in the world, so the corner with the larger coordinate isn't
    // always the upper one. If it is, cutting above moves `max` and cutting below moves `min`; if
    // not, the two swap.
    const bool maxIsHigher =
        Vec3::dot(worldUp, relativeTo.transformPoint(max)) > Vec3::dot(worldUp, relativeTo.transformPoint(min));
    (maxIsHigher != below ? max : min)[axis] = relativeTo.inverseTransformPoint(clipAt.position())[axis];
    return Bounds::fromMinMax(min, max);
}

void ragdollLayout::addHeadSphere() const
{
    // A quarter of the distance between the upper arms: 0.4 apart gives a radius of 0.1.
    const float radius = Vec3::distance(leftArm->position(), rightArm->position()) / 4;
    const Vec3 towardsPelvis = getDirectionAxis(head->inverseTransformPoint(pelvis->position()));

    const Ref<SphereCollider> sphere = head->object()->addComponent<SphereCollider>();
    sphere->setRadius(radius);
    // Shifts the sphere by its radius away from the pelvis, so that it touches the head bone's
    // origin, at the neck, instead of surrounding it.
    sphere->setCenter(-towardsPelvis * radius);
}

Ref<CharacterJoint> ragdollLayout::addJoint(Transform& bone, const Transform& parent, const JointPlan& plan)
{
    const Ref<CharacterJoint> joint = bone.object()->addComponent<CharacterJoint>();
    // The plan's axes are in the world, so they are turned into the bone's space before snapping.
    joint->setAxis(getDirectionAxis(bone.inverseTransformDirection(plan.twistAxis)));
    joint->setSwingAxis(getDirectionAxis(bone.inverseTransformDirection(plan.swingAxis)));
    joint->setAnchor(Vec3::zero);
    // Takes the parent's Rigidbody as it is now, so the parent must have been built already.
    joint->setConnectedBody(parent.getComponent<Rigidbody>());
    joint->lowTwistLimit = plan.lowTwist;
    joint->highTwistLimit = plan.highTwist;
    joint->swing1Limit = plan.swing;
    // Leaves one swing direction, the one that `plan.swing` limits.
    joint->swing2Limit = 0;
    return joint;
}

void ragdollLayout::stripBone(Ref<Transform> bone)
{
    // An unassigned bone is passed over, so lists with gaps can be stripped too.
    if (!bone) return;
    // Joints go before the bodies they depend on.
    destroyAll<Joint>(*bone);
    destroyAll<Rigidbody>(*bone);
    destroyAll<Collider>(*bone);
}

void ragdollLayout::warnOfMissingBones()
{
    Log::warning("WARNING: not all bones necessary for the ragdoll of the new player has been found, assign them "
                 "manually on the top part to make sure all of them are configured correctly\n");
}

void ragdollLayout::reportRegistered()
{
    Log::info("Ragdoll Activator components assigned and updated");
}

}
