/*
 * Fits a root canvas to the screen or to its camera's view, and converts between world and screen
 * points. A change of mode or camera refits it at once, as does enabling it. Outside world mode
 * the conversions rely on the pose and scale that the last fit left.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/internal/CanvasSystem.h"

namespace Torvane {

void Canvas::setRenderMode(RenderMode mode)
{
    renderMode_ = mode;
    fitToScreen();
}

void Canvas::setWorldCamera(Ref<Camera> camera)
{
    worldCamera_ = camera;
    fitToScreen();
}

float Canvas::scaleFactor() const
{
    const auto scaler = getComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled() || renderMode_ == RenderMode::world) return 1;
    return scaler->scaleFor(pixelRect().size());
}

Rect Canvas::pixelRect() const
{
    const Ref<Camera> camera = viewingCamera();
    return camera ? camera->pixelRect() : Rect(Vec2::zero, Screen::size());
}

void Canvas::fitToScreen()
{
    const Rect pixels = pixelRect();
    // An empty viewport would give the canvas no height, by which standBefore() divides.
    if (renderMode_ == RenderMode::world || pixels.isEmpty() || !isRoot()) return;

    const Ref<RectTransform> rectangle = rectTransform();
    rectangle->setAnchors({});
    // In canvas units: 1920 pixels at a factor of 2 are 960 units. This must precede
    // standBefore(), which reads the size back.
    rectangle->setSizeDelta(pixels.size() / scaleFactor());
    // effectiveMode() gives camera mode only when there is a camera, so the dereference holds.
    if (effectiveMode() == RenderMode::camera) return standBefore(*worldCamera_);

    const Vec3 center(pixels.center());
    if (rectangle->position() != center || rectangle->forward() != Vec3::forward || rectangle->up() != Vec3::up) {
        rectangle->setPose(center, Quat::identity);
    }
    setWorldScale(scaleFactor());
}

void Canvas::standBefore(const Camera& camera)
{
    const Ref<Transform> eye = camera.transform();
    // Half the height that the camera sees at the canvas's distance. With 60 degrees at distance 1
    // it is about 0.577, so a canvas 1080 units high is scaled by about 0.00107.
    const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                 : planeDistance * Math::tan(camera.fieldOfView / 2 * Math::degToRad);
    transform()->setPose(eye->position() + eye->forward() * planeDistance, eye->rotation());
    setWorldScale(2 * halfHeight / rectTransform()->size().y);
}

void Canvas::setWorldScale(float scale)
{
    const Ref<Transform> parent = transform()->parent();
    // Divides out the parent's scale: for 2 in the world under a parent of 4, the local scale is
    // 0.5.
    const Vec3 local = Vec3::unscale(Vec3::one * scale, parent ? parent->worldScale() : Vec3::one);
    if (!local.equalsExactly(transform()->localScale())) transform()->setLocalScale(local);
}

Ref<Canvas> Canvas::rootOf(Ref<Transform> transform)
{
    Ref<Canvas> outermost;
    // Goes on to the top, so an outer canvas replaces an inner one.
    for (; transform; transform = transform->parent()) {
        if (const auto canvas = transform->getComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Canvas::RenderMode Canvas::effectiveMode() const
{
    return renderMode_ == RenderMode::camera && !worldCamera_ ? RenderMode::overlay : renderMode_;
}

Ref<Camera> Canvas::viewingCamera() const
{
    if (renderMode_ == RenderMode::overlay) return nullptr;
    // Camera mode without a camera gives null and not the main camera, so pixelRect() falls back
    // to the whole screen.
    return worldCamera_ || renderMode_ == RenderMode::camera ? worldCamera_ : Camera::main();
}

Mat4 Canvas::worldToScreenMatrix() const
{
    // The canvas's origin lies at the centre of its pixels. With a factor of 2 and the centre at
    // (960, 540), the local point (10, 0) lands on (980, 540).
    const Mat4 canvasToScreen = Mat4::trs(Vec3(pixelRect().center()), Quat::identity, Vec3::one * scaleFactor());
    return canvasToScreen * transform()->localToWorld().inverse();
}

Vec2 Canvas::worldToScreen(Vec3 worldPoint) const
{
    if (renderMode_ != RenderMode::world) return worldToScreenMatrix().transformPoint(worldPoint).xy();

    const Ref<Camera> camera = viewingCamera();
    return camera ? camera->worldToScreenPoint(worldPoint).xy() : Vec2::zero;
}

std::optional<Ray> Canvas::rayThrough(Vec2 screenPoint) const
{
    if (renderMode_ != RenderMode::world) {
        // Undoes worldToScreenMatrix() down to canvas units. The rays are parallel, all along the
        // canvas's forward axis.
        const Vec2 onCanvas = (screenPoint - pixelRect().center()) / scaleFactor();
        return Ray(transform()->transformPoint(Vec3(onCanvas)), transform()->forward());
    }

    const Ref<Camera> camera = viewingCamera();
    if (!camera) return std::nullopt;
    return camera->screenPointToRay(screenPoint);
}

void Canvas::onEnable()
{
    CanvasSystem::current().add(this);
    fitToScreen();
}

void Canvas::onDisable()
{
    CanvasSystem::current().remove(this);
}

}
