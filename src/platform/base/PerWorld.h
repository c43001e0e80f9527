#pragma once
#include "platform/standard.h"

namespace Torvane {

class PerWorldBase {
public:
    static void resetAll();

protected:
    PerWorldBase();
    ~PerWorldBase() = default;

private:
    virtual void reset() = 0;

    PerWorldBase* next_;
};

/// Static state that outlasts scene loads but starts afresh in every world: `static inline PerWorld<int> count;`.
/// A static `Ref` needs no wrapping, as its target dies with the world.
template <class T> class PerWorld final : PerWorldBase {
public:
    PerWorld() = default;
    explicit PerWorld(T initial) : initial_(initial), value_(initial) {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override { value_ = initial_; }

    T initial_{};
    T value_{};
};

}
