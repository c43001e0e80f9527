#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows the one of two objects that speaks to the device the game runs on: what a phone's thumbs press, or a
/// desktop's keys and mouse. A help text that names keys, for one, has a phone's version beside it.
class ShownForTheDevice : public Component {
public:
    Ref<SceneObject> desktop;  ///< Shown off a phone.
    Ref<SceneObject> phone;  ///< Shown on a phone.

protected:
    void onEnable() override;
};

}
