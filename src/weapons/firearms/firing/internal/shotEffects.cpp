/*
 * Solves the launch velocity of an arcing throw, holds a projectile still before it, and runs the
 * light and sounds of a shot. The sound helpers write the source into the shared audio element
 * before playing it, so that source stays set for later plays. No state is kept here: the fire
 * timer belongs to the caller and is passed by reference.
 */
#include "weapons/firearms/firing/internal/shotEffects.h"
#include "core/audio/AudioPlayer.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::shotEffects {

namespace {

/// A parabola launch takes one second of flight for each this many units.
constexpr float parableUnitsPerSecond = 20;

}

Vec3 parableSpeed(Vec3 origin, Vec3 target, bool targetFound, bool useMaxDistance, float maxDistance,
                  Vec3 cameraDirection, Ref<SceneObject> cameraRig)
{
    if (!targetFound) {
        if (!useMaxDistance) return noParableTarget;
        target = origin + cameraDirection * maxDistance;
    }

    const Vec3 up = cameraRig ? cameraRig->transform()->up() : Vec3::up;
    const Vec3 offset = target - origin;
    const float height = Vec3::dot(offset, up);
    const float distance = offset.length();

    // A target at the muzzle needs no throw, and would give a flight of no time.
    const float flightTime = distance / parableUnitsPerSecond;
    if (flightTime <= 0) return Vec3::zero;

    // The offset splits into a flat part, covered at constant speed, and a height, which also has
    // to make up the fall. A level target 40 units away takes 2 seconds: 20 units a second flat
    // and, with a gravity of 10, 0 / 2 + 2 * 10 * 0.5 = 10 upward.
    const Vec3 flat = offset - up * height;
    const float flatLength = flat.length();
    const Vec3 flatDirection = flatLength > 0.00001f ? flat / flatLength : Vec3::zero;

    Vec3 velocity = flatDirection * (flatLength / flightTime);
    velocity = velocity - up * Vec3::dot(velocity, up);
    const float gravity = Physics::gravity().length();
    return velocity + up * (height / flightTime + flightTime * gravity * 0.5f);
}

Ref<Rigidbody> holdForLaunch(Ref<SceneObject> projectile, Ref<Rigidbody> projectileBody, Vec3 shooterNormal)
{
    const Ref<Rigidbody> body = projectileBody ? projectileBody : projectile->getComponent<Rigidbody>();
    if (body) body->setKinematic(true);
    if ((shooterNormal - Vec3::up).lengthSquared() >= 1e-10f)
        projectile->getOrAddComponent<artificialObjectGravity>()->setCurrentGravity(-shooterNormal);
    return body;
}

void setWeaponPartLayer(playerWeaponsManager& hub, Ref<SceneObject> part)
{
    hub.setWeaponPartLayer(part);
}

Routine flashMuzzleLight(Ref<Light> light, float duration)
{
    if (!light) co_return;
    light->object()->setActive(true);
    co_await Wait::seconds(duration);
    // The light may have been destroyed during the wait, so it is tested again.
    if (light) light->object()->setActive(false);
}

void playShot(const Shared<AudioElement>& shot, Ref<AudioSource> source, float pitch, Ref<SceneObject> owner)
{
    if (!shot) return;
    if (source) {
        shot->audioSource = source;
        source->setPitch(pitch);
    }
    AudioPlayer::Play(shot, owner);
}

bool playEmptyClick(const Shared<AudioElement>& click, Ref<AudioSource> source, float pitch, Ref<SceneObject> owner,
                    float& lastShoot, float fireRate)
{
    // With a last shot at 10 and a rate of 0.5, a click at exactly 10.5 is still refused. An
    // accepted click restarts the wait even when there is no sound to play.
    if (Time::now() <= lastShoot + fireRate) return false;
    if (source) {
        if (click) click->audioSource = source;
        source->setPitch(pitch);
        TVN_Utils::checkAudioSourcePitch(source);
    }
    if (click) AudioPlayer::PlayOneShot(*click, owner, 1);
    lastShoot = Time::now();
    return true;
}

void playEffect(const Shared<AudioElement>& sound, Ref<AudioSource> source, Ref<SceneObject> owner)
{
    if (!sound) return;
    if (source) {
        sound->audioSource = source;
        // The pitch follows the time scale, so slow motion deepens the sound.
        source->setPitch(Time::scale());
    }
    AudioPlayer::PlayOneShot(*sound, owner, 1);
}

}
