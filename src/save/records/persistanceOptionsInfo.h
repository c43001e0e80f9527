#pragma once
#include "platform/gameplay.h"

// The records of the player options and blendshapes files. Members are stored in the order declared here.

namespace Torvane {

/// One option; all four values are kept, whichever widgets it uses.
struct persistanceOptionsInfo {
    std::string optionName;
    bool currentScrollBarValue = false;
    float currentSliderValue = 0;
    bool currentToggleValue = false;
    int currentDropDownValue = 0;
};

struct persistancePlayerOptionsInfo {
    int playerID = 0;
    List<Shared<persistanceOptionsInfo>> optionsList;
};

struct persistancePlayerOptionsListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerOptionsInfo>> playerOptionsList;
};

struct persistanceBlendshapesInfo {
    std::string Name;
    float blendShapeValue = 0;
};

struct persistancePlayerBlendshapesInfo {
    int playerID = 0;
    List<std::string> accessoriesList;  ///< The names of the worn accessories.
    List<Shared<persistanceBlendshapesInfo>> blendshapesList;
};

struct persistanceBlendshapesListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerBlendshapesInfo>> playerBlendshapesList;
};

}
