#pragma once

// For code that teaches the engine a kind of asset. Gameplay needs only Asset.h.

#include "platform/assets/Asset.h"
#include "platform/assets/Yaml.h"
#include "platform/reflection/ClassInfo.h"

namespace Torvane {

namespace Assets {

/// The file on disk: under assets/, the generated art, or a folder added later. Empty when there is none.
std::string locate(std::string_view assetPath);

/// Throws a `Fault` when the file cannot be read.
std::string readFile(std::string_view assetPath);

/// The asset paths of the files with that extension in a folder, sorted; with `deep`, in its sub-folders too.
std::vector<std::string> list(std::string_view folder, std::string_view extension, bool deep = false);

/// The YAML files that an `include:` entry names under `folder`: "name", or "sub-folder/*" for all in it, sorted.
std::vector<std::string> expandInclude(std::string_view folder, const YamlNode& pattern);

void addFolder(std::string folder);

/// The files on disk below `folder` whose names end in one of `endings`: their asset paths, sorted, and where they
/// lie. A path found in two folders lies where `locate` finds it.
std::vector<std::pair<std::string, std::string>> listOnDisk(std::string_view folder,
                                                            std::initializer_list<std::string_view> endings);

/// Whether a text given to `addFile` stands for that path in this world.
bool isAdded(std::string_view assetPath);

/// Starts reading the project's YAML files, and the kinds of file that a `ReadAhead` names, on other threads, so that
/// a world's first scene finds them parsed. Once a world: the threads stop when it ends.
void readAhead();

/// Makes a text stand for a file of that asset path, until the world ends.
void addFile(std::string assetPath, std::string text);

/// Loads every scene, template and settings file, logging a fault for each mistake. Returns how many there were.
int checkAll();

/// Reads a value as scenes do. References to assets and templates work; those to scene objects need `context`,
/// the object that their paths start from.
void readValue(const YamlNode& node, const Type& type, void* destination, Ref<SceneObject> context = nullptr);
void readFields(const YamlNode& mapping, Object& destination, Ref<SceneObject> context = nullptr);

template <class T> T read(const YamlNode& node)
{
    T value{};
    readValue(node, typeOf<T>, &value);
    return value;
}

/// Calls "Path:Component.method", with the argument if there is one, as a bake call would. Without a context, paths
/// are looked for in the whole scene.
void call(const YamlNode& target, const YamlNode* argument, Ref<SceneObject> context = nullptr);

/// Builds the objects that a template's text describes into the running scene.
Ref<SceneObject> build(std::string_view yaml);

/// Adds a model file's nodes to an object, for `model:` in templates. Defined by the renderer.
extern void (*expandModel)(SceneObject& root, const std::string& assetPath);
/// Looks over what a template or scene built, once it is baked, for faults that only the whole shows, such as a
/// model that cannot carry the clips that its animator plays. Defined by the animation.
extern void (*checkBuilt)(SceneObject& top);

}

/// Defining one at namespace scope gives a class of assets its own loader.
struct AssetLoader {
    /// Throws a `Fault` on failure, which is then logged; or logs one itself and returns a placeholder.
    using Function = std::unique_ptr<Asset> (*)(const std::string& path);

    /// Assets that nobody changes, and that refer to no others that a world owns, are kept from world to world.
    enum class Lifetime { world, program };

    /// What `checkAll` does to each asset of the class that it loaded, to find what loading leaves for later.
    using Check = void (*)(Asset& asset);

    /// `checkAll` loads each YAML file directly in `checkedFolder`, by its path without the extension.
    AssetLoader(const ClassInfo& (*assetClass)(), Lifetime lifetime, Function load, std::string_view checkedFolder = {},
                Check check = nullptr);
};

/// Defining one at namespace scope has `Assets::readAhead` call `start`, to read a kind of file ahead.
struct ReadAhead {
    explicit ReadAhead(void (*start)());

    void (*start)();
    const ReadAhead* next;
    static inline const ReadAhead* first = nullptr;
};

/// Defining one at namespace scope has `Assets::checkAll` call `check`, for files that no scene or template loads as it
/// is checked. The check logs a fault for each mistake.
struct AssetCheck {
    explicit AssetCheck(void (*check)());

    void (*check)();
    const AssetCheck* next;
    static inline const AssetCheck* first = nullptr;
};

/// Defining one at namespace scope gives a record a short form in asset files. The function returns false for a
/// node that is not in that form.
struct ShortForm {
    ShortForm(const Type& type, bool (*read)(const YamlNode& node, void* record));
};

}
