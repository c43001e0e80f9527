#pragma once
#include "character/controller/playerController.h"

namespace Torvane {

/// A character that starts the game in a custom body, such as an animal's, and is steered by the axes which that body
/// pushes in rather than by the player's input.
class TVNCharacterController : public playerController {
public:
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;

    // State
    bool characterInitialized = false;
    Vec2 customAxisValues;
    Vec2 customRawAxisValues;  ///< Their signs: 1, 0 or -1.

    void setCustomAxisValues(Vec2 newValue) override;
    void setMainAxisValues() override { axisValues = customAxisValues; }
    void setMainRawAxisValues() override { rawAxisValues = customRawAxisValues; }
    void setAIMainAxisValues() override { axisValues = customAxisValues; }
    void setMainAIRawAxisValues() override { rawAxisValues = customRawAxisValues; }
    void updateOverrideInputValues(Vec2 inputValues, bool state) override {}

protected:
    void onEnable() override;

private:
    Routine startGameWithCustomCharacterControllerCoroutine();
};

}
