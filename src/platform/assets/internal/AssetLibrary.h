#pragma once
#include "platform/assets/loading.h"

#include <unordered_set>

namespace Torvane {

struct TemplateDescription;

/// Owns a world's assets and templates, and loads each once.
class AssetLibrary {
public:
    /// These throw a `Fault` on failure.
    Ref<Asset> load(const ClassInfo& wanted, const std::string& path);
    Ref<SceneObject> loadTemplate(const std::string& path);

    /// A settings asset written in place of its path.
    Ref<Asset> loadInline(const ClassInfo& wanted, const YamlNode& definition);

    Ref<Asset> adopt(std::unique_ptr<Asset> asset);
    void destroy(Asset& asset);

    /// What describing a template made, by the template's document and parameters; null when it is not known yet.
    std::shared_ptr<const TemplateDescription> description(const std::string& key) const;
    void keepDescription(std::string key, std::shared_ptr<const TemplateDescription> description);
    /// Notes that a template is described for that key, and tells whether it was before in the same scene. Only what a
    /// scene describes more than once is worth keeping: the copy of a level or of the player would cost memory and,
    /// kept on a restart, time.
    bool noteDescribing(const std::string& key) { return !describedOnce_.insert(key).second; }

    void prefetchScene(const std::string& file);
    void buildScene(const std::string& file);

    /// Runs its loader's check on every asset loaded so far.
    void checkLoaded();

    /// Only between frames.
    void freeMemory();
    void clear();

    /// The classes that have a loader of their own, with the folders that they want checked.
    static std::vector<std::pair<const ClassInfo*, std::string_view>> checkedFolders();

private:
    using Key = std::pair<const ClassInfo*, std::string>;

    Ref<Asset> loadSettings(const ClassInfo& wanted, const YamlNode& definition, const std::string& path);
    static void christen(Asset& asset, const std::string& path);

    std::unordered_map<const Asset*, std::unique_ptr<Asset>> owned_;
    std::vector<std::unique_ptr<Asset>> destroyed_;
    std::map<Key, Ref<Asset>> loaded_;  ///< Settings assets have no class in their key, as the file names its own.
    std::map<std::string, Ref<SceneObject>> templates_;
    std::unordered_map<std::string, std::shared_ptr<const TemplateDescription>> descriptions_;
    std::unordered_set<std::string> describedOnce_;
};

}
