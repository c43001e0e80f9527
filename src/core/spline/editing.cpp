/*
 * Builds and edits a chain of cubic curves kept in one point list, where each index divisible by 3
 * is a joint and the points beside it are its handles. A path of n curves has 3n + 1 points, so 7
 * points make two curves. Moving a point or changing a mode ends in EnforceMode, which lines up
 * the two handles of a joint. On a closed path the first and last points are one joint and have to
 * agree in position and mode.
 */
#include "core/spline/BezierSpline.h"

namespace Torvane {

namespace {

constexpr int pointsOfOneCurve = 4;

}

void BezierSpline::reset()
{
    const Vec3 step = Vec3::forward * newPointOffset;
    points = {step, step * 2, step * 3, step * 4};
    modes = {BezierControlPointMode::Aligned, BezierControlPointMode::Aligned};
    selectedIndex = 0;
}

bool BezierSpline::checkEditable(int index) const
{
    // A path of n curves has n + 1 joints, so there must be more modes than curves.
    if (CurveCount() > 0 && modes.size() > CurveCount() && points.hasIndex(index)) return true;

    Log::warning("WARNING: the spline {} has no point {}, or lacks a mode for each joint", name(), index);
    return false;
}

void BezierSpline::setLoop(bool closed)
{
    loop = closed;
    if (!closed || !checkEditable(0)) return;

    modes.last() = modes.first();
    // Setting point 0 to its own place copies it onto the last point, but only because loop is
    // already true by now.
    SetControlPoint(0, points.first());
}

void BezierSpline::SetControlPoint(int index, Vec3 point)
{
    if (!checkEditable(index)) return;

    // The handles go first, as their shift is measured from the joint's old position.
    if (index % 3 == 0) moveHandlesWithJoint(index, point);
    points[index] = point;
    EnforceMode(index);
}

void BezierSpline::moveHandlesWithJoint(int index, Vec3 point)
{
    const Vec3 delta = point - points[index];
    const int last = points.size() - 1;

    // The two ends of a closed path are one joint.
    if (loop && (index == 0 || index == last)) {
        points[1] += delta;
        points[last - 1] += delta;
        points[last - index] = point;
        return;
    }

    if (index > 0) points[index - 1] += delta;
    if (index < last) points[index + 1] += delta;
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode)
{
    if (!checkEditable(index)) return;

    const int modeIndex = modeIndexOf(index);
    modes[modeIndex] = mode;
    if (loop && (modeIndex == 0 || modeIndex == modes.size() - 1)) {
        modes.first() = mode;
        modes.last() = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index)
{
    if (!checkEditable(index)) return;

    const int modeIndex = modeIndexOf(index);
    const BezierControlPointMode mode = modes[modeIndex];
    const bool isOpenEnd = !loop && (modeIndex == 0 || modeIndex == modes.size() - 1);
    if (mode == BezierControlPointMode::Free || isOpenEnd) return;

    const int joint = modeIndex * 3;
    const int before = joint > 0 ? joint - 1 : points.size() - 2;
    const int after = joint + 1 < points.size() ? joint + 1 : 1;
    // The handle on the edited side stays and the opposite one is rewritten: at joint 3, editing
    // point 4 rewrites 2, while editing 2 or the joint itself rewrites 4.
    const int fixed = index <= joint ? before : after;
    const int enforced = index <= joint ? after : before;

    // Mirrors the fixed handle through the joint. Aligned then keeps the other handle's own
    // length: with a fixed length of 2 and an enforced one of 5, it stays 5 away instead of 2.
    Vec3 tangent = points[joint] - points[fixed];
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.normalized() * Vec3::distance(points[joint], points[enforced]);
    points[enforced] = points[joint] + tangent;
}

void BezierSpline::AddCurve(int index, bool selectLastPoint)
{
    if (!checkEditable(index - 1)) return;

    for (int added = index; added < index + 3; ++added)
        points.insert(added, points[added - 1] + Vec3::forward * newPointOffset);
    modes.add(modes.last());
    EnforceMode(Math::max(index - 4, 0));

    if (loop) {
        points.last() = points.first();
        modes.last() = modes.first();
        EnforceMode(0);
    }
    selectedIndex = selectLastPoint ? points.size() - 1 : index + 2;
}

void BezierSpline::removeCurve(int index)
{
    if (index % 3 != 0) {
        Log::info("This point can't be removed");
        return;
    }
    if (points.size() <= pointsOfOneCurve) {
        Log::info("At least two points must be configured for the spline");
        return;
    }
    if (!checkEditable(index)) return;

    selectedIndex = index == points.size() - 1 ? index - 3 : index;

    // An end joint has one handle, and takes its neighbour's with it.
    const int firstRemoved = Math::clamp(index - 1, 0, points.size() - 3);
    // Each removal closes the gap, so one index serves three times. Of 7 points, joint 0 takes 0
    // to 2, joint 3 takes 2 to 4, and joint 6 takes 4 to 6.
    for (int count = 0; count < 3; ++count) points.removeAt(firstRemoved);
    modes.removeAt(modeIndexOf(index));

    if (points.size() == pointsOfOneCurve) loop = false;
}

void BezierSpline::alignLookDirection(bool resetRotation)
{
    for (int curve = 0; curve < lookDirectionList.size(); ++curve) {
        const Ref<Transform> look = lookDirectionList[curve];
        if (!look) continue;

        // Entry 2 belongs to point 6; an entry beyond the last joint goes to the local origin.
        look->setLocalPosition(points.hasIndex(curve * 3) ? points[curve * 3] : Vec3::zero);
        if (resetRotation) look->setLocalRotation(Quat::identity);
    }
}

}
