#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

class Camera;

/// Draws the widgets below it, parents first and siblings in order, and lets pointers reach them. A canvas inside
/// another one only switches its widgets on and off.
class Canvas : public Widget {
public:
    enum class RenderMode {
        overlay,  ///< Covers the screen. Its world space is pixels from the bottom left corner.
        camera,  ///< Covers its camera's viewport and stands in front of that camera; an overlay without one.
        world,  ///< A rectangle in the scene, read looking along its forward axis.
    };

    int sortingOrder = 0;  ///< Higher is in front. Overlays are in front of all camera canvases.
    float planeDistance = 1;  ///< Metres from the camera, in camera mode.
    bool depthTest = true;  ///< Whether nearer things hide a world canvas.

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);

    /// In world mode, the camera that pointers look through; the main camera when missing.
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void setWorldCamera(Ref<Camera> camera);

    /// Pixels to a canvas unit, as its `CanvasScaler` says; 1 without one, and in world mode.
    float scaleFactor() const;

    /// The part of the screen that it covers or is seen in.
    Rect pixelRect() const;

    /// Takes the size, scale and place that the screen or camera gives it. This happens twice a frame anyway.
    void fitToScreen();

    /// The outermost canvas at or above a transform, active or not.
    static Ref<Canvas> rootOf(Ref<Transform> transform);
    bool isRoot() const { return rootOf(transform()) == this; }

    // Between the world and the screen

    /// The mode that it really works in.
    RenderMode effectiveMode() const;
    Vec2 worldToScreen(Vec3 worldPoint) const;
    std::optional<Ray> rayThrough(Vec2 screenPoint) const;

    /// Not for world mode.
    Mat4 worldToScreenMatrix() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;

    Ref<Camera> viewingCamera() const;
    void standBefore(const Camera& camera);
    void setWorldScale(float scale);

    STORED RenderMode renderMode_ = RenderMode::overlay;
    STORED Ref<Camera> worldCamera_;
};

}
