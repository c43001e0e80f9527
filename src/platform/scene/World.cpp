/*
 * Sets up and tears down the one running world and drives it frame by frame. A frame advances the
 * clock, then goes through timed phases that interleave system hooks, component ticks and
 * routines. Systems are owned in the order of their making, found by a slot for each type, and
 * called from a second list sorted by their order. That list grows only as a hook begins, so a
 * system made during one waits for the next.
 */
#include "platform/scene/World.h"

#include "platform/base/Log.h"
#include "platform/base/PerWorld.h"
#include "platform/base/Random.h"
#include "platform/scene/internal/Runtime.h"

#include <chrono>

namespace Torvane {

World::World(WorldOptions options) : options_(std::move(options)), runtime_(std::make_unique<Runtime>())
{
    if (current_) throw std::logic_error("there can be only one world at a time");
    current_ = this;
    PerWorldBase::resetAll();
    Random::seed(options_.seed);
}

World::~World()
{
    runtime_->hierarchy.destroyEverything();
    runtime_->assets.clear();
    while (!systems_.empty()) {
        // Taken off the list first, as a system may still ask for another while it goes.
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        // With its slot emptied, a request for this type during teardown makes a new system, which
        // the loop then destroys too.
        std::ranges::replace(systemsBySlot_, last.get(), static_cast<System*>(nullptr));
    }
    PerWorldBase::resetAll();
    runtime_.reset();
    current_ = nullptr;
}

size_t World::nextSystemSlot()
{
    // The counter is shared by all worlds, so a type keeps its slot from one world to the next.
    static size_t slots = 0;
    return slots++;
}

System& World::addSystem(size_t slot, std::unique_ptr<System> system)
{
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1);
    systemsBySlot_[slot] = system.get();
    return *systems_.emplace_back(std::move(system));
}

template <class Hook> void World::eachSystem(Hook hook)
{
    // Those made since the last hook join now, when nothing is walking the list.
    for (size_t index = systemsInOrder_.size(); index < systems_.size(); ++index) {
        System* system = systems_[index].get();
        // The upper bound puts a newcomer after its equals: among -200, 0 and 0, a new 0 goes last
        // and a new -100 second.
        systemsInOrder_.insert(std::ranges::upper_bound(systemsInOrder_, system->order(), {}, &System::order), system);
    }
    for (System* system : systemsInOrder_) {
        try {
            std::invoke(hook, *system);
        } catch (const std::exception& cause) {
            Log::fault(cause.what());
        }
    }
}

template <class Work> void World::timed(FramePhase phase, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    phaseSeconds_[static_cast<size_t>(phase)] = spent.count();
}

void World::runFrame(double realSeconds)
{
    using Pass = RoutineScheduler::Pass;
    Ticker& ticker = runtime_->ticker;

    runtime_->clock.beginFrame(realSeconds);
    timed(FramePhase::input, [&] {
        ticker.startNewcomers();
        eachSystem(&System::beginFrame);
    });
    timed(FramePhase::physics, [&] { runPhysicsSteps(); });
    timed(FramePhase::update, [&] { ticker.tick(Ticker::update); });
    timed(FramePhase::routines, [&] { runtime_->routines.run(Pass::frame); });
    timed(FramePhase::animation, [&] {
        ticker.startNewcomers();
        eachSystem(&System::animate);
    });
    timed(FramePhase::lateUpdate, [&] {
        ticker.tick(Ticker::lateUpdate);
        eachSystem(&System::afterLateUpdate);
    });
    timed(FramePhase::rendering, [&] { eachSystem(&System::render); });
    timed(FramePhase::cleanUp, [&] { finishFrame(); });
}

void World::runPhysicsSteps()
{
    Clock& clock = runtime_->clock;
    // The empty result that ends the loop also clears the running step, so none is left set for
    // the later phases.
    while ((clock.runningStep = clock.takePhysicsStep())) {
        eachSystem(&System::beforePhysicsStep);
        runtime_->ticker.tick(Ticker::physicsStep);
        runtime_->ticker.startNewcomers();
        eachSystem([&](System& system) { system.simulate(*clock.runningStep); });
        runtime_->routines.run(RoutineScheduler::Pass::physicsStep);
    }
    eachSystem(&System::beforeUpdate);
}

void World::finishFrame()
{
    runtime_->routines.run(RoutineScheduler::Pass::endOfFrame);
    runtime_->hierarchy.destroyWhatIsDue();
    eachSystem(&System::endFrame);
    // Comes after the hooks, so that what was destroyed above keeps its memory while they run.
    runtime_->hierarchy.freeMemory();
    runtime_->assets.freeMemory();
    runtime_->scenes.advance();
}

}
