/*
 * Loads settings files, templates and scenes one after another, so that mistakes in them surface
 * as faults in the log. A walk over a folder catches what a file throws and goes on with the next
 * one. Templates and scenes first gather the files that others include, since a fragment is not
 * checked as a whole of its own. Loaders' own checks and registered ones follow, and the result is
 * the number of distinct faults that the run added.
 */
#include "platform/assets/Project.h"
#include "platform/assets/internal/reporting.h"
#include "platform/scene/internal/Runtime.h"

#include <set>

namespace Torvane {
namespace {

constexpr std::string_view extension = ".yaml";

// The path must end in the extension, as the last five characters are cut unseen:
// "templates/box.yaml" has 18, and the first 13 give "templates/box".
std::string withoutExtension(std::string_view path)
{
    return std::string(path.substr(0, path.size() - extension.size()));
}

template <class Check> void checkEach(std::string_view folder, Check check)
{
    for (const std::string& path : Assets::list(folder, extension, true)) {
        try {
            check(path, YamlNode::load(path));
        } catch (const std::exception& cause) {
            Log::fault(cause.what());
        }
    }
}

// Goes down through `children` but does not open what it finds. Includes within a fragment are
// still found, because `fragmentsIn` calls this for each file of the folder.
void collectFragments(const YamlNode& description, std::string_view folder, std::set<std::string>& fragments)
{
    if (!description.isMapping()) return;
    if (const YamlNode* patterns = description.find("include"))
        for (const YamlNode& pattern : patterns->items())
            for (const std::string& path : Assets::expandInclude(folder, pattern)) fragments.insert(path);
    if (const YamlNode* children = description.find("children"))
        for (const YamlNode& child : children->entries()) collectFragments(child, folder, fragments);
}

std::set<std::string> fragmentsIn(std::string_view folder)
{
    std::set<std::string> fragments;
    checkEach(folder, [&](const std::string&, const YamlNode& file) { collectFragments(file, folder, fragments); });
    return fragments;
}

void checkSettings()
{
    for (const auto& [assetClass, folder] : AssetLibrary::checkedFolders())
        for (const std::string& path : Assets::list(folder, extension))
            Assets::load(*assetClass, withoutExtension(path));

    checkEach("", [](const std::string& path, const YamlNode& file) {
        // Only a mapping with a `type` at its top is a settings asset. Asking for plain `Asset`
        // accepts whatever class the file names.
        if (file.isMapping() && file.find("type")) runtime().assets.load(classOf<Asset>(), withoutExtension(path));
    });
}

void checkTemplates()
{
    constexpr std::string_view folder = "templates";
    const std::set<std::string> fragments = fragmentsIn(folder);
    checkEach(folder, [&](const std::string& path, const YamlNode& file) {
        if (fragments.contains(path) || (file.find("abstract") && file.require("abstract").toBool())) return;
        // `loadTemplate` puts the folder and the extension back, so "templates/ui/box.yaml" is
        // passed as "ui/box".
        runtime().assets.loadTemplate(withoutExtension(path).substr(folder.size() + 1));
    });
}

void checkScenes()
{
    std::set<std::string> used = fragmentsIn("scenes");
    for (const Project::Scene& scene : Project::get().scenes) {
        used.insert(fmt::format("scenes/{}{}", scene.file, extension));
        try {
            // Left unfinished, so that the scene is built and baked but never runs.
            const Hierarchy::Construction rehearsal(Hierarchy::Construction::Product::sceneObjects);
            runtime().assets.buildScene(scene.file);
        } catch (const Fault& cause) {
            Log::fault(cause.what());
        }
    }
    checkEach("scenes", [&](const std::string& path, const YamlNode& file) {
        // The throw ends in `checkEach`, which logs it and goes on to the next file.
        if (!used.contains(path)) file.fail("this is neither a scene of project.yaml nor included in one");
    });
}

}

// `next` takes the old head before the body replaces it, so the checks run in the reverse order of
// their construction.
AssetCheck::AssetCheck(void (*check)()) : check(check), next(first)
{
    first = this;
}

int Assets::checkAll()
{
    const int faultsBefore = Log::distinctFaultCount();
    checkSettings();
    checkTemplates();
    checkScenes();
    // Has to follow the three checks above, as it looks only at assets that are already loaded.
    runtime().assets.checkLoaded();
    for (const AssetCheck* other = AssetCheck::first; other; other = other->next) {
        try {
            other->check();
        } catch (const std::exception& cause) {
            Log::fault(cause.what());
        }
    }
    return Log::distinctFaultCount() - faultsBefore;
}

}
