#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A prompt that shows which keys or gamepad buttons act in some situation. Any of its objects may be missing.
struct screenActionInfo {
    std::string screenActionName;
    Ref<SceneObject> screenActionsGameObject;  ///< Its root.
    bool isMainGameScreenActionPanel = false;  ///< The screen to show when no other is.
    bool mainGameScreenActionPanelActive = false;
    Ref<SceneObject> mainScreenActionGameObject;  ///< For keyboard and mouse.
    bool hasSecondaryActionPanel = false;
    Ref<SceneObject> secondaryActionPanelGameObject;
    Ref<SceneObject> screenActionsGamepadGameObject;
    Ref<SceneObject> secondaryActionPanelGamepadGameObject;
};

}
