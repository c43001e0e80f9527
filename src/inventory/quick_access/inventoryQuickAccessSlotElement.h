#pragma once
#include "platform/gameplay.h"

namespace Torvane {

struct inventoryInfo;

/// One slot widget of the quick-access bar. The bar matches presses and drops to its slot through `slot`.
class inventoryQuickAccessSlotElement : public Component {
public:
    /// What a slot holds and the widgets that show it.
    struct quickAccessSlotInfo {
        std::string Name;  ///< Empty while the slot is free.
        bool slotActive = false;
        Ref<SceneObject> slot;
        std::string slotCategoryName;  ///< Character-customization slots only; empty accepts any category.
        Ref<Text> amountText;
        Ref<RawImage> slotIcon;
        Ref<RawImage> rightSecondarySlotIcon;
        Ref<RawImage> leftSecondarySlotIcon;
        bool secondarySlotActive = false;  ///< The slot holds two firearms at once.
        std::string firstElementName;  ///< The right weapon of a pair.
        std::string secondElementName;  ///< The left weapon of a pair.
        Ref<Text> iconNumberKeyText;
        Ref<Transform> slotSelectedIconPosition;
        Ref<SceneObject> currentlySelectedIcon;
        Ref<Image> backgroundImage;
        Ref<SceneObject> slotMainSingleContent;
        Ref<SceneObject> slotMainDualContent;
        Ref<SceneObject> amountTextContent;
        /// The inventory's own record of the object, not a copy; empty while the slot is free.
        Shared<inventoryInfo> inventoryInfoAssigned;
    };

    Shared<quickAccessSlotInfo> mainQuickAccessSlotInfo = makeShared<quickAccessSlotInfo>();
};

}
