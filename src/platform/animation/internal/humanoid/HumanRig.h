#pragma once
#include "platform/animation/HumanBone.h"
#include "platform/animation/internal/pose/RigidPose.h"
#include "platform/animation/internal/pose/Skeleton.h"
#include "platform/base/Prefetch.h"

namespace Torvane::Animation {

class RestValues;

/// An arm or a leg.
struct Limb {
    HumanBone upper;
    HumanBone lower;
    HumanBone end;
    Vec3 naturalBend;  ///< Where the middle joint goes when the straight limb bends, in the upper bone's axes.
    Quat goalFromBone;  ///< Turns the end bone's axes into the goal's.
    bool leg = false;
};

inline constexpr int limbCount = 4;

const Limb& limbOf(LimbGoal goal);

/// Where each bone of the humanoid that clips are written for stands at rest, in the character's axes: the game's own
/// figure, in a T with no bone rotated (docs/characters.md).
Vec3 humanRestPosition(HumanBone bone);
/// The height of that figure's hips.
inline constexpr float humanHipsHeight = 0.98f;

/// The bones of one humanoid, and how its rest pose maps onto the humanoid's.
///
/// Clips, goals and mount points are written for the humanoid, in a T with every bone in the character's axes. A rig
/// may stand otherwise: in an A, with its bones pointing along the limbs and rolled any way. Its rest pose is then
/// turned limb by limb into the humanoid's T, and each bone keeps, as its `boneAxes`, the rotation that it has in
/// that T: a bone of the humanoid turned by `r` is the rig's bone turned to `r * boneAxes`. The character's axes are
/// those of the model itself: the object that its file was put under, whatever stands between that and the hips (an
/// armature turned or scaled, as a converted file has, or a root bone along the ground). A rig whose rest pose is the
/// humanoid's, under nothing turned, moved or scaled, is not retargeted, and every value reaches its bones as it is.
class HumanRig {
public:
    /// Reads the rest pose through `restValues`, so that a rig found again while the bones are posed measures them as
    /// they stood before.
    HumanRig(const Skeleton& skeleton, RestValues& restValues);
    /// The rest pose as the bones stand now.
    explicit HumanRig(const Skeleton& skeleton);

    Ref<Transform> bone(HumanBone bone) const { return bones_[static_cast<size_t>(bone)]; }
    bool isHuman() const { return bone(HumanBone::hips) && bone(HumanBone::head); }
    bool has(const Limb& limb) const { return bone(limb.upper) && bone(limb.lower) && bone(limb.end); }
    /// Asks for the lines of the bones' handles, to be read soon.
    void prefetchBones() const { prefetchLines(bones_.data(), sizeof(bones_)); }

    /// Where a hand or foot is in the world, as a goal.
    RigidPose goalPose(LimbGoal goal) const;

    /// Whether any bone's rest pose differs from the humanoid's.
    bool isRetargeted() const { return retargeted_; }
    /// The bone's own axes, in the humanoid's, with the rig in the humanoid's T. Identity unless retargeted.
    Quat boneAxes(HumanBone bone) const { return boneAxes_[static_cast<size_t>(bone)]; }
    /// The bone's rotation in the world, as the humanoid's bone would have it.
    Quat humanRotation(HumanBone bone) const;
    /// Turns the bone so that its `humanRotation` is `rotation`.
    void setHumanRotation(HumanBone bone, Quat rotation) const;
    /// The bone's local rotation for a clip's local rotation of the humanoid's bone, and the other way round.
    Quat boneLocalRotation(HumanBone bone, Quat humanLocal) const;
    Quat humanLocalRotation(HumanBone bone, Quat boneLocal) const;
    /// The height of the rig's hips over the humanoid's: what a clip's hip and root movements are scaled by.
    float scale() const { return scale_; }
    /// The rig's bones that lie between those of the humanoid, such as a second bone of the spine, which no clip
    /// moves: an animator puts them back at rest in each pass, as it does the humanoid's bones that its clips leave
    /// alone, so that what gameplay turns them by does not add up.
    const std::vector<Ref<Transform>>& bonesBetween() const { return bonesBetween_; }

    /// Why the bones cannot carry the humanoid's clips, or empty when they can: a required bone that is missing, or
    /// one that stands where its parent does.
    const std::string& fault() const { return fault_; }

    /// Where an object stands at rest, in the character's axes.
    struct Rest {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one;

        /// An object below this one, from its local rest.
        Rest then(const Rest& local) const;
        /// A point in the character's axes, in this object's own.
        Vec3 inverseTransformPoint(Vec3 point) const;
        bool isIdentity() const;
    };
    /// The rest pose of the object above the hips, in the character's axes.
    const Rest& hipsParentRest() const { return hipsParent_; }

private:
    using RestReader = std::function<Rest(const Transform& transform)>;

    void find(const Skeleton& skeleton);
    void measure(const RestReader& localRest, Ref<Transform> frame);

    std::array<Ref<Transform>, humanBoneCount> bones_;
    std::vector<Ref<Transform>> bonesBetween_;
    std::array<Quat, humanBoneCount> boneAxes_{};
    /// For each bone, what turns a local rotation of the humanoid's into one of the rig's, before it: the inverse of
    /// the axes that the bone's parent has in the humanoid's T.
    std::array<Quat, humanBoneCount> parentAxesInverse_{};
    float scale_ = 1;
    Rest hipsParent_;
    bool retargeted_ = false;
    std::string fault_;
};

}
