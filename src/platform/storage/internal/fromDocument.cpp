/*
 * Builds a value of a reflected type from a parsed document. `ValueBuilder::read` picks a reader
 * by the kind of the expected type, never by what the stream claims to hold, and the readers for
 * records, lists and shared objects call it again for their parts. One running cost and a depth
 * passed down the calls bound the work. A mismatch throws `Error`, which leaves the destination
 * partly filled.
 */
#include "platform/storage/internal/nrbfRecords.h"

#include "platform/reflection/ClassInfo.h"
#include "platform/storage/DateTime.h"

#include <bit>

namespace Torvane::Nrbf {

namespace {

// An object is built anew for each reference to it, so a small stream could describe an enormous value. Building is
// charged against an allowance, roughly in bytes.
constexpr size_t allowance = 64 << 20;
// At this cost the allowance covers at most 2097152 values, fewer when they hold texts or lists.
constexpr size_t costOfValue = 32;

Primitive primitiveIn(const Value& value)
{
    const auto* primitive = std::get_if<Primitive>(&value);
    if (!primitive) throw Error("expected a number");
    return *primitive;
}

// The signed types are narrowed first so that their sign survives: an int16 with the bits 0xFFFE
// gives -2, not 65534. A uint64 above the int64 range comes out negative.
int64_t integerIn(const Value& value)
{
    using enum PrimitiveType;
    const auto [type, bits] = primitiveIn(value);
    switch (type) {
    case signedByte: return static_cast<int8_t>(bits);
    case int16: return static_cast<int16_t>(bits);
    case int32: return static_cast<int32_t>(bits);
    case boolean: return bits != 0;
    case byte:
    case uint16:
    case uint32:
    case int64:
    case uint64: return static_cast<int64_t>(bits);
    default: throw Error("expected a whole number");
    }
}

// Whole numbers are accepted as well, so a field that was saved as an integer still loads after it
// has become a real.
double realIn(const Value& value)
{
    const auto [type, bits] = primitiveIn(value);
    if (type == PrimitiveType::float32) return std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (type == PrimitiveType::float64) return std::bit_cast<double>(bits);
    return static_cast<double>(integerIn(value));
}

DateTime dateIn(const Value& value)
{
    const auto [type, bits] = primitiveIn(value);
    const std::optional<DateTime> date = DateTime::fromBinary(bits);
    if (type != PrimitiveType::dateTime || !date) throw Error("expected a date");
    return *date;
}

const Value& requireMember(const Instance& instance, std::string_view name)
{
    const Value* value = instance.find(name);
    if (!value) throw Error(fmt::format("the member {} is missing", name));
    return *value;
}

class ValueBuilder {
public:
    // Keeps a reference, so the document must outlive the builder.
    explicit ValueBuilder(const Document& document) : document_(document) {}

    void read(const Value& value, const Type& type, void* destination, int depth)
    {
        // The root has depth 0, and records and lists add one. Objects that refer to each other in
        // a circle are therefore not followed forever: depth 65 throws.
        if (depth > maxDepth) throw Error("records are nested too deeply");
        charge(costOfValue);

        switch (type.kind) {
        case TypeKind::Bool:
        case TypeKind::Integer: type.writeInteger(destination, integerIn(value)); break;
        case TypeKind::Real: type.writeNumber(destination, realIn(value)); break;
        case TypeKind::Enum: type.writeInteger(destination, enumeratorIn(value)); break;
        case TypeKind::Text: *static_cast<std::string*>(destination) = textIn(value); break;
        // Passes the depth on unchanged, since a record or list inside the shared object adds its
        // own level.
        case TypeKind::Shared: *static_cast<SharedBase*>(destination) = sharedIn(value, *type.element, depth); break;
        case TypeKind::List: readList(value, type, destination, depth + 1); break;
        case TypeKind::Record: readRecord(value, type, destination, depth + 1); break;
        default: throw Error(fmt::format("{} cannot be stored", type.name));
        }
    }

private:
    static bool isNull(const Value& value) { return std::holds_alternative<Null>(value); }

    void charge(size_t cost)
    {
        spent_ += cost;
        if (spent_ > allowance) throw Error("the stream describes too much data");
    }

    // Null, a number, an id that the document lacks and an object of another kind all end in the
    // same error.
    template <class Wanted> const Wanted& resolve(const Value& value, std::string_view description) const
    {
        const auto* id = std::get_if<ObjectId>(&value);
        const auto found = id ? document_.objects.find(*id) : document_.objects.end();
        const Wanted* object = found != document_.objects.end() ? std::get_if<Wanted>(&found->second) : nullptr;
        if (!object) throw Error(fmt::format("expected {}", description));
        return *object;
    }

    // An enumeration comes either as a bare number or as an object that wraps the number in the
    // member `value__`.
    int64_t enumeratorIn(const Value& value) const
    {
        if (std::holds_alternative<Primitive>(value)) return integerIn(value);
        return integerIn(requireMember(resolve<Instance>(value, "an enumeration"), "value__"));
    }

    std::string_view textIn(const Value& value)
    {
        if (isNull(value)) return {};

        const std::string& text = resolve<std::string>(value, "a text");
        // Charged at each use, as the caller copies the text. A text of 1048576 bytes can be used
        // 63 times; the 64th exceeds the allowance.
        charge(text.size());
        return text;
    }

    // Two references to one object in the stream become two separate objects here; the sharing is
    // not restored.
    SharedBase sharedIn(const Value& value, const Type& held, int depth)
    {
        if (isNull(value)) return {};

        SharedBase box = held.make();
        if (!box) throw Error(fmt::format("{} cannot be made", held.name));
        read(value, held, box.address(), depth);
        return box;
    }

    void readRecord(const Value& value, const Type& type, void* record, int depth)
    {
        // Has to precede the steps below: a date is a record to the reflection but a bare
        // primitive in the stream, so `resolve` would reject it. A null date is an error, while
        // another null record keeps what the destination held.
        if (&type == &typeOf<DateTime>) {
            *static_cast<DateTime*>(record) = dateIn(value);
            return;
        }
        if (isNull(value)) return;

        const std::string name = streamNameOf(type);
        const Instance& instance = resolve<Instance>(value, name);
        if (instance.layout->name != name || !type.classInfo()) throw Error("expected " + name);

        // Goes by the fields of the type: members that only the stream has are ignored, and fields
        // that it lacks keep their present value.
        for (const Field& field : type.classInfo()->fields()) {
            const Value* member = instance.find(field.name);
            if (member && isStorable(*field.type))
                read(*member, *field.type, field.in(record), depth);
            else
                charge(costOfValue);
        }
    }

    void readList(const Value& value, const Type& type, void* list, int depth)
    {
        const std::span<const Value> items = itemsIn(value);
        // Charged before the list grows, and `read` charges for the items again: ten numbers cost
        // 320 here and 320 there.
        charge(items.size() * costOfValue);

        // Emptied first, so that no entry of the field's default shows through.
        type.list.resize(list, 0);
        for (int index = 0; index < std::ssize(items); ++index) {
            // Grows by one item at a time, so an item that fails or uses up the allowance stops
            // the work before room is made for the rest.
            type.list.resize(list, index + 1);
            read(items[index], *type.element, type.list.at(list, index), depth);
        }
    }

    /// A list's array is as long as its capacity; only the first `_size` items count.
    std::span<const Value> itemsIn(const Value& value) const
    {
        // A null list empties the destination.
        if (isNull(value)) return {};

        const Instance& list = resolve<Instance>(value, "a list");
        if (!list.layout->name.starts_with(listClassName)) throw Error("expected a list");

        const std::vector<Value>& items = resolve<Array>(requireMember(list, "_items"), "a list's items").values;
        const int64_t size = integerIn(requireMember(list, "_size"));
        // With four items and a `_size` of 3, the fourth is spare capacity and is dropped. A size
        // of 5 would reach past the array.
        if (size < 0 || size > std::ssize(items)) throw Error("a list's size does not fit its items");
        return std::span(items).first(size);
    }

    const Document& document_;
    size_t spent_ = 0;
};

}

// A new builder for each call, so the streams of one file do not share an allowance.
void fromDocument(const Document& document, const Type& type, void* destination)
{
    ValueBuilder(document).read(document.root, type, destination, 0);
}

}
