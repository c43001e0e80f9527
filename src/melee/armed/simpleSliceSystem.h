#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class surfaceToSlice;

/// The parts of a character that can be cut off.
class simpleSliceSystem : public Component {
public:
    Ref<Material> infillMaterial;
    Ref<surfaceToSlice> mainSurfaceToSlice;

    // TODO(melee): gather the body parts that can be cut off
    void searchBodyParts() {}
    // TODO(melee): tag each of those parts
    void setTagOnBodyParts(std::string newTag) {}
    // TODO(melee): make ready the parts of a body that was made in play
    void initializeValuesOnHackableComponent() {}
};

}
