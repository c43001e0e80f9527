#pragma once
#include "platform/rendering/DrawList.h"
#include "platform/rendering/Environment.h"
#include "platform/rendering/Material.h"

namespace Torvane {

class Camera;
class Light;
class Renderer;

/// The engine's own materials, each a shader with its defaults.
enum class StockMaterial { lit, sprite, additive, mask, shadow, sky, copy, count };

/// Everything in a world that takes part in its picture.
class RenderWorld : public System {
public:
    static RenderWorld& current() { return World::current().system<RenderWorld>(); }

    RenderWorld();

    /// The source must last as long as the world, as a `System` does.
    void addDrawSource(DrawSource* source) { drawSources_.push_back(source); }

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera) { std::erase(cameras_, &camera); }
    void add(Light& light) { lights_.push_back(&light); }
    void remove(Light& light) { std::erase(lights_, &light); }
    void add(Environment& environment) { environments_.push_back(&environment); }
    void remove(Environment& environment) { std::erase(environments_, &environment); }

    const std::vector<DrawSource*>& drawSources() const { return drawSources_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    /// In the order in which they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const Environment& environment() const;

    Ref<Material> stockMaterial(StockMaterial which);
    Ref<Texture> whiteTexture();
    Ref<Texture> dotTexture();

private:
    std::vector<DrawSource*> drawSources_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Environment*> environments_;
    Environment defaultEnvironment_;
    std::array<Ref<Material>, size_t(StockMaterial::count)> stockMaterials_;
    Ref<Texture> white_;
    Ref<Texture> dot_;
};

}
