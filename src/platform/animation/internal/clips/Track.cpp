/*
 * Carries values between component fields and the four numbers of a `Vec4`, and samples a track
 * between its keys. `canAnimate` decides which types `read` and `write` may be given, and those
 * two do not check again.
 */
#include "platform/animation/internal/clips/Track.h"

#include "platform/reflection/ClassInfo.h"

#include <cstring>

namespace Torvane::Animation {

bool AnimatedField::canAnimate(const Type& type)
{
    using enum TypeKind;
    if (type.kind != Record) return type.kind == Bool || type.kind == Integer || type.kind == Enum || type.kind == Real;

    const ClassInfo* record = type.classInfo();
    const auto isFloat = [](const Field& field) { return field.type == &typeOf<float>; };
    // `read` and `write` copy a record's bytes straight to and from a `Vec4`, so it must be made
    // of floats alone and be no larger than four of them.
    return record && record->plainSize() > 0 && record->plainSize() <= sizeof(Vec4) &&
           std::all_of(record->fields().begin(), record->fields().end(), isFloat);
}

Vec4 AnimatedField::read(const void* value) const
{
    Vec4 numbers;
    if (type->kind == TypeKind::Record) {
        std::memcpy(static_cast<void*>(&numbers), value, type->classInfo()->plainSize());
    } else if (type->kind == TypeKind::Real) {
        numbers.x = static_cast<float>(type->readNumber(value));
    } else {
        numbers.x = static_cast<float>(type->readInteger(value));
    }
    return numbers;
}

void AnimatedField::write(void* value, const Vec4& numbers) const
{
    if (type->kind == TypeKind::Record) {
        std::memcpy(value, &numbers, type->classInfo()->plainSize());
    } else if (type->kind == TypeKind::Real) {
        type->writeNumber(value, numbers.x);
    } else {
        // A blend can leave a whole number between two values, so it is rounded: 2.6 is written as
        // 3.
        type->writeInteger(value, std::llround(numbers.x));
    }
}

Vec4 Track::sample(float time) const
{
    const Vec4 value = interpolate(time);
    // Angles are blended before they become a quaternion. Keys at 0 and 360 degrees thus give a
    // full turn, where two quaternions would give none.
    return eulerAngles ? packed(Quat::euler(value.x, value.y, value.z)) : value;
}

Vec4 Track::interpolate(float time) const
{
    if (time >= times.back()) return values.back();
    // Written as a negation so that a time that is not a number also ends here. Past this line
    // there are at least two keys.
    if (!(time > times.front())) return values.front();

    // Keys are mostly evenly spaced, which makes this guess right without a search.
    const size_t lastInterval = times.size() - 2;
    const float progress = (time - times.front()) / (times.back() - times.front());
    // With five keys a second apart, 2.5 seconds is progress 0.625, times four intervals is 2.5,
    // so key 2. The loops below put a wrong guess right and cannot run off the ends, as the time
    // lies strictly between the first and last key.
    size_t key = std::min(static_cast<size_t>(progress * static_cast<float>(lastInterval + 1)), lastInterval);
    while (times[key] > time) --key;
    while (times[key + 1] <= time) ++key;
    if (easing == Easing::step) return values[key];

    float share = (time - times[key]) / (times[key + 1] - times[key]);
    if (easing == Easing::smooth) share = share * share * (3 - 2 * share);
    return values[key] + (values[key + 1] - values[key]) * share;
}

}
