#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;

/// Switches named sets of a player's action groups off, and later switches on again those that were on.
class playerInputPauseSystem : public Component {
public:
    struct inputInfo {
        std::string inputName;  ///< A group's name.
        bool previousActiveState = false;
    };

    struct inputCategoryInfo {
        std::string Name;
        List<Shared<inputInfo>> inputInfoList;
    };

    List<Shared<inputCategoryInfo>> inputCategoryInfoList;
    Ref<playerInputManager> mainPlayerInputManager;

    void pauseInputByCategory(std::string_view categoryName);
    void resumeInputByCategory(std::string_view categoryName);
};

}
