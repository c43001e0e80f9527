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
    audioElements->clear();
    songsLoaded = false;
    pendingLoads = 0;
    // Loads still running for an earlier reload drop what they find.
    loadingRound++;

    // The folder named by the settings: trailing separators are dropped so that "/" is added only once.
    std::string folderName = absolutePath.empty() ? absolutePathBuild : absolutePath;
    while (folderName.size() > 1 && folderName.back() == '/') folderName.pop_back();
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(folderName, error), error);
    if (!error && std::filesystem::is_directory(folder, error)) {
        absolutePath = folderName + "/";
        const List<std::string> songFiles = findSongFiles(folder);
        numberOfSongs = songFiles.size() + (useInternalSongsList ? internalAudioElements.size() : 0);
        pendingLoads = songFiles.size();
        for (const std::string& path : songFiles) startRoutine(loadFile(path, folder.string(), loadingRound));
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

List<std::string> songsManager::findSongFiles(const std::filesystem::path& folder) const
{
    List<std::string> songFiles;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = entry.path().filename().string();
        if (!IsValidFileType(fileName)) continue;
        if (songFiles.size() >= maxSongFiles) {
            Log::warning("songsManager: more than {} songs in {}; {} and the rest are left out", maxSongFiles,
                         absolutePath, fileName);
            break;
        }
        if (const std::string refusal = whyNotASongFile(entry.path(), folder); !refusal.empty()) {
            Log::warning("songsManager: {} is refused: {}", fileName, refusal);
            continue;
        }
        songFiles.add(entry.path().string());
    }
    return songFiles;
}

std::string songsManager::whyNotASongFile(const std::filesystem::path& file, const std::filesystem::path& folder) const
{
    // Only a file that really lies in the folder: a link that leads elsewhere is refused.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(file, error);
    if (error || target.parent_path() != folder) return fmt::format("it is not a file in {}", absolutePath);
    if (!std::filesystem::is_regular_file(target, error) || error) return "it is not a file";
    const auto size = static_cast<int64_t>(std::filesystem::file_size(target, error));
    if (error || size <= 0 || size > maxSongFileSize)
        return fmt::format("{} bytes is not the size of a song (at most {})", error ? 0 : size, maxSongFileSize);
    return {};
}

Routine songsManager::loadFile(std::string path, std::string folder, int round)
{
    // A request completes in a later frame, after the built-in songs have been added.
    co_await Wait::nextFrame();
    if (round != loadingRound) co_return;

    // Looked at again as it is opened: the file may have changed since the folder was listed.
    const std::string fileName = std::filesystem::path(path).filename().string();
    std::string refusal = whyNotASongFile(path, folder);
    Ref<AudioClip> clip;
    if (refusal.empty()) {
        clip = AudioClip::loadFile(path);
        if (!clip || !Math::isFinite(clip->length()) || clip->length() <= 0)
            refusal = "it is not a song that can be played";
    }
    if (refusal.empty()) {
        clip->setName(fileName);
        audioElements->add(soundOf(clip));
    } else {
        // Skipped, and one song fewer is expected.
        Log::warning("songsManager: {} is refused: {}", fileName, refusal);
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
