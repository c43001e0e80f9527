#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Named layouts of the inventory menu's panels, switched by name: a device can open the player's inventory with a
/// layout of its own.
class inventoryMenuPanelsSystem : public Component {
public:
    /// Where one panel goes in a layout.
    struct inventoryPanelInfo {
        std::string Name;
        Ref<RectTransform> inventoryPanel;
        bool isActive = false;  ///< Shown in this layout.
        bool adjustPanelToRectTransform = false;  ///< Copy anchors, position and size from `rectTransformToAdjust`.
        Ref<RectTransform> rectTransformToAdjust;
        bool setPanelParent = false;
        Ref<RectTransform> panelParent;
        bool setParentOnOtherPanelBeforeAdjust = false;
        Ref<RectTransform> otherPanelBeforeAdjust;
        bool setNewScale = false;
        Vec2 newScale{1, 1};
    };

    /// One layout.
    struct inventoryPanelsInfo {
        std::string Name;
        bool isCurrentState = false;
        List<Shared<inventoryPanelInfo>> inventoryPanelInfoList;
        List<Ref<SceneObject>> extraElementList;  ///< Shown only in this layout.
        bool useEventOnPanel = false;
        Event<> eventOnPanel;
    };

    // Settings
    List<Shared<inventoryPanelsInfo>> inventoryPanelsInfoList;
    bool setStateOnStart = false;
    std::string stateOnStart;

    // State
    std::string currentState;  ///< The layout in force; empty until the first is applied.
    Shared<inventoryPanelsInfo> currentInventoryPanelsInfo;
    Shared<inventoryPanelInfo> currentInventoryPanelInfo;

    void setInventoryPanelByName(std::string panelName);

protected:
    void onStart() override;
};

}
