/*
 * Lets failed checks print vectors as text, and compares positions and rotations within a
 * tolerance.
 */
#pragma once

// What every test includes. This header is precompiled.

#include "support/TestUser.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Torvane {

// GoogleTest finds this by argument-dependent lookup when it prints a Vec3.
inline void PrintTo(const Vec3& vector, std::ostream* stream)
{
    *stream << toText(vector);
}

/// `EXPECT_TRUE(isNear(position, {0, 1, 0}))`.
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult isNear(Quat actual, Quat expected, float toleranceDegrees = 0.1f);

}
