#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A row of the rebinding menu: one action and its key or gamepad button. `inputManager` fills it in.
class editButtonInput : public Component {
public:
    // Settings
    Ref<Text> actionNameText;
    Ref<Text> actionKeyText;

    // State
    std::string keyboardActionKey;
    std::string gamepadActionKey;  ///< Empty when the action has no gamepad button.
    int multiAxesIndex = 0;
    int axesIndex = 0;
    Ref<SceneObject> buttonGameObject;
    bool editButtonInputActive = false;  ///< It stands for an enabled action.
};

}
