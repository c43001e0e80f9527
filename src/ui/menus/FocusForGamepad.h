#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives a gamepad's player the focus on a device's panel the moment it shows, where the selection would otherwise
/// wait for his first press of the D-pad or the stick, and A would press a button that showed nothing: a lift's floors
/// panel, a terminal's keys. The pause menu's screens and the dialogs select their own. While no gamepad is in use it
/// selects nothing, so that a mouse's player sees no focus he did not ask for.
class FocusForGamepad : public Component {
public:
    // Settings
    Ref<SceneObject> widget;  ///< When empty, the last usable control below this object that starts the selection.
    bool focusOnEnable = true;  ///< Otherwise only `focus` gives it, as when the panel shows all along.

    /// At the end of this frame, once the panel's own events have made its controls usable.
    void focus();

protected:
    void onEnable() override;

private:
    Routine focusAtEndOfFrame();
    Ref<SceneObject> findTarget() const;
    RoutineHandle focusRoutine;
};

}
