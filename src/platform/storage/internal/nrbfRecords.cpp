/*
 * Decides by a type's kind whether its values go into a stream, and turns qualified type names
 * into the form that streams use.
 */
#include "platform/storage/internal/nrbfRecords.h"

#include "platform/base/Strings.h"
#include "platform/reflection/ClassInfo.h"

namespace Torvane::Nrbf {

bool isStorable(const Type& type)
{
    switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Integer:
    case TypeKind::Real:
    case TypeKind::Text:
    case TypeKind::Enum: return true;
    case TypeKind::Record: return type.classInfo() != nullptr;
    case TypeKind::Shared:
    case TypeKind::List: return isStorable(*type.element);
    default: return false;
    }
}

std::string streamNameOf(const Type& type)
{
    // The prefix goes first: afterwards "Torvane::" would no longer be found, and "Torvane::A::B"
    // would become "Torvane+A+B" instead of "A+B".
    return Strings::replace(Strings::replace(type.name, "Torvane::", ""), "::", "+");
}

}
