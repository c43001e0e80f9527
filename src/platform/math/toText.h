#pragma once
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <concepts>
#include <string>

// Values as text for the screen, logs and files. The decimal mark is always a point.

namespace Torvane {

/// The shortest text that reads back as the same number: "3", "0.1", "100000".
std::string toText(float value);
std::string toText(double value);
/// With exactly this many decimals, halves rounded away from zero: `toText(2.5f, 0)` is "3".
std::string toText(float value, int decimals);

/// Whole numbers, and "True" or "False" for a flag.
template <std::integral T> std::string toText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

/// With leading zeros up to `digits`: `toPaddedText(7, 2)` is "07".
std::string toPaddedText(int value, int digits);

// Compound values are bracketed lists: "(1.00, 2.50, 0.00)".

std::string toText(Vec2 value, int decimals = 2);
std::string toText(Vec3 value, int decimals = 2);
std::string toText(Vec4 value, int decimals = 2);
std::string toText(Quat value, int decimals = 5);
std::string toText(Color value, int decimals = 3);
std::string toText(Rect value, int decimals = 2);
std::string toText(const Bounds& value, int decimals = 2);

}
