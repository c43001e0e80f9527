#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// Named keys that sound and dip when struck, and a song given as a text of key names played on them.
class pianoSystem : public Component {
public:
    struct keyInfo {
        std::string keyName;
        Ref<AudioClip> keySound;
        AudioElement keySoundAudioElement;
        Ref<Transform> keyTransform;
    };

    // Settings
    int keyRotationAmount = 30;  ///< Degrees a struck key dips.
    float keyRotationSpeed = 30;  ///< A second, the share of the way that a key dips and rises; 0 or less: at once.
    std::string songToPlay;
    float playRate = 0.3f;  ///< Seconds between two notes.
    int songLineLength = 0;  ///< Notes a line; 0 is one long line.
    float songLineDelay = 0;  ///< The extra pause after a full line.
    List<Shared<keyInfo>> keyInfoList;
    bool showDebugPrint = false;
    bool useEventWhenAutoPlaySongEnds = false;
    Event<> eventWhenAutoPlaySongEnds;
    Ref<AudioSource> mainAudioSource;

    // State
    bool usingPiano = false;

    void checkPressedKey(std::string keyName);
    void autoPlaySong() { playSong(songToPlay); }
    void playSong(std::string song);
    void startOrStopUsingPiano() { setUsingPianoState(!usingPiano); }
    void setUsingPianoState(bool state) { usingPiano = state; }

protected:
    void onStart() override;

private:
    Routine rotateKey(Shared<keyInfo> key);
    Routine playSongRoutine(std::string song);
    RoutineHandle songRoutine;
    std::map<keyInfo*, RoutineHandle> keyRoutines;  ///< Each key's running dip.
};

}
