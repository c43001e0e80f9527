/*
 * Carries a device's beam on from the player along the camera's aim. setLaserInfo stores the
 * device's beam, its kind and its colour, and the kind then decides in each frame between a
 * bouncing and a straight cast. What the beam ends on goes through endEffects, which places smoke
 * and sparks, tries a hand-over and asks for damage. A hand-over switches this object off, puts
 * the device's connector in its place and lets go of the device's beam, so setLaserInfo has to run
 * again before the next one.
 */
#include "abilities/laser/laserPlayer.h"

#include "damage/applying/applyDamage.h"
#include "devices/lasers/laserConnector.h"
#include "devices/lasers/laserReceiver.h"
#include "devices/lasers/refractionCube.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float beamReach = 1000;

/// Metres that the smoke of a straight beam stands out of the surface, toward the player.
constexpr float smokeStandOff = 0.02f;

/// Two colours are one when their squared difference is below this.
constexpr float sameColor = 1e-10f;

// Turns the part of the direction that runs into the surface around and keeps the rest. The normal
// must have length 1. For (1, -1, 0) on a floor with normal (0, 1, 0) the dot product is -1, so
// (0, 2, 0) is added and the result is (1, 1, 0).
Vec3 reflect(Vec3 direction, Vec3 normal)
{
    return direction - normal * (2 * Vec3::dot(direction, normal));
}

}

void laserPlayer::onStart()
{
    propertyNameID = Shader::propertyId("_TintColor");
    startRoutine(laserAnimation());
    reflactionLimit++;
}

// ---- The device's beam ----

void laserPlayer::setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laserObject, Vec3 position)
{
    laserHitPosition = position;
    currentLaser = laserObject;
    // A renderer already held is kept, so the colour of another device's beam is picked up only
    // after removeLaserInfo has cleared the old one.
    if (!laserRenderer && currentLaser) laserRenderer = currentLaser->getComponent<Renderer>();
    setColor();
    lasertype = type;
    // A straight beam has just two points; this drops those that a bouncing beam may have left in
    // the line.
    if (lasertype != laserDevice::laserType::refraction && lRenderer) {
        lRenderer->setPositionCount(2);
        lRenderer->setPosition(0, Vec3::zero);
    }
}

void laserPlayer::setColor()
{
    if (!laserRenderer || !laserRenderer->material() || !mainRenderer || !mainRenderer->material()) return;
    if (!laserRenderer->material()->hasProperty(propertyNameID)) return;
    mainRenderer->material()->setColor(propertyNameID, laserRenderer->material()->getColor(propertyNameID));
}

Color laserPlayer::beamColor() const
{
    // Without a material the beam counts as fully clear, and connectLasers compares receivers
    // against that.
    if (!mainRenderer || !mainRenderer->material()) return Color::clear;
    return mainRenderer->material()->getColor(propertyNameID);
}

// ---- Each frame ----

void laserPlayer::onUpdate()
{
    if (!mainCameraTransform || !lRenderer) return;
    if (lasertype == laserDevice::laserType::refraction)
        bounceBeam();
    else
        straightBeam();
}

void laserPlayer::bounceBeam()
{
    const int segments = std::max(1, reflactionLimit);
    rayOrigin = mainCameraTransform->position();
    rayDirection = mainCameraTransform->forward();
    nPoints = segments;
    lRenderer->setPositionCount(segments);
    lRenderer->setPosition(0, transform()->position());

    // A point past the line's count is not drawn.
    const auto setPoint = [&](int index, Vec3 point) {
        if (index < lRenderer->positionCount()) lRenderer->setPosition(index, point);
    };

    // Each hit becomes the origin of the next cast and its reflection the next direction, so the
    // passes depend on each other in order. Point 0 is the player's end of the line, which is why
    // the hit of pass i goes to point i + 1.
    for (int i = 0; i < segments; i++) {
        const bool found = Physics::raycast(rayOrigin, rayDirection, hit, Math::infinity, layer);
        // Only a miss on the first cast turns the whole beam into one straight line of 1000 m. A
        // miss after a bounce leaves the ray as it was.
        if (i == 0 && !found) {
            laserDistance = beamReach;
            transform()->setRotation(mainCameraTransform->rotation());
            showEndEffects(false);
            lRenderer->setPositionCount(2);
            lRenderer->setPosition(0, transform()->position());
            lRenderer->setPosition(1, transform()->position() + transform()->forward() * beamReach);
            break;
        }
        if (!found) continue;

        inDirection = reflect(rayDirection, hit.normal);
        rayOrigin = hit.point;
        rayDirection = inDirection;
        if (i > 0 || segments == 1) lRenderer->setPositionCount(nPoints++);
        setPoint(i + 1, hit.point);
        laserDistance = hit.distance;
        // Effects, damage and hand-over wait for the last pass. With the default limit of 10,
        // raised to 11 in onStart, that is i = 10, the eleventh surface in a row.
        if (i > 0 && i + 1 == segments) endEffects(hit.point, hit.normal, hit.collider, true);
    }
    // A bouncing beam keeps its width and texture still: only the straight beam pulses.
}

void laserPlayer::straightBeam()
{
    animateLaser();
    lRenderer->setPositionCount(2);
    if (Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity, layer)) {
        // The turn comes before endEffects, which pulls the smoke back along this forward and
        // passes its reverse as the damage direction.
        transform()->lookAt(hit.point);
        const Vec3 point = hit.point;
        const Vec3 normal = hit.normal;
        const Ref<Collider> collider = hit.collider;
        laserDistance = hit.distance;
        lRenderer->setPosition(0, transform()->position());
        lRenderer->setPosition(1, point);
        // Last: a hand-over switches this beam off.
        endEffects(point, normal, collider, false);
    } else {
        // With nothing to point at, the beam runs parallel to the camera's view from its own
        // position instead of meeting it at a point.
        transform()->setForward(mainCameraTransform->forward());
        showEndEffects(false);
        laserDistance = beamReach;
        lRenderer->setPosition(0, transform()->position());
        lRenderer->setPosition(1, transform()->position() + transform()->forward() * beamReach);
    }
}

void laserPlayer::showEndEffects(bool state)
{
    if (hitSmoke) hitSmoke->setActive(state);
    if (hitSparks) hitSparks->setActive(state);
}

void laserPlayer::endEffects(Vec3 endPoint, Vec3 normal, Ref<Collider> collider, bool bouncing)
{
    showEndEffects(true);
    if (hitSmoke) {
        hitSmoke->transform()->setPosition(bouncing ? endPoint : endPoint - transform()->forward() * smokeStandOff);
        if (bouncing) hitSmoke->transform()->setRotation(Quat::identity);
    }
    if (hitSparks) hitSparks->transform()->setRotation(Quat::lookRotation(normal, transform()->up()));
    if (!collider) return;

    // The receiver or cube is looked for on the object that holds the collider, not on its
    // parents.
    const Ref<SceneObject> target = collider->object();
    if (target->getComponent<laserReceiver>() || target->getComponent<refractionCube>()) connectLasers(target);
    // The hand-over above does not end this call: a receiver or cube still goes on to the damage
    // check, and only the player is left out.
    if (target == player) return;
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = target,
        .damageAmount = laserDamage,
        .direction = -transform()->forward(),
        .position = endPoint,
        .projectileOwner = player,
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = false,
        .damageReactionID = -1,
        .damageTypeID = damageTypeID,
    });
}

// ---- Hand-over ----

void laserPlayer::connectLasers(Ref<SceneObject> hitObject)
{
    if (!hitObject) return;
    const Ref<laserReceiver> receiver = hitObject->getComponent<laserReceiver>();
    // A receiver takes precedence, so the cube on an object that has both is not looked at.
    const Ref<refractionCube> cube = receiver ? nullptr : hitObject->getComponent<refractionCube>();
    if (receiver) {
        const Vec4 difference = receiver->colorNeeded.toVec4() - beamColor().toVec4();
        // The four channels' differences are squared and added up. A single channel that is off by
        // 0.001 gives 0.000001, far above the limit, so the colours must be practically equal.
        if (Vec4::dot(difference, difference) >= sameColor) return;
        receiver->laserConnected(beamColor());
    } else if (!cube || cube->isRefracting()) {
        return;
    }

    const Ref<laserDevice> device = currentLaser ? currentLaser->getComponent<laserDevice>() : nullptr;
    if (!device || !device->laserConnector) {
        Log::warning("WARNING: the beam caught on the shield of " + (player ? player->name() : object()->name()) +
                     " has no connector to carry it on to " + hitObject->name());
        return;
    }

    // From here the connector shows the beam instead of this object. It starts where the device's
    // beam meets the shield, and it must be moved there before lookAt, because the direction to
    // the target is measured from its position.
    object()->setActive(false);
    const Ref<SceneObject> connectorObject = device->laserConnector;
    connectorObject->setActive(true);
    connectorObject->transform()->setPosition(laserHitPosition);
    connectorObject->transform()->lookAt(hitObject->transform()->position());
    const Ref<laserConnector> connector = connectorObject->getComponent<laserConnector>();

    if (cube) {
        if (cube->isRefracting()) {
            connectorObject->setActive(false);
            cube->setRefractingLaserState(false);
            return;
        }
        if (connector) connector->setCubeRefractionLaser(hitObject);
        if (cube->cubeLaserDeviceObject)
            cube->cubeLaserDeviceObject->transform()->setRotation(connectorObject->transform()->rotation());
        // Marks the cube as taken: the isRefracting check at the top then turns further beams away
        // until the state is cleared.
        cube->setRefractingLaserState(true);
    }

    currentLaser->callByName("assignLaser");
    if (connector) {
        connector->setCurrentLaser(currentLaser);
        connector->setColor();
    }
    // Cleared only after the connector has received it. Until setLaserInfo supplies another beam,
    // connectLasers finds no device and stops at its warning.
    currentLaser = nullptr;
}

}
