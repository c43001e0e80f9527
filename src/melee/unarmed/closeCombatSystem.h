#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Unarmed fighting: punches, kicks, combos and blocking.
class closeCombatSystem : public Component {
public:
    // TODO(melee): switch the limbs' hit triggers
    void enableOrDisableTriggers(bool state) {}
};

}
