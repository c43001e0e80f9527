#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

class applyEffectOnArea;

/// A shot that opens an area where characters lose their gravity.
class removeGravityFromCharactersProjectile : public projectileSystem {
public:
    std::string remoteEventName = "Remove Gravity From Character";
    Ref<applyEffectOnArea> mainAreaEffectOnArea;  ///< On a child object.

    void checkObjectDetected(Ref<Collider> col);
    void resetProjectile() override;
    void applyEffect(Ref<SceneObject> objectToAffect);
};

}
