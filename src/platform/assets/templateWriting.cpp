#include "platform/assets/TemplateFile.h"

#include "platform/assets/internal/TreeBuilder.h"
#include "platform/assets/internal/loaders.h"
#include "platform/assets/internal/origins.h"
#include "platform/assets/loading.h"
#include "platform/base/Strings.h"
#include "platform/math/math.h"
#include "platform/scene/Event.h"
#include "platform/scene/internal/Runtime.h"
#include "platform/scene/lifetime.h"
#include "platform/storage/internal/fileSystem.h"

#include <filesystem>

namespace Torvane {
namespace {

namespace fs = std::filesystem;

using Listeners = std::vector<Listener>;

/// The listeners of an event list, which holds nothing but them. Null when it has none.
const Listeners* listenersOf(const EventBase& event)
{
    // The cast below reads the event as its one member. Standard layout puts that member at the
    // event's own address, and the equal size rules out a second one, so adding a member to
    // EventBase stops the build here instead of breaking the read.
    static_assert(std::is_standard_layout_v<EventBase> && sizeof(EventBase) == sizeof(Shared<Listeners>));
    const auto& held = *reinterpret_cast<const Shared<Listeners>*>(&event);
    return held ? held.get() : nullptr;
}

// Listeners that carry a `function` are passed over, so they neither count as a difference nor
// reach the file. The pointers lead into the event's own list and hold only while that list is
// unchanged.
std::vector<const Listener*> storedListeners(const EventBase& event)
{
    std::vector<const Listener*> stored;
    if (const Listeners* all = listenersOf(event))
        for (const Listener& listener : *all)
            if (!listener.function) stored.push_back(&listener);
    return stored;
}

// The pose is written by describeSettings as position, rotation and scale, so describeFields skips
// these fields to keep them from appearing twice. As a component of exactly the class Transform is
// skipped whole, this matters for classes derived from it.
bool isPoseField(const ClassInfo& info, const Field& field)
{
    return info.derivesFrom(classOf<Transform>()) &&
           (field.name == "localPosition" || field.name == "localRotation" || field.name == "localScale");
}

// Gives the object itself, or the one that a component sits on. Null for anything else, such as an
// asset.
const SceneObject* objectOf(const Object& thing)
{
    if (const auto* object = dynamic_cast<const SceneObject*>(&thing)) return object;
    if (const auto* component = dynamic_cast<const Component*>(&thing)) return component->object().get();
    return nullptr;
}

const SceneObject* parentOf(const SceneObject& object)
{
    const Ref<Transform> parent = object.transform()->parent();
    return parent ? parent->object().get() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The text

/// A value on its way into the file: a scalar as it is to be written, or a sequence or mapping of others. Objects and
/// components are written as blocks, one entry a line; their fields in the flow style, one field a line.
struct Out {
    enum class Shape { scalar, sequence, mapping };

    Shape shape = Shape::scalar;
    // Set on mappings alone. It asks writeBlock for one entry a line, and has no effect once a
    // value is written by writeFlow.
    bool block = false;
    std::string text;
    std::vector<Out> items;  ///< Of a sequence, or the values of a mapping.
    // Runs parallel to `items` in a mapping: keys[i] names items[i], so both must grow together,
    // as they do in add. Stays empty for a sequence.
    std::vector<std::string> keys;

    static Out scalar(std::string text) { return {.text = std::move(text)}; }
    static Out sequence() { return {.shape = Shape::sequence}; }
    static Out mapping(bool block = false) { return {.shape = Shape::mapping, .block = block}; }

    // Also true for a scalar, whose text is not among the items, so ask it of mappings and
    // sequences only.
    bool empty() const { return items.empty(); }
    void add(std::string key, Out value)
    {
        keys.push_back(std::move(key));
        items.push_back(std::move(value));
    }
};

// Gives a double-quoted YAML scalar. Quotes and backslashes get a backslash, and control
// characters without a short form become hex, so the byte 1 is written as \x01. Bytes from 0x80 up
// pass unchanged, which keeps UTF-8 text whole.
std::string quotedText(std::string_view text)
{
    std::string result = "\"";
    for (const char character : text) {
        // Where char is signed, a byte of a UTF-8 sequence is negative and would pass the test for
        // being below 0x20.
        const auto code = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\')
            result += {'\\', character};
        else if (character == '\n')
            result += "\\n";
        else if (character == '\t')
            result += "\\t";
        else if (code < 0x20 || code == 0x7f)
            result += fmt::format("\\x{:02x}", code);
        else
            result += character;
    }
    return result + '"';
}

/// Written without quotes, it still reads as the same text and as no keyword.
bool isPlainWord(std::string_view text)
{
    constexpr std::string_view keywords[] = {"true", "false", "null", "remove", "auto", "all"};
    // An empty text needs its quotes to be seen at all, and one that starts with a digit could
    // read as a number: 12 is quoted, and so is 2nd.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    if (std::ranges::find(keywords, text) != std::end(keywords)) return false;
    // Spaces, dots, dashes and non-ASCII bytes all force quotes, which also covers the marks that
    // YAML gives a meaning to.
    return std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Numbered keys such as Wheel#2 and the listener texts used as keys contain marks, so they come
// out quoted.
std::string keyText(std::string_view key)
{
    return isPlainWord(key) ? std::string(key) : quotedText(key);
}

// Appends the value on the current line, with all that it holds. A sequence of the scalars 1 and
// 2.5 gives [1, 2.5], and a mapping of x to 1 gives {x: 1}. Empty ones give [] and {}.
void writeFlow(const Out& value, std::string& text)
{
    switch (value.shape) {
    case Out::Shape::scalar: text += value.text; return;
    case Out::Shape::sequence:
        text += '[';
        for (size_t index = 0; index < value.items.size(); ++index) {
            if (index > 0) text += ", ";
            writeFlow(value.items[index], text);
        }
        text += ']';
        return;
    case Out::Shape::mapping:
        text += '{';
        for (size_t index = 0; index < value.items.size(); ++index) {
            if (index > 0) text += ", ";
            text += keyText(value.keys[index]) + ": ";
            writeFlow(value.items[index], text);
        }
        text += '}';
        return;
    }
}

// Expects a mapping. Entries that are filled blocks go on lines of their own, two spaces deeper;
// any other value follows its key on the same line. The document starts at indent 0, so the
// components of the root stand at 2 and their fields at 4.
void writeBlock(const Out& mapping, int indent, std::string& text)
{
    for (size_t index = 0; index < mapping.items.size(); ++index) {
        const Out& value = mapping.items[index];
        text += std::string(indent, ' ') + keyText(mapping.keys[index]) + ':';
        // An empty block must go the other way and become {}. A component that is new but has only
        // default values would otherwise leave a key with no value after it.
        if (value.block && !value.empty()) {
            text += '\n';
            writeBlock(value, indent + 2, text);
        } else {
            text += ' ';
            writeFlow(value, text);
            text += '\n';
        }
    }
}

// A float is narrowed back before it is formatted, so that the shortest digits that give the same
// float are chosen: 0.1 instead of 0.10000000149011612. Infinities take YAML's own spelling.
std::string numberText(double number, bool single)
{
    if (std::isinf(number)) return number > 0 ? ".inf" : "-.inf";
    return single ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
}

// Writes the numbers as a flow sequence in the order given, so (0, 1.5, 0) becomes [0, 1.5, 0].
template <size_t axes> Out axesOut(std::array<float, axes> numbers)
{
    Out out = Out::sequence();
    for (const float number : numbers) out.items.push_back(Out::scalar(numberText(number, true)));
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Comparing

/// Compares values of two trees, where a reference into the second tree is the same as one to the object or component
/// of the first that stands in its place.
class TreeComparison {
public:
    // Both pointers must lead to values of `type`. Kinds that cannot be compared here, TextView
    // and Opaque, count as the same, so they are never reported as different and describeFields
    // does not write them.
    bool same(const Type& type, const void* first, const void* second) const
    {
        switch (type.kind) {
        case TypeKind::Bool:
        case TypeKind::Integer:
        case TypeKind::Enum: return type.readInteger(first) == type.readInteger(second);
        case TypeKind::Real: {
            const double a = type.readNumber(first);
            const double b = type.readNumber(second);
            // NaN is unequal to itself, so without the second test a field that holds NaN on both
            // sides would always count as changed.
            return a == b || (std::isnan(a) && std::isnan(b));
        }
        case TypeKind::Text: return *static_cast<const std::string*>(first) == *static_cast<const std::string*>(second);
        case TypeKind::TextView:
        case TypeKind::Opaque: return true;
        case TypeKind::Ref:
            return sameTarget(static_cast<const RefBase*>(first)->target(),
                              static_cast<const RefBase*>(second)->target());
        case TypeKind::Shared: {
            const void* a = static_cast<const SharedBase*>(first)->address();
            const void* b = static_cast<const SharedBase*>(second)->address();
            // Two holders are the same when they share one value, both hold nothing, or hold
            // values that compare as the same. One empty and one filled holder differ.
            return a == b || (a && b && same(*type.element, a, b));
        }
        case TypeKind::List: {
            const int size = type.list.size(first);
            // The sizes must agree first, as the loop below reads both lists up to the size of the
            // first. The const_casts there only suit the signature of `at`; the items are read,
            // not changed.
            if (size != type.list.size(second)) return false;
            for (int index = 0; index < size; ++index)
                if (!same(*type.element, type.list.at(const_cast<void*>(first), index),
                          type.list.at(const_cast<void*>(second), index)))
                    return false;
            return true;
        }
        case TypeKind::Event:
            return sameListeners(*static_cast<const EventBase*>(first), *static_cast<const EventBase*>(second));
        case TypeKind::Record: return sameRecord(type, first, second);
        }
        return true;
    }

protected:
    // To be called for every pair before references are compared. A later call for the same object
    // of the second tree replaces the earlier one.
    void standsFor(const Object& inSecond, const Object& inFirst) { standing_[&inSecond] = &inFirst; }

    bool sameTarget(const Object* first, const Object* second) const
    {
        if (first == second) return true;
        if (!first || !second) return false;
        if (const auto standing = standing_.find(second); standing != standing_.end()) return standing->second == first;
        // An asset named by its path is the same asset, even where each tree holds a copy of its own; a settings asset
        // written in place is the same as one with the same fields.
        const auto* a = dynamic_cast<const Asset*>(first);
        const auto* b = dynamic_cast<const Asset*>(second);
        if (!a || !b) return false;
        // One path is enough to decide: an asset with a path never equals one without.
        if (!a->assetPath().empty() || !b->assetPath().empty()) return a->assetPath() == b->assetPath();
        const ClassInfo& info = a->classInfo();
        // Assets without a path are compared by fields only if their class has no loader of its
        // own. The others are the same only at the same address, which was tested above.
        if (&info != &b->classInfo() || Assets::hasOwnLoader(info)) return false;
        // The cast to a void pointer gives the start of the complete object rather than of its
        // Asset part, and that is the address that the fields are looked up from. Settings assets
        // that hold others are followed down through `same`.
        return std::ranges::all_of(info.fields(), [&](const Field& field) {
            return same(*field.type, field.in(dynamic_cast<const void*>(a)), field.in(dynamic_cast<const void*>(b)));
        });
    }

private:
    bool sameRecord(const Type& type, const void* first, const void* second) const
    {
        // Vectors and rotations are the same within the engine's tolerance, as one read back from its numbers is.
        if (&type == &typeOf<Quat>) return equal<Quat>(first, second);
        if (&type == &typeOf<Vec2>) return equal<Vec2>(first, second);
        if (&type == &typeOf<Vec3>) return equal<Vec3>(first, second);
        if (&type == &typeOf<Vec4>) return equal<Vec4>(first, second);
        const ClassInfo* info = type.classInfo();
        // A record without class info has no fields to look at, so it counts as the same and is
        // not written by describeFields.
        if (!info) return true;
        return std::ranges::all_of(
            info->fields(), [&](const Field& field) { return same(*field.type, field.in(first), field.in(second)); });
    }

    template <class T> static bool equal(const void* first, const void* second)
    {
        return *static_cast<const T*>(first) == *static_cast<const T*>(second);
    }

    bool sameListeners(const EventBase& first, const EventBase& second) const
    {
        const std::vector<const Listener*> a = storedListeners(first);
        const std::vector<const Listener*> b = storedListeners(second);
        if (a.size() != b.size()) return false;
        for (size_t index = 0; index < a.size(); ++index) {
            const Listener& x = *a[index];
            const Listener& y = *b[index];
            if (!sameTarget(x.target.target(), y.target.target()) || x.method != y.method || x.field != y.field ||
                x.record != y.record || static_cast<bool>(x.constant) != static_cast<bool>(y.constant))
                return false;
            // The types are compared before the boxes are read, as `same` reads both addresses as
            // values of the one type it is given.
            if (x.constant && (x.constant.type != y.constant.type ||
                               !same(*x.constant.type, x.constant.box.address(), y.constant.box.address())))
                return false;
        }
        return true;
    }

    // From an object or component of the second tree to its counterpart in the first.
    std::unordered_map<const Object*, const Object*> standing_;
};

// ---------------------------------------------------------------------------------------------------------------
// Writing

/// Where a value lies, for the notes on what is left out: the object whose paths it starts from, and a description.
struct Place {
    // Must lie in the tree being written, since pathBetween climbs from it to the root.
    const SceneObject* holder;
    std::string where;

    // The holder stays the same while the description grows: "Lamp Light" and then `range` give
    // "Lamp Light.range".
    Place operator/(std::string_view member) const { return {holder, fmt::format("{}.{}", where, member)}; }
};

// Holds what one run of write gathers. In each comparison the first side is the tree being
// written, and the second is a baseline: a node of a freshly expanded model or a default value.
// The keys must exist before anything asks keyOf, and the expansions before baselineChildren is of
// use, which is why write names, matches and describes in that order.
class TemplateWriter : public TreeComparison {
public:
    // Only a reference to the root is kept, so the tree must outlive the writer and stay unchanged
    // while it works.
    explicit TemplateWriter(const SceneObject& root) : root_(root) {}
    ~TemplateWriter();

    Assets::TemplateText write();

private:
    void nameParts(const SceneObject& object);
    // Throws std::out_of_range for a thing that nameParts has not met. The root of the tree is one
    // of these, as only children and components get keys.
    const std::string& keyOf(const Object& thing) const { return keys_.at(thing.handle().id()); }

    /// Pairs the objects and components of the tree with those that they are written over: the nodes that a model
    /// makes anew when the file is read, and their components.
    void match(const SceneObject& object, const SceneObject* baseline);
    const SceneObject* expandedModel(const SceneObject& object);
    std::vector<const SceneObject*> baselineChildren(const SceneObject& object, const SceneObject* baseline) const;

    Out describeObject(const SceneObject& object, const SceneObject* baseline, bool isRoot);
    void describeSettings(const SceneObject& object, const SceneObject* baseline, bool isRoot, Out& out);
    Out describeComponents(const SceneObject& object, const SceneObject* baseline);
    Out describeChildren(const SceneObject& object, const SceneObject* baseline);
    Out describeFields(const ClassInfo& info, const void* value, const void* baseline, const Place& place);

    std::optional<Out> difference(const Type& type, const void* value, const void* baseline, const Place& place);
    std::optional<Out> whole(const Type& type, const void* value, const Place& place);
    std::optional<Out> record(const Type& type, const void* value, const Place& place);
    std::optional<Out> layers(LayerMask mask, const Place& place);
    std::optional<Out> reference(const Object* target, const Place& place);
    std::optional<Out> listener(const Listener& listener, const Place& place);
    std::optional<std::string> receiver(const Object& target, const Place& place);
    std::optional<std::string> inTemplate(const SceneObject& object, const Component* component, const Place& place);

    bool inTree(const SceneObject& object) const;
    std::string pathBetween(const SceneObject& from, const SceneObject& to) const;
    const Component& defaultOf(const ClassInfo& info);
    const void* defaultOf(const Type& type);
    void leaveOut(const Place& place, std::string_view why);

    const SceneObject& root_;
    // Holds the keys of the written tree and of the expanded models together, by the id of the
    // handle.
    std::unordered_map<uint64_t, std::string> keys_;
    // From an object that names a model to the top of a fresh copy of that model's nodes. The
    // copies are kept alive by scratch_.
    std::unordered_map<uint64_t, const SceneObject*> expansions_;
    /// The objects that a model made afresh, and those that stand in for absent fields' defaults.
    std::vector<Ref<SceneObject>> scratch_;
    std::unordered_map<const ClassInfo*, Ref<Component>> defaultComponents_;
    // Keeps each default value alive as long as the writer, so the addresses that defaultOf hands
    // out stay good for the whole run.
    std::unordered_map<const Type*, SharedBase> defaultValues_;
    std::vector<std::string> leftOut_;
};

TemplateWriter::~TemplateWriter()
{
    // Templates are taken apart only while something is built.
    Hierarchy::Construction construction(Hierarchy::Construction::Product::template_);
    // Takes apart the model copies and the holders of default components, passing over any
    // reference that no longer leads to an object.
    for (const Ref<SceneObject> made : scratch_)
        if (made) runtime().hierarchy.destroyNow(*made);
    construction.finish();
}

Assets::TemplateText TemplateWriter::write()
{
    nameParts(root_);
    match(root_, nullptr);
    const Out document = describeObject(root_, nullptr, true);

    Assets::TemplateText written;
    writeBlock(document, 0, written.text);
    // The notes are moved out, so a writer serves for one call.
    written.leftOut = std::move(leftOut_);
    return written;
}

/// The keys that the file knows each child and component by: its name or class, labelled `#2` and on where another of
/// the same comes before it.
void TemplateWriter::nameParts(const SceneObject& object)
{
    // Counts the names seen so far among the same siblings. Three children named Wheel get the
    // keys Wheel, Wheel#2 and Wheel#3, in their order in the tree.
    const auto label = [](std::map<std::string, int>& seen, const std::string& name) {
        const int count = ++seen[name];
        return count == 1 ? name : fmt::format("{}#{}", name, count);
    };

    // Components and children are counted apart, and afresh for each object, so a key is unique
    // only among its own kind on one object.
    std::map<std::string, int> classes;
    for (const Ref<Component> component : object.getComponents<Component>())
        keys_[component.id()] = label(classes, component->classInfo().name());

    std::map<std::string, int> names;
    for (const Ref<Transform> child : object.transform()->children()) {
        keys_[child->object().id()] = label(names, child->name());
        nameParts(*child->object());
    }
}

// Makes the nodes of the object's model once and remembers them by the object's id. The result is
// null when the object has no model or when no function is set to expand one; then nothing is
// remembered, and describeSettings takes that absence as a model that cannot be loaded.
const SceneObject* TemplateWriter::expandedModel(const SceneObject& object)
{
    const std::string& model = Origins::modelOf(object);
    if (model.empty() || !Assets::expandModel) return nullptr;
    if (const auto known = expansions_.find(object.handle().id()); known != expansions_.end()) return known->second;

    Hierarchy::Construction construction(Hierarchy::Construction::Product::template_);
    const Ref<SceneObject> nodes = createObject("Model");
    Assets::expandModel(*nodes, model);
    construction.finish();
    scratch_.push_back(nodes);
    // The fresh nodes need keys too, as they are matched with the tree's nodes by key.
    nameParts(*nodes);
    return expansions_[object.handle().id()] = nodes.get();
}

std::vector<const SceneObject*> TemplateWriter::baselineChildren(const SceneObject& object,
                                                                 const SceneObject* baseline) const
{
    const auto expansion = expansions_.find(object.handle().id());
    // An object with a model of its own takes the children of that expansion as its baseline; one
    // inside a model takes those of the node it is matched with. Without either the list is empty,
    // and each child is written as a new one.
    const SceneObject* parent = expansion != expansions_.end() ? expansion->second : baseline;
    std::vector<const SceneObject*> children;
    if (parent)
        for (const Ref<Transform> child : parent->transform()->children()) children.push_back(child->object().get());
    return children;
}

// Walks down the tree and its baseline together. The model is expanded first, because
// baselineChildren looks the expansion up further down.
void TemplateWriter::match(const SceneObject& object, const SceneObject* baseline)
{
    expandedModel(object);
    if (baseline) {
        standsFor(*baseline, object);
        // Matching goes by key and not by position, so a component added in between does not shift
        // the pairs that follow it.
        for (const Ref<Component> component : object.getComponents<Component>())
            for (const Ref<Component> candidate : baseline->getComponents<Component>())
                if (keyOf(*candidate) == keyOf(*component)) standsFor(*candidate, *component);
    }

    const std::vector<const SceneObject*> candidates = baselineChildren(object, baseline);
    for (const Ref<Transform> child : object.transform()->children()) {
        const auto same = std::ranges::find_if(
            candidates, [&](const SceneObject* candidate) { return keyOf(*candidate) == keyOf(*child->object()); });
        // A child without a counterpart is still walked, with no baseline, since it or something
        // below it may name a model.
        match(*child->object(), same != candidates.end() ? *same : nullptr);
    }
}

// An empty result means that the object and everything below it match the baseline.
// describeChildren relies on this to leave unchanged nodes of a model out of the file.
Out TemplateWriter::describeObject(const SceneObject& object, const SceneObject* baseline, bool isRoot)
{
    Out out = Out::mapping(true);
    describeSettings(object, baseline, isRoot, out);
    if (Out components = describeComponents(object, baseline); !components.empty())
        out.add("components", std::move(components));
    if (Out children = describeChildren(object, baseline); !children.empty()) out.add("children", std::move(children));
    return out;
}

void TemplateWriter::describeSettings(const SceneObject& object, const SceneObject* baseline, bool isRoot, Out& out)
{
    if (isRoot) out.add("name", Out::scalar(quotedText(object.name())));
    // Without a baseline, a setting is compared with the value that a plain new object has, so a
    // child that is active and untagged gets neither key.
    if (object.tag() != (baseline ? baseline->tag() : "Untagged"))
        out.add("tag", Out::scalar(quotedText(object.tag())));
    // A child takes its parent's layer unless it names one.
    const SceneObject* parent = isRoot ? nullptr : parentOf(object);
    // Compared with the parent even where there is a baseline. A child on its parent's layer has
    // no entry, while the root is measured against the default layer.
    if (object.layer() != (parent ? parent->layer() : Layers::defaultLayer))
        out.add("layer", Out::scalar(quotedText(Layers::nameOf(object.layer()))));
    if (object.activeSelf() != (baseline ? baseline->activeSelf() : true))
        out.add("active", Out::scalar(object.activeSelf() ? "true" : "false"));

    const Transform& pose = *object.transform();
    const Transform* basePose = baseline ? baseline->transform().get() : nullptr;
    // A new child of a bone of a humanoid made elsewhere is posed in the humanoid's axes, as the loader reads it.
    const Quat axes = basePose || isRoot ? Quat::identity : humanAxesOfBone(*pose.parent());
    const Vec3 position = axes * pose.localPosition();
    // The same turn is put before position and rotation, so both end up in the same axes. It is
    // the identity for the root and for nodes with a baseline, whose poses stay as they are.
    const Quat rotation = (axes * pose.localRotation()).normalized();
    const Vec3 angles = rotation.eulerAngles();
    const Vec3 scale = pose.localScale();
    // With a baseline, any change from it is written, even a move back to zero. Without one, only
    // a position other than zero is.
    if (basePose ? position != basePose->localPosition() : position != Vec3::zero)
        out.add("position", axesOut<3>({position.x, position.y, position.z}));
    // The rotations are compared as quaternions, and the Euler angles serve only for the text, so
    // one rotation that has several sets of angles is not taken for a change.
    if (basePose ? rotation != basePose->localRotation() : rotation != Quat::identity)
        out.add("rotation", axesOut<3>({angles.x, angles.y, angles.z}));
    if (basePose ? scale != basePose->localScale() : scale != Vec3::one)
        out.add("scale", axesOut<3>({scale.x, scale.y, scale.z}));

    if (const std::string& model = Origins::modelOf(object); !model.empty()) {
        // With the `model` key the reader makes the nodes anew, and the children in the file need
        // to say only what differs. If the model was not expanded, the key is left out with a
        // note, and the nodes that the tree does have are written in full unless an outer model
        // gives them a baseline.
        if (!expansions_.contains(object.handle().id()))
            leaveOut({&object, object.path()}, fmt::format("the nodes of {}, which this program cannot load", model));
        else
            out.add("model", Out::scalar(quotedText(model)));
    }
}

// A component with a namesake in the baseline is written only if some field differs; a new one is
// always written, with the fields that differ from its class's defaults; one that the baseline has
// and the object lacks becomes the word remove.
Out TemplateWriter::describeComponents(const SceneObject& object, const SceneObject* baseline)
{
    Out out = Out::mapping(true);
    const List<Ref<Component>> baseComponents =
        baseline ? baseline->getComponents<Component>() : List<Ref<Component>>();
    const auto baseNamed = [&](const std::string& key) -> const Component* {
        for (const Ref<Component> candidate : baseComponents)
            if (keyOf(*candidate) == key) return candidate.get();
        return nullptr;
    };

    for (const Ref<Component> component : object.getComponents<Component>()) {
        const ClassInfo& info = component->classInfo();
        // Its pose has already been written with the object's settings.
        if (&info == &classOf<Transform>()) continue;
        const std::string& key = keyOf(*component);
        const Component* base = baseNamed(key);
        Out fields = describeFields(info, component.get(), base ? base : &defaultOf(info),
                                    {&object, fmt::format("{} {}", object.path(), key)});
        // describeFields gives a flow mapping. Here it becomes a block, so that each field of the
        // component takes a line, while records inside the fields stay in flow style.
        fields.block = true;
        // A new component needs its key even when all its fields have default values, because the
        // key is what adds it.
        if (!base || !fields.empty()) out.add(key, std::move(fields));
    }
    for (const Ref<Component> candidate : baseComponents) {
        const bool kept = std::ranges::any_of(object.getComponents<Component>(), [&](const Ref<Component> component) {
            return keyOf(*component) == keyOf(*candidate);
        });
        // A Transform is never marked for removal.
        if (!kept && !candidate->is<Transform>()) out.add(keyOf(*candidate), Out::scalar("remove"));
    }
    return out;
}

// Follows the same cases as the components. Children are looked up by key among the same
// candidates that match used, so each is described against the node that it was paired with.
Out TemplateWriter::describeChildren(const SceneObject& object, const SceneObject* baseline)
{
    Out out = Out::mapping(true);
    const std::vector<const SceneObject*> candidates = baselineChildren(object, baseline);
    const auto baseNamed = [&](const std::string& key) -> const SceneObject* {
        const auto found =
            std::ranges::find_if(candidates, [&](const SceneObject* candidate) { return keyOf(*candidate) == key; });
        return found != candidates.end() ? *found : nullptr;
    };

    for (const Ref<Transform> child : object.transform()->children()) {
        const std::string& key = keyOf(*child->object());
        // A slash separates the steps of a path and # marks a numbered key, so such a name would
        // be read as something else. The note does not stop the child from being written below
        // under its key.
        if (Strings::contains(child->name(), "/") || Strings::contains(child->name(), "#"))
            leaveOut({&object, child->object()->path()}, "its name, which a key of a file cannot hold");
        const SceneObject* base = baseNamed(key);
        Out description = describeObject(*child->object(), base, false);
        // A new child is written even if it has nothing to say, as its key is what creates it. One
        // of a model's nodes is left out when it is unchanged.
        if (!base || !description.empty()) out.add(key, std::move(description));
    }
    for (const SceneObject* candidate : candidates) {
        const bool kept = std::ranges::any_of(object.transform()->children(), [&](const Ref<Transform> child) {
            return keyOf(*child->object()) == keyOf(*candidate);
        });
        if (!kept) out.add(keyOf(*candidate), Out::scalar("remove"));
    }
    return out;
}

// Both `value` and `baseline` must be of the class that `info` describes, as each field is looked
// up in both. Fields that are equal or cannot be written are missing from the result, which may
// therefore be empty.
Out TemplateWriter::describeFields(const ClassInfo& info, const void* value, const void* baseline, const Place& place)
{
    Out out = Out::mapping();
    for (const Field& field : info.fields()) {
        if (isPoseField(info, field)) continue;
        if (std::optional<Out> written =
                difference(*field.type, field.in(value), field.in(baseline), place / field.name))
            out.add(std::string(field.name), std::move(*written));
    }
    return out;
}

// Gives what the file must say to turn the baseline into the value. Nothing comes back when the
// two are the same, and also when they differ only in what cannot be written.
std::optional<Out> TemplateWriter::difference(const Type& type, const void* value, const void* baseline,
                                              const Place& place)
{
    if (same(type, value, baseline)) return std::nullopt;

    // A record is written as the fields that differ, which the file sets over the others.
    const bool shortForm = &type == &typeOf<Quat> || &type == &typeOf<LayerMask> || &type == &typeOf<Vec2> ||
                           &type == &typeOf<Vec3> || &type == &typeOf<Vec4>;
    // Types with a short form cannot be given in part: if only y of a Vec3 changed, all three
    // numbers are written. A Color is not on that list, so one in a field gives the fields that
    // differ, while one inside a list goes through `record` as four numbers.
    if (type.kind == TypeKind::Record && type.classInfo() && !shortForm) {
        Out fields = describeFields(*type.classInfo(), value, baseline, place);
        return fields.empty() ? std::nullopt : std::optional(std::move(fields));
    }
    if (type.kind == TypeKind::Shared) {
        const void* held = static_cast<const SharedBase*>(value)->address();
        const void* heldBefore = static_cast<const SharedBase*>(baseline)->address();
        // When both sides hold something, only the changes inside are written. If one side is
        // empty, the value is written whole below, or as null.
        if (held && heldBefore) return difference(*type.element, held, heldBefore, place);
    }
    // A list comes here too, so one changed item writes the list in full.
    return whole(type, value, place);
}

/// The value as a file gives it over the type's default.
std::optional<Out> TemplateWriter::whole(const Type& type, const void* value, const Place& place)
{
    // An empty result means that the value has no form in a file. For most such values a line for
    // the maker of the template is noted on the way; TextView and Opaque are dropped silently.
    switch (type.kind) {
    case TypeKind::Bool: return Out::scalar(type.readInteger(value) ? "true" : "false");
    case TypeKind::Integer: return Out::scalar(std::to_string(type.readInteger(value)));
    case TypeKind::Real: {
        const double number = type.readNumber(value);
        if (std::isnan(number)) {
            leaveOut(place, "a value that is not a number");
            return std::nullopt;
        }
        // The byte size tells a float from a double, which decides how many digits the number
        // needs.
        return Out::scalar(numberText(number, type.byteSize == sizeof(float)));
    }
    case TypeKind::Enum: {
        // An enum without info, or a value that its info has no name for, ends with an empty name
        // and is left out.
        const std::string_view name = type.enumInfo() ? type.enumInfo()->nameOf(type.readInteger(value)) : "";
        if (name.empty()) {
            leaveOut(place, fmt::format("the {} {}, which has no name", type.name, type.readInteger(value)));
            return std::nullopt;
        }
        return Out::scalar(isPlainWord(name) ? std::string(name) : quotedText(name));
    }
    case TypeKind::Text: {
        const auto& text = *static_cast<const std::string*>(value);
        if (Strings::contains(text, "${")) {
            leaveOut(place, "a text with \"${\" in it, which a file reads as a parameter");
            return std::nullopt;
        }
        return Out::scalar(quotedText(text));
    }
    case TypeKind::TextView:
    case TypeKind::Opaque: return std::nullopt;
    case TypeKind::Ref: return reference(static_cast<const RefBase*>(value)->target(), place);
    case TypeKind::Shared: {
        const void* held = static_cast<const SharedBase*>(value)->address();
        if (!held) return Out::scalar("null");
        return whole(*type.element, held, place);
    }
    case TypeKind::List: {
        Out items = Out::sequence();
        for (int index = 0; index < type.list.size(value); ++index) {
            std::optional<Out> item =
                whole(*type.element, type.list.at(const_cast<void*>(value), index), place / std::to_string(index));
            // One item that cannot be written drops the whole list. Leaving out only that item
            // would move the later ones to lower places: without the second of three, the third
            // would be read back as the second.
            if (!item) return std::nullopt;
            items.items.push_back(std::move(*item));
        }
        return items;
    }
    case TypeKind::Event: {
        Out listeners = Out::sequence();
        // Here each listener stands for itself, so those that cannot be written are skipped and
        // the others stay.
        for (const Listener* stored : storedListeners(*static_cast<const EventBase*>(value)))
            if (std::optional<Out> written = listener(*stored, place)) listeners.items.push_back(std::move(*written));
        return listeners;
    }
    case TypeKind::Record: return record(type, value, place);
    }
    return std::nullopt;
}

// Vectors, colours, rotations and layer masks have forms of their own, and a rotation is given as
// three Euler angles. Other records are written as the fields that differ from the type's default.
std::optional<Out> TemplateWriter::record(const Type& type, const void* value, const Place& place)
{
    if (&type == &typeOf<Vec2>) {
        const auto& vector = *static_cast<const Vec2*>(value);
        return axesOut<2>({vector.x, vector.y});
    }
    if (&type == &typeOf<Vec3>) {
        const auto& vector = *static_cast<const Vec3*>(value);
        return axesOut<3>({vector.x, vector.y, vector.z});
    }
    if (&type == &typeOf<Vec4>) {
        const auto& vector = *static_cast<const Vec4*>(value);
        return axesOut<4>({vector.x, vector.y, vector.z, vector.w});
    }
    if (&type == &typeOf<Quat>) {
        const Vec3 angles = static_cast<const Quat*>(value)->eulerAngles();
        return axesOut<3>({angles.x, angles.y, angles.z});
    }
    if (&type == &typeOf<Color>) {
        const auto& color = *static_cast<const Color*>(value);
        return axesOut<4>({color.r, color.g, color.b, color.a});
    }
    if (&type == &typeOf<LayerMask>) return layers(*static_cast<const LayerMask*>(value), place);

    const ClassInfo* info = type.classInfo();
    if (!info) return std::nullopt;
    // May give an empty mapping, written as {}. Inside a list that still counts as an item, one
    // with all its default values.
    return describeFields(*info, value, defaultOf(type), place);
}

/// The layers that it takes, or those that it does not, whichever all have names.
std::optional<Out> TemplateWriter::layers(LayerMask mask, const Place& place)
{
    if (mask == LayerMask::all()) return Out::scalar("all");
    // Gives the names of all layers in the mask, or nothing as soon as one of them has no name. An
    // empty mask gives an empty sequence, so a mask that takes no layer is written as [].
    const auto named = [](LayerMask layers) -> std::optional<Out> {
        Out names = Out::sequence();
        for (int layer = 0; layer < Layers::count; ++layer) {
            if (!layers.contains(layer)) continue;
            if (Layers::nameOf(layer).empty()) return std::nullopt;
            names.items.push_back(Out::scalar(quotedText(Layers::nameOf(layer))));
        }
        return names;
    };
    if (std::optional<Out> taken = named(mask)) return taken;
    // Tried when the mask takes a layer without a name. If it takes all layers but two that are
    // named Water and Ghost, the result is {except: ["Water", "Ghost"]}.
    if (std::optional<Out> others = named(~mask)) {
        Out except = Out::mapping();
        except.add("except", std::move(*others));
        return except;
    }
    leaveOut(place, "layers of which some have no name, taken and left alike");
    return std::nullopt;
}

// Assets come before scene objects. One with a path is written as that path, and one without it as
// a mapping of its settings, if its class allows it. Objects and components become a path within
// the tree or into a template.
std::optional<Out> TemplateWriter::reference(const Object* target, const Place& place)
{
    if (!target) return Out::scalar("null");

    if (const auto* asset = dynamic_cast<const Asset*>(target)) {
        if (!asset->assetPath().empty()) return Out::scalar(quotedText(asset->assetPath()));
        // A class with its own loader is not written as fields, so without a path nothing in the
        // file could name this asset.
        if (Assets::hasOwnLoader(asset->classInfo())) {
            leaveOut(place, fmt::format("the {} {}, which no path names", asset->classInfo().name(), asset->name()));
            return std::nullopt;
        }
        // A settings asset written in place.
        const std::unique_ptr<Object> blank = asset->classInfo().createObject();
        // The fresh object supplies the default values that the asset's fields are compared with.
        // A class that gives none cannot be written in place.
        if (!blank) {
            leaveOut(place, fmt::format("the {} {}, which cannot be made from a file", asset->classInfo().name(),
                                        asset->name()));
            return std::nullopt;
        }
        Out settings = Out::mapping();
        // The class goes first and its name is always written, even if no field differs from the
        // defaults.
        settings.add("type", Out::scalar(quotedText(asset->classInfo().name())));
        Out fields = describeFields(asset->classInfo(), dynamic_cast<const void*>(asset),
                                    dynamic_cast<const void*>(blank.get()), place);
        for (size_t index = 0; index < fields.items.size(); ++index)
            settings.add(std::move(fields.keys[index]), std::move(fields.items[index]));
        return settings;
    }

    const SceneObject* object = objectOf(*target);
    if (!object) return std::nullopt;
    const auto* component = dynamic_cast<const Component*>(target);
    // Outside the tree only parts of templates can be named. Anything else there has no path that
    // would hold in another scene, so it is noted and left out.
    if (!inTree(*object)) {
        if (object->isTemplate()) {
            std::optional<std::string> path = inTemplate(*object, component, place);
            return path ? std::optional(Out::scalar(quotedText(*path))) : std::nullopt;
        }
        leaveOut(place, fmt::format("{}, which lies outside the tree", object->path()));
        return std::nullopt;
    }

    std::string path = pathBetween(*place.holder, *object);
    // A Transform is named by its object's path alone. Another component adds its key, so the
    // second Light on a sibling named Lamp is written as "../Lamp:Light#2".
    if (component && !component->is<Transform>()) path += ":" + keyOf(*component);
    return Out::scalar(quotedText(path));
}

std::optional<std::string> TemplateWriter::inTemplate(const SceneObject& object, const Component* component,
                                                      const Place& place)
{
    const SceneObject* top = &object;
    List<std::string> names;
    // Climbs to the top of the template and puts each name in front of those found before, so they
    // end up in order from the top down. The top's own name is not among them.
    for (; parentOf(*top); top = parentOf(*top)) names.insert(0, top->name());

    const std::string& path = Origins::templateOf(*top);
    // The path counts only if loading it gives this very object. A copy, or a template built some
    // other way, may carry the same path without being what the path leads to.
    if (path.empty() || Assets::loadTemplate(path).get() != top) {
        leaveOut(place, fmt::format("{}, of a template that comes from no file", object.path()));
        return std::nullopt;
    }
    std::string text = "$" + path;
    // For the path props/lamp, the names Arm and Bulb and a component Light, the text becomes
    // "$props/lamp//Arm/Bulb:Light".
    if (!names.empty()) text += "//" + Strings::join(names, "/");
    if (component && !component->is<Transform>()) {
        // The text names the component by class with no number, so only the one that getComponent
        // finds for that class can be written.
        if (object.getComponent(component->classInfo()).get() != component) {
            leaveOut(place, fmt::format("a {} of {} after the first", component->classInfo().name(), object.path()));
            return std::nullopt;
        }
        text += ":" + component->classInfo().name();
    }
    return text;
}

// Gives "path:Component.member", or a mapping from that text to the constant if the listener has
// one. A listener without a target, or with neither method nor field, is dropped without a note.
std::optional<Out> TemplateWriter::listener(const Listener& listener, const Place& place)
{
    const Object* target = listener.target.target();
    if (!target || (!listener.method && !listener.field)) return std::nullopt;
    std::optional<std::string> receiverText = receiver(*target, place);
    if (!receiverText) return std::nullopt;

    std::string member;
    if (listener.method) {
        member = listener.method->name;
    } else {
        // A field inside a record is reached through the record's name, as in "record.field".
        member = listener.record ? fmt::format("{}.{}", listener.record->name, listener.field->name)
                                 : std::string(listener.field->name);
    }
    const std::string text = fmt::format("{}.{}", *receiverText, member);
    if (!listener.constant) return Out::scalar(quotedText(text));

    std::optional<Out> constant = whole(*listener.constant.type, listener.constant.box.address(), place / member);
    // The listener goes together with its constant. Written without it, it would read as a
    // listener that has no constant.
    if (!constant) return std::nullopt;
    Out out = Out::mapping();
    out.add(text, std::move(*constant));
    return out;
}

// Unlike in `reference`, a Transform keeps its key here, and the object itself is written as
// SceneObject, because a member name has to follow the colon part.
std::optional<std::string> TemplateWriter::receiver(const Object& target, const Place& place)
{
    const SceneObject* object = objectOf(target);
    if (!object || !inTree(*object)) {
        leaveOut(place, fmt::format("a listener on {}, which lies outside the tree", target.name()));
        return std::nullopt;
    }
    const std::string path = pathBetween(*place.holder, *object);
    if (&target == object) return path + ":SceneObject";
    return path + ":" + keyOf(target);
}

// Climbs from the object to the top of its hierarchy; the root itself counts as inside.
bool TemplateWriter::inTree(const SceneObject& object) const
{
    for (const SceneObject* at = &object; at; at = parentOf(*at))
        if (at == &root_) return true;
    return false;
}

/// A path as files write them: up from `from` to the nearest object above both, then down by the keys.
std::string TemplateWriter::pathBetween(const SceneObject& from, const SceneObject& to) const
{
    // Both objects must lie in the tree, or the climb from `to` would run past the top without
    // meeting. From A/B to A/C, the chain is B, A and the root; C meets it at A after one step up,
    // which gives "../C".
    std::vector<const SceneObject*> above;
    for (const SceneObject* at = &from; at; at = at == &root_ ? nullptr : parentOf(*at)) above.push_back(at);

    List<std::string> down;
    const SceneObject* meeting = &to;
    while (std::ranges::find(above, meeting) == above.end()) {
        // The root has no key, and is never asked for one here: it ends the chain above, so the
        // loop stops on it at the latest.
        down.insert(0, keyOf(*meeting));
        meeting = parentOf(*meeting);
    }
    const auto ups = std::ranges::find(above, meeting) - above.begin();

    List<std::string> steps;
    for (int step = 0; step < ups; ++step) steps.add("..");
    // A path to the object itself is ".", and one to its child C is "./C".
    if (steps.empty()) steps.add(".");
    for (const std::string& key : down) steps.add(key);
    return Strings::join(steps, "/");
}

// Makes one component of each class when it is first needed and keeps it for later calls. Its
// fields hold the values that a new component starts with, which new components are compared with.
const Component& TemplateWriter::defaultOf(const ClassInfo& info)
{
    Ref<Component>& known = defaultComponents_[&info];
    if (known) return *known;

    // On an object of a template of its own, which gets no callbacks.
    Hierarchy::Construction construction(Hierarchy::Construction::Product::template_);
    const Ref<SceneObject> holder = createObject("Defaults");
    // An object already has its Transform, so that one is taken instead of adding another.
    known = &info == &classOf<Transform>() ? Ref<Component>(holder->transform()) : holder->addComponent(info);
    construction.finish();
    scratch_.push_back(holder);
    return *known;
}

const void* TemplateWriter::defaultOf(const Type& type)
{
    SharedBase& known = defaultValues_[&type];
    if (!known) known = type.make();
    return known.address();
}

void TemplateWriter::leaveOut(const Place& place, std::string_view why)
{
    // The note reads as the place, a colon and the reason, and the value itself is simply missing
    // from the text.
    leftOut_.push_back(fmt::format("{}: {}", place.where, why));
}

// ---------------------------------------------------------------------------------------------------------------
// Comparing two trees

class TreeDifferences : public TreeComparison {
public:
    // Pairs the trees completely before comparing, so that references to parts further on already
    // have their counterparts. The list is moved out, so an object of this class serves for one
    // call.
    std::vector<std::string> between(const SceneObject& first, const SceneObject& second)
    {
        pair(first, second);
        compare(first, second);
        return std::move(differences_);
    }

private:
    // Pairs by position, not by key as the writer does. With three children against two, the third
    // stays without a counterpart, and references to it count as different.
    void pair(const SceneObject& first, const SceneObject& second)
    {
        standsFor(second, first);
        const List<Ref<Component>> a = first.getComponents<Component>();
        const List<Ref<Component>> b = second.getComponents<Component>();
        for (int index = 0; index < std::min(a.size(), b.size()); ++index) standsFor(*b[index], *a[index]);
        const auto childrenA = first.transform()->children();
        const auto childrenB = second.transform()->children();
        for (int index = 0; index < std::min(childrenA.size(), childrenB.size()); ++index)
            pair(*childrenA[index]->object(), *childrenB[index]->object());
    }

    void compare(const SceneObject& first, const SceneObject& second)
    {
        const std::string where = first.path();
        const auto differ = [&](std::string_view what) { differences_.push_back(fmt::format("{}: {}", where, what)); };
        if (first.name() != second.name()) differ(fmt::format("named {} and {}", first.name(), second.name()));
        if (first.tag() != second.tag()) differ("tag");
        if (first.layer() != second.layer()) differ("layer");
        if (first.activeSelf() != second.activeSelf()) differ("active");

        const List<Ref<Component>> a = first.getComponents<Component>();
        const List<Ref<Component>> b = second.getComponents<Component>();
        if (a.size() != b.size()) differ(fmt::format("{} components and {}", a.size(), b.size()));
        for (int index = 0; index < std::min(a.size(), b.size()); ++index) {
            const ClassInfo& info = a[index]->classInfo();
            if (&info != &b[index]->classInfo()) {
                differ(fmt::format("a {} and a {}", info.name(), b[index]->classInfo().name()));
                // Components of different classes have no common list of fields, so the class
                // names are all that is reported.
                continue;
            }
            // The fields of a Transform are compared here like any others, including the pose that
            // the writer handles apart.
            for (const Field& field : info.fields())
                if (!same(*field.type, field.in(a[index].get()), field.in(b[index].get())))
                    differ(fmt::format("{}.{}: {} and {}", info.name(), field.name,
                                       describeValue({field.type, field.in(a[index].get())}),
                                       describeValue({field.type, field.in(b[index].get())})));
        }

        const auto childrenA = first.transform()->children();
        const auto childrenB = second.transform()->children();
        if (childrenA.size() != childrenB.size())
            differ(fmt::format("{} children and {}", childrenA.size(), childrenB.size()));
        // Goes down only where both sides have a child. The surplus ones show up as the line on
        // the counts above.
        for (int index = 0; index < std::min(childrenA.size(), childrenB.size()); ++index)
            compare(*childrenA[index]->object(), *childrenB[index]->object());
    }

    std::vector<std::string> differences_;
};

/// One name of a file, which leads nowhere but into its folder.
bool isPlainFileName(std::string_view name)
{
    // Refuses both kinds of slash on every platform, the two dot names, and a zero byte, at which
    // a C string would end.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool staysInsideItsFolder(std::string_view folder)
{
    if (folder.empty() || folder.find_first_of("\\") != std::string_view::npos ||
        folder.find('\0') != std::string_view::npos)
        return false;
    const fs::path path(folder);
    // Looks at each step of the path, so "props/../lamps" is refused even though it would end up
    // inside. Absolute paths are refused as well.
    return path.is_relative() &&
           std::ranges::all_of(path, [](const fs::path& step) { return step != ".." && step != "."; });
}

}

// Writes no file; the caller gets the text and the notes on what it lacks.
Assets::TemplateText Assets::writeTemplate(const SceneObject& root)
{
    return TemplateWriter(root).write();
}

std::vector<std::string> Assets::differencesBetween(const SceneObject& first, const SceneObject& second)
{
    return TreeDifferences().between(first, second);
}

std::string Assets::templateOf(const SceneObject& object)
{
    return Origins::templateOf(object);
}

// Returns "folder/name", without the templates folder or the extension. If a check or the writing
// fails, it logs a warning with the reason and returns nothing.
std::optional<std::string> Assets::saveTemplate(const SceneObject& root, std::string_view folder, std::string_view name)
{
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        Log::warning("WARNING: the template '{}' of '{}' was not written: {}", name, folder, why);
        return std::nullopt;
    };
    if (!isPlainFileName(name)) return refuse("its name must be a file's name, with no folder in it");
    if (!staysInsideItsFolder(folder)) return refuse("its folder must lie inside the folder of templates");

    const std::string path = fmt::format("{}/{}", folder, name);
    const fs::path templates = fs::path(madeFolder()) / "templates";
    const fs::path file = (templates / (path + ".yaml")).lexically_normal();
    // Joining an empty name adds a separator at the end. Without it, a neighbouring folder such as
    // "templates2" would pass as one that starts with "templates".
    if (!file.string().starts_with((templates / "").string())) return refuse("it would lie outside its folder");

    const TemplateText written = writeTemplate(root);
    // Parts that are left out do not stop the saving; each gives a warning of its own.
    for (const std::string& line : written.leftOut) Log::warning("WARNING: the template {} leaves out {}", path, line);
    const std::string text =
        fmt::format("# {}, written from {} as it stood when it was made.\n{}", path, root.path(), written.text);

    // These calls report through the error code instead of throwing. The contents are written only
    // if the folders could be made, and one test below covers both steps, so a failed write leaves
    // the world's added files as they were.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error) error = Files::internal::replaceContents(file.string(), text);
    if (error) return refuse(error.message());

    // This world reads the file as it is now, even where it read an earlier one.
    Assets::addFile(fmt::format("templates/{}.yaml", path), text);
    Log::info("Template written: {}", file.string());
    return path;
}

}
