/*
 * Holds a colour as four floats and does its arithmetic channel by channel, mostly by way of
 * `Vec4`. Results are not clamped, so sums may leave 0..1 until `toHex` limits them. Alpha takes
 * part like any other channel, which matters when colours are scaled or subtracted.
 */
#pragma once
#include "platform/math/Vec4.h"

#include <optional>
#include <string>
#include <string_view>

namespace Torvane {

/// A colour with straight alpha, each channel normally in 0..1. The default is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Only declared here, since `Color` is still incomplete inside its own body; the values follow
    // the class.
    static const Color clear;
    static const Color black;
    static const Color gray;
    static const Color white;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;

    constexpr Color() = default;
    // Alpha defaults to 1 here, whereas a `Color` made without arguments has alpha 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    /// From channels in 0..255.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) { return Color(Vec4(r, g, b, a) / 255); }
    /// Hue, saturation and value are all in 0..1.
    static Color fromHsv(float hue, float saturation, float value);
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> fromHex(std::string_view text);
    /// "RRGGBBAA".
    std::string toHex() const;
    constexpr Vec4 toVec4() const { return {r, g, b, a}; }

    // With straight alpha, the other channels need no rescaling when alpha changes.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Arithmetic works on all four channels, alpha included.

    friend constexpr Color operator+(Color x, Color y) { return Color(x.toVec4() + y.toVec4()); }
    // Alpha is subtracted too: `white - black` is white with alpha 0.
    friend constexpr Color operator-(Color x, Color y) { return Color(x.toVec4() - y.toVec4()); }
    // Tints one colour by the other; `white` leaves a colour unchanged.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Fades as well as darkens: `red * 0.5f` is (0.5, 0, 0, 0.5). Follow it with `withAlpha` to
    // keep the opacity.
    friend constexpr Color operator*(Color color, float factor) { return Color(color.toVec4() * factor); }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    friend constexpr Color operator/(Color color, float divisor) { return Color(color.toVec4() / divisor); }
    // The compound forms go through the binary operators, so a change there reaches both.
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr bool operator==(Color x, Color y) { return x.toVec4() == y.toVec4(); }

    static constexpr Color lerp(Color from, Color to, float t)
    {
        return Color(Vec4::lerp(from.toVec4(), to.toVec4(), t));
    }
    // Outside 0..1 this extrapolates: from `black` to `white` at t = 2 gives 2 in red, green and
    // blue, with alpha still 1.
    static constexpr Color lerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

// `inline` lets several source files include these definitions without clashing at link time. The
// alpha of 0 is written out because the constructor would otherwise make it 1.
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

}
