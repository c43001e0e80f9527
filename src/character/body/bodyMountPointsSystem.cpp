/*
 * Finds the places on a character's bones where others attach things, and puts the listed objects
 * on those bones. The lookups go by name, give null when nothing fits and change nothing.
 * setCharacterBodyMountPointsInfoList does the placing: for each mount point it picks a bone,
 * works out that bone's axes and then parents the objects to it. Outside play, a sample object can
 * be put on one mount point to try it out.
 */
#include "character/body/bodyMountPointsSystem.h"

#include "platform/animation/Humanoid.h"

namespace Torvane {

namespace {

bool isIdentity(Quat rotation)
{
    return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1;
}

/// A pose kept or given in the bone's axes is written in the humanoid's; `axes` turns it into the rig's own.
void placeOnBone(const bodyMountPointsSystem::objectPointInfo& point, Ref<Transform> bone, Quat axes)
{
    Transform& placed = *point.objectTransform;
    // The parent is set before the offsets because they are local to the new bone. In the other
    // order, keeping the world pose would recompute them.
    placed.setParent(bone, point.setPreviousLocalValues ? Keep::localPose : Keep::worldPose);
    if (point.usePositionOffset) placed.setLocalPosition(point.positionOffset);
    if (point.useEulerOffset) placed.setLocalEulerAngles(point.eulerOffset);
    // With none of the three flags set, the object keeps its pose in the world, which does not
    // depend on the bone's axes, so nothing is converted. With axes half a turn about y, an offset
    // of (1, 0, 2) becomes (-1, 0, -2).
    if ((point.setPreviousLocalValues || point.usePositionOffset || point.useEulerOffset) && !isIdentity(axes)) {
        const Quat undo = axes.inverse();
        placed.setLocalPose(undo * placed.localPosition(), (undo * placed.localRotation()).normalized());
    }
}

}

Ref<Transform> bodyMountPointsSystem::getMountPointTransformByName(std::string_view mountPointName) const
{
    const Shared<bodyMountPointInfo> mountPoint = bodyMountPointInfoList.findByName(mountPointName);
    if (!mountPoint || mountPoint->objectPointInfoList.empty()) return nullptr;
    return mountPoint->objectPointInfoList.first()->objectTransform;
}

Ref<Transform> bodyMountPointsSystem::getHumanoBoneMountPointTransformByName(std::string_view mountPointName) const
{
    // This gives the bone itself, so a mount point without objects will do. It does not fall back
    // on the hips as parentFor does, and is null if the rig has neither bone.
    const Shared<bodyMountPointInfo> mountPoint = bodyMountPointInfoList.findByName(mountPointName);
    return mountPoint ? boneOf(*mountPoint) : nullptr;
}

Ref<Transform> bodyMountPointsSystem::boneOf(const bodyMountPointInfo& mountPoint) const
{
    const Ref<Transform> bone = mainAnimator->boneTransform(mountPoint.boneToAttach);
    return bone ? bone : mainAnimator->boneTransform(mountPoint.alternativeBoneToAttach);
}

void bodyMountPointsSystem::setCharacterBodyMountPointsInfoList()
{
    for (const auto& mountPoint : bodyMountPointInfoList) {
        const Ref<Transform> bone = parentFor(*mountPoint);
        const Quat axes = axesOf(*mountPoint, bone);
        for (const auto& point : mountPoint->objectPointInfoList) {
            if (point->objectTransform) placeOnBone(*point, bone, axes);
        }
    }
}

// parentFor returns a transform without saying which human bone it belongs to, so the candidates
// are compared with it in the same order. The identity is left for the model's own transform,
// which stands in when no bone was found.
Quat bodyMountPointsSystem::axesOf(const bodyMountPointInfo& mountPoint, Ref<Transform> bone) const
{
    for (const HumanBone human : {mountPoint.boneToAttach, mountPoint.alternativeBoneToAttach, HumanBone::hips})
        if (mainAnimator->boneTransform(human) == bone) return boneAxes(*mainAnimator, human);
    return Quat::identity;
}

// Placing needs some parent, so this goes on where boneOf gives up: first to the hips, then to the
// model itself with a warning.
Ref<Transform> bodyMountPointsSystem::parentFor(const bodyMountPointInfo& mountPoint) const
{
    if (const Ref<Transform> bone = boneOf(mountPoint)) return bone;
    if (const Ref<Transform> hips = mainAnimator->boneTransform(HumanBone::hips)) return hips;

    Log::warning("WARNING: No bone found on character body elements list for {}"
                 " setting that character element inside the character model {}",
                 mountPoint.Name, mainAnimator->name());
    return mainAnimator->transform();
}

void bodyMountPointsSystem::toggleEditMountPoint()
{
    if (isPlaying()) return;

    // A second call takes the sample off again, whatever name is entered by then.
    if (std::exchange(editingMountPoint, false)) {
        destroyNow(referenceObject);
        return;
    }

    // The name to edit may differ in case. The lookup after it uses the entry's own spelling.
    const Shared<bodyMountPointInfo> mountPoint = bodyMountPointInfoList.find(
        [&](const auto& entry) { return Strings::equalIgnoringCase(entry->Name, mountPointToEditName); });
    const Ref<Transform> place = mountPoint ? getMountPointTransformByName(mountPoint->Name) : nullptr;
    if (!place) {
        Log::info("No mount point found");
        return;
    }
    if (!mountPointObjectReferencePrefab) return;

    referenceObject = instantiate(mountPointObjectReferencePrefab, {.parent = place});
    referenceObject->transform()->setLocalPose(mountPointInitialPositionOffset,
                                               Quat::euler(mountPointInitialEulerOffset));
    editingMountPoint = true;
}

}
