/*
 * Converts colours from hue, saturation and value, and to and from hexadecimal text.
 */
#include "platform/math/Color.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace Torvane {

Color Color::fromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float peakHue) {
        // A channel is full within 60 degrees of its peak and fades out by 120. Hue 1/6 is 60
        // degrees: red and green are full, and blue, 180 away, falls to `value * (1 -
        // saturation)`.
        const float sixthsFromPeak = Math::abs(Math::deltaAngle(hue * 360, peakHue)) / 60;
        return value * (1 - saturation * Math::clamp01(sixthsFromPeak - 1));
    };
    return {channel(0), channel(120), channel(240)};
}

std::optional<Color> Color::fromHex(std::string_view text)
{
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, packed, 16).ptr != end) return std::nullopt;
    // Six digits carry no alpha, so an opaque one is appended.
    if (text.size() == 6) packed = packed << 8 | 0xFF;

    const auto byte = [&](int shift) { return static_cast<int>(packed >> shift & 0xFF); };
    return fromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::string Color::toHex() const
{
    // Clamping keeps each channel to two digits, so eight and the terminator fill `text`.
    const auto byte = [](float channel) { return Math::roundToInt(Math::clamp01(channel) * 255); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return text;
}

}
