#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;
class playerWeaponsManager;

/// Shows a phone's buttons that draw, change and choose a gun (Draw, Swap and the weapons wheel) only while they can
/// do something: while the player owns a gun and his guns' input listens. A level that starts him without a gun has
/// nothing for them to draw, and the bow in the hands takes the guns' input away while it is held. They are shown by
/// the state each frame, since a gun picked up or the input switched raises no event here, and it sits on the
/// buttons' panel, so that it goes on watching while they are hidden.
class ShownWhileGunsAtHand : public Component {
public:
    List<Ref<SceneObject>> buttons;  ///< What is shown and hidden.
    std::string inputGroup = "Weapons";  ///< The guns' group of the player's input, which the buttons press.
    Ref<playerWeaponsManager> weaponsManager;  ///< The player's; found on the main player when left empty.
    Ref<playerInputManager> input;  ///< The player's; found on the main player when left empty.

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    bool gunsAtHand();
    void apply();
};

}
