#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts a scroll view back to a set position whenever its page is shown.
class resetScrollRectOnEnable : public Component {
public:
    bool resetEnabled = true;
    bool useVerticalPosition = false;
    float positionValue = 0;  ///< From 0, the left or the bottom, to 1.
    bool showDebugPrint = false;
    Ref<RectTransform> mainRectTransform;  ///< Laid out first.
    Ref<ScrollView> mainScrollRect;

    void resetRectTransform();

protected:
    void onEnable() override;

private:
    Routine resetAfterLayout();
};

}
