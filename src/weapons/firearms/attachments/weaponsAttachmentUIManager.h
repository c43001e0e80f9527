#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Button;
class GridLayout;
class Text;

/// One attachment place's panel in the editor menu.
struct attachmentSlot;
struct attachmentIcon {
    Ref<RectTransform> iconRectTransform;
    Ref<Text> attachmentNumberText;
    Ref<Text> attachmentNameText;
    Ref<GridLayout> attachmentContent;  ///< The grid of the place's buttons.
    Shared<attachmentSlot> notAttachmentButton;  ///< The place's none button.
    Ref<RectTransform> attachmentPointTransform;  ///< Marker over the place on the weapon.
    Ref<RectTransform> attachmentLineTransform;  ///< Line from the panel to the marker.
};

/// One attachment's button in the editor menu.
struct attachmentSlot {
    Ref<Button> slotButton;
    Ref<Text> attachmentNameText;
    Ref<SceneObject> attachmentSelectedIcon;  ///< Shown while that choice is selected.
    Ref<Transform> attachmentHoverInfoPanelPosition;
};

/// On the panel template: the record of each copy.
class attachmentIconInfo : public Component {
public:
    Shared<attachmentIcon> attachmentIconManager = makeShared<attachmentIcon>();
};

/// On the button template: the record of each copy.
class attachmentSlotInfo : public Component {
public:
    Shared<attachmentSlot> attachmentSlotManager = makeShared<attachmentSlot>();
};

/// The character's attachment editor widgets, which each weapon's attachments copy.
class weaponsAttachmentUIManager : public Component {
public:
    Ref<SceneObject> attachmentInfoObject;  ///< Panel template.
    Ref<SceneObject> attachmentSlotObject;  ///< Button template.
    Ref<SceneObject> weaponAttachmentsMenu;  ///< Menu template.
    Ref<RectTransform> attachmentHoverInfoPanelObject;
    Ref<Text> attachmentHoverInfoText;
    Ref<Camera> weaponsCamera;
};

}
