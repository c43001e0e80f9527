/*
 * Shows one state icon at a time for a character, until another state, a request or a time limit
 * ends it. setCharacterStateIcon goes through the states, shows the one named and hides the
 * others, and the record of the current state is what the frame update works on. Each update first
 * ends a state whose time is up, then turns the world icon to the camera. Icons are switched
 * through showIcons, which picks the world's or the screen's by the player's view.
 */
#include "character/body/characterStateIconSystem.h"

#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

/// Leaves the icon alone unless our record of it changes, since others may switch it too.
void switchIcon(Ref<SceneObject> icon, bool& recordedState, bool visible)
{
    if (!icon || recordedState == visible) return;
    recordedState = visible;
    icon->setActive(visible);
}

}

void characterStateIconSystem::onStart()
{
    for (const auto& state : characterStateInfoList)
        state->stateClipAudioElement.adopt(state->stateClip, mainAudioSource);
}

void characterStateIconSystem::onUpdate()
{
    hideExpiredState();
    faceCamera();
}

void characterStateIconSystem::setCharacterStateIcon(std::string stateName)
{
    if (!statesEnabled || stateName == currentCharacterStateName) return;

    // showIcons uses the controller on the strength of this flag alone, so it is set before the
    // loop.
    if (playerControllerManager) playerControllerManagerLocated = true;
    currentCharacterState = nullptr;

    for (const auto& state : characterStateInfoList) {
        if (state->Name == stateName)
            beginState(state);
        else
            showIcons(*state, false);
    }
}

void characterStateIconSystem::beginState(const Shared<characterStateInfo>& state)
{
    currentCharacterState = state;
    currentCharacterStateName = state->Name;
    currentIconTransform = state->iconThirdPerson ? state->iconThirdPerson->transform() : nullptr;
    showIcons(*state, true);

    hideAfterTime = state->hideAfterTime;
    // Despite its name this holds the moment of showing. A state shown at 10 seconds with an
    // amount of 3 is hidden once the clock has passed 13.
    if (hideAfterTime) state->lastTimeHidden = Time::now();
    if (state->useSound) AudioPlayer::PlayOneShot(state->stateClipAudioElement, object());
}

void characterStateIconSystem::disableCharacterStateIcon()
{
    for (const auto& state : characterStateInfoList) showIcons(*state, false);
    // Clearing the name lets the same state be set again; setCharacterStateIcon would otherwise
    // take it for the one already shown.
    currentCharacterStateName.clear();
}

void characterStateIconSystem::checkCharacterStateIconForViewChange()
{
    // Disabling keeps the current record, so a view change shows that state again.
    if (currentIconTransform && currentCharacterState) showIcons(*currentCharacterState, true);
}

void characterStateIconSystem::showIcons(characterStateInfo& state, bool visible)
{
    if (!statesEnabled) return;
    // The camera is looked up when first needed and again if it has gone, so it need not exist at
    // the start.
    if (!mainCameraTransformLocated || !mainCameraTransform) {
        if (!mainCameraTransform) mainCameraTransform = TVN_Utils::findMainPlayerCameraTransformOnScene();
        mainCameraTransformLocated = static_cast<bool>(mainCameraTransform);
    }

    // With a controller, at most one of the two stays true: showing in first person gives the
    // screen icon alone, in third person normally the world icon alone. When hiding, both are
    // false from the start, so both icons go whatever the view is.
    bool inWorld = visible;
    bool onScreen = visible;
    if (playerControllerManagerLocated) {
        const bool screenOnly =
            useIconsOnlyOnScreen || playerControllerManager->firstPersonActive || playerControllerManager->usingDevice;
        (screenOnly ? inWorld : onScreen) = false;
    }

    switchIcon(state.iconThirdPerson, state.iconThirdPersonActiveState, inWorld);
    switchIcon(state.iconFirstPerson, state.iconFirstPersonActiveState, onScreen);
}

void characterStateIconSystem::hideExpiredState()
{
    if (!hideAfterTime || !currentCharacterState) return;
    if (Time::now() <= currentCharacterState->lastTimeHidden + currentCharacterState->hideAfterTimeAmount) return;

    // The icons are hidden while the current state is still set, since the lines after this drop
    // it.
    showIcons(*currentCharacterState, false);
    hideAfterTime = false;
    currentCharacterState = nullptr;
    currentIconTransform = nullptr;
    currentCharacterStateName.clear();
}

void characterStateIconSystem::faceCamera()
{
    if (!currentIconTransform || !mainCameraTransformLocated || !mainCameraTransform) return;
    // The world icon is not the one in use in these cases, so there is nothing to turn.
    if (playerControllerManagerLocated && (playerControllerManager->firstPersonActive || useIconsOnlyOnScreen)) return;

    // With the icon at (0, 2, 5) and the camera at (0, 2, 0) this is (0, 0, 5), so the icon's
    // forward axis points away from the viewer.
    directionToCamera = currentIconTransform->position() - mainCameraTransform->position();
    currentIconTransform->setRotation(Quat::lookRotation(directionToCamera));
}

}
