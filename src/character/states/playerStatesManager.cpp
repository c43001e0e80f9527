/*
 * Chooses the player mode and the control mode, and also holds named states and a lookup for audio
 * sources. A player mode is selected by setting currentStateIndex, after which setNextPlayerMode
 * applies it and fires the events. A control mode is selected by name through
 * setCurrentControlMode; openOrCloseControlMode shows the menu for it through the pause manager.
 * The input methods that cycle through modes ask canUseInput first, while the methods they call
 * don't.
 */
#include "character/states/playerStatesManager.h"

#include "abilities/powers/otherPowers.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// The first enabled mode after `index`, going round the list; -1 when there is none.
template <class Mode> int nextEnabledMode(const List<Shared<Mode>>& modes, int index)
{
    // One try per mode, so the search ends even if none is enabled, and the starting mode is tried
    // last. With three modes, index 2 moves on to 0, and -1 starts at 0 too. If only the starting
    // mode is enabled, it is returned again.
    for (int tries = 0; tries < modes.size(); ++tries) {
        index = modes.hasIndex(index + 1) ? index + 1 : 0;
        if (modes[index]->modeEnabled) return index;
    }
    return -1;
}

}

void playerStatesManager::onStart()
{
    chooseFirstPlayerMode();
    if (playerControlModeMenu) playerControlModeMenu->setActive(false);

    // Applies the index chosen above; it does not move on to another mode.
    setNextPlayerMode();
    setDefaultControlState();
    if (!openPlayerModeMenuEnabled) checkEventOnSystemDisabled();
    originalChangeModeByInputEnabledValue = changeModeByInputEnabled;
}

bool playerStatesManager::canUseInput() const
{
    const playerController& controller = *playerManager;
    if (controller.driving || controller.playerIsBusy() || controller.actionActive) return false;
    if (weaponsManager && (weaponsManager->currentWeaponIsMoving() || weaponsManager->weaponsAreMoving())) return false;
    return !controller.closeCombatAttackInProcess;
}

// ---- Player modes ----

void playerStatesManager::chooseFirstPlayerMode()
{
    // A default name overrides the isCurrentState flags set beforehand. If several enabled modes
    // are marked, the last one wins; if the index is still negative afterwards, the first enabled
    // mode is taken.
    for (int index = 0; index < playersMode.size(); ++index) {
        playerMode& mode = *playersMode[index];
        if (useDefaultPlayersMode) mode.isCurrentState = mode.nameMode == defaultPlayersModeName;
        if (mode.isCurrentState && mode.modeEnabled) currentStateIndex = index;
    }
    if (currentStateIndex < 0) currentStateIndex = nextEnabledMode(playersMode, -1);
}

void playerStatesManager::inputChangeMode()
{
    if (changeModeByInputEnabled && canUseInput()) setModeIndex();
}

void playerStatesManager::setModeIndex()
{
    const int next = nextEnabledMode(playersMode, currentStateIndex);
    if (!changeModeEnabled || next < 0) return;

    currentStateIndex = next;
    setNextPlayerMode();
}

void playerStatesManager::setPlayerModeByName(const std::string& modeName)
{
    const int index =
        playersMode.findIndex([&](const auto& mode) { return mode->modeEnabled && mode->nameMode == modeName; });
    // Disabled modes are not found either, so naming one leaves the current mode as it is.
    if (index < 0) return;

    currentStateIndex = index;
    setNextPlayerMode();
}

void playerStatesManager::updateCurrentPlayerModeByName(const std::string& modeName)
{
    // Applies the current mode once more, which fires its activation event again.
    if (currentPlayersModeName == modeName) setNextPlayerMode();
}

void playerStatesManager::setInitialPlayersModeOnStart(std::string modeName)
{
    defaultPlayersModeName = std::move(modeName);
    useDefaultPlayersMode = true;
}

bool playerStatesManager::isModeChangeBlocked() const
{
    if (powersManager && powersManager->aimingInThirdPerson) return true;

    // Weapons block a change only when drawKeepWeaponWhenModeChanged is off and they are in use or
    // aimed.
    return weaponsManager && !weaponsManager->drawKeepWeaponWhenModeChanged &&
           (weaponsManager->isUsingWeapons() || weaponsManager->isAimingWeapons());
}

void playerStatesManager::setNextPlayerMode()
{
    if (isModeChangeBlocked() || !playersMode.hasIndex(currentStateIndex)) return;

    const Shared<playerMode> current = playersMode[currentStateIndex];
    // Deactivation events fire inside the loop and the activation event after it, so the old mode
    // is told to end before the new one starts, wherever they stand in the list.
    for (const Shared<playerMode>& mode : playersMode) {
        if (mode == current) {
            if (currentPlayerModeText) currentPlayerModeText->setText(mode->nameMode);
            currentPlayersModeName = mode->nameMode;
        } else if (mode->isCurrentState) {
            mode->deactivatePlayerModeEvent();
        }
        mode->isCurrentState = mode == current;
    }
    current->activatePlayerModeEvent();
}

// ---- Control modes ----

void playerStatesManager::inputChangePlayerControlMode()
{
    if (!openPlayerModeMenuEnabled) return;

    if (switchBetweenPlayerControlsEnabled)
        inputSetNextPlayerControl();
    else if (!pauseManager->openOrClosePlayerOpenMenuByNamePaused)
        openOrCloseControlMode(!menuOpened);
}

void playerStatesManager::inputSetNextPlayerControl()
{
    if (canUseInput()) setNextPlayerControl();
}

void playerStatesManager::setNextPlayerControl()
{
    const int next = nextEnabledMode(playerControlList, currentControlIndex);
    if (!changePlayerControlEnabled || next < 0) return;

    currentControlIndex = next;
    setCurrentControlMode(playerControlList[next]->Name);
}

void playerStatesManager::toogleCurrentControlMode(const std::string& modeName)
{
    setCurrentControlMode(modeName == currentControlStateName ? defaultControlStateName : modeName);
}

void playerStatesManager::setCurrentControlMode(std::string modeName)
{
    // Choosing the current mode again fires no events.
    if (modeName == currentControlStateName) return;

    currentControlStateName = modeName;
    // Events follow the list order: choosing B among A, B and C deactivates A, activates B, then
    // deactivates C. An enabled control that isn't chosen gets its deactivation event even if it
    // wasn't active.
    for (int index = 0; index < playerControlList.size(); ++index) {
        const Shared<playerControl> control = playerControlList[index];
        if (!control->modeEnabled) continue;

        const bool chosen = control->Name == modeName;
        if (chosen) {
            if (currentPlayerControlModeImage) currentPlayerControlModeImage->setTexture(control->modeTexture);
            canSetRegularModeActive = !control->avoidToSetRegularModeWhenActive;
            control->activateControlModeEvent();
            currentControlIndex = index;
        } else {
            control->deactivateControlModeEvent();
        }
        control->isCurrentState = chosen;
    }

    if (closeMenuWhenModeSelected && pauseManager && menuOpened) openOrCloseControlMode(false);
}

void playerStatesManager::openOrCloseControlMode(bool state)
{
    const playerController& controller = *playerManager;
    // Another player menu is open, and this one must not open on top of it.
    if (controller.playerMenuActive && !menuOpened) return;
    // While driving or using a device, the menu is available only if the current control mode
    // avoids the regular mode.
    if (canSetRegularModeActive && (controller.driving || controller.usingDevice)) return;
    if (!controller.checkWeaponsState()) return;

    menuOpened = state;
    if (controller.driving) pauseVehicleCamera(menuOpened);
    if (playerControlModeMenu) playerControlModeMenu->setActive(menuOpened);

    const Ref<Transform> blurParent = playerControlModeMenu ? playerControlModeMenu->transform() : nullptr;
    pauseManager->openOrClosePlayerMenu(menuOpened, blurParent, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState("Player States Manager", menuOpened, true);
    const bool pausePlayerMovement = false, ignoreActionActiveCheck = false;
    pauseManager->enableOrDisablePlayerMenu(menuOpened, pausePlayerMovement, ignoreActionActiveCheck);
}

void playerStatesManager::pauseVehicleCamera(bool paused)
{
    const Ref<SceneObject> vehicle = playerManager->getCurrentVehicle();
    const Ref<vehicleHUDManager> hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
    // Without a vehicle, its HUD manager or a camera manager, nothing is paused.
    if (hub && hub->vehicleCameraManager) hub->vehicleCameraManager->cameraPaused = paused;
}

void playerStatesManager::checkEventOnSystemDisabled()
{
    if (useEventIfSystemDisabled) eventIfSystemDisabled();
}

// ---- Named states and sounds ----

void playerStatesManager::setPlayerStateByName(const std::string& stateName)
{
    // Each enabled state with this name becomes active and fires its event, even if it was active
    // before. The other enabled states are cleared without an event, and disabled ones keep their
    // flag.
    for (const Shared<playerStateInfo>& state : playerStateInfoList) {
        if (!state->stateEnabled) continue;

        state->stateActive = state->Name == stateName;
        if (state->stateActive) state->eventOnState();
    }
}

Ref<AudioSource> playerStatesManager::getAudioSourceElement(const std::string& sourceName) const
{
    const Shared<audioSourceInfo> found =
        audioSourceList.find([&](const auto& info) { return info->audioSourceName == sourceName; });
    // An unknown name gives null, so callers have to check the result.
    return found ? found->audioSource : nullptr;
}

}
