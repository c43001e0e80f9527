/*
 * Turns the platform step by step in one routine, which a restart replaces, so two turns never run
 * against each other. Stopping it leaves the platform at the angle it has reached, and the next
 * turn starts from there.
 */
#include "devices/platforms/rotatingPlatform.h"

namespace Torvane {

void rotatingPlatform::onStart()
{
    if (rotationActive) rotatePlatform();
}

void rotatingPlatform::rotatePlatform()
{
    restart(rotationRoutine, rotateInTurns());
}

void rotatingPlatform::stopRotation()
{
    stopRoutine(rotationRoutine);
}

void rotatingPlatform::setRotationActiveState(bool state)
{
    rotationActive = state;
    if (state)
        rotatePlatform();
    else
        stopRotation();
}

Routine rotatingPlatform::rotateInTurns()
{
    do {
        const Ref<Transform> platform = transform();
        const Vec3 targetEuler = platform->eulerAngles() + rotationAxis * rotationAmount;
        const Quat initialRotation = platform->rotation();
        // A turn of no duration snaps to its end below.
        float t = 0;
        while (t < rotationSpeed) {
            t += Time::delta();
            // Measured from the start of the turn, so frame errors don't add up. For 90 degrees in
            // 2 s, t = 1 gives 45; a last frame at t = 2.02 gives 90.9, which the line after the
            // loop sets right.
            platform->setRotation(initialRotation * Quat::angleAxis(t / rotationSpeed * rotationAmount, rotationAxis));
            co_await Wait::nextFrame();
        }
        platform->setEulerAngles(targetEuler);
        co_await Wait::seconds(rotationDelay);
    } while (rotationActive);
}

}
