#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

class dissolveObject;

/// A shot that makes what it hits dissolve and vanish.
class dissolveProjectile : public projectileSystem {
public:
    LayerMask layer;  ///< What can be dissolved.
    bool useLayerMaskToIgnore = false;
    LayerMask layerMaskToIgnore;  ///< What takes a standard impact instead.
    float timeToDestroyObject = 0.9f;  ///< The dissolve time, and the fade at which the shot is removed.
    float dissolveSpeed = 1;
    Ref<Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;

    // State
    bool objectToDissolveFound = false;
    float currentFadeValue = 1;
    Ref<Torvane::dissolveObject> currentDissolveObject;
    Ref<SceneObject> objectToDissolve;

    void checkObjectDetected(Ref<Collider> collider);
    void dissolveObject(Ref<SceneObject> objectToCheck);
    void destroyObject() { destroyProjectile(); }
    void resetProjectile() override;

protected:
    void onUpdate() override;
};

}
