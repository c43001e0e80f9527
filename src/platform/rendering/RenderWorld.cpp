/*
 * Keeps a world's list of renderers and hands out its environment and its shared stock assets,
 * which are made or loaded on first request.
 */
#include "platform/rendering/RenderWorld.h"

#include "platform/rendering/Renderer.h"

namespace Torvane {

/// Muzzle flashes and lamps come and go in play: their list has room for a fight's worth from the start.
constexpr size_t expectedLights = 64;

RenderWorld::RenderWorld()
{
    lights_.reserve(expectedLights);
}

void RenderWorld::add(Renderer& renderer)
{
    // The slot is the renderer's index in the list, which lets `remove` work without a search.
    renderer.worldSlot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderWorld::remove(Renderer& renderer)
{
    // The last renderer fills the gap: removing slot 1 of A B C D leaves A D C, with D's slot now
    // 1. The order is not kept.
    Renderer* last = renderers_.back();
    last->worldSlot_ = renderer.worldSlot_;
    renderers_[renderer.worldSlot_] = last;
    renderers_.pop_back();
}

const Environment& RenderWorld::environment() const
{
    // The environment added last wins.
    return environments_.empty() ? defaultEnvironment_ : *environments_.back();
}

Ref<Material> RenderWorld::stockMaterial(StockMaterial which)
{
    // In the order of `StockMaterial`, whose value is the index.
    constexpr std::string_view shaders[] = {"lit", "sprite", "additive", "mask", "shadow", "sky", "copy"};
    Ref<Material>& material = stockMaterials_[size_t(which)];
    if (!material) material = Material::create(Shader::find(shaders[size_t(which)]));
    return material;
}

Ref<Texture> RenderWorld::whiteTexture()
{
    if (!white_) white_ = Assets::load<Texture>("white");
    return white_;
}

Ref<Texture> RenderWorld::dotTexture()
{
    if (!dot_) dot_ = Assets::load<Texture>("dot");
    return dot_;
}

}
