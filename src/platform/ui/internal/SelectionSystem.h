#pragma once
#include "platform/core.h"

namespace Torvane {

class Selectable;

/// Keeps the selected widget, and lets gamepads and the keyboard move and submit it.
class SelectionSystem : public System {
public:
    static SelectionSystem& current() { return World::current().system<SelectionSystem>(); }

    void add(Selectable* control) { controls_.push_back(control); }
    void remove(Selectable* control) { std::erase(controls_, control); }

    Ref<SceneObject> selected() const { return selected_; }
    void select(Ref<SceneObject> object);

    /// For as long as this transform exists, the selection moves only among the controls below it.
    void confineTo(Ref<Transform> scope) { scope_ = scope; }

    /// A direction or submit press of this frame moved the selection or pressed the selected control.
    bool tookPressThisFrame() const { return pressTakenFrame_ == Time::frameCount(); }

    /// Just after the pointers.
    int order() const override { return -90; }
    void beginFrame() override;

private:
    void handOnFromHiddenControl();
    Vec2 takeStep();
    void move(Vec2 direction);
    Selectable* selectedControl() const;
    bool canMoveTo(const Selectable& control) const;
    Selectable* findFirstSelected() const;
    Selectable* findNeighbour(const Selectable& from, Vec2 direction) const;
    static bool sameTopGroup(const Selectable& one, const Selectable& other);

    std::vector<Selectable*> controls_;  ///< In the order of their enabling.
    Ref<SceneObject> selected_;
    Ref<Transform> scope_;
    Vec2 heldDirection_;
    float nextStepTime_ = 0;
    int pressTakenFrame_ = -1;
};

}
