#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// On an object that a player can control remotely: the link to that player's input while control lasts.
class overrideInputManager : public Component {
public:
    bool inputEnabled = false;

    // TODO(devices): the controlling player's movement axis while input is enabled
    Vec2 getCustomMovementAxis() const { return Vec2(); }
    // TODO(devices): the controlling player's look axis while input is enabled
    Vec2 getCustomMouseAxis() const { return Vec2(); }
};

}
