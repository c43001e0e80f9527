#pragma once
#include "platform/ui/RectTransform.h"

namespace Torvane {

/// A component that needs a rectangle. On an object with a plain transform it adds one that fills the parent.
class Widget : public Component {
public:
    Ref<RectTransform> rectTransform() const;

    void onCreate() override { rectTransform(); }
};

}
