#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows what speaks to the device the game runs on, and hides the rest: what a phone's thumbs press, or a desktop's
/// keys, mouse and window. A help text that names keys, for one, has a phone's version beside it, and may have a
/// gamepad's, which stands in for the keys' while the gamepad is what the player last pressed.
class ShownForTheDevice : public Component {
public:
    List<Ref<SceneObject>> desktop;  ///< Shown off a phone only; while `gamepad` stands in for them, hidden.
    List<Ref<SceneObject>> phone;  ///< Shown on a phone only.
    /// Shown off a phone in place of `desktop` from a gamepad's press on, until a key, a mouse button or the mouse
    /// moves again. Left empty, `desktop` is shown whatever was pressed.
    List<Ref<SceneObject>> gamepad;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void show();

    bool shownForGamepad = false;
};

}
