/*
 * Sets the global time scale and keeps the physics step in proportion to it. The toggle, the
 * explicit setters and the timed slow-downs all end in applyTimeScale, which records the scale in
 * timeBulletTime. disableTimeBullet and reActivateTime work as a pair through previouslyActivated.
 */
#include "abilities/time/timeBullet.h"

namespace Torvane {

namespace {

constexpr float regularPhysicsStep = 0.02f;

bool isGamePaused()
{
    // A scale of 0 set by this class reads as a pause too.
    return Time::delta() == 0;
}

}

void timeBullet::onStart()
{
    originalTimeBulletTimeSpeed = timeBulletTimeSpeed;
}

void timeBullet::inputActivateBulletTime()
{
    if (timeBulletByInputEnabled) activateTime();
}

void timeBullet::activateTime()
{
    if (isGamePaused() || !timeBulletEnabled) return;

    timeBulletActivated = !timeBulletActivated;
    if (!timeBulletActivated) changeAudioPitch();
    applyTimeScale(timeBulletActivated ? timeBulletTimeSpeed : 1);
}

void timeBullet::setBulletTimeState(bool state, float timeScale)
{
    if (!isGamePaused()) setTimeValues(state, timeScale);
}

void timeBullet::setTimeValues(bool state, float timeScale)
{
    if (!timeBulletEnabled) return;

    // A toggle still waiting from reActivateTime would otherwise flip the state set here.
    stopReactivateTime();
    timeBulletActivated = state;
    applyTimeScale(timeScale);
    changeAudioPitch();
}

void timeBullet::applyTimeScale(float timeScale)
{
    timeBulletTime = timeScale;
    Time::setScale(timeScale);

    // No step runs while time stands still. A step of 0 would keep physics frozen for whoever sets the scale back.
    Time::setPhysicsStep(regularPhysicsStep * (timeScale > 0 ? timeScale : 1));
}

void timeBullet::disableTimeBullet()
{
    if (!timeBulletActivated) return;

    activateTime();
    previouslyActivated = true;
}

void timeBullet::disableTimeBulletTotally()
{
    if (timeBulletActivated) activateTime();
    previouslyActivated = false;
}

void timeBullet::reActivateTime()
{
    if (!previouslyActivated) return;

    restart(reactivateRoutine, toggleOnceTimeRuns());
    previouslyActivated = false;
}

Routine timeBullet::toggleOnceTimeRuns()
{
    // This wait runs on game time, so it cannot finish while time stands still, when activateTime
    // would do nothing.
    co_await Wait::seconds(0.001f);
    activateTime();
}

void timeBullet::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale)
{
    // Game seconds pass at the scaled rate: 5 s at scale 0.1 become a wait of 0.5 game seconds,
    // which last 5 real ones.
    restart(timedRoutine, slowDownUntil(Wait::seconds(timeBulletDuration * timeScale), timeScale));
}

void timeBullet::activateTimeBulletXSeconds(float timeScale)
{
    restart(timedRoutine, slowDownUntil(Wait::realSeconds(customTimeBulletDuration), timeScale));
}

Routine timeBullet::slowDownUntil(Wait end, float timeScale)
{
    setBulletTimeState(true, timeScale);
    co_await end;
    endOwnSlowDown(*this);
}

void timeBullet::changeAudioPitch()
{
    if (!restoreAudioPitch) return;

    audios = findAllInScene<AudioSource>();
    for (const Ref<AudioSource>& source : audios) source->setPitch(1);
}

void endOwnSlowDown(timeBullet& time)
{
    // At scale 0 setBulletTimeState would take the stop for a pause and refuse, hence the direct
    // call.
    const bool stoppedHere = time.timeBulletActivated && time.timeBulletTime == 0;
    if (stoppedHere)
        time.setTimeValues(false, 1);
    else
        time.setBulletTimeState(false, 1);
}

}
