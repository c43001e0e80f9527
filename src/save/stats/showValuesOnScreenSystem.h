#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows one number on the HUD: a stat, or how many of an object the character carries. It reads the number once,
/// shortly after start; wire later changes to `updateValueAmount`.
class showValuesOnScreenSystem : public Component {
public:
    // Settings
    bool showValueEnabled = true;
    bool addExtraString = false;
    std::string extraString;
    bool addExtraStringAtStart = false;
    std::string statNameToShow;
    bool showStatValueOnStart = false;
    std::string inventoryObjectNameToShow;
    bool showInventoryObjectAmountOnStart = false;
    Ref<SceneObject> valueTextPanel;
    Ref<Text> valueText;
    Ref<SceneObject> playerGameObject;

    // State
    bool panelActive = false;

    void updateValueAmount(float newValue);
    void updateValueAmount(int IDValue, float newValue) { updateValueAmount(newValue); }
    void showStatByName();
    void showInventoryObjectAmountByName();

protected:
    void onStart() override;

private:
    Routine showStartValues();
    void showIfPresent(float value);
};

}
