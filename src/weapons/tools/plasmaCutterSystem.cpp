/*
 * Turns a rotor about its local z axis, either at once by manual steps or over several frames by a
 * routine, and raises events for firing and turning. The rotating flag, set and cleared by the
 * routine, makes changeRotorRotation ignore requests while a turn runs.
 */
#include "weapons/tools/plasmaCutterSystem.h"

namespace Torvane {

namespace {

/// Degrees from the target at which the rotor has arrived.
constexpr float arrivalAngle = 0.2f;

/// The turn gives up after its timer, growing by twice the frame's time, passes this: about a second.
constexpr float turnTimeLimit = 2;

}

void plasmaCutterSystem::onStart()
{
    if (mainRotor) mainRotor->setLocalRotation(Quat::euler(0, 0, initialRotorRotation));
}

void plasmaCutterSystem::firePlasmaCutter()
{
    eventOnFireWeapon();
}

void plasmaCutterSystem::rotateRotorToRight()
{
    if (mainRotor) mainRotor->rotate(Vec3::forward * manualRotationAmount);
}

void plasmaCutterSystem::rotateRotorToLeft()
{
    if (mainRotor) mainRotor->rotate(Vec3::forward * -manualRotationAmount);
}

void plasmaCutterSystem::changeRotorRotation()
{
    if (rotating) return;

    float angle = angleRotationAmount;
    if (useFixedVerticalHorizontalRotations) {
        rotationToggleState = !rotationToggleState;
        angle = rotationToggleState ? 90 : 0;
    } else if (angle > 360) {
        angle = 360 - angle;
    }
    eventOnRotateWeapon();
    restart(rotationRoutine, rotateRotor(angle));
}

void plasmaCutterSystem::stopChangeRotorRotation()
{
    stopRoutine(rotationRoutine);
    // A stopped routine never reaches its own reset, and with rotating left true
    // changeRotorRotation would refuse later turns.
    rotating = false;
}

Routine plasmaCutterSystem::rotateRotor(float angle)
{
    if (!mainRotor) co_return;
    rotating = true;
    const Quat target = Quat::euler(0, 0, angle);
    float t = 0;
    float timer = 0;
    bool arrived = false;
    while (!arrived) {
        t += Time::delta() * rotationSpeed;
        timer += Time::delta() * 2;
        // Lerps from the current rotation with a growing share. At rotationSpeed 2 and frames of
        // 0.02 s, t is 0.04 and then 0.08, so 90 degrees to go become about 86 and then 79.5. At
        // speed 0 only the time limit ends the loop, short of the target.
        mainRotor->setLocalRotation(Quat::lerp(mainRotor->localRotation(), target, Math::clamp01(t)));
        arrived = Quat::angle(mainRotor->localRotation(), target) < arrivalAngle || timer > turnTimeLimit;
        co_await Wait::nextFrame();
    }
    rotating = false;
}

}
