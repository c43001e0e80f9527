/*
 * Drives a firearm's beam frame by frame. Switching goes through setWeaponLaserState; while the
 * beam is on, onUpdate spends rounds, plays the sound and runs one of two beam updaters, chosen by
 * lasertype. Both cast from the camera but draw from the weapon, and both damage what they hit. A
 * clip that runs dry or a weapon that reloads switches the beam off and sets reloading, which
 * blocks switching on until onUpdate finds the weapon refilled and carried. If setLaserInfo has
 * supplied an emitter, connectLasers can pass the beam on to a puzzle piece, switching this object
 * off and a connector on.
 */
#include "weapons/firearms/firing/weaponLaser.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"
#include "devices/lasers/laserConnector.h"
#include "devices/lasers/laserReceiver.h"
#include "devices/lasers/refractionCube.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float missLength = 1000;

/// The smoke sits this far in front of the surface, so that it does not sink into it.
constexpr float smokeLift = 0.02f;

// Compares the squared distance over all four channels, so colours match only within about
// 0.00001. One step of 1/255 in a single channel gives about 0.000015 squared, far above 1e-10,
// and already counts as another colour.
bool sameColor(Color a, Color b)
{
    const Vec4 d = a.toVec4() - b.toVec4();
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}

bool isPuzzlePiece(Ref<Collider> collider)
{
    return collider && (collider->getComponent<laserReceiver>() || collider->getComponent<refractionCube>());
}

}

void weaponLaser::onStart()
{
    if (!lRenderer) lRenderer = getComponent<LineRenderer>();
    if (!mainRenderer) mainRenderer = lRenderer;

    InitializeAudioElements();
    // setColor and connectLasers look the beam's colour up by this id, so it has to be set before
    // either of them runs.
    propertyNameID = Shader::propertyId("_TintColor");
    startRoutine(laserAnimation());
    reflactionLimit++;
    if (lRenderer) lRenderer->setPositionCount(0);
}

void weaponLaser::InitializeAudioElements()
{
    // With neither a clip nor a source, no element is made, and playWeaponSoundEffect stays silent
    // if none was assigned. An element that was assigned keeps the fields for which there is no
    // replacement here.
    if (!laserEffect && !mainAudioSource) return;
    if (!laserEffectAudioElement) laserEffectAudioElement = makeShared<AudioElement>();
    if (laserEffect) laserEffectAudioElement->clip = laserEffect;
    if (mainAudioSource) laserEffectAudioElement->audioSource = mainAudioSource;
}

void weaponLaser::enableWeaponLaser()
{
    setWeaponLaserState(true);
}

void weaponLaser::disableWeaponLaser()
{
    setWeaponLaserState(false);
}

void weaponLaser::setWeaponLaserState(bool state)
{
    // A request to switch on is refused here. Nothing needs hiding, because onUpdate clears the
    // line and the effects just before it sets reloading.
    if (reloading) {
        weaponLaserEnabled = false;
        return;
    }

    initializeComponents();
    weaponLaserEnabled = state;
    if (state != laserActivePreviously) {
        // Only a change from off to on restarts this clock, so repeated calls with true do not
        // prolong the period of damage in every frame that damageTarget measures from it.
        if (state) lastTimeLaserActive = Time::now();
        laserActivePreviously = state;
    }

    if (laserLight) laserLight->setActive(state);

    if (state) {
        // The smoke is detached while the beam is on, so that it stays at the hit point instead of
        // moving with the weapon. Switching off attaches it again.
        if (hitSmoke) hitSmoke->transform()->setParent(nullptr);
    } else {
        if (lRenderer) lRenderer->setPositionCount(0);
        hideHitEffects();
        if (hitSmoke) hitSmoke->transform()->setParent(transform());
    }
}

void weaponLaser::initializeComponents()
{
    // The flag is set only once the components manager was found. Both early returns below leave
    // it unset, so a later call tries again.
    if (componentsInitialized) return;
    if (!weaponManager || !weaponManager->weaponsManager) {
        Log::warning("WARNING: the laser {} is not linked to a weapon of a character", object()->name());
        return;
    }
    auto registry = weaponManager->weaponsManager->getComponent<playerComponentsManager>();
    if (!registry) {
        Log::warning("WARNING: the character of the laser {} has no components manager", object()->name());
        return;
    }
    if (auto controller = registry->getPlayerController()) player = controller->object();
    if (auto rig = registry->getPlayerCamera()) mainCameraTransform = rig->getCameraTransform();
    componentsInitialized = true;
}

void weaponLaser::onUpdate()
{
    if (!weaponManager) return;

    if (reloading) {
        const bool refilled = weaponManager->weaponSettings.clipSize >= 1 && weaponManager->carryingWeapon() &&
                              !weaponManager->isWeaponReloading();
        if (!refilled) return;
        // This lifts the block but does not switch the beam on: weaponLaserEnabled is still false,
        // and setWeaponLaserState(true) must be called again.
        reloading = false;
    }

    if (!weaponLaserEnabled) return;
    if (!mainCameraTransform) {
        initializeComponents();
        if (!mainCameraTransform) return;
    }

    // With a rate of 0.5 and an amount of 1, at most two rounds go per second. A rate of 0 spends
    // in every frame in which time has advanced.
    if (Time::now() > lastTimeUsed + useEnergyRate) {
        const bool loaded = weaponManager->remainAmmoInClip();
        if (loaded && !weaponManager->isWeaponReloading()) {
            lastTimeUsed = Time::now();
            weaponManager->useAmmo(amountEnergyUsed);
            weaponManager->checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem();
        }
        // Asked again after the spending above, so that the beam goes out in the same frame as the
        // last round.
        if (!weaponManager->remainAmmoInClip() || weaponManager->isWeaponReloading()) {
            // This must come before reloading is set, since setWeaponLaserState returns early
            // under that flag and would leave the line and the effects showing.
            setWeaponLaserState(false);
            reloading = true;
            return;
        }
    }

    if (Time::now() > lastTimeSoundPlayed + playSoundRate) {
        lastTimeSoundPlayed = Time::now();
        playWeaponSoundEffect();
    }

    if (lasertype == laserDevice::laserType::refraction) {
        updateReflectingBeam();
    } else {
        updateStraightBeam();
    }
}

// Follows the beam from hit to hit, each cast starting at the last hit point in the reflected
// direction, and collects the corners for the line. The first corner is the weapon's position,
// although the first cast leaves from the camera.
void weaponLaser::updateReflectingBeam()
{
    // At least one cast is needed, or the line would consist of the weapon's position alone.
    reflactionLimit = std::max(reflactionLimit, 1);
    ray = Ray{mainCameraTransform->position(), mainCameraTransform->forward()};
    nPoints = reflactionLimit;

    List<Vec3> points;
    points.add(transform()->position());

    // A setting of 10 has become 11 in onStart, so segments 0 to 10 are cast and the line has at
    // most 12 points. End effects and puzzle pieces are handled only if segment 10 hits as well.
    for (int segment = 0; segment < reflactionLimit; ++segment) {
        if (!Physics::raycast(ray, hit, Math::infinity, layer)) {
            // Only a first cast that misses gets a drawn end, 1000 units ahead. A later miss adds
            // no point, so the line stops at the last surface hit.
            if (segment == 0) {
                laserDistance = missLength;
                transform()->setRotation(mainCameraTransform->rotation());
                hideHitEffects();
                points.add(transform()->position() + transform()->forward() * missLength);
            }
            break;
        }

        if (segment == 0) {
            // Mirrors the direction about the surface: (1, -1, 0) on a floor with normal (0, 1, 0)
            // becomes (1, 1, 0).
            inDirection = Vec3::reflect(ray.direction, hit.normal);
            if (reflactionLimit == 1) nPoints++;
        } else {
            inDirection = Vec3::reflect(inDirection, hit.normal);
            nPoints++;
        }
        ray = Ray{hit.point, inDirection};
        points.add(hit.point);
        laserDistance = hit.distance;

        auto hitObject = hit.collider->object();
        // The first reflection only aims the next; the beam's end lies on a later one.
        if (segment > 0 && segment + 1 == reflactionLimit) {
            placeHitEffects(hit.point, hit.normal, Vec3::zero);
            if (isPuzzlePiece(hit.collider)) connectLasers(hitObject);
        }
        if (hitObject != player) damageTarget(hitObject, ray.direction, hit.point);
    }

    // Checked only here, so that a beam without a renderer still hits and damages.
    if (!lRenderer) return;
    lRenderer->setPositionCount(points.size());
    for (int index = 0; index < points.size(); ++index) lRenderer->setPosition(index, points[index]);
}

void weaponLaser::updateStraightBeam()
{
    animateLaser();
    const Vec3 origin = mainCameraTransform->position();
    const Vec3 direction = mainCameraTransform->forward();

    Vec3 end;
    if (Physics::raycast(origin, direction, hit, Math::infinity, layer)) {
        // Turning to the hit point comes first, because the smoke offset below is taken from this
        // forward axis: backwards along it is towards the weapon.
        transform()->lookAt(hit.point);
        auto hitObject = hit.collider->object();
        if (isPuzzlePiece(hit.collider)) connectLasers(hitObject);
        if (hitObject != player) damageTarget(hitObject, direction, hit.point);
        laserDistance = hit.distance;
        placeHitEffects(hit.point, hit.normal, -transform()->forward() * smokeLift);
        end = hit.point;
    } else {
        transform()->setForward(direction);
        hideHitEffects();
        laserDistance = missLength;
        // Drawn from the weapon, however far the weapon stands from the world's origin.
        end = transform()->position() + transform()->forward() * missLength;
    }

    if (!lRenderer) return;
    lRenderer->setPositionCount(2);
    lRenderer->setPosition(0, transform()->position());
    lRenderer->setPosition(1, end);
}

void weaponLaser::placeHitEffects(Vec3 point, Vec3 normal, Vec3 smokeOffset)
{
    if (hitSparks) {
        hitSparks->setActive(true);
        hitSparks->transform()->setRotation(Quat::lookRotation(normal, transform()->up()));
    }
    if (hitSmoke) {
        hitSmoke->setActive(true);
        hitSmoke->transform()->setPose(point + smokeOffset, Quat::identity);
    }
}

void weaponLaser::hideHitEffects()
{
    if (hitSparks) hitSparks->setActive(false);
    if (hitSmoke) hitSmoke->setActive(false);
}

void weaponLaser::playWeaponSoundEffect()
{
    if (laserEffectAudioElement) AudioPlayer::PlayOneShot(laserEffectAudioElement, object());
}

void weaponLaser::damageTarget(Ref<SceneObject> objectToDamage, Vec3 laserDirection, Vec3 hitPoint)
{
    canDamage = false;
    // Without useMinTimeToUseLaserDamageRate, damage falls in every frame and laserDamageRate is
    // not read. With it, a minimum time of 1, a rate of 0.25 and a start at second 10, each frame
    // damages until second 11; after that, more than 0.25 seconds must lie between two ticks.
    const bool everyFrame =
        !useMinTimeToUseLaserDamageRate || Time::now() < lastTimeLaserActive + minTimeToUseLaserDamageRate;
    if (everyFrame) {
        canDamage = true;
    } else if (Time::now() > lastTimeLaserDamage + laserDamageRate) {
        canDamage = true;
        lastTimeLaserDamage = Time::now();
    }
    if (!canDamage) return;

    const auto& settings = weaponManager->weaponSettings;
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = objectToDamage,
        .damageAmount = laserDamage,
        .direction = laserDirection,
        .position = hitPoint,
        .projectileOwner = player,
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = settings.ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = settings.damageCanBeBlocked,
        .canActivateReactionSystemTemporally = false,
        .damageReactionID = -1,
        .damageTypeID = settings.damageTypeID,
    });
}

// Works in two stages. A receiver must match the beam's colour and is then powered, while a cube
// without a receiver must not be refracting yet. Only then, and only with a currentLaser, is the
// beam handed over to the emitter's connector.
void weaponLaser::connectLasers(Ref<SceneObject> hitObject)
{
    if (!hitObject) return;
    auto receiver = hitObject->getComponent<laserReceiver>();
    auto cube = hitObject->getComponent<refractionCube>();
    if (receiver) {
        if (!mainRenderer) return;
        const Color beamColor = mainRenderer->material()->getColor(propertyNameID);
        if (!sameColor(receiver->colorNeeded, beamColor)) return;
        // The receiver is powered by a beam of its colour, whether or not the beam came from a puzzle emitter.
        receiver->laserConnected(beamColor);
    } else if (!cube || cube->refractingLaser) {
        return;
    }

    // Only a puzzle emitter that this beam carries on can be handed over.
    if (!currentLaser) return;
    auto device = currentLaser->getComponent<laserDevice>();
    // Tested before anything is switched, so that a failed handover leaves the weapon's beam as it
    // was.
    if (!device || !device->laserConnector) {
        Log::warning("WARNING: the laser {} carried by {} has no connector to hand the beam over to",
                     currentLaser->name(), object()->name());
        return;
    }

    object()->setActive(false);
    auto connectorObject = device->laserConnector;
    connectorObject->setActive(true);
    // The connector starts at the position given to setLaserInfo, not at the weapon, and points at
    // the centre of the piece that was hit.
    connectorObject->transform()->setPosition(laserHitPosition);
    connectorObject->transform()->lookAt(hitObject->transform()->position());
    auto connector = connectorObject->getComponent<laserConnector>();

    if (cube) {
        // Only a receiver that is a cube as well can be met here while that cube already refracts.
        if (cube->refractingLaser) {
            connectorObject->setActive(false);
            cube->refractingLaser = false;
            return;
        }
        if (connector) connector->cubeRefractionLaser = hitObject;
        if (cube->cubeLaserDeviceObject) {
            cube->cubeLaserDeviceObject->transform()->setRotation(connectorObject->transform()->rotation());
        }
        cube->refractingLaser = true;
    }

    currentLaser->callByName("assignLaser");
    if (connector) {
        connector->currentLaser = currentLaser;
        connector->setColor();
    }
    // Without an emitter, later calls stop before the handover until setLaserInfo supplies one
    // again.
    currentLaser = nullptr;
}

void weaponLaser::setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laser, Vec3 pos)
{
    currentLaser = laser;
    laserHitPosition = pos;
    // A renderer already held is kept, so removeLaserInfo has to run between two emitters for the
    // second one's colour to be taken over.
    if (!currentLaserRenderer && laser) currentLaserRenderer = laser->getComponent<Renderer>();
    setColor();
    lasertype = type;
    if (type == laserDevice::laserType::simple && lRenderer) {
        lRenderer->setPositionCount(2);
        lRenderer->setPosition(0, Vec3::zero);
    }
}

void weaponLaser::removeLaserInfo()
{
    currentLaserRenderer = nullptr;
}

// Copies the emitter's tint to the beam, which is the colour connectLasers compares with a
// receiver's. If a renderer, the material or the property is absent, the beam keeps its present
// colour.
void weaponLaser::setColor()
{
    if (!currentLaserRenderer || !mainRenderer) return;
    auto source = currentLaserRenderer->material();
    if (!source || !source->hasProperty(propertyNameID)) return;
    mainRenderer->material()->setColor(propertyNameID, source->getColor(propertyNameID));
}

}
