#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Stops a particle system before the first frame.
class stopParticlesAtStart : public Component {
public:
    bool disableParticlesAtStartEnabled = true;
    bool checkIfParticlesComponentAssigned = true;  ///< When none is set, take the first among the children.
    bool clearParticlesEnabled = true;
    Ref<ParticleSystem> mainParticleSystem;

protected:
    void onStart() override;
};

}
