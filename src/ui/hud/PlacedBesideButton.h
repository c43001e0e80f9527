#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class KeptClearOfPanels;
struct ScreenArea;

/// Keeps a widget's place beside a touch button wherever the player has moved the button on the touch layout page: on
/// a phone, the place where the use prompt stands beside the Use button. The place's position is where the widget's
/// middle is put, and its size the widget's. The place stands at `offset` from the button;
/// where that would leave the screen, or meet another touch button shown or a panel that the prompt is kept clear of,
/// at the same offset on the button's other side, or below it, or else straight above or below the button.
class PlacedBesideButton : public Component {
public:
    // Settings
    Ref<RectTransform> button;  ///< The Use button, say.
    /// Canvas units from the button's centre to the place's position, as the designer laid them out: up and left.
    Vec2 offset{-182, 60};
    Ref<Transform> otherButtons;  ///< The shown touch buttons under it, the button itself aside, are kept clear of.
    Ref<KeptClearOfPanels> panelsOf;  ///< And the panels that it keeps its widgets clear of.
    float margin = 8;  ///< Canvas units left between the button and the place straight above or below it.

protected:
    void onLateUpdate() override;

private:
    bool clearAt(const ScreenArea& area) const;
};

}
