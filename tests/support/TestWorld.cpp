/*
 * Runs one headless world for a test and gathers what it logs. The constructor makes a temporary
 * data folder and hands over to `begin`, which starts the world and listens to the log; `restart`
 * goes through `begin` again on the same folder. All running of time comes down to `step`, in
 * frames of `frameLength_`. Faults still listed at destruction become test failures.
 */
#include "support/testing.h"

#include "platform/assets/loading.h"

#include <filesystem>

namespace Torvane {

TestWorld::TestWorld(uint64_t seed)
{
    // `mkdtemp` replaces the six X in place, so the string then holds the real folder name.
    std::string folder = std::filesystem::temp_directory_path() / "torvane-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder for the test");
    options_ = {.seed = seed, .dataFolder = folder};

    // A static initialiser runs once per process: the first world adds the test assets and sets
    // the log level for all later ones.
    [[maybe_unused]] static const bool prepared = [] {
        Assets::addFolder(TORVANE_TEST_FOLDER "/assets");
        Log::setTerminalLevel(std::getenv("TORVANE_LOG") ? std::optional(LogLevel::info) : std::nullopt);
        return true;
    }();
    begin();
}

TestWorld::~TestWorld()
{
    // The world ends before its folder is removed, so files written while it ends go too.
    world_.reset();
    std::filesystem::remove_all(options_.dataFolder);
    for (const std::string& fault : faults_) ADD_FAILURE() << "Fault: " << fault;
}

void TestWorld::begin()
{
    world_.emplace(options_);
    // Neither list is cleared here, so lines and faults from before a restart still count after
    // it.
    Log::messageReceived().addListener(nullptr, [this](const std::string& text, LogLevel level) {
        log_.push_back(text);
        if (level == LogLevel::fault) faults_.push_back(text);
    });
    Files::tidyUp();
}

void TestWorld::restart()
{
    world_.reset();
    begin();
}

void TestWorld::loadScene(std::string_view name)
{
    world_->loadSceneNow(name);
}

Ref<SceneObject> TestWorld::spawn(std::string_view templatePath, Vec3 position, Quat rotation)
{
    return instantiate(Assets::loadTemplate(templatePath), position, rotation);
}

Ref<SceneObject> TestWorld::build(std::string_view yaml)
{
    return Assets::build(yaml);
}

void TestWorld::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) world_->runFrame(frameLength_);
}

void TestWorld::run(Seconds realTime)
{
    // Rounds to the nearest frame, as the division may fall just short of a whole number: 0.35 s
    // at 60 frames per second is 21 frames.
    step(static_cast<int>(std::lround(realTime.count() / frameLength_)));
}

bool TestWorld::runUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is tested before each step, so one that already holds costs no frame; the test
    // after the loop sees the last step's result.
    for (double elapsed = 0; elapsed < limit.count(); elapsed += frameLength_) {
        if (condition()) return true;
        step();
    }
    return condition();
}

bool TestWorld::logged(std::string_view text) const
{
    return timesLogged(text) > 0;
}

int TestWorld::timesLogged(std::string_view text) const
{
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const std::string& line) { return Strings::contains(line, text); }));
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance)
{
    // A distance that is NaN compares false and so counts as not near.
    if (Vec3::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << toText(actual) << " is not within " << tolerance << " of "
                                       << toText(expected);
}

testing::AssertionResult isNear(Quat actual, Quat expected, float toleranceDegrees)
{
    if (Quat::angle(actual, expected) <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << toText(actual.eulerAngles()) << " is not within " << toleranceDegrees
                                       << " degrees of " << toText(expected.eulerAngles());
}

}
