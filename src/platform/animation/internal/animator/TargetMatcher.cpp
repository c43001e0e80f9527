/*
 * Corrects an animator's root motion so that the root, or a part of the body, reaches a requested
 * place at a given time of the playing state. begin() fixes the playback and the time window.
 * correct() then takes each pass's planned root pose, measures the part and settles the goal once,
 * and closes a share of the remaining miss. An empty goal_ marks that measuring is still to be
 * done.
 */
#include "platform/animation/internal/animator/TargetMatcher.h"

#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane::Animation {

namespace {

const Playback* findPlayback(const LayerPlayer& layer, int serial)
{
    for (const Playback& playback : layer.playbacks()) {
        if (playback.serial == serial) return &playback;
    }
    return nullptr;
}

LimbGoal goalOf(AvatarTarget limb)
{
    // Relies on AvatarTarget listing the limbs from leftFoot on in LimbGoal's order; the root and
    // the body must not come here.
    return static_cast<LimbGoal>(static_cast<int>(limb) - static_cast<int>(AvatarTarget::leftFoot));
}

/// The world vector `offset`, scaled along the axes of `axes`.
Vec3 scaleAlong(Quat axes, Vec3 offset, Vec3 factors)
{
    return axes * Vec3::scale(axes.inverse() * offset, factors);
}

}

void TargetMatcher::begin(const TargetMatch& request, const LayerPlayer& layer)
{
    // A match under way is not replaced: it has to end or be interrupted first.
    if (matching_ || layer.inTransition()) return;

    // A loop that is past the end time matches in its next cycle; a single play has missed its chance.
    const Playback& playback = layer.current();
    // A loop at 3.8 with an end time of 0.6 starts from cycle 3; as 3.8 is past 3.6, it takes
    // cycle 4 and ends at 4.6.
    double cycle = playback.state->loops ? std::floor(playback.time()) : 0;
    if (playback.time() > cycle + request.endTime) {
        if (!playback.state->loops) return;
        ++cycle;
    }

    request_ = request;
    matching_ = true;
    serial_ = playback.serial;
    // A start after the end is pulled back to it, so the window is never reversed.
    startTime_ = cycle + std::min(request.startTime, request.endTime);
    endTime_ = cycle + request.endTime;
    goal_.reset();
}

void TargetMatcher::correct(RigidPose& root, AnimatorRuntime& runtime, const HumanRig& rig, const Transform& transform)
{
    const LayerPlayer& layer = runtime.layers[request_.layer];
    const Playback* playback = findPlayback(layer, serial_);
    if (!playback) {
        interrupt();
        return;
    }
    if (playback->time() < startTime_) return;

    if (!goal_) {
        // The part is measured on the bones as they will stand at the end time, so this must come
        // before measurePart().
        runtime.previewPose(layer, *playback, endTime_);
        part_ = measurePart(rig, transform);
    }
    const RigidPose ahead = lookAhead(*playback, transform.worldScale());
    // A second check, because the goal needs `ahead`, and that needs part_.
    if (!goal_) chooseGoal(root, root.then(ahead));

    // The share is of what is still missing, not of the whole window. With the end at 0.6, a pass
    // from 0.4 to 0.5 closes half of the miss, and the next, reaching 0.6, closes the rest. A pass
    // that crosses the start counts only from there.
    const double from = std::max(playback->span.from, startTime_);
    matching_ = playback->time() < endTime_;
    closeIn(root, ahead, matching_ ? static_cast<float>((playback->time() - from) / (endTime_ - from)) : 1);
}

RigidPose TargetMatcher::measurePart(const HumanRig& rig, const Transform& transform) const
{
    // No offset means that the root itself is matched, which is also the fallback for a rig that
    // is not human or lacks the limb.
    if (request_.part == AvatarTarget::root || !rig.isHuman()) return {};

    const RigidPose root{transform.position(), transform.rotation()};
    if (request_.part == AvatarTarget::body) {
        const Transform& hips = *rig.bone(HumanBone::hips);
        return root.moveTo({hips.position(), hips.rotation()});
    }
    const LimbGoal goal = goalOf(request_.part);
    return rig.has(limbOf(goal)) ? root.moveTo(rig.goalPose(goal)) : RigidPose();
}

RigidPose TargetMatcher::lookAhead(const Playback& playback, Vec3 scale) const
{
    RootMotionMixer mixer;
    playback.addRootMotion({playback.time(), endTime_}, 1, mixer);
    RigidPose remaining = mixer.laidOver({}, 1);
    remaining.position = Vec3::scale(remaining.position, scale);
    return remaining.then(part_);
}

void TargetMatcher::chooseGoal(const RigidPose& root, const RigidPose& arrival)
{
    // Weights count along the root's axes: with (1, 0, 1), the height stays where the animation
    // would arrive.
    goal_ = RigidPose{
        arrival.position + scaleAlong(root.rotation, request_.position - arrival.position, request_.positionWeight),
        Quat::slerp(arrival.rotation, request_.rotation, request_.rotationWeight),
    };
}

void TargetMatcher::closeIn(RigidPose& root, const RigidPose& ahead, float share) const
{
    // The miss is judged as if the whole turn were already made, or position and rotation would fight.
    const Quat facing = request_.rotationWeight > 0 ? goal_->rotation * ahead.rotation.inverse() : root.rotation;
    const Vec3 miss = goal_->position - (root.position + facing * ahead.position);

    Vec3 shares;
    // The weights already shaped the goal, so here they only switch an axis on or off; multiplying
    // again would count 0.5 twice.
    for (int axis = 0; axis < 3; ++axis) shares[axis] = request_.positionWeight[axis] > 0 ? share : 0;
    root.position += scaleAlong(root.rotation, miss, shares);
    // Turned last, as the step above still needs the axes from before the turn.
    root.rotation = Quat::slerp(root.rotation, facing, share);
}

}
