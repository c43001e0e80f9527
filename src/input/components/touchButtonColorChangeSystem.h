#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives an image one of two colours, for a button's press and release events.
class touchButtonColorChangeSystem : public Component {
public:
    Ref<Graphic> mainImage;
    Color regularColor;
    Color pressedColor;

    void setRegularColor() { mainImage->setColor(regularColor); }
    void setPressedColor() { mainImage->setColor(pressedColor); }
};

}
