#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws one player's health bars over other characters.
class playerHealthBarManagementSystem : public Component {
public:
    // TODO(damage): hide or show the bars
    void pauseOrResumeShowHealthSliders(bool state) {}
};

}
