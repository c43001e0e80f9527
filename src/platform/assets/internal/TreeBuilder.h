#pragma once
#include "platform/assets/internal/ValueReader.h"

#include <deque>
#include <unordered_set>

namespace Torvane {

/// Builds a template or scene in three passes: all objects and components, then their fields, then the bake calls.
/// Mistakes are logged one by one, and the rest is built. It is used inside a `Hierarchy::Construction`.
class TreeBuilder {
public:
    /// `includeFolder` is where the outermost file's fragments lie.
    TreeBuilder(Ref<SceneObject> root, std::string_view includeFolder) : root_(root), includeFolder_(includeFolder) {}

    void build(const YamlNode& document);

private:
    using Parameters = YamlNode::Parameters;

    /// What a description takes from the file that it stands in.
    struct Context {
        std::string_view includeFolder;
        const Parameters* parameters;
        bool mayName = true;  ///< An object does not take the name of the template that it extends.
    };

    void applyDocument(const YamlNode& document, SceneObject& object, Parameters given, Context context);
    void apply(const YamlNode& description, SceneObject& object, const Context& context, Parameters passedOn = {});
    void extend(const YamlNode& description, SceneObject& object, Parameters given);
    void include(const YamlNode& pattern, SceneObject& object, const Context& context);
    void applySetting(const YamlNode& setting, SceneObject& object, bool mayName);
    void applyComponent(const YamlNode& description, SceneObject& object);
    void applyChild(const YamlNode& description, SceneObject& parent, const Context& context);
    template <class Work> void withFile(const YamlNode& mention, const std::string& path, Work work);
    const YamlNode& filledIn(const YamlNode& document, const Parameters& parameters);

    void inheritLayers(SceneObject& object);
    void link();
    void bake(Ref<SceneObject> object);
    PathResolver pathsFrom(Ref<SceneObject> object) const { return {object, root_, &labels_}; }

    Ref<SceneObject> root_;
    std::string_view includeFolder_;
    Labels labels_;
    std::vector<std::string> openFiles_;
    std::deque<YamlNode> filledInDocuments_;
    std::unordered_set<uint64_t> withOwnLayer_;
    std::vector<std::pair<Ref<Component>, const YamlNode*>> fieldSets_;
    std::unordered_map<uint64_t, std::vector<const YamlNode*>> bakeCalls_;
};

}
