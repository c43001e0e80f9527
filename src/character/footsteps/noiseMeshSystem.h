#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The scene's manager of noise rings: each grows from where a noise was made to its radius, and is gone.
class noiseMeshSystem : public Component {
public:
    bool noiseMeshesEnabled = true;
    std::string noiseMeshParentName = "Noise Mesh Parent";
    Ref<SceneObject> noiseMeshPrefab;  ///< Grows from its own scale.

    void addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed);

    /// Fills an empty `manager` with the scene's, which is made by that name if need be. Tells whether there is one.
    static bool locate(Ref<noiseMeshSystem>& manager, const std::string& managerName);
    /// The same, searched for only until `managerFound` is set.
    static bool locate(Ref<noiseMeshSystem>& manager, bool& managerFound, const std::string& managerName);

    Ref<Transform> noiseMeshesParent;

protected:
    void onStart() override;

private:
    void findRingsParent();
    Routine growRing(Ref<SceneObject> ring, float scaleMultiplier, float noiseExpandSpeed);
};

/// The scene's object of that name, made when there is none: a shared parent for short-lived things.
Ref<Transform> findOrCreateHolder(const std::string& name);

}
