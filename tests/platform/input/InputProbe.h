/*
 * A component that tallies key state on each update and keeps focus and pause callbacks in the
 * order they arrive, for tests to read back.
 */
#pragma once

#include "platform/gameplay.h"

namespace Torvane {

/// Notes what reaches a component from outside the game.
class InputProbe : public Component {
public:
    int framesWithW = 0;
    int spacePresses = 0;
    List<std::string> notices;

    void note(std::string text) { notices.add(std::move(text)); }

protected:
    void onUpdate() override
    {
        // A true result adds 1, so W held for three updates counts three.
        framesWithW += Input::key(KeyCode::W);
        spacePresses += Input::keyDown(KeyCode::Space);
    }

    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
};

}
