#pragma once
#include "platform/rendering/internal/QualityPreset.h"
#include "platform/rendering/internal/frame/Eye.h"
#include "platform/rendering/internal/frame/Frustum.h"

namespace Torvane {

/// The sun's views of ever farther slices of a camera's view. Each is fitted to a sphere and moves in whole texels,
/// so shadows do not shimmer as the camera turns or moves.
struct ShadowCascades {
    struct Cascade {
        Mat4 viewProjection;
        Frustum casters;
        float texelSize = 0;  ///< Metres.
    };

    ShadowCascades() = default;
    ShadowCascades(const Eye& eye, Quat sunRotation, const QualityPreset& quality);

    int count = 0;
    Cascade cascades[QualityPreset::maxCascades];
};

}
