#pragma once
#include <initializer_list>
#include <vector>

namespace Torvane {

/// A point of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite one makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe& other) const = default;
};

/// A smooth function of one number, drawn through keyframes.
struct AnimationCurve {
    /// What the curve does outside its keys.
    enum class Wrap { clamp, loop, pingPong };

    std::vector<Keyframe> keys;  ///< In order of time.
    Wrap preWrap = Wrap::clamp;
    Wrap postWrap = Wrap::clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyframes);
    static AnimationCurve constant(float startTime, float endTime, float value);
    static AnimationCurve linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve easeInOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys gives 0.
    float evaluate(float time) const;
    int keyCount() const { return static_cast<int>(keys.size()); }
    float startTime() const { return keys.empty() ? 0 : keys.front().time; }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Inserts the key in order and returns its index, or -1 when there is already one at that time.
    int addKey(Keyframe key);
    /// The same, smoothing the tangents of the new key and its neighbours.
    int addKey(float time, float value);
    /// Gives a key the slope of the line between its neighbours.
    void smoothTangents(int index);

    bool operator==(const AnimationCurve& other) const = default;
};

}
