#pragma once
#include "platform/core.h"

namespace Torvane {

/// How a rectangle hangs in its parent's. All three are fractions: (0, 0) is the bottom left, (1, 1) the top right.
/// Asset files may give a name instead, such as `topLeft`, `fill` or `bottomEdge`.
struct Anchors {
    Vec2 min{0.5f, 0.5f};  ///< In the parent. Along an axis where `min` and `max` differ, the rectangle stretches.
    Vec2 max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< In the rectangle itself: where its position is, and what it turns and scales about.

    static constexpr Anchors at(Vec2 point) { return {point, point, point}; }
    static constexpr Anchors fill() { return {Vec2::zero, Vec2::one}; }
};

/// The transform of a widget: a rectangle placed against its parent's rectangle, in canvas units. Its position, local
/// or in the world, is its pivot's and can be set as any transform's. On an overlay canvas the world is in pixels.
class RectTransform : public Transform, public BlocksOf<RectTransform> {
public:
    using BlocksOf<RectTransform>::operator new;
    using BlocksOf<RectTransform>::operator delete;

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);

    /// The size, less the distance between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 sizeDelta);

    const Anchors& anchors() const { return anchors_; }
    Vec2 anchorMin() const { return anchors_.min; }
    Vec2 anchorMax() const { return anchors_.max; }
    Vec2 pivot() const { return anchors_.pivot; }
    void setAnchors(const Anchors& anchors);
    void setAnchorMin(Vec2 anchor) { setAnchors({anchor, anchors_.max, anchors_.pivot}); }
    void setAnchorMax(Vec2 anchor) { setAnchors({anchors_.min, anchor, anchors_.pivot}); }
    void setPivot(Vec2 pivot) { setAnchors({anchors_.min, anchors_.max, pivot}); }

    /// The size that results from the anchors and `sizeDelta`.
    Vec2 size() const;
    void setSize(Vec2 size) { setSizeDelta(size - stretch()); }

    /// In its own space, where the pivot is (0, 0).
    Rect rect() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

    // Against the screen, in pixels, on any kind of canvas

    Vec2 screenCenter() const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    /// The point of the rectangle's plane under a screen point, in its own space; none when it is seen edge on.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> intersectPlane(const Ray& worldRay) const;

    void afterFieldWritten() override;

    void onCreate() override;

protected:
    void afterLocalPositionSet() override;
    void afterParentSet(Keep keep, Ref<Transform> formerParent) override;

private:
    friend Reflection;

    Rect parentRect() const;
    Vec2 stretch() const;
    Vec2 anchorPoint() const;
    void place();
    void placeWithChildren();

    STORED Anchors anchors_;
    STORED Vec2 anchoredPosition_;
    STORED Vec2 sizeDelta_;
};

}
