/*
 * Turns YAML nodes into values written straight into reflected memory. `read` chooses by the kind
 * of the type and calls itself for what lies inside records, lists and shared boxes; a record
 * first goes to the short form registered under its type's name, and then to its fields. Keys with
 * a suffix add to a list or reach into one of its entries instead of replacing the whole.
 * References and listeners are resolved through `paths_`. A mistake is thrown from the node that
 * holds it, so what was written before it stays written.
 */
#include "platform/assets/internal/ValueReader.h"

#include "platform/assets/Project.h"
#include "platform/assets/internal/reporting.h"
#include "platform/base/Strings.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

using ShortFormReader = bool (*)(const YamlNode&, void*);

// Made on first call rather than as a plain global, because `ShortForm` objects in other files
// register while statics are still being initialized, in no fixed order between files. The keys
// are views, so a type's name has to outlive the table.
std::unordered_map<std::string_view, ShortFormReader>& shortForms()
{
    static std::unordered_map<std::string_view, ShortFormReader> readers;
    return readers;
}

// A layer's name is accepted for any integer, and is tried before the text is read as a number.
void readInteger(const YamlNode& node, const Type& type, void* destination)
{
    const int layer = Layers::indexOf(node.text());
    const int64_t number = layer >= 0 ? layer : node.toInteger();
    type.writeInteger(destination, number);
    // Reading the number back shows whether the field could hold it: 300 kept in eight unsigned
    // bits comes back as 44, which differs, and the node fails.
    if (type.readInteger(destination) != number) node.fail(fmt::format("{} is out of range", number));
}

int64_t readEnumerator(const YamlNode& node, const Type& type)
{
    const EnumInfo* info = type.enumInfo();
    if (!info) node.fail(fmt::format("{} has no names to choose from", type.name));
    if (const std::optional<int64_t> value = info->valueOf(node.text())) return *value;

    std::vector<std::string> known;
    for (const Enumerator& enumerator : info->enumerators()) known.emplace_back(enumerator.name);
    node.failUnknown(info->name(), node.text(), known);
}

/// What a `Shared` holds, which is made if need be.
void* contentsOf(const YamlNode& node, const Type& type, void* shared)
{
    auto& box = *static_cast<SharedBase*>(shared);
    // Contents that exist already are kept, so a mapping changes just the fields that it names.
    if (!box) box = type.element->make();
    if (!box) node.fail(fmt::format("a {} cannot be made from a file", type.element->name));
    return box.address();
}

/// The `Name`, `name` or `axesName` of a list's entry.
std::string nameOfEntry(const Type& type, const void* entry)
{
    if (type.kind == TypeKind::Shared) {
        const void* record = static_cast<const SharedBase*>(entry)->address();
        // An empty box gives an empty name instead of failing, which keeps the caller's list of
        // names in step with the entries.
        return record ? nameOfEntry(*type.element, record) : "";
    }
    // The first of these fields that the class has decides, even if its value is empty. An entry
    // with none of them can be reached by its index alone.
    for (const char* name : {"Name", "name", "axesName"})
        if (const Field* field = type.classInfo() ? type.classInfo()->findField(name) : nullptr)
            return describeValue({field->type, field->in(entry)});
    return {};
}

}

// Registering a second reader under the same type name replaces the first.
ShortForm::ShortForm(const Type& type, bool (*read)(const YamlNode& node, void* record))
{
    shortForms()[type.name] = read;
}

// Unlike `readInteger`, this takes no bare numbers: a text that names no layer fails, and the
// project's layers are listed.
int ValueReader::readLayer(const YamlNode& node)
{
    const int layer = Layers::indexOf(node.text());
    if (layer < 0) node.failUnknown("layer", node.text(), Project::get().layers);
    return layer;
}

std::string ValueReader::readTag(const YamlNode& node)
{
    const std::vector<std::string>& tags = Project::get().tags;
    if (std::ranges::find(tags, node.text()) == tags.end()) node.failUnknown("tag", node.text(), tags);
    return node.text();
}

void ValueReader::read(const YamlNode& node, const Type& type, void* destination) const
{
    switch (type.kind) {
    case TypeKind::Bool: return type.writeInteger(destination, node.toBool());
    case TypeKind::Integer: return readInteger(node, type, destination);
    case TypeKind::Real: return type.writeNumber(destination, node.toNumber());
    case TypeKind::Enum: return type.writeInteger(destination, readEnumerator(node, type));
    // A null node gives an empty text, and for a tag it skips the check against the project's
    // tags.
    case TypeKind::Text:
        *static_cast<std::string*>(destination) = node.isNull()                  ? ""
                                                  : type.name == nameOfType<Tag> ? readTag(node)
                                                                                 : node.text();
        return;
    case TypeKind::Ref: *static_cast<RefBase*>(destination) = readReference(node, *type.element); return;
    case TypeKind::Shared:
        // Null empties the box; anything else is read into its contents, which are made first if
        // there are none.
        if (!node.isNull()) return read(node, *type.element, contentsOf(node, type, destination));
        *static_cast<SharedBase*>(destination) = {};
        return;
    // Emptying first is what makes a plain `field` replace the list, where `field+` calls `append`
    // directly and keeps what is there.
    case TypeKind::List: type.list.resize(destination, 0); return append(node, type, destination);
    case TypeKind::Event: static_cast<EventBase*>(destination)->clear(); return append(node, type, destination);
    case TypeKind::Record: return readRecord(node, type, destination);
    case TypeKind::TextView:
    case TypeKind::Opaque: node.fail(fmt::format("a {} cannot be set from a file", type.name));
    }
}

void ValueReader::readRecord(const YamlNode& node, const Type& type, void* destination) const
{
    const auto shortForm = shortForms().find(type.name);
    // A short form returns false to leave the node to the fields below, as a vector's does for a
    // mapping.
    if (shortForm != shortForms().end() && shortForm->second(node, destination)) return;

    const ClassInfo* info = type.classInfo();
    if (!info) node.fail(fmt::format("a {} cannot be set from a file", type.name));
    if (node.isMapping()) {
        for (const YamlNode& entry : node.entries()) readField(entry, *info, destination);
        return;
    }

    // Without keys, values go to the fields in their declared order. Fewer values than fields are
    // allowed: two values for a record of three fields leave the third as it was.
    const std::span<const YamlNode> values = node.items();
    const std::span<const Field> fields = info->fields();
    if (values.size() > fields.size()) node.fail(fmt::format("a {} has only {} fields", info->name(), fields.size()));
    for (size_t index = 0; index < values.size(); ++index)
        read(values[index], *fields[index].type, fields[index].in(destination));
}

void ValueReader::readField(const YamlNode& entry, const ClassInfo& info, void* owner) const
{
    const std::string_view key = entry.key();
    // `slots[Left]` splits into the name `slots` and the suffix `[Left]`; a key without `+` or `[`
    // is all name and leaves the suffix empty.
    const std::string_view name = key.substr(0, key.find_first_of("+["));
    const std::string_view suffix = key.substr(name.size());
    const Field* field = info.findField(name);
    if (!field) entry.failUnknown(info.name() + " field", name, info.fieldNames());

    if (suffix.empty())
        read(entry, *field->type, field->in(owner));
    else if (suffix == "+")
        append(entry, *field->type, field->in(owner));
    else if (suffix.starts_with('[') && suffix.ends_with(']'))
        readEntry(entry, suffix.substr(1, suffix.size() - 2), *field->type, field->in(owner));
    else
        entry.fail(fmt::format("expected field, field+ or field[entry], not '{}'", key));
}

void ValueReader::append(const YamlNode& node, const Type& type, void* destination) const
{
    // A shared list is added to in place, and made first if the box is empty.
    if (type.kind == TypeKind::Shared) return append(node, *type.element, contentsOf(node, type, destination));
    if (type.kind != TypeKind::List && type.kind != TypeKind::Event) node.fail("only lists and events can be added to");

    // The types of the arguments that the event passes on. Absent ones are null and are dropped,
    // so the length is the number of arguments.
    std::vector<const Type*> fired{type.element, type.secondArgument};
    std::erase(fired, nullptr);
    for (const YamlNode& item : node.items()) {
        if (type.kind == TypeKind::Event) {
            static_cast<EventBase*>(destination)->connect(readListener(item, fired));
        } else {
            // The list grows before the entry's address is taken, as growing may move the entries.
            const int index = type.list.size(destination);
            type.list.resize(destination, index + 1);
            read(item, *type.element, type.list.at(destination, index));
        }
    }
}

void ValueReader::readEntry(const YamlNode& node, std::string_view selector, const Type& type, void* list) const
{
    if (type.kind == TypeKind::Shared) return readEntry(node, selector, *type.element, contentsOf(node, type, list));
    if (type.kind != TypeKind::List) node.fail("only lists have entries");

    // One name for each entry, in order, so that a position among the names is also an index into
    // the list.
    std::vector<std::string> names;
    for (int index = 0; index < type.list.size(list); ++index)
        names.push_back(nameOfEntry(*type.element, type.list.at(list, index)));

    // Names win over numbers: `[2]` finds an entry named 2 wherever it stands, and otherwise the
    // entry at index 2. A selector that is neither becomes -1 and fails the range check below.
    const auto named = std::ranges::find(names, selector);
    const int index =
        named != names.end() ? static_cast<int>(named - names.begin()) : Strings::toInt(selector).value_or(-1);
    if (index < 0 || index >= type.list.size(list)) node.failUnknown("entry", selector, names);
    read(node, *type.element, type.list.at(list, index));
}

RefBase ValueReader::readReference(const YamlNode& node, const Type& target) const
{
    if (node.isNull()) return {};

    const ClassInfo* wanted = target.classInfo();
    if (!wanted) node.fail(fmt::format("no header defines {}", target.name));
    // Failures of the lookup or the loading that carry no place of their own get this node's.
    return blamedOn(node, [&]() -> RefBase {
        // What is not an asset is looked up by path among the objects. An asset is described on
        // the spot by a mapping, or else loaded by the text that names it.
        if (!wanted->derivesFrom(classOf<Asset>())) return paths_.reference(node, *wanted);
        return node.isMapping() ? runtime().assets.loadInline(*wanted, node)
                                : runtime().assets.load(*wanted, node.text());
    });
}

Listener ValueReader::readListener(const YamlNode& node, std::span<const Type* const> fired) const
{
    if (!node.isMapping()) return readListener(node, node.text(), nullptr, fired);
    // This also turns away an empty mapping, which `front` below relies on.
    if (node.entries().size() != 1) node.fail("each listener needs a list entry of its own");

    // The entry serves twice: its key is the target and its value is the constant, as in
    // `{setVolume: 0.5}`.
    const YamlNode& constant = node.entries().front();
    return readListener(constant, constant.key(), &constant, fired);
}

Listener ValueReader::readListener(const YamlNode& node, std::string_view target, const YamlNode* constant,
                                   std::span<const Type* const> fired) const
{
    const auto [receiver, member] = paths_.member(node, target);
    const ClassInfo& info = receiver->classInfo();
    // Checked before the constant is read, so a misspelt member is reported as unknown, with the
    // methods and fields that exist, rather than as one that takes no value.
    if (info.findMethods(member).empty() && !findListenedField(info, member)) {
        std::vector<std::string> known = info.methodNames();
        std::ranges::copy(info.fieldNames(), std::back_inserter(known));
        node.failUnknown(info.name() + " member", member, known);
    }

    Listener listener{.target = receiver, .constant = constant ? readConstant(*constant, info, member) : Value()};
    // Binding fails when the event's arguments and the constant together do not supply what the
    // member takes.
    if (!listener.bind(member, fired))
        node.fail(fmt::format("{}.{} needs a value that this call does not give", info.name(), member));
    return listener;
}

Value ValueReader::readConstant(const YamlNode& node, const ClassInfo& info, std::string_view member) const
{
    // The types that the constant could have: the parameter of each overload that takes exactly
    // one, and the type of a field of that name.
    std::vector<const Type*> candidates;
    for (const Method* method : info.findMethods(member))
        if (method->signature->parameterCount == 1) candidates.push_back(method->signature->parameters[0]);
    if (const Field* field = findListenedField(info, member)) candidates.push_back(field->type);
    if (candidates.empty()) node.fail(fmt::format("{}.{} does not take one value", info.name(), member));

    // Anything reads as a text, so overloads that take one are tried last.
    for (const Type*& type : candidates)
        if (type->kind == TypeKind::TextView) type = &typeOf<std::string>;
    // Stable, so the other overloads keep their order. With one overload for a text and one for a
    // float, `3` is read as a float and `high` falls through to the text.
    std::ranges::stable_partition(candidates, [](const Type* type) { return type->kind != TypeKind::Text; });
    // Only the last reading's mistake is ever shown.
    const ValueReader tentative(paths_.tentative());
    // Taken by reference because the address tells whether this is the last candidate.
    for (const Type* const& type : candidates) {
        try {
            // Each attempt gets a new value, so a reading that fails halfway leaves nothing behind
            // for the next.
            const Value value{type, type->make()};
            if (!value.box) node.fail(fmt::format("a {} cannot be made from a file", type->name));
            (&type == &candidates.back() ? *this : tentative).read(node, *type, value.box.address());
            return value;
        } catch (const AssetError&) {
            // Earlier failures just lead on to the next type; the last one goes to the caller.
            if (&type == &candidates.back()) throw;
        }
    }
    // Not reached, since there is at least one candidate and the last either returns or throws.
    return {};
}

}
