#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows what speaks to the device the game runs on, and hides the rest: what a phone's thumbs press, or a desktop's
/// keys, mouse and window. A help text that names keys, for one, has a phone's version beside it.
class ShownForTheDevice : public Component {
public:
    List<Ref<SceneObject>> desktop;  ///< Shown off a phone only.
    List<Ref<SceneObject>> phone;  ///< Shown on a phone only.

protected:
    void onEnable() override;
};

}
