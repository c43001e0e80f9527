#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class decalManager;
class noiseMeshSystem;

/// Makes an object noisy: when it starts, when it hits something, or on request.
class noiseSystem : public Component {
public:
    // The noise
    bool useNoise = false;
    float noiseRadius = 0;  ///< Metres within which the AI hears it; also the size its ring grows to.
    bool useNoiseDetection = false;  ///< The AI can hear it.
    LayerMask noiseDetectionLayer;
    float noiseDecibels = 1;
    bool forceNoiseDetection = false;  ///< Even those who are deaf to it react.
    int noiseID = -1;  ///< Its kind, in the listeners' `noiseReactionData`.
    bool showNoiseDetectionGizmo = false;
    bool useNoiseMesh = true;  ///< It shows as a ring.
    float noiseExpandSpeed = 0;  ///< Scale a second at which the ring grows to `noiseRadius`.

    // When it is made
    bool enableOnlyUsedByPlayer = false;  ///< Once, until `setUseNoiseState` arms it again.
    bool activateNoiseAtStart = false;
    bool usedOnRigidbody = false;  ///< On every collision.
    bool useRigidbodyCollisionSpeed = false;  ///< A harder one carries further.
    float maxCollisionSpeedValue = 0;  ///< The most metres that it adds.
    float collisionNoiseMultiplier = 1;

    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";

    // State
    Ref<SceneObject> impactObject;
    bool impactSurfaceUsesNoise = false;  ///< What its kind of surface says. The noise is made either way.
    float collisionSpeed = 0;
    float extraNoiseRadiusValue = 0;
    float extraNoiseExpandSpeedValue = 0;
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    Ref<decalManager> impactDecalManager;

    void activateNoiseExternally() { activateNoise(); }
    void setUseNoiseState(bool state) { useNoise = state; }
    void setimpactObject(Ref<SceneObject> newObject) { impactObject = newObject; }

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void activateNoise();
    bool checkImpactSurface();
};

}
