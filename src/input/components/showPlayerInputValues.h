#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;

/// Shows a player's movement axis as text, for testing a scene.
class showPlayerInputValues : public Component {
public:
    Ref<Text> inputText;
    Ref<playerInputManager> playerInput;

protected:
    void onUpdate() override;
};

}
