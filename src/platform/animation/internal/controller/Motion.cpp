/*
 * Works out which clips of a motion play, and with what shares, at the current parameter values.
 * weighClips sends ClipWeigher down the tree, multiplying weights and speeds on the way, and then
 * scales the collected weights to sum to 1. blendedDuration relies on that sum for its average.
 * blendParametersOf names the parameters that can alter the shares, so LayerPlayer can keep a
 * result until one of them changes.
 */
#include "platform/animation/internal/controller/Motion.h"

namespace Torvane::Animation {

namespace {

constexpr float negligibleWeight = 1e-3f;
constexpr float shortestDuration = 1e-3f;

/// How strongly one child of a 2D tree claims a point: 1 at its own position, falling to 0 at each other child's.
float influence(const Motion& child, const std::vector<Motion>& siblings, Vec2 point)
{
    float result = 1;
    for (const Motion& other : siblings) {
        // Told apart by address, so the child must be an element of siblings, not a copy.
        if (&other == &child) continue;

        const Vec2 towardsOther = other.position - child.position;
        // Measures how far the point lies along the line to the other child. From (0,0) towards
        // (2,0), the point (0.5,0) gives 1 - 1/4 = 0.75. Siblings need distinct positions, as the
        // squared distance divides.
        result = std::min(result, 1 - Vec2::dot(point - child.position, towardsOther) / towardsOther.lengthSquared());
        if (result <= 0) return 0;
    }
    return result;
}

class ClipWeigher {
public:
    ClipWeigher(const ParameterValues& parameters, std::vector<WeightedClip>& clips)
        : parameters_(parameters), clips_(clips)
    {}

    void add(const Motion& motion, float weight, float parentSpeed)
    {
        // Weights shrink with depth, so this can cut off a whole subtree. weighClips hands the
        // lost share to the clips that remain.
        if (weight < negligibleWeight) return;

        const float speed = parentSpeed * motion.speed;
        switch (motion.kind) {
        // Adds no entry, so beside an empty motion of weight 0.75 a clip of weight 0.25 ends up
        // with the full share.
        case Motion::Kind::empty: break;
        case Motion::Kind::clip: clips_.push_back({motion.clip, weight, speed, motion.loops}); break;
        case Motion::Kind::blend1D: addNeighbours(motion, weight, speed); break;
        case Motion::Kind::blend2D: addByInfluence(motion, weight, speed); break;
        }
    }

private:
    float parameter(int index) const { return static_cast<float>(parameters_[index]); }

    void addNeighbours(const Motion& tree, float weight, float speed)
    {
        const float value = parameter(tree.parameterX);
        const auto above = std::find_if(tree.children.begin(), tree.children.end(),
                                        [&](const Motion& child) { return child.position.x > value; });
        if (above == tree.children.begin()) {
            add(tree.children.front(), weight, speed);
        } else if (above == tree.children.end()) {
            add(tree.children.back(), weight, speed);
        } else {
            // below.x <= value < above.x holds here, so the divisor is positive. Children at 0 and
            // 4 with a value of 1 get 0.75 and 0.25.
            const Motion& below = *(above - 1);
            const float share = (value - below.position.x) / (above->position.x - below.position.x);
            add(below, weight * (1 - share), speed);
            add(*above, weight * share, speed);
        }
    }

    void addByInfluence(const Motion& tree, float weight, float speed)
    {
        const Vec2 point(parameter(tree.parameterX), parameter(tree.parameterY));
        // The child nearest the point has an influence of at least 0.5, since the point is no more
        // than halfway towards any sibling, so the total does not reach 0.
        float total = 0;
        for (const Motion& child : tree.children) total += influence(child, tree.children, point);
        for (const Motion& child : tree.children) {
            add(child, weight * influence(child, tree.children, point) / total, speed);
        }
    }

    const ParameterValues& parameters_;
    std::vector<WeightedClip>& clips_;
};

}

CycleSpan WeightedClip::cyclesIn(const CycleSpan& stateSpan) const
{
    // For a clip played backwards the ends run downwards: 0.2 to 0.3 becomes 0.8 to 0.7.
    return {cycleAt(stateSpan.from), cycleAt(stateSpan.to), stateSpan.includesStart};
}

ParameterSet blendParametersOf(const Motion& motion)
{
    ParameterSet parameters;
    if (motion.kind == Motion::Kind::blend1D || motion.kind == Motion::Kind::blend2D) parameters.add(motion.parameterX);
    if (motion.kind == Motion::Kind::blend2D) parameters.add(motion.parameterY);
    // Children without a share now count too, as a later change may bring them in.
    for (const Motion& child : motion.children) parameters.add(blendParametersOf(child));
    return parameters;
}

void weighClips(const Motion& motion, const ParameterValues& parameters, std::vector<WeightedClip>& clips)
{
    // Clearing keeps the vector's capacity, so a reused list rarely allocates.
    clips.clear();
    ClipWeigher(parameters, clips).add(motion, 1, 1);

    float total = 0;
    for (const WeightedClip& clip : clips) total += clip.weight;
    for (WeightedClip& clip : clips) clip.weight /= total;
}

float blendedDuration(const std::vector<WeightedClip>& clips)
{
    if (clips.empty()) return 1;

    float duration = 0;
    for (const WeightedClip& clip : clips) duration += clip.weight * clip.clip->data->length / std::abs(clip.speed);
    // LayerPlayer divides by this, so it must stay above 0 even for clips of no length.
    return std::max(duration, shortestDuration);
}

}
