#pragma once
#include "platform/reflection/ClassInfo.h"

namespace Torvane {

class Copier;

/// One entry of an event list. Exactly one of `method`, `field` and `function` is set.
struct Listener {
    Ref<Object> target;
    const Method* method = nullptr;
    const Field* field = nullptr;
    const Field* record = nullptr;  ///< The record field that holds `field`, for "record.field".
    Value constant;  ///< Passed in place of the fired value.
    std::function<void(Arguments)> function;

    /// Finds the target's method or field that takes the constant, or else values of the fired types, or nothing.
    bool bind(std::string_view member, std::span<const Type* const> fired);

    void notify(Arguments fired) const;
};

/// The field that a listener named `member` assigns: a field of the class, or "record.field", a field of a record
/// that the class holds in place, whose holder goes to `record`. Null when there is none.
const Field* findListenedField(const ClassInfo& info, std::string_view member, const Field** record = nullptr);

class EventBase {
public:
    /// How many listeners were set in the scene or by `connect`; those of `addListener` do not count.
    int storedListenerCount() const;
    bool hasListeners() const;

    /// Wires a method or field by name, as an asset file does; clones keep the listener.
    void connect(Listener listener);

    /// Removes what `addListener` added for the owner.
    void removeListeners(Ref<Object> owner);
    void removeAddedListeners();
    void clear();

    void copyStoredListeners(const EventBase& source, Copier& copier);

protected:
    void fire(Arguments arguments) const;
    void connectByName(Ref<Object> target, std::string_view member, Value constant, std::span<const Type* const> fired);

private:
    std::vector<Listener>& changeable();

    Shared<std::vector<Listener>> listeners_;
};

/// A list of listeners that designers wire in asset files. Firing is synchronous and re-entrant; it reaches the
/// listeners that the list had when it began, less those whose target has been destroyed.
template <class... Args> class Event : public EventBase {
public:
    /// The arguments are copies, so a listener cannot change what the next one gets.
    void operator()(Args... args) const
    {
        if (!hasListeners()) return;
        const std::array<Argument, sizeof...(Args)> arguments{Argument::of(args)...};
        fire(arguments);
    }

    /// Adds code that listens for as long as the owner lives; with no owner, for as long as the list does.
    template <class Function> void addListener(Ref<Object> owner, Function function)
    {
        connect({.target = owner, .function = [function](Arguments arguments) {
                     apply(function, arguments, std::index_sequence_for<Args...>());
                 }});
    }

    using EventBase::connect;

    /// For design-time operations: wires a method that takes the fired values, or none.
    void connect(Ref<Object> target, std::string_view member)
    {
        const std::array<const Type*, sizeof...(Args)> fired{&typeOf<Args>...};
        connectByName(target, member, {}, fired);
    }

    template <class T> void connect(Ref<Object> target, std::string_view member, T constant)
    {
        connectByName(target, member, Value::of(std::move(constant)), {});
    }

private:
    template <class Function, size_t... Index>
    static void apply(const Function& function, [[maybe_unused]] Arguments arguments, std::index_sequence<Index...>)
    {
        function(*static_cast<const Args*>(arguments[Index].address)...);
    }
};

}
