#pragma once
#include "platform/standard.h"

namespace Torvane {

/// Names a started routine. It goes stale, harmlessly, when the routine ends.
class RoutineHandle {
public:
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }

private:
    friend class RoutineScheduler;

    uint32_t index_ = 0;
    uint64_t serial_ = 0;
};

/// What a routine can `co_await`, besides another routine or its handle. Every wait yields at least once.
class Wait {
public:
    /// Until after the next frame's updates; also at time scale 0.
    static Wait nextFrame() { return {Kind::gameTime, 0}; }
    static Wait seconds(float gameSeconds) { return {Kind::gameTime, gameSeconds}; }
    static Wait realSeconds(float seconds) { return {Kind::realTime, seconds}; }

    /// Until after the next simulation and its contact callbacks.
    static Wait physicsStep() { return {Kind::physicsStep, 0}; }

    /// Until after rendering.
    static Wait endOfFrame() { return {Kind::endOfFrame, 0}; }

private:
    friend class RoutineScheduler;

    enum class Kind : uint8_t { gameTime, realTime, physicsStep, endOfFrame, routine };

    Wait(Kind kind, float duration) : kind_(kind), duration_(duration) {}

    Kind kind_;
    float duration_;
};

/// A timed routine: a coroutine that a component starts and owns. Take its parameters by value, and do not make one
/// from a lambda that captures.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait);

        /// Starts the other routine and waits for its end. Stopping this routine stops that one too.
        std::suspend_always await_transform(Routine other);

        /// Waits until a routine that was started elsewhere ends or is stopped.
        std::suspend_always await_transform(RoutineHandle other);

    private:
        friend class RoutineScheduler;
        RoutineHandle self_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine()
    {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}
