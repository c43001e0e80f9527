/*
 * Turns the bytes of an object stream into a Document, a table of objects by id in which
 * references stay plain ids. ByteReader takes bytes off the front of a view, and Parser reads
 * records through it, recursing where one object stands inside another. Class layouts are kept
 * under the id of the object that declared them, so that later instances can share them. Input
 * that the parser cannot follow throws Error, and the caller's view then stays where it was.
 */
#include "platform/storage/internal/NrbfDocument.h"

#include <algorithm>
#include <bit>

namespace Torvane::Nrbf {

namespace {

/// A run of nulls takes five bytes however long it is, so runs have an allowance of their own.
constexpr std::size_t maxNullsInRuns = 1 << 20;
// Checked before the member list is allocated, so that a false count cannot ask for much memory.
constexpr std::size_t maxMembers = 256;

// Holds a view and not the bytes themselves, so the buffer must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view rest() const { return rest_; }

    // The one place that checks bounds; the other reads all end up here. The result points into
    // the caller's buffer, and a failed call takes nothing.
    std::string_view take(std::size_t count)
    {
        if (count > rest_.size()) throw Error("the stream ends early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint64_t littleEndian(int size)
    {
        std::uint64_t value = 0;
        // The lowest byte comes first: 34 12 gives 0x1234. Each byte is widened before the shift,
        // because shifting a 32-bit value by 32 or more is undefined.
        for (int index = 0; index < size; ++index) value |= std::uint64_t{byte()} << 8 * index;
        return value;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::int32_t int32() { return static_cast<std::int32_t>(littleEndian(4)); }

    // Counts are signed in the stream. The sign is checked before the cast, which would turn -1
    // into an enormous size.
    std::size_t count()
    {
        const std::int32_t value = int32();
        if (value < 0) throw Error("a count is negative");
        return static_cast<std::size_t>(value);
    }

    /// The length comes first, seven bits to a byte.
    std::string string()
    {
        std::uint64_t length = 0;
        // Five bytes at most, with the lowest bits first and the top bit set on all but the last.
        // AC 02 gives 0x2C + (2 << 7) = 300. A fifth byte with its top bit set leaves the loop and
        // throws.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            length |= std::uint64_t{next & 0x7Fu} << shift;
            // take() compares the length with what is left before anything is copied, so a false
            // length allocates nothing.
            if (next < 0x80) return std::string(take(length));
        }
        throw Error("a string's length is malformed");
    }

private:
    std::string_view rest_;
};

// Good for one stream, since readDocument() moves the finished document out.
class Parser {
public:
    explicit Parser(std::string_view bytes) : input_(bytes) {}

    std::string_view rest() const { return input_.rest(); }

    Document readDocument()
    {
        readHeader();
        for (RecordType type = nextRecordType(); type != RecordType::messageEnd; type = nextRecordType()) {
            // Only outermost objects come through here. Nested ones are stored by readObject()
            // while their owner is being read, so the returned id is not needed.
            readObject(type, 0);
        }
        return std::move(document_);
    }

private:
    void readHeader()
    {
        if (RecordType{input_.byte()} != RecordType::streamHeader) throw Error("not an object stream");
        document_.root = input_.int32();
        input_.int32();  // The header's id, used only by remote calls.

        const std::int32_t majorVersion = input_.int32();
        const std::int32_t minorVersion = input_.int32();
        if (majorVersion != 1 || minorVersion != 0) throw Error("unknown stream version");
    }

    /// Passes over library records: classes are told apart by name alone.
    RecordType nextRecordType()
    {
        RecordType type{input_.byte()};
        // Several libraries may follow one another, and they may also stand before a member's
        // value or an array's item, which is why those reads come through here too.
        for (; type == RecordType::library; type = RecordType{input_.byte()}) {
            input_.int32();
            input_.string();
        }
        return type;
    }

    // Reads one object with everything nested in it, stores it and returns its id. The depth limit
    // bounds the recursion and with it the use of the call stack.
    ObjectId readObject(RecordType type, int depth)
    {
        if (depth > maxDepth) throw Error("objects are nested too deeply");

        // In each record that readObjectBody() accepts, the object's id comes straight after the
        // tag, so it can be read before the kinds are told apart.
        const ObjectId id = input_.int32();
        Object object = readObjectBody(type, id, depth);
        // Nested objects are already in the table by now, so an object that holds another with its
        // own id is caught as well.
        if (!document_.objects.emplace(id, std::move(object)).second) throw Error("two objects have the same id");
        return id;
    }

    Object readObjectBody(RecordType type, ObjectId id, int depth)
    {
        using enum RecordType;
        switch (type) {
        case objectString: return input_.string();
        // The second id is that of an earlier object whose record declared the class.
        case classWithId: return readInstance(earlierLayout(input_.int32()), depth);
        case systemClassWithMembersAndTypes: return readInstance(readLayout(id, true), depth);
        case classWithMembersAndTypes: return readInstance(readLayout(id, false), depth);
        case systemClassWithMembers:
        case classWithMembers: throw Error("a class does not declare its members' types");
        case binaryArray: return readBinaryArray(depth);
        case arraySingleObject: return readItems({BinaryType::object}, input_.count(), depth);
        case arraySingleString: return readItems({BinaryType::string}, input_.count(), depth);
        case arraySinglePrimitive: {
            // The length stands before the item type. Reading it in a statement of its own fixes
            // that order, which function arguments would not.
            const std::size_t length = input_.count();
            return readItems(readDeclaredType(BinaryType::primitive), length, depth);
        }
        default: throw Error("unexpected record of type " + std::to_string(static_cast<int>(type)));
        }
    }

    std::shared_ptr<const ClassLayout> earlierLayout(ObjectId id) const
    {
        const auto found = layouts_.find(id);
        if (found == layouts_.end()) throw Error("an object refers to an undeclared class");
        return found->second;
    }

    std::shared_ptr<const ClassLayout> readLayout(ObjectId id, bool isSystemClass)
    {
        ClassLayout layout{.name = input_.string(), .isSystemClass = isSystemClass};
        const std::size_t memberCount = input_.count();
        if (memberCount > maxMembers) throw Error("a class has too many members");

        layout.members.resize(memberCount);
        // The stream holds all names, then all kinds, then the details of all kinds, so these
        // loops cannot be merged.
        for (Member& member : layout.members) member.name = input_.string();
        for (Member& member : layout.members) member.type.kind = BinaryType{input_.byte()};
        for (Member& member : layout.members) member.type = readDeclaredType(member.type.kind);
        if (!isSystemClass) input_.int32();  // The library's id.

        // The layout is registered before any member's value is read, so an object nested in the
        // first instance can already refer to it.
        return layouts_[id] = std::make_shared<const ClassLayout>(std::move(layout));
    }

    // Reads what follows a kind: a primitive's type, a class name, or a class name and a library
    // id. The remaining kinds have no details and take no bytes.
    DeclaredType readDeclaredType(BinaryType kind)
    {
        if (kind > BinaryType::primitiveArray) throw Error("unknown member type");

        DeclaredType type{kind};
        if (kind == BinaryType::primitive || kind == BinaryType::primitiveArray) {
            type.primitive = PrimitiveType{input_.byte()};
        }
        if (kind == BinaryType::systemClass || kind == BinaryType::libraryClass) type.className = input_.string();
        if (kind == BinaryType::libraryClass) input_.int32();  // The library's id.
        return type;
    }

    // Values are in the order of the layout's members and are matched to them by index.
    Instance readInstance(std::shared_ptr<const ClassLayout> layout, int depth)
    {
        Instance instance{std::move(layout)};
        for (const Member& member : instance.layout->members) {
            // A primitive member is bare bytes without a tag, and only the layout tells its size.
            // Other members start with a record tag.
            const bool isPrimitive = member.type.kind == BinaryType::primitive;
            instance.values.push_back(isPrimitive ? readPrimitive(member.type.primitive)
                                                  : readValue(nextRecordType(), depth));
        }
        return instance;
    }

    Array readBinaryArray(int depth)
    {
        constexpr std::uint8_t jaggedShape = 1;
        const std::uint8_t shape = input_.byte();
        const std::int32_t rank = input_.int32();
        if (shape > jaggedShape || rank != 1) throw Error("only plain one-dimensional arrays are supported");

        const std::size_t length = input_.count();
        return readItems(readDeclaredType(BinaryType{input_.byte()}), length, depth);
    }

    /// The array grows as items arrive, so a false length costs no memory.
    Array readItems(DeclaredType itemType, std::size_t length, int depth)
    {
        Array array{std::move(itemType)};
        // The size is tested instead of a counter, because one record may add many nulls. With a
        // length of 5, three items and a run of two fit exactly; a run of three makes 6 and throws
        // below.
        while (array.values.size() < length) {
            if (array.itemType.kind == BinaryType::primitive) {
                array.values.emplace_back(readPrimitive(array.itemType.primitive));
            } else {
                readItemRecord(array.values, depth);
            }
        }
        if (array.values.size() > length) throw Error("a run of nulls overflows its array");
        return array;
    }

    void readItemRecord(std::vector<Value>& items, int depth)
    {
        switch (const RecordType type = nextRecordType()) {
        case RecordType::objectNullMultiple256: appendNulls(items, input_.byte()); break;
        case RecordType::objectNullMultiple: appendNulls(items, input_.count()); break;
        default: items.push_back(readValue(type, depth));
        }
    }

    // The allowance is for the whole stream, so many short runs add up. It is checked before the
    // array grows.
    void appendNulls(std::vector<Value>& items, std::size_t count)
    {
        nullsInRuns_ += count;
        if (nullsInRuns_ > maxNullsInRuns) throw Error("an array is too large");
        items.resize(items.size() + count);
    }

    // An object in place is stored like any other and only its id is returned, so it looks the
    // same as a reference. References are not looked up here, as they may point to objects that
    // come later.
    Value readValue(RecordType type, int depth)
    {
        switch (type) {
        case RecordType::objectNull: return Null{};
        case RecordType::memberReference: return input_.int32();
        case RecordType::memberPrimitiveTyped: return readPrimitive(PrimitiveType{input_.byte()});
        default: return readObject(type, depth + 1);
        }
    }

    /// No save record holds a decimal or a character, so those are passed over.
    Primitive readPrimitive(PrimitiveType type)
    {
        if (type == PrimitiveType::decimal) input_.string();
        // The number of leading ones in the first UTF-8 byte is the length of the character. E2
        // has three, so two more bytes follow; an ASCII byte has none, and max() turns the -1 into
        // 0.
        if (type == PrimitiveType::character) input_.take(std::max(std::countl_one(input_.byte()) - 1, 0));
        // The bits stay raw, without sign extension: an int32 of -1 is kept as 0xFFFFFFFF.
        return {type, input_.littleEndian(fixedSizeOf(type))};
    }

    ByteReader input_;
    Document document_;
    // Instances in the finished document share these layouts, which therefore have to outlive the
    // parser.
    std::map<ObjectId, std::shared_ptr<const ClassLayout>> layouts_;
    std::size_t nullsInRuns_ = 0;
};

}

Document parse(std::string_view& bytes)
{
    Parser parser(bytes);
    Document document = parser.readDocument();
    // What follows the end of the stream stays in the view for the caller to read next.
    bytes = parser.rest();
    return document;
}

}
