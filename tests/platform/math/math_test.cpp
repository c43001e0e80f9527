/*
 * Pins the numeric conventions of the math types: rounding, wrapping of angles, handedness, zero
 * lengths, curves and text. The tests share no state; each feeds in chosen values, and most of the
 * expected results can be worked out by hand. Tolerances appear where rounding error is expected.
 * Angles are in degrees, except that the turn given to Vec3::rotateTowards is in radians.
 */
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(MathScalar, FollowsTheConventionsThatGameplayReliesOn)
{
    EXPECT_EQ(Math::sign(0), 1);
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2. Rounding in toText
    // differs and goes away from zero.
    EXPECT_EQ(Math::roundToInt(0.5f), 0);
    EXPECT_EQ(Math::roundToInt(1.5f), 2);
    EXPECT_EQ(Math::roundToInt(-2.5f), -2);
    EXPECT_EQ(Math::roundToInt(Math::infinity), Math::maxInt);
    // With the bounds in the wrong order the lower one wins: 0 is below 5 and becomes 5.
    EXPECT_EQ(Math::clamp(0, 5, 1), 5);
    EXPECT_EQ(Math::clamp(0.5f, 0, 1), 0.5f);
    // The weight of 2 is held to 1, and the end must come back exactly: 1e8 + (0.1 - 1e8) in
    // floats would give 0.
    EXPECT_EQ(Math::lerp(1e8f, 0.1f, 2), 0.1f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Math::inverseLerp(3, 3, 7), 0);
    EXPECT_EQ(Math::moveTowards(0, 0.3f, 1), 0.3f);
}

TEST(MathScalar, AnglesGoTheShortWayRound)
{
    EXPECT_FLOAT_EQ(Math::deltaAngle(350, 10), 20);
    // Both ways round are 180 degrees long, and the positive one is chosen.
    EXPECT_FLOAT_EQ(Math::deltaAngle(0, -180), 180);
    // The short way from 10 to 350 is 20 degrees down through 0, so its middle is 0 and not 180.
    EXPECT_FLOAT_EQ(Math::lerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(Math::moveTowardsAngle(10, 350, 5), 5);
    // Negative input wraps upwards to 3, where std::fmod would give -1. Below, 5 on a length of 4
    // has turned back by 1, to 3 as well.
    EXPECT_FLOAT_EQ(Math::repeat(-1, 4), 3);
    EXPECT_FLOAT_EQ(Math::pingPong(5, 4), 3);
}

TEST(MathScalar, SmoothDampArrivesWithinItsSpeedLimitAndWaitsWhilePaused)
{
    constexpr float frame = 0.02f;
    constexpr float maxSpeed = 5;
    float value = 0;
    float velocity = 0;
    for (int step = 0; step < 300; ++step) {
        const float next = Math::smoothDamp(value, 10, velocity, 0.3f, frame, maxSpeed);
        // The limit allows 5 * 0.02 = 0.1 per step.
        ASSERT_LE(next - value, maxSpeed * frame);
        ASSERT_LE(next, 10);
        // A step of no time must leave the value alone. The same velocity goes into the next real
        // step, so this call must not spoil it either.
        ASSERT_EQ(Math::smoothDamp(next, 10, velocity, 0.3f, 0), next);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(MathScalar, NoiseIsSmoothAndFillsItsRange)
{
    float lowest = 1;
    float highest = 0;
    for (int step = -2000; step < 2000; ++step) {
        const float value = Math::noise(step * 0.02f, 0);
        // Samples lie 0.02 apart from -40 to 40, and neighbours may differ by 0.03 at most.
        ASSERT_NEAR(value, Math::noise((step + 1) * 0.02f, 0), 0.03);
        lowest = Math::min(lowest, value);
        highest = Math::max(highest, value);
    }
    EXPECT_LT(lowest, 0.3);
    EXPECT_GT(highest, 0.7);
}

TEST(MathRotation, IsLeftHanded)
{
    EXPECT_TRUE(isNear(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(isNear(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down));
    EXPECT_TRUE(isNear(Quat::euler(0, 0, 90) * Vec3::right, Vec3::up));
    // Shows the order of the turns, z then x then y: right goes to up, then to forward, then back
    // to right.
    EXPECT_TRUE(isNear(Quat::euler(90, 90, 90) * Vec3::right, Vec3::right));
    EXPECT_FLOAT_EQ(Vec3::signedAngle(Vec3::forward, Vec3::left, Vec3::up), -90);
}

TEST(MathRotation, EulerAnglesReadBackStably)
{
    // Angles read back from 0 up to 360, so -10 returns as 350. At a pitch of 90 the other two
    // turns share an axis and merge into y: 50 - 20 = 30, and at -90 they add up to 70. A pitch of
    // 120 returns as 60 with the other two at 180.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},    {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{-1e-6f, 123, 0}, {0, 123, 0}}, {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}},
        {{120, 0, 0}, {60, 180, 180}},   {{89, 40, 0}, {89, 40, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_TRUE(isNear(Quat::euler(given).eulerAngles(), read, 0.01f));
}

TEST(MathRotation, FromToAndLookRotationHandleEveryPairOfDirections)
{
    // The pairs include equal, opposite and nearly opposite directions, where the axis of a turn,
    // or the up of a look, is undefined or barely defined.
    const Vec3 directions[] = {Vec3::up,  Vec3::down,   Vec3::forward,     Vec3::back,
                               {1, 2, 3}, {-1, -2, -3}, {-1, -2.0001f, -3}};
    for (Vec3 from : directions) {
        for (Vec3 to : directions) {
            EXPECT_TRUE(isNear(Quat::fromTo(from, to) * from.normalized(), to.normalized()));
            EXPECT_TRUE(isNear(Quat::lookRotation(from, to).forward(), from.normalized()));
            EXPECT_TRUE(isNear(Vec3::slerpUnclamped(from, to, 1), to, 1e-3f));
        }
    }
    EXPECT_EQ(Quat::lookRotation(Vec3::right, Vec3::down), Quat::euler(0, 90, 180));
}

TEST(MathRotation, BlendsTakeTheShortWayAndLandExactly)
{
    const Quat from = Quat::euler(0, 10, 0);
    // The short way from 10 to 290 is 80 degrees backwards, so a quarter of it ends at -10 and
    // half at -30.
    const Quat to = Quat::euler(0, 290, 0);
    EXPECT_EQ(Quat::slerp(from, to, 0.25f), Quat::euler(0, -10, 0));
    EXPECT_EQ(Quat::lerp(from, to, 0.5f), Quat::euler(0, -30, 0));
    EXPECT_NEAR(Quat::angle(from, Quat::rotateTowards(from, to, 15)), 15, 1e-3);
    // The step of 81 exceeds the 80 degrees between the two, so it must stop on the target itself.
    EXPECT_TRUE(Quat::rotateTowards(from, to, 81).equalsExactly(to));
}

TEST(MathVector, ZeroLengthsGiveNoNaN)
{
    EXPECT_EQ(Vec3::zero.normalized(), Vec3::zero);
    EXPECT_EQ(Vec3::angle(Vec3::zero, Vec3::up), 0);
    EXPECT_EQ(Vec3::projectOnPlane(Vec3::one, Vec3::zero), Vec3::one);
    EXPECT_EQ(Vec3::slerp(Vec3::zero, Vec3::up, 0.5f), Vec3::up / 2);
    // Already at the target, a negative step has no direction in which to move away.
    EXPECT_EQ(Vec3::moveTowards(Vec3::one, Vec3::one, -1), Vec3::one);
    EXPECT_EQ(Quat::lookRotation(Vec3::zero), Quat::identity);
    EXPECT_EQ(Quat::angleAxis(30, Vec3::zero), Quat::identity);
    // A scale of zero has no inverse, so only a finite result is asked for.
    EXPECT_TRUE(Mat4::scale(Vec3::zero).inverse().transformPoint(Vec3::one).isFinite());
}

TEST(MathVector, TurningBlendsLengthToo)
{
    // The length goes from 1 to 3 along with the turn, so it is 2 half way. The rotateTowards call
    // below allows no change of length and keeps 1.
    EXPECT_TRUE(isNear(Vec3::slerp(Vec3::forward, Vec3::right * 3, 0.5f), Vec3(1, 0, 1).normalized() * 2));
    EXPECT_TRUE(
        isNear(Vec3::rotateTowards(Vec3::forward, Vec3::right * 3, Math::pi / 4, 0), Vec3(1, 0, 1).normalized()));
    EXPECT_EQ(Vec3::angle(Vec3::up, Vec3(1e-6f, 1, 0)), 0);
}

TEST(MathMatrix, ComposesInvertsAndProjects)
{
    const Quat rotation = Quat::euler(10, 70, 200);
    const Mat4 matrix = Mat4::trs({1, 2, 3}, rotation, {2, 3, 4});
    const Vec3 moved = matrix.transformPoint(Vec3::one);
    // The point is scaled first, then rotated, then moved.
    EXPECT_TRUE(isNear(moved, Vec3(1, 2, 3) + rotation * Vec3(2, 3, 4)));
    EXPECT_TRUE(isNear(matrix.inverse().transformPoint(moved), Vec3::one));
    EXPECT_EQ(matrix.rotation(), rotation);
    EXPECT_TRUE(isNear(matrix.lossyScale(), {2, 3, 4}));

    const Mat4 camera = Mat4::perspective(90, 1, 1, 100) * Mat4::view({0, 0, -1}, Quat::identity);
    // The camera stands at z = -1, so the point is 1 ahead of it, on the near plane, where depth
    // is -1. At 90 degrees the view reaches 1 to each side there, so x and y come through
    // unchanged.
    EXPECT_TRUE(isNear(camera.projectPoint({1, 0.5f, 0}), {1, 0.5f, -1}));
}

TEST(MathShapes, RaysMeetBoxesAndPlanes)
{
    const Bounds box({0, 0, 5}, {2, 2, 2});
    float distance = 0;
    // The second argument is the full size, so the box spans z from 4 to 6 and the ray meets it at
    // 4.
    EXPECT_TRUE(box.intersectRay({Vec3::zero, Vec3::forward}, distance));
    EXPECT_FLOAT_EQ(distance, 4);
    EXPECT_FALSE(box.intersectRay({Vec3::zero, Vec3::back}, distance));
    EXPECT_FALSE(box.intersectRay({{2, 0, 0}, Vec3::forward}, distance));
    // A half width of 1 turned by 45 degrees reaches out to the square root of 2.
    EXPECT_NEAR(box.transformed(Mat4::rotate(Quat::euler(0, 45, 0))).extents.x, Math::sqrt(2), 1e-5);

    // The order of the three points decides which way the normal faces.
    const Plane floor(Vec3::zero, Vec3::forward, Vec3::right);
    EXPECT_EQ(floor.normal, Vec3::up);
    EXPECT_TRUE(floor.raycast({{0, 3, 0}, Vec3::down}, distance));
    EXPECT_FLOAT_EQ(distance, 3);
    EXPECT_FALSE(floor.raycast({{0, 3, 0}, Vec3::right}, distance));
}

TEST(MathCurve, InterpolatesStepsAndWraps)
{
    AnimationCurve ramp = AnimationCurve::linear(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(ramp.evaluate(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(ramp.evaluate(9), 10);
    ramp.preWrap = AnimationCurve::Wrap::pingPong;
    ramp.postWrap = AnimationCurve::Wrap::loop;
    // The ramp rises by 5 per unit from time 1. Time 0.5 is mirrored at the start to 1.5, and 3.5
    // loops round to 1.5, so both give 2.5.
    EXPECT_FLOAT_EQ(ramp.evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(ramp.evaluate(3.5f), 2.5f);

    // An infinite tangent makes a step: the first key's value holds until the second key is
    // reached.
    const AnimationCurve step{{0, 1, 0, Math::infinity}, {1, 5}};
    EXPECT_EQ(step.evaluate(0.99f), 1);
    EXPECT_EQ(step.evaluate(1), 5);
    EXPECT_EQ(AnimationCurve().evaluate(1), 0);
}

// As a whole-number format writes them: halves go away from zero, on either side of it, where printf would take
// the even neighbour.
TEST(MathText, WholeNumbersRoundHalvesAwayFromZero)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "1"}, {1.5f, "2"}, {2.5f, "3"}, {-2.5f, "-3"}, {2.4999f, "2"}, {-0.4f, "0"}};
    for (const auto& each : cases) EXPECT_EQ(toText(each.value, 0), each.text) << each.value;
    // 16.25 is exact in binary, so this is a true half.
    EXPECT_EQ(toText(16.25f, 1), "16.3");
}

TEST(MathText, NumbersAndColoursReadAsPeopleExpect)
{
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(100000.0f), "100000");
    EXPECT_EQ(toText(2.5f, 0), "3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(toText(-0.001f, 2), "0.00");
    EXPECT_EQ(toPaddedText(7, 2), "07");
    EXPECT_EQ(toText(Vec3(1, 2.5f, 0)), "(1.00, 2.50, 0.00)");
    // Without alpha digits the colour is opaque, so FF is added on the way out.
    EXPECT_EQ(Color::fromHex("#ff8000")->toHex(), "FF8000FF");
    EXPECT_FALSE(Color::fromHex("#ff80zz"));
    EXPECT_EQ(Color::fromHsv(0.5f, 1, 1), Color::cyan);
}

}
}
