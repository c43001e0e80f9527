/*
 * Registers the loader that turns a path under "clips" into a clip asset, and reads a clip's
 * length and wrap from its shared data.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/internal/clips/clipFiles.h"

namespace Torvane {

namespace {

const AssetLoader loader(
    &classOf<AnimationClip>, AssetLoader::Lifetime::world,
    [](const std::string& path) -> std::unique_ptr<Asset> {
        return std::make_unique<AnimationClip>(Animation::loadClip(path));
    },
    "clips");

}

float AnimationClip::length() const
{
    return data_->length;
}

ClipWrap AnimationClip::wrap() const
{
    return data_->wrap;
}

}
