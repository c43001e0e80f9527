#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class surfaceToSlice;

/// A sliceable character's marker, beside its `surfaceToSlice`: it lists the body parts that a cut can reach and,
/// when a cut reaches the dead body, makes the surface's cut particles at the cut point. The body itself stays whole.
class simpleSliceSystem : public Component {
public:
    /// Letters and digits of a cut piece's identifier.
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // Settings
    bool sliceEnabled = true;
    Ref<SceneObject> objectToSlice;  ///< The character's own object when empty.
    Ref<SceneObject> alternatePrefab;  ///< The sliceable ragdoll copy that the builder makes.
    Ref<Material> infillMaterial;  ///< Set by the builder.
    Ref<surfaceToSlice> mainSurfaceToSlice;
    List<Ref<Transform>> severables;  ///< The body parts a cut can reach.
    std::string prefabsPath;
    Ref<Material> sliceMaterial;
    bool setTagOnSkeletonRigidbodies = true;
    std::string tagOnSkeletonRigidbodies = "box";
    bool setCustomIDOnSliceSpieces = false;
    bool showDebugPrint = false;

    // State
    bool sliceInitialized = false;
    std::string randomString;  ///< The identifier shared by this character's cut pieces.

    /// A cut reached the body: its particles at `slicePosition`, facing along `newNormalInWorldSpaceValue`. The
    /// other values have no effect on a body that stays whole.
    void activateSlice(Ref<Collider> objectCollider, Vec3 newNormalInWorldSpaceValue, Vec3 positionInWorldSpace,
                       Vec3 slicePosition, bool updateLastObjectSpeed, Vec3 lastSpeed);

    /// Every body of the character with a solid collider becomes a severable part.
    void searchBodyParts();
    void setTagOnBodyParts(std::string newTag);
    /// The bones of the object's ragdoll builder become the severable parts, in order.
    void setNewSeverablesList(Ref<SceneObject> newObject);
    void initializeValuesOnHackableComponent();
    void setSliceEnabledState(bool state);

    const std::string& getRandomString() const { return randomString; }
    /// Takes the value only while no identifier is set.
    void setRandomString(std::string newValue);
    /// Draws 10 to 19 random glyphs, when cut pieces take identifiers and none is set.
    void setRandomString();
    Ref<SceneObject> getMainAlternatePrefab() const { return alternatePrefab; }
    const List<Ref<Transform>>& getSeverables() const { return severables; }
    void setDestructionPending(bool state) {}
    void destroyAllSlicedPiecesByRandomString() {}

    // Design-time tools
    /// Builds the sliceable ragdoll copy, when there is none yet.
    void createRagdollPrefab();
    void setSliceEnabledStateFromEditor(bool state);
    void updateComponent();

protected:
    void onCreate() override;
};

}
