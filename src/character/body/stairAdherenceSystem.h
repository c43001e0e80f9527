#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// Put on stairs whose steps need other limits than a character's own.
class stairAdherenceSystem : public Component {
public:
    bool modifyStairsValuesOnPlayer = true;
    float stairsMinValue = 0.08f;  ///< The lowest and highest step that is climbed.
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 6.5f;  ///< The speed at which the body is pulled onto a step.

    void setStairsValuesOnPlayer(Ref<playerController> newPlayerController) const;
};

}
