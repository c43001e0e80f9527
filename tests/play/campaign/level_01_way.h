#pragma once
#include "play/campaign/steering.h"

#include <span>

// The first level's way round from the training yard to its three gunmen, for its routes by keyboard and by touch.
namespace Torvane::campaign::level01 {

// The yard is fenced all round: out by its gate at the north end of its west side, south by the park and east along
// the yard's south side to the street, where the first gunman, by the cafe's tables across it, comes into sight.
inline constexpr Vec3 toFirst[] = {{-10, 0, 9.5f}, {-15, 0, 9}, {-15, 0, -15}, {12, 0, -15}, {15, 0, -9}};
// Up the street and onto the quay, and up its west side for the second, by the containers.
inline constexpr Vec3 toSecond[] = {{16, 0, 10}, {25, 0, 10.5f}, {26, 0, 20}};
// On up the quay, out by the gap in its barriers, west along the quay road and back down the street to the
// forecourt's open corner, past the first-aid kit, round its crates and into the shed by its east shutter, for the
// third among the racks at the back.
inline constexpr Vec3 toThird[] = {{25, 0, 30}, {25, 0, 33.5f}, {29, 0, 34},       {30, 0, 38},
                                   {21, 0, 40}, {16, 0, 30},    {14.5f, 0, 14.5f}, {11.8f, 0, 14.5f},
                                   {6, 0, 19},  {6, 0, 23.5f},  {5.5f, 0, 28},     {1, 0, 31}};

/// Walks the points of a stretch in turn; false, with a failure, at the first that is not reached.
inline bool walk(TestWorld& world, TestUser& user, std::span<const Vec3> stretch, const Walk& walk = {})
{
    for (const Vec3 point : stretch)
        if (!walkThrough(world, user, {point}, walk)) return false;
    return true;
}

}
