#pragma once
#include "platform/base/List.h"
#include "platform/base/Ref.h"

namespace Torvane {

class EnumInfo;
template <class... Args> class Event;

/// A text that asset files may only fill with one of the project's tags.
struct Tag : std::string {
    using std::string::string;
    Tag(std::string text) : std::string(std::move(text)) {}
};

enum class TypeKind : uint8_t { Opaque, Bool, Integer, Real, Text, TextView, Enum, Record, Ref, Shared, List, Event };

/// Describes the type of a field or parameter. Classes and enumerations are only named here, so that a
/// forward declaration is enough; their members are in `ClassInfo` and `EnumInfo`.
struct Type {
    struct ListAccess {
        int (*size)(const void* list);
        void (*resize)(void* list, int size);
        void* (*at)(void* list, int index);
    };

    TypeKind kind = TypeKind::Opaque;
    std::string_view name;
    uint8_t byteSize = 0;  ///< Of numbers and enumerations.
    bool isSigned = false;
    const Type* element = nullptr;  ///< What a `Ref`, `Shared` or list holds; an event's first argument.
    const Type* secondArgument = nullptr;
    ListAccess list{};
    SharedBase (*makeDefault)() = nullptr;
    mutable const ClassInfo* knownClass = nullptr;

    /// Null for what is not a reflected record or class.
    const ClassInfo* classInfo() const;
    const EnumInfo* enumInfo() const;

    /// A new value of this type with its default; empty when there can be none.
    SharedBase make() const;

    /// For `Bool`, `Integer` and `Enum`.
    int64_t readInteger(const void* value) const;
    void writeInteger(void* value, int64_t number) const;

    /// For `Real`; reading also takes integers.
    double readNumber(const void* value) const;
    void writeNumber(void* value, double number) const;
};

template <class T> struct Describe;

template <class T> inline constinit const Type typeOf = Describe<T>::type();

template <class T> SharedBase makeBoxed()
{
    return makeShared<T>();
}

template <class T> struct Describe {
    static constexpr Type type()
    {
        Type result{.name = nameOfType<T>};
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            result.kind = std::is_same_v<T, bool> ? TypeKind::Bool
                          : std::is_enum_v<T>     ? TypeKind::Enum
                          : std::is_integral_v<T> ? TypeKind::Integer
                                                  : TypeKind::Real;
            result.byteSize = sizeof(T);
            if constexpr (std::is_enum_v<T>)
                result.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
            else
                result.isSigned = std::is_signed_v<T>;
            result.makeDefault = &makeBoxed<T>;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Tag>) {
            result.kind = TypeKind::Text;
            result.makeDefault = &makeBoxed<T>;
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            result.kind = TypeKind::TextView;
        } else if constexpr (std::is_class_v<T>) {
            result.kind = TypeKind::Record;
        }
        return result;
    }
};

template <class T> struct Describe<Ref<T>> {
    static constexpr Type type()
    {
        return {.kind = TypeKind::Ref,
                .name = nameOfType<Ref<T>>,
                .element = &typeOf<T>,
                .makeDefault = &makeBoxed<RefBase>};
    }
};

template <class T> struct Describe<Shared<T>> {
    static constexpr Type type()
    {
        return {.kind = TypeKind::Shared,
                .name = nameOfType<Shared<T>>,
                .element = &typeOf<T>,
                .makeDefault = &makeBoxed<SharedBase>};
    }
};

template <class Container, class T> struct DescribeList {
    static int size(const void* list) { return static_cast<int>(static_cast<const Container*>(list)->size()); }
    static void resize(void* list, int size) { static_cast<Container*>(list)->resize(size); }
    static void* at(void* list, int index) { return &(*static_cast<Container*>(list))[index]; }

    static constexpr Type type()
    {
        Type result{.name = nameOfType<Container>};
        if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<Container, std::vector<bool>>) {
            result.kind = TypeKind::List;
            result.element = &typeOf<T>;
            result.list = {&size, &resize, &at};
            result.makeDefault = &makeBoxed<Container>;
        }
        return result;
    }
};

template <class T> struct Describe<List<T>> : DescribeList<List<T>, T> {};
template <class T> struct Describe<std::vector<T>> : DescribeList<std::vector<T>, T> {};

template <class... Args> struct Describe<Event<Args...>> {
    static constexpr Type type()
    {
        constexpr const Type* arguments[] = {&typeOf<Args>..., nullptr, nullptr};
        return {.kind = TypeKind::Event, .name = "event list", .element = arguments[0], .secondArgument = arguments[1]};
    }
};

/// A view of a value of any reflected type, on its way to a listener or a method called by name.
struct Argument {
    const Type* type = nullptr;
    const void* address = nullptr;

    template <class T> static Argument of(const T& value) { return {&typeOf<T>, &value}; }
};

using Arguments = std::span<const Argument>;

/// A value of any reflected type, owned.
struct Value {
    const Type* type = nullptr;
    SharedBase box;

    template <class T> static Value of(T value) { return {&typeOf<T>, share(std::move(value))}; }

    explicit operator bool() const { return type != nullptr; }
    Argument view() const { return {type, box.address()}; }
};

/// A value as an asset file would give it, for people to read.
std::string describeValue(Argument value);

}
