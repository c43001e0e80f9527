#pragma once
#include "platform/assets/internal/ValueReader.h"
#include "platform/scene/internal/Hierarchy.h"

#include <unordered_set>

namespace Torvane {

/// What a template made of an object that had nothing of its own yet: objects and components, with the fields to read
/// and the bake calls to run still to come. Further uses of the template with the same parameters copy it rather than
/// describe it again. The tree, which is a template itself, stands for the object.
struct TemplateDescription {
    Ref<SceneObject> tree;
    Labels labels;
    std::unordered_set<uint64_t> withOwnLayer;
    /// Those whose fields are set while describing, by a model's nodes, and so are copied.
    std::unordered_set<uint64_t> madeByModel;
    std::vector<std::pair<Ref<Component>, const YamlNode*>> fieldSets;
    std::vector<std::pair<Ref<SceneObject>, std::vector<const YamlNode*>>> bakeCalls;
    /// What the nodes above lie in, when they are not in a file.
    std::vector<std::shared_ptr<const YamlNode>> documents;
};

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
        bool fresh = false;  ///< The object has nothing yet but its name and transform.
    };

    using Copies = Hierarchy::Copies;

    void applyDocument(const YamlNode& document, SceneObject& object, Parameters given, Context context);
    void apply(const YamlNode& description, SceneObject& object, const Context& context, Parameters passedOn = {});
    void extend(const YamlNode& description, SceneObject& object, Parameters given, bool fresh);
    void describeTemplate(const YamlNode& document, SceneObject& object, const Parameters& given, bool fresh);
    std::shared_ptr<TemplateDescription> keepDescription(SceneObject& object, size_t fieldSetsBefore,
                                                         size_t documentsBefore);
    void copyDescription(const TemplateDescription& description, SceneObject& object);
    /// Copies an object onto one that has nothing yet but its name and transform, as describing it would have made
    /// it: its components with their initial values, but for those that a model's nodes set up, whose are copied.
    static void copyTree(const SceneObject& original, SceneObject& copy, Copies& copies,
                         const std::unordered_set<uint64_t>& madeByModel);
    void include(const YamlNode& pattern, SceneObject& object, const Context& context);
    void applySetting(const YamlNode& setting, SceneObject& object, bool mayName);
    void applyComponent(const YamlNode& description, SceneObject& object);
    void applyChild(const YamlNode& description, SceneObject& parent, const Context& context);
    template <class Work> void withFile(const YamlNode& mention, const std::string& path, Work work);
    const YamlNode& filledIn(const YamlNode& document, const Parameters& parameters);

    /// A child made below a bone of a humanoid whose bones have axes of their own takes its pose in the humanoid's
    /// axes, as templates write it (`Animator::boneAxes`).
    static void poseInHumanAxes(SceneObject& child);
    void inheritLayers(SceneObject& object);
    void link();
    void bake(Ref<SceneObject> object);
    PathResolver pathsFrom(Ref<SceneObject> object) const { return {object, root_, &labels_}; }

    Ref<SceneObject> root_;
    std::string_view includeFolder_;
    Labels labels_;
    std::vector<std::string> openFiles_;
    std::vector<std::shared_ptr<const YamlNode>> documents_;
    std::unordered_set<uint64_t> withOwnLayer_;
    std::unordered_set<uint64_t> madeByModel_;
    int outwardPaths_ = 0;  ///< Children named by a path that leaves their parent.
    std::vector<std::pair<Ref<Component>, const YamlNode*>> fieldSets_;
    std::unordered_map<uint64_t, std::vector<const YamlNode*>> bakeCalls_;
};

}
