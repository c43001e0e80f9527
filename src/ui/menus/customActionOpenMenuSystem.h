#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of what an `openMenuSystem` can do in place of opening one of the pause hub's menus.
class customActionOpenMenuSystem : public Component {
public:
    bool customActionEnabled = true;

    virtual void openOrCloseMenu(bool state, Ref<SceneObject> currentPlayer) {}
};

}
