/*
 * Gives the byte sizes of primitive values and looks up an instance's values by member name.
 */
#include "platform/storage/internal/NrbfDocument.h"

namespace Torvane::Nrbf {

int fixedSizeOf(PrimitiveType type)
{
    using enum PrimitiveType;
    switch (type) {
    case character:
    case decimal: return 0;
    case boolean:
    case byte:
    case signedByte: return 1;
    case int16:
    case uint16: return 2;
    case int32:
    case uint32:
    case float32: return 4;
    case int64:
    case uint64:
    case float64:
    case timeSpan:
    case dateTime: return 8;
    }
    throw Error("unknown primitive type " + std::to_string(static_cast<int>(type)));
}

// Relies on `values` running parallel to the layout's members, with no more values than members;
// the first member of that name wins.
const Value* Instance::find(std::string_view memberName) const
{
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (layout->members[index].name == memberName) return &values[index];
    }
    return nullptr;
}

}
