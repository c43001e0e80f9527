#pragma once
#include "platform/core.h"

namespace Torvane {

/// Shows a body between its last two steps, from the frame's update until the frame is over. It works on the local
/// pose, so a moving parent still carries the body. Position and rotation that gameplay writes meanwhile are kept.
class PoseSmoother {
public:
    explicit PoseSmoother(Ref<Transform> transform);

    /// Puts the simulated pose back.
    void restore();
    void beginStep();

    /// `fraction` is how far to go from the earlier pose. A move longer than `longestMove` is a teleport, and is shown
    /// as one.
    void show(float fraction, float longestMove);

    /// These change the simulated pose and carry the shown one along, so that it does not jump ahead to it. They tell
    /// whether a pose is being shown; otherwise they do nothing.
    bool moveTo(Vec3 position);
    bool turnTo(Quat rotation);

    Vec3 simulatedPosition() const;
    Quat simulatedRotation() const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Pose localPose() const { return {transform_->localPosition(), transform_->localRotation()}; }
    bool showsPosition() const;
    bool showsRotation() const;

    Ref<Transform> transform_;
    Ref<Transform> parent_;  ///< The one that the poses are against.
    Pose earlier_;
    Pose simulated_;
    Pose shown_;
    bool showing_ = false;
};

}
