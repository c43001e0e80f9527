#pragma once
#include "platform/animation/internal/clips/ClipData.h"
#include "platform/assets/loading.h"

namespace Torvane::Animation {

/// The clips of one file, in its order.
struct ClipFile {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<const ClipData>> clips;

    void add(std::string name, ClipData clip);
};

ClipFile readGltfClips(const std::string& path);
ClipFile readKeyframeClips(const YamlNode& file);

/// Loads "file.glb#name" or "file#name"; without a name, the file's first clip. Throws a `Fault` on failure.
std::shared_ptr<const ClipData> loadClip(const std::string& path);

}
