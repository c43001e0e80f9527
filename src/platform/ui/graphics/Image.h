#pragma once
#include "platform/ui/graphics/Graphic.h"

namespace Torvane {

class Sprite;

/// Shows a sprite, or a plain rectangle without one: whole, sliced, or partly filled.
class Image : public Graphic {
public:
    enum class FillMethod { none, fromLeft, fromRight, fromBottom, fromTop, clockwise, anticlockwise };

    /// Above 0, the sprite is sliced: its corners are drawn this many units large, and only the rest stretches. The
    /// corners are what the sprite's border marks, or its four quarters when it has none.
    float cornerSize = 0;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::none;
    float fillStartAngle = 0;  ///< Of a radial fill, in degrees clockwise from the top.

    Ref<Sprite> sprite() const { return sprite_; }
    void setSprite(Ref<Sprite> sprite) { sprite_ = sprite; }

    /// How much is shown, from 0 to 1, when there is a fill method.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Math::isNaN(amount) ? 0 : Math::clamp01(amount); }

    void paint(WidgetPainter& painter) const override;

private:
    friend Reflection;

    Rect filledFractions() const;
    void paintSliced(WidgetPainter& painter, Rect area, Rect uv) const;
    void paintRadial(WidgetPainter& painter, Rect area, Rect uv) const;

    STORED Ref<Sprite> sprite_;
    STORED float fillAmount_ = 1;
};

}
