#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

namespace Torvane {
namespace {

/// How long a read waits for memory that it could not have guessed, by how much memory is read over and over: a walk
/// from line to line of a block in a shuffled order, each line holding the place of the next, so that no read can
/// start before the one before it ends. Up to the size of the cache nearest the processor that holds the block, a
/// read costs what that cache costs; past the last cache, what the memory costs. A crowd's frame reads each man's
/// skeleton, colliders and components anew in each pass over the men, so it runs at the speed of the level that
/// holds what the frame reads.
void memoryLatency(benchmark::State& state)
{
    constexpr size_t lineBytes = 64;
    struct alignas(lineBytes) Line {
        const Line* next;
    };
    const size_t count = static_cast<size_t>(state.range(0)) * 1024 / lineBytes;

    std::vector<Line> lines(count);
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
    for (size_t index = 0; index < count; ++index) lines[order[index]].next = &lines[order[(index + 1) % count]];

    // Once round, so that the block is in whatever cache it fits.
    const Line* line = &lines[order[0]];
    for (size_t index = 0; index < count; ++index) line = line->next;

    constexpr int readsPerIteration = 1024;
    for (auto _ : state) {
        for (int read = 0; read < readsPerIteration; ++read) line = line->next;
        benchmark::DoNotOptimize(line);
    }
    state.SetItemsProcessed(state.iterations() * readsPerIteration);
    state.counters["ns_per_read"] = benchmark::Counter(static_cast<double>(state.iterations() * readsPerIteration),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// In kilobytes: from the size of a processor's own second-level cache to four times a shared third level's.
BENCHMARK(memoryLatency)->Arg(512)->Arg(2048)->Arg(4096)->Arg(8192)->Arg(12288)->Arg(16384)->Arg(32768);

// The same walk over 64 MB, run for as long as it is let run beside another measure: a neighbour that takes what it can
// of the host's last-level cache (bench/run --cache-taken).
const auto* const memoryWalk = benchmark::RegisterBenchmark("memoryWalk", memoryLatency) -> Arg(65536);

}
}
