#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Torvane {

/// A few threads that share out the iterations of a loop with the thread that runs it, for the frame's widest walks
/// (the physics step's pairs and islands) on a phone's several cores.
///
/// A loop is cut into ranges by its length and grain alone, so that which range goes to which thread changes nothing
/// but the time: each range must read what no other range writes, and write only its own. Whatever a loop's ranges
/// work out, the thread that runs it finds done when the call returns. A loop no longer than its grain, one run on a
/// worker, and every loop while there is only one thread, are run on the calling thread alone, range by range in
/// order. The bodies must not throw. Allocations made on a worker count as the calling thread's.
class Workers {
public:
    /// The program's own, made on first use: as many threads as the processors, at most `mostThreads`; the
    /// environment's `TORVANE_WORKERS`, when set, says how many (1 for none but the caller's own).
    static Workers& shared();
    static constexpr int mostThreads = 8;

    /// `threads` counts the calling thread: 1 makes none of its own.
    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Threads that take part in a loop, the caller's included.
    int threads() const { return static_cast<int>(threads_.size()) + 1; }

    /// Calls `body(begin, end)` for consecutive ranges of at most `grain` iterations that together cover
    /// [0, count), and returns once all are done.
    template <class Body> void forRanges(int count, int grain, const Body& body)
    {
        if (count <= 0) return;
        if (grain < 1) grain = 1;
        if (count <= grain || threads_.empty() || inLoop_) {
            for (int begin = 0; begin < count; begin += grain) body(begin, std::min(count, begin + grain));
            return;
        }
        run({&callBody<Body>, &body, count, grain});
    }

    /// Whether this thread is one of some `Workers`' own.
    static bool onWorker() { return onWorker_; }

private:
    struct Loop {
        void (*call)(const void* body, int begin, int end) = nullptr;
        const void* body = nullptr;
        int count = 0;
        int grain = 1;
    };

    template <class Body> static void callBody(const void* body, int begin, int end)
    {
        (*static_cast<const Body*>(body))(begin, end);
    }

    /// Where one worker sleeps between loops, and how often it has been woken.
    struct Sleeper {
        std::mutex mutex;
        std::condition_variable wake;
        unsigned wakes = 0;
    };

    /// How long a worker that has left a loop watches for the next one before it sleeps, and how long the caller,
    /// its own ranges taken, watches the workers leave before it waits to be told. A physics step runs its loops back
    /// to back with some tens of microseconds of work on the step's thread between them, and a worker woken through
    /// its condition variable takes longer than that to arrive; between steps the step's thread has milliseconds of
    /// other work, so the watch is long over by the next step's first loop and the workers sleep across frames.
    static constexpr std::chrono::microseconds watchForNext{50};

    void run(const Loop& loop);
    /// Takes ranges of the loop until none is left.
    void takeRanges(const Loop& loop);
    void work(int index);
    void wake(int index);
    /// Joins the loop of `generation` if it is still open, and takes its ranges.
    void join(int index, unsigned generation);
    /// Watches, for at most `watchForNext`, for a loop after that of `seen` to open or for the workers to stop;
    /// returns whether one did.
    bool watchForLoop(unsigned seen) const;

    static thread_local bool onWorker_;
    static thread_local bool inLoop_;  ///< Whether this thread runs a range: a loop of its own stays on it.

    // A loop is opened by the calling thread alone and closed by it once every worker in it has left, so `loop_` is
    // written only while no worker reads it. The caller wakes the first worker, and each worker that joins a loop with
    // ranges left wakes the next, so that the caller starts on its own share at once rather than after waking them
    // all. The flags and counts are sequentially consistent: a worker counts itself in before it looks whether the
    // loop is open, and the caller closes the loop before it looks whether any worker is in, so one of the two always
    // sees the other.
    //
    // A worker that leaves a loop watches the generation for a while and joins the next loop as soon as it opens,
    // without a wake; it still wakes the next worker as a woken one does, so that a worker asleep is not passed over.
    // No loop is missed: the caller moves the generation on before it wakes the first worker, and the wake is counted
    // under the sleeper's mutex. A worker that gives up watching just as a loop opens either sees the new generation
    // on its last look, or goes to sleep and finds the wake counted already (the count is read under the same mutex
    // before it waits), or is asleep when the wake comes; a wake that came while it watched and joined on its own is
    // found when it next sleeps, and it then looks at a loop it has already been in, which is either closed, or open
    // with its ranges taken as they are by any worker. The caller's watch for the workers to leave reads the same
    // count that the last to leave tells it of, so whether it sees the count reach nought or waits, it misses nothing.
    Loop loop_;
    std::atomic<unsigned> generation_{0};  ///< Moves on as each loop opens.
    std::atomic<bool> open_{false};  ///< Whether workers may still join the loop.
    std::atomic<int> joined_{0};  ///< Workers in the loop, or looking whether they may join it.
    std::atomic<bool> stopping_{false};
    std::atomic<int> next_{0};  ///< The first iteration of the next range to take.
    std::mutex finishing_;
    std::condition_variable finished_;  ///< The last worker to leave a loop tells the caller.
    std::vector<std::unique_ptr<Sleeper>> sleepers_;  ///< One for each thread of its own.
    std::vector<std::jthread> threads_;
};

}
