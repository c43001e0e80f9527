#pragma once

#include "platform/core.h"
#include "platform/rendering/Display.h"

namespace Torvane {

/// Gathers what `--stats` reports.
class RunStats {
public:
    void setLoadSeconds(double seconds) { loadSeconds_ = seconds; }
    /// The frame figures (frames, times, allocations and shares) leave out the first frames, as many as this.
    void leaveOutFirstFrames(int frames) { framesToLeaveOut_ = frames; }

    /// Takes the timings of the frame that the world has just run.
    void addFrame(const World& world, std::int64_t allocations);
    /// A scene that a frame loaded after the first one, such as a level's restart.
    void addSceneLoad(double seconds) { longestSceneLoad_ = std::max(longestSceneLoad_, seconds); }
    /// Headless, before the one picture that is drawn only to count draw calls.
    void notePeakBeforeDrawing();
    /// Time spent drawing outside the world's frame.
    void addRendering(double seconds);

    /// Lines of `name value`; docs/running.md explains them.
    std::string report(RenderStats lastPicture) const;

private:
    static constexpr int phaseCount = static_cast<int>(FramePhase::cleanUp) + 1;

    double steadyAllocationsPerFrame() const;

    int framesToLeaveOut_ = 0;
    bool leftOutLastFrame_ = false;  ///< So that its drawing is left out too.
    double loadSeconds_ = 0;
    double longestSceneLoad_ = 0;
    double peakBeforeDrawing_ = 0;
    std::vector<double> frameSeconds_;
    std::vector<std::int64_t> frameAllocations_;
    std::array<double, phaseCount> phaseSeconds_{};
};

}
