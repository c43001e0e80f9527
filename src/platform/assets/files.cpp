/*
 * Finds assets by paths relative to a list of folders, and parses YAML files into documents that
 * stay in place. Texts added at run time belong to a world and come before files on disk when an
 * asset is read or parsed. Documents from disk are shared by all worlds and are never replaced.
 * `YamlNode::load` tries the kept documents first, then what the threads of `readAhead` have
 * parsed, and only then reads the file itself.
 */
#include "platform/assets/loading.h"

#include "platform/assets/TemplateFile.h"
#include "platform/assets/internal/FileReadAhead.h"
#include "platform/base/PerWorld.h"
#include "platform/base/Strings.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Torvane {
namespace {

namespace fs = std::filesystem;

PerWorld<std::map<std::string, std::string, std::less<>>> addedFiles;
// Filled by `YamlNode::load` when an added text is first asked for, not by `addFile`.
PerWorld<std::map<std::string, std::shared_ptr<YamlNode>, std::less<>>> addedDocuments;
/// Those of texts made to stand for a file again, which what was built from them may still point into.
PerWorld<std::vector<std::shared_ptr<YamlNode>>> replacedDocuments;

/// Documents read from disk, kept for the program's life.
std::map<std::string, YamlNode, std::less<>>& fileDocuments()
{
    static std::map<std::string, YamlNode, std::less<>> documents;
    return documents;
}

using YamlReadAhead = FileReadAhead<YamlNode>;
PerWorld<std::shared_ptr<YamlReadAhead>> yamlReadAhead;

// The order matters: `locate` and `listOnDisk` let the earlier folder win when two hold the same
// path. Being a local static, the list exists as soon as anyone calls this, even before `main`.
std::vector<fs::path>& folders()
{
    static std::vector<fs::path> all{TORVANE_ASSET_FOLDER, TORVANE_ART_FOLDER, TORVANE_MADE_FOLDER};
    return all;
}

// Compares whole path components, so "a/../b" is refused even though it would end up inside, while
// "a..b" passes.
bool staysInsideItsFolder(const fs::path& path)
{
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

bool isFolder(std::string_view assetPath)
{
    if (!staysInsideItsFolder(assetPath)) return false;
    std::error_code ignored;
    return std::ranges::any_of(folders(),
                               [&](const fs::path& folder) { return fs::is_directory(folder / assetPath, ignored); });
}

// Offers only files with the same extension as the one that was asked for.
std::string nearestFile(std::string_view assetPath)
{
    return Strings::suggestion(assetPath, Assets::list("", fs::path(assetPath).extension().string(), true));
}

}

std::string Assets::madeFolder()
{
    return TORVANE_MADE_FOLDER;
}

void Assets::addFolder(std::string folder)
{
    folders().emplace_back(std::move(folder));
}

void Assets::addFile(std::string assetPath, std::string text)
{
    // The old document is moved aside, not freed, because nodes handed out earlier may still be in
    // use. With its entry gone, the next `YamlNode::load` parses the new text.
    if (auto replaced = addedDocuments->extract(assetPath); replaced && replaced.mapped())
        replacedDocuments->push_back(std::move(replaced.mapped()));
    (*addedFiles)[std::move(assetPath)] = std::move(text);
}

// Looks only on disk, so an added text has no location here. Gives an empty string when nothing is
// found or the path leaves its folder.
std::string Assets::locate(std::string_view assetPath)
{
    if (!staysInsideItsFolder(assetPath)) return {};
    std::error_code ignored;
    for (const fs::path& folder : folders())
        if (fs::is_regular_file(folder / assetPath, ignored)) return folder / assetPath;
    return {};
}

// An added text hides a file of the same path. Whether the path is a folder is asked only after
// the search has failed, to give a clearer message.
std::string Assets::readFile(std::string_view assetPath)
{
    if (const auto added = addedFiles->find(assetPath); added != addedFiles->end()) return added->second;

    const std::string path = locate(assetPath);
    if (path.empty() && isFolder(assetPath))
        throw Fault(fmt::format("the asset '{}' is a folder, not a file", assetPath));
    if (path.empty()) throw Fault(fmt::format("unknown asset '{}'{}", assetPath, nearestFile(assetPath)));

    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps the bytes read equal to the size on disk; with line endings translated,
    // the read could come up short and count as a failure.
    std::string contents(fs::file_size(path), '\0');
    if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size())))
        throw Fault(fmt::format("cannot read {}", path));
    return contents;
}

std::vector<std::string> Assets::list(std::string_view folder, std::string_view extension, bool deep)
{
    // The slash at the end keeps "scenes" from matching "scenes2/a.yaml". An empty folder stays an
    // empty path, with which every path starts, so a deep listing then covers everything.
    const fs::path wanted = (fs::path(folder) / "").lexically_normal();
    // A set, so that a path present in several folders or also added is listed once, and the
    // result is sorted.
    std::set<std::string> found;
    const auto consider = [&](const fs::path& path) {
        const bool inFolder = deep ? path.string().starts_with(wanted.string()) : path.parent_path() / "" == wanted;
        if (inFolder && path.extension() == extension) found.insert(path);
    };

    std::error_code ignored;
    // With an error code, a root that lacks the folder gives an empty walk instead of an
    // exception. The walk goes into subfolders even for a shallow listing; `consider` drops what
    // lies deeper.
    for (const fs::path& root : folders())
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored))
            consider(entry.path().lexically_relative(root));
    for (const auto& [path, text] : *addedFiles) consider(path);
    return {found.begin(), found.end()};
}

std::vector<std::string> Assets::expandInclude(std::string_view folder, const YamlNode& pattern)
{
    const std::string path = (fs::path(folder) / pattern.text()).string();
    if (!path.ends_with("/*")) return {path + ".yaml"};

    std::vector<std::string> files = list(path.substr(0, path.size() - 2), ".yaml");
    if (files.empty()) pattern.fail(fmt::format("no file matches '{}'", path));
    return files;
}

bool Assets::isAdded(std::string_view assetPath)
{
    return addedFiles->contains(assetPath);
}

std::vector<std::pair<std::string, std::string>> Assets::listOnDisk(std::string_view folder,
                                                                    std::initializer_list<std::string_view> endings)
{
    std::map<std::string, std::string> found;
    std::error_code ignored;
    for (const fs::path& root : folders()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const std::string path = entry.path().lexically_relative(root).string();
            const auto endsInOne = [&](std::string_view ending) { return path.ends_with(ending); };
            // `try_emplace` keeps the first location found for a path, which is the one that
            // `locate` would give.
            if (std::ranges::any_of(endings, endsInOne) && entry.is_regular_file(ignored))
                found.try_emplace(path, entry.path().string());
        }
    }
    return {found.begin(), found.end()};
}

void Assets::readAhead()
{
    // Enough to keep ahead of one scene's build; more would only take turns with it on a phone.
    constexpr int yamlThreads = 2;

    // Once for each world, though `buildScene` calls this for every scene. A later world skips the
    // files that are already parsed.
    if (*yamlReadAhead) return;
    std::vector<YamlReadAhead::File> files;
    for (auto& [path, location] : listOnDisk("", {".yaml"}))
        if (!fileDocuments().contains(path)) files.push_back({path, location});
    *yamlReadAhead = std::make_shared<YamlReadAhead>([](const YamlReadAhead::File& file, const std::string& bytes) {
        // The same name that `YamlNode::load` gives the text, so messages read alike whichever
        // thread parsed it.
        return YamlNode::parse(bytes, fmt::format("assets/{}", file.assetPath));
    });
    (*yamlReadAhead)->start(std::move(files), yamlThreads);

    for (const ReadAhead* kind = ReadAhead::first; kind; kind = kind->next) kind->start();
}

ReadAhead::ReadAhead(void (*start)()) : start(start), next(std::exchange(first, this)) {}

const YamlNode& YamlNode::load(std::string_view assetPath)
{
    auto& fileDocuments = Torvane::fileDocuments();

    if (addedFiles->contains(assetPath)) {
        if (const auto known = addedDocuments->find(assetPath); known != addedDocuments->end() && known->second)
            return *known->second;
        // Parsed before the map is touched: text with a mistake leaves no document behind, and the
        // next load throws again.
        auto parsed =
            std::make_shared<YamlNode>(parse(Assets::readFile(assetPath), fmt::format("assets/{}", assetPath)));
        return *((*addedDocuments)[std::string(assetPath)] = std::move(parsed));
    }
    // References into a `std::map` stay valid as others are inserted, which lets callers keep what
    // they get for the program's life.
    if (const auto known = fileDocuments.find(assetPath); known != fileDocuments.end()) return known->second;
    // Waits if a thread is at this file, and rethrows what its parse threw. A file not yet begun
    // gives nothing and is parsed below at once, rather than waiting for its turn.
    if (*yamlReadAhead)
        if (std::optional<YamlNode> readAhead = (*yamlReadAhead)->take(std::string(assetPath)))
            return fileDocuments[std::string(assetPath)] = std::move(*readAhead);
    return fileDocuments[std::string(assetPath)] =
               parse(Assets::readFile(assetPath), fmt::format("assets/{}", assetPath));
}

}
