#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Counts a kill towards the current level's total; the scene wires it to each counted enemy's death.
class KillCounter : public Component {
public:
    void EnemyKillCounter();
};

}
