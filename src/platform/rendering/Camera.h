#pragma once
#include "platform/rendering/RenderTexture.h"

namespace Torvane {

/// Shows the scene along its object's forward axis while enabled. Its projections work with no display.
class Camera : public Component {
public:
    /// What is wiped before it draws. With `depth` it draws on top of earlier cameras.
    enum class Clear { sky, color, depth, nothing };

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height, in metres.
    float nearPlane = 0.1f;  ///< Metres.
    float farPlane = 1000;  ///< Metres.

    float depth = 0;  ///< Cameras draw in rising order of depth.
    Rect viewport{0, 0, 1, 1};  ///< Fractions of the screen or target, from the bottom left.
    LayerMask cullingMask = LayerMask::all();
    Clear clear = Clear::sky;
    Color backgroundColor = Color::black;
    bool drawShadows = true;
    bool drawFog = true;
    Ref<RenderTexture> targetTexture;  ///< Drawn into instead of the screen.

    /// The first enabled camera that is tagged "MainCamera".
    static Ref<Camera> main();

    bool sees(int layer) const { return cullingMask.contains(layer); }

    /// The viewport in pixels.
    Rect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }
    float aspect() const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    /// Used in place of the field of view, size and planes until it is reset.
    void setProjectionMatrix(const Mat4& projection) { customProjection_ = projection; }
    void resetProjectionMatrix() { customProjection_.reset(); }

    // Screen points are pixels from the screen's bottom left; viewport points run from 0 to 1 across the viewport.
    // In both, z is metres in front of the camera: negative behind it, where x and y come out mirrored.

    Vec3 worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 point) const;

    // Rays start on the near plane.

    Ray screenPointToRay(Vec2 screen) const { return viewportPointToRay(screenToViewportPoint(Vec3(screen)).xy()); }
    Ray viewportPointToRay(Vec2 point) const;

    /// Draws into `targetTexture` now, enabled or not.
    void render();
    /// What it sees now, at any size and with no overlay. Empty when there is no way to draw.
    Picture capture(int width, int height);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Two points, in the camera's own frame, on the line of sight through a viewport point. The first is nearest.
    std::array<Vec3, 2> lineOfSight(Vec2 point) const;

    std::optional<Mat4> customProjection_;
};

}
