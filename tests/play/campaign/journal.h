#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The first line of the advertising and analytics journal, from `from` on, that contains the text; -1 for none.
inline int positionOf(const List<std::string>& journal, std::string_view wanted, int from = 0)
{
    for (int index = std::max(from, 0); index < journal.size(); index++)
        if (journal[index].find(wanted) != std::string::npos) return index;
    return -1;
}

}
