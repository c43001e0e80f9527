#include "platform/animation/internal/clips/clipFiles.h"

namespace Torvane::Animation {

namespace {

const ClipFile& loadClipFile(const std::string& path)
{
    // Exported clips are large, so they are kept from world to world.
    static std::map<std::string, ClipFile> gltfFiles;
    static PerWorld<std::map<std::string, ClipFile>> keyframeFiles;

    const bool gltf = path.ends_with(".glb") || path.ends_with(".gltf");
    std::map<std::string, ClipFile>& files = gltf ? gltfFiles : *keyframeFiles;
    if (!files.contains(path)) {
        files.emplace(path, gltf ? readGltfClips(path) : readKeyframeClips(YamlNode::load(path + ".yaml")));
    }
    return files.at(path);
}

}

void ClipFile::add(std::string name, ClipData clip)
{
    names.push_back(std::move(name));
    clips.push_back(std::make_shared<const ClipData>(std::move(clip)));
}

std::shared_ptr<const ClipData> loadClip(const std::string& path)
{
    const size_t hash = path.find('#');
    const std::string filePath = path.substr(0, hash);
    const ClipFile& file = loadClipFile(filePath);
    if (file.clips.empty()) throw AssetError(filePath + " has no clips");
    if (hash == std::string::npos) return file.clips.front();

    const std::string name = path.substr(hash + 1);
    const auto found = std::find(file.names.begin(), file.names.end(), name);
    if (found == file.names.end()) {
        throw AssetError(fmt::format("{} has no clip '{}'{}", filePath, name, Strings::suggestion(name, file.names)));
    }
    return file.clips[found - file.names.begin()];
}

}
