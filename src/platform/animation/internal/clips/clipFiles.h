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

/// The clips of a glTF file, from its bytes; `folder` is where it lies, for the files that it names. It needs nothing
/// of the world, and so may run on another thread.
ClipFile readGltfClips(const std::string& path, const std::string& bytes, const std::string& folder);
ClipFile readKeyframeClips(const YamlNode& file);

/// Loads "file.glb#name" or "file#name"; without a name, the file's first clip. Throws a `Fault` on failure.
std::shared_ptr<const ClipData> loadClip(const std::string& path);

/// Starts reading those of these clip files that are glTF and not read yet, each on a thread of its own, so that
/// `loadClip` later finds them read or nearly so. A file that cannot be opened is left for `loadClip` to report.
void prefetchClipFiles(const std::vector<std::string>& paths);

}
