#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A beep that comes faster and higher until its time is up: a grenade's fuse, a vehicle's self-destruct countdown.
class audioClipBip : public Component {
public:
    float playTime = 0;  ///< Seconds the beeping lasts.
    float playRate = 0;  ///< Seconds between beeps, now.
    float increasePitchSpeed = 0;  ///< Pitch added each beep.
    float increasePlayRateSpeed = 0;  ///< Seconds taken off the gap each beep.
    bool playBipAtStart = true;
    bool playBipOnEnable = false;
    Ref<AudioClip> soundClip;
    AudioElement soundClipAudioElement;
    bool showDebugPrint = false;

    // State
    float lastTimePlayed = 0;
    float totalTimePlayed = 0;  ///< When the current beeping began.
    bool audioPlayed = false;  ///< The beeping is over.
    bool bipActivated = false;
    float originalPlayRate = 0;
    Ref<AudioSource> mainAudioSource;
    bool initialized = false;

    void intializeBip();
    void increasePlayTime(float extraTime);
    void disableBip();
    void resetBip();

protected:
    void onStart() override;
    void onEnable() override;
    void onPhysicsStep() override;

private:
    void setPitch(float pitch);
};

}
