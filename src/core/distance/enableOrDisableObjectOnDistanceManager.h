#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class enableOrDisableObjectsOnDistanceSystem;

/// Has the scene's `enableOrDisableObjectsOnDistanceSystem` switch an object off while it is far from the camera.
class enableOrDisableObjectOnDistanceManager : public Component {
public:
    // Settings
    bool addObjectToMainSystem = true;  ///< Before the first frame.
    Ref<Transform> mainTransform;  ///< What is switched.
    bool useCustomDistance = false;  ///< These two hold in place of the system's.
    float maxDistanceObjectEnabledOnScreen = 0;
    float maxDistanceObjectEnableOutOfScreen = 0;
    Event<> eventOnEnableObject;
    Event<> eventOnDisableObject;
    Ref<enableOrDisableObjectsOnDistanceSystem> mainEnableOrDisableObjectsOnDistanceSystem;  ///< Found when empty.

    // State
    bool objectActive = true;
    bool objectInfoSentToMainSystem = false;

    /// Works only once.
    void addObjectToSystem();
    void removeObjectFromSystem();

    /// The system's report that it has switched the object.
    void setActiveState(bool state);

protected:
    void onStart() override;
};

}
