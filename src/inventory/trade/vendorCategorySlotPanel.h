#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What a category slot of the shop menu shows.
struct vendorCategorySlotPanelInfo {
    std::string Name;  ///< The category's name.
    Ref<Text> categoryNameText;
    Ref<RawImage> categoryIcon;
    Ref<Button> button;
    Ref<SceneObject> pressedIcon;  ///< Shown while the category is chosen.
};

/// A category slot of the shop menu, on its template.
class vendorCategorySlotPanel : public Component {
public:
    Shared<vendorCategorySlotPanelInfo> mainVendorCategorySlotPanelInfo = makeShared<vendorCategorySlotPanelInfo>();
};

}
