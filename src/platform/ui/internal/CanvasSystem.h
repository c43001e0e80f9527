#pragma once
#include "platform/rendering/DrawList.h"
#include "platform/ui/Widgets.h"

namespace Torvane {

class Canvas;
class Layout;
class TextMesh;

/// Knows what is running of the canvases, layouts and text meshes: arranges them, draws them and casts rays at them.
class CanvasSystem : public System, public DrawSource {
public:
    CanvasSystem();

    static CanvasSystem& current() { return World::current().system<CanvasSystem>(); }

    void add(Canvas* canvas);
    void add(Layout* layout) { layouts_.push_back(layout); }
    void add(TextMesh* text) { textMeshes_.push_back(text); }
    void remove(Canvas* canvas) { std::erase(canvases_, canvas); }
    void remove(Layout* layout) { std::erase(layouts_, layout); }
    void remove(TextMesh* text) { std::erase(textMeshes_, text); }

    /// Front first. Good until the next raycast.
    std::span<const WidgetHit> raycast(Vec2 screenPoint);

    /// Between the input devices and the pointers.
    int order() const override { return -150; }
    void beginFrame() override;
    void afterLateUpdate() override;
    void drawInWorld(const Camera& camera, DrawList& list) override;
    void drawOverlay(DrawList& list) override;

private:
    void fitCanvases();
    void rebuildLayouts();
    std::span<Canvas* const> rootsBackToFront();

    std::vector<Canvas*> canvases_;
    std::vector<Layout*> layouts_;
    std::vector<TextMesh*> textMeshes_;
    std::vector<Canvas*> roots_;
    std::vector<WidgetHit> hits_;
};

}
