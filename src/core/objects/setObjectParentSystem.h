/*
 * Holds a parent, the children to move under it and the choice to do so at start. Changing these
 * settings moves nothing until `setObjectsParent` runs.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts objects under a new parent.
class setObjectParentSystem : public Component {
public:
    Ref<Transform> parentTransform;
    bool resetChildLocalPosition = false;  ///< Otherwise they stay where they are.
    bool setParentOnStart = false;
    List<Ref<Transform>> childList;

    void setObjectsParent();
    Ref<Transform> getParentTransform() const { return parentTransform; }
    void setParentTransform(Ref<Transform> newParent) { parentTransform = newParent; }
    // Only `onStart` reads this flag, so a change after that has no effect.
    void setParentOnStartState(bool state) { setParentOnStart = state; }

    // Design time
    void setParentTransformFromEditor(Ref<Transform> newParent) { setParentTransform(newParent); }
    void setParentOnStartStateFromEditor(bool state) { setParentOnStartState(state); }

protected:
    void onStart() override;
};

}
