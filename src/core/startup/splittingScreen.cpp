/*
 * Divides the screen among the players and refits their menus to match. setCameraConfiguration
 * looks up the layout named by cameraStateNameToUse, and applyCameraState pairs view number i with
 * player number i, then adapts the canvases in that player's menu list. A panel made later joins
 * the same list through updateCanvasValuesByPlayer. Two further switches leave the fixed layouts
 * for one view that follows several characters, or for a dynamic split between the first two
 * players.
 */
#include "camera/effects/dynamicSplitScreenSystem.h"
#include "camera/rig/playerCamera.h"
#include "core/startup/playerCharactersManager.h"
#include "core/utilities/objects.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// An overlay ignores the player's viewport, so a split screen draws the canvas through that
// player's own camera. The scaler is adjusted even when the entry has no canvas.
void fitCanvas(const menuPause::canvasInfo& canvas, Ref<Camera> canvasCamera, Vec2 referenceResolution, bool split)
{
    if (canvas.mainCanvasScaler) canvas.mainCanvasScaler->setReferenceResolution(referenceResolution);
    if (!canvas.mainCanvas) return;

    canvas.mainCanvas->setWorldCamera(canvasCamera);
    canvas.mainCanvas->setRenderMode(split ? Canvas::RenderMode::camera : Canvas::RenderMode::overlay);
}

void switchListenerOff(Ref<playerCamera> rig)
{
    if (!rig) return;
    if (const auto listener = componentOf<AudioListener>(rig->getMainCamera())) listener->setEnabled(false);
}

}

// Fixed layouts

Shared<playerCharactersManager::cameraStates>
playerCharactersManager::getCameraStateByName(std::string_view stateName) const
{
    return cameraStatesList.findByName(stateName);
}

void playerCharactersManager::getCameraStateListString()
{
    // Emptied first, so that repeated calls don't list a layout twice.
    cameraStatesListString.clear();
    for (const auto& layout : cameraStatesList) cameraStatesListString.add(layout->Name);
}

void playerCharactersManager::setCameraConfiguration()
{
    const auto layout = getCameraStateByName(cameraStateNameToUse);

    for (int index = 0; index < playerList.size(); ++index) {
        // Spare views are fine, missing ones are not: 2 players accept a layout of 4 views, while
        // 3 players with a layout of 2 get the warning, once per player, and keep their viewports
        // and canvases as they were.
        if (layout && layout->cameraInfoList.size() >= currentNumberOfPlayers)
            applyCameraState(*playerList[index], index, *layout);
        else
            Log::warning("WARNING: Camera state called {} is not assigned", cameraStateNameToUse);

        // One listener hears for all.
        if (index > 0) switchListenerOff(playerList[index]->playerCameraManager);
    }
    Log::info("Player cameras configured");
}

void playerCharactersManager::applyCameraState(const playerInfo& player, int index, const cameraStates& layout) const
{
    // playerList can be longer than the layout; a player beyond the last view keeps its viewport
    // but still has its menu adapted below.
    if (player.playerCameraManager && layout.cameraInfoList.hasIndex(index)) {
        const cameraInfo& view = *layout.cameraInfoList[index];
        for (Ref<Camera> camera : player.playerCameraManager->cameraList)
            if (camera) camera->viewport = {view.newX, view.newY, view.newW, view.newH};
    }

    const auto menu = player.pauseManager;
    if (!menu) return;

    const bool split = currentNumberOfPlayers > 1;
    if (menu->mainCanvasCamera) menu->mainCanvasCamera->object()->setActive(split);
    // Without this entry the loop below would have nothing to fit, and the main canvas would keep
    // its old mode.
    if (menu->canvasInfoList.empty()) menu->addNewCanvasToList(menu->mainCanvas);

    for (const auto& canvas : menu->canvasInfoList)
        fitCanvas(*canvas, menu->mainCanvasCamera, split ? splitReferenceResolution : regularReferenceResolution,
                  split);
}

void playerCharactersManager::updateHUD()
{
    for (const auto& player : playerList)
        if (player->pauseManager) player->pauseManager->setCanvasInfo(!isPlaying());
    Log::info("Player HUD Updated");
}

void playerCharactersManager::updateCanvasValuesByPlayer(Ref<SceneObject> character,
                                                         Ref<SceneObject> pauseManagerObject,
                                                         Ref<SceneObject> newCanvasPanel)
{
    const auto owner = playerList.find([&](const auto& player) {
        if (!player->pauseManager) return false;
        // Either object identifies the owner. The null check on the character matters: an empty
        // argument would otherwise equal the empty field of a player without a character.
        return player->pauseManager->object() == pauseManagerObject ||
               (character && player->playerControllerGameObject == character);
    });
    const auto canvas = componentOf<Canvas>(newCanvasPanel);
    if (!owner || !canvas) return;

    const auto menu = owner->pauseManager;
    // Registered even while the screen is whole, so that a later applyCameraState fits this panel
    // too.
    menu->addNewCanvasToList(canvas);
    if (!isScreenSplit() || !menu->mainCanvasCamera) return;

    if (const auto entry = menu->getCanvasInfoListByCanvasObject(canvas))
        fitCanvas(*entry, menu->mainCanvasCamera, splitReferenceResolution, true);
}

// Two players on a layout made for 1 share a view, so this gives false; on a layout for 2 it gives
// true. With two or more players, an index outside the list also counts as split.
bool playerCharactersManager::isScreenSplit() const
{
    if (currentNumberOfPlayers < 2) return false;
    return !cameraStatesList.hasIndex(currentCameraStateIndex) ||
           cameraStatesList[currentCameraStateIndex]->numberfOfPlayers != 1;
}

// Shared views

void playerCharactersManager::enableOrDisableSingleCameraState(bool state)
{
    // Stays empty when state is false, so switching off also hands each rig an empty target list.
    List<Ref<Transform>> targets;
    for (const auto& player : playerList)
        if (state && player->playerControllerGameObject) targets.add(player->playerControllerGameObject->transform());

    for (const auto& player : playerList) {
        if (!player->playerCameraManager) continue;
        player->playerCameraManager->setFollowingMultipleTargetsState(state, !isPlaying());
        player->playerCameraManager->setMultipleTargetsToFollowList(targets, !isPlaying());
    }
    Log::info("Single Camera State configured as {}", state ? "True" : "False");
}

void playerCharactersManager::enableOrDisableDynamicSplitCameraState(bool state)
{
    // A scene without the split screen still hides the players' on-screen elements as asked.
    if (mainDynamicSplitScreenSystem) {
        // The split works between two characters, the first two in the list; with fewer players it
        // is switched off whatever was asked.
        if (playerList.size() >= 2) {
            mainDynamicSplitScreenSystem->setDynamicSplitScreenActiveState(
                state, playerList[0]->playerControllerGameObject, playerList[1]->playerControllerGameObject,
                !isPlaying());
        } else {
            mainDynamicSplitScreenSystem->setDynamicSplitScreenActiveState(false);
        }
    }

    for (int index = 0; index < 2; ++index)
        if (const auto menu = getPauseManagerFromPlayerByIndex(index))
            menu->enableOrDisableDynamicElementsOnScreen(!state);
}

}
