#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class elementOnSceneManager;

/// Beside the elements' save component: finds the scene's elements manager, and has it made when the scene lacks it.
class elementsOnSceneSystem : public Component {
public:
    bool saveCurrentPlayerElementsOnSceneToSaveFile = false;
    std::string mainElementsOnSceneManagerName = "Elements On Scene Manager";
    Ref<elementOnSceneManager> mainElementOnSceneManager;

    void initializeValues();
};

}
