#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// While a character is inside, its up direction follows the up axis of a transform, such as a turning drum's.
class updateCharacterGravityTriggerSystem : public Component {
public:
    bool updateGravityEnabled = true;
    Tag playerTag{"Player"};
    /// Characters whose up is further than `maxGravityAngleDifference` degrees from the transform's are left alone.
    bool ignoreUpdateGravityIfCharacterHasDifferentDirection = false;
    float maxGravityAngleDifference = 0;
    bool ignoreRecalculateSurface = false;  ///< Handed to the character.
    Ref<Transform> gravityDirectionTransform;  ///< Its own when empty.

    void checkObjectOnGravitySystem(Ref<SceneObject> objectToCheck, bool isEnter);

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkCollider(Ref<Collider> other, bool isEnter);
};

}
