/*
 * Finds a clip by its path, reading its file on first use and keeping the result. Files in glTF
 * can be read ahead: `prefetchClipFiles` starts a thread for each, and `loadClip` later takes the
 * result or waits for it. The maps have no lock, so both functions have to be called from one
 * thread at a time; the reading threads do not touch the maps.
 */
#include "platform/animation/internal/clips/clipFiles.h"

#include <filesystem>
#include <future>

namespace Torvane::Animation {

namespace {

bool isGltf(const std::string& path)
{
    return path.ends_with(".glb") || path.ends_with(".gltf");
}

/// Exported clips are large, so they are kept from world to world.
struct GltfClipFiles {
    std::map<std::string, ClipFile> read;
    std::map<std::string, std::future<ClipFile>> reading;
};

GltfClipFiles& gltfFiles()
{
    static GltfClipFiles files;
    return files;
}

/// Throws a `Fault` when the file cannot be opened.
std::future<ClipFile> startReading(const std::string& path)
{
    // The bytes are read on the calling thread, so a file that cannot be opened throws here and
    // not out of the future. The thread gets its own copies of what it needs, since it may outlast
    // the caller's strings.
    std::string bytes = Assets::readFile(path);
    std::string folder = std::filesystem::path(Assets::locate(path)).parent_path();
    return std::async(std::launch::async, [path, bytes = std::move(bytes), folder = std::move(folder)] {
        return readGltfClips(path, bytes, folder);
    });
}

const ClipFile& loadGltfClipFile(const std::string& path)
{
    GltfClipFiles& files = gltfFiles();
    if (const auto found = files.read.find(path); found != files.read.end()) return found->second;

    // Taken out of the pending ones first, so that a file that failed is read, and reported, again next time.
    std::future<ClipFile> reading;
    if (auto pending = files.reading.extract(path)) {
        reading = std::move(pending.mapped());
    } else {
        reading = startReading(path);
    }
    // `get` waits for the thread and rethrows what it threw, in which case nothing is stored. The
    // reference stays good when more files are added, because a map does not move its elements.
    return files.read.emplace(path, reading.get()).first->second;
}

const ClipFile& loadClipFile(const std::string& path)
{
    if (isGltf(path)) return loadGltfClipFile(path);

    static PerWorld<std::map<std::string, ClipFile>> keyframeFiles;
    std::map<std::string, ClipFile>& files = *keyframeFiles;
    // The file is read before the entry is made, so one that fails leaves nothing behind and is
    // read again next time.
    if (!files.contains(path)) files.emplace(path, readKeyframeClips(YamlNode::load(path + ".yaml")));
    return files.at(path);
}

}

void prefetchClipFiles(const std::vector<std::string>& paths)
{
    GltfClipFiles& files = gltfFiles();
    for (const std::string& path : paths) {
        // A path listed twice is started once, as the first round has put it among the pending
        // ones.
        if (!isGltf(path) || files.read.contains(path) || files.reading.contains(path)) continue;
        try {
            files.reading.emplace(path, startReading(path));
        } catch (const Fault&) {
            // Reported where the clip is wanted, as it was before any reading ahead.
        }
    }
}

void ClipFile::add(std::string name, ClipData clip)
{
    // Both lists grow together, because `loadClip` uses the index of a name to pick the clip.
    names.push_back(std::move(name));
    clips.push_back(std::make_shared<const ClipData>(std::move(clip)));
}

std::shared_ptr<const ClipData> loadClip(const std::string& path)
{
    const size_t hash = path.find('#');
    // Without a '#' the position is `npos`, which takes the whole path.
    const std::string filePath = path.substr(0, hash);
    const ClipFile& file = loadClipFile(filePath);
    if (file.clips.empty()) throw AssetError(filePath + " has no clips");
    if (hash == std::string::npos) return file.clips.front();

    const std::string name = path.substr(hash + 1);
    // If two clips share a name, the first in the file is taken.
    const auto found = std::find(file.names.begin(), file.names.end(), name);
    if (found == file.names.end()) {
        throw AssetError(fmt::format("{} has no clip '{}'{}", filePath, name, Strings::suggestion(name, file.names)));
    }
    return file.clips[found - file.names.begin()];
}

}
