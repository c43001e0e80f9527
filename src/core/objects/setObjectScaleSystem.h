#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Eases an object to named sizes.
class setObjectScaleSystem : public Component {
public:
    struct scaleStateInfo {
        std::string Name;
        Vec3 objectScale;
        Event<> eventOnStartChangeScale;
        Event<> eventOnStopChangeScale;
    };

    // Settings
    float changeScaleSpeed = 0;  ///< A change takes at most 1 / this seconds. At 0 nothing changes.
    Ref<Transform> objectToScale;
    List<Shared<scaleStateInfo>> scaleStateInfoList;

    // State
    Shared<scaleStateInfo> currentScaleStateInfo;

    void setScaleState(std::string stateName);

    /// Fires the current state's events too.
    void changeScale(Vec3 targetScale) { restart(scaleRoutine, easeTo(targetScale)); }

private:
    Routine easeTo(Vec3 targetScale);

    RoutineHandle scaleRoutine;
};

}
