#pragma once
#include "platform/gameplay.h"

namespace Torvane {

struct ScreenArea;

/// Keeps the widgets that follow things in the world and must be read, as the use and grab prompts, on the screen and
/// clear of the HUD's panels that it names: a widget placed partly off the screen, over a thing at its border, is moved
/// onto it, where its words are whole; one that meets a panel that shows is moved the shortest way off it that keeps it
/// on the screen, and then off the next panel that it meets. It moves them in the late update, after whatever placed
/// them in the physics steps or the update.
class KeptClearOfPanels : public Component {
public:
    // Settings
    List<Ref<RectTransform>> widgets;  ///< The use prompt, say.
    List<Ref<RectTransform>> panels;  ///< The minimap's square, say.
    float margin = 8;  ///< Canvas units left between a widget and a panel it is moved off.

    /// The first panel shown that the area meets; none when it is clear.
    const RectTransform* panelMet(const ScreenArea& area) const;

protected:
    void onLateUpdate() override;

private:
    void keepClear(RectTransform& widget) const;
};

}
