/*
 * Points a character's conversation at a player and sets it going through an electronic device, or
 * moves it on when it is already in process. The activate methods differ in where they get the
 * content, the device and the player from, and they meet in startDialog, which works only on the
 * fields they leave behind. So those fields must be filled before startDialog runs, and they keep
 * their values for the next activation.
 */
#include "missions/dialog/externalDialogTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/electronicDevice.h"
#include "missions/dialog/dialogContentSystem.h"
#include "missions/dialog/dialogSystem.h"

namespace Torvane {

void externalDialogTriggerSystem::activateDialogByCharacter(Ref<SceneObject> newCharacter)
{
    if (!newCharacter) return;
    const auto link = newCharacter->getComponent<characterDialogContentSystem>();
    if (!link) return;
    mainDialogContentSystem = link->mainDialogContentSystem;
    // The ID is compared only when the character has a content; one without passes on to the
    // device.
    if (checkDialogContentSystemID && mainDialogContentSystem && mainDialogContentSystem->dialogContentID != IDToCheck)
        return;
    mainElectronicDevice = link->mainElectronicDevice;
    activateDialog();
}

void externalDialogTriggerSystem::activateDialog()
{
    // With assignObjectManually off, startDialog goes ahead with whatever playerToConfigure holds,
    // even null.
    if (assignObjectManually) {
        if (!playerToConfigure && searchPlayerOnSceneIfNotAssigned) findPlayerOnScene();
        if (!playerToConfigure) {
            Log::warning("WARNING: no object has been assigned manually on external dialog trigger system");
            return;
        }
    }
    startDialog();
}

void externalDialogTriggerSystem::activateDialogToPlayer(Ref<SceneObject> playerToCheck)
{
    playerToConfigure = playerToCheck;
    if (playerToConfigure) startDialog();
}

void externalDialogTriggerSystem::findPlayerOnScene()
{
    if (searchPlayerOnSceneIfNotAssigned) playerToConfigure = TVN_Utils::findMainPlayerOnScene();
}

void externalDialogTriggerSystem::startDialog()
{
    if (mainDialogContentSystem) {
        mainDialogContentSystem->playingExternalDialog = true;
        // Set before the device is activated below, and also when a dialog is already in process.
        if (setNewDialogIndex) mainDialogContentSystem->setCompleteDialogIndex(newDialogIndex);
    }
    if (!mainElectronicDevice) return;

    mainElectronicDevice->setPlayerManually(playerToConfigure);
    // Without a content there is no conversation to start or to advance.
    if (!mainDialogContentSystem) {
        Log::warning("WARNING: the external dialog trigger on {} has a device but no dialog content", object()->name());
        return;
    }
    // One call either opens the conversation or advances it by a line, not both.
    if (!mainDialogContentSystem->dialogInProcess) {
        mainElectronicDevice->activateDevice();
        return;
    }
    if (!playerToConfigure) return;
    const auto components = playerToConfigure->getComponent<playerComponentsManager>();
    if (components && components->getMainDialogSystem())
        components->getMainDialogSystem()->inputPlayNextDialogWioutPausingPlayer();
}

}
