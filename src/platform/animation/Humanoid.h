#pragma once
#include "platform/animation/Animator.h"

namespace Torvane {

// The humanoid that clips, goals and mount points are written for, and how a rig made elsewhere maps onto it. See
// docs/humanoids.md.

/// The bone that a name such as "LeftHand" stands for; missing for any other name.
std::optional<HumanBone> humanBoneNamed(std::string_view name);
/// Whether a humanoid needs the bone. The chest, neck, shoulders, toes and eyes may be missing.
bool isRequired(HumanBone bone);
/// The bone whose head gives this one its direction at rest: the lower arm for the upper arm. Missing for the ends.
std::optional<HumanBone> directionBone(HumanBone bone);
/// The bone of the humanoid that this one hangs from: the chest for the neck and the shoulders. Missing for the hips.
std::optional<HumanBone> humanParent(HumanBone bone);

/// The bone's own axes in the humanoid's, with the rig at rest in the humanoid's T: what a pose written in the
/// humanoid's axes, such as a mount point's, is turned by on this rig. Identity on a rig whose bones have the
/// humanoid's axes, as the game's own figures do. Measured as the bones stand, so meant for bones at rest: at bake.
Quat boneAxes(const Animator& animator, HumanBone bone);

/// Why the animator's rig cannot carry the humanoid's clips (a required bone missing, one that stands where its
/// parent does), naming the bones; empty when it can.
std::string humanoidFault(const Animator& animator);

}
