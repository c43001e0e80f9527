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
    /// Shown off a phone in place of `desktop` from a gamepad's press on, until a key is pressed or the mouse moves
    /// again, or the gamepad is unplugged. A mouse button alone may be the gamepad's cursor clicking.
    List<Ref<SceneObject>> gamepad;
    /// `desktop` names keys, which a gamepad's player does not press: it is hidden while he plays, with nothing in
    /// its place when `gamepad` is empty. Otherwise `desktop` stays whatever was pressed, unless `gamepad` has objects.
    bool namesKeys = false;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    bool followsTheGamepad() const { return namesKeys || !gamepad.empty(); }
    void show();

    bool shownForGamepad = false;
};

}
