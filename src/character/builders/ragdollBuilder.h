#pragma once
#include "character/builders/ragdollLayout.h"

namespace Torvane {

/// Lays a ragdoll over a humanoid at design time, and registers it with the character's `ragdollActivator`.
class ragdollBuilder : public ragdollLayout {
public:
    struct boneParts {
        std::string name;
        Ref<Transform> boneTransform;
        Ref<Collider> boneCollider;
        Ref<Rigidbody> boneRigidbody;
        Ref<CharacterJoint> joint;
        int parent = -1;  ///< An index into `bones`, as are the children.
        List<int> children;
        std::string colliderType;  ///< "capsule", or empty.
        Vec3 axis;  ///< Of the twist, in the world.
        Vec3 swingAxis;
        Vec2 limits;  ///< Of the twist.
        float swingLimit = 0;
        float scale = 0;
        float mass = 0;  ///< A percentage during the build, and kilograms after it.
        float childrenMass = 0;  ///< Not used by the build.
    };

    // Settings
    Ref<Animator> animator;
    bool assignBonesManually = false;  ///< For one build: keeps the bones as set, instead of taking the animator's.
    float totalMass = 0;  ///< Kilograms of the whole ragdoll, shared out by the parts' percentages.
    bool setSameMassToEachBone = false;  ///< Every part gets the whole of `totalMass`.
    Event<> eventOnCreateRagdoll;

    // A limb's radius as a share of its length
    float upperLegsScale = 0.2f;  ///< These four are the thigh's,
    float lowerLegsScale = 0.2f;  ///< the shin's,
    float upperArmsScale = 0.25f;  ///< the upper arm's
    float lowerArmsScale = 0.2f;  ///< and the forearm's.
    float spineScale = 1;  ///< Scales both boxes of the torso.
    float hipsScale = 1;  ///< Has no effect.
    float headScale = 1;  ///< Has no effect.

    // Each part's share of `totalMass`
    float hipsMassPercentage = 20;
    float upperLegsMassPercentage = 9;
    float lowerLegsMassPercentage = 8;
    float upperArmsMassPercentage = 7;
    float lowerArmsMassPercentage = 6;
    float spineMassPercentage = 10;
    float headMassPercentage = 10;

    // The last build
    bool ragdollAdded = false;
    List<Shared<boneParts>> bones;
    List<Ref<Transform>> bonesTransforms;
    Vec3 vectorRight = Vec3::right;  ///< The body's axes in the pelvis's space.
    Vec3 vectorUp = Vec3::up;
    Vec3 vectorForward = Vec3::forward;
    bool canBeCreated = false;
    float distance = 0;  ///< Along the last capsule's axis, `direction`, from its bone.
    int direction = 0;

    /// Replaces any earlier ragdoll, and tells whether it could. The parts start kinematic, following the animation.
    bool createRagdoll();
    bool removeRagdollFromEditor();
    void getCharacterBonesFromEditor();

    void enableRagdollColliders() { setRagdollCollidersState(true); }
    void disableRagdollColliders() { setRagdollCollidersState(false); }
    void setRagdollCollidersState(bool state);
    void getAnimator(Ref<Animator> newAnimator) { animator = newAnimator; }
    void setRagdollActivator(Ref<ragdollActivator> activator) { mainRagdollActivator = activator; }

private:
    void getCharacterBones();
    bool addBonesTransforms();
    void createLimb(const PartPlan& plan);
    void buildRagdollComponents();
    void buildPart(boneParts& part);
    void removeRagdoll();
    void updateRagdollActivatorParts();
};

}
