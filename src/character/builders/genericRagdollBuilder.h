#pragma once
#include "character/builders/ragdollLayout.h"
#include "core/events/eventParameters.h"

namespace Torvane {

/// Lays a ragdoll over any rig whose eleven bones are set by hand, such as an animal's, and registers it as a named
/// extra ragdoll of a `ragdollActivator`.
class genericRagdollBuilder : public ragdollLayout {
public:
    enum class ColliderType { none, capsule };

    struct BoneInfo {
        std::string name;
        Ref<Transform> anchor;  ///< The bone.
        Ref<CharacterJoint> joint;
        int parent = -1;  ///< An index into `bones`, as are the children.
        List<int> children;
        float minLimit = 0;
        float maxLimit = 0;
        float swingLimit = 0;
        Vec3 axis;  ///< Of the twist, in the world.
        Vec3 normalAxis;  ///< Of the swing.
        float radiusScale = 0;
        ColliderType colliderType = ColliderType::none;
        float density = 0;
        float summedMass = 0;  ///< With all that hangs from it.
    };

    // Settings
    std::string ragdollName = "New Ragdoll";
    Ref<SceneObject> characterBody;
    bool setMassOnRagdoll = false;
    /// Kilograms of the whole ragdoll with `setMassOnRagdoll`, shared among the parts as their densities are.
    float totalMass = 20;
    float strength = 0;  ///< Has no effect.
    bool flipForward = false;
    float rotationYOffset = 0;  ///< Degrees, for the activator.
    bool useListToIgnoreOnRagdollActivated = false;
    List<Ref<Collider>> colliderListToIgnoreOnRagdollActivated;
    eventParameters::eventToCallWithTransformList eventToSentBonesList;

    // The body's axes in the pelvis's space. A build uses them as they are, then measures them for the next.
    Vec3 right = Vec3::right;  ///< Unit vector, towards the body's right hand.
    Vec3 up = Vec3::up;  ///< Unit vector, from the feet towards the head.
    Vec3 forward = Vec3::forward;  ///< Unit vector, the way the body faces.

    // State
    List<Shared<BoneInfo>> bones;
    Shared<BoneInfo> rootBone;
    bool ragdollActivated = false;

    void buildRagdoll();

    /// Takes the bodies already under `characterBody` as the parts.
    void getRagdollElementsOnBoneListManually();

    void updateRagdollActivatorParts(bool addingRagdollOnEditorTime);
    void updateRagdollActivatorPatsIngame() { updateRagdollActivatorParts(false); }
    void enableRagdollElements() { setActiveRagdollElements(true); }
    void disableRagdollElements() { setActiveRagdollElements(false); }
    void setActiveRagdollElements(bool state);

    /// Lets the body fall, for good.
    void activateRagdollState();
    void activateEventToSendBonesList();

private:
    void removeRagdoll();
    void PrepareBones();
    void AddJoint(const PartPlan& plan);
    std::string CheckConsistency() const;
    void CalculateAxes();
    void BuildCapsules();
    void BuildBodies();
    void BuildJoints();
    void CalculateMass();
    void CalculateMassRecurse(BoneInfo& bone);
    List<Ref<Transform>> boneTransforms() const;
};

}
