#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Moves a panel to the origin of another parent, on request.
class setCanvasParentSystem : public Component {
public:
    bool setNewPanelScale = false;  ///< Otherwise its scale becomes 1.
    Vec3 newPanelScale;
    bool useEventOnParentChanged = false;
    Event<> eventOnParentChanged;
    Ref<RectTransform> panelToChange;
    Ref<RectTransform> newPanelParent;

    void activateParentChange();
};

}
