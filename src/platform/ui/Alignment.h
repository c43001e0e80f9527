#pragma once
#include "platform/math/Vec2.h"

namespace Torvane {

/// One of the nine places in a rectangle.
enum class Alignment { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

/// (0, 0) for the bottom left, (1, 1) for the top right.
constexpr Vec2 normalizedPoint(Alignment alignment)
{
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * column, 1 - 0.5f * row};
}

}
