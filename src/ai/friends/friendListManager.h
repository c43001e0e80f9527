#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The friends that follow the player, and the menu of their orders.
class friendListManager : public Component {
public:
    // TODO(ai): empty the list and its menu
    void removeAllFriends() {}
};

}
