#include "platform/reflection/Copier.h"

#include "platform/reflection/tables.h"
#include "platform/scene/Event.h"

#include <cstring>

namespace Torvane {

void Copier::redirect(const Object& original, const Object& copy)
{
    objects_[&original] = copy.handle();
}

RefBase Copier::redirected(RefBase reference) const
{
    const Object* target = reference.target();
    if (!target) return reference;
    const auto found = objects_.find(target);
    return found != objects_.end() ? found->second : reference;
}

void Copier::copyFields(const ClassInfo& info, const void* source, void* destination)
{
    for (const Field& field : info.fields()) copy(*field.type, field.in(source), field.in(destination));
}

void Copier::copy(const Type& type, const void* source, void* destination)
{
    switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Integer:
    case TypeKind::Real:
    case TypeKind::Enum: std::memmove(destination, source, type.byteSize); break;
    case TypeKind::Text: *static_cast<std::string*>(destination) = *static_cast<const std::string*>(source); break;
    case TypeKind::Ref: *static_cast<RefBase*>(destination) = redirected(*static_cast<const RefBase*>(source)); break;
    case TypeKind::Shared:
        *static_cast<SharedBase*>(destination) = copyOfBox(*type.element, *static_cast<const SharedBase*>(source));
        break;
    case TypeKind::List:
        type.list.resize(destination, type.list.size(source));
        for (int index = 0; index < type.list.size(source); ++index)
            copy(*type.element, type.list.at(const_cast<void*>(source), index), type.list.at(destination, index));
        break;
    case TypeKind::Event:
        static_cast<EventBase*>(destination)->copyStoredListeners(*static_cast<const EventBase*>(source), *this);
        break;
    case TypeKind::Record:
        if (const ClassInfo* info = type.classInfo()) {
            // The bytes bring along what is private; the fields then redirect any references.
            std::memmove(destination, source, info->plainSize());
            copyFields(*info, source, destination);
        }
        break;
    case TypeKind::TextView:
    case TypeKind::Opaque: break;
    }
}

Value Copier::copyOf(const Value& value)
{
    return value ? Value{value.type, copyOfBox(*value.type, value.box)} : Value();
}

SharedBase Copier::copyOfBox(const Type& type, const SharedBase& box)
{
    if (!box) return {};
    if (const auto known = records_.find(box.address()); known != records_.end()) return known->second;

    SharedBase result = type.make();
    if (!result) return {};

    // Noted before its fields are copied, since they may lead back to it.
    if (box.ownerCount() > 1) records_[box.address()] = result;
    copy(type, box.address(), result.address());
    return result;
}

void Reflection::assign(const Type& type, void* destination, Argument given)
{
    switch (type.kind) {
    case TypeKind::Integer: type.writeInteger(destination, given.type->readInteger(given.address)); break;
    case TypeKind::Real: type.writeNumber(destination, given.type->readNumber(given.address)); break;
    case TypeKind::Text: *static_cast<std::string*>(destination) = Tables::readText(given); break;
    case TypeKind::Shared:
        *static_cast<SharedBase*>(destination) = *static_cast<const SharedBase*>(given.address);
        break;
    default: Copier().copy(type, given.address, destination);
    }
}

}
