#pragma once
#include "platform/rendering/Texture.h"

namespace Torvane {

/// An area of a texture, for images and sprite renderers. An image's path loads as a sprite of all of it, and
/// "textures/panel.png#16" as one with a border of 16 pixels all round.
class Sprite : public Asset {
public:
    Ref<Texture> texture;
    Rect rect;  ///< Pixels from the bottom left; empty for the whole texture.
    Vec4 border;  ///< Left, bottom, right and top pixels that do not stretch when sliced.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    /// Of the whole texture; `destroy` it when done.
    static Ref<Sprite> create(Ref<Texture> texture);

    /// In pixels.
    Vec2 size() const;
    Rect uvRect() const;
};

}
