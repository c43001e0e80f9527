/*
 * Keeps one selected power out of a list and the energy that powers spend. The index, the entry
 * and its name form the selection; most routes set the index first and let powerChanged() bring
 * the rest, the HUD and the icon into line. Energy changes go through the slider helpers, which
 * also report to the stats manager unless the change is meant to stay local. onCreate() makes a
 * first selection, onStart() prepares the interface and the shoot zone, and onUpdate() then runs
 * regeneration, number keys, swipes, bursts and homing in a fixed order.
 */
#include "abilities/powers/otherPowers.h"

#include "abilities/powers/wheel/powersListManager.h"
#include "camera/rig/playerCamera.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "save/stats/playerStatsSystem.h"
#include "weapons/firearms/firing/launchTrayectory.h"

// The powers' list, their energy, choosing the current one and the frame that ties aiming and firing together.

namespace Torvane {

namespace {

/// The next and previous searches try this many number keys before they give up.
constexpr int keysToSearch = 101;

/// Seconds the selected power's icon shows after each change.
constexpr float selectionIconSeconds = 0.5f;

/// The shots whose records are held at once: each projectile keeps the record of its last flight, in the air or back
/// in its pool, until it is given the next. Made at start, so that steady fire allocates none for them.
constexpr int shotRecordsAtStart = 8;

}

void otherPowers::onCreate()
{
    auto& list = shootsettings.powersList;
    if (list.empty()) {
        Log::warning("WARNING: {} has no powers in its list; add one to its shoot settings", object()->name());
        return;
    }
    // The index must point into the list before it is used below: 5 with three powers becomes 0.
    if (initialPowerIndex < 0 || initialPowerIndex >= static_cast<int>(list.size())) {
        Log::warning("WARNING: {} starts with power {}, but has {} powers; it starts with the first", object()->name(),
                     initialPowerIndex, list.size());
        initialPowerIndex = 0;
    }
    choosedPower = initialPowerIndex;
    currentPower = list[choosedPower];
    currentPowerName = currentPower->Name;
    powersManagerLocated = static_cast<bool>(powersManager);
}

void otherPowers::onStart()
{
    for (const auto& power : shootsettings.powersList) {
        if (power->shootSoundEffect) power->shootAudioElement->clip = power->shootSoundEffect;
        if (power->impactSoundEffect) power->impactAudioElement->clip = power->impactSoundEffect;
        // With a shoot zone source set, the powers' shots share it in place of their own sources.
        if (shootZoneAudioSource) power->shootAudioElement->audioSource = shootZoneAudioSource;
    }

    canMove = !playerIsDead && (!playerControllerManager || playerControllerManager->canPlayerMove());
    if (shootsettings.selectedPowerHud && currentPower)
        shootsettings.selectedPowerHud->setTexture(currentPower->texture);

    setAimModeSide(true);
    if (playerCameraManager) firstPersonActive = playerCameraManager->isFirstPersonActive();
    updateAmountPowersEnabled();
    touchPlatform = touchJoystick::checkTouchPlatform();

    // A maximum of 0 means that the starting energy is also the ceiling: 80 energy and no maximum
    // give a maximum of 80.
    if (shootsettings.maxPowerAmount == 0) shootsettings.maxPowerAmount = shootsettings.powerAmount;
    updateSliderMaxValue(shootsettings.maxPowerAmount);
    if (settings.powerBar) settings.powerBar->setValue(shootsettings.powerAmount);
    if (settings.powerBarText) settings.powerBarText->setText(fmt::format("{}", shootsettings.powerAmount));
    auxPowerAmount = shootsettings.powerAmount;

    if (parable) parableGameObject = parable->object();

    if (!usedByAI) {
        // Selecting a power shows its icon through powerChanged(), so the icon is hidden again
        // right after; otherwise it would flash up at the start.
        setFirstPowerAvailable();
        if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->object()->setActive(false);
    }

    if (playerCameraManager) usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    hasPlayerStatsManager = static_cast<bool>(playerStatsManager);

    // Must come after firstPersonActive is read above, as that decides whether the zone hangs from
    // the camera or the hand.
    placeShootZone();
    grabObjectsAttached = static_cast<bool>(grabObjectsManager);
    shotRecords.prepare(shotRecordsAtStart);
}

void otherPowers::placeShootZone()
{
    const auto zone = shootsettings.shootZone;
    if (!zone) return;
    // In first person the zone follows the camera, at the local offset of firstPersonShootPosition
    // if there is one. In third person it sits exactly on the right hand. The rotation is cleared
    // in both cases, so the zone takes on its parent's.
    if (firstPersonActive) {
        if (mainCameraTransform) {
            zone->setParent(mainCameraTransform);
            if (shootsettings.firstPersonShootPosition)
                zone->setLocalPosition(shootsettings.firstPersonShootPosition->localPosition());
        }
    } else {
        aimsettings.handActive = aimsettings.rightHand;
        if (aimsettings.handActive) {
            zone->setParent(aimsettings.handActive->transform());
            zone->setLocalPosition(Vec3::zero);
        }
    }
    zone->setLocalRotation(Quat::identity);
}

// Energy

void otherPowers::getEnergy(float amount)
{
    // The dead gain nothing. The sum stops at the maximum: 95 plus 10 with a maximum of 100 gives
    // 100.
    if (!playerIsDead) {
        shootsettings.powerAmount = Math::min(shootsettings.powerAmount + amount, shootsettings.maxPowerAmount);
        updateSlider(shootsettings.powerAmount);
    }
    auxPowerAmount = shootsettings.powerAmount;
}

void otherPowers::usePowerBar(float amount)
{
    // Infinite power skips the whole method, the time stamp included.
    if (infinitePower) return;
    shootsettings.powerAmount -= amount;
    auxPowerAmount = shootsettings.powerAmount;
    // Restarts the wait that regenerateEnergy() makes after a use.
    lastTimeUsed = Time::now();
    updateSlider(shootsettings.powerAmount);
}

void otherPowers::removeEnergy(float amount)
{
    // Stops at zero, so removing 5 from 3 leaves 0. Unlike usePowerBar(), this ignores
    // infinitePower and does not restart the wait for regeneration.
    shootsettings.powerAmount = Math::max(shootsettings.powerAmount - amount, 0.0f);
    updateSlider(shootsettings.powerAmount);
    auxPowerAmount = shootsettings.powerAmount;
}

void otherPowers::increaseMaxPowerAmount(float amount)
{
    shootsettings.maxPowerAmount += amount;
    updateSliderMaxValue(shootsettings.maxPowerAmount);
}

void otherPowers::updateEnergyAmountWithoutUpdatingStatManager(int statId, float value)
{
    shootsettings.powerAmount = value;
    // Skips updateSlider(), which would send the value on to playerStatsManager.
    updateSliderInternally(value);
    auxPowerAmount = shootsettings.powerAmount;
}

void otherPowers::updateMaxEnergyAmountWithoutUpdatingStatManager(int statId, float value)
{
    shootsettings.maxPowerAmount = value;
    updateSliderMaxValue(value);
}

void otherPowers::updateSliderInternally(float value)
{
    // The text is tied to the bar: without a bar it is not written either.
    if (!settings.powerBar) return;
    settings.powerBar->setValue(value);
    // Halves round away from zero, as a whole-number format writes them.
    if (settings.powerBarText) settings.powerBarText->setText(fmt::format("{:.0f}", std::round(value)));
}

void otherPowers::updateSlider(float value)
{
    updateSliderInternally(value);
    if (hasPlayerStatsManager && playerStatsManager)
        playerStatsManager->updateStatValue(energyStatName, shootsettings.powerAmount);
}

void otherPowers::updateSliderMaxValue(float maxValue)
{
    if (settings.powerBar) settings.powerBar->setMaxValue(maxValue);
}

void otherPowers::regenerateEnergy()
{
    // An AI regenerates just while its powers mode is active; a player does so in either state.
    if (usedByAI && !powersModeActive) return;
    if (!regeneratePower || !canMove || infinitePower) return;
    const float now = Time::now();
    // With a regenerateTime of 3 and a last use at second 10, nothing comes back until second 13
    // has passed.
    if (shootsettings.powerAmount >= shootsettings.maxPowerAmount || now <= lastTimeUsed + regenerateTime) return;
    if (!constantRegenerate) {
        getEnergy(regenerateAmount);
        // The stamp makes the next portion wait for the full regenerateTime again. The constant
        // mode leaves the stamp alone, so once the wait is over it adds a little in each frame: a
        // speed of 20 over 0.02 seconds gives 0.4.
        lastTimeUsed = now;
    } else if (regenerateSpeed > 0) {
        getEnergy(regenerateSpeed * Time::delta());
    }
}

// Selection

void otherPowers::updateAmountPowersEnabled()
{
    amountPowersEnabled = 0;
    for (const auto& power : shootsettings.powersList) {
        // The count stops at the number of slots: twelve enabled powers with ten slots count as
        // ten.
        if (power->powerEnabled && amountPowersEnabled < shootsettings.powersSlotsAmount) amountPowersEnabled++;
    }
}

void otherPowers::setFirstPowerAvailable()
{
    const auto& list = shootsettings.powersList;
    // With nothing enabled the pictures are cleared and the HUD is hidden, while currentPower
    // keeps its earlier value.
    if (amountPowersEnabled == 0) {
        if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->setTexture(nullptr);
        if (shootsettings.selectedPowerHud) {
            shootsettings.selectedPowerHud->setTexture(nullptr);
            shootsettings.selectedPowerHud->object()->setActive(false);
        }
        return;
    }
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        if (!list[i]->powerEnabled) continue;
        choosedPower = i;
        powerChanged();
        return;
    }
}

void otherPowers::powerChanged()
{
    // Callers set choosedPower before they call this, and the index is checked again before it is
    // used.
    if (!settings.changePowersEnabled) return;
    const auto& list = shootsettings.powersList;
    if (choosedPower < 0 || choosedPower >= static_cast<int>(list.size())) {
        Log::warning("WARNING: {} has no power {} to change to", object()->name(), choosedPower);
        return;
    }

    selection = true;
    // A new change while the icon is showing starts the time afresh.
    powerSelectionTimer = selectionIconSeconds;
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(false);

    currentPower = list[choosedPower];
    currentPowerName = currentPower->Name;
    if (shootsettings.selectedPowerHud) {
        shootsettings.selectedPowerHud->setTexture(currentPower->texture);
        if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->setTexture(currentPower->texture);
    }

    checkCustomReticle();
    if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->object()->setActive(true);
    removeLocatedEnemiesIcons();
    checkParableTrayectory(true);
}

void otherPowers::updateSelectedPowerIcon()
{
    // Counts down in frames where the player is not busy, because onUpdate() skips this call
    // otherwise; the icon then stays up for longer.
    if (!selection) return;
    powerSelectionTimer -= Time::delta();
    if (powerSelectionTimer >= 0) return;
    powerSelectionTimer = selectionIconSeconds;
    selection = false;
    if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->object()->setActive(false);
}

void otherPowers::checkNumberKeys()
{
    if (!changePowersWithNumberKeysActive || !playerInput || playerInput->isUsingTouchControls()) return;
    // The extra one makes room for key 0 beside the slot keys 1 to powersSlotsAmount. A negative
    // answer is taken as no key.
    const int key = playerInput->checkNumberInput(shootsettings.powersSlotsAmount + 1);
    if (key < 0) return;
    const auto& list = shootsettings.powersList;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        // Pressing the key of the current power does nothing, so its icon and the object being
        // held are left alone.
        if (list[i]->numberKey != key || !list[i]->powerEnabled || i == choosedPower) continue;
        choosedPower = i;
        powerChanged();
    }
}

bool otherPowers::searchNextPower(int key)
{
    // Walks up the number keys and wraps from the last slot to 1. With five slots, a current key
    // of 4 and the other power on key 2, it tries 5, 1 and 2. Powers with keys outside 1 to
    // powersSlotsAmount are not found. If two enabled powers share a key, the later one in the
    // list wins.
    const auto& list = shootsettings.powersList;
    const int slots = shootsettings.powersSlotsAmount;
    for (int tries = 0; tries < keysToSearch; tries++) {
        key++;
        if (key > slots) key = 1;
        int found = -1;
        for (int i = 0; i < static_cast<int>(list.size()); i++) {
            if (list[i]->powerEnabled && list[i]->numberKey == key) found = i;
        }
        if (found >= 0) {
            choosedPower = found;
            return true;
        }
    }
    return false;
}

bool otherPowers::searchPreviousPower(int key)
{
    // Walks down and wraps from 1 to the last slot: with five slots, key 2 leads to 1, 5, 4 and so
    // on. The list is read backwards and the last match kept, so on a shared key the earlier power
    // wins, the reverse of searchNextPower().
    const auto& list = shootsettings.powersList;
    const int slots = shootsettings.powersSlotsAmount;
    for (int tries = 0; tries < keysToSearch; tries++) {
        key--;
        if (key < 1) key = slots;
        int found = -1;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; i--) {
            if (list[i]->powerEnabled && list[i]->numberKey == key) found = i;
        }
        if (found >= 0) {
            choosedPower = found;
            return true;
        }
    }
    return false;
}

void otherPowers::chooseNextPower()
{
    // With fewer than two powers there is nothing to change to, and the search would come round to
    // the current one.
    if (amountPowersEnabled < 2 || !settings.changePowersEnabled || !currentPower) return;
    if (searchNextPower(currentPower->numberKey)) powerChanged();
}

void otherPowers::choosePreviousPower()
{
    if (amountPowersEnabled < 2 || !settings.changePowersEnabled || !currentPower) return;
    if (searchPreviousPower(currentPower->numberKey)) powerChanged();
}

void otherPowers::setCurrentPowerByName(std::string_view powerName)
{
    const auto& list = shootsettings.powersList;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        if (!list[i]->powerEnabled || list[i]->Name != powerName) continue;
        choosedPower = i;
        powerChanged();
        // powerChanged() has just shown the icon; a selection by name hides it again at once.
        if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->object()->setActive(false);
        return;
    }
    Log::warning("WARNING: {} has no enabled power called {}", object()->name(), powerName);
}

void otherPowers::setPower(const Shared<Powers>& power)
{
    if (!power) return;
    const auto& list = shootsettings.powersList;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        // Matched by name, so the caller may pass an object other than the one in the list; the
        // list's own entry becomes current. As powerChanged() is not called, the icon, the reticle
        // and a held object stay as they are, and changePowersEnabled is not consulted.
        if (!list[i]->powerEnabled || list[i]->Name != power->Name) continue;
        choosedPower = i;
        currentPower = list[i];
        currentPowerName = currentPower->Name;
    }
    if (shootsettings.selectedPowerHud && currentPower) {
        shootsettings.selectedPowerHud->object()->setActive(true);
        shootsettings.selectedPowerHud->setTexture(currentPower->texture);
    }
}

void otherPowers::enableRegularPowerListElement(std::string_view powerName)
{
    const auto& list = shootsettings.powersList;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        // An enabled power is passed over, so a repeated call changes nothing.
        if (list[i]->powerEnabled || list[i]->Name != powerName) continue;
        list[i]->powerEnabled = true;
        if (powersManager) powersManager->enableOrDisablePowerSlot(powerName, true);
        // The count is taken afresh from the list, which needs powerEnabled to be set first.
        updateAmountPowersEnabled();
        choosedPower = i;
        powerChanged();
        // The HUD may have been hidden while no power was enabled, and powerChanged() sets its
        // texture without showing it.
        if (shootsettings.selectedPowerHud) shootsettings.selectedPowerHud->object()->setActive(true);
        return;
    }
}

void otherPowers::disableRegularPowerListElement(std::string_view powerName)
{
    for (const auto& power : shootsettings.powersList) {
        if (!power->powerEnabled || power->Name != powerName) continue;
        power->powerEnabled = false;
        if (powersManager) powersManager->enableOrDisablePowerSlot(powerName, false);
        updateAmountPowersEnabled();
        return;
    }
}

void otherPowers::enableOrDisableAllPowers(bool state)
{
    for (const auto& power : shootsettings.powersList) power->powerEnabled = state;
}

int otherPowers::getNumberOfPowersAvailable() const
{
    // Not limited by the slots, unlike amountPowersEnabled: twelve enabled powers with ten slots
    // give 12 here.
    int count = 0;
    for (const auto& power : shootsettings.powersList) {
        if (power->powerEnabled) count++;
    }
    return count;
}

int otherPowers::getPowerIndexByNumberKey(int numberKey) const
{
    const auto& list = shootsettings.powersList;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        if (list[i]->powerEnabled && list[i]->numberKey == numberKey) return i;
    }
    // Callers must test for -1, which is not a valid index.
    return -1;
}

void otherPowers::changePowerState(const Shared<Powers>& power, int numberKey, bool assigned, int delta)
{
    if (!power) return;
    power->numberKey = numberKey;
    power->powerAssigned = assigned;
    // The caller supplies the change in the count, such as 1, -1 or 0; the list is not counted
    // again here.
    amountPowersEnabled += delta;

    // Taking the current power out of its slot moves the selection to the previous one. If both
    // are the same entry, the search starts from the key written just above: a new key of 0 begins
    // at the last slot.
    if (amountPowersEnabled > 0 && !assigned && currentPower && currentPower->Name == power->Name) {
        if (searchPreviousPower(currentPower->numberKey)) powerChanged();
    }
    if (amountPowersEnabled == 0) {
        if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->setTexture(nullptr);
        if (shootsettings.selectedPowerHud) {
            shootsettings.selectedPowerHud->setTexture(nullptr);
            shootsettings.selectedPowerHud->object()->setActive(false);
        }
    }
    // A single counted power is selected directly, without powerChanged(), and the HUD is shown
    // again in case the branch for zero had hidden it.
    if (amountPowersEnabled == 1) {
        const auto& list = shootsettings.powersList;
        for (int i = 0; i < static_cast<int>(list.size()); i++) {
            if (!list[i]->powerEnabled) continue;
            choosedPower = i;
            currentPower = list[i];
        }
        if (shootsettings.selectedPowerHud && currentPower) {
            shootsettings.selectedPowerHud->object()->setActive(true);
            shootsettings.selectedPowerHud->setTexture(currentPower->texture);
        }
    }
}

// Mode

void otherPowers::setPowersModeState(bool state)
{
    powersModeActive = state;
    // Before the first onUpdate() has run there is no free fire to end, so a mode set during setup
    // skips this.
    if (!state && startInitialized) disableFreeFireModeState();
    if (useEventsOnStateChange) {
        if (state)
            evenOnStateEnabled();
        else
            eventOnStateDisabled();
    }
    if (powersInfoPanel) powersInfoPanel->setActive(state);
}

bool otherPowers::isActionActiveInPlayer() const
{
    return playerControllerManager && playerControllerManager->isActionActive();
}

bool otherPowers::playerIsBusy() const
{
    return playerControllerManager && playerControllerManager->playerIsBusy();
}

bool otherPowers::canUseInput() const
{
    return !(playerControllerManager && playerControllerManager->iscloseCombatAttackInProcess());
}

void otherPowers::setRunEnabledState(bool state)
{
    if (playerControllerManager) playerControllerManager->setSprintEnabledState(state);
}

void otherPowers::setOtherPowersInputPausedState(bool state)
{
    otherPowersInputPaused = state;
    // The flag is lowered first, then the shot in progress is ended, so that pausing the input
    // does not leave it running.
    if (state && shooting) {
        shooting = false;
        powerShoot(false);
    }
}

void otherPowers::death(bool state)
{
    playerIsDead = state;
    // Aiming is ended here in third person; in first person the aim is left as it is.
    if (state && !firstPersonActive && aimingInThirdPerson) deactivateAimMode();
}

void otherPowers::enableOrDisablePowersInfoPanel(bool state)
{
    if (!powersInfoPanel || powersInfoPanel->activeSelf() == state) return;
    powersInfoPanel->setActive(state);
}

void otherPowers::enableOrDisableIKOnPowersDuringAction(bool state)
{
    // The parameter asks for IK, so it is the opposite of an action running: false marks the
    // action as active and sends 0 to the arms, true sends 1.
    actionActive = !state;
    if (upperBodyRotationManager) upperBodyRotationManager->enableOrDisableIKUpperBody(state);
    if (IKSystemManager) IKSystemManager->changeArmState(actionActive ? 0 : 1);
}

// Input

bool otherPowers::canUsePowerInput() const
{
    // The shared gate for the button, mouse wheel and secondary action inputs. A missing
    // playerControllerManager counts as neither busy nor attacking.
    return !otherPowersInputPaused && canUseInput() && !playerIsBusy() && powersModeActive;
}

void otherPowers::inputNextOrPreviousPowerByButton(bool next)
{
    if (!changePowersWithKeysActive || !canUsePowerInput()) return;
    if (next)
        chooseNextPower();
    else
        choosePreviousPower();
}

void otherPowers::inputNextOrPreviousPowerByMouse(bool next)
{
    if (!changePowersWithMouseWheelActive || !canUsePowerInput()) return;
    // While a held object can be zoomed, the wheel is left to that and does not change the power.
    if (grabObjectsManager && grabObjectsManager->isGrabbedObject() && grabObjectsManager->canUseZoomWhileGrabbed)
        return;
    if (next)
        chooseNextPower();
    else
        choosePreviousPower();
}

void otherPowers::inputActivateSecondaryAction()
{
    if (!canUsePowerInput() || !currentPower) return;
    if (currentPower->useSecondaryAction) currentPower->secondaryAction();
}

void otherPowers::getImpactListInfo()
{
    if (!impactDecalManager)
        impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(mainDecalManagerName);
    // Rebuilt from scratch, so repeated calls add no duplicates. Names keep the order of
    // impactListInfo, and one extra entry goes last, which leaves the list with an entry even
    // without a manager.
    impactDecalList.clear();
    if (impactDecalManager) {
        for (const auto& impact : impactDecalManager->impactListInfo) impactDecalList.add(impact->name);
    }
    impactDecalList.add("");
}

// The frame

void otherPowers::checkTouchSwipe()
{
    const int realTouches = Input::touchCount();
    // Off touch platforms one extra pass reads the mouse as a finger: no touches give one pass
    // there and none on a touch platform.
    const int touchesToRead = touchPlatform ? realTouches : realTouches + 1;
    for (int i = 0; i < touchesToRead; i++) {
        currentTouch = i < realTouches ? Input::touch(i) : touchJoystick::convertMouseIntoFinger();
        // The start point is taken once for a swipe; touching keeps later frames from moving it.
        if (fingerPressingTouchPanel && !touching) {
            swipeStartPos = Vec3(currentTouch.position.x, currentTouch.position.y, 0);
            touching = true;
        }
        if (currentTouch.phase != TouchPhase::Ended) continue;
        if (touching) {
            // The sign gives the direction. From x = 300 to x = 120 the difference is -180, so
            // with a minimum of 50 the next power is chosen; a swipe to the right chooses the
            // previous one. Shorter drags change nothing.
            const float difference = currentTouch.position.x - swipeStartPos.x;
            if (Math::abs(difference) > shootsettings.minSwipeDist) {
                if (difference >= 0)
                    choosePreviousPower();
                else
                    chooseNextPower();
            }
            touching = false;
        }
        fingerPressingTouchPanel = false;
    }
}

void otherPowers::onUpdate()
{
    startInitialized = true;
    // Refreshed before regenerateEnergy(), which stops while the player cannot move.
    canMove = !playerIsDead && (!playerControllerManager || playerControllerManager->canPlayerMove());
    regenerateEnergy();

    if (playerCameraManager) firstPersonActive = playerCameraManager->isFirstPersonActive();
    playerCurrentlyBusy = playerIsBusy();
    if (!playerCurrentlyBusy) {
        if (!usedByAI) {
            if (powersModeActive) {
                checkNumberKeys();
                if (isAimingPower()) {
                    checkAutoShootOnTag();
                    if (autoShootOnTagActive) shootPower(true);
                } else if (autoShootOnTagActive) {
                    // Runs when the aim is lost while auto fire is still on, so that it does not
                    // carry over to the next aim.
                    resetAutoShootValues();
                }
                if (useFreeAimMode) updateFreeAimArmsPivot();
            }

            updateSelectedPowerIcon();
            const bool usingTouch = playerInput && playerInput->isUsingTouchControls();
            if (usingTouch) {
                checkTouchSwipe();
            } else if (powersManager && powersManager->editingPowers) {
                // The slot editor holds the rest of the frame, the end of a kept aim included.
                touching = false;
                return;
            }
        }
        // Outside the player's block, so an AI's bursts and homing run too. Both wait while the
        // character is busy.
        if (powersModeActive && shootingBurst) continueBurst();
        if (homingProjectiles) searchHomingTargets();
    }
    // Runs for a busy character as well, so a kept aim can still end.
    checkStopAimAfterFiring();
}

}
