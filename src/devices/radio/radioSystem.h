/*
 * Keeps playback and the panel in step through shared state: an index into the song list, one
 * current element that receives the chosen clip, and flags for playing and paused. The list starts
 * from `clips` and is exchanged for the songs manager's once that has loaded and the radio is
 * active. Panel objects may be left unset; they are tested before use.
 */
#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class songsManager;

/// A radio with its on-screen panel: play, pause, stop, next, previous, random order, repeat, volume, the position
/// in the song and a list of the songs to pick from.
class radioSystem : public Component {
public:
    // Settings
    float radioVolume = 1;  ///< 0 to 1.
    bool playSongsOnStart = false;
    bool playSongsOnActive = false;
    bool playSongsRandomly = false;
    bool repeatList = false;
    std::string mainManagerName = "Songs Manager";
    List<Ref<AudioClip>> clips;
    Ref<Scrollbar> volumeScrollbar;
    Ref<Text> currentSongNameText;
    Ref<Slider> songLenghtSlider;
    Ref<SceneObject> playButton;
    Ref<SceneObject> pauseButton;
    Ref<SceneObject> songListContent;
    Ref<SceneObject> songListElementParent;
    // Template for a row of the song list: hidden at start, then copied for each song.
    Ref<SceneObject> songListElement;
    Ref<AudioSource> source;
    Ref<songsManager> mainSongsManager;

    // State
    Shared<List<Shared<AudioElement>>> audioElements = makeShared<List<Shared<AudioElement>>>();
    int currentIndex = 0;
    bool playingSong = false;
    // A paused song has both this and `playingSong` true.
    bool songPaused = false;
    bool radioActive = false;
    bool movingSongLenghtSlider = false;
    // Set when the manager's list is taken, so the list buttons are built a single time.
    bool songsLoaded = false;
    bool radioCanBeUsed = true;
    float currentSongLength = 0;
    Shared<AudioElement> currentSongAudioElement = makeShared<AudioElement>();
    bool currentSongAudioElementHasSource = false;

    void setRadioActiveState(bool state);
    // Changes the flag alone: unlike `setRadioActiveState`, it starts or stops no song and leaves
    // the buttons as they are.
    void setOnlyRadioActiveState(bool state) { radioActive = state; }
    void playCurrentSong();
    void pauseCurrentSong();
    void stopCurrentSong();
    void setNextSong();
    void setPreviousSong();
    void setRandomSong();
    void setRadioVolume();
    void setPlaySongsRandomlyState(bool state) { playSongsRandomly = state; }
    void setRepeatListState(bool state) { repeatList = state; }
    void setMovingSongLenghtSliderState(bool state);
    void setSongPart();
    void selectSongOnList(Ref<SceneObject> songButton);
    void setPlayPauseButtonState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playSong();
    void chooseRandomIndex();
    void updateSlider();
    void takeManagerSongs();
    static std::string songName(const Shared<AudioElement>& song);
};

}
