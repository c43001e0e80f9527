/*
 * Keeps one ClassInfo for each C++ type and answers lookups by type or by name. Registrations feed
 * the tables into a single ClassRegistry, which links each class to its base, even one whose table
 * has not arrived yet. A ClassInfo merges its base's members with those of its own table in
 * gatherMembers, and the field and method lookups work on that merged set. Names are stored and
 * looked up without the leading namespace, so both spellings find the same entry.
 */
#include "platform/reflection/tables.h"

#include "platform/reflection/internal/registry.h"
#include "platform/scene/Component.h"

#include <cxxabi.h>
#include <deque>
#include <typeindex>

namespace Torvane {
namespace {

std::string_view withoutNamespace(std::string_view name)
{
    // Only the leading prefix goes: "Torvane::Physics::A" becomes "Physics::A".
    constexpr std::string_view prefix = "Torvane::";
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

std::string readableName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, so free must release it. It gives null on
    // failure, and then the raw type name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return std::string(withoutNamespace(name ? name.get() : type.name()));
}

/// The worst fit among the arguments; 0 when the method cannot take them.
int fitOf(const Signature& signature, Arguments arguments)
{
    if (signature.parameterCount != static_cast<int>(arguments.size())) return 0;
    // Starts at the best fit, so a method without parameters gets 2 when called without arguments.
    // Fits of 2 and 1 give 1, and a single 0 rules the method out.
    int worst = 2;
    for (size_t index = 0; index < arguments.size(); ++index)
        worst = std::min(worst, Reflection::fit(*signature.parameters[index], arguments[index]));
    return worst;
}

}

class ClassRegistry {
public:
    static ClassRegistry& get()
    {
        // Built on the first call, so a registration during static initialisation finds it ready,
        // whatever order the source files start in.
        static ClassRegistry registry;
        return registry;
    }

    /// Tables arrive in any order, so a class may be known as a base before its own table is.
    ClassInfo& classFor(const std::type_info& type, InstanceTest test)
    {
        // A reference into the map, so that setting it below also records the new entry.
        ClassInfo*& info = byType_[type];
        if (!info) {
            info = &classes.emplace_back();
            info->index_ = static_cast<int>(classes.size()) - 1;
            info->name_ = readableName(type);
        }
        // A null test means that the caller has none, and must not wipe out one that is already
        // known.
        if (test) info->isInstance_ = test;
        return *info;
    }

    void add(const ClassTable& table)
    {
        ClassInfo& info = classFor(*table.type, table.isInstance);
        info.table_ = &table;
        // This may add an entry for the base, but info stays valid because a deque does not move
        // its elements when it grows at the end.
        if (table.base) info.base_ = &classFor(*table.base, nullptr);
        // The key is a view of the table's own text, and table_ points to the table, so tables
        // must outlive the registry's use.
        classesByName[withoutNamespace(table.name)] = &info;
    }

    // Must stay a container with stable addresses: both maps, the base links and the callers hold
    // pointers to its elements.
    std::deque<ClassInfo> classes;
    std::unordered_map<std::string_view, const ClassInfo*> classesByName;
    std::unordered_map<std::string_view, EnumInfo> enumsByName;

private:
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

Tables::ClassRegistration::ClassRegistration(const ClassTable& table)
{
    // With TORVANE_ALLOW_UNDEFINED, a class whose virtual functions are not written yet has no type information.
    if (table.type) ClassRegistry::get().add(table);
}

Tables::EnumRegistration::EnumRegistration(std::string_view name, std::span<const Enumerator> enumerators)
{
    name = withoutNamespace(name);
    // The first registration of a name wins; a later one changes nothing.
    ClassRegistry::get().enumsByName.try_emplace(name, name, enumerators);
}

const ClassInfo& classOf(const std::type_info& type, InstanceTest test)
{
    // Asking about an unknown type adds it, so the result is always a valid reference, though it
    // may have no table.
    return ClassRegistry::get().classFor(type, test);
}

const ClassInfo* Reflection::findClass(std::string_view name)
{
    const auto& classes = ClassRegistry::get().classesByName;
    const auto found = classes.find(withoutNamespace(name));
    return found != classes.end() ? found->second : nullptr;
}

const EnumInfo* Reflection::findEnum(std::string_view name)
{
    const auto& enums = ClassRegistry::get().enumsByName;
    const auto found = enums.find(withoutNamespace(name));
    return found != enums.end() ? &found->second : nullptr;
}

std::vector<const ClassInfo*> Reflection::classesDerivedFrom(const ClassInfo& ancestor)
{
    std::vector<const ClassInfo*> result;
    // The ancestor itself is among the results if it is reflected, since derivesFrom holds for the
    // class itself.
    for (const ClassInfo& info : ClassRegistry::get().classes)
        if (info.isReflected() && info.derivesFrom(ancestor)) result.push_back(&info);
    // Sorting by name makes the result independent of the order in which the tables arrived.
    std::ranges::sort(result, {}, &ClassInfo::name);
    return result;
}

size_t knownClassCount()
{
    // Also counts classes without a table, known only as a base or through classOf.
    return ClassRegistry::get().classes.size();
}

bool ClassInfo::derivesFrom(const ClassInfo& ancestor) const
{
    // Comparing addresses is enough because the registry keeps a single ClassInfo for each type.
    return this == &ancestor || (base_ && base_->derivesFrom(ancestor));
}

const ClassInfo::Members& ClassInfo::gatherMembers() const
{
    members_ = std::make_unique<Members>();
    if (!table_) {
        // Without a table there is no list of overrides, so every callback bit is set and none is
        // ruled out.
        members_->callbacks = ~uint64_t{0};
        return *members_;
    }

    // Starts from a copy of the base's merged members, which already hold those of its own
    // reflected bases.
    if (base_ && base_->isReflected()) *members_ = base_->members();
    for (const Field& field : table_->fields) {
        // A field that repeats a base's name takes over the name but not the place. With base
        // fields a and b, a new b gets index 2; findField gives the new one, while the list keeps
        // all three.
        members_->fieldIndices[field.name] = static_cast<int>(members_->fields.size());
        members_->fields.push_back(field);
    }
    // Walking backwards and inserting in front keeps the declared order and puts own overloads
    // before inherited ones: own f1 and f2 with a base's b1 end as f1, f2, b1. chooseMethod relies
    // on this to settle ties.
    for (auto method = table_->methods.rbegin(); method != table_->methods.rend(); ++method) {
        if (!method->signature->invoke) continue;
        auto& overloads = members_->methods[method->name];
        overloads.insert(overloads.begin(), &*method);
    }
    // Adds to the bits copied from the base, so an inherited override still counts. Names that are
    // no Callback are passed over.
    for (const std::string_view name : table_->overrides)
        if (const auto callback = enumFromName<Callback>(name)) members_->callbacks |= callbackBit(*callback);
    return *members_;
}

const Field* ClassInfo::findField(std::string_view name) const
{
    const auto found = members().fieldIndices.find(name);
    return found != members().fieldIndices.end() ? &members().fields[found->second] : nullptr;
}

std::span<const Method* const> ClassInfo::findMethods(std::string_view name) const
{
    const auto found = members().methods.find(name);
    if (found == members().methods.end()) return {};
    // The span views the stored vector, so it lasts only as long as the gathered members do.
    return found->second;
}

const Method* ClassInfo::chooseMethod(std::string_view name, Arguments arguments) const
{
    const Method* best = nullptr;
    int bestFit = 0;
    for (const Method* method : findMethods(name)) {
        const int fit = fitOf(*method->signature, arguments);
        // Only a strictly better fit replaces the choice, so the first of equals wins, and a fit
        // of 0 is never taken.
        if (fit > bestFit) std::tie(best, bestFit) = std::pair(method, fit);
    }
    // When nothing takes the arguments, a method without parameters is accepted instead: a call
    // with one argument can still reach f(). The second search has no arguments, so it cannot
    // repeat itself.
    return best || arguments.empty() ? best : chooseMethod(name, {});
}

std::vector<std::string> ClassInfo::fieldNames() const
{
    std::vector<std::string> names;
    for (const Field& field : fields()) names.emplace_back(field.name);
    return names;
}

std::vector<std::string> ClassInfo::methodNames() const
{
    std::vector<std::string> names;
    // A name appears once, however many overloads it has.
    for (const auto& [name, overloads] : members().methods) names.emplace_back(name);
    return names;
}

std::unique_ptr<Object> ClassInfo::createObject() const
{
    if (!table_ || !table_->createObject) return nullptr;
    std::unique_ptr<Object> object(table_->createObject());
    // Set only after construction, so the object's constructor cannot rely on it.
    object->class_ = this;
    return object;
}

SharedBase ClassInfo::createRecord() const
{
    return table_ && table_->createRecord ? table_->createRecord() : SharedBase();
}

EnumInfo::EnumInfo(std::string_view name, std::span<const Enumerator> enumerators)
    : name_(name), enumerators_(enumerators)
{}

std::optional<int64_t> EnumInfo::valueOf(std::string_view name) const
{
    const auto found = std::ranges::find(enumerators_, name, &Enumerator::name);
    return found != enumerators_.end() ? std::optional(found->value) : std::nullopt;
}

std::string_view EnumInfo::nameOf(int64_t value) const
{
    // If two enumerators share a value, the one listed first gives the name.
    const auto found = std::ranges::find(enumerators_, value, &Enumerator::value);
    return found != enumerators_.end() ? found->name : "";
}

}
