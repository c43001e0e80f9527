#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The cutting volume that blades, thrown weapons and the laser vision carry.
class sliceSystem : public Component {
public:
    List<Ref<SceneObject>> hitsGameObjectList;

    // TODO(melee): remember a one-time cut set-up for the next cut
    void setCustomCutTransformValues(Vec3 cutOverlapBoxSize, Ref<Transform> cutPositionTransform,
                                     Ref<Transform> cutDirectionTransform, Ref<Transform> planeDefiner1,
                                     Ref<Transform> planeDefiner2, Ref<Transform> planeDefiner3)
    {}
    // TODO(melee): cut what the volume overlaps, as asked from outside
    void activateCutExternally() {}
    // TODO(melee): hand out the objects of the last cut once
    const List<Ref<SceneObject>>& getLastCollidersListDetected() { return hitsGameObjectList; }
};

}
