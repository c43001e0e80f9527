// Leaning round corners: the pivot is hung from a second one, lower down, which rolls.

#include "camera/rig/playerCamera.h"

namespace Torvane {

void playerCamera::inputEnableOrDisableRightLean(bool state)
{
    if (cameraActionsInputEnabled && leanInputEnabled) enableOrDisableRightLean(state);
}

void playerCamera::inputEnableOrDisableLeftLean(bool state)
{
    if (cameraActionsInputEnabled && leanInputEnabled) enableOrDisableLeftLean(state);
}

void playerCamera::enableOrDisableRightLean(bool state)
{
    setLean(sideToAim::Right, state);
}

void playerCamera::enableOrDisableLeftLean(bool state)
{
    setLean(sideToAim::Left, state);
}

void playerCamera::setLean(sideToAim side, bool state)
{
    // Only starting a lean depends on the state; one already begun can be ended in a state that
    // does not lean.
    if (state && !currentState->leanEnabled) return;

    // Both sides are written together, so at most one is set and the latest call decides.
    leanToRightActive = side == sideToAim::Right;
    leanToLeftActive = side == sideToAim::Left;
    if (state) {
        leanActive = true;
        setLeanState();
    } else {
        disableLean();
    }
}

void playerCamera::disableLean()
{
    leanActive = false;
    // The pivot is not taken off yet. This flag keeps updateLean working until the roll has
    // straightened, and the pivot is freed there.
    checkToRemoveMainCameraPivotFromLeanPivot = true;
}

void playerCamera::setLeanState()
{
    if (!pivotLeanTransform) return;

    // The lean pivot goes up and its child down by the same height, so upright the two cancel out,
    // and a roll swings the camera pivot about a point at that height. The height comes from
    // lerpState, the state being entered, since currentState is still blending toward it.
    pivotLeanTransform->setLocalPosition(Vec3::up * lerpState->leanHeight);
    pivotLeanChildTransform->setLocalPosition(Vec3::down * lerpState->leanHeight);
    setPivotCameraTransformParent(pivotLeanChildTransform);
}

void playerCamera::removeMainCameraPivotFromLeanPivot()
{
    setPivotCameraTransformParent(playerCameraTransform);
}

void playerCamera::carryLeanIntoNewState()
{
    // A new state without leaning ends the lean by the usual gradual way.
    if (!lerpState->leanEnabled) {
        disableLean();
        return;
    }

    // Hung afresh, since the new state may lean about another height.
    removeMainCameraPivotFromLeanPivot();
    if (leanToRightActive)
        enableOrDisableRightLean(true);
    else if (leanToLeftActive)
        enableOrDisableLeftLean(true);
}

void playerCamera::updateLean()
{
    const bool leaning = leanActive && currentState->leanEnabled;
    // Goes on after the lean has ended, for as long as the pivot still has to be freed.
    if (!leaning && !checkToRemoveMainCameraPivotFromLeanPivot) return;

    currentLeanAmount = leaning && pivotLeanTransform ? wantedLeanAngle() : 0;
    if (!pivotLeanTransform) return;

    // A state that does not lean has no speed to straighten up at, so the last one stays.
    if (currentState->leanEnabled) currentLeanSpeed = currentState->leanSpeed;
    // The roll closes a share of the gap in each call, so it eases out near the wanted angle.
    const Quat roll = Quat::lerp(pivotLeanTransform->localRotation(), Quat::euler(0, 0, currentLeanAmount),
                                 currentUpdateDeltaTime * currentLeanSpeed);
    pivotLeanTransform->setLocalRotation(roll);

    // The pivot comes off only once the roll is gone; freed earlier, the view would jump upright.
    if (!leanActive && roll == Quat::identity) {
        pivotLeanTransform->setLocalRotation(Quat::identity);
        removeMainCameraPivotFromLeanPivot();
        checkToRemoveMainCameraPivotFromLeanPivot = false;
    }
}

float playerCamera::wantedLeanAngle()
{
    if (currentState->maxLeanAngle == 0 || (!leanToRightActive && !leanToLeftActive)) return 0;

    const float side = leanToRightActive ? 1 : -1;
    // Looks sideways from the pivot's height, toward the side leaned to, for a wall that leaves no
    // room for the full angle.
    const bool blocked = Physics::raycast(playerCameraTransform->position() + currentState->pivotPositionOffset,
                                          mainCameraTransform->right() * side, hit, currentState->leanRaycastDistance,
                                          settings.layer, Triggers::ignore);
    // A positive roll about the forward axis tips to the left, hence the minus: 20 degrees to the
    // right gives -20, to the left 20.
    return -side * (blocked ? currentState->leanAngleOnSurfaceFound : currentState->maxLeanAngle);
}

}
