/*
 * Freezes a character for some seconds through one of two routines. holdPoses() merely raises a
 * flag, and while it is up onLateUpdate() keeps writing stored bone poses back; stopAnimator()
 * works on the character's animation speed instead. Both share one handle, so a new request
 * replaces the running one.
 */
#include "core/looks/pauseAnimationSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

void pauseAnimationSystem::activatPauseAnimationXSeconds(float seconds)
{
    stopRoutine(freezeRoutine);
    if (!pauseAnimationEnabled) return;

    // Bones are gathered once, and a list filled in beforehand is kept.
    if (!transformListStored && transformList.empty()) storeCharacterBones();
    transformListStored = true;

    freezeRoutine = startRoutine(pauseAnimatorStateInsteadOfReduceFrames ? stopAnimator(seconds) : holdPoses(seconds));
}

Routine pauseAnimationSystem::holdPoses(float seconds)
{
    pauseAnimationActive = true;
    co_await Wait::seconds(seconds);
    pauseAnimationActive = false;
}

Routine pauseAnimationSystem::stopAnimator(float seconds)
{
    const Ref<playerController> character = mainPlayerController;
    if (!character) co_return;

    const bool stoppedHere = !character->overrideAnimationSpeedActive;
    if (stoppedHere) {
        character->overrideAnimationSpeedActive = true;
        character->setReducedVelocity(0);
    }

    co_await Wait::seconds(seconds);

    // The character may have gone during the wait, so the reference is tested again. A timed speed
    // change in progress is left alone.
    if (!character || character->animSpeedMultiplierChangedDuringXTimeActive) co_return;
    // A routine that began with the override already on has stoppedHere false. The multiplier of 0
    // still lets it restore the speed, as when a second request cut the first one off before its
    // own restore.
    if (stoppedHere || character->animSpeedMultiplier == 0) {
        character->overrideAnimationSpeedActive = false;
        character->setReducedVelocity(1);
    }
}

void pauseAnimationSystem::onLateUpdate()
{
    if (!pauseAnimationActive) return;

    // With numberOfFrames at 4 the gap is 0.25 s, so at 60 updates a second roughly 15 in a row
    // show the same pose. New snapshots are taken before the write below, while the bones still
    // have this frame's pose.
    if (Time::now() - updateTime > 1.0f / static_cast<float>(numberOfFrames)) takeSnapshots();
    for (const Snapshot& snapshot : snapshots)
        if (snapshot.bone) snapshot.bone->setLocalPose(snapshot.localPosition, snapshot.localRotation);
}

void pauseAnimationSystem::takeSnapshots()
{
    snapshots.clear();
    for (Ref<Transform> bone : transformList)
        if (bone) snapshots.add({bone, bone->localPosition(), bone->localRotation()});
    updateTime = Time::now();
}

void pauseAnimationSystem::storeCharacterBones()
{
    transformList.clear();
    transformListStored = true;
    if (!animator) return;

    using enum HumanBone;
    for (HumanBone bone :
         {head,          neck,          chest,         spine,        hips,      rightShoulder, leftShoulder,
          rightLowerArm, leftLowerArm,  rightUpperArm, leftUpperArm, rightHand, leftHand,      rightLowerLeg,
          leftLowerLeg,  rightUpperLeg, leftUpperLeg,  rightFoot,    leftFoot,  rightToes,     leftToes}) {
        if (const auto found = animator->boneTransform(bone)) transformList.add(found);
    }
}

}
