#pragma once
#include "platform/core.h"
#include "platform/rendering/DrawList.h"

namespace Torvane {

/// Takes flat shapes in a widget's own space and puts them into a draw list.
class WidgetPainter {
public:
    static constexpr Rect wholeTexture{0, 0, 1, 1};

    /// For the overlay, inside a viewport.
    WidgetPainter(DrawList& list, const Mat4& worldToScreen, Rect viewport);

    /// For the scene, as a camera sees it.
    WidgetPainter(DrawList& list, const Camera& camera, bool depthTest);

    // For graphics

    /// None draws plain colour.
    void setTexture(const Texture* texture);
    void quad(Rect area, Rect uv, Color color);

    /// The part of such a quad that lies between three points, each in fractions of the area.
    void triangle(Rect area, Rect uv, const std::array<Vec2, 3>& points, Color color);

    /// About how many pixels high a unit comes out.
    float pixelsPerUnit() const;

    /// Whether shapes come out upright and evenly scaled on the screen, so that texels can meet pixels.
    bool isPixelAligned() const;

    /// The nearest height that falls between two rows of pixels; unchanged unless pixel aligned.
    float snapToRow(float y) const;

    // For canvases

    void beginWidget(const Transform& transform, float alpha = 1, const Material* material = nullptr);

    /// Until `endMaskChange`, shapes are not drawn but narrow the mask, or widen it again.
    void beginMaskChange(MaskAction action) { state_.maskAction = action; }
    void endMaskChange();

private:
    DrawVertex vertex(Rect area, Rect uv, Vec2 point, Color color) const;

    DrawList& list_;
    const Camera* camera_ = nullptr;
    DrawState state_;
    Mat4 worldToTarget_;
    Mat4 localToTarget_;
    float alpha_ = 1;
};

/// The largest rectangle of a picture's shape that fits in the middle of an area.
Rect fitAspect(Rect area, Vec2 pictureSize);

}
