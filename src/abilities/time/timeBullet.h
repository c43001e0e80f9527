#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Slow motion. The scene has one, and whatever slows time goes through it. The physics step shrinks with the time
/// scale, so that there are 50 steps in a real second at any speed. Whoever sets the scale last wins.
class timeBullet : public Component {
public:
    // Settings
    bool timeBulletEnabled = false;
    bool timeBulletByInputEnabled = true;
    float timeBulletTimeSpeed = 0.1f;  ///< The time scale that the toggle switches to.
    bool restoreAudioPitch = false;  ///< Put every sound's pitch back to 1 when the scale is set or restored.

    // State
    float timeBulletTime = 1;  ///< The scale last set here.
    bool timeBulletActivated = false;
    bool previouslyActivated = false;  ///< It was on when `disableTimeBullet` came.
    float customTimeBulletDuration = 0;
    float originalTimeBulletTimeSpeed = 0;
    List<Ref<AudioSource>> audios;

    /// Toggles slow motion, unless the game is paused.
    void activateTime();
    void inputActivateBulletTime();
    /// `setTimeValues`, unless the game is paused.
    void setBulletTimeState(bool state, float timeScale);
    void setTimeValues(bool state, float timeScale);

    /// Switches slow motion off for a pause; `reActivateTime` brings it back once time runs again.
    void disableTimeBullet();
    void disableTimeBulletTotally();
    void reActivateTime();
    void stopReactivateTime() { stopRoutine(reactivateRoutine); }

    /// Slow motion for so many real seconds, not counting a pause.
    void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);
    /// Slow motion for `customTimeBulletDuration` real seconds, paused or not.
    void activateTimeBulletXSeconds(float timeScale);
    void setCustomTimeBulletDuration(float seconds) { customTimeBulletDuration = seconds; }

    void setTimeBulletByInputEnabledState(bool state) { timeBulletByInputEnabled = state; }
    void setNewTimeBulletTimeSpeedValue(float value) { timeBulletTimeSpeed = value; }
    void setOriginalTimeBulletTimeSpeed() { timeBulletTimeSpeed = originalTimeBulletTimeSpeed; }
    void changeAudioPitch();

protected:
    void onStart() override;

private:
    void applyTimeScale(float timeScale);
    Routine slowDownUntil(Wait end, float timeScale);
    Routine toggleOnceTimeRuns();

    RoutineHandle reactivateRoutine;
    RoutineHandle timedRoutine;
};

/// Ends a slow-down that its caller started, as a wheel does on closing. Time that it stopped altogether looks like a
/// pause, but nobody else would start it again: it runs again even though the game seems paused.
void endOwnSlowDown(timeBullet& time);

}
