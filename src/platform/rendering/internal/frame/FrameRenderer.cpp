/*
 * Draws a whole picture: cameras with a target texture first, so that the screen's cameras can
 * show those textures at once, then the screen's own cameras, then the overlay on the resolved
 * result. One painter serves all of these and keeps its target between calls, so blit and
 * drawOverlay each set their own. Its counters run from the reset at the start of drawScreen to
 * the copy at the end, and so take in texture cameras and overlay too.
 */
#include "platform/rendering/internal/frame/FrameRenderer.h"

#include "platform/input/Screen.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/QualitySettings.h"
#include "platform/rendering/RenderWorld.h"

namespace Torvane {

FrameRenderer& FrameRenderer::get()
{
    // Never destroyed, as its textures would outlive the table of objects.
    static FrameRenderer& renderer = *new FrameRenderer;
    return renderer;
}

Framebuffer& FrameRenderer::drawScreen()
{
    painter_.stats = {};
    sortCameras();
    for (Ref<Camera> camera : cameras_)
        if (camera && camera->targetTexture) drawToTexture(*camera);

    screen_.prepare(Screen::width(), Screen::height(), QualitySettings::antiAliasing());
    painter_.setTarget(screen_.drawable(), screen_.drawable().area());
    painter_.clearColor(Color::black);
    painter_.clearDepth();
    for (Ref<Camera> camera : cameras_)
        if (camera && !camera->targetTexture) drawCamera(*camera, screen_);

    Framebuffer& picture = screen_.resolve();
    drawOverlay(picture);
    screenStats_ = painter_.stats;
    return picture;
}

void FrameRenderer::drawToTexture(const Camera& camera)
{
    RenderTarget& target = camera.targetTexture->target(QualitySettings::antiAliasing());
    drawCamera(camera, target);
    target.resolve();
}

void FrameRenderer::blit(const Texture& source, RenderTexture& destination, const Material* material)
{
    Framebuffer& target = destination.target().resolved();
    painter_.setTarget(target, target.area());
    painter_.drawFullScreen(material ? *material : *RenderWorld::current().stockMaterial(StockMaterial::copy), &source);
}

void FrameRenderer::sortCameras()
{
    // By insertion, which keeps equal depths in order and, unlike a stable sort, allocates nothing.
    cameras_.clear();
    for (Camera* camera : RenderWorld::current().cameras()) {
        const auto depthOf = [](Ref<Camera> other) { return other->depth; };
        // The place found is before the first greater depth: with 0, 1 and 2 in the list, another
        // 1 goes in after the first 1.
        cameras_.insert(std::ranges::upper_bound(cameras_, camera->depth, {}, depthOf), camera);
    }
}

void FrameRenderer::drawOverlay(Framebuffer& picture)
{
    constexpr float depthRange = 1e5f;  // Widgets may be turned in 3D.

    overlay_.clear();
    for (DrawSource* source : RenderWorld::current().drawSources()) source->drawOverlay(overlay_);
    if (overlay_.batches().empty()) return;

    const Vec2 size = picture.area().toRect().size();
    painter_.setTarget(picture, picture.area());
    // The batches ignore depth, but this also zeroes the stencil, from which their masks count.
    painter_.clearDepth();
    // One unit is one pixel, so in a picture 1000 wide x = 500 is the middle.
    painter_.setView({Mat4::orthographic(0, size.x, 0, size.y, -depthRange, depthRange), Vec3::zero, size});
    painter_.upload(overlay_);
    for (DrawList::Batch batch : overlay_.batches()) {
        // The batch is a copy, so the list itself keeps its state. Without the depth test, later
        // batches cover earlier ones.
        batch.state.depthTest = false;
        painter_.drawBatch(batch, ShaderPass::color);
    }
}

}
