#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks a power wheel widget as part of the list or of the ring.
class powersListElement : public Component {
public:
    enum class powerListType { list = 0, slot = 1 };

    powerListType listType = powerListType::list;
};

}
