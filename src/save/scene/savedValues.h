#pragma once
#include "platform/gameplay.h"

/// The checks that a value read from a save passes before it is used: a damaged or edited file can hold any number.
namespace Torvane::savedValues {

/// Degrees that an Euler angle of a saved pose may reach.
inline constexpr float largestAngle = 360;

inline bool isAngle(float degrees)
{
    return std::isfinite(degrees) && std::abs(degrees) <= largestAngle;
}

inline bool isTurn(Vec3 angles)
{
    return isAngle(angles.x) && isAngle(angles.y) && isAngle(angles.z);
}

/// The largest amount that a saved stat may hold: beyond it a float no longer counts in ones, and no count of the
/// game's comes near it.
inline constexpr float largestAmount = 16777216;

inline bool isAmount(float amount)
{
    return std::isfinite(amount) && std::abs(amount) <= largestAmount;
}

/// What the scene's colliders span, with a margin about it: a saved place beyond, such as one far under the ground,
/// is nowhere that anybody could stand. Made once for all the places of a load.
class SceneBounds {
public:
    SceneBounds();

    bool holds(Vec3 position) const;

private:
    std::optional<Bounds> bounds_;
};

}
