#pragma once
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Sprite.h"

namespace Torvane {

/// A flat picture in the object's x-y plane, seen from both sides. `tint` colours it.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Vec2 size;  ///< In metres; zero takes it from the sprite's pixels.
    bool faceCamera = false;

    Bounds bounds() const override;

protected:
    Ref<Material> defaultMaterial() const override;
    void submit(RenderQueue& queue) override;

private:
    Rect localRect() const;
};

}
