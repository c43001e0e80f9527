#pragma once
#include "platform/gameplay.h"

#include <chrono>

namespace Torvane {

using namespace std::chrono_literals;

/// A real, headless world with a data folder of its own. A fault that the test has not taken fails the test.
class TestWorld {
public:
    using Seconds = std::chrono::duration<double>;

    explicit TestWorld(uint64_t seed = 1);
    ~TestWorld();

    // Filling it

    void loadScene(std::string_view name);

    Ref<SceneObject> spawn(std::string_view templatePath, Vec3 position = {}, Quat rotation = {});

    /// The first `T` in the new object or its children.
    template <class T> Ref<T> spawn(std::string_view templatePath, Vec3 position = {}, Quat rotation = {})
    {
        return spawn(templatePath, position, rotation)->getComponentInChildren<T>(Inactive::include);
    }

    /// Builds the objects that a template's text describes. Indentation common to all lines does not matter.
    Ref<SceneObject> build(std::string_view yaml);
    template <class T> Ref<T> build(std::string_view yaml)
    {
        return build(yaml)->getComponentInChildren<T>(Inactive::include);
    }

    /// A component on a new, empty object. `onCreate` has run; `onStart` has not.
    template <class T> Ref<T> add(std::string name = "Object")
    {
        return createObject(std::move(name))->addComponent<T>();
    }

    // Running it

    void step(int frames = 1);
    void run(Seconds realTime);

    /// Steps until the condition holds; false if it still does not after the limit.
    bool runUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    void setFrameRate(double framesPerSecond) { frameLength_ = 1 / framesPerSecond; }
    void setTimeScale(float scale) { Time::setScale(scale); }

    /// Ends the world and begins another on the same data folder, as quitting and starting again would.
    void restart();

    // Looking at it

    const std::string& dataFolder() const { return options_.dataFolder; }

    /// Whether any line of the log so far contains the text.
    bool logged(std::string_view text) const;
    /// How many lines of the log so far contain it.
    int timesLogged(std::string_view text) const;

    /// The lines logged so far, oldest first.
    const std::vector<std::string>& loggedLines() const { return log_; }

    /// Forgets the lines logged so far, so that a long run does not keep them all.
    void forgetLog() { log_ = {}; }

    /// The faults since the last call, which the test thereby expects.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

private:
    void begin();

    WorldOptions options_;
    std::optional<World> world_;
    double frameLength_ = 1.0 / 60;
    std::vector<std::string> log_;
    std::vector<std::string> faults_;
};

}
