#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks an object that blades and beams can cut.
class surfaceToSlice : public Component {
public:
    bool objectIsCharacter = false;
};

}
