#pragma once

/// How much is spent on the picture. The choice lasts through scene loads.
namespace Torvane::QualitySettings {

inline constexpr int levelCount = 3;

/// From 0, for weak phones, to 2, the default.
int level();
/// Also goes back to that level's anti-aliasing.
void setLevel(int level);

/// Samples for each pixel: 0, 2, 4 or 8.
int antiAliasing();
void setAntiAliasing(int samples);

}
