#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The HUD's list of what was just picked up.
class pickUpsScreenInfo : public Component {
public:
    // TODO(inventory): show a line
    void recieveInfo(std::string_view info) {}
};

}
