/*
 * Keeps a character's examining state and uses it as a gate for his examine inputs. An input goes
 * on only while `examiningObject` is true and `currentExanimeObject` is set; otherwise it is
 * dropped silently. The two are set by separate calls, so both must be made before inputs get
 * through.
 */
#include "devices/examine/examineObjectSystemPlayerManagement.h"

#include "devices/examine/examineObjectSystem.h"

namespace Torvane {

void examineObjectSystemPlayerManagement::setExaminingObjectState(bool state)
{
    // Set before the events fire, so listeners already see the new state. Repeating a state is not
    // filtered: it fires the event again.
    examiningObject = state;
    if (showDebugPrint) Log::info("Setting examine object state {}", state);
    lastTimeExaminingObject = state ? Time::now() : 0;
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void examineObjectSystemPlayerManagement::examineObjectInputSetZoomValue(bool value)
{
    if (examiningObject && currentExanimeObject) currentExanimeObject->inputSetZoomValue(value);
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotation()
{
    if (examiningObject && currentExanimeObject) currentExanimeObject->inputResetRotation();
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotationAndPosition()
{
    if (examiningObject && currentExanimeObject) currentExanimeObject->inputResetRotationAndPosition();
}

void examineObjectSystemPlayerManagement::examineObjectInputCheckIfMessage()
{
    if (examiningObject && currentExanimeObject) currentExanimeObject->inputCheckIfMessage();
}

void examineObjectSystemPlayerManagement::examineObjectInputCancelExamine()
{
    if (!examiningObject || !currentExanimeObject) return;
    // A cancel within 0.4 seconds of the start is ignored: for a start at 10.0, one at 10.3 is
    // dropped and one at 10.5 goes on.
    if (Time::now() < lastTimeExaminingObject + 0.4f) return;
    if (currentExanimeObject->usingDevice && currentExanimeObject->useSecundaryCancelExamineFunction)
        currentExanimeObject->cancelExamine();
}

}
