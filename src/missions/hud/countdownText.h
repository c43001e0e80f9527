#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The time left as minutes and seconds, two digits at least each, both rounded down: 75.4 s is "01:15".
inline std::string countdownText(float totalSeconds)
{
    const int minutes = static_cast<int>(std::floor(totalSeconds / 60));
    const int seconds = static_cast<int>(std::floor(totalSeconds - 60.0f * minutes));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

/// Writes it into a text without making a string, so that a running countdown allocates nothing.
inline void writeCountdown(Text& text, float totalSeconds)
{
    const int minutes = static_cast<int>(std::floor(totalSeconds / 60));
    const int seconds = static_cast<int>(std::floor(totalSeconds - 60.0f * minutes));
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    text.setText(std::string_view(buffer, static_cast<size_t>(std::clamp(length, 0, 31))));
}

}
