#pragma once

#include "platform/app/Script.h"

#include <iosfwd>
#include <vector>

namespace Torvane {

/// Plays a script in the current world. Input commands that follow one another reach the same frame; any other
/// command waits until the game has had a frame and has seen the input before it.
class ScriptRunner {
public:
    /// `print` writes to `output`.
    ScriptRunner(Script script, std::ostream& output) : script_(std::move(script)), output_(output) {}

    /// Carries out the commands that are due. Call it between frames. Throws `ScriptError`.
    void advance();

    /// Every command is done, and the game has seen all input.
    bool isFinished() const;

private:
    bool isWaiting() const;
    bool isDue(const Script::Command& command) const;

    void perform(const Script::Wait& wait);
    void perform(const Script::Post& post);
    void perform(const Script::Click& click);
    void perform(const Script::Print& print);
    void perform(const Script::Call& call);
    void perform(const Script::Screenshot& screenshot);
    void plugInGamepadOf(const DeviceEvent& event);

    Script script_;
    std::ostream& output_;
    std::size_t next_ = 0;
    float waitEnd_ = 0;  ///< In unscaled time.
    std::vector<int> pluggedIn_;  ///< The gamepads that the script has played, known to be plugged in.
};

}
