/*
 * Sounds and dips named keys, and plays a song by striking those same keys from a text of names.
 * Presses and song notes both go through checkPressedKey, which does nothing unless usingPiano is
 * set, so a song begun or left running out of use keeps its timing and its end event but strikes
 * no key. The song runs in one routine and each key's dip in another of its own.
 */
#include "devices/puzzles/pianoSystem.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void pianoSystem::onStart()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    for (const Shared<keyInfo>& key : keyInfoList) key->keySoundAudioElement.adopt(key->keySound, mainAudioSource);
}

void pianoSystem::checkPressedKey(std::string keyName)
{
    if (!usingPiano) return;
    for (const Shared<keyInfo>& key : keyInfoList) {
        if (key->keyName != keyName) continue;
        TVN_Utils::checkAudioSourcePitch(mainAudioSource);
        AudioPlayer::PlayOneShot(key->keySoundAudioElement, object());
        // The routine is kept per key, so a second strike restarts that key's dip from the angle
        // it has reached and leaves the other keys moving.
        restart(keyRoutines[key.get()], rotateKey(key));
    }
}

Routine pianoSystem::rotateKey(Shared<keyInfo> key)
{
    const Ref<Transform> keyTransform = key->keyTransform;
    if (!keyTransform) co_return;
    // The way back ends at identity, not at the angle the key started from, so a key has to rest
    // at zero local rotation.
    for (const Quat target : {Quat::euler(static_cast<float>(-keyRotationAmount), 0, 0), Quat::identity}) {
        while (keyTransform->localRotation() != target) {
            // No speed: the key moves at once rather than never.
            keyTransform->setLocalRotation(keyRotationSpeed > 0 ? Quat::slerp(keyTransform->localRotation(), target,
                                                                              Time::delta() * keyRotationSpeed)
                                                                : target);
            co_await Wait::nextFrame();
        }
    }
}

void pianoSystem::playSong(std::string song)
{
    restart(songRoutine, playSongRoutine(std::move(song)));
}

Routine pianoSystem::playSongRoutine(std::string song)
{
    co_await Wait::seconds(1);

    List<std::string> notes;
    std::string note;
    for (const char letter : song) {
        if (letter == ' ' || letter == '\n') {
            notes.add(note);
            note.clear();
        } else if (letter != '\r') {
            note += letter;
        }
    }
    // No separator follows the last name, so it is added here.
    notes.add(note);
    if (showDebugPrint) Log::info("pianoSystem {}: {} notes", object()->name(), notes.size());

    int played = 0;
    for (const std::string& each : notes) {
        if (showDebugPrint) Log::info("pianoSystem {}: {}", object()->name(), each);
        checkPressedKey(each);
        played++;
        co_await Wait::seconds(playRate);
        // With a line length of 4 the extra pause follows notes 4, 8 and 12; testing for 0 first
        // avoids a division by zero.
        if (songLineLength != 0 && played % songLineLength == 0) co_await Wait::seconds(songLineDelay);
    }

    if (useEventWhenAutoPlaySongEnds && eventWhenAutoPlaySongEnds.hasListeners()) eventWhenAutoPlaySongEnds();
}

}
