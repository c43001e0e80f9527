#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryManager;

/// Counts the character's arrows of the selected kind in the inventory, shows them on the arrow panel and takes one
/// for each shot. Its two events tell the bow whether any are left. Does nothing without `useArrowsEnabled`.
class arrowManager : public Component {
public:
    bool useArrowsEnabled = true;
    std::string currentArrowInventoryObjectName = "Regular Arrow";
    Event<> eventOnArrowsFoundOnInventory;
    Event<> eventOnArrowsNotFoundOnInventory;

    // The arrow panel
    Ref<SceneObject> arrowInfoPanel;
    Ref<Text> arrowAmountText;
    Ref<RawImage> arrowTypeIcon;
    Ref<SceneObject> infiniteArrowsIcon;  ///< Shown for an arrow type that the inventory does not count.

    Ref<inventoryManager> mainInventoryManager;

    // State
    int currentArrowAmount = 0;

    void updateArrowAmountText();
    void enableOrDisableArrowInfoPanel(bool state);
    void checkIfArrowsFoundOnInventory();
    void useArrowFromInventory(int amount);
    void setCurrentArrowInventoryObjectName(std::string name);
    void setArrowTypeIcon(Ref<Texture> icon, bool infiniteArrows);

protected:
    void onStart() override;

private:
    int readArrowAmount() const;
};

}
