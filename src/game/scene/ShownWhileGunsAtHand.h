#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class playerInputManager;
class playerWeaponsManager;

/// Shows a phone's buttons that draw, change and choose a gun (Draw, Swap and the weapons wheel) only while they can
/// do something: while the player owns a gun and his guns' input listens. A level that starts him without a gun has
/// nothing for them to draw, and the bow in the hands takes the guns' input away while it is held.
class ShownWhileGunsAtHand : public ShownWhile {
public:
    List<Ref<SceneObject>> buttons;  ///< Shown and hidden with `button`.
    std::string inputGroup = "Weapons";  ///< The guns' group of the player's input, which the buttons press.
    Ref<playerWeaponsManager> weaponsManager;  ///< The player's; found on the main player when left empty.
    Ref<playerInputManager> input;  ///< The player's; found on the main player when left empty.

protected:
    bool shownNow() override;
    void showAs(bool shown) override;
};

}
