#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// -1, 0 or 1 for each component.
inline Vec2 signsOf(Vec2 value)
{
    const auto signOf = [](float number) { return number == 0 ? 0 : Math::sign(number); };
    return {signOf(value.x), signOf(value.y)};
}

/// Two of the engine's named axes.
inline Vec2 axisPair(std::string_view x, std::string_view y)
{
    return {Input::axis(x), Input::axis(y)};
}

inline Vec2 rawAxisPair(std::string_view x, std::string_view y)
{
    return {Input::axisRaw(x), Input::axisRaw(y)};
}

}
