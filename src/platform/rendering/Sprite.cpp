/*
 * Makes sprites that cover a whole texture, from an image path or at run time, and converts their
 * pixel areas to texture coordinates.
 */
#include "platform/rendering/Sprite.h"

#include "platform/assets/loading.h"

namespace Torvane {

namespace {

std::unique_ptr<Asset> loadSprite(const std::string& path)
{
    const size_t hash = path.find('#');
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Assets::load<Texture>(path.substr(0, hash));
    // Keeps filtering at an edge from blending in the opposite side.
    sprite->texture->setWrap(Texture::Wrap::clamp);
    // In "textures/panel.png#16" the mark is at 18, and the number after it sets all four borders
    // to 16.
    if (hash != std::string::npos) sprite->border = Vec4::one * std::strtof(path.c_str() + hash + 1, nullptr);
    sprite->rect = {Vec2::zero, sprite->texture->size()};
    return sprite;
}

const AssetLoader loader(classOf<Sprite>, AssetLoader::Lifetime::world, loadSprite);

}

Ref<Sprite> Sprite::create(Ref<Texture> texture)
{
    const Ref<Sprite> sprite = Assets::create<Sprite>();
    sprite->texture = texture;
    sprite->rect = {Vec2::zero, texture->size()};
    return sprite;
}

Vec2 Sprite::size() const
{
    return rect.isEmpty() && texture ? texture->size() : rect.size();
}

Rect Sprite::uvRect() const
{
    if (rect.isEmpty() || !texture) return {0, 0, 1, 1};

    const Rect whole(Vec2::zero, texture->size());
    // Pixels 32 to 64 across a texture 128 wide become 0.25 to 0.5.
    return Rect::fromMinMax(whole.normalizedPoint(rect.min()), whole.normalizedPoint(rect.max()));
}

}
