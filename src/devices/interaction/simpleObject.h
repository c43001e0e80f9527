#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Plays one animation back and forth for as long as it works: a piston, a swinging sign.
class simpleObject : public Component {
public:
    std::string animationName = "piston";
    bool working = false;
    Ref<ClipPlayer> mainAnimation;

    void activate() { working = true; }
    void changeState() { working = !working; }

protected:
    void onUpdate() override;
};

}
