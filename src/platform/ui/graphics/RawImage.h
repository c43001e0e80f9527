#pragma once
#include "platform/ui/graphics/Graphic.h"

namespace Torvane {

class Texture;

/// Shows a texture, such as an item's icon or a camera's target. Without one it is a plain rectangle.
class RawImage : public Graphic {
public:
    bool preserveAspect = false;
    bool hideWhenEmpty = false;  ///< Draws nothing while there is no texture.

    Ref<Texture> texture() const { return texture_; }
    void setTexture(Ref<Texture> texture) { texture_ = texture; }

    /// The part of the texture that is shown, in fractions from its bottom left.
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect rect) { uvRect_ = rect; }

    void paint(WidgetPainter& painter) const override;

private:
    friend Reflection;

    STORED Ref<Texture> texture_;
    STORED Rect uvRect_{0, 0, 1, 1};
};

}
