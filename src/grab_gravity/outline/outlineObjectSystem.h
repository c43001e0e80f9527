#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// Outlines an object for the players that have singled it out.
class outlineObjectSystem : public Component {
public:
    // TODO(grab_gravity): show or hide the outline for that player
    void setOutlineState(bool state, Ref<Shader> shader, float width, Color color, Ref<playerController> player) {}
    // TODO(grab_gravity): forget the users, and switch the outline off for good
    void disableOutlineAndRemoveUsers() {}
};

}
