#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Text;

/// Shows the running level's objective, in the current language, in a line that the player reads it in: the popup
/// that opens the level, and the pause menu, where it can be read again once the popup has gone. It sits beside the
/// text, reads the objective each time the text is shown, and follows it while the text shows: a level whose
/// objective names the controls changes it as the player takes up a gamepad or goes back to the keys.
class CurrentObjective : public Component {
public:
    Ref<Text> line;  ///< Missing: the first text on this object or below it.

    /// Writes the level's objective into the line, with the line's language checker keyed to it.
    void showObjective();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    std::string shown;  ///< The objective last written, as the level gives it.
};

}
