/*
 * Switches a third person weapon between a two-hand and a one-hand hold, and copies the dual flags
 * into the weapon system. Both changes of hold first rewrite the hand entries and flags, then
 * start a routine in weaponMovement. Towards one hand, the IK targets change before the weapon
 * moves; towards two, the weapon moves first and the second hand joins afterwards. Neither routine
 * starts when checkIfDeactivateIKIfNotAimingActive answers true.
 */
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// The hands settle on their new weights before the weapon moves into one hand.
constexpr float oneHandSettle = 0.2f;

}

void IKWeaponSystem::setUsingDualWeaponState(bool state)
{
    usingDualWeapon = state;
    if (weaponSystemManager) weaponSystemManager->setUsingDualWeaponState(state);
}

// The hand setters and the offset loader pick a paired weapon's side by this flag, so it must be
// right before they run.
void IKWeaponSystem::setUsingRightHandDualWeaponState(bool state)
{
    usingRightHandDualWeapon = state;
    if (weaponSystemManager) weaponSystemManager->setUsingRightHandDualWeaponState(state);
}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() const
{
    return handRecord(*thirdPersonWeaponInfo).useQuickDrawKeepWeapon ||
           (weaponsManager && weaponsManager->forceWeaponToUseQuickDrawKeepWeaponActive);
}

void IKWeaponSystem::setWeaponConfiguredAsDualWeaponState(bool state, std::string newWeaponName)
{
    // Saved before it is overwritten, because the change of full body awareness still picks the
    // hand record's walk pose by the former value.
    weaponConfiguredAsDualWeaponPreviously = weaponConfiguredAsDualWeapon;
    weaponConfiguredAsDualWeapon = state;
    linkedDualWeaponName = std::move(newWeaponName);
}

void IKWeaponSystem::setCurrentWeaponAsOneHandWield()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    bool rightSide = false;
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (hand->usedToDrawWeapon) {
            hand->transformFollowByHand = hand->position;
            // A right hand among the drawing hands makes the hold right-sided; with no drawing
            // hand at all it counts as left.
            rightSide |= hand->isRightHand();
        } else {
            hand->ignoreIKWeight = true;
            // The idle hand counts as ready, otherwise isWeaponHandsOnPositionToAim would wait for
            // a hand that no longer takes part.
            hand->handInPositionToAim = true;
        }
    }
    usingWeaponAsOneHandWield = true;
    view.usingWeaponAsOneHandWield = true;
    setUsingRightHandDualWeaponState(rightSide);

    if (checkIfDeactivateIKIfNotAimingActive()) return;

    view.usedOnRightHand = rightSide;
    view.dualWeaponActive = true;
    stopWeaponMovement();
    weaponMovement = startRoutine(setCurrentWeaponAsOneHandWieldRoutine(rightSide));
}

Routine IKWeaponSystem::setCurrentWeaponAsOneHandWieldRoutine(bool rightSide)
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    moving = true;
    // A right-side hold gives left 0 and right 1, so the idle hand lets go before the weapon
    // starts to move.
    setHandsIKTargetValue(rightSide ? 0 : 1, rightSide ? 1 : 0);
    setElbowsIKTargetValue(rightSide ? 0 : 1, rightSide ? 1 : 0);

    co_await Wait::seconds(oneHandSettle);

    currentDrawPositionTransform = view.dualInfo(rightSide).walkPosition;
    setPoseTarget(currentDrawPositionTransform);
    if (fullBodyAwarenessActive) applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);

    // The new move stops this routine once it reaches its end.
    moving = false;
    stopWeaponMovement();
    activateMoveWeaponToPositionRoutine(view.changeOneOrTwoHandWieldSpeed);
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield()
{
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) {
        if (hand->usedToDrawWeapon) continue;
        hand->ignoreIKWeight = false;
        // The returning hand is not ready until the routine below has brought the weapon back.
        // With IK released that routine may not run, so the flag is left alone.
        if (!checkIfDeactivateIKIfNotAimingActive()) hand->handInPositionToAim = false;
        hand->transformFollowByHand = hand->position;
    }

    setUsingRightHandDualWeaponState(false);
    usingWeaponAsOneHandWield = false;
    view.usingWeaponAsOneHandWield = false;
    view.dualWeaponActive = false;
    view.usedOnRightHand = false;

    // Asked again: the hand record that decides it now belongs to the left hand.
    if (checkIfDeactivateIKIfNotAimingActive()) return;
    stopWeaponMovement();
    weaponMovement = startRoutine(setCurrentWeaponAsTwoHandWieldRoutine());
}

Routine IKWeaponSystem::setCurrentWeaponAsTwoHandWieldRoutine()
{
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    moving = true;
    currentDrawPositionTransform = view.walkPosition;
    // The offsets depend on the dual flags, so they are loaded again for the new hold before being
    // added to the target.
    checkIfAddFBAWalkPositionOffset();
    setPoseTarget(currentDrawPositionTransform);
    if (fullBodyAwarenessActive) applyFBAOffsets(currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);

    co_await moveWeaponToPositionRoutine(view.changeOneOrTwoHandWieldSpeed, true);

    setHandsIKTargetValue(1, 1);
    setElbowsIKTargetValue(1, 1);
    for (const Shared<IKWeaponsPosition>& hand : view.handsInfo) hand->handInPositionToAim = true;
    moving = false;
}

}
