/*
 * Shows the player's inventory and a box's contents as two grids of icons and moves records
 * between them by press, drag or button. The box is chosen first, which sets the list that opening
 * builds its grid from. While the menu is open, a frame routine reads the pointer: a press picks a
 * record, a drop decides the direction, and the move runs at once or waits for the amount window.
 * The box grid works on the live list itself, the player grid on copies that are made again after
 * a move. The picked record and the drag flags carry the choice between these steps until they are
 * reset.
 */
#include "inventory/trade/inventoryBankUISystem.h"

#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/trade/internal/menuPreview.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using namespace menuPreview;

namespace {

/// The name under which the pause menu knows this menu.
constexpr std::string_view menuName = "Inventory Bank Manager";

/// Ends of frame that the box grid's layout is given before its scroll bar is laid out again.
constexpr int framesBeforeScrollLayout = 4;

/// Ends of frame before a scroll bar goes back to its top.
constexpr int framesBeforeScrollReset = 2;

/// The shortest real-time wait of the menu's frame routine.
constexpr float frameWait = 0.00001f;

bool isWithin(const Ref<SceneObject>& hit, const Ref<SceneObject>& area)
{
    // The area itself counts as within, and a missing hit or area gives false.
    return hit && area && (hit == area || hit->transform()->isChildOf(area->transform()));
}

void showPressed(const Shared<inventoryInfo>& item, bool state)
{
    // A record without an icon is passed over, so callers may pass the chosen record even when
    // nothing is chosen.
    if (item && item->menuIconElement) setShown(item->menuIconElement->pressedIcon, state);
}

}

// Set-up

void inventoryBankUISystem::onStart()
{
    // Chosen objects change the camera's view, so the first value is kept to go back to.
    if (inventoryCamera) originalFov = inventoryCamera->fieldOfView;
    setShown(inventoryMenu, false);
    // The two slots are templates: they stay hidden, and each copy is switched on when its icon is
    // made.
    setShown(playerInventorySlot, false);
    setShown(bankInventorySlot, false);
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void inventoryBankUISystem::getMainInventoryBankManager()
{
    if (mainInventoryBankManager) return;
    // The main inventory manager is made when the scene has no catalogue; the bank is the one it carries.
    TVN_Utils::instantiateMainManagerOnSceneWithType(mainInventoryManagerName, classOf<inventoryListManager>());
    mainInventoryBankManager = findInScene<inventoryBankManager>();
}

void inventoryBankUISystem::setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject)
{
    currentInventoryBankSystem =
        inventoryBankGameObject ? inventoryBankGameObject->getComponent<inventoryBankSystem>() : nullptr;
    if (!currentInventoryBankSystem) return;
    useInventoryFromThisBank = currentInventoryBankSystem->useInventoryFromThisBank;

    if (useInventoryFromThisBank) {
        // This is the live list, not a copy, so what the player takes really leaves the box.
        currentBankInventoryList = currentInventoryBankSystem->getBankInventoryList();
        // This switch makes the box take-only: a press on a player slot is then refused, and a
        // swap doesn't send the player's object over.
        canDropObjectsToInventoryBank = false;
    } else {
        getMainInventoryBankManager();
        if (mainInventoryBankManager)
            currentBankInventoryList = mainInventoryBankManager->getBankInventoryList();
        else
            Log::warning("WARNING: There is no Inventory Bank Manager in the scene. Make sure to add the Main "
                         "Inventory Manager object to the scene");
        canDropObjectsToInventoryBank = true;
    }
    setShown(menuBackground, !useInventoryFromThisBank);
    setShown(inventoryObjectRenderPanel, !useInventoryFromThisBank);
}

// Opening and closing

void inventoryBankUISystem::openOrCloseInventoryBankMenu(bool state)
{
    menuOpened = state;
    // The frame routine has to rest while the lists and slots below are replaced; opening starts
    // it again at the end.
    stopUpdateCoroutine();
    // The mark is taken off now, while the icon still exists; the slots are destroyed further
    // down.
    showPressed(currentInventoryObject, false);

    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(menuOpened, inventoryMenu ? inventoryMenu->transform() : nullptr,
                                            useBlurUIPanel);
    }
    setShown(inventoryMenu, menuOpened);
    if (pauseManager) pauseManager->setIngameMenuOpenedState(std::string(menuName), menuOpened, true);

    // Making icons appends to these lists, and updates later pair icon and record by position, so
    // both have to start empty.
    playerIconElementList.clear();
    bankIconElementList.clear();

    if (menuOpened) {
        setPlayerInventoryList();
        createInventoryIcons(playerInventoryList, playerInventorySlot, playerInventorySlotsContent,
                             playerIconElementList, true);
        createInventoryIcons(*currentBankInventoryList, bankInventorySlot, bankInventorySlotsContent,
                             bankIconElementList, false);
        for (const Ref<SceneObject>& area : {playerInventorySlots, bankInventorySlots})
            if (const auto view = area ? area->getComponent<ScrollView>() : nullptr)
                view->setVerticalNormalizedPosition(0.5f);
        resetScroll(bankInventoryScrollbar);
        resetScroll(playerInventoryScrollbar);
    } else {
        // The box's records live on after the menu, so their links to the destroyed slots have to
        // be cleared along with the slots.
        destroySlots(playerInventoryList);
        destroySlots(*currentBankInventoryList);
    }

    if (pauseManager) {
        const bool pausePlayerMovement = true, ignoreActionActiveCheck = false;
        pauseManager->enableOrDisablePlayerMenu(menuOpened, pausePlayerMovement, ignoreActionActiveCheck);
    }

    destroyObjectInCamera();
    setShown(numberOfElementsWindow, false);
    // This also sets the amount to move back to 1.
    setNumberOfObjectsToUse(1);
    if (inventoryCamera) {
        inventoryCamera->fieldOfView = originalFov;
        inventoryCamera->setEnabled(menuOpened);
    }
    // The chosen record's icon is gone or replaced by now, so the choice can't outlast the
    // rebuild.
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;

    if (!menuOpened) {
        // A drag or an open amount window is dropped with the menu.
        resetDragAndDropElements();
        if (useEventsOnOpenCloseInventoryBank) eventOnCloseInventoryBank();
    } else {
        showCameraPicture(inventoryCamera, inventoryMenuRenderTexture, previewTexture);
        // Started last, when the grids that the slot input searches are complete.
        restart(menuCoroutine, updateMenu());
        if (useEventsOnOpenCloseInventoryBank) eventOnOpenInventoryBank();
    }
}

void inventoryBankUISystem::onDestroy()
{
    // The texture belongs to this menu and goes with it.
    if (previewTexture) destroy(previewTexture);
}

void inventoryBankUISystem::openOrCloseInventoryBankMenuByButton()
{
    bool removeDeviceAfterUse = false;
    if (usingDevicesManager) {
        // A box that the player still has in reach is used through the device list. One that has
        // left it is used directly and afterwards taken off the list again, so that it doesn't
        // stay behind as a usable device.
        if (currentInventoryBankObject && usingDevicesManager->existInDeviceList(currentInventoryBankObject)) {
            usingDevicesManager->useDevice();
        } else if (currentInventoryBankObject) {
            usingDevicesManager->useCurrentDevice(currentInventoryBankObject);
            removeDeviceAfterUse = true;
        }
    }

    // Comes after the device was used, so the box takes over the state that the menu ended in.
    // When the menu is shut, this also runs the box's check for being empty.
    if (currentInventoryBankSystem) currentInventoryBankSystem->setUsingInventoryBankState(menuOpened);

    if (removeDeviceAfterUse && usingDevicesManager) {
        usingDevicesManager->removeDeviceFromList(currentInventoryBankObject);
        usingDevicesManager->updateClosestDeviceList();
    }
}

void inventoryBankUISystem::closeInventoryBankIfDestroyed()
{
    // A box that vanished can't run its own closing, so the menu does both parts of it here: it
    // ends the player's device state and shuts itself.
    if (!menuOpened || currentInventoryBankObject) return;
    if (pauseManager) pauseManager->setUsingDeviceState(false);
    openOrCloseInventoryBankMenu(false);
}

void inventoryBankUISystem::stopUpdateCoroutine()
{
    stopRoutine(menuCoroutine);
}

// The grids

void inventoryBankUISystem::setPlayerInventoryList()
{
    // Without an inventory the list stays empty, and the grid shows no slots.
    playerInventoryList.clear();
    if (!playerInventoryManager) return;
    // The copies name no slot: the inventory's own slots belong to its menu, and this grid makes its own.
    for (const Shared<inventoryInfo>& slot : playerInventoryManager->inventoryList) {
        Shared<inventoryInfo> copy = inventoryInfo::copyOf(*slot);
        copy->button = nullptr;
        // Empty slots are copied too, so a position in this list is also the slot's position in
        // the inventory. Moving to the box relies on that when it passes the index on.
        playerInventoryList.add(copy);
    }
}

void inventoryBankUISystem::destroySlots(const List<Shared<inventoryInfo>>& list)
{
    for (const Shared<inventoryInfo>& item : list) {
        if (item->button) destroy(item->button->object());
        // Presses and drops find a record by comparing buttons, so a stale link must not stay on a
        // record that outlives its slot.
        item->button = nullptr;
        item->menuIconElement = nullptr;
    }
}

void inventoryBankUISystem::createInventoryIcons(const List<Shared<inventoryInfo>>& list, Ref<SceneObject> slotTemplate,
                                                 Ref<SceneObject> content,
                                                 List<Ref<inventoryMenuIconElement>>& iconList, bool playerGrid)
{
    // Old slots go first, so building twice doesn't leave two slots for one record.
    destroySlots(list);
    for (int index = 0; index < list.size(); ++index)
        createInventoryIcon(list[index], index, slotTemplate, content, iconList, playerGrid);
}

void inventoryBankUISystem::createInventoryIcon(const Shared<inventoryInfo>& item, int index,
                                                Ref<SceneObject> slotTemplate, Ref<SceneObject> content,
                                                List<Ref<inventoryMenuIconElement>>& iconList, bool playerGrid)
{
    // Without a template or a parent the record stays in its list but has no slot.
    if (!slotTemplate || !content) return;
    const Ref<SceneObject> slot = instantiate(slotTemplate, Vec3(), Quat::identity, content->transform());
    slot->setActive(true);
    slot->transform()->setLocalScale(Vec3(1, 1, 1));
    slot->transform()->setLocalPosition(Vec3());
    // The numbers in the names start at 1: index 0 becomes "Inventory Object-1".
    slot->setName(fmt::format("Inventory Object-{}", index + 1));

    const Ref<inventoryMenuIconElement> icon = slot->getComponent<inventoryMenuIconElement>();
    if (!icon) return;
    showIcon(*item, *icon, playerGrid);
    setShown(icon->pressedIcon, false);
    // The button is the key by which a press or a drop finds this record again.
    item->button = icon->button;
    item->menuIconElement = icon;
    // The icon has to land at the record's own position, since later updates pair the two lists by
    // index.
    iconList.add(icon);
}

void inventoryBankUISystem::showIcon(const inventoryInfo& item, inventoryMenuIconElement& icon, bool playerGrid) const
{
    setText(icon.iconName, localized(item.Name));
    // A record without a game object shows no picture, even if it has an icon set.
    if (icon.icon) icon.icon->setTexture(item.inventoryGameObject ? item.icon : nullptr);
    setText(icon.amount, std::to_string(item.amount));
    (void)playerGrid;
    // Exactly one of the two contents shows: an amount of 1 gives the active one, 0 the empty one.
    setShown(icon.activeSlotContent, item.amount > 0);
    setShown(icon.emptySlotContent, item.amount < 1);
}

void inventoryBankUISystem::updateIcons(const List<Shared<inventoryInfo>>& list,
                                        const List<Ref<inventoryMenuIconElement>>& iconList, bool playerGrid)
{
    // The shorter list sets the limit: five records with four icons update four and leave the
    // fifth without a change.
    for (int index = 0; index < list.size() && index < iconList.size(); ++index) {
        const Shared<inventoryInfo>& item = list[index];
        const Ref<inventoryMenuIconElement>& icon = iconList[index];
        if (!icon) continue;
        // Freshly made player copies have no button yet; they get it here from the icon at their
        // position, without which they couldn't be picked.
        item->menuIconElement = icon;
        item->button = icon->button;
        showIcon(*item, *icon, playerGrid);
    }
}

/// After a move: the player's copies again, and both grids showing their lists. The player grid keeps one icon per
/// inventory slot; when the inventory's number of slots changed, its icons are made again.
void inventoryBankUISystem::refreshGrids()
{
    setPlayerInventoryList();
    // Comparing sizes is enough, because icons are reused by position and not tied to a certain
    // object.
    if (playerInventoryList.size() != playerIconElementList.size()) {
        for (const Ref<inventoryMenuIconElement>& icon : playerIconElementList)
            if (icon) destroy(icon->object());
        playerIconElementList.clear();
        createInventoryIcons(playerInventoryList, playerInventorySlot, playerInventorySlotsContent,
                             playerIconElementList, true);
    }
    // This has to follow the new copies even when no icon was made, as it links them to the icons
    // that stay.
    updateIcons(playerInventoryList, playerIconElementList, true);
    updateIcons(*currentBankInventoryList, bankIconElementList, false);

    // The slots now show other records: only a chosen record that is still shown keeps its mark.
    for (const auto* icons : {&playerIconElementList, &bankIconElementList})
        for (const Ref<inventoryMenuIconElement>& icon : *icons)
            if (icon) setShown(icon->pressedIcon, false);
    // A record chosen in the player grid was one of the copies just replaced, so it isn't looked
    // for and loses its mark.
    if (currentInventoryObject && currentBankInventoryList->contains(currentInventoryObject))
        showPressed(currentInventoryObject, true);
}

// The frame

Routine inventoryBankUISystem::updateMenu()
{
    while (true) {
        updatePreviewAndHolds(*this);
        // While the amount window is open the slots take no input, so the picked record can't
        // change under it.
        if (!settingAmountObjectsToMove) checkSlotInput();
        // The wait counts real time, so the menu keeps running when the game's time stands still.
        co_await Wait::realSeconds(frameWait);
    }
}

// The slot input

void inventoryBankUISystem::checkSlotInput()
{
    // A mouse counts as a single finger, so both kinds of input take the same path below.
    const int pointers = touchPlatform ? Input::touchCount() : 1;
    for (int index = 0; index < pointers; ++index) {
        currentTouch = touchPlatform ? Input::touch(index) : touchJoystick::convertMouseIntoFinger();

        if (currentTouch.phase == TouchPhase::Began) {
            touching = true;
            lastTimeTouched = Time::now();
            // A refused press ends the input here, before the remaining touches are looked at.
            if (!findPressedRecord()) return;
            // Without dragging, the press alone makes the move. The touch is marked as over first,
            // so letting go doesn't drop a second time.
            if (slotToMoveFound && !dragAndDropIcons) {
                touching = false;
                dropObject();
            }
        }

        const bool heldOrMoved =
            currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary;
        // The picture follows the pointer once the press has lasted long enough: with a drag time
        // of 0.5, a press at 10 shows it after 10.5. A shorter press can still be dropped, just
        // without a picture.
        if (heldOrMoved && slotToMoveFound && dragAndDropIcons && touching &&
            Time::now() > lastTimeTouched + timeToDrag && slotToMove) {
            slotToMove->setActive(true);
            slotToMove->transform()->setPosition({currentTouch.position.x, currentTouch.position.y, 0});
        }

        if (currentTouch.phase == TouchPhase::Ended && touching) {
            touching = false;
            // The press had picked nothing, so there is nothing to drop.
            if (!slotToMoveFound) continue;
            captureRaycastResults.clear();
            Widgets::raycast(currentTouch.position, captureRaycastResults);
            for (const WidgetHit& hit : captureRaycastResults) {
                // The dragged picture lies under the pointer itself and would otherwise be taken
                // for the target.
                if (!hit.object || isWithin(hit.object, slotToMove)) continue;
                if (const auto icon = hit.object->getComponentInParent<inventoryMenuIconElement>(); icon && !slotFound)
                    slotFound = icon->object();
                // The area counts even where no slot was hit, so a drop on the free space of a
                // grid still moves the object.
                if (isWithin(hit.object, playerInventorySlots)) droppedInPlayerInventoryList = true;
                if (isWithin(hit.object, bankInventorySlots)) droppedInBankInventoryList = true;
            }
            dropObject();
        }
    }
}

/// The record under a press, from the player's copies or the box's list; false when the press is on a player slot
/// of a take-only box, which ends the input of this frame.
bool inventoryBankUISystem::findPressedRecord()
{
    captureRaycastResults.clear();
    Widgets::raycast(currentTouch.position, captureRaycastResults);
    for (const WidgetHit& hit : captureRaycastResults) {
        // The first record found wins; anything beneath it under the pointer is ignored.
        if (slotToMoveFound) break;
        if (!hit.object) continue;
        const auto icon = hit.object->getComponentInParent<inventoryMenuIconElement>();
        if (!icon || !icon->button) continue;

        // The amount isn't part of this search, so an empty player slot is recognised as one and
        // not looked for in the box.
        const int playerIndex = playerInventoryList.findIndex(
            [&](const Shared<inventoryInfo>& item) { return item->button == icon->button; });
        if (playerIndex >= 0) {
            // A take-only box refuses every player slot, empty ones included.
            if (!canDropObjectsToInventoryBank) return false;
            if (playerInventoryList[playerIndex]->amount > 0) {
                pickRecord(playerInventoryList[playerIndex], playerIndex, true);
                showDragIcon(*icon);
            }
            // Goes on to the next hit without a pick when the slot is empty.
            continue;
        }
        // Here an empty record simply doesn't match, since the box has nothing to refuse.
        const int bankIndex = currentBankInventoryList->findIndex(
            [&](const Shared<inventoryInfo>& item) { return item->button == icon->button && item->amount > 0; });
        if (bankIndex >= 0) {
            pickRecord((*currentBankInventoryList)[bankIndex], bankIndex, false);
            showDragIcon(*icon);
        }
    }
    return true;
}

void inventoryBankUISystem::pickRecord(const Shared<inventoryInfo>& item, int index, bool fromPlayer)
{
    slotToMoveFound = true;
    currentSlotToMoveInventoryObject = item;
    objectToMoveIndex = index;
    // The two flags are opposites and have to be set before the button is handled below, which
    // uses them to search one grid only.
    draggedFromPlayerInventoryList = fromPlayer;
    draggedFromBankInventoryList = !fromPlayer;
    getPressedButton(item->button);
}

void inventoryBankUISystem::showDragIcon(const inventoryMenuIconElement& icon)
{
    if (!dragAndDropIcons || !slotToMove || !icon.icon) return;
    // The drag picture is still switched off at this point, so inactive children have to be
    // included.
    if (const auto picture = slotToMove->getComponentInChildren<RawImage>(Inactive::include))
        picture->setTexture(icon.icon->texture());
}

// The drop check

void inventoryBankUISystem::dropObject()
{
    // A slot under the pointer comes first, since it may mean a swap. Next comes a drop on the
    // other grid's free space, and then, when dragging, a drop anywhere else. The last two cases
    // serve a plain press, which has no target and always sends the object to the other grid.
    if (slotFound) {
        dropOnSlot();
    } else if (draggedFromBankInventoryList && droppedInPlayerInventoryList) {
        moveObjectToPlayer();
    } else if (draggedFromPlayerInventoryList && droppedInBankInventoryList) {
        moveObjectToBank();
    } else if (dragAndDropIcons) {
        if (useNumberOfElementsOnPressUp)
            openAmountWindowForMoveToOtherGrid();
        else
            resetDragAndDropElements();
    } else if (draggedFromBankInventoryList) {
        moveObjectToPlayer();
    } else if (draggedFromPlayerInventoryList) {
        moveObjectToBank();
    }
    // The picture goes whatever the drop came to, even when the amount window is now open.
    setShown(slotToMove, false);
}

void inventoryBankUISystem::dropOnSlot()
{
    const auto icon = slotFound->getComponent<inventoryMenuIconElement>();
    const Ref<Button> button = icon ? icon->button : nullptr;
    // A record without a slot has no button either; without the first test a missing button would
    // match it.
    const auto byButton = [&](const Shared<inventoryInfo>& item) { return button && item->button == button; };

    bool onPlayerSlot = false;
    objectFoundIndex = playerInventoryList.findIndex(byButton);
    if (objectFoundIndex >= 0) {
        currentSlotFoundInventoryObject = playerInventoryList[objectFoundIndex];
        onPlayerSlot = true;
    } else {
        objectFoundIndex = currentBankInventoryList->findIndex(byButton);
        if (objectFoundIndex < 0) {
            // The icon belongs to neither grid, so the drop is dismissed.
            resetDragAndDropElements();
            return;
        }
        currentSlotFoundInventoryObject = (*currentBankInventoryList)[objectFoundIndex];
    }

    const bool toOtherGrid = (draggedFromBankInventoryList && droppedInPlayerInventoryList) ||
                             (draggedFromPlayerInventoryList && droppedInBankInventoryList);
    // Let go within its own grid, the object stays where it is, unless the switch asks for an
    // amount to send across.
    if (!toOtherGrid) {
        if (useNumberOfElementsWhenIconNotMoved)
            openAmountWindowForMoveToOtherGrid();
        else
            resetDragAndDropElements();
        return;
    }

    // The two objects trade places; the drag state holds between the two moves.
    const Shared<inventoryInfo> dragged = currentSlotToMoveInventoryObject;
    const int draggedIndex = objectToMoveIndex;
    const Shared<inventoryInfo> found = currentSlotFoundInventoryObject;
    const int foundIndex = objectFoundIndex;
    // Each finished move clears the drag state, which the second move still needs, so clearing is
    // held off until both are through.
    resetDragDropElementsEnabled = false;
    if (onPlayerSlot) {
        // The player's object leaves first, so that its slot may make room for what comes. A
        // take-only box skips this half and just gives.
        if (canDropObjectsToInventoryBank && found->amount > 0) {
            currentSlotToMoveInventoryObject = found;
            objectToMoveIndex = foundIndex;
            moveObjectToBank();
        }
        currentSlotToMoveInventoryObject = dragged;
        // The index held the player's slot during the first move, so the dragged record's place in
        // the box is looked up again.
        objectToMoveIndex = currentBankInventoryList->indexOf(dragged);
        moveObjectToPlayer();
    } else {
        moveObjectToBank();
        // An emptied record, or one no longer in the box, has nothing to give back.
        if (found->amount > 0 && currentBankInventoryList->contains(found)) {
            currentSlotToMoveInventoryObject = found;
            objectToMoveIndex = currentBankInventoryList->indexOf(found);
            moveObjectToPlayer();
        }
    }
    (void)draggedIndex;
    // Has to be on again before the reset, which does nothing while it is off.
    resetDragDropElementsEnabled = true;
    resetDragAndDropElements();
}

void inventoryBankUISystem::openAmountWindowForMoveToOtherGrid()
{
    if (!dragAndDropIcons || (dropFullObjectsAmount && !useNumberOfElementsWhenIconNotMoved)) return;
    openAmountWindow();
    // The move goes to the other grid: the window's confirm looks at where the record was let go.
    droppedInBankInventoryList = draggedFromPlayerInventoryList;
    droppedInPlayerInventoryList = draggedFromBankInventoryList;
}

void inventoryBankUISystem::openAmountWindow()
{
    setShown(numberOfElementsWindow, true);
    setNumberOfObjectsToUse(1);
    currentAmountToMove = 1;
    // This stops the slot input in the frame routine until the drag state is reset.
    settingAmountObjectsToMove = true;
}

// Moves

void inventoryBankUISystem::findBankRecordOfName(std::string_view objectName)
{
    currentBankInventoryListIndex = currentBankInventoryList->indexOfName(objectName);
    // The index is -1 when the box has no record of that name. Both values hold until the list
    // changes, so they are looked up again before use.
    currentObjectAlreadyInBankList = currentBankInventoryListIndex >= 0;
}

void inventoryBankUISystem::moveObjectToBank()
{
    if (!currentSlotToMoveInventoryObject) return;
    findBankRecordOfName(currentSlotToMoveInventoryObject->Name);
    // The whole amount is the starting point; the amount window, if it opens, puts it back to 1.
    currentAmountToMove = currentSlotToMoveInventoryObject->amount;
    if (dropFullObjectsAmount)
        confirmMoveObjectToBank();
    else
        openAmountWindow();
}

void inventoryBankUISystem::moveObjectToPlayer()
{
    if (!currentSlotToMoveInventoryObject) return;
    // As in the other direction, the full amount is kept for a direct move and becomes 1 in the
    // window.
    currentAmountToMove = currentSlotToMoveInventoryObject->amount;
    if (dropFullObjectsAmount)
        confirmMoveObjectToPlayer();
    else
        openAmountWindow();
}

void inventoryBankUISystem::confirmMoveObjectToBank()
{
    if (!playerInventoryManager || !currentSlotToMoveInventoryObject || currentAmountToMove < 1) return;
    // Held in a local, because the refresh and the reset below let go of the copy that the member
    // points to.
    const Shared<inventoryInfo> moved = currentSlotToMoveInventoryObject;

    // The box gets what left the inventory, no more: a slot that keeps at least one unit gives fewer than asked.
    const int before = std::max(0, playerInventoryManager->getInventoryObjectAmountByName(moved->Name));
    playerInventoryManager->moveObjectToBank(objectToMoveIndex, currentAmountToMove);
    // A count of -1 for none becomes 0 on both sides. With 5 held and one unit that has to stay,
    // asking for 5 gives 5 - 1 = 4; when the last 2 go, it gives 2 - 0 = 2.
    const int removed = before - std::max(0, playerInventoryManager->getInventoryObjectAmountByName(moved->Name));

    if (removed > 0) {
        findBankRecordOfName(moved->Name);
        // The box keeps one record per name here: an arriving object joins the one that is there.
        if (currentObjectAlreadyInBankList) {
            (*currentBankInventoryList)[currentBankInventoryListIndex]->amount += removed;
        } else {
            Shared<inventoryInfo> stored = inventoryInfo::copyOf(*moved);
            stored->amount = removed;
            // Being equipped and sitting in a quick slot belong to the player's use of the object,
            // so the stored record drops both.
            stored->isEquipped = false;
            stored->quickAccessSlotIndex = -1;
            currentBankInventoryList->add(stored);
            // The record was added at the end, and its icon goes to the end as well, which keeps
            // the two lists in step.
            createInventoryIcon(stored, currentBankInventoryList->size() - 1, bankInventorySlot,
                                bankInventorySlotsContent, bankIconElementList, false);
        }
    }

    // Runs even if nothing was removed, so the grids show the true amounts in any case.
    refreshGrids();
    resetDragAndDropElements();
    resetBankInventoryRectTransform();
}

void inventoryBankUISystem::confirmMoveObjectToPlayer()
{
    if (!playerInventoryManager || !currentSlotToMoveInventoryObject) return;
    const Shared<inventoryInfo> moved = currentSlotToMoveInventoryObject;

    if (playerInventoryManager->isInventoryFull()) {
        playerInventoryManager->showInventoryFullMessage();
        return;
    }
    const int previous = moved->amount;
    // The inventory is handed the box's record itself, so its amount is set to the wanted number
    // for the call. With 10 in the box, 4 wanted and 3 taken, it reads 4 during the call and 10 -
    // 3 = 7 after it.
    moved->amount = currentAmountToMove;
    const int taken = playerInventoryManager->tryToPickUpObject(moved);
    if (taken < 1) {
        playerInventoryManager->showInventoryFullMessage();
        // Nothing was taken, so the record gets back the amount it had before the call.
        moved->amount = previous;
        return;
    }
    moved->amount = previous - taken;

    // The refresh has to come before used-up records are removed: it pairs records and icons by
    // position, which holds while both lists still have all their entries.
    refreshGrids();
    // Going backwards, a removal doesn't shift the entries that are still to be visited.
    for (int index = currentBankInventoryList->size() - 1; index >= 0; --index) {
        const Shared<inventoryInfo> item = (*currentBankInventoryList)[index];
        if (item->amount >= 1) continue;
        // The icon leaves its list together with the record, or every later icon would show the
        // wrong one.
        if (item->menuIconElement) bankIconElementList.remove(item->menuIconElement);
        if (item->button) destroy(item->button->object());
        currentBankInventoryList->removeAt(index);
    }
    enableRotation = false;
    // The record on show may just have been used up, so the preview and the choice are cleared.
    destroyObjectInCamera();
    currentInventoryObject = nullptr;
    if (bankInventorySlotsContent) Layout::rebuildNow(bankInventorySlotsContent->transform());
    resetDragAndDropElements();
    resetBankInventoryRectTransform();
}

// The amount window

void inventoryBankUISystem::addObjectToUse()
{
    if (!currentSlotToMoveInventoryObject) return;
    // The number stops at what the record holds: with 5 units, a sixth press stays at 5. The inner
    // limit keeps it from falling below 1.
    setNumberOfObjectsToUse(std::min(numberOfObjectsToUse + 1, std::max(1, currentSlotToMoveInventoryObject->amount)));
}

void inventoryBankUISystem::removeObjectToUse()
{
    // At least one unit is always asked for; backing out is done by cancelling.
    setNumberOfObjectsToUse(std::max(1, numberOfObjectsToUse - 1));
}

void inventoryBankUISystem::setNumberOfObjectsToUse(int amount)
{
    numberOfObjectsToUse = amount;
    // The shown number and the amount to move change together, so an amount set before this call
    // is lost.
    currentAmountToMove = amount;
    setText(numberOfObjectsToUseText, std::to_string(amount));
}

void inventoryBankUISystem::startToAddObjectToUse()
{
    startHold(*this, true);
}

void inventoryBankUISystem::stopToAddObjectToUse()
{
    stopHold(*this, true);
}

void inventoryBankUISystem::startToRemoveObjectToUse()
{
    startHold(*this, false);
}

void inventoryBankUISystem::stopToRemoveObjectToUse()
{
    stopHold(*this, false);
}

void inventoryBankUISystem::resetNumberOfObjectsToUse()
{
    setNumberOfObjectsToUse(1);
}

void inventoryBankUISystem::resetAndDisableNumberOfObjectsToUseMenu()
{
    setNumberOfObjectsToUse(1);
    setShown(numberOfElementsWindow, false);
}

void inventoryBankUISystem::confirmMoveObjects()
{
    // When dragging, the target flag has to agree as well; the window sets it for a drop that had
    // no target of its own.
    if (draggedFromPlayerInventoryList && (!dragAndDropIcons || droppedInBankInventoryList)) {
        if (currentSlotToMoveInventoryObject) findBankRecordOfName(currentSlotToMoveInventoryObject->Name);
        confirmMoveObjectToBank();
    } else if (draggedFromBankInventoryList && (!dragAndDropIcons || droppedInPlayerInventoryList)) {
        confirmMoveObjectToPlayer();
    }
    // Closes the window and lets the slots take input again, also when neither case above applied.
    resetDragAndDropElements();
}

void inventoryBankUISystem::confirmMoveAllObjects()
{
    // Overrides the number in the window: with 2 chosen out of 9, all 9 go.
    if (currentSlotToMoveInventoryObject) currentAmountToMove = currentSlotToMoveInventoryObject->amount;
    confirmMoveObjects();
}

void inventoryBankUISystem::cancelMoveObjects()
{
    resetDragAndDropElements();
    setShown(numberOfElementsWindow, false);
    setNumberOfObjectsToUse(1);
}

// Everything at once

void inventoryBankUISystem::confirmMoveFullInventoryBankToPlayerInventory()
{
    // Each move can remove records from this list, so it is walked from the end.
    for (int index = currentBankInventoryList->size() - 1; index >= 0; --index) {
        // One move clears out every used-up record, so more than one entry may have gone since the
        // last pass.
        if (!currentBankInventoryList->hasIndex(index)) continue;
        currentSlotToMoveInventoryObject = (*currentBankInventoryList)[index];
        objectToMoveIndex = index;
        currentAmountToMove = currentSlotToMoveInventoryObject->amount;
        // What doesn't fit keeps its amount and stays in the box, and the loop goes on to the next
        // record.
        confirmMoveObjectToPlayer();
    }
    resetDragAndDropElements();
}

void inventoryBankUISystem::confirmMoveFullPlayerInventoryToBankInventory()
{
    for (int index = playerInventoryList.size() - 1; index >= 0; --index) {
        // Each move makes the player's copies again, so the record is read afresh by index, which
        // may no longer exist. Empty slots have nothing to send.
        if (!playerInventoryList.hasIndex(index) || playerInventoryList[index]->amount < 1) continue;
        currentSlotToMoveInventoryObject = playerInventoryList[index];
        objectToMoveIndex = index;
        currentAmountToMove = currentSlotToMoveInventoryObject->amount;
        findBankRecordOfName(currentSlotToMoveInventoryObject->Name);
        confirmMoveObjectToBank();
    }
    resetDragAndDropElements();
}

void inventoryBankUISystem::resetDragAndDropElements()
{
    // Off during a swap, whose two moves share one drag state.
    if (!resetDragDropElementsEnabled) return;
    slotFound = nullptr;
    slotToMoveFound = false;
    currentSlotFoundInventoryObject = nullptr;
    draggedFromPlayerInventoryList = false;
    draggedFromBankInventoryList = false;
    droppedInPlayerInventoryList = false;
    droppedInBankInventoryList = false;
    currentSlotToMoveInventoryObject = nullptr;
    setShown(numberOfElementsWindow, false);
    // Slot input in the frame routine resumes from here.
    settingAmountObjectsToMove = false;
    setNumberOfObjectsToUse(1);
}

// Selecting

void inventoryBankUISystem::getPressedButton(Ref<Button> buttonObj)
{
    const auto byButton = [&](const Shared<inventoryInfo>& item) { return buttonObj && item->button == buttonObj; };
    // A slot chosen by a gamepad comes from neither grid's drag: it is looked for in both.
    Shared<inventoryInfo> record;
    // The grid that a drag came from limits the search.
    if (!draggedFromBankInventoryList) record = playerInventoryList.find(byButton);
    if (!record && !draggedFromPlayerInventoryList) record = currentBankInventoryList->find(byButton);
    if (!record) return;
    // A record that is already chosen and marked keeps its model and view; one that lost its mark
    // is set up again.
    if (record == currentInventoryObject && record->menuIconElement && record->menuIconElement->pressedIcon &&
        record->menuIconElement->pressedIcon->activeSelf())
        return;
    setObjectInfo(record);
}

void inventoryBankUISystem::setObjectInfo(Shared<inventoryInfo> currentInventoryInfo)
{
    if (!currentInventoryInfo) return;
    // Choosing a record closes the window and sets the amount to 1. A press does this before its
    // move begins, so the move's own amount comes later and holds.
    setShown(numberOfElementsWindow, false);
    setNumberOfObjectsToUse(1);
    // The old mark goes before the new one is set; the other way round, choosing the same record
    // again would leave it unmarked.
    showPressed(currentInventoryObject, false);
    currentInventoryObject = currentInventoryInfo;
    showPressed(currentInventoryObject, true);

    if (!mainInventoryManagerLocated && !mainInventoryManager) {
        mainInventoryManager = TVN_Utils::findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
        mainInventoryManagerLocated = true;
    }
    currentInventoryObjectManager =
        modelComponent(mainInventoryManager ? &*mainInventoryManager : nullptr, *currentInventoryInfo);

    if (inventoryMenuRenderTexture) inventoryMenuRenderTexture->setEnabled(true);
    // The old model has to go before its reference is overwritten, or nothing could remove it any
    // more.
    destroyObjectInCamera();
    objectInCamera = placeModel(*currentInventoryInfo, currentInventoryObjectManager, lookObjectsPosition);

    const float target = initialFieldOfView(currentInventoryObjectManager, originalFov);
    // The view moves towards the new object's angle only if it isn't there already.
    if (inventoryCamera && inventoryCamera->fieldOfView != target) checkResetCameraFov(target);
}

void inventoryBankUISystem::destroyObjectInCamera()
{
    removeModel(objectInCamera);
}

void inventoryBankUISystem::checkResetCameraFov(float targetValue)
{
    restart(cameraFovCoroutine, changeCameraFov(targetValue));
}

Routine inventoryBankUISystem::changeCameraFov(float targetValue)
{
    // Without a speed the view jumps, rather than waiting for ever.
    while (inventoryCamera && inventoryCamera->fieldOfView != targetValue) {
        // The step never passes the target, so the loop meets it exactly and ends. At a speed of
        // 20 and 0.1 seconds a frame, 60 goes to 58, 56 and then 55 for a target of 55.
        inventoryCamera->fieldOfView =
            zoomSpeed > 0 ? Math::moveTowards(inventoryCamera->fieldOfView, targetValue, Time::delta() * zoomSpeed)
                          : targetValue;
        co_await Wait::nextFrame();
    }
}

// Layout

void inventoryBankUISystem::resetBankInventoryRectTransform()
{
    restart(layoutCoroutine, resetBankInventoryRectTransformRoutine());
}

Routine inventoryBankUISystem::resetBankInventoryRectTransformRoutine()
{
    // The grid is laid out at once, and its bar after the waits below, when the new size has had
    // time to settle.
    if (bankInventorySlotsContent) Layout::rebuildNow(bankInventorySlotsContent->transform());
    for (int frame = 0; frame < framesBeforeScrollLayout; ++frame) co_await Wait::endOfFrame();
    if (bankInventoryScrollbar) Layout::rebuildNow(bankInventoryScrollbar->transform());
}

void inventoryBankUISystem::resetScroll(Ref<Scrollbar> scrollBarToReset)
{
    // Opening resets both bars side by side, so each gets a routine of its own and no handle is
    // kept.
    if (scrollBarToReset) startRoutine(resetScrollRoutine(scrollBarToReset));
}

Routine inventoryBankUISystem::resetScrollRoutine(Ref<Scrollbar> scrollBarToReset)
{
    for (int frame = 0; frame < framesBeforeScrollReset; ++frame) co_await Wait::endOfFrame();
    // The bar may have gone during the wait, so it is tested again.
    if (scrollBarToReset) scrollBarToReset->setValue(1);
}

}
