/*
 * Runs a radial weapon menu from opening to choice. selectWeaponsSlots opens and closes it;
 * opening calls updateSlotsInfo, which deals the enabled weapons onto slots that onStart cloned
 * from a template. While the menu is open, onUpdate hands touches, or the mouse posing as one, to
 * followPointer, which turns the arrow and stores the nearest slot in closestSlot. selectWeapon
 * then equips that slot, either as the arrow reaches it or on closing. The closest-slot fields are
 * shared by these steps and cleared when selectWeaponsSlots finishes, so a choice has to be
 * committed before that.
 */
#include "weapons/firearms/wheel/weaponListManager.h"
#include "abilities/time/timeBullet.h"
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "input/touch/touchJoystick.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// The menu system's name for the wheel, among the in-game menus.
const std::string wheelMenuName = "Weapon List Manager";

/// A scale this close to its target (squared) has arrived.
constexpr float scaleArrival = 1e-10f;

void showObject(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

// Pointer travel is measured as a distance between 3D points, so both ends get the same depth and
// only screen movement counts.
Vec3 atZeroDepth(Vec2 point)
{
    return {point.x, point.y, 0};
}

}

// ---- Start-up ----

void weaponListManager::InitializeAudioElements()
{
    if (mainAudioSource) soundEffectAudioElement->audioSource = mainAudioSource;
    if (soundEffect) soundEffectAudioElement->clip = soundEffect;
}

void weaponListManager::onStart()
{
    InitializeAudioElements();
    // In this class the slots are built only here, so weaponListManagerEnabled has to be set
    // before start for the list to be filled.
    if (usedByAI || !weaponListManagerEnabled) return;

    if (weaponsListElement && weaponsSlotsWheel) {
        // The clones all sit at the template's own position; updateSlotsInfo later spreads them
        // into a ring by rotation alone.
        const Vec3 templatePosition = weaponsListElement->transform()->position();
        for (int i = 1; i <= numberOfWeaponSlots; i++) {
            const Ref<SceneObject> slot = instantiate(weaponsListElement, {.parent = weaponsSlotsWheel});
            slot->setName("Weapon Slot " + toText(i));
            slot->transform()->setLocalScale(Vec3::one);
            slot->transform()->setPosition(templatePosition);
            // A clone joins the list only through its weaponSlotElement, and its place in the list
            // decides which weapon it is dealt.
            if (const Ref<weaponSlotElement> element = slot->getComponent<weaponSlotElement>()) {
                element->slotInfo->slot = slot;
                weaponSlotInfoList.add(element->slotInfo);
            }
        }
        weaponsListElement->setActive(false);
    } else {
        Log::warning("WARNING: the weapons wheel of " + object()->name() +
                     " needs a slot template and a wheel to put its slots on");
    }
    weaponSlotInfoListCount = weaponSlotInfoList.size();
    // followPointer applies its tilt on top of this resting rotation, so the tilt does not add up
    // from frame to frame.
    if (completeWeaponsWheel) mStart = completeWeaponsWheel->transform()->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// ---- Opening and closing ----

bool weaponListManager::canBeOpened() const
{
    // A missing pause manager or player controller blocks nothing, but a missing weapons manager
    // keeps the wheel shut.
    if (pauseManager && pauseManager->isGamePaused()) return false;
    if (playerControllerManager && playerControllerManager->usingDevice) return false;
    if (!weaponListManagerEnabled) return false;
    if (!weaponsManager || !weaponsManager->weaponsModeActive) return false;
    if (playerControllerManager &&
        (playerControllerManager->playerMenuActive || playerControllerManager->closeCombatAttackInProcess))
        return false;
    return true;
}

void weaponListManager::selectWeaponsSlots(bool state)
{
    // The opening conditions are tested only while the wheel is closed, so an open wheel still
    // gets past this line to close after the game is paused or a device is taken into use.
    if (!selectingWeapon && !canBeOpened()) return;
    if (!weaponsManager || !weaponsManager->checkIfWeaponsAvailable()) return;

    selectingWeapon = state;
    // The enlarged slot returns to normal size at once, as the wheel is about to be hidden;
    // otherwise it would still be enlarged at the next opening.
    if (!state && changeCurrentSlotSize && closestSlot) changeSlotSize(closestSlot, true, 0, false);

    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(state, weaponSlotsMenu ? weaponSlotsMenu->transform() : Ref<Transform>(),
                                            useBlurUIPanel);
    }
    showObject(completeWeaponsWheel, selectingWeapon);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(wheelMenuName, selectingWeapon, true);
        pauseManager->enableOrDisablePlayerMenu(selectingWeapon, false, false);
    }
    // Levelled before updateSlotsInfo rotates the slots, so that a tilt left from the last use is
    // not carried into their layout.
    if (completeWeaponsWheel) completeWeaponsWheel->transform()->setLocalRotation(Quat::identity);
    if (slotArrow) slotArrow->setLocalRotation(Quat::identity);

    if (state) {
        updateSlotsInfo();
        // With nothing to show the layout has closed the wheel again: the opening ends there, and slows no time.
        if (!selectingWeapon) return;
        // The finger that holds the panel is the second one while the other steers; alone, it is the first.
        Vec2 start = Input::mousePosition();
        if (touchPlatform && Input::touchCount() > 0) start = Input::touch(Input::touchCount() > 1 ? 1 : 0).position;
        // followPointer ignores the pointer near this point: with the default distance of 10, a
        // pointer 8 units away chooses nothing and one 12 units away does.
        initialTouchPosition = atZeroDepth(start);
        if (slowDownTimeWhenMenuActive && timeBulletManager)
            timeBulletManager->setBulletTimeState(true, timeScaleWhenMenuActive);
        // A dual opening starts with the right hand. The call works here because selectingWeapon
        // is already true, which setRightOrLeftWeapon requires.
        if (usingDualWepaon) {
            if (dualHandIcon) dualHandIcon->object()->setActive(true);
            setRightOrLeftWeapon(true);
        } else {
            if (dualHandIcon) dualHandIcon->object()->setActive(false);
            if (completeWeaponsWheel) {
                // Dual mode moves the wheel to a hand's position, so a single-weapon opening puts
                // it back.
                if (const Ref<RectTransform> wheel = completeWeaponsWheel->transform().as<RectTransform>())
                    wheel->setAnchoredPosition(Vec2());
            }
        }
    } else {
        isFirstWeaponSelected = false;
        if (slowDownTimeWhenMenuActive && timeBulletManager) endOwnSlowDown(*timeBulletManager);
        // followPointer does not equip while the right hand is being chosen, so closing commits
        // that choice even with selectWeaponOnMenuClose off. This has to precede the clearing
        // below, since selectWeapon reads the left and right slots.
        if ((selectWeaponOnMenuClose || selectingRightWeapon) && closestSlot) selectWeapon(closestSlot);
    }

    // With no previous slot, the first one reached in the next opening counts as a change and gets
    // its highlight, name and sound.
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
    closestRightSlot = nullptr;
    closestLeftSlot = nullptr;
}

void weaponListManager::setTouchingMenuPanelState(bool state)
{
    // This only raises a flag; the next onUpdate that reads a touch starts the hold from it.
    fingerPressingTouchPanel = state;
    if (pauseManager) pauseManager->setIgnoreDisableTouchZoneListState(state);
}

// ---- The slots ----

void weaponListManager::updateSlotsInfo()
{
    if (!weaponsManager) return;
    numberOfCurrentWeapons = weaponsManager->getNumberOfWeaponsAvailable();
    // Five weapons give 72 degrees each, so the slots stand at 0, 72, 144, 216 and 288. With none,
    // the zero avoids a division by zero.
    anglePerSlot = numberOfCurrentWeapons > 0 ? 360.0f / numberOfCurrentWeapons : 0;
    currentAngle = 0;

    // Clearing everything first keeps slots beyond the current number of weapons hidden, and
    // followPointer skips them by slotActive.
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
        slot->slotActive = false;
        showObject(slot->slot, false);
    }

    int nextSlot = 0;
    for (const Ref<IKWeaponSystem>& weapon : weaponsManager->weaponsList) {
        if (nextSlot >= weaponSlotInfoList.size()) break;
        if (!weapon || !weapon->weaponEnabled || !weapon->weaponSystemManager) continue;
        // A slot is taken only once the weapon has passed the checks, so skipped weapons leave no
        // gap in the ring. Weapons beyond the last slot are not shown.
        const Shared<weaponSlotInfo>& slot = weaponSlotInfoList[nextSlot++];
        const Ref<playerWeaponSystem> firing = weapon->weaponSystemManager;

        if (slot->slot) slot->slot->transform()->setRotation(Quat::angleAxis(currentAngle, Vec3::forward));
        currentAngle += anglePerSlot;
        slot->Name = firing->weaponSettings.Name;
        slot->weaponSystem = firing;
        if (slot->weaponAmmoText) slot->weaponAmmoText->setText(firing->getCurrentAmmoText());
        // The ammo icon, and the weapon icon below, are set upright after the slot has turned;
        // otherwise the icons of a slot at 72 degrees would lean with it.
        if (slot->ammoAmountIcon) slot->ammoAmountIcon->transform()->setRotation(Quat::identity);
        if (slot->weaponIcon) {
            slot->weaponIcon->transform()->setRotation(Quat::identity);
            if (const Ref<Texture> icon = firing->getWeaponIcon()) slot->weaponIcon->setTexture(icon);
        }
        const bool current = weaponsManager->currentWeaponSystem == firing;
        showObject(slot->currentWeaponSelectedIcon, current);
        if (current && currentWeaponNameText)
            currentWeaponNameText->setText(inventoryLocalizationManager::translate(slot->Name));
        slot->slotActive = true;
        showObject(slot->slot, true);
    }

    // With no weapon placed, this goes back through selectWeaponsSlots, which clears
    // selectingWeapon and so tells an opening in progress to stop.
    if (nextSlot == 0) selectWeaponsSlots(false);
}

// Scales slotCenter evenly on its three axes, at once or over several frames. The multiplier is
// ignored when setRegularSize is true, which is why callers then pass 0.
void weaponListManager::changeSlotSize(const Shared<weaponSlotInfo>& slotInfo, bool setRegularSize,
                                       float sizeMultiplier, bool smoothSizeChange)
{
    if (!slotInfo) return;
    // A scaling still under way is stopped first, or two routines would pull the same slot towards
    // different sizes.
    stopRoutine(slotInfo->sizeRoutine);
    const Vec3 target = setRegularSize ? Vec3::one : Vec3(sizeMultiplier, sizeMultiplier, sizeMultiplier);
    if (!smoothSizeChange) {
        if (slotInfo->slotCenter) slotInfo->slotCenter->setLocalScale(target);
        return;
    }
    slotInfo->sizeRoutine = startRoutine(changeSlotSizeRoutine(slotInfo, target));
}

// The slot record is taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first wait.
Routine weaponListManager::changeSlotSizeRoutine(Shared<weaponSlotInfo> slotInfo, Vec3 targetScale)
{
    const Ref<Transform> center = slotInfo->slotCenter;
    if (!center) co_return;
    // moveTowards stops at the target without passing it, so the loop ends. Going from 1 to 1.5 on
    // three axes is a distance of about 0.87, which takes about 0.58 seconds at a speed of 1.5.
    while (Vec3::distanceSquared(center->localScale(), targetScale) >= scaleArrival) {
        // A speed of zero or less would never arrive: such a slot takes its size at once.
        const float step = changeCurrentSlotMultiplier > 0 ? Time::delta() * changeCurrentSlotMultiplier : 1e9f;
        center->setLocalScale(Vec3::moveTowards(center->localScale(), targetScale, step));
        co_await Wait::nextFrame();
    }
}

void weaponListManager::playSound(const Shared<AudioElement>& sound)
{
    if (sound) AudioPlayer::PlayOneShot(*sound, object(), 1);
}

// ---- Selection ----

void weaponListManager::selectWeapon(const Shared<weaponSlotInfo>& slotInfo)
{
    if (!weaponsManager || !slotInfo) return;

    // In dual mode a pair is tried first; if the names give no valid pair, control falls through
    // to the single selection at the end.
    if (usingDualWepaon && weaponsManager->checkIfWeaponsAvailable()) {
        std::string right = closestRightSlot ? closestRightSlot->Name : "";
        std::string left = closestLeftSlot ? closestLeftSlot->Name : "";
        bool validPair = closestRightSlot && closestLeftSlot;
        // With one hand unchosen, the weapon in use fills it: right "Pistol" with "Rifle" in use
        // makes the left "Rifle". If "Pistol" is in use too, the names match and the pair is
        // refused.
        if (!validPair) {
            const std::string current =
                weaponsManager->currentWeaponSystem ? weaponsManager->currentWeaponSystem->getWeaponSystemName() : "";
            if (right.empty())
                right = current;
            else
                left = current;
            validPair = right != left;
        }
        if (validPair) {
            bool rightReady = false;
            const Ref<playerWeaponSystem> rightWeapon = weaponsManager->getWeaponSystemByName(right);
            if (rightWeapon && rightWeapon->getWeaponNumberKey() >= 0) {
                // Each weapon is taken out of its dual configuration, by number key, before the
                // new pair is formed.
                weaponsManager->removeWeaponConfiguredAsDualWeaponState(rightWeapon->getWeaponNumberKey());
                rightReady = true;
            }
            const Ref<playerWeaponSystem> leftWeapon = weaponsManager->getWeaponSystemByName(left);
            // A left weapon that is not found or has a negative key ends the selection here,
            // without falling back to a single weapon.
            if (!leftWeapon || leftWeapon->getWeaponNumberKey() < 0) return;
            weaponsManager->removeWeaponConfiguredAsDualWeaponState(leftWeapon->getWeaponNumberKey());
            if (!rightReady) return;
            weaponsManager->changeDualWeapons(right, left);
            weaponsManager->updateWeaponSlotInfo();
            // The mark stands for one weapon in use, so with a pair no slot carries it.
            for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
                showObject(slot->currentWeaponSelectedIcon, false);
            return;
        }
        if (showDebugPrint)
            Log::info("the player is trying to use the same weapon on both slots or hasn't selected two weapons in the "
                      "weapons wheel menu");
    }

    weaponsManager->selectWeaponByName(slotInfo->Name, drawSelectedWeapon);
    // The marks are renewed here because updateSlotsInfo, which also sets them, does not run as
    // the arrow moves.
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
        showObject(slot->currentWeaponSelectedIcon, slot->weaponSystem == slotInfo->weaponSystem);
}

// Sends the coming choices to the right hand when state is true, otherwise to the left, and moves
// the wheel to that hand's position. It needs an open wheel and at least two weapons.
void weaponListManager::setRightOrLeftWeapon(bool state)
{
    if (!weaponsManager || !weaponsManager->activateDualWeaponsEnabled || !selectingWeapon) return;
    if (!weaponsManager->storePickedWeaponsOnInventory) {
        Log::warning("WARNING: the dual weapon system needs the weapons to be managed with the inventory system; "
                     "activate the option to store picked weapons on the inventory in both the weapons manager and "
                     "the inventory manager of the character");
        return;
    }
    if (weaponsManager->getNumberOfWeaponsAvailable() <= 1) return;

    // Closing the wheel does not clear this, so the next opening is dual again until
    // setSelectingWeaponState turns it off.
    usingDualWepaon = true;
    if (dualHandIcon) dualHandIcon->object()->setActive(true);
    selectingRightWeapon = state;
    const Ref<RectTransform> place = state ? rightHandWheelPosition : leftHandWheelPosition;
    if (completeWeaponsWheel && place) {
        if (const Ref<RectTransform> wheel = completeWeaponsWheel->transform().as<RectTransform>())
            wheel->setAnchoredPosition(place->anchoredPosition());
    }
    // Half a turn about the vertical axis mirrors the hand icon for the left side.
    if (dualHandIcon) dualHandIcon->setLocalEulerAngles(state ? Vec3::zero : Vec3(0, 180, 0));
}

// ---- The pointer ----

void weaponListManager::onUpdate()
{
    if (usedByAI || !weaponListManagerEnabled) return;
    if (!weaponsManager || !weaponsManager->weaponsModeActive) return;
    // A closed wheel only watches for a held touch panel, so without touch controls there is
    // nothing to do; opening by an action comes through inputOpenOrCloseWeaponsWheel.
    if (!selectingWeapon && pauseManager && !pauseManager->useTouchControls) return;
    if (pauseManager && pauseManager->isGamePaused()) return;

    // Off touch platforms the mouse is added as the last touch: with no fingers down the count is
    // 1, and index 0 equals Input::touchCount(), so the mouse is read.
    const int touchCount = Input::touchCount() + (touchPlatform ? 0 : 1);
    for (int i = 0; i < touchCount; i++) {
        const Touch touch =
            (!touchPlatform && i == Input::touchCount()) ? touchJoystick::convertMouseIntoFinger() : Input::touch(i);
        currentTouch = touch;
        currentTouchPosition = touch.position;

        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            initialTouchPosition = atZeroDepth(touch.position);
            lastTimeTouching = Time::now();
        }
        // With the default of 1 second, a hold begun at 12.0 opens the wheel just after 13.0;
        // letting go earlier opens nothing.
        if (touching && (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) &&
            !selectingWeapon && Time::now() > lastTimeTouching + timeToShowWeaponSlotsWheel)
            selectWeaponsSlots(true);

        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // touching is set only through the panel, so lifting a finger does not close a wheel
            // that was opened by an action.
            if (touching && selectingWeapon) selectWeaponsSlots(false);
            touching = false;
            fingerPressingTouchPanel = false;
            return;
        }
        if (selectingWeapon) followPointer(touch);
    }
}

void weaponListManager::followPointer(const Touch& touch)
{
    screenWidth = Screen::width();
    screenHeight = Screen::height();

    if (slotArrow) {
        const Ref<RectTransform> arrow = slotArrow.as<RectTransform>();
        const Vec2 arrowPosition = arrow ? arrow->anchoredPosition() : Vec2();
        // The angle is taken from the arrow's place relative to the screen centre. The quarter
        // turn is subtracted because an unrotated arrow points up: a pointer straight above gives
        // 0, one straight to the right gives -90 degrees.
        currentArrowAngle = std::atan2(touch.position.y - arrowPosition.y - screenHeight / 2,
                                       touch.position.x - arrowPosition.x - screenWidth / 2) -
                            Math::pi / 2;
        slotArrow->setLocalRotation(Quat::angleAxis(currentArrowAngle * Math::radToDeg, Vec3::forward));
    }

    const Vec3 touchPoint = atZeroDepth(touch.position);
    // Near the start the arrow is hidden but closestSlot is left alone, so moving back to the
    // centre keeps the last slot chosen.
    if (Vec3::distance(touchPoint, initialTouchPosition) <= distanceFromCenterToSelectWeapon) {
        if (slotArrow) slotArrow->object()->setActive(false);
        return;
    }
    if (slotArrow) slotArrow->object()->setActive(true);

    // Tilt towards the pointer
    if (screenWidth > 0 && screenHeight > 0) {
        // The pointer is scaled to run from -1 to 1 across the screen: at x 1440 on a width of
        // 1920 it is 0.5, which with the default range settles at a tilt of -2.5 degrees about the
        // vertical axis.
        const Vec2 half(screenWidth / 2, screenHeight / 2);
        const Vec2 target(Math::clamp((touch.position.x - half.x) / half.x, -1.0f, 1.0f),
                          Math::clamp((touch.position.y - half.y) / half.y, -1.0f, 1.0f));
        // A frame of 1/60 second at speed 20 covers a third of the remaining way; a frame of 0.1
        // second would give 2, and the cap of 1 prevents overshooting.
        const float share = Math::min(1.0f, Math::max(0.0f, Time::delta() * rotationHUDSpeed));
        mRot = Vec2::lerp(mRot, target, share);
    }
    if (completeWeaponsWheel)
        completeWeaponsWheel->transform()->setLocalRotation(mStart *
                                                            Quat::euler(mRot.y * range.y, -mRot.x * range.x, 0));

    // The slot nearest the arrow's tip; the first of equals wins
    Shared<weaponSlotInfo> nearest;
    float nearestDistance = 0;
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
        if (!slot->slotActive || !slot->weaponIcon || !slotArrowIcon) continue;
        // The tip's position depends on the arrow's rotation set above, so that has to come first.
        currentDistance = Vec3::distance(slot->weaponIcon->transform()->position(), slotArrowIcon->position());
        if (!nearest || currentDistance < nearestDistance) {
            nearest = slot;
            nearestDistance = currentDistance;
        }
    }
    closestSlot = nearest;
    if (!closestSlot) return;

    // Resizing, the name and the sound happen once per change of slot, not on each frame the arrow
    // rests there.
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize) {
            if (previousClosestSlot) changeSlotSize(previousClosestSlot, true, 0, true);
            changeSlotSize(closestSlot, false, changeCurrentSlotMultiplier, true);
        }
        previousClosestSlot = closestSlot;
        if (usingDualWepaon) {
            // Each hand keeps its own slot while the wheel switches sides, so that selectWeapon
            // can join the two.
            if (selectingRightWeapon)
                closestRightSlot = closestSlot;
            else
                closestLeftSlot = closestSlot;
        }
        if (currentWeaponNameText && !closestSlot->Name.empty())
            currentWeaponNameText->setText(inventoryLocalizationManager::translate(closestSlot->Name));
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }

    // isFirstWeaponSelected lets the first slot reached after opening through even when its weapon
    // is already in use.
    if (weaponsManager->currentWeaponSystem != closestSlot->weaponSystem || !isFirstWeaponSelected || usingDualWepaon) {
        isFirstWeaponSelected = true;
        // A right-hand choice waits until the wheel closes or a left-hand choice completes the
        // pair.
        if (!selectWeaponOnMenuClose && !selectingRightWeapon) selectWeapon(closestSlot);
    }
}

}
