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

namespace {

/// How the fields of a class are copied, worked out once for the class: the numbers, enumerations and records of
/// them that lie side by side as one run of bytes, and the fields that need more, each in its place among them. A
/// clone of a template copies the fields of each of its components, most of them numbers.
struct FieldCopies {
    struct Step {
        size_t offset = 0;
        size_t size = 0;  ///< Of a run of bytes; 0 for `field`.
        const Field* field = nullptr;
    };

    std::vector<Step> steps;
    /// Whether the runs are all: every field is plain bytes, or nothing to copy.
    bool plain = true;
};

const FieldCopies& fieldCopiesOf(const ClassInfo& info);

/// The bytes that copying a field of this type comes down to, or 0 if it takes more: a record that can be copied as
/// bytes is copied whole, and then field by field, which copies those bytes again.
size_t plainBytes(const Type& type)
{
    switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Integer:
    case TypeKind::Real:
    case TypeKind::Enum: return type.byteSize;
    case TypeKind::Record:
        if (const ClassInfo* info = type.classInfo(); info && info->plainSize() > 0 && fieldCopiesOf(*info).plain)
            return info->plainSize();
        return 0;
    default: return 0;
    }
}

/// Copying this type does nothing.
bool copiesNothing(const Type& type)
{
    return type.kind == TypeKind::TextView || type.kind == TypeKind::Opaque ||
           (type.kind == TypeKind::Record && !type.classInfo());
}

FieldCopies workOut(const ClassInfo& info)
{
    FieldCopies copies;
    for (const Field& field : info.fields()) {
        if (copiesNothing(*field.type)) continue;
        const size_t bytes = plainBytes(*field.type);
        if (bytes == 0) {
            copies.steps.push_back({.offset = field.offset, .field = &field});
            copies.plain = false;
            continue;
        }
        FieldCopies::Step* last = copies.steps.empty() ? nullptr : &copies.steps.back();
        if (last && !last->field && last->offset + last->size == field.offset)
            last->size += bytes;
        else
            copies.steps.push_back({.offset = field.offset, .size = bytes});
    }
    return copies;
}

const FieldCopies& fieldCopiesOf(const ClassInfo& info)
{
    // A class's fields are set for good once it is registered. Each thread keeps its own, to share nothing.
    thread_local std::vector<std::unique_ptr<const FieldCopies>> known;
    const auto index = static_cast<size_t>(info.index());
    if (index < known.size() && known[index]) return *known[index];
    // Working it out may work out those of the records among its fields first, which grows the list.
    auto made = std::make_unique<const FieldCopies>(workOut(info));
    if (index >= known.size()) known.resize(index + 1);
    known[index] = std::move(made);
    return *known[index];
}

}

void Copier::copyFields(const ClassInfo& info, const void* source, void* destination)
{
    for (const FieldCopies::Step& step : fieldCopiesOf(info).steps) {
        const auto* from = static_cast<const std::byte*>(source) + step.offset;
        auto* to = static_cast<std::byte*>(destination) + step.offset;
        if (step.field)
            copy(*step.field->type, from, to);
        else
            std::memmove(to, from, step.size);
    }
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
    case TypeKind::List: {
        type.list.resize(destination, type.list.size(source));
        const size_t bytes = plainBytes(*type.element);
        for (int index = 0; index < type.list.size(source); ++index) {
            const void* from = type.list.at(const_cast<void*>(source), index);
            void* to = type.list.at(destination, index);
            if (bytes > 0)
                std::memmove(to, from, bytes);
            else
                copy(*type.element, from, to);
        }
        break;
    }
    case TypeKind::Event:
        static_cast<EventBase*>(destination)->copyStoredListeners(*static_cast<const EventBase*>(source), *this);
        break;
    case TypeKind::Record:
        if (const ClassInfo* info = type.classInfo()) {
            // The bytes bring along what is private; the fields then redirect any references.
            std::memmove(destination, source, info->plainSize());
            if (info->plainSize() == 0 || !fieldCopiesOf(*info).plain) copyFields(*info, source, destination);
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
