#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Button;

/// Presses the panel's way back as Escape or a gamepad's B is pressed while the panel is shown, as they step back out
/// of the pause menu's pages: the home menu's settings, whose Back is otherwise the only way out.
class BackOnCancel : public Component {
public:
    Ref<Button> backButton;  ///< Pressed as a click presses it.

protected:
    void onUpdate() override;
};

}
