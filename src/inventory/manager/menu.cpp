/*
 * Runs the inventory menu: opening and closing it, drawing one icon for each slot, and showing the
 * selected object. A pressed button is matched to its slot, which becomes currentInventoryObject;
 * the texts, button tints, options panel, model in front of the inventory camera and zoom follow
 * from that selection. Slots and icons are paired by their position in two lists, so both must
 * keep the same order. The frame update drives the held plus and minus buttons and keeps the
 * options panel on its slot. Messages wait in real time, and other timing follows the pause menu's
 * choice of clock.
 */
#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/places/useInventoryObject.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryMenuPanelsSystem.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/quick_access/inventorySlotOptionsButtons.h"
#include "inventory/trade/inventoryBankUISystem.h"
#include "inventory/trade/vendorUISystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// The name under which the pause menu knows this menu.
constexpr std::string_view menuName = "Inventory Manager";

// Returns the text unchanged while the language check is off, so names and descriptions have to be
// readable as they stand.
std::string localized(std::string text)
{
    return gameLanguageSelector::isCheckLanguageActive() ? inventoryLocalizationManager::GetLocalizedValue(text) : text;
}

void setShown(const Ref<SceneObject>& object, bool state)
{
    if (object) object->setActive(state);
}

void setColor(const Ref<Image>& image, Color color)
{
    if (image) image->setColor(color);
}

// Goes through the whole tree below the node, as a layer set on a parent does not reach its
// children. Unlike the small helpers around it, it needs a node that is not null.
void setLayerWithChildren(const Ref<Transform>& node, int layer)
{
    node->object()->setLayer(layer);
    for (const Ref<Transform>& child : node->children()) setLayerWithChildren(child, layer);
}

void setText(const Ref<Text>& text, std::string_view value)
{
    if (text) text->setText(value);
}

}

// Opening and closing

void inventoryManager::inputOpenOrCloseInventory()
{
    // The pause menu can hold back opening by name; without a pause menu only the inventory's own
    // two switches count.
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    if (inventoryEnabled && openInventoryMenuEnabled) openOrCloseInventory(!inventoryOpened);
}

void inventoryManager::openOrCLoseInventoryFromTouch()
{
    // Goes straight to openOrCloseInventory, so only the conditions tested there apply to a touch.
    openOrCloseInventory(!inventoryOpened);
}

// Another open player menu prevents opening, but while the inventory itself is open that same flag
// must not prevent closing it. Using a device or a paused game prevents both, and the state then
// stays as it was.
void inventoryManager::openOrCloseInventory(bool state)
{
    if (playerControllerManager &&
        ((playerControllerManager->playerMenuActive && !inventoryOpened) || playerControllerManager->usingDevice))
        return;
    if (isGamePaused()) return;

    // Set before the shared part at the end runs, because setOpenOrCloseInventoryMenuState takes
    // its direction from this field and not from an argument.
    inventoryOpened = state;
    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(state, inventoryPanel ? inventoryPanel->transform() : nullptr,
                                            useBlurUIPanel);
    setShown(inventoryPanel, state);
    if (pauseManager) pauseManager->setIngameMenuOpenedState(std::string(menuName), state, true);
    setOpenOrCloseInventoryMenuState();
}

// Opens or closes for an object that asks the player to use something. The state is taken as
// given, without the checks of openOrCloseInventory, and the panel is shown without blur.
void inventoryManager::openOrClosePlayerMenuFromUseInventoryObject(bool state)
{
    inventoryOpened = state;
    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(state, inventoryPanel ? inventoryPanel->transform() : nullptr, false);
    setShown(inventoryPanel, state);
    if (pauseManager) pauseManager->setIngameMenuOpenedState(std::string(menuName), state, false);
    setOpenOrCloseInventoryMenuState();
}

// The part that both ways of opening share. It first clears whatever the last session left behind,
// then sets up or puts away the bar, camera and light, and only then raises the events.
// inventoryOpened must already hold the new state.
void inventoryManager::setOpenOrCloseInventoryMenuState()
{
    // Has to come before the selection is cleared further down: the mark is found through
    // currentInventoryObject, and would stay lit on its icon otherwise.
    setMenuIconElementPressedState(false);
    disableObjectsToCombineIcon();
    if (pauseManager) {
        const bool pausePlayerMovement = true, ignoreActionActiveCheck = false;
        pauseManager->enableOrDisablePlayerMenu(inventoryOpened, pausePlayerMovement, ignoreActionActiveCheck);
    }

    // Closing the menu in the middle of an examination has to stop both movements of the model
    // before that model is destroyed below.
    if (examiningObject) {
        stopObjectInCameraPositionMovevement();
        stopObjectInCameraRotationMovevement();
        examiningObject = false;
        setShown(examineObjectPanel, false);
    }
    destroyObjectInCamera();

    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (inventoryOpened) {
        resetScroll(inventorySlotsScrollbar);
        resetScroll(inventoryObjectInforScrollbar);
        resetInventorySlotsRectTransform();
        // The bar may be on screen outside the menu, permanently or for a moment after a change of
        // slot. Its timed showing is stopped before it is moved in, so that the timer does not act
        // on a bar that now belongs to the menu.
        if (bar && (bar->showQuickAccessSlotsAlways || bar->showQuickAccessSlotsWhenChangingSlot)) {
            bar->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
            bar->moveQuickAccessSlotsToInventory();
            bar->updateCurrentlySelectedSlotIcon(-1, false);
        }
        // Amounts can change while the menu is closed, so the bar is brought up to date on each
        // opening, wherever it is shown.
        if (bar) bar->updateAllQuickAccessSlotsAmount();
    } else {
        disableCurrentObjectInfo();
        // Only a bar that is always shown goes back to the game view; one shown just on a change
        // of slot is not moved out here.
        if (bar && bar->showQuickAccessSlotsAlways) {
            bar->moveQuickAccessSlotsOutOfInventory();
            if (weaponsManager) weaponsManager->updateCurrentChoosedDualWeaponIndex();
            bar->checkModeToUpdateWeaponCurrentlySelectedIcon();
        }
    }

    resetAndDisableNumberOfObjectsToUseMenu();
    // The zoom belongs to the object last looked at, so each opening and closing starts again from
    // the original view.
    if (inventoryCamera) inventoryCamera->fieldOfView = originalFov;
    // Opening and closing both end with nothing selected. The calls after this rely on it: with no
    // selection, checkInventoryOptionsOnSlot hides the panel whatever state it is given.
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    if (currentUseInventoryObject) currentUseInventoryObject->updateUseInventoryObjectState();
    if (inventoryCamera) inventoryCamera->setEnabled(inventoryOpened);
    if (inventoryLight) inventoryLight->setEnabled(inventoryOpened);
    setShown(unequipButton, false);
    checkInventoryOptionsOnSlot(false);

    if (inventoryOpened)
        eventOnInventoryOpened();
    else
        eventOnInventoryClosed();

    if (inventoryOpened && selectFirstInventoryObjectWhenOpeningMenu && !isInventoryEmpty()) {
        // Selecting goes through the same path as a real press, which also opens the options
        // panel. The call after it hides the panel again, so that the menu does not open with
        // options already showing.
        if (inventoryList[0]->button) getPressedButton(inventoryList[0]->button);
        checkInventoryOptionsOnSlot(false);
    }

    // The bar is told last, once the events have run and a first object may have been selected.
    if (bar) bar->setOpenOrCloseInventoryMenuState(inventoryOpened);
}

void inventoryManager::enableOrDisableInventoryMenu(bool state)
{
    setShown(inventoryPanel, state);
}

bool inventoryManager::isGamePaused() const
{
    return pauseManager && pauseManager->isGamePaused();
}

void inventoryManager::setInventoryPanelByName(std::string panelName)
{
    if (mainInventoryMenuPanelsSystem) mainInventoryMenuPanelsSystem->setInventoryPanelByName(std::move(panelName));
}

// Slot icons

void inventoryManager::createInventoryIcons()
{
    // The old icons are destroyed before the list is cleared and refilled. The new ones are made
    // in slot order, since updateFullInventorySlots later pairs the two lists by position.
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->menuIconElement) destroy(slot->menuIconElement->object());
    menuIconElementList.clear();
    for (int index = 0; index < inventoryList.size(); ++index) createInventoryIcon(inventoryList[index], index);
}

// Makes one icon from the template and links it to the slot in both directions needed later: the
// button finds the slot on a press, and the element is what gets drawn. Index only serves the
// object's name, so slot 0 becomes "Inventory Object-1".
void inventoryManager::createInventoryIcon(Shared<inventoryInfo> currentInventoryInfo, int index)
{
    if (!objectIcon || !inventoryListContent) {
        Log::warning("WARNING: the inventory has no slot icon template or no grid to put its icons in");
        return;
    }
    const Ref<SceneObject> created = instantiate(objectIcon, Vec3(), Quat::identity, inventoryListContent->transform());
    // A copy of an inactive template starts inactive, so it is switched on here unless the slot is
    // to stay hidden.
    if (!created->activeSelf() && !currentInventoryInfo->hideSlotOnMenu) created->setActive(true);
    // Flat in the grid: the player's HUD turns with the player until the canvas faces the screen again.
    created->transform()->setLocalRotation(Quat::identity);
    created->transform()->setLocalScale(Vec3::one);
    created->transform()->setLocalPosition(Vec3());

    // Inactive objects are searched too, because a hidden slot's copy may never have been switched
    // on.
    const auto icon = created->getComponentInChildren<inventoryMenuIconElement>(Inactive::include);
    if (!icon) {
        Log::warning("WARNING: the inventory's slot icon template has no inventory menu icon element");
        return;
    }
    created->setName(fmt::format("Inventory Object-{}", index + 1));
    currentInventoryInfo->button = icon->button;
    currentInventoryInfo->menuIconElement = icon;
    menuIconElementList.add(icon);
    showSlot(*currentInventoryInfo);
}

// Draws a slot afresh from its stored values. A slot with an amount below 1 shows its empty
// content but keeps its icon.
void inventoryManager::showSlot(inventoryInfo& slot)
{
    inventoryMenuIconElement* icon = slot.menuIconElement.get();
    if (!icon) return;

    setText(icon->iconName, showInventoryObjectsName ? localized(slot.Name) : std::string());
    if (icon->icon) icon->icon->setTexture(slot.inventoryGameObject ? slot.icon : nullptr);
    setShown(icon->activeSlotContent, slot.amount >= 1);
    setShown(icon->emptySlotContent, slot.amount < 1);
    showAmount(slot, *icon, slot.amount);
    // Each redraw drops the selection mark. A caller that redraws the selected slot has to put it
    // back, as updateFullInventorySlots does.
    setShown(icon->pressedIcon, false);
    setShown(icon->equipedIcon, slot.isEquipped);
    showDurability(slot, slot.menuIconElement);
}

void inventoryManager::showAmount(const inventoryInfo& item, inventoryMenuIconElement& icon, int amount) const
{
    // With 30 per unit and 2 units, this branch writes the total, 60. Without
    // showAmountPerUnitInAmountText the amount reads 2 and the 30 goes into a panel of its own.
    if (item.amountPerUnit > 0 && item.showAmountPerUnitInAmountText) {
        setText(icon.amount, std::to_string(item.amountPerUnit * amount));
        setShown(icon.amountPerUnitPanel, false);
        return;
    }
    if (item.amountPerUnit > 0) {
        setShown(icon.amountPerUnitPanel, true);
        setText(icon.amountPerUnitText, std::to_string(item.amountPerUnit));
    } else {
        setShown(icon.amountPerUnitPanel, false);
    }

    if (item.infiniteAmount) {
        setText(icon.amount, "");
        setShown(icon.infiniteAmountIcon, true);
    } else {
        // A single object normally carries no number; showObjectAmountIfEqualOne makes the 1
        // visible.
        setText(icon.amount, amount > 1 || showObjectAmountIfEqualOne ? std::to_string(amount) : std::string());
        setShown(icon.infiniteAmountIcon, false);
    }
}

void inventoryManager::checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo> objectInfo,
                                                           Ref<inventoryMenuIconElement> icon)
{
    if (objectInfo) showDurability(*objectInfo, icon);
}

// Drawing also writes to the slot: objectIsBroken is worked out again from the amount, which is
// why the slot is not const. Nothing is touched when durability is switched off or there is no
// icon.
void inventoryManager::showDurability(inventoryInfo& objectInfo, const Ref<inventoryMenuIconElement>& icon)
{
    if (!checkDurabilityOnObjectEnabled || !icon) return;

    if (objectInfo.useDurability) {
        setShown(icon->durabilitySliderGameObject, true);
        if (icon->durabilitySlider) {
            // The maximum goes in before the value, so that the value is not held to the range of
            // whatever the slider showed before.
            icon->durabilitySlider->setMaxValue(objectInfo.maxDurabilityAmount);
            icon->durabilitySlider->setValue(objectInfo.durabilityAmount);
        }
        objectInfo.objectIsBroken = objectInfo.durabilityAmount <= 0;
        setShown(icon->objectBrokenIconGameObject, objectInfo.objectIsBroken);
    } else {
        setShown(icon->durabilitySliderGameObject, false);
        setShown(icon->objectBrokenIconGameObject, false);
    }
}

void inventoryManager::updateFullInventorySlots()
{
    // Stops at the end of the shorter list, so a slot that has no icon yet is left alone.
    for (int index = 0; index < inventoryList.size() && index < menuIconElementList.size(); ++index) {
        inventoryInfo& slot = *inventoryList[index];
        // Slots may have been reordered since the icons were made. Icons stay where they are in
        // the grid, and each slot takes over the icon at its own position, together with that
        // icon's button.
        slot.menuIconElement = menuIconElementList[index];
        slot.button = slot.menuIconElement ? slot.menuIconElement->button : nullptr;
        setWeaponLink(slot);
        // Read before showSlot, which switches the mark off. It is put back only if this slot is
        // the selected one, so a mark does not stay on a position whose slot has moved.
        const bool pressed = slot.menuIconElement && slot.menuIconElement->pressedIcon &&
                             slot.menuIconElement->pressedIcon->activeSelf() &&
                             inventoryList[index] == currentInventoryObject;
        showSlot(slot);
        if (pressed) setMenuIconElementPressedState(true);
    }

    // A fixed inventory keeps its empty slots on show; only one that grows as needed sheds them.
    if (!infiniteSlots) return;
    // Runs from the end so that removing a slot does not shift those still to be checked. The icon
    // leaves its list along with the slot, which keeps the positions of the two lists matched.
    for (int index = inventoryList.size() - 1; index >= 0; --index) {
        const Shared<inventoryInfo> slot = inventoryList[index];
        if (slot->amount > 0) continue;
        if (slot->menuIconElement) {
            menuIconElementList.remove(slot->menuIconElement);
            destroy(slot->menuIconElement->object());
        }
        inventoryList.removeAt(index);
    }
}

// Shows the amount it is given, which need not be the one stored in the slot; the slot's amount is
// not changed.
void inventoryManager::updateAmount(Shared<inventoryInfo> objectInfo, int amount)
{
    if (!objectInfo->menuIconElement) return;
    showAmount(*objectInfo, *objectInfo->menuIconElement, amount);
    showDurability(*objectInfo, objectInfo->menuIconElement);
}

void inventoryManager::updateAmountsInventoryPanel()
{
    for (const Shared<inventoryInfo>& slot : inventoryList) updateAmount(slot, slot->amount);
}

// Empties a slot without taking it out of the list. The icon is turned to its empty look, the
// slot's values are reset, and the selection is dropped together with the model being viewed.
void inventoryManager::removeButton(Shared<inventoryInfo> currentObj)
{
    disableCurrentObjectInfo();
    if (inventoryMenuIconElement* icon = currentObj->menuIconElement.get()) {
        setShown(icon->activeSlotContent, false);
        setShown(icon->emptySlotContent, true);
        setShown(icon->amountPerUnitPanel, false);
        setShown(icon->equipedIcon, false);
        setShown(icon->durabilitySliderGameObject, false);
        setShown(icon->objectBrokenIconGameObject, false);
        setShown(icon->infiniteAmountIcon, false);
    }
    currentObj->resetInventoryInfo();

    enableRotation = false;
    destroyObjectInCamera();
    // The mark is reached through the selection, so it has to be switched off before
    // currentInventoryObject is cleared.
    setMenuIconElementPressedState(false);
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    eventOnInventorySlotUnSelected();
}

void inventoryManager::resetInventorySlotsRectTransform()
{
    restart(resetSlotsCoroutine, resetInventorySlotsRectTransformRoutine());
}

void inventoryManager::resetScroll(Ref<Scrollbar> scrollBarToReset)
{
    if (!scrollBarToReset) return;
    // Each bar has its own reset, so that opening the menu resets the grid's and the description's together.
    restart(scrollBarToReset == inventorySlotsScrollbar ? resetSlotsScrollCoroutine : resetScrollCoroutine,
            resetScrollRoutine(scrollBarToReset));
}

Routine inventoryManager::resetInventorySlotsRectTransformRoutine()
{
    // The layout is rebuilt at once, but the position is set only after two frames have ended, so
    // that it is not overwritten while the scroll view adapts to the new content.
    if (inventoryListContent) Layout::rebuildNow(inventoryListContent->transform());
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    if (inventoryListScrollRect) inventoryListScrollRect->setVerticalNormalizedPosition(1);
}

Routine inventoryManager::resetScrollRoutine(Ref<Scrollbar> scrollBarToReset)
{
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    // Tested after the wait, since the bar may have been destroyed in those two frames.
    if (scrollBarToReset) scrollBarToReset->setValue(1);
}

// Selection

void inventoryManager::getPressedButton(Ref<Button> buttonObj)
{
    // Slots without a button are passed over first; otherwise a null press would match a slot that
    // has no icon.
    const Shared<inventoryInfo> pressed = inventoryList.find(
        [&](const Shared<inventoryInfo>& slot) { return slot->button && slot->button == buttonObj; });
    if (!pressed) return;

    // The selected slot can have lost its mark, for example through a redraw by showSlot. A press
    // on it then counts as a new selection, so that the mark and details come back.
    const bool markHidden = !currentInventoryObject || !currentInventoryObject->menuIconElement ||
                            !currentInventoryObject->menuIconElement->pressedIcon ||
                            !currentInventoryObject->menuIconElement->pressedIcon->activeSelf();
    if (!currentInventoryObject || pressed != currentInventoryObject || markHidden) {
        // Comes first because the steps after it read what it sets: the zoom is taken from
        // currentInventoryObjectManager and the options from currentInventoryObject.
        setObjectInfo(pressed);
        adjustCameraFovToSeeInventoryObject();
        checkInventoryOptionsOnSlot(true);
        eventOnInventorySlotSelected();
        return;
    }

    checkInventoryOptionsOnSlot(true);
    // Pressing the marked slot a second time while combining calls the combination off, rather
    // than combining an object with itself.
    if (combiningObjects) {
        combiningObjects = false;
        disableObjectsToCombineIcon();
        firstObjectToCombine = nullptr;
    }
}

// Makes a slot the selection and shows its object. The outgoing selection is kept as the first
// object to combine and the new one becomes the second, so choosing A and then B leaves the pair
// A, B.
void inventoryManager::setObjectInfo(Shared<inventoryInfo> currentInventoryInfo)
{
    // A number chosen for the previous object must not carry over, as the new one may have fewer
    // units.
    resetAndDisableNumberOfObjectsToUseMenu();
    // Removes the mark from the old slot, which can only be reached until the selection changes
    // below.
    setMenuIconElementPressedState(false);

    if (currentInventoryObject) firstObjectToCombine = currentInventoryObject;
    currentInventoryObject = currentInventoryInfo;

    const Ref<SceneObject> prefab = getInventoryPrefab(currentInventoryInfo->inventoryGameObject);
    // The selection has already moved to the new slot here, but its texts, tints and model are not
    // filled in.
    if (!prefab) {
        Log::warning("WARNING: the inventory object to search {} hasn't been found on the inventory list. Please make "
                     "sure that the component Inventory List Manager is properly configured and with the inventory "
                     "list updated",
                     currentInventoryInfo->Name);
        return;
    }

    currentInventoryObjectManager = prefab->getComponentInChildren<inventoryObject>(Inactive::include);
    secondObjectToCombine = currentInventoryInfo;
    setMenuIconElementPressedState(true);

    setText(currentObjectName, localized(currentInventoryInfo->Name));
    setText(currentObjectInfo, localized(currentInventoryInfo->objectInfo));
    resetScroll(inventoryObjectInforScrollbar);

    const inventoryInfo& item = *currentInventoryInfo;
    // A tint shows what the object allows and does not disable the button. Being broken matters
    // only together with brokenObjectsCantBeUsed; otherwise a broken object still shows as usable.
    setColor(useButtonImage,
             item.canBeUsed && !(item.objectIsBroken && brokenObjectsCantBeUsed) ? buttonUsable : buttonNotUsable);
    // An object that can be equipped gets one of the two buttons, depending on whether it is worn.
    // For any other, the equip button is shown in the unusable tint as a placeholder.
    if (item.canBeEquiped && !(item.objectIsBroken && brokenObjectsCantBeEquipped)) {
        setEquipButtonState(!item.isEquipped);
    } else {
        setColor(equipButtonImage, buttonNotUsable);
        setColor(unequipButtonImage, buttonNotUsable);
        setShown(equipButton, true);
        setShown(unequipButton, false);
    }
    setColor(dropButtonImage, item.canBeDropped ? buttonUsable : buttonNotUsable);
    setColor(dropAllUnitsObjectButtonImage, buttonUsable);
    setColor(discardButtonImage, item.canBeDiscarded ? buttonUsable : buttonNotUsable);
    setColor(combineButtonImage, item.canBeCombined ? buttonUsable : buttonNotUsable);
    setColor(examineButtonImage, buttonUsable);

    if (objectImage) objectImage->setEnabled(true);
    // At most one model is kept in front of the camera, so the previous one goes before the next
    // is made.
    destroyObjectInCamera();
    if (item.inventoryGameObject && lookObjectsPosition) {
        const Vec3 offset = currentInventoryObjectManager ? currentInventoryObjectManager->meshPositionOffset : Vec3();
        const Vec3 angles = currentInventoryObjectManager ? currentInventoryObjectManager->meshRotationOffset : Vec3();
        // Offset and turned in the axes of the place it is shown at, to which examining also resets it: the view
        // rides on the character, and a copy placed in world axes would be seen from whichever side he faces.
        const Quat view = lookObjectsPosition->rotation();
        // An object without an inventoryObject component, or with no rotation offset, is shown in
        // its prefab's own pose relative to the view.
        const Quat turn = angles == Vec3() ? Quat::identity : Quat::euler(angles);
        objectInCamera = instantiate(item.inventoryGameObject, lookObjectsPosition->position() + view * offset,
                                     view * turn, lookObjectsPosition);
        // Only the inventory camera sees the copy: it takes the layer of the place it is shown at.
        setLayerWithChildren(objectInCamera->transform(), lookObjectsPosition->object()->layer());
    }

    // Left until last, when the first and second object and all the details are in place.
    if (combiningObjects) combineCurrentObject();
}

void inventoryManager::disableCurrentObjectInfo()
{
    setText(currentObjectName, "");
    setText(currentObjectInfo, "");
    for (const Ref<Image>& image :
         {useButtonImage, equipButtonImage, unequipButtonImage, discardButtonImage, dropAllUnitsObjectButtonImage,
          dropButtonImage, combineButtonImage, examineButtonImage})
        setColor(image, buttonNotUsable);
    // With nothing selected the equip button stands in, tinted as unusable, so that its place in
    // the menu does not stay empty.
    setShown(equipButton, true);
    setShown(unequipButton, false);
    if (objectImage) objectImage->setEnabled(false);
    checkInventoryOptionsOnSlot(false);
}

// True means the object can be equipped now, false that it is worn. Just one of the two buttons is
// visible either way, and the hidden one also gets the unusable tint.
void inventoryManager::setEquipButtonState(bool state)
{
    setShown(equipButton, state);
    setColor(equipButtonImage, state ? buttonUsable : buttonNotUsable);
    setShown(unequipButton, !state);
    setColor(unequipButtonImage, state ? buttonNotUsable : buttonUsable);
}

void inventoryManager::checkInventoryOptionsOnSlot(bool state)
{
    if (!useInventoryOptionsOnSlot) return;
    // Without a selection there is no slot to attach the panel to, so a request to show it hides
    // it instead.
    if (!isCurrentObjectNotNull()) {
        setInventoryOptionsOnSlotPanelActiveState(false);
        inventoryOptionsOnSlotPanelActive = false;
        return;
    }

    setInventoryOptionsOnSlotPanelActiveState(state);
    if (state) {
        const inventoryInfo& item = *currentInventoryObject;
        inventoryOptionsOnSlotPanelTargetToFollow =
            item.menuIconElement ? item.menuIconElement->inventoryOptionsOnSlotPanelPosition : nullptr;
        // If the icon gives no position, the panel opens wherever it last stood.
        if (inventoryOptionsOnSlotPanel && inventoryOptionsOnSlotPanelTargetToFollow)
            inventoryOptionsOnSlotPanel->setPosition(inventoryOptionsOnSlotPanelTargetToFollow->position());
        if (mainInventorySlotOptionsButtons) {
            // Being broken blocks using and equipping only when the matching setting says so. It
            // does not block taking an object off: a worn, broken object that can be equipped
            // still offers unequipping, and repair as well.
            const bool brokenForUse = item.objectIsBroken && brokenObjectsCantBeUsed;
            const bool brokenForEquip = item.objectIsBroken && brokenObjectsCantBeEquipped;
            mainInventorySlotOptionsButtons->setButtonsState({
                .useState = item.canBeUsed && !brokenForUse,
                .equipState = item.canBeEquiped && !item.isEquipped && !brokenForEquip,
                .unEquipState = item.canBeEquiped && item.isEquipped,
                .dropState = item.canBeDropped,
                .combineState = item.canBeCombined,
                .examineState = item.canBeExamined,
                .holdState = item.canBeHeld,
                .discardState = item.canBeDiscarded,
                .setOnQuickSlotsState = item.canBeSetOnQuickSlots,
                .repairState = item.objectIsBroken,
            });
        }
    }
    // Remembered for the frame update, which moves the panel along with its slot while this is
    // true.
    inventoryOptionsOnSlotPanelActive = state;
}

void inventoryManager::setInventoryOptionsOnSlotPanelActiveState(bool state)
{
    if (inventoryOptionsOnSlotPanel) inventoryOptionsOnSlotPanel->object()->setActive(state);
}

void inventoryManager::setMenuIconElementPressedState(bool state)
{
    if (currentInventoryObject && currentInventoryObject->menuIconElement)
        setShown(currentInventoryObject->menuIconElement->pressedIcon, state);
}

void inventoryManager::adjustCameraFovToSeeInventoryObject()
{
    if (!inventoryCamera) return;
    // An object with a zoom range of its own sets the starting view; for the others the camera
    // returns to the original one.
    const float target = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange
                             ? currentInventoryObjectManager->initialZoom
                             : originalFov;
    if (inventoryCamera->fieldOfView != target) checkResetCameraFov(target);
}

void inventoryManager::checkResetCameraFov(float targetValue)
{
    restart(cameraFovCoroutine, changeCameraFov(targetValue));
}

Routine inventoryManager::changeCameraFov(float targetValue)
{
    // Without a speed the view jumps, rather than waiting for ever.
    while (inventoryCamera && inventoryCamera->fieldOfView != targetValue) {
        // moveTowards stops at the target instead of passing it, which is what lets the exact
        // comparison above end the loop. From 60 to 40 at a speed of 20 takes one second on the
        // menu's clock.
        inventoryCamera->fieldOfView =
            zoomSpeed > 0 ? Math::moveTowards(inventoryCamera->fieldOfView, targetValue, getDeltaTime() * zoomSpeed)
                          : targetValue;
        co_await Wait::nextFrame();
    }
}

void inventoryManager::destroyObjectInCamera()
{
    if (objectInCamera) destroy(objectInCamera);
    objectInCamera = nullptr;
}

// The number of units

void inventoryManager::useCurrentObjectByButton(Ref<RectTransform> menuPosition)
{
    // With more than one unit the first press opens the number selector at this button, and a
    // second press there uses the object. A single unit, or a menu without a selector, is used at
    // once.
    if (isCurrentObjectNotNull() && currentInventoryObject->amount > 1 && activeNumberOfObjectsToUseMenu) {
        if (selectorShownAt(menuPosition)) {
            // The object is used before the selector closes, because closing sets
            // numberOfObjectsToUse back to 1 and the chosen number would be lost.
            useCurrentObject();
            disableNumberOfObjectsToUseMenu();
        } else {
            enableNumberOfObjectsToUseMenu(menuPosition);
        }
        return;
    }
    useCurrentObject();
}

void inventoryManager::dropCurrentObject(Ref<RectTransform> menuPosition)
{
    // Having no selection also leads into the selector branch, where
    // enableNumberOfObjectsToUseMenu then does nothing.
    if (activeNumberOfObjectsToUseMenu && (!isCurrentObjectNotNull() || currentInventoryObject->amount > 1)) {
        if (selectorShownAt(menuPosition)) {
            // As with using, the drop has to come before the selector closes and resets the chosen
            // number.
            dropCurrentObject(true);
            disableNumberOfObjectsToUseMenu();
        } else {
            enableNumberOfObjectsToUseMenu(menuPosition);
        }
        return;
    }
    dropCurrentObject(true);
}

// One selector serves both buttons, so its place tells which of them it was opened for. Pressing
// the other button moves it there instead of confirming.
bool inventoryManager::selectorShownAt(const Ref<RectTransform>& menuPosition) const
{
    if (!numberOfObjectsToUseMenu || !numberOfObjectsToUseMenu->activeSelf() ||
        !numberOfObjectsToUseMenuRectTransform || !menuPosition)
        return false;
    const Vec2 difference =
        numberOfObjectsToUseMenuRectTransform->anchoredPosition() - menuPosition->anchoredPosition();
    // The squared distance is compared, so the two points may lie up to 0.00001 apart and still
    // count as the same place despite rounding.
    return difference.lengthSquared() < 1e-10f;
}

void inventoryManager::enableNumberOfObjectsToUseMenu(Ref<RectTransform> menuPosition)
{
    if (!activeNumberOfObjectsToUseMenu || !isCurrentObjectNotNull() || !menuPosition) return;
    // The button is recognized by its position object, and the object must allow that action. A
    // position that is neither of the two, or an action not allowed, leaves the selector as it
    // was.
    const bool atUse = menuPosition == numberOfObjectsToUseMenuPosition && currentInventoryObject->canBeUsed;
    const bool atDrop = menuPosition == numberOfObjectsToDropMenuPosition && currentInventoryObject->canBeDropped;
    if (!atUse && !atDrop) return;

    setShown(numberOfObjectsToUseMenu, true);
    if (numberOfObjectsToUseMenuRectTransform)
        numberOfObjectsToUseMenuRectTransform->setAnchoredPosition(menuPosition->anchoredPosition());
    // Each opening starts again at one unit, also when the selector just moves from one button to
    // the other.
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::disableNumberOfObjectsToUseMenu()
{
    numberOfObjectsToUse = 1;
    setShown(numberOfObjectsToUseMenu, false);
}

// Also rewrites the number shown, which disableNumberOfObjectsToUseMenu leaves as it was.
void inventoryManager::resetAndDisableNumberOfObjectsToUseMenu()
{
    disableNumberOfObjectsToUseMenu();
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::addObjectToUse()
{
    if (!currentInventoryObject) return;
    // Stops at the amount in the slot: with 5 units, 4 becomes 5, and 5 stays 5. The inner maximum
    // keeps the number at 1 if the slot's amount has fallen to zero.
    numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, std::max(1, currentInventoryObject->amount));
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::removeObjectToUse()
{
    // One is the lowest choice, so 1 stays 1.
    numberOfObjectsToUse = std::max(1, numberOfObjectsToUse - 1);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::startToAddObjectToUse()
{
    addingObjectToUse = true;
    // Marks the beginning of the hold, from which the switch to the faster rate is measured. It
    // uses the same clock as updateNumberOfObjectsToUse, without which the two times could not be
    // compared.
    lastTimeConfigureNumberOfObjects = getTimeTime();
}

void inventoryManager::stopToAddObjectToUse()
{
    addingObjectToUse = false;
    // Going back to 0 lets the next press take its first step without waiting for the rate, and
    // clearing the fast flag makes that press start slowly again.
    lastTimeAddObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

void inventoryManager::startToRemoveObjectToUse()
{
    removinvObjectToUse = true;
    lastTimeConfigureNumberOfObjects = getTimeTime();
}

void inventoryManager::stopToRemoveObjectToUse()
{
    removinvObjectToUse = false;
    lastTimeRemoveObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

void inventoryManager::setAllAmountObjectToUse()
{
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = std::max(1, currentInventoryObject->amount);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::setNumberOfObjectsToUseText(int amount)
{
    setText(numberOfObjectsToUseText, std::to_string(amount));
}

// Messages

void inventoryManager::showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel)
{
    // An empty message leaves the one on show, and its remaining time, untouched.
    if (message.empty()) return;
    restart(objectMessageCoroutine, showObjectMessageRoutine(std::move(message), messageDuration, messagePanel));
}

void inventoryManager::showObjectMessage(std::string message, float messageDuration)
{
    showObjectMessage(std::move(message), messageDuration, usedObjectMessage);
}

Routine inventoryManager::showObjectMessageRoutine(std::string message, float messageDuration,
                                                   Ref<SceneObject> messagePanel)
{
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    // A new message takes the place of the routine still waiting to hide the last one, so that
    // panel has to be hidden here. It may be a different panel from the new one.
    if (previousMessagePanel && previousMessagePanel->activeSelf()) previousMessagePanel->setActive(false);
    if (!messagePanel) co_return;

    messagePanel->setActive(true);
    previousMessagePanel = messagePanel;
    if (const auto text = messagePanel->getComponentInChildren<Text>(Inactive::include))
        text->setText(localized(std::move(message)));
    // Counted in real time, so the message also goes away while the game's time is slowed or
    // stopped.
    co_await Wait::realSeconds(messageDuration);
    messagePanel->setActive(false);
}

void inventoryManager::showInventoryFullMessage()
{
    // Asking again while the message is up starts its time over, so repeated attempts keep it on
    // show.
    restart(fullInventoryMessageCoroutine, showInventoryFullMessageRoutine());
}

Routine inventoryManager::showInventoryFullMessageRoutine()
{
    if (!fullInventoryMessage) co_return;
    fullInventoryMessage->setActive(true);
    co_await Wait::realSeconds(fullInventoryMessageTime);
    fullInventoryMessage->setActive(false);
}

// For other parts of the character

void inventoryManager::setCurrentInventoryBankSystem(Ref<SceneObject> bankSystem)
{
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->setCurrentInventoryBankSystem(bankSystem);
}

void inventoryManager::openOrCloseInventoryBankMenu(bool state)
{
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->openOrCloseInventoryBankMenu(state);
}

void inventoryManager::setCurrentVendorSystem(Ref<SceneObject> vendorSystem)
{
    // The vendor menu takes its system through a method of the same name as the bank's; which of
    // the two is meant depends only on the object called.
    if (mainVendorUISystem) mainVendorUISystem->setCurrentInventoryBankSystem(vendorSystem);
}

void inventoryManager::setCurrentInventoryBankObject(Ref<SceneObject> bankObject)
{
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->setCurrentInventoryBankObject(bankObject);
}

void inventoryManager::setCurrentVendorObject(Ref<SceneObject> vendorObject)
{
    if (mainVendorUISystem) mainVendorUISystem->setCurrentInventoryBankObject(vendorObject);
}

void inventoryManager::setAnimatorState(bool state)
{
    if (playerControllerManager) playerControllerManager->setAnimatorState(state);
}

bool inventoryManager::isFirstPersonActive() const
{
    return playerControllerManager && playerControllerManager->firstPersonActive;
}

void inventoryManager::setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state)
{
    if (playerControllerManager) playerControllerManager->pausePlayerRotateToCameraDirectionOnFirstPersonActive = state;
}

// When the pause menu reports that the regular time scale is not active, time is read unscaled, so
// that held buttons go on working in a stopped game. Without a pause menu the scaled clock is
// used.
float inventoryManager::getTimeTime() const
{
    return pauseManager && !pauseManager->regularTimeScaleActive ? Time::unscaledNow() : Time::now();
}

// Chooses its clock by the same test as getTimeTime, so that zooming and held buttons keep the
// same pace.
float inventoryManager::getDeltaTime() const
{
    return pauseManager && !pauseManager->regularTimeScaleActive ? Time::unscaledDelta() : Time::delta();
}

// The frame

void inventoryManager::onUpdate()
{
    if (usedByAI || !inventoryEnabled) return;

    if (!inventoryOpened) {
        // The bar's keys work with the menu closed as well; the argument tells the bar which of
        // the two cases applies.
        if (mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->updateQuickAccessInputKeysState(false);
        return;
    }

    updateExamineAndZoom();
    updateNumberOfObjectsToUse();

    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateInventoryOpenedState();
    // The panel is placed again each frame, as its slot moves when the grid is scrolled.
    if (inventoryOptionsOnSlotPanelActive && inventoryOptionsOnSlotPanel && inventoryOptionsOnSlotPanelTargetToFollow)
        inventoryOptionsOnSlotPanel->setPosition(inventoryOptionsOnSlotPanelTargetToFollow->position());
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateQuickAccessInputKeysState(true);
}

// Repeats the change while a plus or minus button is held, first at the normal rate and after a
// while at the faster one.
void inventoryManager::updateNumberOfObjectsToUse()
{
    currentTimeTime = getTimeTime();
    const auto step = [&](float& lastTime, void (inventoryManager::*change)()) {
        const float rate =
            useFasterNumberObjectsToUseRateActive ? fasterNumberObjectsToUseRate : configureNumberObjectsToUseRate;
        // After a release lastTime is 0, so the first frame of a new hold normally steps at once.
        // With a rate of 0.4 and a step at 10.0, the next comes in the first frame after 10.4.
        if (currentTimeTime > lastTime + rate) {
            lastTime = currentTimeTime;
            (this->*change)();
        }
        // Tested after the step, so the faster rate takes effect from the following frame. It is
        // measured from the start of the hold, not from the last step.
        if (!useFasterNumberObjectsToUseRateActive &&
            currentTimeTime > lastTimeConfigureNumberOfObjects + waitTimeToUseFasterNumberObjectsToUseRate)
            useFasterNumberObjectsToUseRateActive = true;
    };
    // Each direction keeps its own time of the last step, while the start of the hold and the fast
    // flag are shared by both.
    if (addingObjectToUse) step(lastTimeAddObjectToUse, &inventoryManager::addObjectToUse);
    if (removinvObjectToUse) step(lastTimeRemoveObjectToUse, &inventoryManager::removeObjectToUse);
}

}
