#pragma once
#include "platform/ui/events/PointerEvent.h"

namespace Torvane {

/// The mouse or one finger: turns what it does into pointer events.
class Pointer {
public:
    /// Takes this record into use. Its memory is kept from one finger to the next.
    void begin(int id, Vec2 position);
    void moveTo(Vec2 position);
    void press();
    void release();
    void scroll(Vec2 notches);

    /// Lets go without a click or a drop, and leaves every widget.
    void end();

    int id() const { return event_.pointerId; }
    bool inUse() const { return inUse_; }
    bool isOverWidget() const { return static_cast<bool>(event_.hovered); }

private:
    void hover(Ref<SceneObject> target);
    void drag();
    bool hasDragStarted() const;
    void letGo(bool completed);

    PointerEvent event_;
    Ref<SceneObject> draggable_;
    std::vector<Ref<SceneObject>> entered_;
    std::vector<Ref<SceneObject>> previouslyEntered_;
    bool inUse_ = false;
    bool down_ = false;
};

}
