#pragma once
#include "platform/reflection/Type.h"

namespace Torvane {

struct Field {
    std::string_view name;
    size_t offset;
    const Type* type;

    /// `owner` is the address of the record, or of the `Object`.
    void* in(void* owner) const { return static_cast<std::byte*>(owner) + offset; }
    const void* in(const void* owner) const { return static_cast<const std::byte*>(owner) + offset; }
};

using ErasedMethod = void (Object::*)();

/// Shared by all methods with the same parameters and result.
struct Signature {
    int parameterCount = 0;
    std::array<const Type*, 2> parameters{};
    void (*invoke)(Object& receiver, ErasedMethod method,
                   const Argument* arguments) = nullptr;  ///< Null: not callable.
};

struct Method {
    std::string_view name;
    ErasedMethod pointer;
    const Signature* signature;

    /// The arguments must fit. A routine that the method returns is started.
    void invoke(Object& receiver, Arguments arguments) const { signature->invoke(receiver, pointer, arguments.data()); }
};

struct Enumerator {
    std::string_view name;
    int64_t value;
};

/// What the generator emits for a class; it lists the class's own members only.
struct ClassTable {
    std::string_view name;
    const std::type_info* type = nullptr;
    const std::type_info* base = nullptr;
    bool isEngine = false;
    std::span<const Field> fields;
    std::span<const Method> methods;
    std::span<const std::string_view> overrides;
    InstanceTest isInstance = nullptr;
    Object* (*createObject)() = nullptr;
    SharedBase (*createRecord)() = nullptr;
    size_t plainSize = 0;  ///< Of a record that can be copied as bytes; otherwise 0.
};

/// A class or record at run time. Member lists include what is inherited, bases first.
class ClassInfo {
public:
    /// Qualified, but without the leading `Torvane::`.
    const std::string& name() const { return name_; }

    /// False for a class that no header declares: it runs, but cannot be loaded, cloned or called by name.
    bool isReflected() const { return table_ != nullptr; }
    bool isEngine() const { return table_ && table_->isEngine; }
    size_t plainSize() const { return table_ ? table_->plainSize : 0; }
    const ClassInfo* base() const { return base_; }
    bool derivesFrom(const ClassInfo& ancestor) const;
    int index() const { return index_; }

    std::span<const Field> fields() const { return members().fields; }
    const Field* findField(std::string_view name) const;

    /// The overloads of a name, those of the most derived class first.
    std::span<const Method* const> findMethods(std::string_view name) const;

    /// The overload that takes the arguments best, or else one that takes none; null when there is neither.
    const Method* chooseMethod(std::string_view name, Arguments arguments) const;

    std::vector<std::string> fieldNames() const;
    std::vector<std::string> methodNames() const;

    /// One bit for each `Callback` that the class overrides.
    uint64_t callbacks() const { return members().callbacks; }

    /// Null or empty when the class is abstract or of the other kind.
    std::unique_ptr<Object> createObject() const;
    SharedBase createRecord() const;

private:
    friend Object;
    friend class ClassRegistry;

    struct Members {
        std::vector<Field> fields;
        std::unordered_map<std::string_view, int> fieldIndices;
        std::unordered_map<std::string_view, std::vector<const Method*>> methods;
        uint64_t callbacks = 0;
    };

    enum class Kinship : uint8_t { unknown, yes, no };

    const Members& members() const { return members_ ? *members_ : gatherMembers(); }
    const Members& gatherMembers() const;

    std::string name_;
    int index_ = 0;
    const ClassTable* table_ = nullptr;
    const ClassInfo* base_ = nullptr;
    InstanceTest isInstance_ = nullptr;
    mutable std::unique_ptr<Members> members_;
    mutable std::vector<Kinship> kinship_;  ///< Answers of `Object::is`, by the other class's index.
};

class EnumInfo {
public:
    EnumInfo(std::string_view name, std::span<const Enumerator> enumerators);

    std::string_view name() const { return name_; }
    std::span<const Enumerator> enumerators() const { return enumerators_; }
    std::optional<int64_t> valueOf(std::string_view name) const;

    /// Empty for a value that has no name.
    std::string_view nameOf(int64_t value) const;

private:
    std::string_view name_;
    std::span<const Enumerator> enumerators_;
};

/// The way to all reflected types. Names may be given with or without the leading `Torvane::`.
struct Reflection {
    /// Specialised by the generator.
    template <class T> struct Of;

    static const ClassInfo* findClass(std::string_view name);
    static const EnumInfo* findEnum(std::string_view name);
    static std::vector<const ClassInfo*> classesDerivedFrom(const ClassInfo& ancestor);

    /// How well a value suits a parameter or field: 0 not at all, 1 after a conversion, 2 as it is.
    static int fit(const Type& wanted, Argument given);

    /// Stores a value that fits.
    static void assign(const Type& type, void* destination, Argument given);
};

template <class Enum> std::string_view enumName(Enum value)
{
    return typeOf<Enum>.enumInfo()->nameOf(static_cast<int64_t>(value));
}

template <class Enum> std::optional<Enum> enumFromName(std::string_view name)
{
    const std::optional<int64_t> value = typeOf<Enum>.enumInfo()->valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Whether a number from outside, such as a file, is one of the enumeration's values.
template <class Enum> bool isNamedValue(Enum value)
{
    return !enumName(value).empty();
}

}
