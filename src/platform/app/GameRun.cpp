/*
 * Builds a world from the options and plays it until the run is over. The constructor does all the
 * preparation, from script and services to the first scene, and throws if the run cannot start.
 * `play` then alternates frames with steps of the script until `isOver`, and `finish` takes the
 * last picture, tells the scene that it is ending and writes the figures. Frames with a window
 * last as long as real time says, while headless ones have a fixed length.
 */
#include "platform/app/GameRun.h"

#include "platform/app/AllocationCounter.h"
#include "platform/app/Window.h"
#include "platform/app/automation.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/input/Application.h"
#include "platform/input/internal/sendToScene.h"
#include "platform/scene/internal/Runtime.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <ostream>
#include <random>

namespace Torvane {

namespace {

// A fixed step keeps headless runs independent of how fast the machine is.
constexpr double headlessFrameSeconds = 1.0 / 60;

#ifdef __ANDROID__
constexpr bool builtForPhone = true;
#else
constexpr bool builtForPhone = false;
#endif

std::optional<ScriptRunner> loadScript(const std::string& file, std::ostream& output)
{
    if (file.empty()) return std::nullopt;
    return ScriptRunner(Script::load(file), output);
}

WorldOptions worldOptions(const Options& options)
{
    WorldOptions world{.dataFolder = options.dataFolder, .headless = options.headless};
    // A given seed wins, 0 included. A headless run without one keeps the default of
    // `WorldOptions` and draws no random seed.
    if (options.seed) {
        world.seed = *options.seed;
    } else if (!options.headless) {
        world.seed = std::random_device()();
    }
    return world;
}

/// Checked before anything opens, so that a slip of the finger costs no time.
std::string firstSceneName(const std::string& wanted)
{
    if (wanted.empty()) return Scenes::nameOf(0);
    if (Scenes::indexOf(wanted) >= 0) return wanted;

    std::vector<std::string> known;
    for (int index = 0; index < Scenes::count(); ++index) known.push_back(Scenes::nameOf(index));
    throw std::runtime_error(fmt::format("there is no scene '{}'{}", wanted, Strings::suggestion(wanted, known)));
}

}

// `options_` is declared before `script_` and `world_`, which are built from it; the parameter has
// been moved from by then.
GameRun::GameRun(Options options, std::ostream& output)
    : options_(std::move(options)), output_(output), script_(loadScript(options_.script, output)),
      world_(worldOptions(options_))
{
    const std::string scene = firstSceneName(options_.scene);
    // Comes before the scene loads, so that preferences and host settings are in place for
    // whatever reads them while loading.
    setUpServices();
    if (!options_.headless) openDevices();
    loadFirstScene(scene);
    // `startTime_` is the first member, so this includes loading the script and building the
    // world.
    stats_.setLoadSeconds(secondsSince(startTime_));
    stats_.leaveOutFirstFrames(options_.statsAfter);
}

// Defined here because `unique_ptr` needs the complete `Window` to delete it, and the header only
// declares the class.
GameRun::~GameRun() = default;

double GameRun::secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void GameRun::setUpServices()
{
    Host& host = Host::current();
    // `--touch` makes a desktop build behave as a phone, but full screen below depends on the
    // build alone.
    host.isPhone = builtForPhone || options_.touch;
    host.resolution = {.width = options_.width, .height = options_.height, .fullScreen = builtForPhone};
    host.resolutionRequested = builtForPhone;

    LocalServices::current().ads.showPlaceholders = options_.showAds;
    Files::tidyUp();
    for (const auto& [key, value] : options_.preferences) Preferences::setFromText(key, value);
}

void GameRun::openDevices()
{
    window_ = std::make_unique<Window>();

    AudioSystem& audio = AudioSystem::current();
    audio.setDevice(AudioDevice::open());
    if (!audio.device()) Log::warning("There is no sound device, so the game is silent.");
}

void GameRun::loadFirstScene(const std::string& name)
{
    // A scene with a mistake in it is still worth playing, unless nothing of it could be built.
    const bool loaded = world_.loadSceneNow(name);
    // A scene that is empty without any fault logged is accepted.
    if (!loaded || (Log::faultCount() > 0 && rootObjects().empty())) {
        throw std::runtime_error(fmt::format("the scene '{}' could not be loaded", name));
    }
}

void GameRun::play()
{
    // Set again here so that the first window frame does not count the loading as elapsed time.
    lastFrameStart_ = Clock::now();
    // One step before the first frame, so that the script's opening commands can act on it.
    if (script_) script_->advance();
    // At least one frame runs, even if the script has already asked to quit.
    do {
        if (window_) {
            runWindowFrame();
        } else {
            runWorldFrame(headlessFrameSeconds);
        }
        if (script_) script_->advance();
    } while (!isOver());
    finish();
}

bool GameRun::isOver() const
{
    if (Application::isQuitting()) return true;
    // A frame count decides alone: a script that finishes earlier does not end the run. Without
    // one, a run with a window goes on until the game quits.
    if (options_.frames) return framesRun_ >= *options_.frames;
    return options_.headless && script_ && script_->isFinished();
}

void GameRun::runWorldFrame(double seconds)
{
    const int loadsBefore = world_.runtime().scenes.loadCount();
    // Created right before the frame and read before `addFrame` runs, so the bookkeeping of the
    // figures is not counted.
    const AllocationCounter allocations;
    world_.runFrame(seconds);
    if (options_.stats) {
        stats_.addFrame(world_, allocations.count());
        // Scenes load at the frame's end, in its clean-up.
        if (world_.runtime().scenes.loadCount() != loadsBefore) {
            // Several loads within one frame are recorded as one, with the time of the whole
            // clean-up.
            stats_.addSceneLoad(world_.secondsSpentIn(FramePhase::cleanUp));
        }
    }
    ++framesRun_;
}

void GameRun::runWindowFrame()
{
    window_->waitForNextFrame();
    window_->pollEvents();
    // `exchange` stores this frame's start and yields the previous one, so the step spans the last
    // frame's drawing and the wait as well. Starts at 10.000 and 10.016 give about 0.016 s.
    runWorldFrame(secondsSince(std::exchange(lastFrameStart_, Clock::now())));

    const Clock::time_point drawingStart = Clock::now();
    window_->present();
    stats_.addRendering(secondsSince(drawingStart));
    // Left until the picture is shown, so that no request takes hold between updating the world
    // and drawing it.
    window_->applyRequests();
}

void GameRun::finish()
{
    // In practice this means the frame count ran out first; quitting is taken as a deliberate end.
    if (script_ && !script_->isFinished() && !Application::isQuitting()) {
        Log::warning("{}: the run ended before the script did", options_.script);
    }

    if (!options_.screenshot.empty()) {
        saveScreenshot(options_.screenshot);
    } else if (options_.stats && options_.headless) {
        // Draw calls can only be counted by drawing.
        stats_.notePeakBeforeDrawing();
        // Done after the peak is noted, so that this extra drawing does not enter it.
        Display::capture();
    }

    // Sent after the picture is taken, so that what components do on quitting cannot show in it.
    sendToScene(Callback::onApplicationQuit, &Component::onApplicationQuit);
    if (options_.stats) output_ << stats_.report(Display::stats());
}

}
