#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Names the parts of the template from which the rebinding menu's pages are copied.
class editInputPanelInfo : public Component {
public:
    Ref<SceneObject> editInputPanel;
    Ref<SceneObject> buttonPrefab;  ///< The template of a row, with an `editButtonInput`.
    Ref<SceneObject> bottomGameObject;  ///< Kept after the rows.
    Ref<Transform> buttonsParent;
};

}
