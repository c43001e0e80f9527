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

    /// Whether the camera sees these bounds near enough for them to take a shadow.
    bool shadesTheView(const Bounds& receiver) const { return count > 0 && shadedView_.touches(receiver); }
    /// Whether the shadow of a caster in these bounds may fall on anything that the camera sees with a shadow, none
    /// of which lies lower than `lowestReceiver`. Each cascade's map holds much that is out of sight, or too far for
    /// a shadow, and whose shadow stays there.
    bool mayShadeTheView(const Bounds& caster, float lowestReceiver) const;

    int count = 0;
    Cascade cascades[QualityPreset::maxCascades];

private:
    Frustum shadedView_;  ///< What the camera sees out to where shadows end.
    float lowestShaded_ = 0;  ///< The height of its lowest corner.
    Vec3 sunDirection_;  ///< The way that the light travels.
    float margin_ = 0;  ///< For the filter's reach and the look-up's lift, in metres.
};

}
