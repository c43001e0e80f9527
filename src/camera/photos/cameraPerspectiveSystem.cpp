/*
 * Watches a trigger for a player, guides them by beeps towards positionToStay, and accepts a photo
 * taken from the right place and angle. Entering records the player, their phone and the starting
 * distance, and starts a routine that calls updateSystem after each physics step; leaving stops
 * it. checkCurrentPlayerPosition tests distance, angle and visibility in turn and calls solve only
 * when all three hold. solve sets captureTakenCorrectly, after which neither the beep nor the
 * photo test does anything more.
 */
#include "camera/photos/cameraPerspectiveSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "weapons/tools/smartphoneDevice.h"

#include <algorithm>
#include <cmath>

namespace Torvane {

namespace {

/// The first phone on the object or its active children.
Ref<smartphoneDevice> findPhone(Ref<SceneObject> owner)
{
    if (!owner) return nullptr;
    if (const auto phone = owner->getComponent<smartphoneDevice>()) return phone;
    return owner->getComponentInChildren<smartphoneDevice>();
}

}

void cameraPerspectiveSystem::onStart()
{
    InitializeAudioElements();
}

void cameraPerspectiveSystem::InitializeAudioElements()
{
    if (proximitySound) {
        proximityAudioElement->clip = proximitySound;
        // Without a source of its own, the element keeps the one it already has.
        if (bipAudioSource) proximityAudioElement->audioSource = bipAudioSource;
    }
    if (captureSound) {
        captureAudioElement->clip = captureSound;
        if (captureAudioSource) captureAudioElement->audioSource = captureAudioSource;
    }
}

// ---- Entering and leaving ----

void cameraPerspectiveSystem::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void cameraPerspectiveSystem::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void cameraPerspectiveSystem::checkTriggerInfo(Ref<Collider> collider, bool isEnter)
{
    if (!collider || !layerForUsers.contains(collider->object()->layer())) return;

    if (isEnter) {
        // One player at a time: others who enter are ignored while the first is inside.
        if (playerInside) return;
        currentPlayer = collider->object();
        mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
        const Ref<playerCamera> rig =
            mainPlayerComponentsManager ? mainPlayerComponentsManager->getPlayerCamera() : Ref<playerCamera>();
        smartphoneDeviceManager = findPhone(currentPlayer);
        // The phone may sit on the camera rig instead of the player's own object, so the rig is
        // searched second.
        if (!smartphoneDeviceManager && rig) smartphoneDeviceManager = findPhone(rig->object());
        if (smartphoneDeviceManager) smartphoneDeviceManager->setCurrentPerspectiveSystem(this);
        if (rig) usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
        playerInside = true;
        // The distance at entry is the scale for the beep: updateSystem divides the current
        // distance by it. Without positionToStay it is 0 and updateSystem returns early.
        triggerDistance =
            positionToStay ? Vec3::distance(currentPlayer->transform()->position(), positionToStay->position()) : 0;
        if (bipAudioSource) bipAudioSource->setPitch(1);
        restart(updateCoroutine, updateRoutine());
        return;
    }

    // Another collider leaving must not end the tracking of the player who is still inside.
    if (collider->object() != currentPlayer) return;
    currentPlayer = nullptr;
    playerInside = false;
    stopRoutine(updateCoroutine);
}

Routine cameraPerspectiveSystem::updateRoutine()
{
    // Has no end of its own; it runs until stopRoutine is called on leaving or in solve.
    while (true) {
        co_await Wait::physicsStep();
        updateSystem();
    }
}

// ---- The beep ----

void cameraPerspectiveSystem::updateSystem()
{
    if (captureTakenCorrectly || !playerInside || !useProximitySound || !currentPlayer || !positionToStay) return;
    // soundRate is the pause in seconds set by the previous beep.
    if (Time::now() <= lastTimePlayed + soundRate) return;

    const float distance = Vec3::distance(currentPlayer->transform()->position(), positionToStay->position());
    // Entered at the spot itself: the beep is at its fastest.
    distancePercentage = triggerDistance > 0 ? distance / triggerDistance : 0;

    // Rises from 1 at the entry distance to maxPitchValue at the spot. Entering at 10 units with a
    // maximum of 3, a player at 5 units has a percentage of 0.5 and a pitch of 0.5 * 2 + 1 = 2.
    float pitch = (1 - distancePercentage) * (maxPitchValue - 1) + 1;
    // Further away than at entry the percentage passes 1 and the formula can fall to zero or
    // below: with a maximum of 3, 1.5 gives 0, which becomes 0.1.
    if (pitch <= 0) pitch = 0.1f;
    if (pitch > maxPitchValue) pitch = maxPitchValue;
    if (bipAudioSource) bipAudioSource->setPitch(pitch);

    AudioPlayer::PlayOneShot(proximityAudioElement, object());
    lastTimePlayed = Time::now();
    // The pause shrinks with the distance: a second at the entry distance, half a second at half
    // of it, and none at the spot.
    soundRate = distancePercentage;
}

// ---- The photo ----

bool cameraPerspectiveSystem::allObjectsOnScreen(Ref<Camera> deviceCamera)
{
    if (!usingScreenSpaceCamera) {
        screenWidth = static_cast<float>(Screen::width());
        screenHeight = static_cast<float>(Screen::height());
    }
    for (const Ref<SceneObject>& shown : objectToLookList) {
        // Unset entries are skipped, so an empty list counts as visible and needs no camera.
        if (!shown) continue;
        if (!deviceCamera) return false;
        const Vec3 position = shown->transform()->position();
        if (usingScreenSpaceCamera) {
            screenPoint = deviceCamera->worldToViewportPoint(position);
            // Viewport coordinates run from 0 to 1 whatever the resolution. The z test is needed
            // because a point behind the camera can also project into that range.
            targetOnScreen =
                screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1 && screenPoint.z > 0;
        } else {
            screenPoint = deviceCamera->worldToScreenPoint(position);
            // The same test in pixels, against the screen size read above.
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                             screenPoint.y > 0 && screenPoint.y < screenHeight;
        }
        if (!targetOnScreen) return false;
    }
    return true;
}

void cameraPerspectiveSystem::checkCurrentPlayerPosition(Ref<Transform> playerPosition, Ref<Transform> cameraTransform,
                                                         Ref<Camera> deviceCamera)
{
    if (captureTakenCorrectly || !playerPosition || !cameraTransform || !positionToStay || !positionToLook) return;

    if (Vec3::distance(playerPosition->position(), positionToStay->position()) > maxDistance) return;

    Vec3 direction = positionToLook->position() - cameraTransform->position();
    // A camera right at the target has no direction to normalise. The zero vector gives a dot
    // product of 0, so an angle of 90 degrees.
    direction = direction.length() > 1e-5f ? direction.normalized() : Vec3::zero;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN.
    const float dot = std::clamp(Vec3::dot(direction, cameraTransform->forward()), -1.0f, 1.0f);
    const float angle = std::acos(dot) * Math::radToDeg;
    // Written as a negation so that a NaN angle is refused too.
    if (!(angle < maxAngle)) return;

    if (!allObjectsOnScreen(deviceCamera)) return;
    solve();
}

void cameraPerspectiveSystem::solve()
{
    playSound();
    // Only objects not yet in the wanted state are switched, here and in the list below.
    if (activateObjectOnCapture)
        for (const Ref<SceneObject>& shown : objectToActiveList)
            if (shown && !shown->activeSelf()) shown->setActive(true);
    if (disableObjectOnCapture)
        for (const Ref<SceneObject>& hidden : objectToDisableList)
            if (hidden && hidden->activeSelf()) hidden->setActive(false);
    if (useEventFunction && eventFunction.storedListenerCount() > 0) eventFunction();
    captureTakenCorrectly = true;
    // The phone was given this system on entry; taking it back detaches it from a solved spot.
    if (smartphoneDeviceManager) smartphoneDeviceManager->removeCurrentPerspectiveSystem();
    stopRoutine(updateCoroutine);
    if (showDebugPrint) Log::info("capture done correctly");
}

void cameraPerspectiveSystem::playSound()
{
    if (!useCaptureSound) return;
    TVN_Utils::checkAudioSourcePitch(captureAudioSource);
    AudioPlayer::PlayOneShot(captureAudioElement, object());
}

}
