/*
 * Keeps raw pointers to the registered canvases, layouts and text meshes, and walks them to fit,
 * arrange, draw and hit-test. Raycasts and both draw passes start from one sorted list of shown
 * root canvases, rebuilt on each call so that a changed mode, sorting order or position needs no
 * notice. World canvases and text meshes are drawn per camera, the other canvases in the overlay
 * pass.
 */
#include "platform/ui/internal/CanvasSystem.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/WidgetPainter.h"
#include "platform/ui/internal/PointerSystem.h"
#include "platform/ui/internal/SelectionSystem.h"
#include "platform/ui/internal/widgetTree.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/TextMesh.h"

namespace Torvane {
namespace {

using RenderMode = Canvas::RenderMode;

/// Greater for a canvas that is further in front.
std::tuple<int, int, float> depthKey(const Canvas& canvas)
{
    // Compared left to right: mode first, with the lower enum value in front, then sorting order,
    // then nearness. Two world canvases of equal order at distances 5 and 10 get -5 and -10, so
    // the nearer one is in front. Outside world mode, or without a main camera, the distance is 0
    // and ties remain.
    const RenderMode mode = canvas.effectiveMode();
    const Ref<Camera> camera = mode == RenderMode::world ? Camera::main() : nullptr;
    const float distance = camera ? Vec3::distance(camera->transform()->position(), canvas.transform()->position()) : 0;
    return {-static_cast<int>(mode), canvas.sortingOrder, -distance};
}

bool isShown(const Canvas& canvas)
{
    return canvas.effectiveMode() != RenderMode::camera || canvas.worldCamera()->isActiveAndEnabled();
}

bool isRebuiltByParent(const Layout& layout)
{
    // Looks only at the direct parent. In a chain of nested active layouts just the outermost is
    // rebuilt from here, while a parent without an active layout makes its child start a rebuild
    // of its own.
    const Ref<Transform> parent = layout.transform()->parent();
    const Ref<Layout> outer = parent ? parent->getComponent<Layout>() : nullptr;
    return outer && outer->isActiveAndEnabled();
}

}

CanvasSystem::CanvasSystem()
{
    RenderWorld::current().addDrawSource(this);
}

void CanvasSystem::add(Canvas* canvas)
{
    canvases_.push_back(canvas);

    // Systems are made on first use, and from now on there is something for these to do.
    PointerSystem::current();
    SelectionSystem::current();
}

std::span<const WidgetHit> CanvasSystem::raycast(Vec2 screenPoint)
{
    hits_.clear();
    for (const Canvas* canvas : rootsBackToFront()) {
        if (!canvas->pixelRect().contains(screenPoint)) continue;
        if (const std::optional<Ray> ray = canvas->rayThrough(screenPoint)) collectHits(*canvas, *ray, hits_);
    }
    // Hits were gathered from the rearmost canvas to the foremost, and callers expect the front
    // first.
    std::ranges::reverse(hits_);
    return hits_;
}

void CanvasSystem::beginFrame()
{
    fitCanvases();
}

void CanvasSystem::afterLateUpdate()
{
    // Fitted again because scripts may have changed canvases since the frame began, and before the
    // layouts, which are arranged inside them.
    fitCanvases();
    rebuildLayouts();
}

void CanvasSystem::drawInWorld(const Camera& camera, DrawList& list)
{
    for (const Canvas* canvas : rootsBackToFront()) {
        if (canvas->effectiveMode() != RenderMode::world || !camera.sees(canvas->object()->layer())) continue;
        list.beginGroup(canvas->transform()->position(), canvas->sortingOrder);
        WidgetPainter painter(list, camera, canvas->depthTest);
        paintWidgets(*canvas, painter);
    }
    const Ref<Transform> eye = camera.transform();
    for (const TextMesh* text : textMeshes_) {
        if (!camera.sees(text->object()->layer())) continue;
        // An orthographic camera looks along one direction everywhere, so its position says
        // nothing about which side of the text it sees.
        if (camera.orthographic ? !text->isReadableAlong(eye->forward()) : !text->isReadableFrom(eye->position()))
            continue;
        list.beginGroup(text->transform()->position());
        WidgetPainter painter(list, camera, text->depthTest);
        painter.beginWidget(*text->transform());
        text->paint(painter);
    }
}

void CanvasSystem::drawOverlay(DrawList& list)
{
    for (const Canvas* canvas : rootsBackToFront()) {
        if (canvas->effectiveMode() == RenderMode::world) continue;
        WidgetPainter painter(list, canvas->worldToScreenMatrix(), canvas->pixelRect());
        paintWidgets(*canvas, painter);
    }
}

void CanvasSystem::fitCanvases()
{
    for (Canvas* canvas : canvases_) canvas->fitToScreen();
}

void CanvasSystem::rebuildLayouts()
{
    for (Layout* layout : layouts_) {
        if (!isRebuiltByParent(*layout)) layout->rebuild();
    }
}

std::span<Canvas* const> CanvasSystem::rootsBackToFront()
{
    roots_.clear();
    for (Canvas* canvas : canvases_) {
        if (!canvas->isRoot() || !isShown(*canvas)) continue;
        // The upper bound places a canvas after those with an equal key, so among ties the one
        // added later is in front.
        const auto place = std::ranges::upper_bound(roots_, depthKey(*canvas), {},
                                                    [](const Canvas* other) { return depthKey(*other); });
        roots_.insert(place, canvas);
    }
    return roots_;
}

}
