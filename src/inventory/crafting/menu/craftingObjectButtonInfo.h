#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The widgets of one button or row of the crafting menu: a blueprint, an ingredient, an inventory slot, a repair
/// cost or a timed craft in progress.
class craftingObjectButtonInfo : public Component {
public:
    std::string objectCategoryName;
    std::string objectName;
    Ref<SceneObject> buttonGameObject;  ///< Switched on and off.
    Ref<Text> objectNameText;
    Ref<RawImage> objectImage;
    Ref<Text> amountAvailableToCreateText;
    Ref<SceneObject> buttonNotAvailableAmountPanel;
    Ref<Slider> objectSlider;  ///< A timed craft's progress.
    bool objectAssigned = false;
};

}
