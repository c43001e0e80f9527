/*
 * Checks a path of two joined Bezier curves whose seven control points lie one unit apart on a
 * line, so expected values are plain arithmetic: z = 1 + 6t. GetPoint answers in world space,
 * while control points are read and set in the object's local space.
 */
#include "core/spline/BezierSpline.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using Mode = BezierSpline::BezierControlPointMode;

/// Two curves, straight along z from 1 to 7, on an object at x = 10.
class Spline : public testing::Test {
protected:
    Spline() { spline->AddCurve(4, true); }

    TestWorld world;
    Ref<BezierSpline> spline = world.build<BezierSpline>(R"(
        position: [10, 0, 0]
        components: {BezierSpline: {newPointOffset: 1}}
        bake: [BezierSpline.reset]
    )");
};

TEST_F(Spline, PassesThroughItsJointsAndClampsAtItsEnds)
{
    for (const auto& [t, z] : {std::pair{-1.0f, 1.0f}, {0, 1}, {0.5f, 4}, {1, 7}, {1.5f, 7}})
        EXPECT_EQ(spline->GetPoint(t), Vec3(10, 0, z)) << t;
    EXPECT_EQ(spline->GetDirection(0.3f), Vec3::forward);
    EXPECT_EQ(spline->getPointIndex(1), 2);

    spline->points.clear();
    EXPECT_EQ(spline->GetPoint(0.5f), Vec3(10, 0, 0));
}

TEST_F(Spline, RefinesTheNearestCoarseSample)
{
    const Vec3 beside{12, 0, 3.5f};
    // Five steps sample z at 1, 2.2, 3.4, 4.6 and 5.8; without refinement the nearest to 3.5 is
    // 3.4.
    EXPECT_NEAR(spline->FindNearestPointTo(beside, 5, 0, 0.1f).z, 3.4f, 0.001f);
    EXPECT_NEAR(spline->FindNearestPointTo(beside, 5, 30, 0.1f).z, 3.5f, 0.005f);

    // Past the end the last sample is 99 steps of 0.01 along: 1 itself is never sampled.
    float t = 0;
    EXPECT_NEAR(spline->FindNearestPointTo({10, 0, 20}, t, 100, 0, 0.025f).z, 6.94f, 0.0001f);
    EXPECT_NEAR(t, 0.99f, 0.00001f);
}

TEST_F(Spline, AJointsModeDecidesWhatTheOppositeHandleDoes)
{
    const List<Vec3> straight = spline->points;
    // Handle 2 moves to two units left of the joint at z = 4. Free leaves handle 4 alone, Aligned
    // turns it opposite but keeps its length of 1, and Mirrored copies the length of 2.
    for (const auto& [mode, opposite] :
         {std::pair{Mode::Free, Vec3(0, 0, 5)}, {Mode::Aligned, {1, 0, 4}}, {Mode::Mirrored, {2, 0, 4}}}) {
        spline->points = straight;
        spline->SetControlPointMode(3, mode);
        spline->SetControlPoint(2, {-2, 0, 4});
        EXPECT_EQ(spline->GetControlPoint(4), opposite);
    }
}

TEST_F(Spline, AClosedPathMovesBothEndsAndOpensWhenOneCurveIsLeft)
{
    spline->setLoop(true);
    spline->SetControlPoint(6, {0, 5, 0});
    EXPECT_EQ(spline->GetPoint(0), spline->GetPoint(1));

    spline->removeCurve(2);
    EXPECT_EQ(spline->CurveCount(), 2);
    // Index 3 is the joint between the curves; index 2 is a handle and removed nothing. The
    // repeated call must spare the last curve.
    spline->removeCurve(3);
    spline->removeCurve(3);
    EXPECT_EQ(spline->CurveCount(), 1);
    EXPECT_EQ(spline->modes.size(), 2);
    EXPECT_FALSE(spline->Loop());
}

}
}
