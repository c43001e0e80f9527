/*
 * Makes assets, templates and scenes from files and keeps them, so that a second request finds the
 * first result. Classes with a registered loader are made by it, and all others are built by
 * reflection from a YAML settings file and the files it extends. New objects are noted before
 * their contents are read where those contents may refer back to them. Destroying an asset only
 * expires it; its memory goes later, in `freeMemory` or `clear`.
 */
#include "platform/assets/internal/AssetLibrary.h"

#include "platform/assets/internal/TreeBuilder.h"
#include "platform/assets/internal/loaders.h"
#include "platform/assets/internal/origins.h"
#include "platform/assets/internal/reporting.h"
#include "platform/scene/internal/Runtime.h"

#include <filesystem>

namespace Torvane {
namespace {

using Product = Hierarchy::Construction::Product;

// Holds a function for the class instead of the class itself, so registering a loader does not yet
// ask for the class's reflection data.
struct Loader {
    const ClassInfo& (*assetClass)();
    AssetLoader::Lifetime lifetime;
    AssetLoader::Function load;
    std::string_view checkedFolder;
    AssetLoader::Check check;
};

// A local static, so that loaders constructed before `main` can register in any order.
std::vector<Loader>& loaders()
{
    static std::vector<Loader> all;
    return all;
}

// Matches the exact class, not a base or derived one. The pointer leads into the vector, so it
// must not be kept while another loader may be registered.
const Loader* loaderFor(const ClassInfo& wanted)
{
    const auto found =
        std::ranges::find_if(loaders(), [&](const Loader& loader) { return &loader.assetClass() == &wanted; });
    return found != loaders().end() ? &*found : nullptr;
}

/// A settings file and those that it extends, the most basic first.
std::vector<const YamlNode*> lineageOf(const YamlNode& definition)
{
    // If a extends b and b extends c, the list grows from {a} to {b, a} to {c, b, a}. A loaded
    // file has one document, so comparing addresses is enough to notice a circle, which would
    // otherwise never end.
    std::vector<const YamlNode*> lineage{&definition};
    while (const YamlNode* base = lineage.front()->find("extends")) {
        const YamlNode* file = blamedOn(*base, [&] { return &YamlNode::load(base->text() + ".yaml"); });
        if (std::ranges::find(lineage, file) != lineage.end())
            base->fail(fmt::format("{} extends itself", base->text()));
        lineage.insert(lineage.begin(), file);
    }
    return lineage;
}

const ClassInfo& assetClassNamed(const YamlNode& name)
{
    std::vector<std::string> known;
    for (const ClassInfo* info : Reflection::classesDerivedFrom(classOf<Asset>())) {
        if (info->name() == name.text()) return *info;
        known.push_back(info->name());
    }
    name.failUnknown("asset type", name.text(), known);
}

std::string scenePath(const std::string& file)
{
    return fmt::format("scenes/{}.yaml", file);
}

}

bool Assets::hasOwnLoader(const ClassInfo& info)
{
    return loaderFor(info) != nullptr;
}

AssetLoader::AssetLoader(const ClassInfo& (*assetClass)(), Lifetime lifetime, Function load,
                         std::string_view checkedFolder, Check check)
{
    loaders().push_back({assetClass, lifetime, load, checkedFolder, check});
}

std::vector<std::pair<const ClassInfo*, std::string_view>> AssetLibrary::checkedFolders()
{
    std::vector<std::pair<const ClassInfo*, std::string_view>> folders;
    for (const Loader& loader : loaders())
        if (!loader.checkedFolder.empty()) folders.emplace_back(&loader.assetClass(), loader.checkedFolder);
    return folders;
}

Ref<Asset> AssetLibrary::load(const ClassInfo& wanted, const std::string& path)
{
    // Never freed: such assets may hold on to libraries that are gone by the time statics are destroyed.
    static auto& keptForGood = *new std::map<Key, std::unique_ptr<Asset>>;

    const Loader* loader = loaderFor(wanted);
    // A settings file is keyed by path alone, so asking for it as its own class or as a base finds
    // the same asset. With a loader, the class is part of the key, and one path can give several
    // assets.
    const Key key{loader ? &wanted : nullptr, path};
    Ref<Asset> asset = loaded_[key];
    // Assets kept for the whole program outlive this library, so one made in an earlier world is
    // found here and not in `loaded_`.
    if (const auto kept = keptForGood.find(key); kept != keptForGood.end()) asset = kept->second.get();

    if (!asset && !loader) asset = loadSettings(wanted, YamlNode::load(path + ".yaml"), path);
    // Only reached with a loader: without one, `loadSettings` has given an asset or thrown.
    if (!asset) {
        // A loader may log a fault and still return something, so a changed count is the sign that
        // it did not get the real asset.
        const int faultsBefore = Log::faultCount();
        std::unique_ptr<Asset> made = loader->load(path);
        christen(*made, path);
        loaded_[key] = asset = made.get();

        // A placeholder is not kept, so that the next world reports the file again.
        if (loader->lifetime == AssetLoader::Lifetime::program && Log::faultCount() == faultsBefore)
            keptForGood[key] = std::move(made);
        else
            adopt(std::move(made));
    }

    // Checked after the asset is noted, so a request for the wrong class throws but leaves it
    // there for the right one.
    if (!asset->is(wanted))
        throw Fault(fmt::format("{} is a {}, not a {}", path, asset->classInfo().name(), wanted.name()));
    return asset;
}

Ref<Asset> AssetLibrary::loadInline(const ClassInfo& wanted, const YamlNode& definition)
{
    // By its text, so that all uses of a template share it unless their parameters differ.
    Ref<Asset>& asset = loaded_[{&wanted, definition.where() + definition.fingerprint()}];
    // The reference into `loaded_` survives this call, although reading the fields may load more
    // assets, because a `std::map` does not move its entries.
    if (!asset) asset = loadSettings(wanted, definition, "");
    if (!asset->is(wanted)) definition.fail(fmt::format("expected a {}", wanted.name()));
    return asset;
}

Ref<Asset> AssetLibrary::loadSettings(const ClassInfo& wanted, const YamlNode& definition, const std::string& path)
{
    const std::vector<const YamlNode*> lineage = lineageOf(definition);
    // The last file in the lineage that names a type decides. A file without one takes that of its
    // base, and if none has any, the wanted class is made.
    const ClassInfo* info = &wanted;
    for (const YamlNode* file : lineage)
        if (const YamlNode* type = file->find("type")) info = &assetClassNamed(*type);

    std::unique_ptr<Object> made = info->createObject();
    if (!made) definition.fail(fmt::format("a {} cannot be made from a file", info->name()));
    // Owned by the library before any field is read, so that an exception further down does not
    // leak it.
    const Ref<Asset> asset = adopt(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    christen(*asset, path);

    // Noted before its fields are read, since they may lead back to it.
    if (!path.empty()) loaded_[{nullptr, path}] = asset;
    const ValueReader reader({nullptr, nullptr});
    // The most basic file comes first, so the fields of a file that extends it are read later,
    // over the ones already there.
    for (const YamlNode* file : lineage)
        for (const YamlNode& entry : file->entries())
            if (entry.key() != "type" && entry.key() != "extends")
                reportedAt(entry, [&] { reader.readField(entry, *info, asset.get()); });

    // Once, after the whole lineage has been read, so it sees the final fields.
    reportedAt(definition, [&] { asset->afterLoad(); });
    return asset;
}

// "art/hero.png#run" is named "run", and "settings/enemy" is named "enemy". A name that the loader
// has already given is kept.
void AssetLibrary::christen(Asset& asset, const std::string& path)
{
    const size_t hash = path.find('#');
    asset.assetPath_ = path;
    if (asset.name_.empty())
        asset.name_ = hash != path.npos ? path.substr(hash + 1) : std::filesystem::path(path).stem().string();
}

Ref<SceneObject> AssetLibrary::loadTemplate(const std::string& path)
{
    if (const Ref<SceneObject> known = templates_[path]) return known;
    const YamlNode& document = YamlNode::load(fmt::format("templates/{}.yaml", path));

    // Noted before it is built, since templates may refer to one another.
    Hierarchy::Construction construction(Product::template_);
    // The root is named after the last part of the path, so "ui/box" gives "box". It is made after
    // the construction is opened and filled before that is finished.
    const Ref<SceneObject> root = templates_[path] = createObject(std::filesystem::path(path).filename());
    TreeBuilder(root, "templates").build(document);
    Origins::noteTemplate(*root, path);
    construction.finish();
    return root;
}

std::shared_ptr<const TemplateDescription> AssetLibrary::description(const std::string& key) const
{
    const auto found = descriptions_.find(key);
    return found != descriptions_.end() ? found->second : nullptr;
}

void AssetLibrary::keepDescription(std::string key, std::shared_ptr<const TemplateDescription> description)
{
    descriptions_[std::move(key)] = std::move(description);
}

// Only parses the scene's file, so that `buildScene` finds its document ready; nothing is built.
void AssetLibrary::prefetchScene(const std::string& file)
{
    try {
        YamlNode::load(scenePath(file));
    } catch (const Fault&) {
        // The load itself will report it.
    }
}

void AssetLibrary::buildScene(const std::string& file)
{
    // Comes before the scene's own file is loaded, so the threads can work on other files while
    // this one is read and built.
    Assets::readAhead();
    const YamlNode& document = YamlNode::load(scenePath(file));
    // Repeats are counted within one scene, so what the last scene described must not count here.
    describedOnce_.clear();

    Hierarchy::Construction construction(Product::sceneObjects);
    const Ref<SceneObject> holder = createObject(file);
    TreeBuilder(holder, "scenes").build(document);
    // The holder has a transform of its own, so only a count above one means that the file put
    // components on the scene itself. They would be lost with the holder below.
    if (holder->getComponents<Component>().size() > 1)
        Log::fault("{}: a scene's components must be on its children", document.where());

    // The holder only gives the builder a parent to work on. Its children become roots before it
    // is destroyed, or they would go with it.
    for (const Ref<Transform> root : holder->transform()->children()) root->setParent(nullptr, Keep::localPose);
    destroyNow(holder);
    construction.finish();
}

Ref<Asset> AssetLibrary::adopt(std::unique_ptr<Asset> asset)
{
    // Read before the move, which leaves `asset` empty.
    const Asset* address = asset.get();
    owned_[address] = std::move(asset);
    return address;
}

// An asset from a file is refused, as `loaded_` would go on handing it out. One that is not owned
// here, or was destroyed before, is passed over in silence.
void AssetLibrary::destroy(Asset& asset)
{
    if (!asset.assetPath().empty())
        return Log::fault("{} comes from a file, and cannot be destroyed", asset.assetPath());

    auto entry = owned_.extract(&asset);
    if (!entry) return;
    // Expired at once, but its memory stays until `freeMemory`, so code still running in this
    // frame does not touch freed memory.
    asset.expire();
    destroyed_.push_back(std::move(entry.mapped()));
}

void AssetLibrary::checkLoaded()
{
    for (const auto& [key, asset] : loaded_) {
        const Loader* loader = key.first ? loaderFor(*key.first) : nullptr;
        // A load that threw can leave an empty entry in `loaded_`, hence the test of `asset`.
        // Settings assets have no class in their key, and so no loader to ask.
        if (asset && loader && loader->check) loader->check(*asset);
    }
}

void AssetLibrary::freeMemory()
{
    // Moved out first, as one asset's destructor may destroy another.
    while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

void AssetLibrary::clear()
{
    descriptions_.clear();
    describedOnce_.clear();
    // Emptied before the assets are destructed, so a destructor that calls `destroy` finds no
    // entry instead of changing a map that is being torn down.
    std::exchange(owned_, {});
    freeMemory();
}

}
