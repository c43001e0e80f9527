#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class AudioElementHolder;

/// An ejected shell casing: pushed out, spun, kept off the shooter, and given the sound of its drop.
class weaponShellSystem : public Component {
public:
    // Settings
    bool addRandomRotationToShells = true;
    Vec2 randomRotationXRange = {-20, 20};  ///< Least and most torque about each axis.
    Vec2 randomRotationYRange = {-20, 20};
    Vec2 randomRotationZRange = {-20, 20};
    float randomRotationMultiplier = 0;  ///< 0: no spin.
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;
    Ref<AudioSource> mainAudioSource;
    Ref<AudioElementHolder> audioElementHolder;

    // State
    bool InitializeAudioElementsAssigned = false;

    void InitializeAudioElements();
    void setShellValues(Vec3 forceDirection, Ref<Collider> playerCollider, Shared<AudioElement> clipToUse);
    void setExtraColliderToIgnore(Ref<Collider> extraCollider);

protected:
    void onCreate() override;
    void onEnable() override;
};

}
