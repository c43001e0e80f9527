#include "devices/radio/songsManager.h"

#include "core/startup/gameManager.h"

#include <filesystem>
#include <system_error>

namespace Torvane {

namespace {

Shared<AudioElement> soundOf(Ref<AudioClip> clip)
{
    const auto sound = makeShared<AudioElement>();
    sound->clip = clip;
    return sound;
}

}

void songsManager::onStart()
{
    for (const Ref<AudioClip>& clip : clips)
        if (clip) audioElements->add(soundOf(clip));
    for (const Ref<AudioClip>& clip : internalClips)
        if (clip) internalAudioElements.add(soundOf(clip));

    if (!gameSystemManager) gameSystemManager = findInScene<gameManager>();
    if (!gameSystemManager) return;
    if (gameSystemManager->loadEnabled || loadSoundsInFolderEnabled) {
        // The game is never run inside a design-time editor, so the folder is always the running game's.
        absolutePath = absolutePathBuild;
        ReloadSounds();
    }
}

bool songsManager::IsValidFileType(std::string fileName) const
{
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = fileName.substr(dot);
    for (const std::string& valid : validExtensions)
        if (extension == valid) return true;
    return false;
}

void songsManager::ReloadSounds()
{
    namespace fs = std::filesystem;
    audioElements->clear();
    songsLoaded = false;
    pendingLoads = 0;

    // The folder named by the settings: trailing separators are dropped so that "/" is added only once.
    std::string folderName = absolutePath.empty() ? absolutePathBuild : absolutePath;
    while (folderName.size() > 1 && folderName.back() == '/') folderName.pop_back();
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(folderName, error), error);
    List<std::string> songFiles;
    if (!error && fs::is_directory(folder, error)) {
        absolutePath = folderName + "/";
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string fileName = entry.path().filename().string();
            if (!IsValidFileType(fileName)) continue;
            if (songFiles.size() >= maxSongFiles) {
                Log::warning("songsManager: more than {} songs in {}; {} and the rest are left out", maxSongFiles,
                             absolutePath, fileName);
                break;
            }

            // Only a file that really lies in the folder: a link that leads elsewhere is refused.
            const fs::path target = fs::canonical(entry.path(), error);
            if (error || target.parent_path() != folder) {
                Log::warning("songsManager: {} is refused: it is not a file in {}", fileName, absolutePath);
                error.clear();
                continue;
            }
            if (!fs::is_regular_file(target, error)) {
                Log::warning("songsManager: {} is refused: it is not a file", fileName);
                error.clear();
                continue;
            }
            const auto size = static_cast<int64_t>(fs::file_size(target, error));
            if (error || size <= 0 || size > maxSongFileSize) {
                Log::warning("songsManager: {} is refused: {} bytes is not the size of a song (at most {})", fileName,
                             error ? 0 : size, maxSongFileSize);
                error.clear();
                continue;
            }
            songFiles.add(target.string());
        }
        numberOfSongs = songFiles.size() + (useInternalSongsList ? internalAudioElements.size() : 0);
        pendingLoads = songFiles.size();
        for (const std::string& path : songFiles) startRoutine(loadFile(path));
    } else {
        numberOfSongs = useInternalSongsList ? internalAudioElements.size() : 0;
        if (showDebugPrint)
            Log::info("Directory with song files doesn't exist. If you want to use the radio system, place some .wav "
                      "files on the folder {} inside the project folder.",
                      absolutePathEditor);
    }

    if (useInternalSongsList)
        for (const Shared<AudioElement>& sound : internalAudioElements) audioElements->add(sound);

    // With nothing to load, loading is over at once: the built-in songs, if any, are all there is.
    if (pendingLoads == 0) songsLoaded = true;
}

Routine songsManager::loadFile(std::string path)
{
    // A request completes in a later frame, after the built-in songs have been added.
    co_await Wait::nextFrame();
    const Ref<AudioClip> clip = AudioClip::loadFile(path);
    const float length = clip ? clip->length() : 0;
    if (clip && Math::isFinite(length) && length > 0) {
        clip->setName(std::filesystem::path(path).filename().string());
        audioElements->add(soundOf(clip));
    } else {
        // A file that does not decode is skipped, and one song fewer is expected.
        Log::warning("songsManager: {} is refused: it is not a song that can be played", path);
        numberOfSongs--;
    }
    songFinished();
}

void songsManager::songFinished()
{
    pendingLoads--;
    if (audioElements->size() >= numberOfSongs || pendingLoads <= 0) songsLoaded = true;
}

}
