/*
 * Turns the rotor while rotation is enabled and, in type 1, waits for the gear to line up.
 * `setGearActivatedState` opens that wait; `checkGearAligned` closes it, and from the next frame
 * gear and rotor turn together. With rotation disabled the gear isn't checked either.
 */
#include "devices/mechanisms/mechanismPart.h"

#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/mechanisms/rotatoryGear.h"
#include "grab_gravity/grab/grabbedObjectState.h"

namespace Torvane {

void mechanismPart::onStart()
{
    electronicDeviceManager = getComponent<electronicDevice>();
}

void mechanismPart::onUpdate()
{
    if (!enableRotation) return;

    if (mechanimType == 0) {
        turnRotor();
        return;
    }
    if (mechanimType != 1) return;

    if (rotatoryGearEngaged && gear) {
        gear->transform()->rotate(Vec3::forward, rotationSpeed * Time::delta(), Space::self);
        turnRotor();
    }
    if (gear && gearActivated) checkGearAligned();
}

void mechanismPart::turnRotor()
{
    // The minus turns the rotor against the gear: at 10 degrees a second, a 0.02 s frame gives the
    // gear 0.2 degrees and a rotor with the axis (0, 0, 1) -0.2.
    if (rotor) rotor->transform()->rotate(rotateDirection * -(rotationSpeed * Time::delta()), Space::self);
}

void mechanismPart::checkGearAligned()
{
    const Ref<Transform> turning = gear->transform();
    const float angle = Vec3::signedAngle(turning->up(), transform()->up(), turning->forward());
    // The angle is signed, so both sides count: -9 engages, 10 doesn't.
    if (Math::abs(angle) >= engageAngle) return;

    currentGrabbedObject = gear->getComponent<grabbedObjectState>();
    if (currentGrabbedObject) TVN_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), gear);
    gear->setTag("Untagged");
    gearActivated = false;
    rotatoryGearEngaged = true;
    if (electronicDeviceManager) electronicDeviceManager->unlockObject();
}

void mechanismPart::setGearActivatedState(bool state)
{
    gearActivated = state;
    if (!gear) return;
    if (const auto gearFound = gear->getComponent<rotatoryGear>()) {
        gearFound->rotationEnabled = true;
        gear->setTag("box");
    }
}

}
