#pragma once

namespace Torvane {

/// What a quality level stands for.
struct QualityPreset {
    static constexpr int maxCascades = 3;

    static const QualityPreset& current();

    int antiAliasing = 0;
    int shadowMapSize = 0;
    int cascadeCount = 0;
    float cascadeEnds[maxCascades] = {};  ///< Metres from the camera.
    bool wideShadowFilter = false;
    int localLights = 0;
    float smallestDetail = 0;  ///< Things smaller than this fraction of the view's height are left out.
};

}
