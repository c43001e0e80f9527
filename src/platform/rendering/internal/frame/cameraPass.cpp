/*
 * Draws one camera's view into a target, from the shadow maps through to the image effects. The
 * eye and the sun give the cascades, and the queue of draw steps is built from these and uploaded
 * before anything is drawn. Shadows come first because they set views of their own on the painter,
 * which the camera's view then replaces. The queue, the light list and the effect textures are
 * members, used again by the next camera.
 */
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/FrameRenderer.h"

namespace Torvane {

namespace {

/// An orthographic camera sees the sky as a narrow lens would.
Mat4 skyDirections(const Eye& eye)
{
    // One over a diagonal entry of a perspective projection is the tangent of half the view angle,
    // so clip coordinates scale to directions at depth 1. A 90 degree view gives 1.
    const Vec2 spread =
        eye.isOrthographic() ? Vec2(0.5f, 0.3f) : Vec2(1 / eye.projection(0, 0), 1 / eye.projection(1, 1));
    return Mat4::trs(Vec3::zero, eye.rotation, Vec3(spread, 1));
}

}

void FrameRenderer::drawCamera(const Camera& camera, RenderTarget& target)
{
    const Rect pixels = camera.pixelRect();
    if (pixels.isEmpty()) return;

    const QualityPreset& quality = QualityPreset::current();
    const Eye eye{camera.transform()->position(), camera.transform()->rotation(), camera.projectionMatrix()};
    const Sun sun = Sun::ofWorld();
    // If the sun gives no light or no shadow, the cascades stay empty with a count of 0, and the
    // loops over them do nothing.
    const bool shadowed = camera.drawShadows && sun.intensity > 0 && sun.shadowStrength > 0;
    const ShadowCascades cascades = shadowed ? ShadowCascades(eye, sun.rotation, quality) : ShadowCascades();

    queue_.build(camera, eye, cascades);
    painter_.upload(queue_);
    drawShadows(cascades);

    ViewUniforms view(eye.viewProjection(), eye.position, pixels.size());
    view.clipToDirection = skyDirections(eye);
    view.setSky(RenderWorld::current().environment(), sun, camera.drawFog);
    view.setShadows(cascades, sun, quality);
    addLocalLights(eye, view);

    const PixelRect area = PixelRect::covering(pixels);
    painter_.setTarget(target.drawable(), area);
    painter_.setView(view);
    clearFor(camera);
    drawSteps(false);
    // Comes before the transparent steps, which need the sky behind them to blend with.
    if (camera.clear == Camera::Clear::sky)
        painter_.drawFullScreen(*RenderWorld::current().stockMaterial(StockMaterial::sky));
    drawSteps(true);
    applyImageEffects(camera, target, area);
}

void FrameRenderer::drawShadows(const ShadowCascades& cascades)
{
    const QualityPreset& quality = QualityPreset::current();
    shadowMap_.prepare(quality.shadowMapSize, quality.cascadeCount);

    const auto receives = [](const DrawStep& step) { return step.call.receivesShadows; };
    // Without a receiver in view no shadow could be seen, so the layers are not drawn at all.
    if (std::ranges::none_of(queue_.viewSteps(), receives)) return;

    for (int index = 0; index < cascades.count; ++index) {
        shadowMap_.beginLayer(index);
        painter_.setView({cascades.cascades[index].viewProjection, Vec3::zero, Vec2::one});
        for (const DrawStep& step : queue_.shadowSteps(index)) painter_.drawMeshes(step, ShaderPass::shadow);
    }
}

void FrameRenderer::addLocalLights(const Eye& eye, ViewUniforms& view)
{
    const Frustum frustum(view.viewProjection);
    lightsInView_.clear();
    for (const Light* light : RenderWorld::current().lights()) {
        if (light->kind == Light::Kind::directional || light->intensity <= 0 || light->range <= 0) continue;
        // The box takes a full size, so a range of 5 makes it 10 wide and it holds the light's
        // whole sphere. Its corners may touch the view when the sphere does not, which lets in a
        // light too many but never loses one.
        if (frustum.touches({light->transform()->position(), Vec3::one * (2 * light->range)}))
            lightsInView_.push_back(light);
    }

    // Sorts by the distance to the edge of a light's reach, not to its centre. A light 20 away
    // with range 15 scores 5 and goes before one 8 away with range 2, which scores 6. The score is
    // negative when the eye is within range.
    std::ranges::sort(lightsInView_, {}, [&](const Light* light) {
        return Vec3::distance(light->transform()->position(), eye.position) - light->range;
    });
    // Cut after sorting, so the lights left out are those whose reach ends farthest from the eye.
    const size_t count = std::min<size_t>(lightsInView_.size(), QualityPreset::current().localLights);
    for (const Light* light : std::span(lightsInView_).first(count)) view.addLight(*light);
}

void FrameRenderer::clearFor(const Camera& camera)
{
    // A sky camera gets no colour clear, since the sky is drawn over the full area later, but it
    // still needs its depth cleared.
    if (camera.clear == Camera::Clear::color) painter_.clearColor(camera.backgroundColor);
    if (camera.clear != Camera::Clear::nothing) painter_.clearDepth();
}

void FrameRenderer::drawSteps(bool transparent)
{
    const DrawList& geometry = queue_.geometry();
    const ShaderPass pass =
        QualityPreset::current().wideShadowFilter ? ShaderPass::colorWithWideShadows : ShaderPass::color;

    for (const DrawStep& step : queue_.viewSteps()) {
        if (step.transparent != transparent) continue;
        if (step.call.mesh) {
            painter_.drawMeshes(step, pass);
            continue;
        }
        // A step without a mesh stands for a group in the queue's geometry, whose batches lie next
        // to each other from firstBatch on.
        const DrawList::Group& group = geometry.groups()[step.group];
        for (const DrawList::Batch& batch : std::span(geometry.batches()).subspan(group.firstBatch, group.batchCount))
            painter_.drawBatch(batch, pass);
    }
}

void FrameRenderer::applyImageEffects(const Camera& camera, RenderTarget& target, const PixelRect& area)
{
    // Asked first, since listing them allocates.
    if (!camera.getComponent<ImageEffect>()) return;

    List<Ref<ImageEffect>> effects = camera.getComponents<ImageEffect>();
    effects.removeIf([](Ref<ImageEffect> effect) { return !effect->isActiveAndEnabled(); });
    if (effects.empty()) return;

    RenderTexture* source = &effectTextures_[0];
    RenderTexture* destination = &effectTextures_[1];
    for (RenderTexture& texture : effectTextures_) texture.resize(area.width, area.height);
    // The textures are as large as the camera's area but start at 0, 0, so the copy moves the area
    // to the origin.
    Framebuffer& first = source->target().resolved();
    target.resolve().copyTo(first.name(), area, first.area());

    for (Ref<ImageEffect> effect : effects) {
        if (!effect) continue;
        // The destination starts out as a copy of the source, so an effect that draws nothing
        // still passes the picture on.
        blit(*source, *destination, nullptr);
        guarded(*effect, [&] { effect->onRenderImage(source, destination); });
        // One effect's output is the next one's input. After the last swap the result is in
        // source, whichever texture that is.
        std::swap(source, destination);
    }
    // The effects draw into other targets, so the camera's own is set again for the final copy.
    painter_.setTarget(target.drawable(), area);
    painter_.drawFullScreen(*RenderWorld::current().stockMaterial(StockMaterial::copy), source);
}

}
