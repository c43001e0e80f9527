// Showing the player which target is locked on, and telling the target.

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "grab_gravity/outline/outlineObjectSystem.h"

namespace Torvane {

namespace {

// Shows which target is locked on, by icons and an outline, and tells both the target and the
// rig's own listeners when a lock starts or ends. The outline and the remote events each remember
// their last target in a field, so that it can be released before the next one is taken. The local
// events remember nothing and fire on each call.
void callRemoteEvents(Ref<Transform> target, const List<std::string>& eventNames)
{
    const Ref<remoteEventSystem> receiver = target ? target->getComponent<remoteEventSystem>() : nullptr;
    if (!receiver) return;
    for (const std::string& eventName : eventNames) receiver->callRemoteEvent(eventName);
}

}

void playerCamera::showLookAtTargetIcon()
{
    if (!useLookTargetIcon) return;

    if (lookAtTargetIcon) lookAtTargetIcon->setActive(lookingAtTarget);
    // The two icons are opposites, so one of them shows at a time when both are set.
    if (lookAtTargetRegularIconGameObject) lookAtTargetRegularIconGameObject->setActive(!activateIconWhenNotAiming);
    if (lookAtTargetIconWhenNotAiming) lookAtTargetIconWhenNotAiming->setActive(activateIconWhenNotAiming);
}

// The outline

void playerCamera::checkTargetToLookShader(Ref<Transform> target)
{
    if (pauseOutlineShaderChecking) return;

    // One field holds the current outline, so the old one is switched off before the field is
    // overwritten. A null target therefore just clears it.
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    if (target) checkIfSetNewShaderToObjectToGrabFound(target->object());
}

void playerCamera::checkIfSetOriginalShaderToPreviousObjectToGrabFound()
{
    if (!useObjectToGrabFoundShader || !currentOutlineObjectSystem) return;

    currentOutlineObjectSystem->setOutlineState(false, nullptr, 0, Color::white, playerControllerManager);
    currentOutlineObjectSystem = nullptr;
}

void playerCamera::checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> target)
{
    if (!useObjectToGrabFoundShader) return;

    // Null when the target has no outline component among its children; the next clearing then has
    // nothing to undo.
    currentOutlineObjectSystem = target->getComponentInChildren<outlineObjectSystem>();
    if (currentOutlineObjectSystem)
        currentOutlineObjectSystem->setOutlineState(true, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerManager);
}

// Events

void playerCamera::checkRemoveEventOnLockedOnStart(Ref<Transform> target)
{
    // Searches can report the same target again, and it is told only once.
    if (!useRemoteEventsOnLockOn || target == previousTargetToLook) return;

    // A new search can move the lock without ending it, and the last target must still hear of that.
    checkRemoveEventOnLockOnEnd();
    previousTargetToLook = target;
    callRemoteEvents(target, remoteEventOnLockOnStart);
}

void playerCamera::checkRemoveEventOnLockOnEnd()
{
    // The field is emptied before the events run, so a second end without a new start reaches no
    // one.
    if (useRemoteEventsOnLockOn) callRemoteEvents(std::exchange(previousTargetToLook, nullptr), remoteEventOnLockOnEnd);
}

void playerCamera::checkEventOnLockedOnStart()
{
    if (useEventsOnLockOn) eventOnLockOnStart();
}

void playerCamera::checkEventOnLockOnEnd()
{
    if (useEventsOnLockOn) eventOnLockOnEnd();
}

}
