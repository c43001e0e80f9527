#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Sets or toggles whether an object is active.
class setGameObjectActiveState : public Component {
public:
    // Settings
    bool setInitialState = false;
    bool initialState = false;
    Ref<SceneObject> objectToActive;  ///< This object when empty.

    // State
    bool objectActive = false;

    void setActiveState(bool state);
    void changeActiveState() { setActiveState(!objectActive); }

protected:
    void onStart() override;
};

}
