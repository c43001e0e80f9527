/*
 * Builds and evaluates curves over keys sorted by time. Evaluation first wraps the time into the
 * range of the keys, then finds the two keys around it and blends them by their tangents. The
 * search relies on the order that `addKey` keeps, so code that edits `keys` directly must keep it
 * too.
 */
#include "platform/math/AnimationCurve.h"

#include "platform/math/scalar.h"

#include <algorithm>

namespace Torvane {

namespace {

float slopeBetween(const Keyframe& from, const Keyframe& to)
{
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float wrapTime(float time, float start, float end, AnimationCurve::Wrap wrap)
{
    switch (wrap) {
    case AnimationCurve::Wrap::loop: return start + Math::repeat(time - start, end - start);
    case AnimationCurve::Wrap::pingPong: return start + Math::pingPong(time - start, end - start);
    case AnimationCurve::Wrap::clamp: break;
    }
    return Math::clamp(time, start, end);
}

float hermite(const Keyframe& from, const Keyframe& to, float time)
{
    // Holds the earlier value until the next key. This comes first because an infinite tangent
    // times 0 would give NaN.
    if (Math::isInfinity(from.outTangent) || Math::isInfinity(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Cubic Hermite form: the smooth step joins the values, the rest adds the slopes. From (0, 0)
    // to (2, 2) with both slopes 1, time 0.5 gives 0.3125 + 0.1875 = 0.5, a straight line.
    return Math::smoothStep(from.value, to.value, t) + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes)
{
    // Keys may come in any order and keep their tangents; of two at the same time, the first wins.
    for (const Keyframe& key : keyframes) addKey(key);
}

AnimationCurve AnimationCurve::constant(float startTime, float endTime, float value)
{
    return linear(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = slopeBetween({startTime, startValue}, {endTime, endValue});
    return {{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

AnimationCurve AnimationCurve::easeInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Both tangents stay 0, which leaves just the smooth step.
    return {{startTime, startValue}, {endTime, endValue}};
}

float AnimationCurve::evaluate(float time) const
{
    if (keys.empty()) return 0;

    if (time < startTime()) time = wrapTime(time, startTime(), endTime(), preWrap);
    if (time > endTime()) time = wrapTime(time, startTime(), endTime(), postWrap);

    // Finds the first key later than `time`, so the two keys given to `hermite` differ in time and
    // its span is not 0. Exactly at the last key there is none, and that key's value is returned.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return hermite(*(next - 1), *next, time);
}

int AnimationCurve::addKey(Keyframe key)
{
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) return -1;

    // Taken before the insertion, which invalidates `place`.
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int AnimationCurve::addKey(float time, float value)
{
    const int index = addKey(Keyframe{time, value});
    if (index < 0) return index;

    // Neighbours past either end are ignored by `smoothTangents`.
    for (int neighbour = index - 1; neighbour <= index + 1; ++neighbour) smoothTangents(neighbour);
    return index;
}

void AnimationCurve::smoothTangents(int index)
{
    if (index < 0 || index >= keyCount()) return;

    // An end key uses itself as the missing neighbour, and a lone key gets slope 0.
    const float slope = slopeBetween(keys[Math::max(index - 1, 0)], keys[Math::min(index + 1, keyCount() - 1)]);
    keys[index].inTangent = slope;
    keys[index].outTangent = slope;
}

}
