#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One of the scanner's labels over a weak spot.
struct healthElementInfo {
    bool used = false;
    Ref<SceneObject> healthElementObject;
    Ref<Text> healthSpot;
    Ref<Transform> target;
    Ref<RectTransform> healthElementRectTransform;
};

/// On the scanner's label template: the label's parts, which each copy of the template carries for its own.
class weakSpotInfo : public Component {
public:
    healthElementInfo elementInfo;
};

}
