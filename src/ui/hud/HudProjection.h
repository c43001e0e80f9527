#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;

/// Finds where things in the world belong on a player's HUD, whichever kind of canvas draws it.
class HudProjection {
public:
    struct Point {
        Vec3 screen;  ///< Pixels, and the depth in front of the camera.
        Vec2 fromCenter;  ///< In the canvas's units when a camera draws it, otherwise in pixels.
        bool inFront = false;
        bool onScreen = false;

        /// Which way to turn to find it, also when it is behind.
        Vec2 direction() const { return screen.z < 0 ? -fromCenter : fromCenter; }
    };

    HudProjection(Ref<Camera> camera, bool usingScreenSpaceCamera, Vec2 canvasSize);

    /// With the rig's own camera, unless another is given.
    explicit HudProjection(playerCamera& rig, Ref<Camera> camera = nullptr);

    Point project(Vec3 worldPosition) const;
    void place(RectTransform& widget, const Point& point) const;

    /// Puts the widget in the point's direction, on a frame that is `reach` times the size of the screen.
    void placeAtEdge(RectTransform& widget, const Point& point, float reach) const;

private:
    Vec2 size() const { return usingScreenSpaceCamera_ ? canvasSize_ : Vec2(Screen::size()); }
    void placeFromCenter(RectTransform& widget, Vec2 offset) const;

    Ref<Camera> camera_;
    bool usingScreenSpaceCamera_;
    Vec2 canvasSize_;
};

}
