/*
 * Keeps a look point and an on/off flag for others to ask about; nothing here acts on the flag.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks something that the player's camera can lock on to.
class pointToLook : public Component {
public:
    bool pointToLookEnabled = true;
    Ref<Transform> pointToLookTransform;  ///< Otherwise this object.
    std::string explanation = "Put this component in an object with a trigger on it and the layer 'Ignore Raycast', "
                              "in order to be detected by the main player camera system as target to look";

    Ref<Transform> getPointToLookTransform()
    {
        // The first call without a transform stores this object's own in the public field, so
        // later calls return the same one.
        if (!pointToLookTransform) pointToLookTransform = transform();
        return pointToLookTransform;
    }

    void setPointToLookEnabledState(bool state) { pointToLookEnabled = state; }
    bool isPointToLookEnabled() const { return pointToLookEnabled; }
};

}
