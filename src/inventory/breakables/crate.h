#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A crate that bursts into pieces on a hard enough hit, and clears them away after a while.
class crate : public Component {
public:
    Ref<AudioClip> brokenSound;
    AudioElement brokenAudioElement;
    float minVelocityToBreak = 0;  ///< m/s of the crate, or of what hits it, beyond which it breaks.
    float breakForce = 10;  ///< Pushes slow pieces outwards from the centre.
    ForceMode forceMode = ForceMode::force;
    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;  ///< Seconds before the pieces fade or go.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    Ref<Shader> customShader;
    bool canBeBroken = true;
    Ref<SceneObject> brokenCrate;  ///< The pieces' template.
    Ref<Shader> transparentShader;
    Ref<Rigidbody> mainRigidbody;
    bool broken = false;
    List<Ref<Material>> rendererParts;

    void breakCrate();
    void crateCanBeBrokenState(bool state) { canBeBroken = state; }
    void setBarrelRigidbody(Ref<Rigidbody> newRigidbody) { mainRigidbody = newRigidbody; }
    Ref<Rigidbody> getCrateRigidbody() const { return mainRigidbody; }

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Routine removeCrateCoroutine();

    RoutineHandle removeRoutine;
};

}
