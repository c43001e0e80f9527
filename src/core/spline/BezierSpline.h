#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A smooth path: a chain of cubic curves in this object's space. Every third point is a joint that the path passes
/// through, and the points beside it are its handles. `t` runs from 0 to 1 over the whole chain.
class BezierSpline : public Component {
public:
    /// How the two handles of a joint are tied together.
    enum class BezierControlPointMode {
        Aligned,  ///< In one line.
        Free,
        Mirrored,  ///< In one line, and equally long.
    };

    struct splinePointInfo {
        std::string Name;
        Vec3 point;
        BezierControlPointMode mode = BezierControlPointMode::Aligned;
    };

    // The path
    List<Vec3> points;  ///< In the spline's own space: each joint, then two control points to the next.
    List<BezierControlPointMode> modes;  ///< One for each joint.
    bool loop = false;
    List<Ref<Transform>> lookDirectionList;  ///< One for each curve; its local rotation is the one wanted there.
    float newPointOffset = 0.2f;  ///< Between new points, along z.

    // For authoring tools
    List<Shared<splinePointInfo>> splinePointList;
    int selectedIndex = -1;
    float directionScale = 0.5f;
    float newPointBezierOffset = 0.2f;
    float handleSize = 0.04f;
    float pickSize = 0.06f;
    bool showGizmo = false;
    bool showLookDirectionGizmo = false;
    float lookDirectionGizmoRadius = 0.05f;
    float lookDirectionArrowLength = 1;

    // Following the path, in world space. One without a whole curve stays at this object.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return GetVelocity(t).normalized(); }

    /// The index of the curve; at 1, one past the last.
    int getPointIndex(float t) const;

    /// Missing, and zero, when there are no look transforms.
    Ref<Transform> GetLookTransform(float t) const;
    Vec3 GetLookDirection(float t) const;

    /// Takes `accuracy` samples along the path, then narrows in on the best within `secondPassExtents` of its `t`.
    Vec3 FindNearestPointTo(Vec3 worldPos, float accuracy, int secondPassIterations, float secondPassExtents) const;
    Vec3 FindNearestPointTo(Vec3 worldPos, float& normalizedT, float accuracy, int secondPassIterations,
                            float secondPassExtents) const;
    static float AccuracyToStepSize(float accuracy);

    // Moving its ends to places in the world
    void setInitialSplinePoint(Vec3 position);
    void setFinalSplinePoint(Vec3 position);

    // The control points
    int CurveCount() const { return (points.size() - 1) / 3; }
    int ControlPointCount() const { return points.size(); }
    Vec3 GetControlPoint(int index) const { return points[index]; }
    BezierControlPointMode GetControlPointMode(int index) const { return modes[modeIndexOf(index)]; }
    bool Loop() const { return loop; }

    // Design time. These keep joints, handles and a closed path consistent.

    /// One straight curve.
    void reset();
    void setLoop(bool closed);
    void SetControlPoint(int index, Vec3 point);
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// Moves the handle opposite the given point as their joint's mode asks.
    void EnforceMode(int index);
    void AddCurve(int index, bool selectLastPoint);

    /// Removes the joint at that index with its handles.
    void removeCurve(int index);

    /// Puts each look transform on its curve's first joint.
    void alignLookDirection(bool resetRotation);
    void setSelectedIndex(int index) { selectedIndex = index; }

private:
    /// A place on one curve of the chain.
    struct CurvePlace {
        int firstPoint = 0;
        float t = 0;
    };

    static int modeIndexOf(int pointIndex) { return (pointIndex + 1) / 3; }
    CurvePlace locate(float t) const;
    bool checkEditable(int index) const;
    void moveHandlesWithJoint(int index, Vec3 point);
};

}
