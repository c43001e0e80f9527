/*
 * Keeps a quality level and an optional anti-aliasing override for each world, and looks up the
 * preset that the renderer follows.
 */
#include "platform/rendering/QualitySettings.h"

#include "platform/core.h"
#include "platform/rendering/internal/QualityPreset.h"

namespace Torvane {

namespace {

// Indexed by level, weakest first. `setLevel` clamps its argument, so 7 picks the last preset.
constexpr QualityPreset presets[QualitySettings::levelCount] = {
    {
        .antiAliasing = 2,
        .shadowMapSize = 1024,
        .cascadeCount = 1,
        .cascadeEnds = {32},
        .localLights = 4,
        .smallestDetail = 0.012f,
    },
    {
        .antiAliasing = 4,
        .shadowMapSize = 1536,
        .cascadeCount = 2,
        .cascadeEnds = {16, 70},
        .localLights = 8,
        .smallestDetail = 0.005f,
    },
    {
        .antiAliasing = 4,
        .shadowMapSize = 2048,
        .cascadeCount = 3,
        .cascadeEnds = {12, 42, 150},
        .wideShadowFilter = true,
        .localLights = 16,
        .smallestDetail = 0.002f,
    },
};

PerWorld<int> chosenLevel(QualitySettings::levelCount - 1);
PerWorld<std::optional<int>> chosenAntiAliasing;

}

const QualityPreset& QualityPreset::current()
{
    return presets[*chosenLevel];
}

int QualitySettings::level()
{
    return *chosenLevel;
}

void QualitySettings::setLevel(int level)
{
    *chosenLevel = Math::clamp(level, 0, levelCount - 1);
    // Without this an earlier override would outlast the change of level.
    chosenAntiAliasing->reset();
}

int QualitySettings::antiAliasing()
{
    // An override of 0 still counts as a choice: at level 2 the result is 0 after
    // `setAntiAliasing(0)`, but 4 when nothing was chosen.
    return chosenAntiAliasing->value_or(QualityPreset::current().antiAliasing);
}

void QualitySettings::setAntiAliasing(int samples)
{
    *chosenAntiAliasing = Math::clamp(samples, 0, 8);
}

}
