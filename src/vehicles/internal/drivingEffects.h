#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"
#include "vehicles/controller/vehicleController.h"

// What the driving models share of their sounds and effects.
namespace Torvane::DrivingEffects {

/// Every vehicle sound is heard from this distance on.
inline constexpr float soundDistance = 5;

/// A crash sound for each crash clip, in order, all played on the crash source.
template <class Parts> void bindCrashSounds(Parts& parts)
{
    if (!parts.crashClips.empty()) {
        parts.crashAudioElements.clear();
        for (const auto& clip : parts.crashClips) {
            AudioElement element;
            element.clip = clip;
            parts.crashAudioElements.add(element);
        }
    }
    if (parts.crashAudio)
        for (auto& element : parts.crashAudioElements) element.audioSource = parts.crashAudio;
}

/// Gives the start, running, stop and horn sounds and the crash sounds their clips and sources: the sounds of every
/// vehicle with an engine.
template <class Parts> void bindEngineSounds(Parts& parts)
{
    parts.engineStartAudioElement.adopt(parts.engineStartClip, parts.engineStartAudio);
    parts.engineAudioElement.adopt(parts.engineClip, parts.engineAudio);
    parts.engineEndAudioElement.adopt(parts.engineEndClip, parts.engineAudio);
    parts.hornAudioElement.adopt(parts.hornClip, parts.hornAudio);
    bindCrashSounds(parts);
}

/// The engine's sounds, and for the wheeled models the skid sound and each gear's shift sound too.
template <class Parts, class GearList> void bindSounds(Parts& parts, GearList& gears)
{
    bindEngineSounds(parts);
    parts.skidAudioElement.adopt(parts.skidClip, parts.skidAudio);
    for (const auto& gear : gears)
        if (gear) gear->gearShiftingAudioElement.adopt(gear->gearShiftingClip, parts.gearShiftingSound);
}

/// Plays `sound` once at `volume`, heard from `soundDistance` on.
inline void playOnce(vehicleController& vehicle, AudioElement& sound, float volume)
{
    const bool loop = false, play = true, stop = false;
    vehicle.setAudioState(sound, soundDistance, volume, loop, play, stop);
}

/// How `setEngineSounds` leaves the engine's sounds.
struct EngineSoundState {
    bool loop = true;  ///< Off leaves a wreck's sounds to fade out.
    bool play = false;  ///< Starts them, as the engine does.
};

/// The running and skid loops and the start sound, set up but silent until `state.play` starts them. The models without
/// wheels have no skid sound.
template <class Parts> void setEngineSounds(vehicleController& vehicle, Parts& parts, EngineSoundState state)
{
    const bool stop = false;
    vehicle.setAudioState(parts.engineAudioElement, soundDistance, 0, state.loop, state.play, stop);
    if constexpr (requires { parts.skidAudioElement; })
        vehicle.setAudioState(parts.skidAudioElement, soundDistance, 0, state.loop, state.play, stop);
    const bool loopStart = false;
    vehicle.setAudioState(parts.engineStartAudioElement, soundDistance, 0.7f, loopStart, state.play, stop);
}

/// The running sound stops and the stop sound plays.
template <class Parts> void playEngineStop(vehicleController& vehicle, Parts& parts)
{
    const bool loop = false, play = false, stop = true;
    vehicle.setAudioState(parts.engineAudioElement, soundDistance, 0, loop, play, stop);
    playOnce(vehicle, parts.engineEndAudioElement, 1);
}

/// The gear change of the models with gears: the target gear's shift sound, half a second of game time without drive
/// (`changingGear`), then that gear, kept to the gears there are.
template <class Vehicle> Routine shiftGear(Vehicle& vehicle, int gear)
{
    vehicle.changingGear = true;
    if (gear >= 0 && gear < vehicle.gearListCount)
        playOnce(vehicle, vehicle.gearsList[gear]->gearShiftingAudioElement, 0.3f);
    co_await Wait::seconds(0.5f);
    vehicle.changingGear = false;
    // Without gears the vehicle stays in gear 0.
    vehicle.currentGear = vehicle.gearListCount > 0 ? Math::clamp(gear, 0, vehicle.gearListCount - 1) : 0;
}

/// Turns a vehicle that lies on its side or roof back onto the surface under it (`currentNormal`), keeping its heading,
/// in a third of a second of game time and held still meanwhile; `rotating` is on while it turns.
template <class Vehicle> Routine turnUpright(Vehicle& vehicle)
{
    vehicle.rotating = true;
    const Quat from = vehicle.transform()->rotation();
    const Quat to = Quat::lookRotation(vehicle.transform()->forward(), vehicle.currentNormal);
    float t = 0;
    while (t < 1) {
        t += Time::delta() * 3;
        vehicle.transform()->setRotation(Quat::slerp(from, to, t));
        if (vehicle.mainRigidbody) vehicle.mainRigidbody->setVelocity(Vec3::zero);
        co_await Wait::nextFrame();
    }
    vehicle.rotating = false;
}

/// Lets a vehicle off its rail with a push along the surface's up and its forward.
void jumpOffRail(vehicleController& vehicle);

/// Starts the systems that are not playing, or stops those that are.
void playOrStop(const List<Ref<ParticleSystem>>& systems, bool play);

/// The active particle systems in `holder` and below it, each switched off until a boost shows it.
List<Ref<ParticleSystem>> collectBoostParticles(Ref<SceneObject> holder);

/// While boosting, each system shows and loops; after, each playing one ends with its current cycle.
void showBoost(const List<Ref<ParticleSystem>>& systems, bool boosting);

/// The skid sound's next volume from the slips of two wheels: loud while either slides, fading otherwise.
float skidVolume(float volume, bool onGround, const WheelHit& front, const WheelHit& rear, float bodySpeed, float dt);

/// Whether a contact is hard enough for a crash sound, and with something other than the player.
bool isCrash(const Collision& collision, float forceLimit);

/// One of `crashes`, at random, for a contact that `isCrash`.
void playCrash(vehicleController& vehicle, List<AudioElement>& crashes, const Collision& collision, float forceLimit);

/// The engine's pitch for its revolutions: from 1 at idle up to 2.
float enginePitch(float rpm, float minRPM, float maxRPM);

/// Moves `value` toward `target` by the fraction `rate` × `dt`, clamped to 0..1.
inline float approach(float value, float target, float rate, float dt)
{
    return value + (target - value) * Math::clamp01(rate * dt);
}

}
