/*
 * Turns numbers and maths types into text. A single number goes either through `shortestText`, for
 * digits that read back the same, or through a fixed number of decimals. Vectors, rotations,
 * colours and the rest are put together from the fixed form, mostly by `listText`. NaN and the
 * infinities become words on both routes.
 */
#include "platform/math/toText.h"

#include <charconv>
#include <cstdio>

namespace Torvane {

namespace {

template <class Real> std::string shortestText(Real value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches -0 as well, and keeps zero from falling into the scientific form below.
    if (value == 0) return "0";

    // Inside this range the plain form is forced, as the shortest one would write 100000 as
    // "1e+05". It also bounds the length, so 40 characters are enough.
    const bool plain = Math::abs(value) >= Real(1e-4) && Math::abs(value) < Real(1e15);
    char text[40];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {text, std::to_chars(text, text + sizeof text, value, format).ptr};
}

std::string listText(std::initializer_list<float> values, int decimals)
{
    std::string text;
    for (float value : values) text += (text.empty() ? "(" : ", ") + toText(value, decimals);
    return text + ")";
}

}

std::string toText(float value)
{
    return shortestText(value);
}

std::string toText(double value)
{
    return shortestText(value);
}

std::string toText(float value, int decimals)
{
    if (!Math::isFinite(value)) return toText(value);

    decimals = Math::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    // Rounded before printing because `snprintf` takes exact halves to the even neighbour, making
    // 2.5 "2". A small negative such as -0.001 at two decimals becomes -0 here.
    const double rounded = std::round(value * scale) / scale;
    // The largest float has 39 digits; with a sign, a point and 15 decimals that is 56 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);  // Never "-0".
    return text;
}

std::string toPaddedText(int value, int digits)
{
    char text[32];
    // The precision counts digits without the sign, so -7 at 2 is "-07", and longer numbers are
    // not cut. At least 1, since a precision of 0 prints nothing for zero.
    std::snprintf(text, sizeof text, "%.*d", Math::clamp(digits, 1, 20), value);
    return text;
}

std::string toText(Vec2 value, int decimals)
{
    return listText({value.x, value.y}, decimals);
}

std::string toText(Vec3 value, int decimals)
{
    return listText({value.x, value.y, value.z}, decimals);
}

std::string toText(Vec4 value, int decimals)
{
    return listText({value.x, value.y, value.z, value.w}, decimals);
}

std::string toText(Quat value, int decimals)
{
    return listText({value.x, value.y, value.z, value.w}, decimals);
}

std::string toText(Color value, int decimals)
{
    return "RGBA" + toText(value.toVec4(), decimals);
}

std::string toText(Rect value, int decimals)
{
    return listText({value.x, value.y, value.width, value.height}, decimals);
}

std::string toText(const Bounds& value, int decimals)
{
    return "center " + toText(value.center, decimals) + ", extents " + toText(value.extents, decimals);
}

}
