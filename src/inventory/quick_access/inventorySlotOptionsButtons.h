#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The small panel of option buttons on the selected inventory slot. It shows only the options that apply and grows
/// or shrinks to fit them.
class inventorySlotOptionsButtons : public Component {
public:
    // Settings
    int buttonHeight = 0;  ///< Added to the panel for each shown button.
    int extraHeight = 0;  ///< The panel's height beyond its buttons.
    int panelBackgroundOffset = 0;  ///< The background's height beyond its buttons.

    // The ten options, in this order; any may be missing
    Ref<SceneObject> useButton;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unEquipButton;
    Ref<SceneObject> dropButton;
    Ref<SceneObject> combineButton;
    Ref<SceneObject> examineButton;
    Ref<SceneObject> holdButton;
    Ref<SceneObject> discardButton;
    Ref<SceneObject> setOnQuickSlotsButton;
    Ref<SceneObject> repairButton;

    Ref<RectTransform> optionsPanel;
    Ref<RectTransform> panelBackground;

    // State
    int numberOfOptionsEnabled = 0;  ///< Buttons shown by the last update.

    /// The flags follow the order of the buttons above.
    struct buttonStates {
        bool useState = false;
        bool equipState = false;
        bool unEquipState = false;
        bool dropState = false;
        bool combineState = false;
        bool examineState = false;
        bool holdState = false;
        bool discardState = false;
        bool setOnQuickSlotsState = false;
        bool repairState = false;
    };

    void setButtonsState(const buttonStates& states);
};

}
