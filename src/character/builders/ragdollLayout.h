#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class ragdollActivator;

/// What both ragdoll builders share: the eleven bones, the body's plan, and how colliders and joints are fitted to it.
class ragdollLayout : public Component {
public:
    Ref<ragdollActivator> mainRagdollActivator;

    // "Hips" are the thighs, "knees" the shins, "arms" the upper arms and "elbows" the forearms
    Ref<Transform> pelvis;
    Ref<Transform> leftHips;
    Ref<Transform> leftKnee;
    Ref<Transform> rightHips;
    Ref<Transform> rightKnee;
    Ref<Transform> leftArm;
    Ref<Transform> leftElbow;
    Ref<Transform> rightArm;
    Ref<Transform> rightElbow;
    Ref<Transform> middleSpine;
    Ref<Transform> head;

    // The body's axes in the world, as of the last build
    Vec3 worldRight = Vec3::right;
    Vec3 worldUp = Vec3::up;
    Vec3 worldForward = Vec3::forward;

    bool checkAllBonesFound() const;

protected:
    enum class Segment { pelvis, hips, knee, middleSpine, arm, elbow, head };

    struct BodyAxes {
        Vec3 right;
        Vec3 up;
        Vec3 forward;
    };

    /// How a part turns against its parent: axes in the world, limits in degrees.
    struct JointPlan {
        Vec3 twistAxis;
        Vec3 swingAxis;
        float lowTwist = 0;
        float highTwist = 0;
        float swing = 0;
    };

    struct PartPlan {
        Segment segment = Segment::pelvis;
        std::string_view side;  ///< "left ", "right " or nothing.
        Ref<Transform> bone;
        int parent = -1;  ///< An index into the plan.
        JointPlan joint;

        bool hasCapsule() const { return !side.empty(); }
    };

    /// The eleven parts, each after its parent, with joints about the present world axes.
    List<PartPlan> planBody() const;
    List<Ref<Transform>> allBones() const;

    /// In the pelvis's space.
    BodyAxes measureBodyAxes() const;
    void setWorldAxes(const BodyAxes& axes);

    /// The bone's axis that a capsule lies along, and the signed length along it.
    struct CapsuleReach {
        int direction = 0;
        float distance = 0;
    };

    /// Reaches to `onlyChild`, or without one carries on from the parent to the end of the bone's hierarchy.
    static CapsuleReach addCapsule(Transform& bone, const Transform& parent, Ref<Transform> onlyChild,
                                   float radiusScale);
    void addTorsoBoxes(float scale) const;
    void addHeadSphere() const;
    static Ref<CharacterJoint> addJoint(Transform& bone, const Transform& parent, const JointPlan& plan);

    /// Destroys every joint, body and collider on the bone.
    static void stripBone(Ref<Transform> bone);
    static void warnOfMissingBones();
    static void reportRegistered();

private:
    Bounds getColliderSize(const Transform& relativeTo) const;
    Bounds adjustColliderScale(Bounds bounds, const Transform& relativeTo, const Transform& clipAt, bool below) const;
};

}
