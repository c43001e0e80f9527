/*
 * Compares each pressed name with the next one expected in positionInfoList, and goes back to the
 * first on a mistake. While the system is in use, a routine also follows a held finger or mouse
 * button and raises the pointer events of each new object it slides onto. That routine never calls
 * checkPressedPosition itself; a slide counts only through what listens to those events.
 */
#include "devices/puzzles/pressObjectsInOrderSystem.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void pressObjectsInOrderSystem::onStart()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    incorrectOrderAudioElement.adopt(incorrectOrderSound, mainAudioSource);
}

void pressObjectsInOrderSystem::checkPressedPosition(std::string positionName)
{
    if (!usingPressedObjectSystem || allPositionsPressed) return;
    // Covers an empty list, and an index left past the end.
    if (correctPressedIndex < 0 || correctPressedIndex >= positionInfoList.size()) return;

    const Shared<positionInfo>& expected = positionInfoList[correctPressedIndex];
    if (positionName == expected->positionName) {
        expected->positionActive = true;
        if (expected->usePositionEvent && expected->positionEvent.hasListeners()) expected->positionEvent();
        correctPressedIndex++;
        // With positions A, B and C the index goes 1, 2, 3 as they are pressed, and 3 equals the
        // list size, so the order is complete.
        if (correctPressedIndex == positionInfoList.size()) {
            if (allPositionsPressedEvent.hasListeners()) allPositionsPressedEvent();
            allPositionsPressed = true;
        }
        return;
    }

    // The wrong press is not taken as the start of a new try: after A, pressing A again where B is
    // expected puts the index back to 0, and A must be pressed once more.
    resetPressedObjects();
    if (useIncorrectOrderSound) AudioPlayer::PlayOneShot(incorrectOrderAudioElement, object());
}

void pressObjectsInOrderSystem::resetPressedObjects()
{
    // Progress is cleared but allPositionsPressed is not, so a completed order stays completed.
    correctPressedIndex = 0;
    for (const Shared<positionInfo>& position : positionInfoList) position->positionActive = false;
}

void pressObjectsInOrderSystem::setUsingPressedObjectSystemState(bool state)
{
    usingPressedObjectSystem = state;
    // Stopping first, even when turning the system on, keeps a repeated call with true from
    // leaving two slide routines running.
    stopCheckPressedObjects();
    if (!state) return;
    slideRoutine = startRoutine(checkPressedObjects());
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The search is made until a camera is found once, and a failed one is tried again the next
    // time the system is put in use.
    if (!mainCameraLocated) {
        mainCamera = TVN_Utils::findMainPlayerCameraComponentOnScene();
        mainCameraLocated = static_cast<bool>(mainCamera);
    }
}

void pressObjectsInOrderSystem::stopCheckPressedObjects()
{
    stopRoutine(slideRoutine);
}

Routine pressObjectsInOrderSystem::checkPressedObjects()
{
    while (true) {
        co_await Wait::physicsStep();
        // The conditions are tested at every step rather than once, so
        // pressObjectsWhileMousePressed can be switched while the routine runs.
        if (!usingPressedObjectSystem || !pressObjectsWhileMousePressed || !mainCameraLocated || !mainCamera) continue;

        // The phases are the frame's, and a frame may pass without a physics step: a release seen by none would leave
        // the slide on, pressing whatever the free pointer passes over.
        const bool held = touchPlatform ? Input::touchCount() > 0 : Input::mouseButton(0);
        if (!held) touching = false;

        const int pointers = touchJoystick::fingerCount();
        for (int index = 0; index < pointers; index++) {
            currentTouch = touchJoystick::finger(index);
            if (currentTouch.phase == TouchPhase::Began) {
                touching = true;
                ray = mainCamera->screenPointToRay(currentTouch.position);
                if (Physics::raycast(ray, hit, Math::infinity, pressObjectsLayer)) {
                    // The object where the touch begins is only remembered; this routine raises
                    // events for the objects reached after it.
                    currentObjectPressed = hit.collider->object();
                    if (currentObjectPressed != previousObjectPressed) previousObjectPressed = currentObjectPressed;
                }
            } else if ((currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary) &&
                       touching) {
                ray = mainCamera->screenPointToRay(currentTouch.position);
                if (Physics::raycast(ray, hit, Math::infinity, pressObjectsLayer)) {
                    const Ref<SceneObject> under = hit.collider->object();
                    // Only the last object is remembered, and empty space does not clear it.
                    // Sliding from A over a gap and back to A presses nothing new, while A, B, A
                    // presses A again.
                    if (under != previousObjectPressed) {
                        previousObjectPressed = under;
                        if (const auto trigger = under->getComponent<PointerEventTrigger>()) {
                            trigger->eventOnPointerEnter();
                            trigger->eventOnPointerDown();
                        }
                    }
                }
            } else if (currentTouch.phase == TouchPhase::Ended || currentTouch.phase == TouchPhase::Canceled) {
                touching = false;
            }
        }
    }
}

}
