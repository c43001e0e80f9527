/*
 * Paints a sprite or plain colour in one of three ways: as a fan of triangles for a radial fill,
 * as nine slices when corners have a size, or else as one quad. The fill method is looked at
 * first, so a radial fill ignores the corner size. Areas and texture coordinates are cut by
 * fractions counted from the bottom left.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/rendering/Sprite.h"
#include "platform/ui/graphics/WidgetPainter.h"

namespace Torvane {
namespace {

/// Where the line from the middle of the unit square, at an angle clockwise from the top, meets its edge.
Vec2 pointOnSquare(float degrees)
{
    const Vec2 direction(Math::sin(degrees * Math::degToRad), Math::cos(degrees * Math::degToRad));
    // Dividing by the longer component stretches the direction to the edge of a square from -1 to
    // 1, which is then mapped to 0 to 1. So 0 degrees gives (0.5, 1), and 45 gives the corner (1,
    // 1).
    return (Vec2::one + direction / Math::max(Math::abs(direction.x), Math::abs(direction.y))) / 2;
}

/// The part of a rectangle that is given in fractions of it.
Rect partOf(Rect whole, Rect fractions)
{
    return Rect::fromMinMax(whole.pointAt(fractions.min()), whole.pointAt(fractions.max()));
}

}

void Image::paint(WidgetPainter& painter) const
{
    Rect area = rectTransform()->rect();
    const Rect uv = sprite_ ? sprite_->uvRect() : WidgetPainter::wholeTexture;
    // Fitted before filling, so that the fill amount is a share of the visible picture.
    if (sprite_ && preserveAspect) area = fitAspect(area, sprite_->size());
    painter.setTexture(sprite_ ? sprite_->texture.get() : nullptr);

    if (fillMethod == FillMethod::clockwise || fillMethod == FillMethod::anticlockwise) {
        paintRadial(painter, area, uv);
    } else if (sprite_ && cornerSize > 0) {
        // Only the area is cut, so a partly filled bar keeps both its ends. The plain quad below
        // cuts the texture too, and so uncovers the picture without squeezing it.
        paintSliced(painter, partOf(area, filledFractions()), uv);
    } else {
        painter.quad(partOf(area, filledFractions()), partOf(uv, filledFractions()), color());
    }
}

Rect Image::filledFractions() const
{
    switch (fillMethod) {
    case FillMethod::fromLeft: return {0, 0, fillAmount_, 1};
    case FillMethod::fromRight: return {1 - fillAmount_, 0, fillAmount_, 1};
    case FillMethod::fromBottom: return {0, 0, 1, fillAmount_};
    case FillMethod::fromTop: return {0, 1 - fillAmount_, 1, fillAmount_};
    default: return {0, 0, 1, 1};
    }
}

void Image::paintSliced(WidgetPainter& painter, Rect area, Rect uv) const
{
    if (area.isEmpty()) return;

    const Vec4 border = sprite_->border;
    const bool hasBorder = border != Vec4();
    // The border holds left, bottom, right and top. Without one, the halves meet in the middle,
    // and the line where they meet is what stretches.
    const Vec2 lowPixels = hasBorder ? Vec2(border.x, border.y) : sprite_->size() / 2;
    const Vec2 highPixels = hasBorder ? Vec2(border.z, border.w) : sprite_->size() / 2;
    const Vec2 uvEdges[] = {uv.min(), uv.pointAt(lowPixels / sprite_->size()),
                            uv.pointAt(Vec2::one - highPixels / sprite_->size()), uv.max()};

    // Corners shrink rather than overlap, so a nearly empty bar stays round.
    const float wantedScale = cornerSize / Math::max(lowPixels.x, lowPixels.y, highPixels.x, highPixels.y);
    // Units per pixel, limited for each axis alone: with borders of 16 and 16 pixels, a width of
    // 10 allows 10 / 32, so each corner gets 5 and they just touch.
    const Vec2 scale = Vec2::min(Vec2::one * wantedScale, area.size() / (lowPixels + highPixels));
    const Vec2 edges[] = {area.min(), area.min() + lowPixels * scale, area.max() - highPixels * scale, area.max()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vec2* lines) {
                return Rect::fromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            painter.quad(slice(edges), slice(uvEdges), color());
        }
    }
}

void Image::paintRadial(WidgetPainter& painter, Rect area, Rect uv) const
{
    // No triangle spans more than an eighth of the turn, so none cuts off a corner.
    constexpr float eighth = 45;

    const float sweep = 360 * fillAmount_;
    // An anticlockwise fill is drawn clockwise from its far end: a quarter from the top runs from
    // 270 to 360 degrees.
    float angle = Math::repeat(fillMethod == FillMethod::clockwise ? fillStartAngle : fillStartAngle - sweep, 360);
    const float end = angle + sweep;
    while (angle < end) {
        // The next multiple of 45 beyond the angle, so 50 leads to 90 and 90 to 135. The corners
        // lie on such multiples.
        const float next = Math::min(end, (Math::floor(angle / eighth) + 1) * eighth);
        painter.triangle(area, uv, {Vec2::one / 2, pointOnSquare(angle), pointOnSquare(next)}, color());
        angle = next;
    }
}

}
