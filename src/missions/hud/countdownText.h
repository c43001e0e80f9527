#pragma once
#include "platform/gameplay.h"

namespace Torvane {

namespace countdown {

/// Whole minutes and the seconds left over, both rounded down: 75.4 s is 1 and 15, and the last frame's -0.02 s is -1
/// and 59.
inline std::pair<int, int> minutesAndSeconds(float totalSeconds)
{
    const int minutes = static_cast<int>(std::floor(totalSeconds / 60));
    const int seconds = static_cast<int>(std::floor(totalSeconds - 60.0f * minutes));
    return {minutes, seconds};
}

/// At least two digits after the sign: 5 is "05" and -1 is "-01".
inline int writeTwoDigits(char* buffer, size_t size, int value)
{
    return value < 0 ? std::snprintf(buffer, size, "-%02d", -value) : std::snprintf(buffer, size, "%02d", value);
}

/// "MM:SS" into the buffer; the length written.
inline size_t write(char (&buffer)[32], float totalSeconds)
{
    const auto [minutes, seconds] = minutesAndSeconds(totalSeconds);
    const int minutesLength = std::clamp(writeTwoDigits(buffer, sizeof buffer, minutes), 0, 15);
    buffer[minutesLength] = ':';
    const size_t left = sizeof buffer - minutesLength - 1;
    const int secondsLength = std::clamp(writeTwoDigits(buffer + minutesLength + 1, left, seconds), 0, int(left) - 1);
    return static_cast<size_t>(minutesLength + 1 + secondsLength);
}

}

/// The time left as minutes and seconds, two digits at least each, both rounded down: 75.4 s is "01:15".
inline std::string countdownText(float totalSeconds)
{
    char buffer[32];
    return std::string(buffer, countdown::write(buffer, totalSeconds));
}

/// Writes it into a text without making a string, so that a running countdown allocates nothing.
inline void writeCountdown(Text& text, float totalSeconds)
{
    char buffer[32];
    text.setText(std::string_view(buffer, countdown::write(buffer, totalSeconds)));
}

}
