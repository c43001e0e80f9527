#pragma once
#include "platform/standard.h"

namespace Torvane {

/// An engine service's share of a world. It is made on first use, and outlives every scene object.
class System {
public:
    virtual ~System() = default;

    /// Within a hook, systems run in rising order, then in the order of their making. Input devices take -200 and
    /// pointer events -100.
    virtual int order() const { return 0; }

    virtual void beginFrame() {}
    virtual void beforePhysicsStep() {}

    /// After the components' step callbacks: simulate, then report contacts.
    virtual void simulate(float step) {}

    /// After the frame's physics steps, also when there were none.
    virtual void beforeUpdate() {}
    virtual void animate() {}
    virtual void afterLateUpdate() {}
    virtual void render() {}
    virtual void endFrame() {}
};

struct WorldOptions {
    uint64_t seed = 1;
    std::string dataFolder;  ///< Where preferences and saves live.
    bool headless = true;
};

enum class FramePhase { input, physics, update, routines, animation, lateUpdate, rendering, cleanUp };

/// One run of the game: its objects, clocks and services. There is one at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();

    static World& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    const WorldOptions& options() const { return options_; }

    /// Runs one frame that stands for so much real time.
    void runFrame(double realSeconds);

    /// Loads a scene at once; only between frames. Tells whether the scene exists.
    bool loadSceneNow(std::string_view name);

    template <class T> T& system()
    {
        static const size_t slot = nextSystemSlot();
        System* existing = slot < systemsBySlot_.size() ? systemsBySlot_[slot] : nullptr;
        return static_cast<T&>(existing ? *existing : addSystem(slot, std::make_unique<T>()));
    }

    /// Processor time that a phase took in the last frame.
    double secondsSpentIn(FramePhase phase) const { return phaseSeconds_[static_cast<size_t>(phase)]; }

    /// The runtime's own parts; see internal/Runtime.h.
    struct Runtime& runtime() { return *runtime_; }

private:
    static size_t nextSystemSlot();
    System& addSystem(size_t slot, std::unique_ptr<System> system);

    template <class Hook> void eachSystem(Hook hook);
    template <class Work> void timed(FramePhase phase, Work work);
    void runPhysicsSteps();
    void finishFrame();

    static inline World* current_ = nullptr;

    WorldOptions options_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::unique_ptr<System>> systems_;  ///< In the order of their making.
    std::vector<System*> systemsBySlot_;
    std::vector<System*> systemsInOrder_;
    std::array<double, 8> phaseSeconds_{};
};

}
