#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes an object something the player picks up for a close look: turned, zoomed, read and pressed on.
class examineObjectSystem : public Component {
public:
    bool usingDevice = false;

    // TODO(devices): toggle the examination, looking up the character's parts at its start
    void examineDevice() {}
};

}
