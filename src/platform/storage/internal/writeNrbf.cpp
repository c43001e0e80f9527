/*
 * Turns a Document into the bytes of one stream. After the header and the library, Writer takes
 * object ids from a queue, and writing an object queues those that it refers to, until none are
 * left. Strings and value types skip the queue and are written inside their owner. Both ways mark
 * the id in the same set, so an object is written once at most and later uses become references.
 * Objects that the root does not lead to are left out.
 */
#include "platform/storage/internal/NrbfDocument.h"

#include <queue>
#include <set>

namespace Torvane::Nrbf {

namespace {

/// Writes the root, then each object that something already written refers to. Strings and value types go in place.
class Writer {
public:
    // The table is sorted by id, so one more than its last key is free for the library: with
    // objects 1 to 7 it is 8. The document must hold at least one object.
    explicit Writer(const Document& document) : document_(document), libraryId_(document.objects.rbegin()->first + 1) {}

    std::string writeStream(std::string_view libraryName)
    {
        writeHeader();
        // Comes before the objects, because their class declarations refer to the library by its
        // id.
        writeLibrary(libraryName);
        // writeObject() adds to the back of the queue while this loop takes from the front.
        for (schedule(document_.root); !waiting_.empty(); waiting_.pop()) writeObject(waiting_.front());
        putTag(RecordType::messageEnd);
        return std::move(output_);
    }

private:
    void writeHeader()
    {
        constexpr std::int32_t noHeaderId = -1;
        constexpr std::int32_t majorVersion = 1;
        constexpr std::int32_t minorVersion = 0;
        putTag(RecordType::streamHeader);
        for (std::int32_t field : {document_.root, noHeaderId, majorVersion, minorVersion}) putInt32(field);
    }

    void writeLibrary(std::string_view name)
    {
        beginRecord(RecordType::library, libraryId_);
        putString(name);
    }

    void schedule(ObjectId id)
    {
        if (seen_.insert(id).second) waiting_.push(id);
    }

    void writeObject(ObjectId id)
    {
        // The overload is chosen by what the object holds: a text, an instance or an array.
        std::visit([&](const auto& object) { writeObject(id, object); }, document_.objects.at(id));
    }

    void writeObject(ObjectId id, const std::string& text)
    {
        beginRecord(RecordType::objectString, id);
        putString(text);
    }

    void writeObject(ObjectId id, const Instance& instance)
    {
        const ClassLayout& layout = *instance.layout;
        // Only the first instance of a class carries its layout; later ones name that instance's
        // id. If object 1 declared the class, object 4 is written as classWithId, 4, 1. Classes
        // are told apart by name, and the keys are views into layouts that the document keeps
        // alive.
        const auto [declaration, isFirst] = declaredClasses_.emplace(layout.name, id);
        if (isFirst) {
            writeLayout(id, layout);
        } else {
            beginRecord(RecordType::classWithId, id);
            putInt32(declaration->second);
        }

        for (const Value& value : instance.values) writeValue(value);
    }

    void writeObject(ObjectId id, const Array& array)
    {
        const DeclaredType& itemType = array.itemType;
        const auto length = static_cast<std::int32_t>(array.values.size());
        // Numbers and strings have short records in which the length follows the id directly.
        // Other items need the general record, with shape, rank and the item's kind.
        if (itemType.kind == BinaryType::primitive || itemType.kind == BinaryType::string) {
            const bool ofStrings = itemType.kind == BinaryType::string;
            beginRecord(ofStrings ? RecordType::arraySingleString : RecordType::arraySinglePrimitive, id);
            putInt32(length);
        } else {
            constexpr std::uint8_t singleShape = 0;
            constexpr std::int32_t rank = 1;
            beginRecord(RecordType::binaryArray, id);
            putTag(singleShape);
            putInt32(rank);
            putInt32(length);
            putTag(itemType.kind);
        }
        // Adds the primitive's type or the class name after the length or kind, where the parser
        // expects it. For strings it writes nothing.
        writeTypeDetails(itemType);

        for (const Value& value : array.values) writeValue(value);
    }

    void writeLayout(ObjectId id, const ClassLayout& layout)
    {
        using enum RecordType;
        beginRecord(layout.isSystemClass ? systemClassWithMembersAndTypes : classWithMembersAndTypes, id);
        putString(layout.name);
        putInt32(static_cast<std::int32_t>(layout.members.size()));
        // Names, kinds and details go in three separate runs, matching the loops of readLayout()
        // in the parser.
        for (const Member& member : layout.members) putString(member.name);
        for (const Member& member : layout.members) putTag(member.type.kind);
        for (const Member& member : layout.members) writeTypeDetails(member.type);
        if (!layout.isSystemClass) putInt32(libraryId_);
    }

    // The counterpart of the parser's readDeclaredType(); the two must agree on which kinds have
    // details, or everything after them is misread.
    void writeTypeDetails(const DeclaredType& type)
    {
        if (type.kind == BinaryType::primitive || type.kind == BinaryType::primitiveArray) putTag(type.primitive);
        if (type.kind == BinaryType::systemClass || type.kind == BinaryType::libraryClass) putString(type.className);
        if (type.kind == BinaryType::libraryClass) putInt32(libraryId_);
    }

    void writeValue(const Value& value)
    {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // No tag here, as the reader knows the type from the layout or the array.
            putLittleEndian(primitive->bits, fixedSizeOf(primitive->type));
        } else if (const auto* id = std::get_if<ObjectId>(&value)) {
            writeReference(*id);
        } else {
            putTag(RecordType::objectNull);
        }
    }

    void writeReference(ObjectId id)
    {
        // The order of the tests matters. An object that does not go in place must not be marked
        // here, or schedule() would take it for written and never queue it. An in-place object met
        // again falls through to a plain reference.
        if (goesInPlace(document_.objects.at(id)) && seen_.insert(id).second) {
            writeObject(id);
            return;
        }
        beginRecord(RecordType::memberReference, id);
        schedule(id);
    }

    static bool goesInPlace(const Object& object)
    {
        const auto* instance = std::get_if<Instance>(&object);
        return instance ? instance->layout->isValueType : std::holds_alternative<std::string>(object);
    }

    void beginRecord(RecordType type, ObjectId id)
    {
        putTag(type);
        putInt32(id);
    }

    void putTag(auto tag) { output_ += static_cast<char>(tag); }

    void putInt32(std::int32_t value) { putLittleEndian(static_cast<std::uint32_t>(value), 4); }

    void putLittleEndian(std::uint64_t bits, int size)
    {
        // The cast keeps the low eight bits, so 0x1234 in four bytes is 34 12 00 00.
        for (int index = 0; index < size; ++index) output_ += static_cast<char>(bits >> 8 * index);
    }

    void putString(std::string_view text)
    {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the top bit set while more follow. 300 becomes
        // AC 02, and an empty text is a single 00.
        for (; length >= 0x80; length >>= 7) output_ += static_cast<char>(length | 0x80);
        output_ += static_cast<char>(length);
        output_ += text;
    }

    const Document& document_;
    const ObjectId libraryId_;
    std::string output_;
    std::queue<ObjectId> waiting_;
    std::set<ObjectId> seen_;
    std::map<std::string_view, ObjectId> declaredClasses_;
};

}

std::string write(const Document& document, std::string_view libraryName)
{
    return Writer(document).writeStream(libraryName);
}

}
