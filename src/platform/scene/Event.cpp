/*
 * Keeps an event's listeners and calls them in order when it fires. A stored listener names a
 * method or field, which bind resolves against the target's class, and copies of the event carry
 * it over; one added as code holds a function and is left out of copies. Lists are shared until
 * changed: fire holds the list it started with, and changeable gives an editor a private one.
 */
#include "platform/scene/Event.h"

#include "platform/reflection/Copier.h"
#include "platform/scene/Component.h"
#include "platform/scene/internal/NestingGuard.h"

namespace Torvane {
namespace {

bool isStored(const Listener& listener)
{
    return !listener.function;
}

// A target that was set keeps its id after its object is gone. An id of 0 means that no owner was
// given, and such a listener goes on listening.
bool hasLostItsOwner(const Listener& listener)
{
    return listener.target.id() != 0 && !listener.target;
}

void writeField(Object& receiver, const Field* record, const Field& field, Argument value)
{
    // A component has to hear that it was switched, so that field goes through its setter.
    if (!record && field.name == "enabled" && receiver.is<Component>() && field.type->kind == TypeKind::Bool)
        return static_cast<Component&>(receiver).setEnabled(*static_cast<const bool*>(value.address));

    void* owner = record ? record->in(&receiver) : static_cast<void*>(&receiver);
    Reflection::assign(*field.type, field.in(owner), value);
    receiver.afterFieldWritten();
}

}

const Field* findListenedField(const ClassInfo& info, std::string_view member, const Field** record)
{
    if (record) *record = nullptr;
    // For example, "lamp.color" splits into the holder "lamp" and the field "color" of its record
    // type; record is set only when both are found.
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos) return info.findField(member);

    const Field* holder = info.findField(member.substr(0, dot));
    const ClassInfo* recordInfo =
        holder && holder->type->kind == TypeKind::Record ? holder->type->classInfo() : nullptr;
    const Field* field = recordInfo ? recordInfo->findField(member.substr(dot + 1)) : nullptr;
    if (field && record) *record = holder;
    return field;
}

bool Listener::bind(std::string_view member, std::span<const Type* const> fired)
{
    // Which overload fits depends only on the types, so empty references stand in for the values.
    const RefBase nothing;
    std::vector<Argument> arguments;
    for (const Type* type : fired) arguments.push_back({type, &nothing});
    if (constant) arguments = {constant.view()};

    const ClassInfo& info = target->classInfo();
    method = info.chooseMethod(member, arguments);
    // A method without parameters would silently drop the constant, so it is refused and a field
    // of that name gets its chance.
    if (method && constant && method->signature->parameterCount == 0) method = nullptr;

    const Field* holder = nullptr;
    const Field* named = method ? nullptr : findListenedField(info, member, &holder);
    // Assigning takes exactly one value, so an event that fires two or none can reach a field only
    // through a constant.
    field = named && arguments.size() == 1 && Reflection::fit(*named->type, arguments[0]) ? named : nullptr;
    record = field ? holder : nullptr;
    return method || field;
}

void Listener::notify(Arguments fired) const
{
    if (hasLostItsOwner(*this)) return;
    if (function) return function(fired);

    Object& receiver = *target;
    const Argument stored = constant.view();
    const Arguments arguments = constant ? Arguments(&stored, 1) : fired;

    // The class of what a reference leads to is known only now.
    const Type* wanted = field ? field->type : method->signature->parameters[0];
    if (wanted && wanted->kind == TypeKind::Ref && !Reflection::fit(*wanted, arguments[0]))
        throw Fault(fmt::format("a listener on {} was given something other than a {}", receiver.name(),
                                wanted->element->name));

    if (field)
        writeField(receiver, record, *field, arguments[0]);
    else
        method->invoke(receiver, arguments);
}

int EventBase::storedListenerCount() const
{
    return listeners_ ? static_cast<int>(std::ranges::count_if(*listeners_, isStored)) : 0;
}

bool EventBase::hasListeners() const
{
    return listeners_ && !listeners_->empty();
}

void EventBase::connect(Listener listener)
{
    // Sweeping here keeps the list from filling up with code whose owners are gone. Stored
    // listeners stay even without their target, and notify skips them.
    std::erase_if(changeable(), [](const Listener& old) { return !isStored(old) && hasLostItsOwner(old); });
    changeable().push_back(std::move(listener));
}

void EventBase::connectByName(Ref<Object> target, std::string_view member, Value constant,
                              std::span<const Type* const> fired)
{
    Listener listener{.target = target, .constant = std::move(constant)};
    if (!listener.bind(member, fired))
        throw Fault(fmt::format("{} has no '{}' that suits this event", target->classInfo().name(), member));
    connect(std::move(listener));
}

void EventBase::removeListeners(Ref<Object> owner)
{
    std::erase_if(changeable(),
                  [&](const Listener& listener) { return !isStored(listener) && listener.target.id() == owner.id(); });
}

void EventBase::removeAddedListeners()
{
    std::erase_if(changeable(), std::not_fn(isStored));
}

void EventBase::clear()
{
    listeners_ = nullptr;
}

void EventBase::copyStoredListeners(const EventBase& source, Copier& copier)
{
    // Held before the call to clear, which could otherwise free the list when the source is this
    // very event.
    const Shared<std::vector<Listener>> originals = source.listeners_;
    clear();
    if (!originals) return;

    // Each entry is taken by value, since redirecting its target in place would change the
    // source's list too.
    for (Listener listener : *originals) {
        if (!isStored(listener)) continue;
        listener.target = Ref<Object>::unchecked(copier.redirected(listener.target));
        listener.constant = copier.copyOf(listener.constant);
        changeable().push_back(std::move(listener));
    }
}

// Needs a list to exist: Event calls this only after hasListeners has said yes.
void EventBase::fire(Arguments arguments) const
{
    const NestingGuard nesting;

    // Held, since a listener may change this list or free the record that it lies in.
    const Shared<std::vector<Listener>> listeners = listeners_;
    for (const Listener& listener : *listeners) listener.notify(arguments);
}

// During a firing the list has at least two owners, so an edit then works on a copy, and a
// listener added by a listener is first called at the next firing.
std::vector<Listener>& EventBase::changeable()
{
    if (!listeners_)
        listeners_ = makeShared<std::vector<Listener>>();
    else if (listeners_.ownerCount() > 1)
        listeners_ = share(*listeners_);
    return *listeners_;
}

}
