#pragma once

#include "platform/app/CommandLine.h"
#include "platform/app/RunStats.h"
#include "platform/app/ScriptRunner.h"

#include <chrono>

namespace Torvane {

class Window;

/// A world, with or without a window, played from its first scene to the end that the options set.
/// Whatever keeps it from starting or going on is thrown as an exception whose text is meant for the user.
class GameRun {
public:
    GameRun(Options options, std::ostream& output);
    ~GameRun();

    void play();

private:
    using Clock = std::chrono::steady_clock;

    static double secondsSince(Clock::time_point start);

    void setUpServices();
    void openDevices();
    void loadFirstScene(const std::string& name);

    bool isOver() const;
    void runWorldFrame(double seconds);
    void runWindowFrame();
    void finish();

    const Clock::time_point startTime_ = Clock::now();
    const Options options_;
    std::ostream& output_;
    std::optional<ScriptRunner> script_;
    World world_;
    std::unique_ptr<Window> window_;
    RunStats stats_;

    Clock::time_point lastFrameStart_;
    int framesRun_ = 0;
};

}
