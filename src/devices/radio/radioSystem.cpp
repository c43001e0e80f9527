/*
 * Plays one song at a time through a single source and moves on when it ends. `currentIndex` names
 * the song; `playSong` copies that song's clip into `currentSongAudioElement`, on which pausing,
 * resuming, stopping and seeking then work. `onUpdate` moves the slider, notices the end of a song
 * and picks what follows. While the radio is active it also waits for the songs manager to finish
 * loading, then takes over the manager's list. Changing the index plays nothing by itself: it has
 * to be set before `playSong`, which leaves the play and pause buttons to its callers.
 */
#include "devices/radio/radioSystem.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/radio/songsManager.h"

namespace Torvane {

void radioSystem::onStart()
{
    if (songListElement) songListElement->setActive(false);
    if (!source) source = object()->addComponent<AudioSource>();
    for (const Ref<AudioClip>& clip : clips) {
        if (!clip) continue;
        const auto sound = makeShared<AudioElement>();
        sound->clip = clip;
        audioElements->add(sound);
    }
    for (const Shared<AudioElement>& sound : *audioElements) sound->audioSource = source;
    currentSongAudioElement->audioSource = source;
    currentSongAudioElementHasSource = static_cast<bool>(source);
    if (volumeScrollbar) volumeScrollbar->setValueWithoutNotify(radioVolume);
    if (source) source->setVolume(radioVolume);

    // A manager already in the scene is preferred; one is found or created by name only when there
    // is none. Without either, `onUpdate` does nothing.
    if (!mainSongsManager) mainSongsManager = findInScene<songsManager>();
    if (!mainSongsManager) mainSongsManager = TVN_Utils::findOrCreateMainManager<songsManager>(mainManagerName);
    if (!mainSongsManager) {
        Log::warning("radioSystem {}: there is no songs manager, so the radio cannot be used", object()->name());
        radioCanBeUsed = false;
        return;
    }
    if (currentSongNameText) currentSongNameText->setText("...");
}

// ---- Frame ----

void radioSystem::onUpdate()
{
    if (!radioCanBeUsed) return;

    if (radioActive) {
        if (playingSong && source) {
            // A length of 0, as for a song without a clip, gives 1, so the song counts as ended at
            // once instead of dividing by zero.
            const float fraction = currentSongLength > 0 ? source->time() / currentSongLength : 1;
            // While the user drags the slider it is left alone, or each frame would pull it back
            // to the playing position.
            if (!movingSongLenghtSlider && songLenghtSlider) songLenghtSlider->setValueWithoutNotify(fraction);
            // A song that ends between two frames leaves its source stopped at the start, so that counts too.
            if (!songPaused && (fraction > 0.99f || !source->isPlaying())) {
                if (currentIndex == audioElements->size() - 1) {
                    if (repeatList) {
                        setNextSong();
                    } else {
                        // Stopping keeps the index, so it is set back to 0 here and the next play
                        // begins at the top of the list.
                        stopCurrentSong();
                        currentIndex = 0;
                        setPlayPauseButtonState(true);
                    }
                } else if (playSongsRandomly) {
                    setRandomSong();
                } else {
                    setNextSong();
                }
            }
        }
        if (!songsLoaded && mainSongsManager->allSongsLoaded()) takeManagerSongs();
    }

    if (playSongsOnStart && songsLoaded) {
        setRadioActiveState(true);
        playSongsOnStart = false;
    }
}

void radioSystem::takeManagerSongs()
{
    // The list is shared with the manager, not copied, so a later reload there changes it here
    // too. It replaces the list built from `clips`.
    audioElements = mainSongsManager->getSongsList();
    songsLoaded = true;
    for (const Shared<AudioElement>& sound : *audioElements) sound->audioSource = source;
    if (!songListElement || !songListElementParent) return;
    for (const Shared<AudioElement>& sound : *audioElements) {
        const std::string name = songName(sound);
        const Ref<SceneObject> button = instantiate(songListElement);
        // The template was hidden in `onStart`, so its copy has to be shown.
        button->setActive(true);
        button->transform()->setParent(songListElementParent->transform());
        // Scale and position are local, so they are set once the button has its new parent.
        button->transform()->setLocalScale(Vec3::one);
        button->transform()->setLocalPosition(Vec3::zero);
        button->setName("Song List Element (" + name + ")");
        if (const auto label = button->getComponentInChildren<Text>(Inactive::include)) label->setText(name);
    }
}

std::string radioSystem::songName(const Shared<AudioElement>& song)
{
    if (!song->clip) return {};
    const std::string& name = song->clip->name();
    // Cuts at the first dot: "a.b.ogg" gives "a". A name without a dot is kept whole, because
    // `find` then returns `npos`.
    return name.substr(0, name.find('.'));
}

// ---- Switching on and off ----

void radioSystem::setRadioActiveState(bool state)
{
    radioActive = state;
    if (!state) {
        if (playingSong) stopCurrentSong();
        setPlayPauseButtonState(true);
        if (songListContent) songListContent->setActive(false);
        return;
    }
    if (playSongsOnActive) {
        // Drawn before `playSong`, which plays whatever `currentIndex` names.
        if (playSongsRandomly) chooseRandomIndex();
        playSong();
        setPlayPauseButtonState(false);
    }
}

// ---- Playing ----

void radioSystem::playSong()
{
    if (audioElements->empty() || !currentSongAudioElementHasSource) return;
    // The shared list can become shorter in a reload, so an old index is brought back into range:
    // 7 in a list of 5 becomes 4. The empty list has to be ruled out first, as it has no valid
    // index.
    currentIndex = Math::clamp(currentIndex, 0, audioElements->size() - 1);
    const Shared<AudioElement>& song = (*audioElements)[currentIndex];
    currentSongAudioElement->clip = song->clip;
    currentSongAudioElement->audioSource = source;
    source->setTime(0);
    AudioPlayer::Play(currentSongAudioElement, object());
    source->setTime(0);
    if (currentSongNameText) currentSongNameText->setText(songName(song));
    playingSong = true;
    // A song started while another was paused plays on to its end and the next one, as its pause button says.
    songPaused = false;
    currentSongLength = song->clip ? song->clip->length() : 0;
    updateSlider();
}

void radioSystem::updateSlider()
{
    if (!songLenghtSlider || !source) return;
    songLenghtSlider->setValueWithoutNotify(currentSongLength > 0 ? source->time() / currentSongLength : 0);
}

void radioSystem::playCurrentSong()
{
    // `playingSong` stays true through a pause, so it tells a resume, which keeps the position,
    // from a fresh start after a stop.
    if (!playingSong) {
        playSong();
    } else {
        AudioPlayer::UnPause(currentSongAudioElement, object());
        currentSongLength = currentSongAudioElement->clip ? currentSongAudioElement->clip->length() : 0;
        updateSlider();
    }
    songPaused = false;
}

void radioSystem::pauseCurrentSong()
{
    // Keeps `onUpdate` from taking the silent source for a song that has ended and moving on to
    // another.
    songPaused = true;
    AudioPlayer::Pause(currentSongAudioElement, object());
}

void radioSystem::stopCurrentSong()
{
    AudioPlayer::Stop(currentSongAudioElement, object());
    playingSong = false;
    if (songLenghtSlider) songLenghtSlider->setValueWithoutNotify(0);
}

void radioSystem::setNextSong()
{
    if (audioElements->empty()) return;
    // In random order, next and previous both draw a new song, since no record is kept of those
    // played. In list order they wrap: with 3 songs, next goes from 2 to 0 and previous from 0 to
    // 2.
    if (playSongsRandomly)
        chooseRandomIndex();
    else
        currentIndex = currentIndex + 1 >= audioElements->size() ? 0 : currentIndex + 1;
    setPlayPauseButtonState(false);
    playSong();
}

void radioSystem::setPreviousSong()
{
    if (audioElements->empty()) return;
    if (playSongsRandomly)
        chooseRandomIndex();
    else
        currentIndex = currentIndex - 1 < 0 ? audioElements->size() - 1 : currentIndex - 1;
    setPlayPauseButtonState(false);
    playSong();
}

void radioSystem::setRandomSong()
{
    if (audioElements->empty()) return;
    chooseRandomIndex();
    playSong();
}

void radioSystem::chooseRandomIndex()
{
    // Draws again until the index differs from the current one, so that a song does not follow
    // itself. The limit of 101 draws ends the loop when no other index turns up, as with a single
    // song; the index then stays and the callers play the same song again.
    for (int draw = 0; draw < 101; draw++) {
        const int index = Random::range(0, audioElements->size());
        if (index != currentIndex) {
            currentIndex = index;
            return;
        }
    }
    Log::warning("loop error");
}

// ---- The panel ----

void radioSystem::setRadioVolume()
{
    if (volumeScrollbar) radioVolume = volumeScrollbar->value();
    if (currentSongAudioElement->audioSource) currentSongAudioElement->audioSource->setVolume(radioVolume);
}

void radioSystem::setMovingSongLenghtSliderState(bool state)
{
    if (playingSong) movingSongLenghtSlider = state;
}

void radioSystem::setSongPart()
{
    if (!playingSong || !songLenghtSlider || !source || !currentSongAudioElement->clip) return;
    // The slider holds a share of the song: 0.25 of a 200-second clip seeks to 50 seconds.
    source->setTime(currentSongAudioElement->clip->length() * songLenghtSlider->value());
}

void radioSystem::selectSongOnList(Ref<SceneObject> songButton)
{
    if (!songButton) return;
    const auto label = songButton->getComponentInChildren<Text>(Inactive::include);
    if (!label) return;
    for (int index = 0; index < audioElements->size(); index++) {
        const Shared<AudioElement>& song = (*audioElements)[index];
        // The label shows the clip's name cut at its first dot, so the name is searched for that
        // text rather than compared with it: "a.ogg" contains "a".
        if (song->clip && song->clip->name().find(label->text()) != std::string::npos) {
            currentIndex = index;
            playSong();
            return;
        }
    }
}

// True shows the play button and hides the pause button, false the reverse; playback itself is not
// touched.
void radioSystem::setPlayPauseButtonState(bool state)
{
    if (playButton) playButton->setActive(state);
    if (pauseButton) pauseButton->setActive(!state);
}

}
