/*
 * Runs the menu in which a player picks the current ability, as a wheel or a grid, along with the
 * d-pad quick slots and the icon of the current ability. At start-up each ability of the
 * character's ability system gets one menu slot, and the first update fills the quick slots from
 * those abilities. While the menu is open, each frame turns the pointer position into the nearest
 * slot, and that slot is selected at once or on closing, depending on a setting. A quick-slot
 * press uses its ability when the menu is closed and assigns the highlighted ability to that quick
 * slot when it is open. Two pieces of shared state keep these apart: whether the menu is open, and
 * which quick slot is held down, with -1 for none.
 */
#include "abilities/playerAbilitiesUISystem.h"

#include "abilities/abilityInfo.h"
#include "abilities/internal/decimalText.h"
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/time/timeBullet.h"
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "input/actions/keyNames.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// The menu system's name for the wheel, among the in-game menus.
const std::string wheelMenuName = "Ability List Manager";

/// A scale this close to its target (squared) has arrived.
constexpr float scaleArrival = 1e-10f;

// Accepts a null object and then does nothing, so callers can pass interface pieces that were left
// unassigned without checking them first.
void showObject(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

// Sets the world rotation, not the local one, so the widget ends up level however its parent is
// turned.
void standUpright(Ref<Transform> widget)
{
    if (widget) widget->setRotation(Quat::identity);
}

// Gives screen points a depth of 0, so that the distances taken between them depend on x and y
// alone.
Vec3 atZeroDepth(Vec2 point)
{
    return {point.x, point.y, 0};
}

/// A quotient by 0 is as large as float arithmetic makes it, so that a slot scale or height offset left at 0 takes the
/// slots to their floor and their farthest; only 0 by 0, which has no size at all, stays 0.
float dividedBy(float amount, float divisor)
{
    if (divisor != 0) return amount / divisor;
    if (amount == 0) return 0;
    return amount > 0 ? Math::infinity : -Math::infinity;
}

// Both flags are needed. Whether the ability is enabled is not part of this test; updateSlotsInfo
// and setDpadIconsInfo check that separately.
bool shownOnWheel(const abilityInfo& ability)
{
    return ability.abilityVisibleOnWheelSelection && ability.abilityCanBeShownOnWheelSelection;
}

}

// ---- Start-up ----

void playerAbilitiesUISystem::onStart()
{
    soundEffectAudioElement->adopt(soundEffect, mainAudioSource);

    // A disabled ability system switches this selector off too. The input methods test the same
    // flag, so they do nothing from then on.
    if (mainPlayerAbilitiesSystem && !mainPlayerAbilitiesSystem->abilitiesSystemEnabled)
        abilityListManagerEnabled = false;
    if (!abilityListManagerEnabled) {
        showObject(dpadPanel, false);
        return;
    }
    // A character run by AI gets no slots, and onUpdate leaves early for it as well.
    if (usedByAI) return;

    // Wheel and grid differ in template and parent, but both fill the same slot list, so the later
    // code mostly needs no distinction.
    const Ref<SceneObject> slotTemplate = useWheelMenu ? wheelAbilityListElement : gridAbilityListElement;
    const Ref<Transform> slotParent = useWheelMenu ? abilitySlotsWheel : slotsGridTransformParent;
    showObject(slotsGridPanel, !useWheelMenu);
    showObject(slotsGridBackground, !useWheelMenu);
    showObject(slotArrow, useWheelMenu);
    if (abilitySlotsWheel) showObject(abilitySlotsWheel->object(), useWheelMenu);
    showObject(wheelBackground, useWheelMenu);

    if (slotTemplate && slotParent && mainPlayerAbilitiesSystem) {
        const Vec3 templatePosition = slotTemplate->transform()->position();
        const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;
        for (int i = 0; i < abilities.size(); i++) {
            const Ref<SceneObject> slot = instantiate(slotTemplate, {.parent = slotParent});
            slot->setName("Ability Slot " + toText(i + 1));
            slot->transform()->setLocalScale(Vec3::one);
            slot->transform()->setPosition(templatePosition);
            // The slot data lives in this component of the template. A copy without it is not
            // added to the list, so the template must carry one for the menu to have any slots.
            const Ref<abilitySlotElement> element = slot->getComponent<abilitySlotElement>();
            if (!element) continue;
            const Shared<abilitySlotInfo>& info = element->slotInfo;
            info->slot = slot;
            if (!info->slotRectTransform) info->slotRectTransform = slot->transform().as<RectTransform>();
            // An empty place in the ability list still gets a slot. updateSlotsInfo pairs
            // abilities and slots by their position in the two lists, and skipping one here would
            // shift those after it.
            if (const Ref<abilityInfo>& ability = abilities[i]) {
                info->Name = ability->Name;
                info->abilityDescription = ability->abilityDescription;
                if (info->abilityIcon) {
                    standUpright(info->abilityIcon->transform());
                    info->abilityIcon->setTexture(ability->abilityTexture);
                }
            }
            info->abilityIndex = i;
            // The list and the slot's component share this one object, so a change made through
            // either is seen by both.
            abilitySlotInfoList.add(info);
        }
        slotTemplate->setActive(false);
    } else {
        Log::warning("WARNING: the ability wheel of " + object()->name() +
                     " needs a slot template, a parent for its slots and the character's abilities");
    }

    // Kept as the rest pose: followPointer computes each tilt of the wheel from it.
    if (completeAbilityWheel) mStart = completeAbilityWheel->transform()->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!useDpadPanel) showObject(dpadPanel, false);
}

// The panel can always be hidden, but it is shown only if useDpadPanel allows it.
void playerAbilitiesUISystem::enableOrDisableDpadPanel(bool state)
{
    showObject(dpadPanel, state && useDpadPanel);
}

// The message arrives already built. Callers whose text has to be formatted first test
// showDebugPrint themselves, which saves that work when printing is off.
void playerAbilitiesUISystem::debugPrint(std::string_view message) const
{
    if (showDebugPrint) Log::info("{}", message);
}

// ---- Each frame ----

void playerAbilitiesUISystem::onUpdate()
{
    if (usedByAI) return;

    // A disabled selector still fills its quick slots on the first frame: with no wheel slots they stay empty, and
    // the character is left without a current ability, as with nothing to show.
    if (!dpadInitialized) {
        dpadInitialized = true;
        setDpadIconsInfo();
    }

    // Runs once, and has to come after the quick slots were filled above, because it reads which
    // of them are assigned.
    if (useDpadPanel && !currentAbilityIconChecked) {
        currentAbilityIconChecked = true;
        if (useCurrentAbilityIcon && currentAbilityIcon && mainPlayerAbilitiesSystem) {
            const int current = mainPlayerAbilitiesSystem->getCurrentAbilityIndex();
            const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;
            if (abilities.hasIndex(current) && abilities[current] && shownOnWheel(*abilities[current])) {
                showCurrentAbilityOnIcon(current);
                updateCurrentAbilityInputText();
            }
        }
        // Either the current-ability icon or a single quick slot is enough to count as assigned.
        // With neither, the character's current ability is removed as well, so that nothing unseen
        // stays selected.
        const bool assigned = (currentAbilityIcon && currentAbilityIcon->dpadIconAssigned) || anyDpadSlotAssigned();
        checkEventsOnAbilitiesAssignedOnDpad(assigned);
        if (!assigned && mainPlayerAbilitiesSystem) mainPlayerAbilitiesSystem->removeCurrentAbilityInfo();
    }

    // With the menu closed, pointers matter only for touch controls, where a long press can open
    // it or a held quick slot has to be repeated.
    if (!selectingAbility && !(pauseManager && pauseManager->useTouchControls)) return;
    if (isGamePaused()) return;

    // Off a phone the mouse is one finger more.
    const int touchCount = Input::touchCount() + (touchPlatform ? 0 : 1);
    for (int i = 0; i < touchCount; i++) {
        const Touch touch =
            (!touchPlatform && i == Input::touchCount()) ? touchJoystick::convertMouseIntoFinger() : Input::touch(i);
        currentTouchPosition = touch.position;

        // The first frame of a press on the panel records where and when it began. The touching
        // flag keeps later frames from moving that start.
        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            initialTouchPosition = atZeroDepth(touch.position);
            lastTimeTouching = Time::now();
        }
        // A long press opens the menu. With timeToShowAbilitySlotsWheel at 0.3, a press that began
        // at time 10.0 opens it on the first frame after 10.3, if the finger is still down.
        if (touching && (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) &&
            !selectingAbility && Time::now() > lastTimeTouching + timeToShowAbilitySlotsWheel)
            selectAbilitySlots(true);

        // Lifting a finger closes the menu only if the press began on the touch panel. A menu
        // opened by a key therefore stays open when the mouse button is released. The return
        // leaves the other touches of this frame unhandled.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (touching && selectingAbility) selectAbilitySlots(false);
            touching = false;
            fingerPressingTouchPanel = false;
            return;
        }

        // While the menu is open the pointer chooses a slot; otherwise it keeps a touched quick
        // slot held. The two never happen for the same touch in one frame.
        if (selectingAbility)
            followPointer(touch.position);
        else if (touchPressHoldActive)
            inputUseDpadDirectionPressHold();
    }
}

// Without a pause manager the game counts as running.
bool playerAbilitiesUISystem::isGamePaused() const
{
    return pauseManager && pauseManager->isGamePaused();
}

// ---- Following the pointer ----

void playerAbilitiesUISystem::followPointer(Vec2 touchPosition)
{
    // The screen size is read again on each call, so a resized window or a turned device is
    // followed at once.
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    const Vec3 touchPoint = atZeroDepth(touchPosition);
    // Nothing is chosen until the pointer has moved away from where the opening began. With a
    // limit of 50 and a start at (400, 300), a pointer at (430, 340) is exactly 50 away and still
    // inside, while (440, 340) is about 56.6 away and outside.
    const bool outOfDeadZone = Vec3::distance(touchPoint, initialTouchPosition) > distanceFromCenterToSelectAbility;

    Shared<abilitySlotInfo> nearest;
    float nearestDistance = 0;
    if (useWheelMenu) {
        if (slotArrowRectTransform) {
            const Vec2 arrowPosition = slotArrowRectTransform->anchoredPosition();
            // The angle is measured from the arrow's place, which is taken relative to the middle
            // of the screen. The quarter turn is subtracted because the arrow points up when
            // unrotated: a pointer straight above gives 90 - 90 = 0 degrees, one straight to the
            // right gives 0 - 90 = -90.
            const float angle = std::atan2(touchPosition.y - arrowPosition.y - screenHeight / 2,
                                           touchPosition.x - arrowPosition.x - screenWidth / 2) -
                                Math::pi / 2;
            slotArrowRectTransform->setLocalRotation(Quat::angleAxis(angle * Math::radToDeg, Vec3::forward));
        }
        if (!outOfDeadZone) {
            showObject(slotArrow, false);
            touchPressHoldActive = false;
            return;
        }
        showObject(slotArrow, true);

        // Half the size is used as a divisor below, so a screen without width or height leaves the
        // tilt as it was.
        if (screenWidth > 0 && screenHeight > 0) {
            const Vec2 half(screenWidth / 2, screenHeight / 2);
            // Maps the pointer to -1 to 1 on each axis, with 0 in the middle. On a screen 1920
            // wide, x = 1440 gives (1440 - 960) / 960 = 0.5.
            const Vec2 target(Math::clamp((touchPosition.x - half.x) / half.x, -1.0f, 1.0f),
                              Math::clamp((touchPosition.y - half.y) / half.y, -1.0f, 1.0f));
            // Moves part of the way to the target each frame. The clamp keeps a long frame from
            // overshooting: a delta of 0.5 with a speed of 5 would give 2.5 and is cut to 1, which
            // lands on the target.
            mRot = Vec2::lerp(mRot, target, Math::clamp01(Time::delta() * rotationHUDSpeed));
        }
        // Sideways movement turns the wheel about its vertical axis and up or down movement about
        // its horizontal one. With mRot.x at 0.5 and a range of 10 the turn is -5 degrees. The
        // result is built from mStart and not from the present rotation, so it does not add up
        // over frames.
        if (completeAbilityWheel)
            completeAbilityWheel->transform()->setLocalRotation(
                mStart *
                Quat::euler(mRot.y * abilityWheelMenuRotationrange.y, -mRot.x * abilityWheelMenuRotationrange.x, 0));

        // The slot whose icon is nearest the arrow's tip; the first of equals wins.
        for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList) {
            // Hidden slots keep their place in the list, so they have to be skipped here or the
            // pointer could choose an ability that is not on display.
            if (!slot->slotActive || !slot->abilityIcon || !slotArrowIcon) continue;
            const float distance =
                Vec3::distance(slot->abilityIcon->transform()->position(), slotArrowIcon->position());
            if (!nearest || distance < nearestDistance) {
                nearest = slot;
                nearestDistance = distance;
            }
        }
    } else {
        if (!outOfDeadZone) {
            touchPressHoldActive = false;
            return;
        }
        // The grid has no arrow, so the distance runs from each slot to the pointer itself. As on
        // the wheel, the strict comparison leaves the first of equally near slots in place.
        for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList) {
            if (!slot->slotActive || !slot->slotRectTransform) continue;
            const Vec3 position = slot->slotRectTransform->position();
            const float distance = Vec2::distance(Vec2(position.x, position.y), touchPosition);
            if (!nearest || distance < nearestDistance) {
                nearest = slot;
                nearestDistance = distance;
            }
        }
    }

    // Stays set after this call: closing the menu selects from it, and a quick-slot press in the
    // open menu assigns it.
    closestSlot = nearest;
    if (closestSlot) highlightSlot(closestSlot);
}

// Called on every frame with a pointer outside the dead zone. The size, texts and sound follow a
// change of slot only, while the selection below is checked each time.
void playerAbilitiesUISystem::highlightSlot(const Shared<abilitySlotInfo>& slot)
{
    if (slot != previousClosestSlot) {
        if (changeCurrentSlotSize) {
            // The slot that was left shrinks back while the new one grows. Each keeps its own
            // routine, so the two changes can run side by side.
            if (previousClosestSlot) changeSlotSize(previousClosestSlot, true, 0, true);
            changeSlotSize(slot, false, changeCurrentSlotMultiplier, true);
        }
        previousClosestSlot = slot;
        if (currentAbilityNameText && !slot->Name.empty())
            languageCheckerUIElement::showKeyed(currentAbilityNameText, slot->Name);
        if (abilityDescriptionText)
            languageCheckerUIElement::showKeyed(abilityDescriptionText, slot->abilityDescription);
        if (useSoundOnSlot) AudioPlayer::PlayOneShot(soundEffectAudioElement, object(), 1);
    }

    // The first highlighted slot after opening is selected even if its ability is already current.
    // After that a slot is selected only while the ability system reports another index, so
    // resting on one slot does not select it again once it has become current.
    const bool alreadyCurrent =
        mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->getCurrentAbilityIndex() == slot->abilityIndex;
    if (!(alreadyCurrent && isFirstAbilitySelected)) {
        isFirstAbilitySelected = true;
        if (!selectAbilityOnMenuClose) selectAbility(slot);
    }
    // No held quick slot is repeated after the pointer has been used to choose.
    touchPressHoldActive = false;
}

// ---- Opening and closing ----

bool playerAbilitiesUISystem::canBeOpened() const
{
    // These conditions apply to opening only. selectAbilitySlots lets a menu that is already open
    // past them, so that it can still be closed.
    if (isGamePaused()) return false;
    // Using a device blocks the menu unless pauseCheckUsingDeviceOnAbilityInput lifts that rule.
    if (playerControllerManager && playerControllerManager->isUsingDevice() && !pauseCheckUsingDeviceOnAbilityInput)
        return false;
    if (!abilityListManagerEnabled || !mainPlayerAbilitiesSystem) return false;
    if (!mainPlayerAbilitiesSystem->isAbilitesModeActive()) return false;
    if (playerControllerManager && playerControllerManager->isPlayerMenuActive()) return false;
    if (mainPlayerAbilitiesSystem->disableAbilitySystemOnFirstPerson && playerControllerManager &&
        playerControllerManager->isPlayerOnFirstPerson())
        return false;
    return true;
}

// Opens the menu for true and closes it for false. Both directions pass the same first checks,
// then update the shared state, the pause manager and the display before the part that belongs to
// one direction.
void playerAbilitiesUISystem::selectAbilitySlots(bool state)
{
    // A quick slot that is held down blocks opening and closing alike, until its release puts the
    // index back to -1.
    if (currentAbilityPressedIndex != -1) {
        debugPrint("Wheel menu can't be opened due current Ability Pressed Index != -1, cancelling");
        return;
    }
    if (!(canBeOpened() || selectingAbility) || !mainPlayerAbilitiesSystem) return;
    if (!mainPlayerAbilitiesSystem->checkIfAbilitiesAvailable()) return;
    if (mainPlayerAbilitiesSystem->isAbilityInputInUse()) return;

    selectingAbility = state;
    mainPlayerAbilitiesSystem->setSelectingAbilityActiveState(state);
    // Set without animation, so the slot has its regular size by the time the menu is hidden. This
    // also stops a size change that is still running on it.
    if (!state && changeCurrentSlotSize && closestSlot) changeSlotSize(closestSlot, true, 0, false);

    if (pauseManager)
        pauseManager->openOrClosePlayerMenu(state, abilitySlotsMenu ? abilitySlotsMenu->transform() : Ref<Transform>(),
                                            useBlurUIPanel);
    showObject(completeAbilityWheel, selectingAbility);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(wheelMenuName, selectingAbility, true);
        pauseManager->enableOrDisablePlayerMenu(selectingAbility, false, false);
    }
    if (completeAbilityWheel) completeAbilityWheel->transform()->setLocalRotation(Quat::identity);
    if (slotArrowRectTransform) slotArrowRectTransform->setLocalRotation(Quat::identity);

    if (state) {
        updateSlotsInfo();
        // With nothing to show the layout has closed the wheel again: the opening ends there, and slows no time.
        if (!selectingAbility) return;
        // The finger that holds the panel is the second one while the other steers; alone, it is the first.
        Vec2 start = Input::mousePosition();
        if (touchPlatform && Input::touchCount() > 0) start = Input::touch(Input::touchCount() > 1 ? 1 : 0).position;
        // Becomes the centre of the dead zone that followPointer measures from, replacing the
        // point stored when the touch began.
        initialTouchPosition = atZeroDepth(start);
        if (slowDownTimeWhenMenuActive && timeBulletManager)
            timeBulletManager->setBulletTimeState(true, timeScaleWhenMenuActive);
        if (completeAbilityWheelRectTransform) completeAbilityWheelRectTransform->setAnchoredPosition(Vec2());
        eventOnOpenAbilitiesWheel();
    } else {
        // Lets the first highlighted slot of the next opening be selected, even if its ability is
        // already the current one.
        isFirstAbilitySelected = false;
        if (slowDownTimeWhenMenuActive && timeBulletManager) endOwnSlowDown(*timeBulletManager);
        // Has to come before closestSlot is cleared below, since that is the only record of the
        // slot the player ended on.
        if (selectAbilityOnMenuClose && closestSlot) selectAbility(closestSlot);
        eventOnCloseAbilitiesWheel();
    }

    // With both cleared, the next opening treats whichever slot it highlights first as new and
    // refreshes its size and texts.
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
}

// The gates shared by the key and the touch panel. The printing is optional, and the last gate
// refuses without a message in either case.
bool playerAbilitiesUISystem::passesWheelInputGates(bool withPrints) const
{
    const auto refuse = [&](std::string_view reason) {
        if (withPrints) debugPrint(reason);
        return false;
    };
    if (inputPaused) return refuse("Wheel menu can't be opened due to input paused, cancelling");
    if (!canUseInput()) return refuse("Wheel menu can't be opened due to can't use input, cancelling");
    if (playerIsBusy()) return refuse("Wheel menu can't be opened due to player busy, cancelling");
    return !(pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused());
}

// One input serves both directions: the argument says whether to open or close, and the gates hold
// for closing too.
void playerAbilitiesUISystem::inputOpenOrCloseAbilityWheel(bool openAbilityWheel)
{
    if (!abilityListManagerEnabled || !passesWheelInputGates(true)) return;
    selectAbilitySlots(openAbilityWheel);
}

void playerAbilitiesUISystem::inputStartToPressAbilityWheelPanel()
{
    if (!abilityListManagerEnabled || !passesWheelInputGates(false)) return;
    selectAbilitySlots(true);
}

void playerAbilitiesUISystem::inputStopToPressAbilityWheelPanel()
{
    // A release without an open menu has nothing to close, which is the case when the press before
    // it was refused.
    if (!abilityListManagerEnabled || !passesWheelInputGates(false) || !selectingAbility) return;
    selectAbilitySlots(false);
}

void playerAbilitiesUISystem::setTouchingMenuPanelState(bool state)
{
    // Only noted here. onUpdate starts the long press on the next touch it handles, and clears the
    // flag when a finger lifts.
    fingerPressingTouchPanel = state;
    if (pauseManager) pauseManager->setIgnoreDisableTouchZoneListState(state);
}

// ---- The slots ----

void playerAbilitiesUISystem::updateSlotsInfo()
{
    // Hides every slot, shows the ones that qualify, then fits the size of the wheel's slots to
    // their number. Starting from all hidden means an ability that was disabled since the last
    // opening needs no handling of its own.
    if (!mainPlayerAbilitiesSystem) return;
    const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;
    // The count has to follow the same choice as the display for the slots to spread over the full
    // circle. A count of 8 gives 45 degrees, and the slots then stand at 0, 45, 90 and so on.
    const int count = showOnlyEnabledAbilitySlots
                          ? mainPlayerAbilitiesSystem->getNumberOfAbilitiesAvailable()
                          : mainPlayerAbilitiesSystem->getNumberOfAbilitiesCanBeShownOnWheelSelection();
    // With nothing to show there is no angle between slots.
    anglePerSlot = count > 0 ? 360.0f / count : 0;
    currentAngle = 0;

    for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList) {
        slot->slotActive = false;
        showObject(slot->slot, false);
    }

    const int current = mainPlayerAbilitiesSystem->getCurrentAbilityIndex();
    int shown = 0;
    for (int i = 0; i < abilities.size() && i < abilitySlotInfoList.size(); i++) {
        const Ref<abilityInfo>& ability = abilities[i];
        const Shared<abilitySlotInfo>& slot = abilitySlotInfoList[i];
        // An ability that is left out does not advance the angle below, so it leaves no gap on the
        // wheel.
        if (!ability || !ability->abilityEnabled || !ability->addAbilityToUIWheelActive) continue;
        if (i > numberOfAbilitySlots || slot->slotActive || !shownOnWheel(*ability)) continue;

        if (useWheelMenu) {
            if (slot->slotRectTransform)
                slot->slotRectTransform->setRotation(Quat::angleAxis(currentAngle, Vec3::forward));
            currentAngle += anglePerSlot;
        }
        // Comes after the slot was turned: levelled earlier, an icon that hangs from the slot
        // would be tilted again by that turn.
        if (slot->abilityIcon) standUpright(slot->abilityIcon->transform());
        const bool isCurrent = i == current;
        showObject(slot->currentAbilitySelectedIcon, isCurrent);
        if (isCurrent) {
            if (currentAbilityNameText) languageCheckerUIElement::showKeyed(currentAbilityNameText, slot->Name);
            if (abilityDescriptionText)
                languageCheckerUIElement::showKeyed(abilityDescriptionText, slot->abilityDescription);
        }
        slot->slotActive = true;
        showObject(slot->slot, true);
        shown++;
    }

    if (useWheelMenu && useSlotsChangeScale) {
        Vec3 scale = Vec3::one;
        Vec2 offset;
        // Below the threshold the slots keep full size and no offset. From there on they shrink
        // and move outwards as their number grows.
        if (shown >= numberOfSlotsToChangeScale) {
            // With 6 slots shown and a slotScale of 20 the size is 1 - 6 / 20 = 0.7, unless
            // minSlotScale is larger. A slotScale of 0 makes the quotient infinite, and the floor
            // applies.
            const float size = Math::max(1 - dividedBy(static_cast<float>(shown), slotScale), minSlotScale);
            scale = Vec3(size, size, size);
            // With 6 slots, a wheelRadius of 100 and a slotHeightOffset of 12 the offset is 600 /
            // 12 = 50. The clamp keeps it between 0 and the radius, also when the quotient is
            // infinite.
            offset = Vec2(0, Math::clamp(dividedBy(shown * wheelRadius, slotHeightOffset), 0.0f, wheelRadius));
        }
        for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList) {
            if (!slot->slotCenter) continue;
            slot->slotCenter->setLocalScale(scale);
            slot->slotCenter->setAnchoredPosition(offset);
        }
    }

    // Closing does not call this method again, so the two methods calling each other ends after
    // one step.
    if (shown == 0) selectAbilitySlots(false);
    // Last, because it marks only slots whose slotActive was settled above.
    updateDpadIconsOnWheelMenu();
}

// The ability system is told by name, while the marks and the icon go by index. Every slot is
// visited, so the mark of the slot selected before goes out in the same pass.
void playerAbilitiesUISystem::selectAbility(const Shared<abilitySlotInfo>& slotInfo)
{
    if (!slotInfo || !mainPlayerAbilitiesSystem) return;
    mainPlayerAbilitiesSystem->setCurrentAbilityByName(slotInfo->Name);
    for (const Shared<abilitySlotInfo>& slot : abilitySlotInfoList)
        showObject(slot->currentAbilitySelectedIcon, slot->abilityIndex == slotInfo->abilityIndex);
    if (useCurrentAbilityIcon) {
        showCurrentAbilityOnIcon(slotInfo->abilityIndex);
        updateCurrentAbilityInputText();
        checkEventsOnAbilitiesAssignedOnDpad(true);
    }
}

void playerAbilitiesUISystem::selectAbilityByName(std::string abilityName)
{
    const Shared<abilitySlotInfo> slot = abilitySlotInfoList.findByName(abilityName);
    if (slot)
        selectAbility(slot);
    else if (showDebugPrint)
        Log::warning("WARNING: the ability wheel of " + object()->name() + " has no slot for " + abilityName);
}

// Gives -1 when no slot has this name.
int playerAbilitiesUISystem::getAbilityIndexByName(std::string_view abilityName) const
{
    const Shared<abilitySlotInfo> slot = abilitySlotInfoList.findByName(abilityName);
    return slot ? slot->abilityIndex : -1;
}

void playerAbilitiesUISystem::changeSlotSize(const Shared<abilitySlotInfo>& slotInfo, bool setRegularSize,
                                             float sizeMultiplier, bool smoothSizeChange)
{
    if (!slotInfo) return;
    // A change still under way is stopped first, or it would go on pulling the slot towards its
    // old target.
    stopRoutine(slotInfo->slotSizeRoutine);
    const Vec3 target = setRegularSize ? Vec3::one : Vec3(sizeMultiplier, sizeMultiplier, sizeMultiplier);
    if (!slotInfo->innerSlot) return;
    if (!smoothSizeChange) {
        slotInfo->innerSlot->setLocalScale(target);
        return;
    }
    restart(slotInfo->slotSizeRoutine, changeSlotSizeRoutine(slotInfo, target));
}

// The arguments are taken by value because the routine runs on over later frames, when a reference
// to the caller's variables could have ended.
Routine playerAbilitiesUISystem::changeSlotSizeRoutine(Shared<abilitySlotInfo> slotInfo, Vec3 targetScale)
{
    const Ref<RectTransform> inner = slotInfo->innerSlot;
    // The limit is a squared distance, so the routine ends within 0.00001 of the target.
    while (inner && Vec3::distanceSquared(inner->localScale(), targetScale) >= scaleArrival) {
        // A speed of zero or less would never arrive: such a slot takes its size at once.
        const float step = changeCurrentSlotMultiplier > 0 ? Time::delta() * changeCurrentSlotMultiplier : 1e9f;
        inner->setLocalScale(Vec3::moveTowards(inner->localScale(), targetScale, step));
        co_await Wait::nextFrame();
    }
}

void playerAbilitiesUISystem::enableOrDisableExtraElementsOnAbilitiesUI(bool state)
{
    if (useWheelMenu)
        showObject(slotArrow, state);
    else
        showObject(slotsGridBackground, state);
    if (currentAbilityNameText) currentAbilityNameText->object()->setActive(state);
}

// ---- The d-pad ----

void playerAbilitiesUISystem::showAbilityOnIcon(const Shared<dpadIconInfo>& dpadIcon, int abilityIndex)
{
    // Fills a quick slot or the current-ability icon; both are of the same type. An index without
    // an ability leaves the icon as it was and logs a warning.
    if (!dpadIcon || !mainPlayerAbilitiesSystem) return;
    const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;
    if (!abilities.hasIndex(abilityIndex) || !abilities[abilityIndex]) {
        Log::warning("WARNING: the ability wheel of " + object()->name() + " has no ability at place " +
                     toText(abilityIndex));
        return;
    }
    const abilityInfo& ability = *abilities[abilityIndex];
    dpadIcon->abilityName = ability.Name;
    if (dpadIcon->backgroundIcon) dpadIcon->backgroundIcon->setTexture(ability.abilityTexture);
    dpadIcon->dpadAbilityIndex = abilityIndex;
    dpadIcon->iconActive = true;
    if (dpadIcon->icon) dpadIcon->icon->setSprite(ability.abilitySprite);
    showObject(dpadIcon->iconActiveGameObject, true);
    // This flag, and not the visibility of the objects, is what the other methods ask to learn
    // whether the icon holds an ability.
    dpadIcon->dpadIconAssigned = true;
    showObject(dpadIcon->dpadIconGameObject, true);
}

void playerAbilitiesUISystem::showCurrentAbilityOnIcon(int abilityIndex)
{
    showAbilityOnIcon(currentAbilityIcon, abilityIndex);
}

bool playerAbilitiesUISystem::anyDpadSlotAssigned() const
{
    for (const Shared<dpadIconInfo>& dpadIcon : dpadIconInfoList)
        if (dpadIcon->dpadIconAssigned) return true;
    return false;
}

// A negative index empties the icon, and any other one fills it through showAbilityOnIcon.
void playerAbilitiesUISystem::setDpadIconInfo(const Shared<dpadIconInfo>& dpadIcon, int abilityIndex)
{
    if (!dpadIcon) return;
    if (abilityIndex < 0) {
        dpadIcon->abilityName.clear();
        // The -1 also serves as the mark of a free quick slot: a search by ability index for -1
        // finds it.
        dpadIcon->dpadAbilityIndex = -1;
        dpadIcon->iconActive = false;
        dpadIcon->dpadIconAssigned = false;
        showObject(dpadIcon->iconActiveGameObject, false);
    } else {
        showAbilityOnIcon(dpadIcon, abilityIndex);
    }

    // Hides the frame of each quick slot that holds nothing. When several are filled in turn, the
    // later ones are hidden by the first call and shown again when their own turn comes.
    for (const Shared<dpadIconInfo>& other : dpadIconInfoList)
        if (!other->dpadIconAssigned && other->dpadIconGameObject && other->dpadIconGameObject->activeSelf())
            other->dpadIconGameObject->setActive(false);
}

void playerAbilitiesUISystem::setDpadIconsInfo()
{
    if (dpadDirectionsAssigned || !mainPlayerAbilitiesSystem) return;
    dpadDirectionsAssigned = true;

    const List<Ref<abilityInfo>>& abilities = mainPlayerAbilitiesSystem->abilityInfoList;
    int next = 0;
    bool anyAssigned = false;
    for (const Shared<dpadIconInfo>& dpadIcon : dpadIconInfoList) {
        // The position in the ability list carries on from one quick slot to the next, so no
        // ability is placed twice. With abilities 0 and 2 eligible and 1 disabled, the first two
        // quick slots get 0 and 2.
        while (next < abilities.size() && !(abilities[next] && abilities[next]->abilityEnabled &&
                                            shownOnWheel(*abilities[next]) && next < abilitySlotInfoList.size()))
            next++;
        if (next >= abilities.size()) break;
        setDpadIconInfo(dpadIcon, next++);
        anyAssigned = true;
    }

    // Only a filled d-pad tells of it here; an empty one is told by the first check of the current-ability icon.
    if (anyAssigned) {
        checkEventsOnAbilitiesAssignedOnDpad(true);
        debugPrint("abilities assigned");
        return;
    }
    debugPrint("abilities not assigned");
    for (const Shared<dpadIconInfo>& dpadIcon : dpadIconInfoList) {
        // No call of setDpadIconInfo was made in this case, so the hiding it does at its end has
        // to be done here.
        if (dpadIcon->dpadIconAssigned || !dpadIcon->dpadIconGameObject || !dpadIcon->dpadIconGameObject->activeSelf())
            continue;
        dpadIcon->dpadIconGameObject->setActive(false);
        dpadIcon->dpadAbilityIndex = -1;
    }
    mainPlayerAbilitiesSystem->removeCurrentAbilityInfo();
}

void playerAbilitiesUISystem::updateDpadIconsOnWheelMenu()
{
    // Goes from the menu slots to the quick slots: each visible slot looks for the quick slot that
    // holds its ability, and shows the matching direction or no mark at all.
    for (int i = 0; i < abilitySlotInfoList.size(); i++) {
        const Shared<abilitySlotInfo>& slot = abilitySlotInfoList[i];
        if (!slot->slotActive) continue;
        const int dpadIndex = getDpadIconInfoListIndexByAbilityIndex(slot->abilityIndex);
        if (dpadIndex < 0) {
            showObject(slot->dpadIcon, false);
            continue;
        }
        const Shared<dpadIconInfo>& dpadIcon = dpadIconInfoList[dpadIndex];
        // Stores the way back as well, from the quick slot to the menu slot of the same ability.
        dpadIcon->abilitySlotIndex = i;
        slot->currentDpadDirection = dpadIcon->currentDpadDirection;
        showObject(slot->dpadIcon, true);
        if (slot->dpadIcon) standUpright(slot->dpadIcon->transform());
        showObject(slot->upDpadIcon, slot->currentDpadDirection == dpadDirection::up);
        showObject(slot->downDpadIcon, slot->currentDpadDirection == dpadDirection::down);
        showObject(slot->leftDpadIcon, slot->currentDpadDirection == dpadDirection::left);
        showObject(slot->rightDpadIcon, slot->currentDpadDirection == dpadDirection::right);
    }
}

void playerAbilitiesUISystem::checkEventsOnAbilitiesAssignedOnDpad(bool state)
{
    // Repeating the same state raises no event. The first call always raises one, since there is
    // no earlier state to compare with.
    if (dpadEventChecked && state == lastDpadEventState) return;
    dpadEventChecked = true;
    lastDpadEventState = state;
    if (state)
        eventOnAbilitiesAssignedOnDpad();
    else
        eventOnAbilitiesNotAssignedOnDpad();
}

// The result is negative when nothing matches, and the first match counts. Passing -1 looks for a
// free quick slot.
int playerAbilitiesUISystem::getDpadIconInfoListIndexByAbilityIndex(int abilityIndex) const
{
    return dpadIconInfoList.findIndex([&](const auto& dpadIcon) { return dpadIcon->dpadAbilityIndex == abilityIndex; });
}

int playerAbilitiesUISystem::getDpadIconInfoListIndexByAbilityName(std::string_view abilityName) const
{
    return dpadIconInfoList.findIndex([&](const auto& dpadIcon) { return dpadIcon->abilityName == abilityName; });
}

// The same press has two meanings, split further down by selectingAbility. The checks before that
// hold for both.
void playerAbilitiesUISystem::inputUseDpadDirectionPressDown(int dpadIndex)
{
    if (!abilityListManagerEnabled || !mainPlayerAbilitiesSystem) return;
    if (inputPaused) return debugPrint("input dpad press down can't be used due to input paused, cancelling");
    if (!canUseInput()) return debugPrint("input dpad press down can't be used due to can't use input, cancelling");
    if (playerIsBusy()) return debugPrint("input dpad press down can't be used due to player busy, cancelling");
    if (mainPlayerAbilitiesSystem->isAbilityInputInUse())
        return debugPrint("input dpad press down can't be used due to ability input in use, cancelling");
    if (isGamePaused()) return debugPrint("input dpad press down can't be used due to game paused, cancelling");
    // The open ability menu can itself count as a player menu, and presses in it must get through
    // because they assign abilities.
    if (playerControllerManager && playerControllerManager->isPlayerMenuActive() && !selectingAbility)
        return debugPrint("input dpad press down can't be used due to player menu active, cancelling");
    if (!dpadIconInfoList.hasIndex(dpadIndex)) {
        Log::warning("WARNING: the d-pad of " + object()->name() + " has no quick slot " + toText(dpadIndex));
        return;
    }
    const Shared<dpadIconInfo>& dpadIcon = dpadIconInfoList[dpadIndex];

    if (!selectingAbility) {
        // One quick slot at a time: until the held one is released, further presses are ignored,
        // as are those on an empty slot.
        if (currentAbilityPressedIndex != -1 || !dpadIcon->dpadIconAssigned) return;
        currentAbilityPressedIndex = dpadIndex;
        // The quick slot's own press: the ability button stays free.
        mainPlayerAbilitiesSystem->setCurrentAbilityByName(dpadIcon->abilityName);
        mainPlayerAbilitiesSystem->pressDownUseCurrentAbility();
        if (useCurrentAbilityIcon) {
            showCurrentAbilityOnIcon(dpadIcon->dpadAbilityIndex);
            updateCurrentAbilityInputText();
            checkEventsOnAbilitiesAssignedOnDpad(true);
        }
        return;
    }

    debugPrint("Trying to assign quick access slot to ability ");
    if (!closestSlot) return;
    // An ability stands on one quick slot at most. If ability 3 is on slot 0 and slot 2 is
    // pressed, slot 0 is emptied and slot 2 takes ability 3, replacing what it held. Pressing the
    // slot that already holds the ability empties it and fills it again.
    const int holder = getDpadIconInfoListIndexByAbilityIndex(closestSlot->abilityIndex);
    if (holder >= 0) setDpadIconInfo(dpadIconInfoList[holder], -1);
    setDpadIconInfo(dpadIcon, closestSlot->abilityIndex);
    updateDpadIconsOnWheelMenu();
    checkEventsOnAbilitiesAssignedOnDpad(true);
    if (showDebugPrint)
        Log::info("Selecting quick access slot to ability {} on index {}", closestSlot->Name, dpadIndex);
}

// Can run on every frame of a hold, so a refusal prints nothing here, unlike in the press and
// release methods.
void playerAbilitiesUISystem::inputUseDpadDirectionPressHold()
{
    if (!abilityListManagerEnabled || inputPaused || !canUseInput() || !mainPlayerAbilitiesSystem) return;
    if (mainPlayerAbilitiesSystem->isAbilityInputInUse()) return;
    if (selectingAbility || currentAbilityPressedIndex == -1) return;
    mainPlayerAbilitiesSystem->pressHoldUseCurrentAbility();
}

void playerAbilitiesUISystem::inputUseDpadDirectionPressUp()
{
    if (!abilityListManagerEnabled || !mainPlayerAbilitiesSystem) return;
    if (inputPaused) return debugPrint("input dpad press up can't be used due to input paused, cancelling");
    if (!canUseInput()) return debugPrint("input dpad press up can't be used due to can't use input, cancelling");
    if (mainPlayerAbilitiesSystem->isAbilityInputInUse())
        return debugPrint("input dpad press up can't be used due to ability input in used, cancelling");
    if (selectingAbility) return debugPrint("input dpad press up can't be used due to selecting ability, cancelling");
    if (currentAbilityPressedIndex == -1) return;
    // The index returns to -1 after the release has been passed on, which allows the next press
    // and the opening of the menu again.
    mainPlayerAbilitiesSystem->pressUpUseCurrentAbility();
    currentAbilityPressedIndex = -1;
}

void playerAbilitiesUISystem::inputTouchPressDown(int dpadIndex)
{
    if (!touchPlatform && !(pauseManager && pauseManager->useTouchControls)) return;
    if (!abilityListManagerEnabled || inputPaused || !canUseInput() || playerIsBusy()) return;
    if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->isAbilityInputInUse()) return;
    inputUseDpadDirectionPressDown(dpadIndex);
    // Set even if the press itself was refused. The hold then has no effect, because it needs a
    // pressed index other than -1.
    touchPressHoldActive = true;
}

void playerAbilitiesUISystem::inputTouchPressUp()
{
    if (!touchPlatform && !(pauseManager && pauseManager->useTouchControls)) return;
    if (!abilityListManagerEnabled || inputPaused || !canUseInput()) return;
    if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->isAbilityInputInUse()) return;
    // Cleared before the release, so that onUpdate sends no further holds for this quick slot.
    touchPressHoldActive = false;
    inputUseDpadDirectionPressUp();
}

void playerAbilitiesUISystem::resetCurrentAbilityPressedIndexByName(std::string abilityName)
{
    // An index of -1 is no valid place in the list, so this also covers the case that nothing is
    // pressed.
    if (!dpadIconInfoList.hasIndex(currentAbilityPressedIndex)) return;
    if (dpadIconInfoList[currentAbilityPressedIndex]->abilityName == abilityName) currentAbilityPressedIndex = -1;
}

// Keeps the quick slots and the current-ability icon in step when an ability is switched on or
// off. The first part changes the quick slots, and the rest reads their new state, so the order
// matters.
void playerAbilitiesUISystem::checkIfAssignActivatedAbilitiesToFreeDpadSlots(std::string abilityName, int abilityIndex,
                                                                             bool adding)
{
    const int holder = getDpadIconInfoListIndexByAbilityIndex(abilityIndex);
    // The index has to be tested as well as the search result, because a search for -1 would find
    // a free slot and take it for the ability's own.
    const bool onDpad = holder >= 0 && abilityIndex >= 0;
    if (onDpad && !adding) {
        debugPrint("ability already on dpad, removing from it");
        setDpadIconInfo(dpadIconInfoList[holder], -1);
    } else if (onDpad) {
        debugPrint("ability already on dpad, not doing anything");
    } else if (adding) {
        debugPrint("ability not on dpad, adding to it");
        // The first free quick slot is taken. If all are in use, the ability is not placed and
        // none of the others is pushed out.
        const int empty = getDpadIconInfoListIndexByAbilityIndex(-1);
        if (empty >= 0) setDpadIconInfo(dpadIconInfoList[empty], abilityIndex);
    } else {
        debugPrint("ability not on dpad, not doing anything");
    }

    const bool assigned = anyDpadSlotAssigned();
    checkEventsOnAbilitiesAssignedOnDpad(assigned);

    // The last quick slot has been emptied, so the icon and the character's current ability go
    // with it.
    if (!assigned) {
        debugPrint("check to rmeove the ability assigned on current dpad icon");
        setDpadIconInfo(currentAbilityIcon, -1);
        if (mainPlayerAbilitiesSystem) mainPlayerAbilitiesSystem->removeCurrentAbilityInfo();
        return;
    }

    if (adding && !onDpad) {
        // A new ability goes on the icon only if that is empty, and becomes current only if the
        // character has no current ability. A choice the player has made is not replaced.
        if (currentAbilityIcon && !currentAbilityIcon->dpadIconAssigned) {
            debugPrint("assigning ability on main dpad icon");
            showCurrentAbilityOnIcon(abilityIndex);
            if (mainPlayerAbilitiesSystem && !mainPlayerAbilitiesSystem->currentAbilityInfo)
                mainPlayerAbilitiesSystem->setCurrentAbilityByName(abilityName);
        }
        return;
    }

    // The removed ability was the one on the icon, so the first quick slot still filled takes
    // over. With abilities 0 and 1 on the quick slots and 0 removed, the icon changes to 1, and 1
    // becomes current if 0 was.
    if (!adding && onDpad && currentAbilityIcon && currentAbilityIcon->abilityName == abilityName) {
        debugPrint("current ability icon contained the ability removed, assigning new one");
        const int first = dpadIconInfoList.findIndex([](const auto& dpadIcon) { return dpadIcon->dpadIconAssigned; });
        if (first < 0) return;
        const Shared<dpadIconInfo>& replacement = dpadIconInfoList[first];
        showCurrentAbilityOnIcon(replacement->dpadAbilityIndex);
        debugPrint("new ability configured on the current ability icon");
        if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->currentAbilityName == abilityName)
            mainPlayerAbilitiesSystem->setCurrentAbilityByName(replacement->abilityName);
    }
}

void playerAbilitiesUISystem::updateCurrentAbilityInputText()
{
    if (!useCurrentAbilityIcon || !currentAbilityInputText || !playerInput) return;
    // The key is looked up again on each call, so a changed key binding shows from the next
    // refresh of the icon on.
    currentAbilityInputText->setText(keyNameOnScreen(playerInput->getButtonKey(abilityInputName)));
}

// ---- Displays ----

void playerAbilitiesUISystem::activateAbilityCoolDown(std::string abilityName)
{
    // The same ability can be on a quick slot and on the current-ability icon. Each of the two
    // runs its own display, and a new cooldown replaces one still running there.
    const Ref<abilityInfo> ability =
        mainPlayerAbilitiesSystem ? mainPlayerAbilitiesSystem->getAbilityByName(abilityName) : nullptr;
    const float duration = ability ? ability->coolDownDuration : 0;
    const auto start = [&](const Shared<dpadIconInfo>& dpadIcon) {
        showObject(dpadIcon->limitTextGameObject, false);
        restart(dpadIcon->coolDownRoutine, coolDownDisplay(dpadIcon, duration));
    };
    const int holder = getDpadIconInfoListIndexByAbilityName(abilityName);
    if (holder >= 0) start(dpadIconInfoList[holder]);
    if (useCurrentAbilityIcon && currentAbilityIcon && currentAbilityIcon->abilityName == abilityName)
        start(currentAbilityIcon);
}

Routine playerAbilitiesUISystem::coolDownDisplay(Shared<dpadIconInfo> dpadIcon, float duration)
{
    const float start = Time::now();
    // Without a duration the icon is full at once and the loop is skipped, which also keeps the
    // division below away from 0.
    if (dpadIcon->icon) dpadIcon->icon->setFillAmount(duration > 0 ? 0 : 1);
    while (duration > 0 && Time::now() - start < duration) {
        co_await Wait::nextFrame();
        // Fills the icon as time passes: 1 second into a cooldown of 4 gives 0.25. It is written
        // after the wait, so the last frame writes 1 or slightly more and the icon does not stop
        // short of full.
        if (dpadIcon->icon) dpadIcon->icon->setFillAmount((Time::now() - start) / duration);
    }
}

void playerAbilitiesUISystem::activateAbilityLimit(std::string abilityName)
{
    const Ref<abilityInfo> ability =
        mainPlayerAbilitiesSystem ? mainPlayerAbilitiesSystem->getAbilityByName(abilityName) : nullptr;
    const float duration = ability ? ability->timeLimit : 0;
    const auto start = [&](const Shared<dpadIconInfo>& dpadIcon) {
        // Stops the earlier countdown and hides its text before a new one starts, so two
        // countdowns do not write to the same text.
        stopActivateAbilityLimit(dpadIcon);
        restart(dpadIcon->limitRoutine, limitDisplay(dpadIcon, duration));
    };
    const int holder = getDpadIconInfoListIndexByAbilityName(abilityName);
    if (holder >= 0) start(dpadIconInfoList[holder]);
    if (useCurrentAbilityIcon && currentAbilityIcon && currentAbilityIcon->abilityName == abilityName)
        start(currentAbilityIcon);
}

void playerAbilitiesUISystem::stopActivateAbilityLimit(const Shared<dpadIconInfo>& dpadIcon)
{
    if (!dpadIcon) return;
    stopRoutine(dpadIcon->limitRoutine);
    showObject(dpadIcon->limitTextGameObject, false);
}

Routine playerAbilitiesUISystem::limitDisplay(Shared<dpadIconInfo> dpadIcon, float duration)
{
    const float start = Time::now();
    showObject(dpadIcon->limitTextGameObject, true);
    while (Time::now() - start < duration) {
        // Shows the time left: 1.3 seconds into a limit of 5 it is 3.7. With a limit of 0 the loop
        // is skipped, and the text is hidden again in the same step.
        if (dpadIcon->limitText) dpadIcon->limitText->setText(oneDecimalText(duration - (Time::now() - start)));
        co_await Wait::nextFrame();
    }
    showObject(dpadIcon->limitTextGameObject, false);
}

void playerAbilitiesUISystem::updateEnergySlider()
{
    if (!useDpadPanel || !isPlaying() || !mainEnerySlider || !abilitiesEnergySlider) return;
    // The maximum goes first. A slider that limits its value to its range would otherwise cut 150
    // down to an old maximum of 100.
    abilitiesEnergySlider->setMaxValue(mainEnerySlider->maxValue());
    abilitiesEnergySlider->setValue(mainEnerySlider->value());
}

// ---- Setters and queries ----

void playerAbilitiesUISystem::updateNumberOfAbilitySlotsWithAbilitiesAmount()
{
    // Sets the limit that updateSlotsInfo compares the places of the abilities with. Without an
    // ability system the old number stays.
    if (mainPlayerAbilitiesSystem) numberOfAbilitySlots = mainPlayerAbilitiesSystem->getNumberOfAbilitiesAvailable();
}

bool playerAbilitiesUISystem::canUseInput() const
{
    // Without a player controller input counts as allowed. In the same way, playerIsBusy then
    // reports a player who is not busy.
    return !(playerControllerManager && playerControllerManager->iscloseCombatAttackInProcess());
}

bool playerAbilitiesUISystem::playerIsBusy() const
{
    return playerControllerManager && playerControllerManager->isActionActive();
}

}
