#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class simpleSliceSystem;

/// Marks an object that blades and beams can cut.
class surfaceToSlice : public Component {
public:
    bool objectIsCharacter = false;
    Ref<simpleSliceSystem> mainSimpleSliceSystem;  ///< The character's body slicer.
};

}
