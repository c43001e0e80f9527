#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns an object to one of its named rotations over a set time, easing in.
class rotateObjectSmoothlySystem : public Component {
public:
    struct objectRotationStateInfo {
        std::string Name;
        Vec3 targetEuler;  ///< Degrees.
        float rotationSpeed = 0;  ///< Seconds that the turn takes.
        bool addRotationToCurrentValues = false;  ///< Turns by `targetEuler` from where it stands, in its own frame.
        bool ignoreIfCurrentRotation = true;
        bool isCurrentRotation = false;
    };

    // Settings
    bool rotateObjectSystemEnabled = true;
    Ref<Transform> transformToRotate;  ///< Its own when empty.
    bool avoidRotationIfAlreadyInProcess = false;
    bool showDebugPrint = false;
    List<Shared<objectRotationStateInfo>> objectRotationStateInfoList;

    // State
    bool rotationInProcess = false;
    Shared<objectRotationStateInfo> currentObjectRotationStateInfo;

    void rotateObjectToRotation(std::string rotationName);
    void rotateObjectToRandomRotationState();
    void stopRotateObjectToRotation();

protected:
    void onCreate() override;

private:
    bool refused() const;
    Routine rotateToRotation(std::string rotationName);
    RoutineHandle rotationRoutine;
};

}
