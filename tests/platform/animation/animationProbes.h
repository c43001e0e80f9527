/*
 * Components that tests attach to animated objects to see what the animation code calls and
 * writes. A JournalBehaviour sends its label through the animator's call by name, and
 * CallJournal's note keeps such calls in order; the probes instead hand control to a function that
 * the test supplies.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Writes down the calls that reach it by name.
class CallJournal : public Component {
public:
    List<std::string> calls;
    float level = 0;
    Color tint;

    void note(std::string text) { calls.add(std::move(text)); }
    void count(int number) { calls.add(std::to_string(number)); }
};

class JournalBehaviour : public StateBehaviour {
public:
    std::string label;

    void onStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override
    {
        animator->callByName("note", "enter " + label);
    }
    void onStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override
    {
        animator->callByName("note", "exit " + label);
    }
};

class RootMotionProbe : public Component {
public:
    // Set it before root motion runs, since calling an empty std::function throws.
    std::function<void()> action;

    void onRootMotion() override { action(); }
};

/// Runs its action each time an animation writes its level.
class FieldWriteProbe : public Component {
public:
    float level = 0;
    std::function<void()> action;

    void afterFieldWritten() override
    {
        // Stays empty until a test sets it.
        if (action) action();
    }
};

class InverseKinematicsProbe : public Component {
public:
    std::function<void()> action;

    void onInverseKinematics() override { action(); }
};

}
