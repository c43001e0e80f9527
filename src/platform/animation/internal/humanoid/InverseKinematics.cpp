#include "platform/animation/internal/humanoid/InverseKinematics.h"

namespace Torvane::Animation {

namespace {

/// Of the upper bone's length: enough to decide which way a straight limb bends, too little to show on a bent one.
constexpr float naturalBendBias = 0.01f;
constexpr float shortestReach = 1e-3f;

void turn(Transform& bone, Quat worldTurn)
{
    bone.setRotation((worldTurn * bone.rotation()).normalized());
}

/// Turns `bone` so that its descendant `tip` lies towards `point`.
void aim(Transform& bone, const Transform& tip, Vec3 point)
{
    turn(bone, Quat::fromTo(tip.position() - bone.position(), point - bone.position()));
}

/// Swings the limb as a whole to point along `direction`, then rolls it towards its hint.
/// Returns the unit direction in which the middle joint stands off the line.
Vec3 swingLimb(const HumanRig& rig, const Limb& limb, const LimbRequest& request, Vec3 direction)
{
    Transform& upper = *rig.bone(limb.upper);
    const Vec3 toJoint = rig.bone(limb.lower)->position() - upper.position();
    const Vec3 toEnd = rig.bone(limb.end)->position() - upper.position();
    const Vec3 bias = rig.humanRotation(limb.upper) * limb.naturalBend * (naturalBendBias * toJoint.length());

    Quat swing = Quat::fromTo(toEnd, direction);
    const Vec3 bend = Vec3::projectOnPlane(toJoint + bias, toEnd).normalized();
    if (request.hint) {
        const Vec3 hinted = Vec3::projectOnPlane(*request.hint - upper.position(), direction);
        const float roll = Vec3::signedAngle(swing * bend, hinted, direction);
        swing = Quat::angleAxis(roll * request.hintWeight, direction) * swing;
    }
    turn(upper, swing);
    return swing * bend;
}

void reach(const HumanRig& rig, const Limb& limb, const LimbRequest& request)
{
    Transform& upper = *rig.bone(limb.upper);
    Transform& lower = *rig.bone(limb.lower);
    const Transform& end = *rig.bone(limb.end);

    const Vec3 origin = upper.position();
    const float upperLength = Vec3::distance(origin, lower.position());
    const float lowerLength = Vec3::distance(lower.position(), end.position());
    const Vec3 target = Vec3::lerp(end.position(), request.position.value_or(end.position()), request.positionWeight);
    const float distance =
        Math::clamp(Vec3::distance(origin, target), Math::abs(upperLength - lowerLength), upperLength + lowerLength);
    const Vec3 direction = (target - origin).normalized();
    if (distance < shortestReach || direction == Vec3::zero) return;

    const Vec3 bend = swingLimb(rig, limb, request, direction);

    // The two bones and the line to the target make a triangle; the joint is its apex.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const float across = Math::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    aim(upper, lower, origin + direction * along + bend * across);
    aim(lower, end, origin + direction * distance);
}

void solveLimb(const HumanRig& rig, const Limb& limb, const LimbRequest& request)
{
    const bool moves = (request.position && request.positionWeight > 0) || (request.hint && request.hintWeight > 0);
    const bool turns = request.rotation && request.rotationWeight > 0;
    if (!(moves || turns) || !rig.has(limb)) return;

    // A hand follows its forearm, but a foot stays flat when its knee bends.
    const Quat animated = limb.leg ? rig.humanRotation(limb.end) : Quat::identity;
    if (moves) reach(rig, limb, request);
    const Quat free = limb.leg ? animated : rig.humanRotation(limb.end);
    const Quat wanted = turns ? *request.rotation * limb.goalFromBone.inverse() : free;
    rig.setHumanRotation(limb.end, Quat::slerp(free, wanted, request.rotationWeight));
}

/// Turns the last bone of `chain` to face along `direction`, without rolling it. The bones share the turn equally.
void face(const HumanRig& rig, std::initializer_list<HumanBone> chain, Vec3 direction, Vec3 up, float weight)
{
    std::optional<HumanBone> last;
    float boneCount = 0;
    for (HumanBone bone : chain) {
        if (!rig.bone(bone)) continue;
        last = bone;
        ++boneCount;
    }
    if (!last || weight <= 0) return;

    const Vec3 lastForward = rig.humanRotation(*last) * Vec3::forward;
    const Quat whole = Quat::lookRotation(direction, up) * Quat::lookRotation(lastForward, up).inverse();
    const Quat share = Quat::slerp(Quat::identity, whole, weight / boneCount);
    for (HumanBone bone : chain) {
        if (rig.bone(bone)) turn(*rig.bone(bone), share);
    }
}

void solveLook(const HumanRig& rig, const LookRequest& look, Vec3 up)
{
    if (!look.position || look.weight <= 0) return;

    const Transform& head = *rig.bone(HumanBone::head);
    const Vec3 animatedGaze = rig.humanRotation(HumanBone::head) * Vec3::forward;
    const float widestTurn = Math::pi * (1 - look.clampWeight);
    const auto gazeFrom = [&](const Transform& bone) {
        const Vec3 toTarget = (*look.position - bone.position()).normalized();
        return toTarget == Vec3::zero ? animatedGaze : Vec3::rotateTowards(animatedGaze, toTarget, widestTurn, 0);
    };

    // A part that the look does not turn leaves the gaze unasked: `face` would drop it.
    const auto turns = [](float weight) { return !(weight <= 0); };
    const float bodyWeight = look.weight * look.bodyWeight;
    const float headWeight = look.weight * look.headWeight;
    const float eyesWeight = look.weight * look.eyesWeight;
    if (turns(bodyWeight)) face(rig, {HumanBone::spine, HumanBone::chest}, gazeFrom(head), up, bodyWeight);
    if (turns(headWeight)) face(rig, {HumanBone::neck, HumanBone::head}, gazeFrom(head), up, headWeight);
    for (HumanBone eye : {HumanBone::leftEye, HumanBone::rightEye}) {
        if (rig.bone(eye) && turns(eyesWeight)) face(rig, {eye}, gazeFrom(*rig.bone(eye)), up, eyesWeight);
    }
}

}

void solveInverseKinematics(const HumanRig& rig, const IKRequests& requests, Vec3 characterUp)
{
    if (!rig.isHuman()) return;

    solveLook(rig, requests.look, characterUp);
    for (int i = 0; i < limbCount; ++i) solveLimb(rig, limbOf(static_cast<LimbGoal>(i)), requests.limbs[i]);
}

}
