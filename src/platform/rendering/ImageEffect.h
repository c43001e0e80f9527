#pragma once
#include "platform/rendering/RenderTexture.h"

namespace Torvane {

/// The base of a component that filters the picture of the camera on its object, while it is enabled.
class ImageEffect : public Component {
public:
    /// The camera's post-processing pass. Fill `destination` with `Graphics::blit`; left alone, it gets the source.
    /// Called only when a picture is really drawn.
    virtual void onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;
};

}
