#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Spins its parts about their own up axes while it is switched on.
class deviceToActive : public Component {
public:
    List<Ref<SceneObject>> centers;
    bool activate = false;

    void changeStateMachine(bool state) { activate = state; }

protected:
    void onUpdate() override;

private:
    /// Degrees a second.
    static constexpr float spinSpeed = 200;
};

}
