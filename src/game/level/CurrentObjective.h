#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Text;

/// Shows the running level's objective again, in the current language, wherever the player looks for it once its popup
/// has gone: in the pause menu. It sits beside the text, and reads the objective each time the text is shown.
class CurrentObjective : public Component {
public:
    Ref<Text> line;  ///< Missing: the first text on this object or below it.

    /// Writes the level's objective into the line, with the line's language checker keyed to it.
    void showObjective();

protected:
    void onEnable() override;
};

}
