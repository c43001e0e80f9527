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

struct weakSpotInfo {
    healthElementInfo elementInfo;
};

}
