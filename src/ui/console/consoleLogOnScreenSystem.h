#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows the game's log lines in a text, newest first.
class consoleLogOnScreenSystem : public Component {
public:
    Ref<Text> consoleLogText;
    int maxTextLength = 3000;  ///< Past this, the log keeps only its newest part.
    int textLenghtToRemoveOnMaxAmount = 2500;  ///< How much of it.
    std::string output;  ///< The last line.

    /// Every line since the program began, newest first.
    static inline PerWorld<std::string> myLog;

    void Log(std::string logString, std::string stackTrace, LogLevel type);

protected:
    void onEnable() override;
    void onDisable() override;
    /// The text shows the log as the interface is drawn.
    void onLateUpdate() override;
};

}
