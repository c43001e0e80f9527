#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What an object slot of the shop menu shows.
struct vendorObjectSlotPanelInfo {
    std::string Name;  ///< The object's name.
    std::string categoryName;
    Ref<Button> button;
    Ref<Text> objectNameText;
    Ref<Text> objectAmountAvailableText;
    Ref<Text> objectPriceText;
    Ref<SceneObject> pressedIcon;  ///< Shown while the object is chosen.
    Ref<Text> objectLevelText;  ///< Hidden in the template; shown for an object with a level gate.
};

/// An object slot of the shop menu, on its template.
class vendorObjectSlotPanel : public Component {
public:
    Shared<vendorObjectSlotPanelInfo> mainVendorObjectSlotPanelInfo = makeShared<vendorObjectSlotPanelInfo>();
};

}
