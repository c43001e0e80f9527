/*
 * Runs the power wheel and its editor on one shared set of slots. onStart builds the list entries
 * and ring slots, updateSlotsInfo fills and lays out the ring, and onUpdate turns touches or the
 * mouse into pointing, picking up and dropping. The flags selectingPower and editingPowers exclude
 * each other, and their two toggle methods both open and close. Slots and powers are tied together
 * by numberKey, which is the slot's position plus one, or -1 for a power that is off the wheel.
 */
#include "abilities/powers/wheel/powersListManager.h"

#include "abilities/powers/wheel/powerSlotElement.h"
#include "abilities/time/timeBullet.h"
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// The name under which the pause menu knows the wheel and its editor.
const std::string menuName = "Powers List Manager";

// Many widgets are optional, so a null object is simply skipped here instead of being tested by
// the callers.
void showObject(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

// Screen points share the depth 0, so a distance between two of them measures movement on the
// screen alone.
Vec3 atZeroDepth(Vec2 point)
{
    return {point.x, point.y, 0};
}

}

void powersListManager::onStart()
{
    if (soundEffect) soundEffectAudioElement->clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement->audioSource = mainAudioSource;
    if (usedByAI || !powerListManagerEnabled || !powersManager) return;

    if (powersListElement && powersListContent) {
        for (const auto& power : powersManager->shootsettings.powersList) {
            const auto entry = instantiate(powersListElement, {.parent = powersListContent->transform()});
            entry->transform()->setLocalScale(Vec3::one);
            // The entry's name is its key: enableOrDisablePowerSlot later finds the entry by
            // comparing it with the power's name. Entries of disabled powers are therefore built
            // as well, but hidden and left out of the count.
            entry->setName(power->Name);
            if (const auto element = entry->getComponent<powerSlotElement>()) {
                auto& info = *element->slotInfo;
                info.Name = power->Name;
                info.powerInfo = power;
                if (info.powerIcon) info.powerIcon->setTexture(power->texture);
                info.slotActive = true;
            }
            powersListElements.add(entry);
            if (power->powerEnabled)
                numberOfEnabledPowers++;
            else
                entry->setActive(false);
        }
        powersListElement->setActive(false);
    }

    if (powerListWheelElement && powersSlotsWheel) {
        for (int i = 0; i < numberOfPowerSlots; i++) {
            const auto slot = instantiate(powerListWheelElement, {.parent = powersSlotsWheel});
            slot->setName(fmt::format("Power Slot {}", i + 1));
            slot->transform()->setLocalScale(Vec3::one);
            slot->transform()->setPosition(powerListWheelElement->transform()->position());
            if (const auto element = slot->getComponent<powerSlotElement>()) powerSlotInfoList.add(element->slotInfo);
        }
        // The template is hidden after the copying is done, so that the copies are made from an
        // active object.
        powerListWheelElement->setActive(false);
    }

    if (powerListScrollBar) powerListScrollBar->setValue(1);
    // The resting rotation is kept because pointSlot builds the wheel's tilt on top of it.
    if (powersSlotsWheel) mStart = powersSlotsWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
    updateSlotsInfo(false);
    // The flag falls after the first layout, so later layouts refresh the slots by number key
    // instead of handing out the powers afresh.
    initializingPowerSlots = false;
}

// Opening and closing

void powersListManager::inputOpenOrClosePowersWheel(bool openPowersWheel)
{
    if (!powerListManagerEnabled || (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused())) return;
    selectPowersSlots();
}

void powersListManager::inputEditPowerSlots()
{
    if (!powerListManagerEnabled || (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused())) return;
    editPowersSlots();
}

// The pause manager and the player controller are optional and block nothing when absent, whereas
// a missing powers manager forbids opening. The toggle methods also let an already open menu
// through, so closing does not depend on these conditions.
bool powersListManager::canBeOpened() const
{
    if (pauseManager && pauseManager->isGamePaused()) return false;
    if (playerControllerManager && playerControllerManager->isUsingDevice()) return false;
    if (!powerListManagerEnabled || !powersManager || !powersManager->isPowersModeActive()) return false;
    if (playerControllerManager && playerControllerManager->isPlayerMenuActive()) return false;
    return !(playerControllerManager && playerControllerManager->iscloseCombatAttackInProcess());
}

void powersListManager::selectPowersSlots()
{
    if (!(canBeOpened() || selectingPower) || editingPowers) return;

    selectingPower = !selectingPower;
    // The enlarged slot returns to its regular size at once, without the gradual change, since the
    // wheel is hidden a few lines below.
    if (!selectingPower && changeCurrentSlotSize && closestSlot) changeSlotSize(closestSlot, true, 0, false);

    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(
            selectingPower, powersSlotsMenu ? powersSlotsMenu->transform() : Ref<Transform>(), useBlurUIPanel);
    showObject(completePowersWheel, selectingPower);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(menuName, selectingPower, true);
        pauseManager->enableOrDisablePlayerMenu(selectingPower, false, false);
    }
    if (powersSlotsWheel) powersSlotsWheel->setLocalRotation(Quat::identity);
    if (slotArrow) slotArrow->transform()->setLocalRotation(Quat::identity);

    if (selectingPower) {
        updateSlotsInfo(false);
        // With nothing to show the layout has closed the wheel again: the opening ends there, and slows no time.
        if (!selectingPower) return;
        // The finger that holds the panel is the second one while the other steers; alone, it is the first.
        Vec2 start = Input::mousePosition();
        if (touchPlatform && Input::touchCount() > 0) start = Input::touch(Input::touchCount() > 1 ? 1 : 0).position;
        initialTouchPosition = atZeroDepth(start);
        if (slowDownTimeWhenMenuActive && timeBulletManager && !(pauseManager && pauseManager->isGamePaused()) &&
            Time::delta() != 0) {
            timeBulletManager->setTimeValues(true, timeScaleWhenMenuActive);
            // Remembers that the wheel really started the slow motion. Closing resets the time
            // scale just in that case and so leaves alone a slow motion that something else has
            // started.
            wheelSlowedTime = true;
        }
    } else {
        isFirstPowerSelected = false;
        // The wheel always undoes its own slow motion, whatever the frame time is now: at a scale of 0 it is 0.
        if (wheelSlowedTime && timeBulletManager) timeBulletManager->setTimeValues(false, 1);
        wheelSlowedTime = false;
        // In this mode the choice is made on closing, from the slot last pointed at. With no slot
        // pointed at, the current power stays as it was.
        if (selectPowerOnMenuClose && closestSlot) selectPower(closestSlot);
    }

    // The slots are forgotten last, because the size reset and the selection on closing both still
    // need closestSlot.
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
}

void powersListManager::editPowersSlots()
{
    if (!(canBeOpened() || editingPowers) || selectingPower) return;
    if (!powersManager || powersManager->getNumberOfPowersAvailable() < 1) return;

    editingPowers = !editingPowers;
    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(
            editingPowers, powersSlotsMenu ? powersSlotsMenu->transform() : Ref<Transform>(), useBlurUIPanel);
    showObject(completePowersList, editingPowers);
    showObject(completePowersWheel, editingPowers);
    if (pauseManager) pauseManager->setIngameMenuOpenedState(menuName, editingPowers, true);
    // The arrow belongs to pointing, so it is hidden for the editor and restored when the editor
    // closes.
    showObject(slotArrow, !editingPowers);
    if (currentPowerNameText) currentPowerNameText->setText("");
    if (pauseManager) pauseManager->enableOrDisablePlayerMenu(editingPowers, false, false);
    if (powersSlotsWheel) powersSlotsWheel->setLocalRotation(Quat::identity);
    if (editingPowers) updateSlotsInfo(true);
}

void powersListManager::closePowerListManagerMenus()
{
    // Both calls are toggles, so each needs its flag tested first: without the test, closing would
    // open a menu that was shut.
    if (editingPowers) editPowersSlots();
    if (selectingPower) selectPowersSlots();
}

// Slots

void powersListManager::selectPower(const Shared<powerSlotInfo>& slot)
{
    // An empty slot changes nothing, neither the current power nor the marks. Otherwise the marks
    // are set by power name across the whole ring, which also clears the mark of the slot chosen
    // before.
    if (!slot || !slot->powerInfo || !powersManager) return;
    powersManager->setPower(slot->powerInfo);
    for (const auto& other : powerSlotInfoList) {
        if (other->currentPowerSelectedIcon)
            other->currentPowerSelectedIcon->setActive(other->powerInfo &&
                                                       other->powerInfo->Name == slot->powerInfo->Name);
    }
}

// Follows a change of current power: it moves the mark, updates the name text and passes the name
// on to the powers manager. A power that sits on no slot still becomes current there, but leaves
// no mark and an empty name text. A null power leaves everything as it is.
void powersListManager::updateCurrentSelectedPowerSlotIcon(const Shared<otherPowers::Powers>& power)
{
    if (!power) return;
    bool matched = false;
    for (const auto& slot : powerSlotInfoList) {
        const bool same = slot->powerInfo && slot->powerInfo->Name == power->Name;
        if (slot->currentPowerSelectedIcon) slot->currentPowerSelectedIcon->setActive(same);
        matched = matched || same;
    }
    if (currentPowerNameText) currentPowerNameText->setText(matched ? power->Name : std::string());
    if (showDebugPrint) Log::info("Set current power selected {}", power->Name);
    if (powersManager) powersManager->setCurrentPowerByName(power->Name);
}

// Writes in both directions: the slot takes the power's name, icon and reference, and the power
// takes the slot's number key and the assigned flag. The slot's numberKey must therefore already
// be right when this is called; updateSlotsInfo sets it for the slots it shows.
void powersListManager::assignPowerToSlot(const Shared<otherPowers::Powers>& power, const Shared<powerSlotInfo>& slot,
                                          bool assigned)
{
    if (!power || !slot) return;
    slot->Name = power->Name;
    slot->powerInfo = power;
    power->numberKey = slot->numberKey;
    if (slot->powerNumberKeyText) slot->powerNumberKeyText->setText(fmt::format("{}", slot->numberKey));
    if (power->texture && slot->powerIcon) slot->powerIcon->setTexture(power->texture);
    const bool current =
        powersManager && powersManager->currentPower && powersManager->currentPower->Name == power->Name;
    if (slot->currentPowerSelectedIcon) slot->currentPowerSelectedIcon->setActive(current);
    if (current && currentPowerNameText) currentPowerNameText->setText(power->Name);
    slot->slotActive = true;
    showObject(slot->slot, true);
    slot->slotWithPowerAssigned = assigned;
    power->powerAssigned = assigned;
    if (showDebugPrint) Log::info("{} {}", power->Name, slot->numberKey);
}

// Powers are compared by name, and empty slots never match. dropDraggedSlot uses this to keep a
// power from the list off a second slot.
bool powersListManager::checkDuplicatedSlot(std::string_view powerName) const
{
    for (const auto& slot : powerSlotInfoList) {
        if (slot->powerInfo && slot->powerInfo->Name == powerName) return true;
    }
    return false;
}

void powersListManager::enableOrDisablePowerSlot(std::string_view powerName, bool state)
{
    // The enabled count moves by one for a matching entry, whatever state the entry was in before.
    // updateSlotsInfo later uses that count as the limit for the ring when it adjusts its size.
    for (const auto& entry : powersListElements) {
        if (!entry || entry->name() != powerName) continue;
        entry->setActive(state);
        numberOfEnabledPowers += state ? 1 : -1;
    }
}

// Works in three steps: it decides how many slots the ring has and the angle between them, brings
// the slots' powers up to date, then places and shows the slots. If no slot ends up with a power,
// the last step is skipped.
void powersListManager::updateSlotsInfo(bool isEditingPowers)
{
    if (!powersManager) return;
    const auto& powers = powersManager->shootsettings.powersList;
    const int slotCount = static_cast<int>(powerSlotInfoList.size());

    int n = numberOfPowerSlots;
    if (adjustSlotNumberToAmountOfPowers) {
        // The ring is limited by the slots, the available powers and the enabled powers. With 8
        // slots, 5 powers available and 4 enabled, n starts as 5, is cut to 4, and the slots stand
        // 90 degrees apart. While editing, the enabled count is used directly.
        numberOfEnabledPowers = Math::min(numberOfEnabledPowers, numberOfPowerSlots);
        n = Math::min(numberOfPowerSlots, powersManager->getNumberOfPowersAvailable());
        if (n > numberOfEnabledPowers || isEditingPowers) n = numberOfEnabledPowers;
        numberOfCurrentPowers = n;
    }
    // With no slot to show the ring has no angle to share out.
    anglePerSlot = n > 0 ? 360.0f / n : 0;
    currentAngle = 0;

    bool anySlotWithPower = false;
    if (initializingPowerSlots) {
        // The first layout packs the enabled powers into consecutive slots and renumbers them.
        // Three enabled powers with the keys 3, -1 and 7 end with 1, -1 and 2: the negative key
        // keeps the second one off the wheel. Powers that find no free slot are marked as
        // unassigned too.
        int next = 0;
        for (const auto& power : powers) {
            if (power->powerEnabled && power->numberKey >= 0 && next < slotCount) {
                const auto& slot = powerSlotInfoList[next];
                slot->Name = power->Name;
                slot->powerInfo = power;
                power->numberKey = next + 1;
                if (slot->powerIcon) slot->powerIcon->setTexture(power->texture);
                slot->slotWithPowerAssigned = true;
                const bool current = powersManager->currentPower == power;
                if (slot->currentPowerSelectedIcon) slot->currentPowerSelectedIcon->setActive(current);
                if (current && currentPowerNameText) currentPowerNameText->setText(power->Name);
                anySlotWithPower = true;
                next++;
            } else {
                power->powerAssigned = false;
                power->numberKey = -1;
            }
        }
    } else {
        for (int k = 0; k < slotCount; k++) {
            const auto& slot = powerSlotInfoList[k];
            // An empty slot stays empty here, even if some power carries its number; putting a
            // power there is left to assignPowerToSlot.
            if (!slot->powerInfo) continue;
            const int index = powersManager->getPowerIndexByNumberKey(k + 1);
            if (index < 0) continue;
            const auto& power = powers[index];
            slot->Name = power->Name;
            slot->powerInfo = power;
            if (slot->powerIcon) slot->powerIcon->setTexture(power->texture);
            const bool current = powersManager->currentPower == power;
            if (slot->currentPowerSelectedIcon) slot->currentPowerSelectedIcon->setActive(current);
            if (current && currentPowerNameText) currentPowerNameText->setText(power->Name);
            anySlotWithPower = true;
        }
    }
    if (!anySlotWithPower) {
        Log::warning("WARNING: the power wheel has no power on its slots");
        // Called from the opening wheel, this toggles it shut again, and selectPowersSlots notices
        // that by its own flag once the layout returns.
        if (selectingPower) selectPowersSlots();
        return;
    }

    int shownWithPower = 0;
    for (int i = 0; i < slotCount; i++) {
        const auto& slot = powerSlotInfoList[i];
        bool shown = !adjustSlotNumberToAmountOfPowers;
        // The editor shows the first positions whether filled or not, so there are empty slots to
        // drop on. The wheel skips empty slots and closes the gap: with 3 current powers on slots
        // 1, 3 and 4, these stand at 0, 120 and 240 degrees and keep their numbers.
        if (adjustSlotNumberToAmountOfPowers) {
            if (isEditingPowers)
                shown = i < numberOfCurrentPowers;
            else
                shown = slot->powerInfo && shownWithPower < numberOfCurrentPowers;
        }
        if (!shown) {
            slot->slotActive = false;
            showObject(slot->slot, false);
            continue;
        }
        if (slot->powerInfo) shownWithPower++;
        slot->numberKey = i + 1;
        if (slot->powerNumberKeyText) slot->powerNumberKeyText->setText(fmt::format("{}", slot->numberKey));
        if (slot->slot) slot->slot->transform()->setLocalRotation(Quat::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        // The number and the icon get a world rotation of zero, which keeps them upright although
        // their slot has just been turned around the ring.
        if (slot->powerNumberKeyIcon) slot->powerNumberKeyIcon->setRotation(Quat::identity);
        if (slot->powerIcon) slot->powerIcon->transform()->setRotation(Quat::identity);
        slot->slotActive = true;
        showObject(slot->slot, true);
        if (!slot->powerInfo) {
            if (slot->powerIcon) slot->powerIcon->setTexture(nullptr);
            if (slot->powerNumberKeyText) slot->powerNumberKeyText->setText("");
        }
    }
}

void powersListManager::changeSlotSize(const Shared<powerSlotInfo>& slot, bool setRegularSize, float sizeMultiplier,
                                       bool smoothSizeChange)
{
    if (!slot || !slot->slotCenter) return;
    // An earlier size change is stopped first; otherwise two routines could pull the same slot
    // towards different sizes.
    if (slot->sizeCoroutine) stopRoutine(slot->sizeCoroutine);
    const Vec3 target = setRegularSize ? Vec3::one : Vec3::one * sizeMultiplier;
    if (!smoothSizeChange) {
        slot->slotCenter->setLocalScale(target);
        return;
    }
    slot->sizeCoroutine = startRoutine(resizeSlot(slot->slotCenter, target));
}

// Moves the scale towards its target at a constant speed, frame by frame, and ends by itself if
// the slot's transform is gone. changeCurrentSlotMultiplier serves as the speed here and as the
// enlarged size in pointSlot. At 1.2 the scale has to cover about 0.35 from one to 1.2 on three
// axes, which takes roughly 0.29 seconds.
Routine powersListManager::resizeSlot(Ref<Transform> slotCenter, Vec3 targetScale)
{
    while (slotCenter && (slotCenter->localScale() - targetScale).lengthSquared() >= 1e-10f) {
        // A speed of 0 would never get there: the slot takes its size at once.
        if (changeCurrentSlotMultiplier <= 0) {
            slotCenter->setLocalScale(targetScale);
            break;
        }
        slotCenter->setLocalScale(
            Vec3::moveTowards(slotCenter->localScale(), targetScale, Time::delta() * changeCurrentSlotMultiplier));
        co_await Wait::nextFrame();
    }
}

void powersListManager::playSound(const Shared<AudioElement>& sound)
{
    if (sound) AudioPlayer::PlayOneShot(sound, object());
}

void powersListManager::setTouchingMenuPanelState(bool state)
{
    fingerPressingTouchPanel = state;
    if (state) {
        const float now = Time::now();
        // A second press within doubleTapTime toggles the editor. The counter then reaches 2 and
        // clears the stored time, so a quick third press starts a new pair instead of toggling
        // again. With a limit of 0.3, presses at 10.0, 10.2 and 10.4 toggle once, at 10.2.
        if (now - lastButtonTime < doubleTapTime) {
            lastButtonTime = 0;
            editPowersSlots();
        }
        lastButtonTime = now;
        tapCount++;
        if (tapCount >= 2) {
            tapCount = 0;
            lastButtonTime = 0;
        }
    }
    if (pauseManager) pauseManager->setIgnoreDisableTouchZoneListState(fingerPressingTouchPanel);
}

int powersListManager::getPowerByNumberKeyIndex(int numberKey) const
{
    // Without a powers manager the answer is -1, the same value that updateSlotsInfo treats as no
    // power found.
    return powersManager ? powersManager->getPowerIndexByNumberKey(numberKey) : -1;
}

// The frame

void powersListManager::onUpdate()
{
    if (usedByAI) return;
    // With touch controls the loop must also run while both menus are closed, because holding a
    // finger on the panel is what opens the wheel.
    if (!selectingPower && !editingPowers && !(pauseManager && pauseManager->useTouchControls)) return;

    const int realTouches = Input::touchCount();
    // Off touch platforms the mouse is added as one more finger after the real ones. With no real
    // touches the loop then runs once, for the mouse alone.
    const int touchCount = realTouches + (touchPlatform ? 0 : 1);
    for (int i = 0; i < touchCount; i++) {
        currentTouch = (!touchPlatform && i == realTouches) ? touchJoystick::convertMouseIntoFinger() : Input::touch(i);
        currentTouchPosition = currentTouch.position;

        if (currentTouch.phase == TouchPhase::Began) {
            touching = true;
            if (fingerPressingTouchPanel) {
                touchingScreenCenter = true;
                initialTouchPosition = atZeroDepth(currentTouch.position);
                lastTimeTouching = Time::now();
            }
            if (editingPowers && pickSlot()) return;
        }

        if ((currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary) &&
            editingPowers && buttonToMove)
            buttonToMove->transform()->setPosition(atZeroDepth(currentTouch.position));

        if (currentTouch.phase == TouchPhase::Ended || currentTouch.phase == TouchPhase::Canceled) {
            touching = false;
            touchingScreenCenter = false;
            // A drop is settled before anything else on release. For an open wheel the release is
            // the confirmation: it closes the wheel, which selects the pointed slot if selection
            // waits for closing.
            if (editingPowers && buttonToMove) dropDraggedSlot();
            if (selectingPower) selectPowersSlots();
            fingerPressingTouchPanel = false;
        }

        if (selectingPower)
            pointSlot();
        else
            showObject(slotArrow, false);

        // Opens the wheel once a press that began on the panel has lasted longer than holdTapTime.
        // Lifting the finger earlier clears both flags and cancels it.
        if (touching && touchingScreenCenter && !selectingPower && Time::now() > lastTimeTouching + holdTapTime)
            selectPowersSlots();
    }

    if (Time::now() > lastButtonTime + doubleTapTime) tapCount = 0;
}

// Looks for an icon under the finger, first on the ring and then in the list, and starts dragging
// a copy of it. The result is true for a pick from the ring, and onUpdate then ends its frame.
bool powersListManager::pickSlot()
{
    Widgets::raycast(currentTouch.position, captureRaycastResults);
    const Ref<Transform> dragParent = powersSlotsMenu ? powersSlotsMenu->transform()->parent() : nullptr;
    const auto startDragging = [&](Ref<SceneObject> icon, const WidgetHit& under) {
        buttonToMove = instantiate(icon, {.parent = dragParent});
        buttonToMove->transform()->setPosition(under.worldPosition);
        buttonToMoveRectTransform = buttonToMove->transform().as<RectTransform>();
    };
    for (const WidgetHit& under : captureRaycastResults) {
        for (const auto& slot : powerSlotInfoList) {
            if (!slot->slotActive || !slot->powerInfo || !slot->powerIcon || slot->powerIcon->object() != under.object)
                continue;
            startDragging(under.object, under);
            // Just the picture is taken off the slot. Its powerInfo stays until the drop, which
            // needs it to know what is being moved and from where.
            slot->powerIcon->setTexture(nullptr);
            slotSelected = under.object;
            currentPowerSlotSelected = slot;
            slotDraggedFromWheel = true;
            return true;
        }
    }
    // A power taken from the list lets the rest of the frame run.
    for (const WidgetHit& under : captureRaycastResults) {
        for (const auto& entry : powersListElements) {
            const auto element = entry ? entry->getComponent<powerSlotElement>() : nullptr;
            if (!element || !element->slotInfo->powerIcon || element->slotInfo->powerIcon->object() != under.object)
                continue;
            startDragging(under.object, under);
            currentPowerSlotSelected = element->slotInfo;
            slotDraggedFromWheel = false;
            return false;
        }
    }
    return false;
}

void powersListManager::dropDraggedSlot()
{
    Widgets::raycast(currentTouch.position, captureRaycastResults);
    currentPowerSlotFound = nullptr;
    slotDroppedOnWheel = false;
    for (const WidgetHit& under : captureRaycastResults) {
        // The dragged copy lies under the finger itself and must not hide the slot beneath it.
        if (under.object == buttonToMove) continue;
        for (const auto& slot : powerSlotInfoList) {
            if (!slot->slotActive || !slot->powerIcon || slot->powerIcon->object() != under.object) continue;
            slotFound = under.object;
            currentPowerSlotFound = slot;
            slotDroppedOnWheel = true;
            break;
        }
        if (currentPowerSlotFound) break;
    }

    // The power is held here before any slot changes, since emptySource clears the reference in
    // the slot it came from.
    const auto dragged = currentPowerSlotSelected ? currentPowerSlotSelected->powerInfo : nullptr;
    const auto emptySource = [&] {
        if (!currentPowerSlotSelected) return;
        // assignPowerToSlot also writes the number key and the assigned flag into the power it is
        // given. A throwaway power takes those writes, so the real one keeps the values it has
        // just received from its new slot.
        auto empty = makeShared<otherPowers::Powers>();
        assignPowerToSlot(empty, currentPowerSlotSelected, false);
        currentPowerSlotSelected->powerInfo = nullptr;
        currentPowerSlotSelected->Name.clear();
        if (currentPowerSlotSelected->powerIcon) currentPowerSlotSelected->powerIcon->setTexture(nullptr);
        if (currentPowerSlotSelected->currentPowerSelectedIcon)
            currentPowerSlotSelected->currentPowerSelectedIcon->setActive(false);
    };

    if (currentPowerSlotFound && dragged) {
        const auto target = currentPowerSlotFound;
        // A power from the list is refused if its name is already on the ring. One dragged from
        // the ring is naturally found there, in its own slot, so it passes regardless.
        if (!checkDuplicatedSlot(dragged->Name) || slotDraggedFromWheel) {
            const bool occupied = static_cast<bool>(target->powerInfo);
            // The displaced power must be saved before assignPowerToSlot overwrites the slot,
            // because the powers manager still has to be told that it has left the wheel.
            if (occupied) previousPower = target->powerInfo;
            const bool sameSlot = slotDraggedFromWheel && target == currentPowerSlotSelected;
            assignPowerToSlot(dragged, target, true);
            bool draggedBecomesCurrent = false;
            if (slotDraggedFromWheel) {
                // Dropped back where it came from, the power has had its icon restored by the
                // assignment above. The source must not be emptied then, as it is also the target.
                if (sameSlot) {
                    if (showDebugPrint) Log::info("change to the same");
                } else if (occupied) {
                    if (showDebugPrint) Log::info("changed to occupied");
                    if (powersManager) powersManager->changePowerState(previousPower, -1, false, -1);
                    emptySource();
                } else {
                    if (showDebugPrint) Log::info("changed to empty");
                    emptySource();
                }
            } else if (powersManager) {
                if (occupied) {
                    if (showDebugPrint) Log::info("set in occupied");
                    powersManager->changePowerState(previousPower, -1, false, -1);
                    powersManager->changePowerState(dragged, target->numberKey, true, 1);
                    draggedBecomesCurrent = true;
                } else {
                    if (showDebugPrint) Log::info("set in empty");
                    powersManager->changePowerState(dragged, target->numberKey, true, 1);
                }
            }
            // The hub's current power as the drop has left it: a displaced current power has handed its place on.
            updateCurrentSelectedPowerSlotIcon(draggedBecomesCurrent ? dragged
                                               : powersManager       ? powersManager->currentPower
                                                                     : nullptr);
        } else if (showDebugPrint) {
            Log::info("power already added");
        }
    } else if (slotDraggedFromWheel && dragged) {
        if (showDebugPrint) Log::info("power removed");
        if (powersManager) powersManager->changePowerState(dragged, -1, false, -1);
        emptySource();
        if (powersManager && powersManager->currentPower) {
            // The marks are worked out again from the manager's current power, as it may differ
            // from the one before the removal.
            for (const auto& slot : powerSlotInfoList) {
                if (slot->currentPowerSelectedIcon)
                    slot->currentPowerSelectedIcon->setActive(slot->powerInfo && slot->powerInfo->Name ==
                                                                                     powersManager->currentPower->Name);
            }
        }
    }

    if (buttonToMove) destroy(buttonToMove);
    buttonToMove = nullptr;
    buttonToMoveRectTransform = nullptr;
    slotDraggedFromWheel = false;
    slotDroppedOnWheel = false;
    currentPowerSlotSelected = nullptr;
    slotFound = nullptr;
    slotSelected = nullptr;
}

void powersListManager::pointSlot()
{
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    if (slotArrow) {
        const auto arrow = slotArrow->transform().as<RectTransform>();
        const Vec2 at = arrow ? arrow->anchoredPosition() : Vec2();
        // The angle is measured from the screen centre, shifted by the arrow's anchor, and reduced
        // by a quarter turn because the unrotated arrow points up. A finger straight above gives
        // 90 - 90 = 0 degrees, and one straight to the right gives 0 - 90 = -90.
        currentArrowAngle = Math::atan2(currentTouchPosition.y - at.y - screenHeight / 2,
                                        currentTouchPosition.x - at.x - screenWidth / 2) -
                            Math::pi / 2;
        slotArrow->transform()->setLocalRotation(Quat::euler(0, 0, currentArrowAngle * Math::radToDeg));
    }

    currentDistance = Vec3::distance(atZeroDepth(currentTouchPosition), initialTouchPosition);
    // Within this distance of the starting point the arrow turns but no slot is picked, so a small
    // tremble of the finger leaves the earlier choice alone.
    if (currentDistance <= distanceFromCenterToSelectPower) return;
    showObject(slotArrow, true);

    if (powersSlotsWheel && screenWidth > 0 && screenHeight > 0) {
        const Vec2 half{screenWidth / 2, screenHeight / 2};
        // The finger's place becomes -1 to 1 on both axes, with 0 at the centre: on a screen 1920
        // wide, x = 1440 gives (1440 - 960) / 960 = 0.5. The tilt then approaches this value
        // gradually, and the clamped step keeps it from overshooting in a long frame.
        const Vec2 p{Math::clamp((currentTouchPosition.x - half.x) / half.x, -1.0f, 1.0f),
                     Math::clamp((currentTouchPosition.y - half.y) / half.y, -1.0f, 1.0f)};
        const float t = Math::clamp01(Time::delta() * rotationHUDSpeed);
        mRot = mRot + (p - mRot) * t;
        powersSlotsWheel->setLocalRotation(mStart * Quat::euler(mRot.y * range.y, -mRot.x * range.x, 0));
    }

    if (!slotArrowIcon) return;
    Shared<powerSlotInfo> nearest;
    float nearestDistance = Math::infinity;
    // The pick is the visible slot whose icon lies nearest to the arrow's icon, so it relies on
    // the arrow having been turned earlier in this call. The strict comparison leaves a tie to the
    // earlier slot.
    for (const auto& slot : powerSlotInfoList) {
        if (!slot->slotActive || !slot->powerIcon) continue;
        const float distance = Vec3::distance(slot->powerIcon->transform()->position(), slotArrowIcon->position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = slot;
        }
    }
    closestSlot = nearest;
    if (!closestSlot) return;

    // Resizing, name and sound belong to the moment the pointed slot changes. Without this test
    // the sound and the resize routine would start again in each frame.
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize) {
            if (previousClosestSlot) changeSlotSize(previousClosestSlot, true, 0, true);
            changeSlotSize(closestSlot, false, changeCurrentSlotMultiplier, true);
        }
        previousClosestSlot = closestSlot;
        if (!closestSlot->Name.empty() && currentPowerNameText) currentPowerNameText->setText(closestSlot->Name);
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }

    const bool differs = !powersManager || powersManager->currentPower != closestSlot->powerInfo;
    // If selection does not wait for closing, the power is set as soon as the pointed one differs
    // from the current one. The first slot pointed at after opening is selected even when it is
    // already current; closing the wheel clears that flag again.
    if (differs || !isFirstPowerSelected) {
        isFirstPowerSelected = true;
        if (!selectPowerOnMenuClose) selectPower(closestSlot);
    }
}

}
