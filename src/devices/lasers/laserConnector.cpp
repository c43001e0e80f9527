/*
 * Stretches a beam from its own position to the receiver or refraction cube ahead, and lights a
 * second beam held under cubeRefractionLaser when that is set. The first target met is kept in
 * receiver. Hitting anything else ends the link through disableRefractionState, which notifies the
 * cube, the emitter and the receiver and deactivates this object.
 */
#include "devices/lasers/laserConnector.h"

#include "devices/lasers/laserDevice.h"
#include "devices/lasers/laserReceiver.h"
#include "devices/lasers/refractionCube.h"

namespace Torvane {

namespace {

const PropertyId tintColor = "_TintColor";

}

void laserConnector::onStart()
{
    startRoutine(laserAnimation());
}

void laserConnector::onUpdate()
{
    if (Physics::raycast(transform()->position(), transform()->forward(), hit, Math::infinity, layer)) {
        const auto target = hit.collider->object();
        if (target->getComponent<laserReceiver>() || target->getComponent<refractionCube>()) {
            // The test for an empty laser2 makes this run once per link. The second beam is the
            // first child of cubeRefractionLaser and takes that object's colour.
            if (!laser2 && cubeRefractionLaser && cubeRefractionLaser->transform()->childCount() > 0) {
                laser2 = cubeRefractionLaser->transform()->child(0)->object();
                if (!laser2->activeSelf()) laser2->setActive(true);
                const auto beam = laser2->getComponent<Renderer>();
                const auto cube = cubeRefractionLaser->getComponent<Renderer>();
                if (beam && cube) beam->material()->setColor(tintColor, cube->material()->color());
            }
            laserDistance = hit.distance;
            if (!receiver) receiver = target;
        } else {
            disableRefractionState();
            return;
        }
    } else {
        laserDistance = 1000;
    }

    if (lRenderer && lRenderer->positions.size() >= 2) lRenderer->setPosition(1, {0, 0, laserDistance});
    animateLaser();
}

void laserConnector::disableRefractionState()
{
    if (laser2 && laser2->activeSelf()) {
        laser2->setActive(false);
        if (cubeRefractionLaser)
            if (const auto cube = cubeRefractionLaser->getComponent<refractionCube>())
                cube->setRefractingLaserState(false);
        // Cleared only after the cube has been told, since the lookup needs it. A later link
        // lights no second beam until it is set again.
        cubeRefractionLaser = nullptr;
        laser2 = nullptr;
    }
    if (currentLaser)
        if (const auto emitter = currentLaser->getComponent<laserDevice>()) emitter->setAssignLaserState(false);
    if (object()->activeSelf()) object()->setActive(false);
    if (receiver) {
        if (const auto target = receiver->getComponent<laserReceiver>()) target->laserDisconnected();
        receiver = nullptr;
    }
}

// Copies the emitter's tint, so it has no effect until currentLaser is assigned.
void laserConnector::setColor()
{
    if (!currentLaser || !mainRenderer) return;
    if (const auto emitter = currentLaser->getComponent<Renderer>())
        mainRenderer->material()->setColor(tintColor, emitter->material()->getColor(tintColor));
}

}
