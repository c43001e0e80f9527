/*
 * Builds a stream's object table from a reflected value in memory. DocumentBuilder walks the value
 * recursively and numbers the objects as it meets them, while the free functions translate
 * reflected types into the class names and member types that the stream declares. Layouts and
 * values come from separate walks over the same fields, so both must skip the same ones and keep
 * the same order. Addresses are not remembered: a value with two owners is stored twice, and a
 * cycle runs into the depth limit.
 */
#include "platform/storage/internal/nrbfRecords.h"

#include "platform/reflection/ClassInfo.h"
#include "platform/storage/DateTime.h"

#include <bit>

namespace Torvane::Nrbf {

namespace {

constexpr std::string_view systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct SystemPrimitive {
    PrimitiveType type;
    std::string_view className;
};

/// Nothing for a type that streams hold as an object.
std::optional<SystemPrimitive> primitiveOf(const Type& type)
{
    using enum PrimitiveType;
    // Compared by identity and ahead of the kinds, so that a date becomes a single primitive
    // whatever its kind is.
    if (&type == &typeOf<DateTime>) return {{dateTime, "System.DateTime"}};

    const bool isWide = type.byteSize == 8;
    switch (type.kind) {
    case TypeKind::Bool: return {{boolean, "System.Boolean"}};
    case TypeKind::Integer:
        // Integers narrower than eight bytes are all widened to int32.
        return isWide ? SystemPrimitive{int64, "System.Int64"} : SystemPrimitive{int32, "System.Int32"};
    case TypeKind::Real:
        return isWide ? SystemPrimitive{float64, "System.Double"} : SystemPrimitive{float32, "System.Single"};
    default: return std::nullopt;
    }
}

// Needed early because the two functions call each other: a list's name contains its item's name,
// and its item's kind picks the library.
DeclaredType declaredTypeOf(const Type& type);

std::string classNameOf(const Type& type)
{
    if (const auto primitive = primitiveOf(type)) return std::string(primitive->className);

    switch (type.kind) {
    case TypeKind::Text: return "System.String";
    // The pointer leaves no trace in the name, since objects are held by reference in streams
    // anyway.
    case TypeKind::Shared: return classNameOf(*type.element);
    case TypeKind::List: {
        // Only records and enumerations belong to the game's library. For a list of lists the
        // outer name gets the system library, and the inner name already carries its own.
        const bool holdsGameClass = declaredTypeOf(*type.element).kind == BinaryType::libraryClass;
        return fmt::format("{}[[{}, {}]]", listClassName, classNameOf(*type.element),
                           holdsGameClass ? gameLibrary : systemLibrary);
    }
    default: return streamNameOf(type);
    }
}

DeclaredType declaredTypeOf(const Type& type)
{
    if (const auto primitive = primitiveOf(type)) return {BinaryType::primitive, primitive->type};

    switch (type.kind) {
    case TypeKind::Text: return {BinaryType::string};
    case TypeKind::Shared: {
        const DeclaredType held = declaredTypeOf(*type.element);
        // A number is stored as bare bytes, which leave no way to express the null of an empty
        // Shared.
        if (held.kind == BinaryType::primitive) throw Error("a shared number cannot be stored");
        return held;
    }
    case TypeKind::List: return {.kind = BinaryType::systemClass, .className = classNameOf(type)};
    default: return {.kind = BinaryType::libraryClass, .className = classNameOf(type)};
    }
}

// The type of a list's backing array. Numbers and texts have kinds of their own; a class "A+B"
// keeps its kind and becomes "A+B[]".
DeclaredType arrayOf(DeclaredType item)
{
    if (item.kind == BinaryType::primitive) return {BinaryType::primitiveArray, item.primitive};
    if (item.kind == BinaryType::string) return {BinaryType::stringArray};
    return {.kind = item.kind, .className = item.className + "[]"};
}

// Members must be in the order in which membersOf() and membersOfList() give their values, as the
// two are paired by index only.
ClassLayout describeLayout(const Type& type)
{
    const DeclaredType int32{BinaryType::primitive, PrimitiveType::int32};
    ClassLayout layout{.name = classNameOf(type)};
    if (type.kind == TypeKind::Enum) {
        // Makes the writer put the enumeration inside its owner instead of referring to it.
        layout.isValueType = true;
        layout.members = {{"value__", int32}};
    } else if (type.kind == TypeKind::List) {
        layout.isSystemClass = true;
        layout.members = {{"_items", arrayOf(declaredTypeOf(*type.element))}, {"_size", int32}, {"_version", int32}};
    } else {
        // Records without class information were turned away by isStorable() before this point, so
        // the pointer needs no check.
        for (const Field& field : type.classInfo()->fields()) {
            if (isStorable(*field.type))
                layout.members.push_back({std::string(field.name), declaredTypeOf(*field.type)});
        }
    }
    return layout;
}

Primitive int32Value(int64_t number)
{
    // A negative number is sign-extended to 64 bits; the writer takes only the low four bytes.
    return {PrimitiveType::int32, static_cast<uint64_t>(number)};
}

uint64_t bitsOf(PrimitiveType primitive, const Type& type, const void* source)
{
    switch (primitive) {
    case PrimitiveType::dateTime: return static_cast<const DateTime*>(source)->toBinary();
    // The pattern is copied, not converted: 1.0f gives 0x3F800000, where a plain cast would give
    // 1.
    case PrimitiveType::float32: return std::bit_cast<uint32_t>(*static_cast<const float*>(source));
    case PrimitiveType::float64: return std::bit_cast<uint64_t>(*static_cast<const double*>(source));
    default: return static_cast<uint64_t>(type.readInteger(source));
    }
}

class DocumentBuilder {
public:
    Document build(Argument root)
    {
        // Checked before the walk, which relies on class information being there. A root that
        // yields no object id, such as a number or an empty Shared, is refused below.
        const Value value = isStorable(*root.type) ? valueOf(*root.type, root.address, 0) : Null{};
        if (!std::holds_alternative<ObjectId>(value)) throw Error("only a record or a list can be stored");
        document_.root = std::get<ObjectId>(value);
        return std::move(document_);
    }

private:
    // Gives numbers and dates as primitives, empty texts and pointers as null, and everything else
    // as the id of a newly stored object.
    Value valueOf(const Type& type, const void* source, int depth)
    {
        if (depth > maxDepth) throw Error("records are nested too deeply");
        if (const auto primitive = primitiveOf(type))
            return Primitive{primitive->type, bitsOf(primitive->type, type, source)};

        if (type.kind == TypeKind::Text) return textValue(*static_cast<const std::string*>(source));
        if (type.kind == TypeKind::Shared) {
            const void* held = static_cast<const SharedBase*>(source)->address();
            // Following a pointer adds no level of its own, so the depth is passed on unchanged.
            return held ? valueOf(*type.element, held, depth) : Null{};
        }

        // Taken before the members are walked, because they advance the counter. The owner thus
        // has a lower id than its contents, and a root record gets 1.
        const ObjectId id = ++lastId_;
        // Braces evaluate from left to right, so a type that cannot be declared throws before its
        // values are walked.
        document_.objects[id] = Instance{layoutOf(type), membersOf(type, source, depth + 1)};
        return id;
    }

    /// An unset text is null in the stream.
    Value textValue(const std::string& text) { return text.empty() ? Value(Null{}) : add(text); }

    std::vector<Value> membersOf(const Type& type, const void* source, int depth)
    {
        if (type.kind == TypeKind::Enum) return {int32Value(type.readInteger(source))};
        if (type.kind == TypeKind::List) return membersOfList(type, source, depth);

        std::vector<Value> values;
        for (const Field& field : type.classInfo()->fields()) {
            if (isStorable(*field.type)) values.push_back(valueOf(*field.type, field.in(source), depth));
        }
        return values;
    }

    std::vector<Value> membersOfList(const Type& type, const void* list, int depth)
    {
        const int size = type.list.size(list);
        Array items{declaredTypeOf(*type.element)};
        for (int index = 0; index < size; ++index) {
            // The accessor wants a mutable pointer, though the item is only read.
            items.values.push_back(valueOf(*type.element, type.list.at(const_cast<void*>(list), index), depth));
        }

        // The version counts changes; that of a list filled from empty is its size.
        return {add(std::move(items)), int32Value(size), int32Value(size)};
    }

    std::shared_ptr<const ClassLayout> layoutOf(const Type& type)
    {
        // A reference into the map, so the assignment below fills the entry for later instances of
        // the type.
        std::shared_ptr<const ClassLayout>& layout = layouts_[&type];
        if (!layout) layout = std::make_shared<const ClassLayout>(describeLayout(type));
        return layout;
    }

    ObjectId add(Object object)
    {
        document_.objects[++lastId_] = std::move(object);
        return lastId_;
    }

    Document document_;
    ObjectId lastId_ = 0;
    std::map<const Type*, std::shared_ptr<const ClassLayout>> layouts_;
};

}

Document toDocument(Argument root)
{
    return DocumentBuilder().build(root);
}

}
