#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The MS-NRBF object stream as plain data. Nothing here creates game objects, whatever types a stream names.
namespace Torvane::Nrbf {

/// A stream is damaged, too large, or not of the expected type.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How deep objects may nest.
inline constexpr int maxDepth = 64;

// The format's own enumerations ([MS-NRBF] 2.1.2).

enum class RecordType : std::uint8_t {
    streamHeader = 0,
    classWithId = 1,
    systemClassWithMembers = 2,
    classWithMembers = 3,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    library = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    primitive,
    string,
    object,
    systemClass,
    libraryClass,
    objectArray,
    stringArray,
    primitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    signedByte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

/// Bytes in the stream, or 0 for the two types whose length varies.
int fixedSizeOf(PrimitiveType type);

/// The declared type of a member, or of an array's items.
struct DeclaredType {
    BinaryType kind = BinaryType::object;
    PrimitiveType primitive = PrimitiveType::int32;  ///< For primitives and arrays of them.
    std::string className = {};  ///< For classes.
};

struct Member {
    std::string name;
    DeclaredType type;
};

struct ClassLayout {
    std::string name;
    bool isSystemClass = false;
    bool isValueType = false;  ///< Written in place and not by reference. Streams do not record this.
    std::vector<Member> members = {};
};

struct Null {};

struct Primitive {
    PrimitiveType type = PrimitiveType::int32;
    std::uint64_t bits = 0;  ///< The value's bytes, the first in the lowest place.
};

using ObjectId = std::int32_t;
using Value = std::variant<Null, Primitive, ObjectId>;

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values = {};  ///< One for each member.

    /// Null when the class has no such member.
    const Value* find(std::string_view memberName) const;
};

struct Array {
    DeclaredType itemType;
    std::vector<Value> values = {};
};

using Object = std::variant<std::string, Instance, Array>;

struct Document {
    ObjectId root = 0;
    std::map<ObjectId, Object> objects;
};

/// Reads one stream and removes it from the front of `bytes`. Time and memory are bounded by the input's size.
/// Throws Error.
Document parse(std::string_view& bytes);

/// Classes that are not system classes are declared to be in `libraryName`.
std::string write(const Document& document, std::string_view libraryName);

}
