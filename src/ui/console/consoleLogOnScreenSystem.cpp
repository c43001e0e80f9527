/*
 * While enabled, puts each message from the log in front of a shared string and copies that to the
 * text once per frame if it differs.
 */
#include "ui/console/consoleLogOnScreenSystem.h"

namespace Torvane {

void consoleLogOnScreenSystem::onEnable()
{
    Log::messageReceived().addListener(
        this, [this](const std::string& message, LogLevel level) { Log(message, std::string(), level); });
}

void consoleLogOnScreenSystem::onDisable()
{
    Log::messageReceived().removeListeners(this);
}

void consoleLogOnScreenSystem::Log(std::string logString, std::string stackTrace, LogLevel type)
{
    output = logString;
    *myLog = logString + "\n" + *myLog;
    // With the default limits, 3001 characters are cut to the newest 2500.
    if (static_cast<int>(myLog->size()) > maxTextLength)
        *myLog = myLog->substr(0, std::max(0, textLenghtToRemoveOnMaxAmount));
}

void consoleLogOnScreenSystem::onLateUpdate()
{
    if (consoleLogText && consoleLogText->text() != *myLog) consoleLogText->setText(*myLog);
}

}
