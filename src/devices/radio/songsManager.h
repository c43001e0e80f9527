#pragma once
#include "core/audio/AudioElement.h"

#include <filesystem>

namespace Torvane {

class gameManager;

/// The scene's shared songs: the music files that a player puts in one folder, and the built-in ones.
class songsManager : public Component {
public:
    // Settings
    bool loadSoundsInFolderEnabled = true;
    std::string absolutePathBuild = ".";  ///< The music folder of the running game.
    std::string absolutePathEditor = "Music";
    bool useInternalSongsList = false;
    List<Ref<AudioClip>> internalClips;
    List<Ref<AudioClip>> clips;
    List<std::string> validExtensions = {".ogg", ".wav"};  ///< With the dot, compared exactly.
    bool showDebugPrint = false;
    int64_t maxSongFileSize = 64 * 1024 * 1024;  ///< Bytes; a larger file is refused.
    int maxSongFiles = 256;  ///< Songs taken from the folder at most.
    Ref<gameManager> gameSystemManager;

    // State
    Shared<List<Shared<AudioElement>>> audioElements = makeShared<List<Shared<AudioElement>>>();
    List<Shared<AudioElement>> internalAudioElements;
    std::string absolutePath;
    int numberOfSongs = 0;
    bool songsLoaded = false;

    void ReloadSounds();
    Shared<List<Shared<AudioElement>>> getSongsList() const { return audioElements; }
    bool allSongsLoaded() const { return songsLoaded; }
    bool IsValidFileType(std::string fileName) const;

protected:
    void onStart() override;

private:
    List<std::string> findSongFiles(const std::filesystem::path& folder) const;
    /// Empty for a file that may be loaded as a song; otherwise why not.
    std::string whyNotASongFile(const std::filesystem::path& file, const std::filesystem::path& folder) const;
    Routine loadFile(std::string path, std::string folder, int round);
    void songFinished();
    int pendingLoads = 0;
    int loadingRound = 0;  ///< Counts the reloads.
};

}
