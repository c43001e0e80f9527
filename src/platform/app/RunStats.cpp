/*
 * Gathers timings and allocation counts frame by frame and formats them as text. `addFrame` stores
 * one sample per counted frame and adds to a running total for each phase. Drawing done outside
 * the world's frame comes in through `addRendering`, which has to follow the `addFrame` of the
 * same frame because it relies on the flag set there. `report` changes nothing and derives
 * medians, averages and shares from these stores.
 */
#include "platform/app/RunStats.h"

#include <sys/resource.h>

#include <numeric>

namespace Torvane {

namespace {

constexpr double millisecondsPerSecond = 1000;

/// In the order of `FramePhase`.
constexpr std::string_view phaseNames[] = {"input",     "physics",     "update",    "routines",
                                           "animation", "late_update", "rendering", "clean_up"};

// Picks the nearest rank without interpolating: of 100 samples, 0.99 gives index lround(98.01) =
// 98, the 99th smallest. The samples come by value because `nth_element` reorders them.
double percentile(std::vector<double> samples, double fraction)
{
    // With no samples, `size() - 1` below would wrap round to a huge index.
    if (samples.empty()) return 0;

    const auto rank = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), rank, samples.end());
    return *rank;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}

void RunStats::addFrame(const World& world, std::int64_t allocations)
{
    if (framesToLeaveOut_ > 0) {
        --framesToLeaveOut_;
        leftOutLastFrame_ = true;
        return;
    }
    leftOutLastFrame_ = false;
    double withoutRendering = 0;
    for (int index = 0; index < phaseCount; ++index) {
        const auto phase = static_cast<FramePhase>(index);
        phaseSeconds_[index] += world.secondsSpentIn(phase);
        // Rendering counts towards the shares but not towards the frame time, so the median and
        // p99 do not depend on how long drawing takes.
        if (phase != FramePhase::rendering) withoutRendering += world.secondsSpentIn(phase);
    }
    frameSeconds_.push_back(withoutRendering);
    frameAllocations_.push_back(allocations);
}

void RunStats::notePeakBeforeDrawing()
{
    // The system reports a high-water mark that never falls, so a reading taken after drawing
    // could no longer tell the two apart.
    peakBeforeDrawing_ = peakMegabytes();
}

void RunStats::addRendering(double seconds)
{
    if (leftOutLastFrame_) return;
    phaseSeconds_[static_cast<int>(FramePhase::rendering)] += seconds;
}

/// Over the second half of the run, by when lists and pools have grown to their size.
double RunStats::steadyAllocationsPerFrame() const
{
    const auto steady = std::span(frameAllocations_).subspan(frameAllocations_.size() / 2);
    return steady.empty() ? 0 : std::accumulate(steady.begin(), steady.end(), 0.0) / static_cast<double>(steady.size());
}

std::string RunStats::report(RenderStats lastPicture) const
{
    std::string text;
    text += fmt::format("frames {}\n", frameSeconds_.size());
    text += fmt::format("faults {}\n", Log::faultCount());
    text += fmt::format("frame_ms_median {:.3f}\n", percentile(frameSeconds_, 0.5) * millisecondsPerSecond);
    text += fmt::format("frame_ms_p99 {:.3f}\n", percentile(frameSeconds_, 0.99) * millisecondsPerSecond);
    text += fmt::format("allocations_per_frame {:.2f}\n", steadyAllocationsPerFrame());
    text += fmt::format("draw_calls {}\n", lastPicture.drawCalls);
    text += fmt::format("triangles {}\n", lastPicture.triangles);
    text += fmt::format("load_ms {:.1f}\n", loadSeconds_ * millisecondsPerSecond);
    text += fmt::format("reload_ms {:.1f}\n", longestSceneLoad_ * millisecondsPerSecond);
    text += fmt::format("peak_mb {:.1f}\n", peakMegabytes());
    text += fmt::format("peak_mb_undrawn {:.1f}\n", peakBeforeDrawing_ > 0 ? peakBeforeDrawing_ : peakMegabytes());

    static_assert(std::size(phaseNames) == phaseCount);
    // Shares are fractions of the summed phases, not of elapsed time: 2 s of physics in a total of
    // 8 s prints 0.250.
    const double total = std::accumulate(phaseSeconds_.begin(), phaseSeconds_.end(), 0.0);
    for (int phase = 0; phase < phaseCount; ++phase) {
        text += fmt::format("{}_share {:.3f}\n", phaseNames[phase], total > 0 ? phaseSeconds_[phase] / total : 0);
    }
    return text;
}

}
