#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows the damage and healing that its object receives as numbers on the screen.
class damageInScreen : public Component {
public:
    bool pauseDamageInScreen = false;

    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }
};

}
