#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Moves an object to one of its named local positions, easing in.
class moveObjectSmoothlySystem : public Component {
public:
    struct objectPositionStateInfo {
        std::string Name;
        Vec3 targetPosition;  ///< Local.
        float movementSpeed = 0;  ///< Metres a second.
        bool useDelayToMoveObject = false;
        float delayToMoveObject = 0;  ///< Seconds.
        bool isCurrentPosition = false;
    };

    // Settings
    bool moveObjectSystemEnabled = true;
    Ref<Transform> transformToMove;  ///< Its own when empty.
    List<Shared<objectPositionStateInfo>> objectPositionStateInfoList;

    // State
    Shared<objectPositionStateInfo> currentObjectPositionStateInfo;

    void moveObjectToPosition(std::string positionName);
    void stopMoveObjectToPosition();

protected:
    void onCreate() override;

private:
    Routine moveToPosition(std::string positionName);
    RoutineHandle movementRoutine;
};

}
