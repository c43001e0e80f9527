#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A line that a character slides along, hanging from a carriage.
class zipline : public Component {
public:
    struct IKGoalsZiplinePositions {
        LimbGoal limb = LimbGoal::leftFoot;
        Ref<Transform> position;
    };

    struct IKHintsZiplinePositions {
        LimbHint limb = LimbHint::leftKnee;
        Ref<Transform> position;
    };

    /// How the rider hangs. All the transforms travel with the carriage.
    struct IKZiplineInfo {
        List<Shared<IKGoalsZiplinePositions>> IKGoals;
        List<Shared<IKHintsZiplinePositions>> IKHints;
        Ref<Transform> bodyPosition;
    };
};

}
