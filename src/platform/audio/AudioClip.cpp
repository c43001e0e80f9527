/*
 * Builds clips along three routes: the asset loader, a sound decoded in memory, and a path on
 * disk. The two file routes open the sound only to check it and read its length, then keep just
 * the path, while `create` keeps the samples themselves.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/loading.h"
#include "platform/audio/internal/SoundFile.h"

#include <filesystem>

namespace Torvane {

namespace {

std::unique_ptr<Asset> loadClipAsset(const std::string& assetPath)
{
    const std::string path = Assets::locate(assetPath);
    const SoundFile sound(path);
    if (sound.error().empty()) return std::make_unique<AudioClip>(path, sound.seconds());

    Log::fault("{}: cannot load this sound: {}", assetPath, path.empty() ? "there is no such file" : sound.error());
    // The default clip has no file or samples and lasts 0.1 s, so the asset still yields a clip.
    return std::make_unique<AudioClip>();
}

const AssetLoader clipLoader(&classOf<AudioClip>, AssetLoader::Lifetime::world, &loadClipAsset);

}

Ref<AudioClip> AudioClip::create(DecodedSound sound, std::string name)
{
    // 88,200 stereo samples make 44,100 frames, or 1 s at 44,100 Hz.
    const std::int64_t frames = sound.samples.size() / std::max(sound.channels, 1);
    auto clip = std::make_unique<AudioClip>();
    clip->length_ = static_cast<float>(frames) / static_cast<float>(std::max(sound.sampleRate, 1));
    // Empties `sound`, so the length is worked out first.
    clip->decoded_ = std::make_shared<const DecodedSound>(std::move(sound));
    clip->setName(std::move(name));
    return Assets::adopt(std::move(clip)).as<AudioClip>();
}

Ref<AudioClip> AudioClip::loadFile(const std::string& path)
{
    const SoundFile sound(path);
    if (!sound.error().empty()) {
        Log::error("{}: cannot load this sound: {}", path, sound.error());
        return nullptr;
    }

    auto clip = std::make_unique<AudioClip>(path, sound.seconds());
    clip->setName(std::filesystem::path(path).stem());
    return Assets::adopt(std::move(clip)).as<AudioClip>();
}

}
