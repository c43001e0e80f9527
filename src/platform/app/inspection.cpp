/*
 * Looks up objects and reads their fields by name through reflection, giving the values as text.
 * `describeField` first tries the small table of derived values, then finds the component and
 * follows the dotted path with `memberOf`, one name at a time. Between steps the value travels as
 * an `Argument`, a type with an address. Names that lead nowhere end in a `Fault`, often with a
 * suggestion drawn from the known names.
 */
#include "platform/app/inspection.h"

namespace Torvane {

namespace {

/// A value that is worked out, and so is in no field.
struct DerivedValue {
    std::string_view component;
    std::string_view name;
    std::string (*describe)(SceneObject& object);
};

template <class T> std::string describe(const T& value)
{
    return describeValue(Argument::of(value));
}

// These rows win over reflected fields of the same name. "SceneObject" is matched here as plain
// text and need not be a component.
constexpr DerivedValue derivedValues[] = {
    {"SceneObject", "active", [](SceneObject& object) { return describe(object.activeInHierarchy()); }},
    {"Transform", "position", [](SceneObject& object) { return describe(object.transform()->position()); }},
    {"Transform", "eulerAngles", [](SceneObject& object) { return describe(object.transform()->eulerAngles()); }},
};

Ref<Component> requireComponent(SceneObject& object, std::string_view name)
{
    const ClassInfo* wanted = Reflection::findClass(name);
    // An unknown class name and a class that the object lacks are treated alike: both fall through
    // to the message below, which suggests from the components the object does have.
    if (const Ref<Component> component = wanted ? object.getComponent(*wanted) : nullptr) return component;

    std::vector<std::string> known;
    for (const Ref<Component> component : object.getComponents<Component>()) {
        known.push_back(component->classInfo().name());
    }
    throw Fault(fmt::format("'{}' has no component '{}'{}", object.path(), name, Strings::suggestion(name, known)));
}

Argument fieldOf(const ClassInfo& owner, const void* address, std::string_view name)
{
    if (const Field* field = owner.findField(name)) return {field->type, field->in(address)};
    throw Fault(
        fmt::format("{} has no field '{}'{}", owner.name(), name, Strings::suggestion(name, owner.fieldNames())));
}

Argument entryOf(Argument list, std::string_view indexText)
{
    const int size = list.type->list.size(list.address);
    // Text that is not a number becomes -1 and so fails the range check with the rest. For a list
    // of 3, "0" to "2" pass, while "3", "-1" and "x" are refused.
    const int index = Strings::toInt(indexText).value_or(-1);
    if (index < 0 || index >= size) throw Fault(fmt::format("a list of {} has no entry '{}'", size, indexText));
    return {list.type->element, list.type->list.at(const_cast<void*>(list.address), index)};
}

Argument memberOf(Argument value, std::string_view name)
{
    const Type& type = *value.type;
    if (type.kind == TypeKind::List) return entryOf(value, name);

    if (type.kind == TypeKind::Ref) {
        // The fields are looked up in the class of the object itself, not in the declared type of
        // the reference, so a subclass's own fields can be reached.
        const Object* target = static_cast<const RefBase*>(value.address)->target();
        if (!target) Fault::missing(type.element->name);
        return fieldOf(target->classInfo(), target, name);
    }
    if (type.kind == TypeKind::Shared) {
        const void* record = static_cast<const SharedBase*>(value.address)->address();
        if (!record) Fault::missing(type.element->name);
        // Stepping into the shared record uses up no name: the same name is looked up again in
        // what it holds.
        return memberOf({type.element, record}, name);
    }

    if (!type.classInfo()) throw Fault(fmt::format("{} has no field '{}'", type.name, name));
    return fieldOf(*type.classInfo(), value.address, name);
}

}

Ref<SceneObject> requireObject(std::string_view path)
{
    // Active objects are searched first, so when an active and an inactive one share a name, the
    // active one is taken.
    if (const Ref<SceneObject> active = findObject(path)) return active;
    if (const Ref<SceneObject> inactive = findObject(path, Inactive::include)) return inactive;

    std::vector<std::string> known;
    for (const Ref<Transform> other : findAllInScene<Transform>(Inactive::include)) known.push_back(other->name());
    throw Fault(fmt::format("there is no object '{}'{}", path, Strings::suggestion(path, known)));
}

std::string describeField(SceneObject& object, std::string_view component, std::string_view field)
{
    for (const DerivedValue& derived : derivedValues) {
        if (derived.component == component && derived.name == field) return derived.describe(object);
    }

    const Ref<Component> owner = requireComponent(object, component);
    Argument value = Argument::of(owner);
    // The walk starts at the reference to the component, so the first name is resolved in the
    // component itself. In "weaponList.0.Name" the steps are a field, a list entry and a field of
    // that entry.
    for (const std::string& name : Strings::split(field, '.')) value = memberOf(value, name);
    return describeValue(value);
}

}
