/*
 * Turns a class's members into the constant tables that `ClassInfo` is built on, and supplies the
 * code that calls a method from a list of `Argument`s. The macros erase a method's class and pair
 * the pointer with a `Signature` chosen by its parameters and result. Calling reverses this:
 * `Call::invoke` restores the pointer's type, reads each argument as the parameter's plain type
 * and applies the method. Neither step checks the receiver or the arguments, so the caller must
 * have matched them beforehand.
 */
#pragma once

// What the files written by tools/reflect.py are built from. Templates here are instantiated per type or per
// signature, never per member, which keeps those files quick to compile.

#include "platform/reflection/ClassInfo.h"
#include "platform/scene/Routine.h"

namespace Torvane::Tables {

struct ClassRegistration {
    explicit ClassRegistration(const ClassTable& table);
};

struct EnumRegistration {
    EnumRegistration(std::string_view name, std::span<const Enumerator> enumerators);
};

void startOn(Object& receiver, Routine routine);
std::string_view readText(const Argument& argument);

template <class T> inline constexpr bool isRef = false;
template <class T> inline constexpr bool isRef<Ref<T>> = true;

template <class T>
concept Complete = requires { sizeof(T); };

// A parameter must accept a constant value of its plain type: `const std::string&` passes, while
// `std::string&` does not. Types that are only forward-declared are ruled out, as they cannot be
// read.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
concept Passable = Complete<Plain> && !std::is_pointer_v<Plain> && std::is_convertible_v<const Plain&, Parameter>;

// The result is dropped, but one returned by value must still be complete for the call to create
// and destroy it.
template <class Result>
concept Ignorable = std::is_void_v<Result> || std::is_reference_v<Result> || Complete<Result>;

// Numbers are read by the type of the argument, not of `T`, which lets an integer serve a `float`
// parameter. In the last case `decltype(auto)` yields a reference to the caller's value, so
// nothing is copied until the parameter itself demands it.
template <class T> decltype(auto) read(const Argument& argument)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(argument.type->readNumber(argument.address));
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<T>(argument.type->readInteger(argument.address));
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Tag> || std::is_same_v<T, std::string_view>)
        return T(readText(argument));
    else if constexpr (isRef<T>)
        return T::unchecked(*static_cast<const RefBase*>(argument.address));
    else
        return *static_cast<const T*>(argument.address);
}

// `Pointer` is written as a method of `Object` whatever the real class, so that methods of
// different classes with equal signatures share one instantiation.
template <class Pointer, class Result, class... Parameters> struct Call {
    using OnObject = Pointer;

    template <size_t... Index>
    static Result apply(Object& receiver, Pointer method, [[maybe_unused]] const Argument* arguments,
                        std::index_sequence<Index...>)
    {
        // Reads exactly as many arguments as there are parameters. Texts made by `read` live until
        // the call returns.
        return (receiver.*method)(read<std::remove_cvref_t<Parameters>>(arguments[Index])...);
    }

    static void invoke(Object& receiver, ErasedMethod erased, const Argument* arguments)
    {
        // Must name the same type that `TVN_METHOD` cast from, since only a round trip gives back
        // a usable pointer.
        const auto method = reinterpret_cast<Pointer>(erased);
        if constexpr (std::is_same_v<Result, Routine>)
            startOn(receiver, apply(receiver, method, arguments, std::index_sequence_for<Parameters...>()));
        else
            apply(receiver, method, arguments, std::index_sequence_for<Parameters...>());
    }

    static constexpr Signature describe()
    {
        // A method that does not qualify keeps its table entry, but with a null `invoke`, and the
        // code to call it is never instantiated. `Signature` has room for two parameters; a third
        // that is passable does not compile.
        if constexpr (Ignorable<Result> && (Passable<Parameters> && ...))
            return {sizeof...(Parameters), {&typeOf<std::remove_cvref_t<Parameters>>...}, &invoke};
        else
            return {};
    }

    static constexpr Signature signature = describe();
};

// Has no body, since it serves only inside `decltype` to deduce the matching `Call`.
template <class Class, class Result, class... Parameters>
Call<Result (Object::*)(Parameters...), Result, Parameters...> callOf(Result (Class::*)(Parameters...));

template <class Class, class Result, class... Parameters>
Call<Result (Object::*)(Parameters...) const, Result, Parameters...> callOf(Result (Class::*)(Parameters...) const);

template <class T> Object* createObject()
{
    return new T();
}

// Adds what the compiler can tell about `T` to a table that already holds the members. An abstract
// class, or one without a default constructor, keeps both creation pointers null; any other gets
// exactly one.
template <class T> constexpr ClassTable describeClass(ClassTable table)
{
    table.name = nameOfType<T>;
    table.type = &typeid(T);
    if constexpr (std::is_polymorphic_v<T>) table.isInstance = &isInstanceOf<T>;
    if constexpr (std::is_trivially_copyable_v<T>) table.plainSize = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Object, T>)
            table.createObject = &createObject<T>;
        else
            table.createRecord = &makeBoxed<T>;
    }
    return table;
}

}

// Expects `Class` to name the owning class where the macro is used.
#define TVN_FIELD(name, member)                                                                                        \
    {                                                                                                                  \
        name, offsetof(Class, member), &typeOf<decltype(Class::member)>                                                \
    }

// Variadic so that a method expression with commas in it, such as a cast that picks an overload,
// arrives whole.
#define TVN_METHOD(name, ...)                                                                                          \
    {                                                                                                                  \
        name,                                                                                                          \
            reinterpret_cast<ErasedMethod>(static_cast<decltype(Tables::callOf(__VA_ARGS__))::OnObject>(__VA_ARGS__)), \
            &decltype(Tables::callOf(__VA_ARGS__))::signature                                                          \
    }
