#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A named group of on-screen buttons.
struct touchPanelsInfo {
    std::string Name;
    Ref<SceneObject> touchPanel;
};

/// The touch panels that are shown together, with all others hidden.
struct touchPanelsSchemesInfo {
    std::string Name;
    bool currentTouchPanelScheme = false;
    List<Ref<SceneObject>> enabledPanels;
    bool isMainGameTouchPanel = false;  ///< A scheme to return to.
    bool mainGameTouchPanelActive = false;  ///< Of those, the one enabled last.
};

}
