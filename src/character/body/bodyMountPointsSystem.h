#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The named places on a humanoid's bones where others attach things.
class bodyMountPointsSystem : public Component {
public:
    /// An object that is placed on the bone.
    struct objectPointInfo {
        Ref<Transform> objectTransform;
        bool setPreviousLocalValues = false;  ///< It keeps its local pose on the way, not its pose in the world.
        bool usePositionOffset = false;
        Vec3 positionOffset;
        bool useEulerOffset = false;
        Vec3 eulerOffset;
    };

    struct bodyMountPointInfo {
        std::string Name;
        HumanBone boneToAttach = HumanBone::hips;
        HumanBone alternativeBoneToAttach = HumanBone::hips;  ///< For a rig that lacks the first.
        List<Shared<objectPointInfo>> objectPointInfoList;  ///< The first is the mount point itself.
    };

    List<Shared<bodyMountPointInfo>> bodyMountPointInfoList;
    Ref<Animator> mainAnimator;

    // For trying a mount point out with a sample object
    std::string mountPointToEditName;
    Ref<SceneObject> mountPointObjectReferencePrefab;
    Vec3 mountPointInitialPositionOffset{-0.008f, -0.1237f, -0.0205f};
    Vec3 mountPointInitialEulerOffset{47.453f, 0, -15.026f};
    bool editingMountPoint = false;
    bool showGizmo = false;  ///< Handles on the mount points, for an editor.

    /// Missing for an unknown name, or a mount point without objects.
    Ref<Transform> getMountPointTransformByName(std::string_view mountPointName) const;
    Ref<Transform> getHumanoBoneMountPointTransformByName(std::string_view mountPointName) const;

    // Design time
    void setNewAnimator(Ref<Animator> newAnimator) { mainAnimator = newAnimator; }

    /// Puts every object on its bone.
    void setCharacterBodyMountPointsInfoList();

    /// Puts the sample on the mount point named `mountPointToEditName`, or takes it off again.
    void toggleEditMountPoint();
    void toggleShowHandleGizmo() { showGizmo = !showGizmo; }
    /// Only marks the component as changed for an editor; a bake writes the values themselves.
    void updateComponent() {}

private:
    Ref<Transform> boneOf(const bodyMountPointInfo& mountPoint) const;
    Ref<Transform> parentFor(const bodyMountPointInfo& mountPoint) const;
    /// The axes of the bone that a mount point goes on, in the humanoid's (`Animator::boneAxes`).
    Quat axesOf(const bodyMountPointInfo& mountPoint, Ref<Transform> bone) const;

    Ref<SceneObject> referenceObject;
};

}
