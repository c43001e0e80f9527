#pragma once
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

namespace Torvane::Animation {

/// The frame's animation pass. Animators that are off and players that are at rest drop out of it.
class AnimationSystem : public System {
public:
    void add(Animator& animator) { animators_.addOnce(&animator); }
    void add(ClipPlayer& player) { players_.addOnce(&player); }

    void animate() override;

private:
    List<Ref<Animator>> animators_;
    List<Ref<ClipPlayer>> players_;
};

}
