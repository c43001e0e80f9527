#pragma once
#include "platform/ui/internal/Pointer.h"

namespace Torvane {

struct Touch;

/// Reads the mouse and the fingers at the start of each frame, and keeps a `Pointer` for each.
class PointerSystem : public System {
public:
    static PointerSystem& current() { return World::current().system<PointerSystem>(); }

    /// Without an id, whether any pointer is.
    bool isOverWidget(std::optional<int> pointerId) const;

    int order() const override { return -100; }
    void beginFrame() override;

private:
    void followMouse();
    void followFinger(const Touch& touch);
    Pointer* find(int id);
    Pointer& findOrBegin(int id, Vec2 position);

    std::vector<Pointer> pointers_;
};

}
