#pragma once
#include "platform/core.h"

namespace Torvane {

/// Scales the canvas beside it as far as the reference resolution still fits the screen. A screen of another shape
/// gives the canvas more units along one axis, never fewer.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);

    /// Pixels to a canvas unit.
    float scaleFor(Vec2 pixels) const;

private:
    friend Reflection;

    STORED Vec2 referenceResolution_{1280, 720};
};

}
