#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One slot of an inventory grid: the inventory and the bank menus show an object through it, and find the object of
/// a pressed slot through its button. The quick-access bar recognises grid slots by this component.
class inventoryMenuIconElement : public Component {
public:
    Ref<Button> button;
    Ref<Text> iconName;
    Ref<Text> amount;
    Ref<RawImage> icon;
    Ref<SceneObject> pressedIcon;  ///< Shown while the slot holds the menu's current object.
    Ref<SceneObject> combineIcon;  ///< Shown on the other half of a combination.
    Ref<SceneObject> equipedIcon;
    Ref<SceneObject> activeSlotContent;
    Ref<SceneObject> emptySlotContent;
    Ref<SceneObject> amountPerUnitPanel;
    Ref<Text> amountPerUnitText;
    Ref<SceneObject> infiniteAmountIcon;
    Ref<RectTransform> inventoryOptionsOnSlotPanelPosition;  ///< Where the option panel goes while selected.
    Ref<SceneObject> durabilitySliderGameObject;
    Ref<Slider> durabilitySlider;
    Ref<SceneObject> objectBrokenIconGameObject;
};

}
