/*
 * Words and throws faults for missing objects and bad indices, leaving `Torvane::` out of the
 * type's name.
 */
#include "platform/base/Fault.h"

#include "platform/base/Strings.h"

namespace Torvane {

void Fault::missing(std::string_view typeName)
{
    throw Fault(fmt::format("used a missing {}", Strings::replace(typeName, "Torvane::", "")));
}

void Fault::badIndex(int index, int size)
{
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

}
