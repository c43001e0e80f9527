/*
 * Works on values known only by an address and a `Type`: it scores how well one suits a parameter,
 * reads and writes numbers at their stored width, and turns a value into text. Numbers travel as
 * `int64_t` or `double`, so callers need not know the stored type. A `Type` only names its class
 * or enumeration, which is looked up here when first needed. No address is checked against its
 * type, so the two must belong together.
 */
#include "platform/reflection/tables.h"

#include "platform/base/Strings.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneMember.h"

#include <cstring>

namespace Torvane {
namespace {

// Widens by the sign of the described type, not of `Signed`: the byte 0xFF gives -1 when
// `isSigned`, otherwise 255.
template <class Signed> int64_t readAs(const void* value, bool isSigned)
{
    Signed number;
    std::memcpy(&number, value, sizeof number);
    return isSigned ? number : static_cast<int64_t>(static_cast<std::make_unsigned_t<Signed>>(number));
}

// Keeps only the low bits of a number that is too big: 300 written to one byte becomes 44.
template <class Integer> void writeAs(void* value, int64_t number)
{
    const auto narrowed = static_cast<Integer>(number);
    std::memcpy(value, &narrowed, sizeof narrowed);
}

int referenceFit(const Type& wanted, Argument given)
{
    if (given.type->kind != TypeKind::Ref) return 0;
    if (wanted.name == given.type->name) return 2;

    const ClassInfo* wantedClass = wanted.element->classInfo();
    if (!wantedClass) return 0;
    // A reference that leads somewhere is judged by the object itself, so a `Ref` to a base class
    // fits a parameter of a derived class if the object is of that class.
    if (const Object* target = static_cast<const RefBase*>(given.address)->target())
        return target->is(*wantedClass) ? 1 : 0;

    const ClassInfo* givenClass = given.type->element->classInfo();
    // With no object to ask, the declared classes decide. Kinship in either direction will do, as
    // will a given class that is not reflected, since a null reference can do no harm to the type
    // wanted.
    return !givenClass || givenClass->derivesFrom(*wantedClass) || wantedClass->derivesFrom(*givenClass) ? 1 : 0;
}

std::string describeReference(const RefBase& reference)
{
    const Object* target = reference.target();
    if (!target) return "null";
    const auto* member = dynamic_cast<const SceneMember*>(target);
    return member ? member->path() : target->name();
}

/// Records may hold themselves, so the description has to stop somewhere.
std::string describe(const Type& type, const void* value, int depthLeft)
{
    List<std::string> parts;
    switch (type.kind) {
    case TypeKind::Bool: return type.readInteger(value) ? "true" : "false";
    case TypeKind::Integer: return std::to_string(type.readInteger(value));
    case TypeKind::Real: return fmt::format("{:g}", type.readNumber(value));
    case TypeKind::Text:
    case TypeKind::TextView: return std::string(Tables::readText({&type, value}));
    case TypeKind::Enum: {
        const std::string_view name = type.enumInfo() ? type.enumInfo()->nameOf(type.readInteger(value)) : "";
        return name.empty() ? std::to_string(type.readInteger(value)) : std::string(name);
    }
    case TypeKind::Ref: return describeReference(*static_cast<const RefBase*>(value));
    case TypeKind::Shared: {
        const void* held = static_cast<const SharedBase*>(value)->address();
        // Costs no depth, because a record can only reach itself by way of its fields, and those
        // do count.
        return held ? describe(*type.element, held, depthLeft) : "null";
    }
    case TypeKind::Event:
        return fmt::format("{} listeners", static_cast<const EventBase*>(value)->storedListenerCount());
    case TypeKind::List:
        // At depth 0 a list shows as `[]` even if it has elements.
        for (int index = 0; depthLeft > 0 && index < type.list.size(value); ++index)
            parts.add(describe(*type.element, type.list.at(const_cast<void*>(value), index), depthLeft - 1));
        return "[" + Strings::join(parts, ", ") + "]";
    case TypeKind::Record:
        if (!type.classInfo() || depthLeft == 0) break;
        for (const Field& field : type.classInfo()->fields())
            parts.add(fmt::format("{}: {}", field.name, describe(*field.type, field.in(value), depthLeft - 1)));
        return "{" + Strings::join(parts, ", ") + "}";
    case TypeKind::Opaque: break;
    }
    return "...";
}

}

const ClassInfo* Type::classInfo() const
{
    // Only a successful look-up is remembered, so a class that is registered after a failed one is
    // still found.
    if (!knownClass && kind == TypeKind::Record) knownClass = Reflection::findClass(name);
    return knownClass;
}

const EnumInfo* Type::enumInfo() const
{
    return Reflection::findEnum(name);
}

SharedBase Type::make() const
{
    // Records have no `makeDefault` of their own and are made through their class.
    if (makeDefault) return makeDefault();
    return classInfo() ? classInfo()->createRecord() : SharedBase();
}

int64_t Type::readInteger(const void* value) const
{
    switch (byteSize) {
    case 1: return readAs<int8_t>(value, isSigned);
    case 2: return readAs<int16_t>(value, isSigned);
    case 4: return readAs<int32_t>(value, isSigned);
    default: return readAs<int64_t>(value, isSigned);
    }
}

void Type::writeInteger(void* value, int64_t number) const
{
    switch (byteSize) {
    // Tested before narrowing, as 256 cut to one byte would otherwise turn true into false.
    case 1: return writeAs<int8_t>(value, kind == TypeKind::Bool ? number != 0 : number);
    case 2: return writeAs<int16_t>(value, number);
    case 4: return writeAs<int32_t>(value, number);
    default: return writeAs<int64_t>(value, number);
    }
}

double Type::readNumber(const void* value) const
{
    if (kind != TypeKind::Real) return static_cast<double>(readInteger(value));
    return byteSize == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
}

void Type::writeNumber(void* value, double number) const
{
    if (byteSize == sizeof(float))
        *static_cast<float*>(value) = static_cast<float>(number);
    else
        *static_cast<double*>(value) = number;
}

// The result points into the argument's own text and lasts no longer than that. A `Tag` can be
// read as the `std::string` it derives from.
std::string_view Tables::readText(const Argument& argument)
{
    if (argument.type->kind == TypeKind::TextView) return *static_cast<const std::string_view*>(argument.address);
    return *static_cast<const std::string*>(argument.address);
}

int Reflection::fit(const Type& wanted, Argument given)
{
    const TypeKind kind = given.type->kind;
    switch (wanted.kind) {
    case TypeKind::Ref: return referenceFit(wanted, given);
    case TypeKind::Text:
    case TypeKind::TextView: return kind == TypeKind::Text || kind == TypeKind::TextView ? 2 : 0;
    // An integer may stand in for a real number, with score 1, but a real number never fits an
    // integer.
    case TypeKind::Real: return kind == TypeKind::Real ? 2 : kind == TypeKind::Integer;
    // Width and sign do not count: a 64-bit integer scores 2 for a 32-bit parameter and is cut
    // down when read.
    case TypeKind::Integer: return kind == TypeKind::Integer ? 2 : 0;
    default: return wanted.name == given.type->name ? 2 : 0;
    }
}

std::string describeValue(Argument value)
{
    // Four levels of nested records show their fields; a record on the fifth shows as `...`.
    return describe(*value.type, value.address, 4);
}

}
