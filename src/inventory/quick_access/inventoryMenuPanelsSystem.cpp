/*
 * Switches between named layouts of panels. setInventoryPanelByName first undoes the other
 * layouts, then applies the chosen one by moving, resizing and reparenting its panels; onStart can
 * choose the first layout the same way. The undo pass must finish first, because layouts can list
 * the same panels and elements.
 */
#include "inventory/quick_access/inventoryMenuPanelsSystem.h"

namespace Torvane {

void inventoryMenuPanelsSystem::onStart()
{
    if (setStateOnStart) setInventoryPanelByName(stateOnStart);
}

void inventoryMenuPanelsSystem::setInventoryPanelByName(std::string panelName)
{
    // Asking for the current layout again does nothing, so its event does not repeat.
    if (panelName == currentState) return;

    for (const auto& layout : inventoryPanelsInfoList) {
        if (layout->Name == panelName) continue;
        layout->isCurrentState = false;
        for (const auto element : layout->extraElementList)
            if (element) element->setActive(false);
        // Panels are scaled back to 1 but not hidden.
        for (const auto& panel : layout->inventoryPanelInfoList)
            if (panel->inventoryPanel) panel->inventoryPanel->setLocalScale(Vec3::one);
    }

    for (const auto& layout : inventoryPanelsInfoList) {
        if (layout->Name != panelName) continue;
        currentState = panelName;
        currentInventoryPanelsInfo = layout;
        layout->isCurrentState = true;
        if (layout->useEventOnPanel) layout->eventOnPanel();

        for (const auto& panel : layout->inventoryPanelInfoList) {
            currentInventoryPanelInfo = panel;
            const Ref<RectTransform> rect = panel->inventoryPanel;
            if (!rect) continue;

            rect->object()->setActive(panel->isActive);
            // The parent comes first, because the anchored position copied below is relative to
            // it.
            if (panel->setParentOnOtherPanelBeforeAdjust && panel->otherPanelBeforeAdjust)
                rect->setParent(panel->otherPanelBeforeAdjust);
            if (panel->adjustPanelToRectTransform && panel->rectTransformToAdjust) {
                const RectTransform& model = *panel->rectTransformToAdjust;
                // The panel keeps its own pivot; only the anchors come from the model.
                rect->setAnchors({model.anchorMin(), model.anchorMax(), rect->pivot()});
                rect->setAnchoredPosition(model.anchoredPosition());
                rect->setSizeDelta(model.sizeDelta());
            }
            if (panel->setPanelParent && panel->panelParent) rect->setParent(panel->panelParent);
            if (panel->setNewScale) rect->setLocalScale({panel->newScale.x, panel->newScale.y, 1});
        }
        // Turns back on what the first pass switched off for another layout.
        for (const auto element : layout->extraElementList)
            if (element) element->setActive(true);
    }
}

}
