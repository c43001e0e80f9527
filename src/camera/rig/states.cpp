// Switching between the named camera states.

#include "camera/rig/playerCamera.h"

namespace Torvane {

void playerCamera::setCameraState(std::string stateName)
{
    fireStateEndEvent();
    // Every state of the name is taken in turn, so that of two with one name the later is left in force, and a lean
    // that the earlier one ends stays ended.
    const int stateCount = playerCameraStates.size();
    for (int index = 0; index < stateCount && index < playerCameraStates.size(); ++index) {
        const Shared<cameraStateInfo> state = playerCameraStates[index];
        if (state->Name != stateName) continue;

        // The copy of the last state is refilled when nothing else holds it, so that a change of state, as each aim
        // is, costs no allocation.
        if (lerpState && lerpState.ownerCount() == 1) {
            *lerpState = *state;
            lerpState->showGizmo = false;
            lerpState->gizmoColor = {};
        } else {
            lerpState = state->copy();
        }
        currentStateName = stateName;
        if (moveCameraPositionWithMouseWheelActive && useCameraMouseWheelStates)
            updateCurrentMouseWheelCameraStateByDistance();
        if (leanActive) carryLeanIntoNewState();
    }
    fireStateStartEvent(stateName);

    if (!lerpState) return;
    if (!ignoreMainCameraFovOnSetCameraState) moveFovToNewState();
    if (lerpState->setNearClipPlaneValue) setNewNearClipPlaneValue(lerpState->nearClipPlaneValue);
}

/// From the end, so that a template can replace a state by appending another.
Shared<cameraStateInfo> playerCamera::findState(std::string_view stateName) const
{
    for (int index = playerCameraStates.size() - 1; index >= 0; --index)
        if (playerCameraStates[index]->Name == stateName) return playerCameraStates[index];
    return nullptr;
}

void playerCamera::fireStateEndEvent()
{
    if (!useEventsOnCameraStateChange || !lerpState) return;

    const Shared<cameraStateEventInfo> events =
        cameraStateEventInfoList.find([&](const Shared<cameraStateEventInfo>& entry) {
            return Strings::equalIgnoringCase(entry->Name, lerpState->Name);
        });
    if (events) events->eventOnCameraEnd();
}

void playerCamera::fireStateStartEvent(std::string_view stateName)
{
    if (!useEventsOnCameraStateChange) return;

    if (const Shared<cameraStateEventInfo> events = cameraStateEventInfoList.findByName(stateName))
        events->eventOnCameraStart();
}

void playerCamera::moveFovToNewState()
{
    if (!isCameraTypeFree() || mainCamera->fieldOfView == lerpState->initialFovValue) return;

    if (usingZoomOn) {
        // Zooming out heads for the state in force, which until the next physics step is the one that was left.
        setZoom(false);
    } else {
        setMainCameraFov(lerpState->initialFovValue, lerpState->fovTransitionSpeed);
    }
}

void playerCamera::setCameraStateExternally(std::string stateName)
{
    if (!fullBodyAwarenessActive) setCameraState(std::move(stateName));
}

void playerCamera::setCameraStateOnlyOnThirdPerson(std::string stateName)
{
    if (!isInSecondView() && isCameraTypeFree()) setCameraState(std::move(stateName));
}

void playerCamera::setDefaultCameraStateOnlyOnThirdPerson()
{
    setCameraStateOnlyOnThirdPerson(defaultThirdPersonStateName);
}

void playerCamera::setCameraStateAtOnce(std::string stateName)
{
    setCameraState(std::move(stateName));
    jumpToChosenState();
}

void playerCamera::jumpToChosenState()
{
    resetCurrentCameraStateAtOnce();
    configureCameraAndPivotPositionAtOnce();
}

void playerCamera::slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float lerpSpeed)
{
    to.assignCameraStateValues(from, lerpSpeed);
}

void playerCamera::slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from)
{
    slerpCameraState(to, from, 0);
}

void playerCamera::configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset)
{
    lerpState->camPositionOffset = cameraOffset;
    lerpState->pivotPositionOffset = pivotOffset;
}

void playerCamera::resetCurrentCameraStateAtOnce()
{
    if (lerpState) slerpCameraStateAtOnce(*currentState, *lerpState);
}

void playerCamera::configureCameraAndPivotPositionAtOnce()
{
    pivotCameraTransform->setLocalPosition(currentState->pivotPositionOffset);
    mainCameraTransform->setLocalPosition(currentState->camPositionOffset);
}

void playerCamera::resetPivotCameraTransformLocalPosition()
{
    pivotCameraTransform->setLocalPosition(lerpState->pivotPositionOffset);
}

void playerCamera::resetMainCameraTransformLocalPosition()
{
    mainCameraTransform->setLocalPosition(lerpState->camPositionOffset);
}

void playerCamera::setNewNearClipPlaneValue(float value)
{
    mainCamera->nearPlane = value;
}

void playerCamera::setDefaultNearClipPlaneValue()
{
    setNewNearClipPlaneValue(defaultNearClipPlane);
}

}
