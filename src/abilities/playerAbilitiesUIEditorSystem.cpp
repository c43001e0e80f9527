/*
 * Runs an edit session from opening to closing: opening builds or refreshes the list and moves the
 * wheel into the panel, and closing hands the wheel back to its original parent. While the panel
 * is open, each frame feeds the touches to a press, drag and release sequence: pickSlot makes a
 * copy of the slot under the finger, onUpdate moves that copy, and dropSlot decides by the panel
 * beneath the release. moveAbility then writes the choice to the ability itself and passes it on
 * to the list and the wheel. List slots, abilities and the index passed to moveAbility share one
 * numbering, so their order must stay the same.
 */
#include "abilities/playerAbilitiesUIEditorSystem.h"

#include "abilities/abilityInfo.h"
#include "abilities/playerAbilitiesSystem.h"
#include "input/touch/touchJoystick.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/Layout.h"

namespace Torvane {

using abilitySlotInfo = playerAbilitiesUISystem::abilitySlotInfo;

void playerAbilitiesUIEditorSystem::onStart()
{
    // Read once here; onUpdate uses it to decide whether the mouse counts as a finger.
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void playerAbilitiesUIEditorSystem::debugPrint(std::string_view message) const
{
    if (showDebugPrint) Log::info("{}", message);
}

// ---- Opening and closing ----

void playerAbilitiesUIEditorSystem::openOrCloseAbilitiesUIEditor(bool state)
{
    // Repeating the current state does nothing, so the wheel is not reparented and the scroll
    // position is kept.
    if (state == abilitiesUIEditorActive) return;
    abilitiesUIEditorActive = state;
    if (abilitiesUIEditorObject) abilitiesUIEditorObject->setActive(state);

    if (state) {
        updateAbilitiesUIEditorValues();
        if (mainAbilitiesWheelTransform && abilitiesWheelPosition) {
            // The wheel is borrowed, not copied. Position and scale are set after the parent
            // because both are local to it.
            mainAbilitiesWheelTransform->setParent(abilitiesWheelPosition);
            mainAbilitiesWheelTransform->setLocalPosition(Vec3::zero);
            mainAbilitiesWheelTransform->setLocalScale(Vec3::one * abilitiesWheelScale);
            mainAbilitiesWheelTransform->object()->setActive(true);
        }
        if (mainPlayerAbilitiesUISystem) mainPlayerAbilitiesUISystem->updateSlotsInfo();
        if (mainAbilitiesWheelTransform)
            if (const Ref<CanvasGroup> group = mainAbilitiesWheelTransform->getComponent<CanvasGroup>())
                group->setAlpha(1);
        resetScroll(fullAbilitiesUIEditorScrollbar);
        resetInventorySlotsRectTransform();
    } else if (mainAbilitiesWheelTransform) {
        // Undoes the opening: back to the original parent, at full scale, and hidden, since the
        // panel had switched it on.
        mainAbilitiesWheelTransform->setParent(originalAbilitiesWheelParent);
        mainAbilitiesWheelTransform->setLocalPosition(Vec3::zero);
        mainAbilitiesWheelTransform->setLocalScale(Vec3::one);
        mainAbilitiesWheelTransform->object()->setActive(false);
    }

    // The extra elements are the inverse of the panel: off while it is open, on again once it
    // closes.
    if (mainPlayerAbilitiesUISystem) mainPlayerAbilitiesUISystem->enableOrDisableExtraElementsOnAbilitiesUI(!state);
}

// ---- The list ----

void playerAbilitiesUIEditorSystem::updateAbilitiesUIEditorValues()
{
    if (!mainPlayerAbilitiesSystem) return;
    const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;

    // The slots are built once. If the template or the content is unset, the flag stays false and
    // a later call tries again.
    if (!fullAbilitiesUIEditorContentCreated && abilityListElement && fullAbilitiesUIEditorContent) {
        fullAbilitiesUIEditorContentCreated = true;
        const Vec3 templatePosition = abilityListElement->transform()->position();
        for (int i = 0; i < abilities.size(); i++) {
            const Ref<SceneObject> slot = instantiate(abilityListElement, {.parent = fullAbilitiesUIEditorContent});
            slot->setName("Ability Slot " + toText(i + 1));
            slot->transform()->setPosition(templatePosition);
            slot->transform()->setLocalScale(Vec3::one);
            const Ref<abilitySlotElement> element = slot->getComponent<abilitySlotElement>();
            // A slot with the element component shares that component's record, so changes here
            // reach it too; without one, a fresh record stands in. A null ability still gets its
            // slot, which keeps slot i paired with ability i.
            const Shared<abilitySlotInfo> info = element ? element->slotInfo : makeShared<abilitySlotInfo>();
            info->slot = slot;
            if (abilities[i]) {
                info->Name = abilities[i]->Name;
                if (info->abilityIcon) info->abilityIcon->setTexture(abilities[i]->abilityTexture);
            }
            info->abilityIndex = i;
            abilitySlotInfoList.add(info);
        }
        abilityListElement->setActive(false);
    }

    // Bounded by both lists: slots are built once, so an ability added afterwards has no slot to
    // update.
    for (int i = 0; i < abilities.size() && i < abilitySlotInfoList.size(); i++) {
        const Ref<abilityInfo>& ability = abilities[i];
        const Shared<abilitySlotInfo>& slot = abilitySlotInfoList[i];
        if (!ability || !ability->abilityEnabled) {
            slot->slotVisible = false;
        } else if (!slot->slotActive && ability->abilityVisibleOnWheelSelection) {
            // Visibility is derived from the wheel flag just once, when the slot first becomes
            // active; from then on moveAbility keeps it current. An ability already on the wheel
            // starts hidden in the list.
            slot->slotActive = true;
            slot->slotVisible = !ability->abilityCanBeShownOnWheelSelection;
        }
    }
    for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList)
        if (slot->slot) slot->slot->setActive(slot->slotVisible);
}

// ---- Dragging ----

void playerAbilitiesUIEditorSystem::onUpdate()
{
    if (!abilitiesUIEditorActive) return;

    // Off a phone the mouse is one finger more.
    const int touchCount = Input::touchCount() + (touchPlatform ? 0 : 1);
    // Real touches come first and the mouse takes the last index. With no touches off a phone the
    // count is 1, and index 0 equals the touch count of 0, so it reads the mouse.
    for (int i = 0; i < touchCount; i++) {
        const Touch touch =
            (!touchPlatform && i == Input::touchCount()) ? touchJoystick::convertMouseIntoFinger() : Input::touch(i);
        currentTouchPosition = Vec3(touch.position.x, touch.position.y, 0);

        if (touch.phase == TouchPhase::Began) {
            touching = true;
            movingSlotFromFullAbilitiesPanel = false;
            movingSlotFromCurrentAbilitiesPanel = false;
            pickSlot(touch.position);
            // A successful pick ends this frame's work; the copy starts to follow the finger on
            // the next update.
            if (buttonToMove) return;
        }
        if ((touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) && buttonToMove)
            buttonToMove->transform()->setPosition(currentTouchPosition);
        // The touching flag limits this to one drop per press, as dropSlot clears it.
        if ((touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) && touching)
            dropSlot(touch.position);
    }
}

// Walks the hits in raycast order and takes the first that matches a slot, trying the list before
// the wheel for each hit. With no match nothing is picked up and the drop ends early.
void playerAbilitiesUIEditorSystem::pickSlot(Vec2 touchPosition)
{
    Widgets::raycast(touchPosition, captureRaycastResults);
    const Ref<Transform> dragParent =
        abilitiesUIEditorObject ? abilitiesUIEditorObject->transform()->parent() : nullptr;
    const auto startDragging = [&](Ref<SceneObject> original, const WidgetHit& under,
                                   const Shared<abilitySlotInfo>& slot) {
        // The original stays where it is and a copy is dragged, so a cancelled move needs no
        // restoring. The copy hangs beside the panel object, under the same parent.
        buttonToMove = instantiate(original, {.parent = dragParent});
        buttonToMove->transform()->setPosition(under.worldPosition);
        buttonToMoveRectTransform = buttonToMove->transform().as<RectTransform>();
        currentSlotSelected = slot;
    };

    for (const WidgetHit& under : captureRaycastResults) {
        for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList) {
            if (!slot->slotActive || slot->slot != under.object) continue;
            startDragging(slot->slot, under, slot);
            movingSlotFromFullAbilitiesPanel = true;
            debugPrint("slot found from full panel");
            return;
        }

        if (!mainPlayerAbilitiesUISystem) continue;
        wheelSlotInfoList = mainPlayerAbilitiesUISystem->getAbilitySlotInfoList();
        for (const Shared<abilitySlotInfo>& slot : wheelSlotInfoList) {
            // Wheel slots are matched by their icon's object, whereas list slots are matched by
            // the slot object itself.
            if (!slot->slotActive || !slot->abilityIcon || slot->abilityIcon->object() != under.object) continue;
            const Ref<SceneObject> inner = slot->innerSlot ? slot->innerSlot->object() : slot->abilityIcon->object();
            startDragging(inner, under, slot);
            movingSlotFromCurrentAbilitiesPanel = true;
            debugPrint("slot found from current panel");
            return;
        }
    }
}

// Finds the panel under the release, moves the ability if it changed sides, then discards the copy
// and refreshes the list.
void playerAbilitiesUIEditorSystem::dropSlot(Vec2 touchPosition)
{
    touching = false;
    slotDroppedOnFullAbilitiesPanel = false;
    slotDroppedOnCurrentAbilitiesPanel = false;
    // A press that picked nothing stops here, before any raycast or refresh.
    if (!buttonToMove) return;

    const std::string abilityName = currentSlotSelected ? currentSlotSelected->Name : std::string();
    // The index is looked up by name through the wheel's system; -1 means no ability, and
    // moveAbility refuses it.
    const int abilityIndex =
        mainPlayerAbilitiesUISystem ? mainPlayerAbilitiesUISystem->getAbilityIndexByName(abilityName) : -1;

    const bool wheelMode = !mainPlayerAbilitiesUISystem || mainPlayerAbilitiesUISystem->isUseWheelMenuActive();
    const Ref<Transform> wheelZone =
        wheelMode ? currentWheelAbilitiesPanelBackgroundTransform : currentGridAbilitiesPanelBackgroundTransform;
    Widgets::raycast(touchPosition, captureRaycastResults);
    for (const WidgetHit& under : captureRaycastResults) {
        // The dragged copy sits under the finger and may itself be hit, so it is passed over.
        if (under.object == buttonToMove) continue;
        // The list panel wins wherever the two overlap: if the hits are the wheel zone and then
        // this panel, both flags are set, but the list is tested first below.
        if (fullAbilitiesPanelTransform && under.object == fullAbilitiesPanelTransform->object()) {
            slotDroppedOnFullAbilitiesPanel = true;
            break;
        }
        if (wheelZone && under.object == wheelZone->object()) slotDroppedOnCurrentAbilitiesPanel = true;
    }

    bool changed = false;
    if (slotDroppedOnFullAbilitiesPanel) {
        if (movingSlotFromFullAbilitiesPanel)
            debugPrint("slot dropped on full abilities panel and moving slot from full abilities panel");
        if (movingSlotFromCurrentAbilitiesPanel) {
            debugPrint("slot dropped on full abilities panel and moving slot from current abilities panel");
            moveAbility(abilityIndex, false);
            changed = true;
        }
    } else if (slotDroppedOnCurrentAbilitiesPanel) {
        if (movingSlotFromFullAbilitiesPanel) {
            debugPrint("slot dropped on current abilities panel and moving slot from full abilities panel");
            moveAbility(abilityIndex, true);
            changed = true;
        }
        if (movingSlotFromCurrentAbilitiesPanel)
            debugPrint("slot dropped on current abilities panel and moving slot from current abilities panel");
    } else {
        // Letting go outside both panels takes a wheel ability off the wheel, while a list slot
        // simply stays in the list.
        if (movingSlotFromCurrentAbilitiesPanel) {
            debugPrint("slot dropped outside and moving slot from current abilities panel");
            moveAbility(abilityIndex, false);
            changed = true;
        }
        if (movingSlotFromFullAbilitiesPanel)
            debugPrint("slot dropped outside and moving slot from full abilities panel ");
    }

    destroy(buttonToMove);
    // onUpdate and dropSlot both take a set reference to mean a drag is under way, so it must be
    // cleared with the copy.
    buttonToMove = nullptr;
    buttonToMoveRectTransform = nullptr;
    currentSlotSelected = nullptr;
    debugPrint("update full abilities panel");
    updateAbilitiesUIEditorValues();
    if (changed) {
        resetScroll(fullAbilitiesUIEditorScrollbar);
        resetInventorySlotsRectTransform();
    }
    debugPrint("end of press");
}

// Puts an ability on the wheel or takes it off. The flag on the ability is set first, so it is
// already in place when the wheel's slots are refreshed at the end.
void playerAbilitiesUIEditorSystem::moveAbility(int abilityIndex, bool toWheel)
{
    // A name that no wheel slot knows has no ability to move.
    if (!mainPlayerAbilitiesSystem || !mainPlayerAbilitiesSystem->abilityInfoList.hasIndex(abilityIndex)) {
        Log::warning("WARNING: ability index not found");
        return;
    }
    const Ref<abilityInfo>& ability = mainPlayerAbilitiesSystem->abilityInfoList[abilityIndex];
    if (!ability) return;
    ability->setAbilityCanBeShownOnWheelSelectionState(toWheel);
    if (abilitySlotInfoList.hasIndex(abilityIndex)) {
        const Shared<abilitySlotInfo>& listSlot = abilitySlotInfoList[abilityIndex];
        // Set directly because updateAbilitiesUIEditorValues leaves the visibility of an already
        // active slot alone. Moving ability 2 to the wheel hides list slot 2, and the refresh
        // after the drop keeps it hidden.
        listSlot->slotVisible = !toWheel;
        if (listSlot->slot) listSlot->slot->setActive(!toWheel);
    }
    if (!mainPlayerAbilitiesUISystem) return;
    mainPlayerAbilitiesUISystem->checkIfAssignActivatedAbilitiesToFreeDpadSlots(ability->Name, abilityIndex, toWheel);
    mainPlayerAbilitiesUISystem->updateSlotsInfo();
}

// ---- Putting the list back in order ----

void playerAbilitiesUIEditorSystem::resetScroll(Ref<Scrollbar> scrollBarToReset)
{
    if (!scrollBarToReset) return;
    restart(resetScrollRoutine, resetScrollAfterTwoFrames(scrollBarToReset));
}

Routine playerAbilitiesUIEditorSystem::resetScrollAfterTwoFrames(Ref<Scrollbar> scrollBarToReset)
{
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    // Checked again after the wait, since the scrollbar may have gone in those two frames.
    if (scrollBarToReset) scrollBarToReset->setValue(1);
}

void playerAbilitiesUIEditorSystem::resetInventorySlotsRectTransform()
{
    // The layout is rebuilt at once, so the list closes up around shown and hidden slots before
    // the delayed scroll.
    if (fullAbilitiesUIEditorContent) Layout::rebuildNow(fullAbilitiesUIEditorContent);
    restart(resetSlotsRoutine, scrollToTopAfterTwoFrames());
}

Routine playerAbilitiesUIEditorSystem::scrollToTopAfterTwoFrames()
{
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    // 1 is the top of the list and 0 the bottom.
    if (fullAbilitiesUIEditorListScrollRect) fullAbilitiesUIEditorListScrollRect->setVerticalNormalizedPosition(1);
}

}
